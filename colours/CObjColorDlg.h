#pragma once
// The modeless colour-object list window owned by a design view. The view's menu command that opens it
// arrives later; until then the view only refreshes its rows and follows its shown flag.
#include "CEmbView.h"
#include "ClassLib.h"

struct MYCDC;

class CObjColorDlg : public CDialog
{
    DECLARE_DYNAMIC(CObjColorDlg)
public:
    enum { IDD = 314 };

    CObjColorDlg();
    virtual ~CObjColorDlg();

    // Keeps the context; FALSE when the window cannot be made.
    BOOL CreateModeless(MYCDC* pContext, CWnd* pParent);

    CEmbView m_EmbView;
    BYTE m_bShown = 0;           // the view has shown the window
    BYTE m_bRefreshPending = 0;  // set by the view before it refreshes the rows

private:
    MYCDC* m_pContext = nullptr;
};
