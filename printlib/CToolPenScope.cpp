/*
 * Keeps the previous pen and mix mode so the destructor can reselect them; a null previous pen is
 * not reselected.
 */
#include "CToolPenScope.h"

CToolPenScope::CToolPenScope(CDC* pDC, int nStyle, int nWidth, COLORREF crColor) : m_pDC(pDC)
{
    m_pen.CreatePen(nStyle, nWidth, crColor);
    m_pOldPen = m_pDC->SelectObject(&m_pen);
    m_nOldRop = m_pDC->SetROP2(R2_COPYPEN);
}

CToolPenScope::~CToolPenScope()
{
    if (m_pOldPen != nullptr)
        m_pDC->SelectObject(m_pOldPen);
    m_pDC->SetROP2(m_nOldRop);
}
