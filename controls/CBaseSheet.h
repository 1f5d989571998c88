#pragma once
// The base of the program's property sheets: no Apply button, the sheet's own texts from section 102 of the
// language file, and Enter and Esc in a text field leave it open (elsewhere they confirm and cancel). The
// derived sheets hold their pages as members, declared in tab order, so they are destroyed in reverse order.
#include "ClassLib.h"

class CBaseSheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CBaseSheet)
public:
    // The section of the language file that every sheet's own window takes its texts from.
    enum { SHEET_SECTION = 102 };

    CBaseSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    CBaseSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~CBaseSheet() override;

    BOOL OnInitDialog() override;

protected:
    // Swallows Enter and Esc given in a text field.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()
};
