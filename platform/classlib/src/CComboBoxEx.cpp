/*
 * Extended combo box wrapper that never passes an item without text to the control. InsertItem and
 * SetItem copy the caller's item and, when its text is missing, substitute LPSTR_TEXTCALLBACKW.
 * The control then sends CBEN_GETDISPINFOW, and OnChildNotify answers with an empty string and
 * tells the control to keep it, so it asks once per item.
 */
#include "CComboBoxEx.h"
#include "CImageList.h"
#include "CommonControlClasses.h"

IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

namespace
{
bool HasNoText(const COMBOBOXEXITEM& item, bool bNewItem)
{
    // Without CBEIF_TEXT a new item has no text, while an update simply keeps the old text.
    if ((item.mask & CBEIF_TEXT) == 0)
        return bNewItem;
    // An item already on the callback counts as having text.
    return item.pszText == NULL || (item.pszText != LPSTR_TEXTCALLBACKW && item.pszText[0] == L'\0');
}

// The item as given, its missing text asked for later (see the header).
COMBOBOXEXITEM WithText(const COMBOBOXEXITEM& item, bool bNewItem)
{
    COMBOBOXEXITEM given = item;
    if (HasNoText(item, bNewItem))
    {
        given.mask |= CBEIF_TEXT;
        given.pszText = LPSTR_TEXTCALLBACKW;
    }
    return given;
}
}  // namespace

CComboBoxEx::CComboBoxEx() {}

BOOL CComboBoxEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The class must be registered before a window of it can be created.
    RegisterCommonControlClasses(ICC_USEREX_CLASSES);
    return CWnd::Create(WC_COMBOBOXEXW, nullptr, dwStyle, rect, pParentWnd, nID);
}

CImageList* CComboBoxEx::SetImageList(CImageList* pImageList)
{
    // Returns the list that was set before, wrapped by CImageList::FromHandle.
    LPARAM hNew = reinterpret_cast<LPARAM>(pImageList->GetSafeHandle());
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_SETIMAGELIST, 0, hNew)));
}

CImageList* CComboBoxEx::GetImageList() const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST)));
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* pCBItem)
{
    // A copy, so the caller's item is never changed.
    COMBOBOXEXITEM item = WithText(*pCBItem, true);
    return static_cast<int>(SendMessage(CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEM* pCBItem)
{
    COMBOBOXEXITEM item = WithText(*pCBItem, false);
    return static_cast<BOOL>(SendMessage(CBEM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

BOOL CComboBoxEx::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The base handles reflected draw and measure messages first.
    if (CComboBox::OnChildNotify(message, wParam, lParam, pResult))
        return TRUE;
    if (message != WM_NOTIFY)
        return FALSE;
    NMCOMBOBOXEXW* pInfo = reinterpret_cast<NMCOMBOBOXEXW*>(lParam);
    // Only text requests are answered; all others return FALSE.
    if (pInfo->hdr.code != CBEN_GETDISPINFOW || (pInfo->ceItem.mask & CBEIF_TEXT) == 0)
        return FALSE;
    // The control copies the text and keeps the copy.
    pInfo->ceItem.pszText = const_cast<LPWSTR>(L"");
    // Example: an item inserted with empty text is asked for once, gets "" and shows no text from
    // then on.
    pInfo->ceItem.mask |= CBEIF_DI_SETITEM;
    if (pResult != NULL)
        *pResult = 0;
    return TRUE;
}
