#pragma once
// The new offset of a stitch from the one before it, in the display unit, within 12.1 mm either way.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CStitchMove : public CBaseDlg
{
public:
    enum { IDD = 378, MAX_OFFSET_TENTHS = 121 };

    explicit CStitchMove(CWnd* pParent);

    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    CFieldTable<CStitchMove> m_fields;
};
