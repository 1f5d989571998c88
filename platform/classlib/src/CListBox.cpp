/*
 * List-box wrapper. GetText fetches an item's text into a CString whose buffer is sized from the
 * item's reported length.
 */
#include "CListBox.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

CListBox::CListBox() {}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTBOXW, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    int length = GetTextLen(nIndex);
    if (length == LB_ERR) {
        rString.Empty();
        return;
    }
    // One extra character is reserved for the terminator. An LB_ERR from the copy leaves an empty
    // string.
    length = GetText(nIndex, rString.GetBuffer(length + 1));
    rString.ReleaseBuffer(length == LB_ERR ? 0 : length);
}
