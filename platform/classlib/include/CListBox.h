/*
 * Wraps a list box window. Each call sends the matching LB_ message to the control. The private
 * Send packs an optional string pointer into lParam and narrows the result to int, so LB_ERR and
 * LB_ERRSPACE come back as they are.
 */
#pragma once
#include "CWnd.h"

class CLASSLIB_API CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Each returns the new item's index, LB_ERR or LB_ERRSPACE.
    int AddString(LPCTSTR lpszItem) { return Send(LB_ADDSTRING, 0, lpszItem); }
    int InsertString(int nIndex, LPCTSTR lpszItem) { return Send(LB_INSERTSTRING, nIndex, lpszItem); }
    // Returns the number of items left.
    int DeleteString(UINT nIndex) { return Send(LB_DELETESTRING, nIndex); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return Send(LB_GETCOUNT); }

    int GetCurSel() const { return Send(LB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Send(LB_SETCURSEL, nSelect); }
    int GetText(int nIndex, LPTSTR lpszBuffer) const { return Send(LB_GETTEXT, nIndex, lpszBuffer); }
    // An index out of range gives an empty text.
    void GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const { return Send(LB_GETTEXTLEN, nIndex); }

    // Searches start after nStartAfter and wrap; -1 searches from the top.
    int FindString(int nStartAfter, LPCTSTR lpszItem) const { return Send(LB_FINDSTRING, nStartAfter, lpszItem); }
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
    {
        return Send(LB_FINDSTRINGEXACT, nIndexStart, lpszFind);
    }
    int SelectString(int nStartAfter, LPCTSTR lpszItem) { return Send(LB_SELECTSTRING, nStartAfter, lpszItem); }

    // Item data is pointer-sized, so the call goes through SendMessage directly and keeps the full
    // result rather than Send's int.
    DWORD_PTR GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, nIndex)); }
    int SetItemData(int nIndex, DWORD_PTR dwItemData)
    {
        return static_cast<int>(SendMessage(LB_SETITEMDATA, nIndex, static_cast<LPARAM>(dwItemData)));
    }

    // Multiple and extended selection; nIndex -1 means every item.
    int SetSel(int nIndex, BOOL bSelect = TRUE)
    {
        // LB_SETSEL takes the select flag in wParam and the index in lParam, the reverse of the
        // other calls, so it bypasses Send.
        return static_cast<int>(SendMessage(LB_SETSEL, bSelect, nIndex));
    }
    int GetSel(int nIndex) const { return Send(LB_GETSEL, nIndex); }
    int GetSelCount() const { return Send(LB_GETSELCOUNT); }
    int GetCaretIndex() const { return Send(LB_GETCARETINDEX); }

private:
    // Every wrapper that passes a string or nothing goes through here; lParam is the string
    // pointer or null.
    int Send(UINT message, WPARAM wParam = 0, LPCTSTR lpsz = nullptr) const
    {
        return static_cast<int>(SendMessage(message, wParam, reinterpret_cast<LPARAM>(lpsz)));
    }
};
