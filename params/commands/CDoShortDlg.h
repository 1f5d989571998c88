#pragma once
// 短针迹: whether stitches shorter than the minimum are removed after every stitch generation, and the minimum
// in the display unit (0.3-3.3 mm).
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CDoShortDlg : public CBaseDlg
{
public:
    explicit CDoShortDlg(CWnd* pParent = nullptr);

    int m_bRemove = 0;
    double m_dMinLength = 0.3;  // display unit
    CFieldTable<CDoShortDlg> m_fields;

};
