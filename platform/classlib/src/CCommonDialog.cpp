/*
 * Base for dialogs run through RunDialog. DoModal first lets AfxAnswerModal supply an answer;
 * otherwise it keeps a CModalWatch and a CCommonDialogFrame alive across RunDialog and maps its
 * success to IDOK.
 */
#include "CCommonDialog.h"
#include "AfxModalHook.h"
#include "CommonDialogFrame.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
}

INT_PTR CCommonDialog::DoModal()
{
    AFX_MODAL_INFO info = {afxModalCommonDialog, this, nullptr, nullptr, 0};
    INT_PTR nAnswer = 0;
    if (AfxAnswerModal(info, nAnswer))
        return nAnswer;
    CModalWatch watch(afxModalCommonDialog, this);
    CCommonDialogFrame frame(*this);
    return RunDialog() ? IDOK : IDCANCEL;
}

HWND CCommonDialog::GetOwnerHwnd() const
{
    // The owner is the top-level ancestor of the parent, or the active window when there is no
    // parent window.
    if (HWND hParent = m_pParentWnd->GetSafeHwnd())
        return ::GetAncestor(hParent, GA_ROOT);
    return ::GetActiveWindow();
}

BOOL CCommonDialog::CanConfirm(HWND)
{
    return TRUE;
}

void CCommonDialog::OnOK() {}

void CCommonDialog::OnCancel() {}
