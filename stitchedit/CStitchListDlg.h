#pragma once
// The modeless stitch-list window owned by a design view. The view's menu command that opens it arrives
// later; until then the view only keeps its grid in step with the design.
#include "CVirtCtrl.h"
#include "ClassLib.h"

struct MYCDC;

class CStitchListDlg : public CDialog
{
    DECLARE_DYNAMIC(CStitchListDlg)
public:
    enum { IDD = 313 };

    explicit CStitchListDlg(CWnd* pOwner);
    virtual ~CStitchListDlg();

    // Keeps the context; FALSE when the window cannot be made.
    BOOL CreateModeless(MYCDC* pContext);
    // The grid's rows from the context's stitch list; false when the list is empty.
    bool UpdateRowCount();

    CVirtCtrl m_VirtCtrl;

private:
    CWnd* m_pOwner;
    MYCDC* m_pContext = nullptr;
};
