/*
 * Combo box control wrapper. GetLBText fills a CString from a list entry. Reflected owner-draw
 * messages go to DrawItem and MeasureItem, which do nothing here.
 */
#include "CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

CComboBox::CComboBox() {}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_COMBOBOXW, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    // The length excludes the terminator, hence the extra unit in the buffer.
    int length = GetLBTextLen(nIndex);
    if (length == CB_ERR) {
        rString.Empty();
        return;
    }
    length = GetLBText(nIndex, rString.GetBuffer(length + 1));
    // A failed read leaves an empty string rather than stale buffer contents.
    rString.ReleaseBuffer(length == CB_ERR ? 0 : length);
}

void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}

void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        break;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        break;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    }
    // Handled draw and measure messages set the result to TRUE when a result slot is given.
    if (pResult != nullptr)
        *pResult = TRUE;
    return TRUE;
}
