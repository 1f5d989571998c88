/*
 * Wraps a Win32 toolbar common control: each method sends one toolbar message to the window and
 * casts the reply, and these methods keep no state of their own. Create must run first, since it
 * registers the bar classes and tells the control the TBBUTTON size before any button is added.
 * The state, enable and check calls name a button by its command ID, while GetButton, GetItemRect,
 * InsertButton, DeleteButton and the ByIndex info calls use its zero-based position;
 * CommandToIndex converts an ID to a position. The three image-list setters share SetList and hand
 * back the list they replaced.
 */
#include "CToolBarCtrl.h"
#include "CImageList.h"
#include "CommonControlClasses.h"

IMPLEMENT_DYNAMIC(CToolBarCtrl, CWnd)

CToolBarCtrl::CToolBarCtrl()
{
}

CToolBarCtrl::~CToolBarCtrl()
{
}

BOOL CToolBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    RegisterCommonControlClasses(ICC_BAR_CLASSES);
    if (!CWnd::Create(TOOLBARCLASSNAMEW, NULL, dwStyle, rect, pParentWnd, nID))
        return FALSE;
    // The control reads TBBUTTON arrays by this size, so AddButtons and InsertButton rely on this
    // message having been sent first.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    return TRUE;
}

CImageList* CToolBarCtrl::SetList(UINT nMessage, CImageList* pImageList)
{
    // Sends the given image-list message with the new list's handle; the reply is the previous
    // handle, which FromHandle wraps for the caller.
    HIMAGELIST hOld = reinterpret_cast<HIMAGELIST>(
        SendMessage(nMessage, 0, reinterpret_cast<LPARAM>(pImageList->GetSafeHandle())));
    return CImageList::FromHandle(hOld);
}

CImageList* CToolBarCtrl::SetImageList(CImageList* pImageList)
{
    return SetList(TB_SETIMAGELIST, pImageList);
}

CImageList* CToolBarCtrl::SetHotImageList(CImageList* pImageList)
{
    return SetList(TB_SETHOTIMAGELIST, pImageList);
}

CImageList* CToolBarCtrl::SetDisabledImageList(CImageList* pImageList)
{
    return SetList(TB_SETDISABLEDIMAGELIST, pImageList);
}

CImageList* CToolBarCtrl::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(TB_GETIMAGELIST)));
}

int CToolBarCtrl::HitTest(LPPOINT pPoint) const
{
    return (int)SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(pPoint));
}

int CToolBarCtrl::GetState(int nID) const
{
    return (int)SendMessage(TB_GETSTATE, (WPARAM)nID);
}

BOOL CToolBarCtrl::SetState(int nID, UINT nState)
{
    // The state flags travel in the low word of lParam, and the high word stays zero.
    return (BOOL)SendMessage(TB_SETSTATE, (WPARAM)nID, MAKELPARAM(nState, 0));
}

int CToolBarCtrl::GetButtonCount() const
{
    return (int)SendMessage(TB_BUTTONCOUNT);
}

BOOL CToolBarCtrl::GetButton(int nIndex, LPTBBUTTON lpButton) const
{
    return (BOOL)SendMessage(TB_GETBUTTON, (WPARAM)nIndex, reinterpret_cast<LPARAM>(lpButton));
}

BOOL CToolBarCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return (BOOL)SendMessage(TB_GETITEMRECT, (WPARAM)nIndex, reinterpret_cast<LPARAM>(lpRect));
}

int CToolBarCtrl::CommandToIndex(UINT nID) const
{
    return (int)SendMessage(TB_COMMANDTOINDEX, nID);
}

BOOL CToolBarCtrl::EnableButton(int nID, BOOL bEnable)
{
    return (BOOL)SendMessage(TB_ENABLEBUTTON, (WPARAM)nID, MAKELPARAM(bEnable, 0));
}

BOOL CToolBarCtrl::CheckButton(int nID, BOOL bCheck)
{
    return (BOOL)SendMessage(TB_CHECKBUTTON, (WPARAM)nID, MAKELPARAM(bCheck, 0));
}

BOOL CToolBarCtrl::IsButtonEnabled(int nID) const
{
    return (BOOL)SendMessage(TB_ISBUTTONENABLED, (WPARAM)nID);
}

BOOL CToolBarCtrl::IsButtonChecked(int nID) const
{
    return (BOOL)SendMessage(TB_ISBUTTONCHECKED, (WPARAM)nID);
}

BOOL CToolBarCtrl::SetButtonSize(CSize size)
{
    // Width goes into the low word and height into the high word, so 24 by 22 becomes lParam
    // 0x00160018.
    return (BOOL)SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(size.cx, size.cy));
}

BOOL CToolBarCtrl::SetBitmapSize(CSize size)
{
    return (BOOL)SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(size.cx, size.cy));
}

BOOL CToolBarCtrl::AddButtons(int nNumButtons, LPTBBUTTON lpButtons)
{
    return (BOOL)SendMessage(TB_ADDBUTTONSW, (WPARAM)nNumButtons, reinterpret_cast<LPARAM>(lpButtons));
}

BOOL CToolBarCtrl::InsertButton(int nIndex, LPTBBUTTON lpButton)
{
    return (BOOL)SendMessage(TB_INSERTBUTTONW, (WPARAM)nIndex, reinterpret_cast<LPARAM>(lpButton));
}

BOOL CToolBarCtrl::DeleteButton(int nIndex)
{
    return (BOOL)SendMessage(TB_DELETEBUTTON, (WPARAM)nIndex);
}

BOOL CToolBarCtrl::GetButtonInfoByIndex(int nIndex, TBBUTTONINFOW* pInfo) const
{
    pInfo->cbSize = sizeof(*pInfo);
    // TBIF_BYINDEX makes wParam a position instead of a command ID; it is ORed in, so the caller
    // must already have set the other mask bits it wants.
    pInfo->dwMask |= TBIF_BYINDEX;
    // The control answers with the button's index or -1, so an answer of 0 still counts as
    // success.
    return SendMessage(TB_GETBUTTONINFOW, (WPARAM)nIndex, reinterpret_cast<LPARAM>(pInfo)) != -1;
}

BOOL CToolBarCtrl::SetButtonInfoByIndex(int nIndex, TBBUTTONINFOW* pInfo)
{
    pInfo->cbSize = sizeof(*pInfo);
    pInfo->dwMask |= TBIF_BYINDEX;
    return (BOOL)SendMessage(TB_SETBUTTONINFOW, (WPARAM)nIndex, reinterpret_cast<LPARAM>(pInfo));
}

void CToolBarCtrl::AutoSize()
{
    SendMessage(TB_AUTOSIZE);
}
