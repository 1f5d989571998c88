/*
 * Dialogs built from a dialog-template resource, either modal or modeless. CreateFromTemplate
 * loads the template and creates the window while a CWndCreateHook binds it to this object. That
 * lets DialogProc find the object on WM_INITDIALOG and run OnInitDialog through HandleInitDialog.
 * DoModal locks the owner and runs the modal loop while WF_CONTINUEMODAL stays set. It then
 * destroys the window and returns the result that EndDialog stored, or -1. IDOK and IDCANCEL
 * commands go to OnOK and OnCancel.
 */
#include "ClassLibWin.h"
#include "ModalOwnerLock.h"
#include "PopupCentring.h"
#include "WndCreateHook.h"
#include "WndExceptionGuard.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() : m_lpszTemplateName(NULL), m_pParentWnd(NULL)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate)), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
}

BOOL CDialog::CreateFromTemplate(LPCTSTR lpszTemplateName, HWND hWndParent)
{
    HINSTANCE hInstance = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    HRSRC hResource = hInstance != NULL ? ::FindResourceW(hInstance, lpszTemplateName, RT_DIALOG) : NULL;
    HGLOBAL hTemplate = hResource != NULL ? ::LoadResource(hInstance, hResource) : NULL;
    // Refuses when the template is missing or this object already has a window.
    if (hTemplate == NULL || m_hWnd != NULL)
        return FALSE;
    HWND hWnd;
    {
        CWndCreateHook hook(this);
        hWnd = ::CreateDialogIndirectParamW(hInstance, static_cast<LPCDLGTEMPLATEW>(::LockResource(hTemplate)),
                                            hWndParent, DialogProc, 0);
    }
    // Succeeds only if the hook bound the new handle to this object.
    return hWnd != NULL && m_hWnd == hWnd;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    // Every other message returns FALSE and is left to the default dialog handling.
    if (message != WM_INITDIALOG)
        return FALSE;
    CWnd* pWnd = FromHandlePermanent(hWnd);
    // A window that is no CDialog returns TRUE, so the system sets the default focus.
    if (pWnd == NULL || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        return TRUE;
    return static_cast<CDialog*>(pWnd)->HandleInitDialog();
}

BOOL CDialog::HandleInitDialog()
{
    const CPopupCentring centring(*this);
    const BOOL bResult = WndExceptionGuard::Guard(TRUE, [&] { return OnInitDialog(); });
    centring.Apply();
    return bResult;
}

INT_PTR CDialog::DoModal()
{
    HWND hWndOwner = GetModalOwner(m_pParentWnd);
    // Stays -1 if creation fails or the loop ends without EndDialog.
    m_nModalResult = -1;
    {
        CModalOwnerLock lock(hWndOwner);
        m_nFlags |= WF_CONTINUEMODAL;
        // OnInitDialog may already have ended the dialog during creation, and then the loop is
        // skipped.
        if (CreateFromTemplate(m_lpszTemplateName, hWndOwner) && ContinueModal())
            RunModalLoop(MLF_SHOWONIDLE);
        m_nFlags &= ~WF_CONTINUEMODAL;
    }
    // The window is destroyed after the owner lock has been released.
    DestroyModalWindow(this);
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    m_pParentWnd = pParentWnd;
    // A modeless dialog without a parent is owned by the main window.
    HWND hWndParent = pParentWnd != NULL ? pParentWnd->GetSafeHwnd() : AfxGetMainWnd()->GetSafeHwnd();
    return CreateFromTemplate(lpszTemplateName, hWndParent);
}

void CDialog::EndDialog(int nResult)
{
    // Outside a modal loop the dialog is only hidden, not destroyed.
    if (m_nFlags & (WF_CONTINUEMODAL | WF_MODALLOOP))
        EndModalLoop(nResult);
    else if (m_hWnd != NULL)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // The dialog closes only when saving and validating the data succeeds.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // A dialog inside another (a page) leaves the dialog keys to its top-level dialog, so Enter and
    // Esc reach that dialog's default and cancel buttons.
    if (m_hWnd == NULL || (GetStyle() & WS_CHILD))
        return FALSE;
    // Only keyboard messages for this dialog or its children are handed to IsDialogMessageW.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return ::IsDialogMessageW(m_hWnd, pMsg);
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, FALSE);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, FALSE);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), TRUE);
}

void CDialog::SetDefID(UINT nID)
{
    ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const
{
    // DM_GETDEFID puts DC_HASDEFID in the high word and the ID in the low word.
    return (DWORD)::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0);
}
