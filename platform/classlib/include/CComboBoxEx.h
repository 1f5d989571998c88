#pragma once
// A combo box whose items carry images. The list members of CComboBox (count, selection, exact search,
// reset) apply to it too. An item given no text, or an empty one, holds an empty text: Wine's control keeps
// none for it and reads that missing text when its list closes, so such an item asks this object once
// (CBEN_GETDISPINFO, answered through reflection) and keeps the empty text it gets. A derived class that
// gives callback texts of its own answers them in its map (ON_NOTIFY_REFLECT).
#include "CComboBox.h"

class CImageList;

class CLASSLIB_API CComboBoxEx : public CComboBox
{
    DECLARE_DYNAMIC(CComboBoxEx)
public:
    CComboBoxEx();
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The control does not own the list; returns the list set before.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const;
    // Returns the new item's index or -1.
    int InsertItem(const COMBOBOXEXITEM* pCBItem);
    // Returns the number of items left, or CB_ERR.
    int DeleteItem(int iIndex) { return static_cast<int>(SendMessage(CBEM_DELETEITEM, iIndex)); }
    BOOL GetItem(COMBOBOXEXITEM* pCBItem)
    {
        return static_cast<BOOL>(SendMessage(CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(pCBItem)));
    }
    BOOL SetItem(const COMBOBOXEXITEM* pCBItem);

protected:
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};
