#pragma once
#include "CWnd.h"

class CLASSLIB_API CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Each returns the new item's index, CB_ERR or CB_ERRSPACE.
    int AddString(LPCTSTR lpszString) { return Send(CB_ADDSTRING, 0, lpszString); }
    int InsertString(int nIndex, LPCTSTR lpszString) { return Send(CB_INSERTSTRING, nIndex, lpszString); }
    // Returns the number of items left.
    int DeleteString(UINT nIndex) { return Send(CB_DELETESTRING, nIndex); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return Send(CB_GETCOUNT); }

    int GetCurSel() const { return Send(CB_GETCURSEL); }
    int SetCurSel(int nSelect) { return Send(CB_SETCURSEL, nSelect); }
    int GetLBText(int nIndex, LPTSTR lpszText) const { return Send(CB_GETLBTEXT, nIndex, lpszText); }
    // An index out of range gives an empty text.
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const { return Send(CB_GETLBTEXTLEN, nIndex); }

    // Searches start after nStartAfter and wrap; -1 searches from the top.
    int FindString(int nStartAfter, LPCTSTR lpszString) const
    {
        return Send(CB_FINDSTRING, nStartAfter, lpszString);
    }
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
    {
        return Send(CB_FINDSTRINGEXACT, nIndexStart, lpszFind);
    }
    int SelectString(int nStartAfter, LPCTSTR lpszString)
    {
        return Send(CB_SELECTSTRING, nStartAfter, lpszString);
    }

    DWORD_PTR GetItemData(int nIndex) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, nIndex)); }
    int SetItemData(int nIndex, DWORD_PTR dwItemData)
    {
        return static_cast<int>(SendMessage(CB_SETITEMDATA, nIndex, static_cast<LPARAM>(dwItemData)));
    }

    // Owner-drawn combo boxes: the parent's WM_DRAWITEM and WM_MEASUREITEM for this control come here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    int Send(UINT message, WPARAM wParam = 0, LPCTSTR lpsz = nullptr) const
    {
        return static_cast<int>(SendMessage(message, wParam, reinterpret_cast<LPARAM>(lpsz)));
    }
};
