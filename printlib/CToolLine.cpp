/*
 * Implements a template line held as two endpoints: copying and comparing, an archive form and a
 * template-file record, bounds and containment checks, scaled drawing and designer editing.
 * HitTest names a part (3 start handle, 2 end handle, 1 body), the base DragTo passes that part to
 * ApplyDrag, and StartAt returns 2 so a freshly placed line is stretched by its end point.
 */
#include "CToolLine.h"
#include "CRecordCursor.h"
#include "CToolPenScope.h"
#include <cstdlib>

IMPLEMENT_SERIAL(CToolLine, CToolObject, 1)

CToolLine::CToolLine()
{
    m_nToolId = TOOL_LINE;
}

// Delegating to the default constructor sets the tool id; the key, pen and user value keep their
// defaults.
CToolLine::CToolLine(const CToolLine& src) : CToolLine()
{
    CopyCellFields(src);
}

// Unlike the copy constructor, this also copies the key.
CToolLine& CToolLine::operator=(const CToolLine& src)
{
    if (this != &src)
    {
        CopyCellFields(src);
        m_strKey = src.m_strKey;
    }
    return *this;
}

bool CToolLine::operator==(const CToolLine& other) const
{
    return m_ptStart == other.m_ptStart && m_ptEnd == other.m_ptEnd && m_bLocked == other.m_bLocked &&
           m_nDisplayMode == other.m_nDisplayMode && m_nTag == other.m_nTag && m_nKind == other.m_nKind &&
           m_strKey == other.m_strKey;
}

void CToolLine::CopyCellFields(const CToolLine& src)
{
    m_ptStart = src.m_ptStart;
    m_ptEnd = src.m_ptEnd;
    m_bLocked = src.m_bLocked;
    m_nDisplayMode = src.m_nDisplayMode;
    m_nTag = src.m_nTag;
    m_nKind = src.m_nKind;
}

// Loading and storing must list the same fields in the same order; the pen colour passes through a
// DWORD.
void CToolLine::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
    {
        DWORD crPen = 0;
        ar >> m_nUserValue >> crPen >> m_ptStart.x >> m_ptStart.y >> m_ptEnd.x >> m_ptEnd.y >> m_nPenWidth >>
            m_nPenStyle >> m_nDisplayMode >> m_bLocked >> m_nKind >> m_strKey;
        m_crPen = crPen;
    }
    else
    {
        ar << m_nUserValue << static_cast<DWORD>(m_crPen) << m_ptStart.x << m_ptStart.y << m_ptEnd.x << m_ptEnd.y
           << m_nPenWidth << m_nPenStyle << m_nDisplayMode << m_bLocked << m_nKind << m_strKey;
    }
}

// Keeps the longer direction: (0,0)-(10,3) becomes (0,0)-(10,0), while a tie such as (0,0)-(5,5)
// becomes vertical, (0,0)-(0,5).
void CToolLine::SetText(const CString&)
{
    if (std::abs(m_ptEnd.y - m_ptStart.y) < std::abs(m_ptEnd.x - m_ptStart.x))
        m_ptEnd.y = m_ptStart.y;
    else
        m_ptEnd.x = m_ptStart.x;
}

void CToolLine::SetRect(const CRect& rect)
{
    m_ptStart = CPoint(rect.left, rect.top);
    m_ptEnd = CPoint(rect.right, rect.bottom);
}

// Same field order as the archive, with explicit widths: 16 bits for the user value, pen width and
// style, display mode and lock, 32 bits for colour, coordinates and kind.
void CToolLine::SaveRecord(CFile& file, ULONGLONG& position)
{
    CRecordCursor out(file, position);
    out.WriteU16(m_nUserValue);
    out.WriteU32(m_crPen);
    out.WriteS32(m_ptStart.x);
    out.WriteS32(m_ptStart.y);
    out.WriteS32(m_ptEnd.x);
    out.WriteS32(m_ptEnd.y);
    out.WriteU16(m_nPenWidth);
    out.WriteU16(m_nPenStyle);
    out.WriteU16(m_nDisplayMode);
    out.WriteU16(m_bLocked);
    out.WriteS32(m_nKind);
    out.WriteStr(m_strKey);
}

