/*
 * Implements the members that text and rectangle cells share: containment and bounds checks,
 * starting a new cell at a point, copying and comparing the cell fields, and the record tail that
 * follows a derived class's own leading fields. SaveCellRecord and LoadCellRecord must list the
 * same fields in the same order and widths, since the file carries no field tags; CToolRect calls
 * them right after its fill style. CopyCellFields and SameCell cover the same fields, so a new
 * field belongs in both.
 */
#include "CToolCell.h"
#include "CRecordCursor.h"

IMPLEMENT_DYNAMIC(CToolCell, CToolObject)

CToolCell::CToolCell(const CRect& rect, int nDisplayMode, const CString& strText)
    : m_rect(rect), m_nDisplayMode(nDisplayMode), m_strText(strText)
{
}

// True only when all four corners of the cell lie in the normalised rectangle; PtInRect excludes
// the right and bottom edges, so a cell ending at x = 100 is not inside a rectangle whose right is
// 100.
int CToolCell::IsInside(CRect& rect)
{
    NormaliseForContainment(rect);
    return rect.PtInRect(CPoint(m_rect.left, m_rect.top)) && rect.PtInRect(CPoint(m_rect.right, m_rect.top)) &&
                   rect.PtInRect(CPoint(m_rect.left, m_rect.bottom)) &&
                   rect.PtInRect(CPoint(m_rect.right, m_rect.bottom))
               ? 1
               : 0;
}

// Font values must be non-negative as well as under their maxima: height and width up to 200,
// weight up to 1000, escapement up to 3600, and each coordinate within ±30000.
bool CToolCell::IsWithinBounds() const
{
    const auto within = [](int nValue, int nMax) { return nValue >= 0 && nValue <= nMax; };
    return IsPenWithinBounds() && IsCoordinate(m_rect.left) && IsCoordinate(m_rect.top) && IsCoordinate(m_rect.right) &&
           IsCoordinate(m_rect.bottom) && within(m_font.nHeight, MAX_FONT_SIZE) &&
           within(m_font.nWidth, MAX_FONT_SIZE) && within(m_font.nWeight, MAX_WEIGHT) &&
           within(m_font.nEscapement, MAX_ESCAPEMENT);
}

// Collapses the cell to a point and returns 4, the bottom-right corner part in CToolRect's drag,
// so the new cell grows as the pointer moves.
int CToolCell::StartAt(int x, int y)
{
    m_rect = CRect(x, y, x, y);
    return 4;
}

// The pen, anchor, user value and selection state of this object are left as they are.
void CToolCell::CopyCellFields(const CToolCell& src, bool bDisplayMode)
{
    m_rect = src.m_rect;
    if (bDisplayMode)
        m_nDisplayMode = src.m_nDisplayMode;
    m_bLocked = src.m_bLocked;
    m_nTag = src.m_nTag;
    m_strText = src.m_strText;
    m_font = src.m_font;
    m_nKind = src.m_nKind;
    m_strKey = src.m_strKey;
}

bool CToolCell::SameCell(const CToolCell& other, bool bDisplayMode) const
{
    return m_rect == other.m_rect && (!bDisplayMode || m_nDisplayMode == other.m_nDisplayMode) &&
           m_bLocked == other.m_bLocked && m_nTag == other.m_nTag && m_strText == other.m_strText &&
           m_font == other.m_font && m_nKind == other.m_nKind && m_strKey == other.m_strKey;
}

// Font flags are widened to 16-bit fields here.
void CToolCell::SaveCellRecord(CRecordCursor& out) const
{
    out.WriteU16(m_nUserValue);
    out.WriteU32(m_crPen);
    out.WriteU32(m_font.crText);
    out.WriteS32(m_rect.left);
    out.WriteS32(m_rect.top);
    out.WriteS32(m_rect.right);
    out.WriteS32(m_rect.bottom);
    out.WriteU16(m_font.nHeight);
    out.WriteU16(m_font.nWidth);
    out.WriteU16(m_font.nWeight);
    out.WriteU16(m_font.byItalic);
    out.WriteU16(m_font.nEscapement);
    out.WriteU16(m_font.byUnderline);
    out.WriteU16(m_font.byStrikeOut);
    out.WriteU16(m_nPenWidth);
    out.WriteU16(m_nPenStyle);
    out.WriteU16(m_nDisplayMode);
    out.WriteU16(m_bLocked);
    out.WriteStr(m_strText);
    out.WriteStr(m_font.strFace);
    out.WriteS32(m_nKind);
    out.WriteStr(m_strKey);
}

// Font flags, colours and pen go through locals: the flags are read as 16-bit ints and narrowed to
// BYTE, and the pen is applied last through SetPen.
void CToolCell::LoadCellRecord(CRecordCursor& in)
{
    DWORD crPen = m_crPen;
    DWORD crText = m_font.crText;
    int nPenWidth = m_nPenWidth;
    int nPenStyle = m_nPenStyle;
    int nItalic = m_font.byItalic;
    int nUnderline = m_font.byUnderline;
    int nStrikeOut = m_font.byStrikeOut;
    in.ReadU16(m_nUserValue);
    in.ReadU32(crPen);
    in.ReadU32(crText);
    in.ReadS32(m_rect.left);
    in.ReadS32(m_rect.top);
    in.ReadS32(m_rect.right);
    in.ReadS32(m_rect.bottom);
    in.ReadU16(m_font.nHeight);
    in.ReadU16(m_font.nWidth);
    in.ReadU16(m_font.nWeight);
    in.ReadU16(nItalic);
    in.ReadU16(m_font.nEscapement);
    in.ReadU16(nUnderline);
    in.ReadU16(nStrikeOut);
    in.ReadU16(nPenWidth);
    in.ReadU16(nPenStyle);
    in.ReadU16(m_nDisplayMode);
    in.ReadU16(m_bLocked);
    in.ReadStr(m_strText);
    in.ReadStr(m_font.strFace);
    in.ReadS32(m_nKind);
    in.ReadStr(m_strKey);
    m_font.crText = crText;
    m_font.byItalic = static_cast<BYTE>(nItalic);
    m_font.byUnderline = static_cast<BYTE>(nUnderline);
    m_font.byStrikeOut = static_cast<BYTE>(nStrikeOut);
    SetPen(crPen, nPenWidth, nPenStyle);
}
