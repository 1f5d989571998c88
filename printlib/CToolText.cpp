#include "CToolText.h"
#include "CRecordCursor.h"
#include "CToolFontScope.h"
#include "CToolPenScope.h"
#include <cstdlib>
#include <utility>

IMPLEMENT_SERIAL(CToolText, CToolObject, 1)

namespace
{
const int kDefaultTextHeight = 6;
const int kVertical = -900;
}

CToolText::CToolText()
{
    m_nToolId = TOOL_TEXT;
    m_font.nHeight = kDefaultTextHeight;
    SetPen(RGB(255, 0, 0), 1, PS_SOLID);
}

CToolText::CToolText(const CToolText& src) : CToolText()
{
    CopyCellFields(src);
}

CToolText& CToolText::operator=(const CToolText& src)
{
    if (this != &src)
        CopyCellFields(src);
    return *this;
}

bool CToolText::operator==(const CToolText& other) const
{
    return m_rect == other.m_rect && m_nDisplayMode == other.m_nDisplayMode && m_bLocked == other.m_bLocked &&
           m_nTag == other.m_nTag && m_strText == other.m_strText && m_font == other.m_font &&
           m_nKind == other.m_nKind && m_strKey == other.m_strKey;
}

void CToolText::CopyCellFields(const CToolText& src)
{
    m_rect = src.m_rect;
    m_nDisplayMode = src.m_nDisplayMode;
    m_bLocked = src.m_bLocked;
    m_nTag = src.m_nTag;
    m_strText = src.m_strText;
    m_font = src.m_font;
    m_nKind = src.m_nKind;
    m_strKey = src.m_strKey;
}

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

void CToolText::LoadRecord(CFile& file, ULONGLONG& position)
{
    CRecordCursor in(file, position);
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

int CToolText::IsInside(CRect& rect)
{
    NormaliseForContainment(rect);
    return rect.PtInRect(CPoint(m_rect.left, m_rect.top)) && rect.PtInRect(CPoint(m_rect.right, m_rect.top)) &&
                   rect.PtInRect(CPoint(m_rect.left, m_rect.bottom)) &&
                   rect.PtInRect(CPoint(m_rect.right, m_rect.bottom))
               ? 1
               : 0;
}

int CToolText::StartAt(int x, int y)
{
    m_rect = CRect(x, y, x, y);
    return 4;
}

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
    CToolFontScope font(pDC, m_font, Scaled(9, fScale) + nHeight, Scaled(2, fScale) + nHeight);
    const int x = Scaled(m_rect.left, fScale);
    const int y = Scaled(m_rect.top, fScale);
    if (m_nDisplayMode > 0)
    {
        pDC->TextOut(x, y, m_strText);
        return;
    }
    const CString strShown = (!m_strKey.IsEmpty() && m_bShowKey) ? m_strText + L"(" + m_strKey + L")" : m_strText;
    pDC->TextOut(m_font.nEscapement == kVertical ? x + Scaled(20, fScale) : x, y, strShown);
}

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

void CToolText::DrawOutline(CDC* pDC) const
{
    pDC->MoveTo(m_rect.left, m_rect.top);
    pDC->LineTo(m_rect.left, m_rect.bottom);
    pDC->LineTo(m_rect.right, m_rect.bottom);
    pDC->LineTo(m_rect.right, m_rect.top);
    pDC->LineTo(m_rect.left, m_rect.top);
}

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