void CToolLine::LoadRecord(CFile& file, ULONGLONG& position)
{
    CRecordCursor in(file, position);
    DWORD crPen = m_crPen;
    int nPenWidth = m_nPenWidth;
    int nPenStyle = m_nPenStyle;
    in.ReadU16(m_nUserValue);
    in.ReadU32(crPen);
    in.ReadS32(m_ptStart.x);
    in.ReadS32(m_ptStart.y);
    in.ReadS32(m_ptEnd.x);
    in.ReadS32(m_ptEnd.y);
    in.ReadU16(nPenWidth);
    in.ReadU16(nPenStyle);
    in.ReadU16(m_nDisplayMode);
    in.ReadU16(m_bLocked);
    in.ReadS32(m_nKind);
    in.ReadStr(m_strKey);
    SetPen(crPen, nPenWidth, nPenStyle);
}

bool CToolLine::IsWithinBounds() const
{
    return IsPenWithinBounds() && IsCoordinate(m_ptStart.x) && IsCoordinate(m_ptStart.y) && IsCoordinate(m_ptEnd.x) &&
           IsCoordinate(m_ptEnd.y);
}

// Both endpoints must lie in the normalised rectangle, its right and bottom edges excluded.
int CToolLine::IsInside(CRect& rect)
{
    NormaliseForContainment(rect);
    return rect.PtInRect(m_ptStart) && rect.PtInRect(m_ptEnd) ? 1 : 0;
}

// The handle squares are placed at the unscaled endpoints.
void CToolLine::Draw(CDC* pDC, float fScale)
{
    CToolPenScope pen(pDC, m_nPenStyle, Scaled(m_nPenWidth, fScale), m_crPen);
    pDC->MoveTo(Scaled(m_ptStart.x, fScale), Scaled(m_ptStart.y, fScale));
    pDC->LineTo(Scaled(m_ptEnd.x, fScale), Scaled(m_ptEnd.y, fScale));
    FillHandle(pDC, m_ptStart.x, m_ptStart.y);
    FillHandle(pDC, m_ptEnd.x, m_ptEnd.y);
}

int CToolLine::StartAt(int x, int y)
{
    m_ptStart = m_ptEnd = CPoint(x, y);
    return 2;
}

// Reflects the left endpoint's x about the right endpoint's, flipping the line about its right
// end: start.x 10 and end.x 4 give end.x 16; equal x values leave it unchanged.
void CToolLine::Mirror()
{
    if (m_ptEnd.x < m_ptStart.x)
        m_ptEnd.x = 2 * m_ptStart.x - m_ptEnd.x;
    else
        m_ptStart.x = 2 * m_ptEnd.x - m_ptStart.x;
}

void CToolLine::Offset(int dx, int dy)
{
    m_ptStart.Offset(dx, dy);
    m_ptEnd.Offset(dx, dy);
}

// The start handle is tested first, so it wins on a line short enough for the squares to overlap;
// only a body hit records the anchor for moving.
int CToolLine::HitTest(int x, int y)
{
    if (HitsHandle(x, y, m_ptStart))
        return 3;
    if (HitsHandle(x, y, m_ptEnd))
        return 2;
    if (!HitsSegment(x, y, m_ptStart, m_ptEnd))
        return 0;
    SetAnchor(x, y);
    return 1;
}

void CToolLine::DrawHandles(CDC* pDC)
{
    DrawHandle(pDC, m_ptStart);
    DrawHandle(pDC, m_ptEnd);
}

void CToolLine::DrawOutline(CDC* pDC) const
{
    pDC->MoveTo(m_ptStart.x, m_ptStart.y);
    pDC->LineTo(m_ptEnd.x, m_ptEnd.y);
}

// A body move applies the offset since the last anchor and then re-anchors, e.g. anchor (10,10)
// dragged to (15,12) moves by (5,2) and anchors at (15,12).
void CToolLine::ApplyDrag(int nPart, int x, int y)
{
    switch (nPart)
    {
    case 1:
        Offset(x - m_ptAnchor.x, y - m_ptAnchor.y);
        SetAnchor(x, y);
        break;
    case 3:
        m_ptStart = CPoint(x, y);
        break;
    case 2:
        m_ptEnd = CPoint(x, y);
        break;
    default:
        break;
    }
}
