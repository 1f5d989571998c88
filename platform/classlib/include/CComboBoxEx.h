#pragma once
// A combo box whose items carry images. The list members of CComboBox (count, selection, exact search,
// reset) apply to it too.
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
    int InsertItem(const COMBOBOXEXITEM* pCBItem)
    {
        return static_cast<int>(SendMessage(CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(pCBItem)));
    }
    // Returns the number of items left, or CB_ERR.
    int DeleteItem(int iIndex) { return static_cast<int>(SendMessage(CBEM_DELETEITEM, iIndex)); }
    BOOL GetItem(COMBOBOXEXITEM* pCBItem)
    {
        return static_cast<BOOL>(SendMessage(CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(pCBItem)));
    }
    BOOL SetItem(const COMBOBOXEXITEM* pCBItem)
    {
        return static_cast<BOOL>(SendMessage(CBEM_SETITEMW, 0, reinterpret_cast<LPARAM>(pCBItem)));
    }
};
