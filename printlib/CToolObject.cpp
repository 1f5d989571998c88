/*
 * Implements the pen state every template object carries, value scaling, the geometry tests behind
 * the derived hit tests, and the designer's inverting feedback. DragTo and ShowHandles drive the
 * derived DrawOutline, ApplyDrag and DrawHandles, and rely on NOTXOR drawing so that drawing the
 * same shape twice erases it.
 */
#include "CToolObject.h"
#include <climits>
#include <cmath>
#include <utility>

IMPLEMENT_SERIAL(CToolObject, CObject, 1)

void CToolObject::SetPen(COLORREF crPen, int nWidth, int nStyle)
{
    m_crPen = crPen;
    m_nPenWidth = nWidth;
    m_nPenStyle = nStyle;
}

int CToolObject::GetPen(const CToolObject* pObject, COLORREF& crPen, int& nWidth, int& nStyle)
{
    if (pObject == nullptr)
        return 0;
    crPen = pObject->m_crPen;
    nWidth = pObject->m_nPenWidth;
    nStyle = pObject->m_nPenStyle;
    return 1;
}

bool CToolObject::SamePen(const CToolObject& other) const
{
    return m_crPen == other.m_crPen && m_nPenWidth == other.m_nPenWidth && m_nPenStyle == other.m_nPenStyle;
}

void CToolObject::AssignPen(const CToolObject& other)
{
    SetPen(other.m_crPen, other.m_nPenWidth, other.m_nPenStyle);
    m_nReserved3 = 0;
}

// NaN gives 0 and products beyond the int range clamp to its ends, so the cast stays defined; e.g.
// 7 at scale 1.5 gives 10 and -7 gives -10.
int CToolObject::Scaled(double dValue, float fScale)
{
    const double d = std::trunc(dValue * static_cast<double>(fScale));
    if (!(d == d))
        return 0;
    if (d >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (d <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(d);
}

// An upside-down rectangle swaps both pairs, then left and right are ordered alone: (0,20,10,0)
// becomes (10,0,0,20) and then (0,0,10,20).
void CToolObject::NormaliseForContainment(CRect& rect)
{
    if (rect.bottom < rect.top)
    {
        std::swap(rect.top, rect.bottom);
        std::swap(rect.left, rect.right);
    }
    if (rect.right < rect.left)
        std::swap(rect.left, rect.right);
}

bool CToolObject::DiagonalShorterThan3(const CPoint& a, const CPoint& b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy) < 3.0;
}

// Fills a 4 by 4 square, right and bottom edges excluded, only while the handles are shown.
void CToolObject::FillHandle(CDC* pDC, int x, int y) const
{
    if (!m_bHandles)
        return;
    const CRect square(x - 2, y - 2, x + 2, y + 2);
    pDC->FillSolidRect(&square, RGB(255, 255, 255));
}

bool CToolObject::HitsHandle(int x, int y, const CPoint& handle)
{
    return x >= handle.x - 6 && x < handle.x + 6 && y >= handle.y - 6 && y < handle.y + 6;
}

// The cross term squared over the squared length is the squared distance to the line, so under 8
// means closer than about 2.83 units. With a=(0,0), b=(10,0): (5,2) gives 400/100 = 4 and hits,
// (5,3) gives 9 and misses. Equal points never hit.
bool CToolObject::HitsSegment(int x, int y, const CPoint& a, const CPoint& b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(a.y) - b.y;
    const double dLength = dy * dy + dx * dx;
    if (dLength == 0.0)
        return false;
    const double dCross = x * dy + y * dx + (static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x);
    if (dCross * dCross / dLength >= 8.0)
        return false;
    const bool bBetweenX = (x > a.x && x < b.x) || (x > b.x && x < a.x);
    const bool bBetweenY = (y > a.y && y < b.y) || (y > b.y && y < a.y);
    return bBetweenX || bBetweenY;
}

void CToolObject::DrawHandle(CDC* pDC, const CPoint& point)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    const int nOldRop = pDC->SetROP2(R2_NOTXORPEN);
    pDC->Ellipse(point.x - 4, point.y - 4, point.x + 4, point.y + 4);
    pDC->SetROP2(nOldRop);
    if (pOldBrush != nullptr)
        pDC->SelectObject(pOldBrush);
    if (pOldPen != nullptr)
        pDC->SelectObject(pOldPen);
}

// Draws only when the shown state changes, so a repeated call cannot erase handles that should
// stay.
void CToolObject::ShowHandles(CDC* pDC, bool bShow)
{
    if ((m_bHandles != 0) == bShow)
        return;
    DrawHandles(pDC);
    m_bHandles = bShow ? 1 : 0;
}

// A just-selected object has no outline on screen yet, so the erase pass is skipped once; clearing
// m_bSelected makes each later call erase the previous outline before applying the drag and
// drawing the new one.
void CToolObject::DragTo(CDC* pDC, int nPart, int x, int y)
{
    if (IsLockedForDrag())
        return;
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const int nOldRop = pDC->SetROP2(R2_NOTXORPEN);
    if (!m_bSelected)
        DrawOutline(pDC);
    m_bSelected = 0;
    ApplyDrag(nPart, x, y);
    DrawOutline(pDC);
    pDC->SetROP2(nOldRop);
    if (pOldPen != nullptr)
        pDC->SelectObject(pOldPen);
}
