/*
 * Implements a template text cell that is drawn as a single line of text. Its data lives in the
 * CToolCell fields and goes out in two ways: field by field through an MFC archive, or as a cell
 * record through a record cursor. Each draw first rebuilds the rectangle from its top-left corner
 * and the font height, and only then writes the text. The selection outline is drawn with a
 * NOT-XOR pen, so drawing it twice restores the picture. A drag either moves the whole cell
 * relative to a stored anchor or sets its lower-right corner.
 */
#include "CToolText.h"
#include "CRecordCursor.h"
#include "CToolFontScope.h"
#include "CToolPenScope.h"
#include <cstdlib>
#include <utility>

IMPLEMENT_SERIAL(CToolText, CToolCell, 1)

namespace
{
// Font height given to new cells; any height up to this one gives a box 15 units tall.
const int kDefaultTextHeight = 6;
// A text with this escapement is drawn 20 scaled units to the right, unless the display mode is
// positive.
const int kVertical = -900;
}

// A new cell covers 20,20 to 100,60 and has a solid red pen one unit wide.
CToolText::CToolText() : CToolCell(CRect(20, 20, 100, 60), 0, L"文")
{
    m_nToolId = TOOL_TEXT;
    m_font.nHeight = kDefaultTextHeight;
    SetPen(RGB(255, 0, 0), 1, PS_SOLID);
}

// Delegates to the default constructor first, so the fields that CopyCellFields leaves alone (the
// pen and the user value) hold their defaults rather than garbage.
CToolText::CToolText(const CToolText& src) : CToolText()
{
    CopyCellFields(src, true);
}

CToolText& CToolText::operator=(const CToolText& src)
{
    if (this != &src)
        CopyCellFields(src, true);
    return *this;
}

bool CToolText::operator==(const CToolText& other) const
{
    return SameCell(other, true);
}

// Load and save must list the fields in exactly the same order. The two colours pass through DWORD
// locals, so the archive always holds four-byte values.
void CToolText::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
    {
        DWORD crPen = 0;
        DWORD crText = 0;
        ar >> m_nUserValue >> crPen >> m_rect.left >> m_rect.top >> m_rect.right >> m_rect.bottom >> m_nPenWidth >>
            m_nPenStyle >> m_strText >> m_nDisplayMode >> m_font.nHeight >> m_font.nWidth >> m_font.nWeight >>
            m_font.byItalic >> m_font.nEscapement >> m_font.byUnderline >> m_font.byStrikeOut >> m_font.strFace >>
            crText >> m_bLocked >> m_nKind >> m_strKey;
        m_crPen = crPen;
        m_font.crText = crText;
    }
    else
    {
        ar << m_nUserValue << static_cast<DWORD>(m_crPen) << m_rect.left << m_rect.top << m_rect.right
           << m_rect.bottom << m_nPenWidth << m_nPenStyle << m_strText << m_nDisplayMode << m_font.nHeight
           << m_font.nWidth << m_font.nWeight << m_font.byItalic << m_font.nEscapement << m_font.byUnderline
           << m_font.byStrikeOut << m_font.strFace << static_cast<DWORD>(m_font.crText) << m_bLocked << m_nKind
           << m_strKey;
    }
}

void CToolText::SaveRecord(CFile& file, ULONGLONG& position)
{
    CRecordCursor out(file, position);
    SaveCellRecord(out);
}

void CToolText::LoadRecord(CFile& file, ULONGLONG& position)
{
    CRecordCursor in(file, position);
    LoadCellRecord(in);
}

// Both corner pairs are put in order first, and then the box is rebuilt. For example, with height
// 6 the bottom is top+15, with height 12 it is top+21, and with height -20 (not above 6) it is
// top+15. The width is always 15.
void CToolText::Draw(CDC* pDC, float fScale)
{
    if (m_rect.left > m_rect.right)
        std::swap(m_rect.left, m_rect.right);
    if (m_rect.top > m_rect.bottom)
        std::swap(m_rect.top, m_rect.bottom);
    m_rect.right = m_rect.left + 15;
    m_rect.bottom = m_font.nHeight <= kDefaultTextHeight ? m_rect.top + 15 : m_rect.top + std::abs(m_font.nHeight + 9);
    CToolPenScope pen(pDC, m_nPenStyle, m_nPenWidth, m_crPen);
    const int nHeight = Scaled(m_font.nHeight, fScale);
    // Both font sizes grow with the scaled height: 9 scaled units above it, and 2 scaled units
    // above it.
    CToolFontScope font(pDC, m_font, Scaled(9, fScale) + nHeight, Scaled(2, fScale) + nHeight);
    const int x = Scaled(m_rect.left, fScale);
    const int y = Scaled(m_rect.top, fScale);
    if (m_nDisplayMode > 0)
    {
        pDC->TextOut(x, y, m_strText);
        return;
    }
    pDC->TextOut(m_font.nEscapement == kVertical ? x + Scaled(20, fScale) : x, y, m_strText);
}

// Only a 15-unit band below the top counts, whatever the bottom is. Result 1 is the part that
// ApplyDrag treats as a move.
int CToolText::HitTest(int x, int y)
{
    return CRect(m_rect.left, m_rect.top, m_rect.right, m_rect.top + 15).PtInRect(CPoint(x, y)) ? 1 : 0;
}

void CToolText::DrawHandles(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const int nOldRop = pDC->SetROP2(R2_NOTXORPEN);
    DrawOutline(pDC);
    pDC->SetROP2(nOldRop);
    if (pOldPen != nullptr)
        pDC->SelectObject(pOldPen);
}

// Uses the unscaled rectangle.
void CToolText::DrawOutline(CDC* pDC) const
{
    pDC->MoveTo(m_rect.left, m_rect.top);
    pDC->LineTo(m_rect.left, m_rect.bottom);
    pDC->LineTo(m_rect.right, m_rect.bottom);
    pDC->LineTo(m_rect.right, m_rect.top);
    pDC->LineTo(m_rect.left, m_rect.top);
}

// After a move the anchor is reset, so the next call moves only by the newest step. A corner set
// by part 4 lasts only until the next Draw rebuilds right and bottom.
void CToolText::ApplyDrag(int nPart, int x, int y)
{
    if (nPart == 1)
    {
        Offset(x - m_ptAnchor.x, y - m_ptAnchor.y);
        SetAnchor(x, y);
    }
    else if (nPart == 4)
    {
        m_rect.right = x;
        m_rect.bottom = y;
    }
}
