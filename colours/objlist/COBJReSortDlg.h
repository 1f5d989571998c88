#pragma once
// 按号数重新排序: the number of the object (as the list paints it) before or after which the selected objects
// go, and the side. The number's field runs from 1 to the number of listed objects, and OK takes no other.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class COBJReSortDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(COBJReSortDlg)
public:
    static const wchar_t BEFORE[];
    static const wchar_t AFTER[];

    explicit COBJReSortDlg(CWnd* pParent);

    int m_nMaxNumber = 1;  // the number of listed objects, set before the dialog opens
    int m_nNumber = 1;
    CString m_strPosition;  // BEFORE or AFTER
    // The number and the side's radio buttons over the members above.
    CFieldTable<COBJReSortDlg> m_fields;
};
