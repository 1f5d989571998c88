#pragma once
// 按号数重新排序: the number of the object (as the list paints it) before or after which the selected objects
// go, and the side. OK takes only a number from 1 to the number of listed objects.
#include "CBaseDlg.h"

class COBJReSortDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(COBJReSortDlg)
public:
    static const wchar_t BEFORE[];
    static const wchar_t AFTER[];

    explicit COBJReSortDlg(CWnd* pParent);

    int m_nMaxNumber = 1;        // the spin button's upper end: the number of listed objects
    int m_nNumber = 1;           // after OK
    CString m_strPosition;       // BEFORE or AFTER, after OK

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()
};
