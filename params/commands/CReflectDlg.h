#pragma once
// 镜像组合: the mirror mode (0-6) from seven small radio buttons, each shown by its icon, and whether mirrored
// copies are added. Mode 0, the arbitrary axis, makes no mirror.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CReflectDlg : public CBaseDlg
{
public:
    explicit CReflectDlg(CWnd* pParent = nullptr);

    int m_bCopy = 0;
    int m_nMode = 0;
    // The mode's radio buttons over m_nMode, the copy check box over m_bCopy.
    CFieldTable<CReflectDlg> m_fields;
};
