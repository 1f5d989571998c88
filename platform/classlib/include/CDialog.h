#pragma once
// Dialogs from dialog-template resources, modal (the layer's own loop) or modeless.
#include "CWnd.h"

class CLASSLIB_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    virtual ~CDialog();

    // Runs the dialog modally; IDOK, IDCANCEL or the value given to EndDialog, -1 when the window
    // cannot be created. The owner (the parent, else the active top-level window) is disabled meanwhile.
    virtual INT_PTR DoModal();
    // Modeless dialog; with no parent window the main window is the parent.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = NULL);
    // Ends a modal dialog with nResult; a modeless one is only hidden.
    void EndDialog(int nResult);

    // Exchanges the members into the controls (UpdateData(FALSE)); TRUE lets Windows set the focus.
    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), then EndDialog(IDOK) only when the exchange succeeded.
    virtual void OnOK();
    virtual void OnCancel();
    // Dialog keys (Tab, Enter, Esc, arrows) for this dialog through IsDialogMessage.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;

    LPCTSTR m_lpszTemplateName;  // a MAKEINTRESOURCE value or a name
    CWnd* m_pParentWnd;

protected:
    DECLARE_MESSAGE_MAP()

    // The procedure Windows' dialog manager calls: WM_INITDIALOG runs OnInitDialog.
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL CreateFromTemplate(LPCTSTR lpszTemplateName, HWND hWndParent);
    // OnInitDialog with the layer's protection against exceptions.
    BOOL HandleInitDialog();
};
