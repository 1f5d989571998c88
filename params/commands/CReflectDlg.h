#pragma once
// 镜像组合: the mirror mode (0-6) from seven small buttons, each shown by its icon, and whether mirrored copies
// are added. Mode 0, the arbitrary axis, makes no mirror.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CReflectDlg : public CBaseDlg
{
public:
    enum { MODES = 7 };
    explicit CReflectDlg(CWnd* pParent = nullptr);

    CButton m_btnMode[MODES];
    int m_bCopy = 0;
    int m_nMode = 0;
    CFieldTable<CReflectDlg> m_fields;  // the copy check box over m_bCopy
    // The button of each mode.
    static const UINT MODE_IDS[MODES];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnMode(UINT nID);
    DECLARE_MESSAGE_MAP()
};
