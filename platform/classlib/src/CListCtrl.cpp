/*
 * Wraps a list-view control. Each helper fills an LVCOLUMNW or LVITEMW with only the fields it
 * names and forwards it to the pointer overload or as a message to the control. Create registers
 * the list-view classes before making the window. Image lists pass to and from the control as
 * handles, which CImageList::FromHandle turns back into CImageList objects.
 */
#include "CListCtrl.h"
#include "CImageList.h"
#include "CommonControlClasses.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::CListCtrl() {}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The list-view window class must be registered before CWnd::Create can make a window of it.
    RegisterCommonControlClasses(ICC_LISTVIEW_CLASSES);
    return CWnd::Create(WC_LISTVIEWW, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
    // -1 means "leave unset". LVCF_WIDTH is added only for a real width, and LVCF_SUBITEM only for
    // a real subitem.
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    LVITEMW item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(&item);
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    LVITEMW item = {};
    // The caller's mask decides which of the fields below the control reads. The rest are ignored.
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEMW item = {};
    // LVM_SETITEMTEXTW takes the item index in wParam and uses only iSubItem and pszText, so no
    // mask is needed.
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, nItem, reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    LVITEMW item = {};
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    // The message returns the number of characters copied, not counting the terminator.
    item.cchTextMax = nLen;
    return static_cast<int>(SendMessage(LVM_GETITEMTEXTW, nItem, reinterpret_cast<LPARAM>(&item)));
}

// The control reports only how much it copied, so the buffer grows until the text fits.
CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    CString text;
    // A length of size - 1 means the text may have been cut off, so the buffer doubles and the
    // read is repeated. For example, a 300-character text gives 255 at size 256, then 300 at size
    // 512, which is below 511 and stops.
    for (int size = 256;; size *= 2) {
        int length = GetItemText(nItem, nSubItem, text.GetBuffer(size), size);
        text.ReleaseBuffer(length);
        if (length < size - 1)
            return text;
    }
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    // LVM_GETITEMRECT takes the part of the item wanted from the rectangle's left field, so nCode
    // must be stored there before the call.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, nItem, reinterpret_cast<LPARAM>(lpRect)));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageList)
{
    LPARAM hNew = reinterpret_cast<LPARAM>(pImageList->GetSafeHandle());
    // The control returns the previous image list's handle, which is mapped back to a CImageList
    // object.
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_SETIMAGELIST, nImageList, hNew)));
}

CImageList* CListCtrl::GetImageList(int nImageList) const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, nImageList)));
}
