#pragma once
// The base of the program's property sheets: no Apply button, the sheet's own texts from section 102 of the
// language file, and only a click on OK or Cancel closes it (Enter and Esc in a field leave it open). The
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
    // Passes a command on only when it is a click on OK or Cancel.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()
};
