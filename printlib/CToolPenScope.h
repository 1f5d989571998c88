#pragma once
// Selects a pen with the mix mode R2_COPYPEN for one draw and restores both afterwards.
#include "ClassLib.h"

class CToolPenScope
{
public:
    CToolPenScope(CDC* pDC, int nStyle, int nWidth, COLORREF crColor);
    ~CToolPenScope();
    CToolPenScope(const CToolPenScope&) = delete;
    CToolPenScope& operator=(const CToolPenScope&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_pOldPen;
    int m_nOldRop;
};
