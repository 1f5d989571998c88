/*
 * Control bar whose content comes from a dialog template. Create copies the template and turns its
 * style into a child style. It creates the window under the parent while a CWndCreateHook binds it
 * to this object, and keeps the created size as the default. Layout uses that size, stretching
 * only along the bar's length. Command UI updates go to each push-button child.
 */
#include "CDialogBar.h"
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "WndCreateHook.h"
#include <vector>

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

namespace
{
// Styles of a top-level dialog that a bar's child window must not have.
const DWORD kTopLevelStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_DISABLED |
                              WS_VISIBLE | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// The template's style field: after the signature of an extended template, first otherwise.
DWORD* TemplateStyle(std::vector<BYTE>& data)
{
    // An extended template starts with a version WORD and a 0xFFFF signature, then help ID and
    // extended style, putting the style at offset 12; a regular template starts with the style.
    if (data.size() >= 16 && reinterpret_cast<const WORD*>(data.data())[1] == 0xFFFF)
        return reinterpret_cast<DWORD*>(data.data() + 12);
    if (data.size() >= sizeof(DLGTEMPLATE))
        return reinterpret_cast<DWORD*>(data.data());
    return NULL;
}

BOOL IsPushButton(HWND hWnd)
{
    WCHAR szClass[16];
    // Longer class names are cut to 15 characters and cannot equal "Button".
    if (::GetClassNameW(hWnd, szClass, 16) == 0 || lstrcmpiW(szClass, L"Button") != 0)
        return FALSE;
    DWORD dwType = (DWORD)::GetWindowLongPtrW(hWnd, GWL_STYLE) & BS_TYPEMASK;
    return dwType == BS_PUSHBUTTON || dwType == BS_DEFPUSHBUTTON;
}
}  // namespace

CDialogBar::CDialogBar() : m_sizeDefault(0, 0)
{
}

CDialogBar::~CDialogBar()
{
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    if (m_hWnd != NULL || pParentWnd->GetSafeHwnd() == NULL)
        return FALSE;
    HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
    HRSRC hRsrc = hInst != NULL ? ::FindResourceW(hInst, lpszTemplateName, RT_DIALOG) : NULL;
    HGLOBAL hGlobal = hRsrc != NULL ? ::LoadResource(hInst, hRsrc) : NULL;
    const BYTE* pData = hGlobal != NULL ? static_cast<const BYTE*>(::LockResource(hGlobal)) : NULL;
    if (pData == NULL)
        return FALSE;
    // The template is copied because the resource memory cannot be written.
    std::vector<BYTE> data(pData, pData + ::SizeofResource(hInst, hRsrc));
    DWORD* pStyle = TemplateStyle(data);
    if (pStyle == NULL)
        return FALSE;
    m_dwStyle = nStyle & CBRS_ALL;
    *pStyle = (*pStyle & ~kTopLevelStyles) | WS_CHILD | (nStyle & ~CBRS_ALL & WS_VISIBLE);
    HWND hWnd;
    {
        CWndCreateHook hook(this);
        hWnd = ::CreateDialogIndirectParamW(hInst, reinterpret_cast<LPCDLGTEMPLATEW>(data.data()),
                                            pParentWnd->m_hWnd, DialogBarProc, 0);
    }
    if (hWnd == NULL || m_hWnd != hWnd)
        return FALSE;
    // The control ID comes from nID, not from the template.
    SetDlgCtrlID((int)nID);
    CRect rect;
    GetWindowRect(&rect);
    // The size as created is the bar's default size.
    m_sizeDefault = rect.Size();
    if (m_dwStyle & CBRS_TOOLTIPS)
        EnableToolTips(TRUE);
    return TRUE;
}

INT_PTR CALLBACK CDialogBar::DialogBarProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;  // a bar never takes the focus on creation
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return m_sizeDefault;
    CSize size = CControlBar::CalcFixedLayout(TRUE, bHorz);
    // Example: stretched horizontally, the width is the parent's client width and the height is
    // the default height.
    return bHorz ? CSize(size.cx, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, size.cy);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        int nID = ::GetDlgCtrlID(hChild);
        // IDs that are not positive or do not fit in a WORD are skipped, as is any child that is
        // not a push button.
        if (nID <= 0 || nID > 0xFFFF || !IsPushButton(hChild))
            continue;
        state.m_nID = (UINT)nID;
        state.m_pOther = CWnd::FromHandle(hChild);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
