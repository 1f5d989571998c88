/*
 * Implements the rectangle cell: its archive and record forms, drawing and designer editing. The
 * record is a 16-bit fill style followed by the shared cell tail. Draw normalises the rectangle,
 * frames its scaled device rectangle and fills it by fill style: text sized by CTextFit, a bitmap
 * centred or stretched, a cached picture file, or a solid colour. HitTest returns corner parts 5,
 * 2, 3 and 4 or edge part 1, which ApplyDrag consumes.
 */
#include "CToolRect.h"
#include "CPictureHeader.h"
#include "CRecordCursor.h"
#include "CTextFit.h"
#include "CToolFontScope.h"
#include <utility>

IMPLEMENT_SERIAL(CToolRect, CToolCell, 1)

CToolRect::CToolRect() : CToolCell(CRect(0, 0, 0, 0), 1, CString())
{
    m_nToolId = TOOL_RECT;
}

// The bitmap, picture and fill colour are not copied, so each loaded picture keeps a single owner
// for the destructor to delete.
CToolRect::CToolRect(const CToolRect& src) : CToolRect()
{
    CopyCellFields(src, false);
    m_nFillStyle = src.m_nFillStyle;
}

// Only the cached picture is deleted; m_pBitmap may point at it and is not freed here.
CToolRect::~CToolRect()
{
    delete m_pPicture;
}

CToolRect& CToolRect::operator=(const CToolRect& src)
{
    if (this != &src)
    {
        CopyCellFields(src, false);
        m_nFillStyle = src.m_nFillStyle;
    }
    return *this;
}

// Ignores the display mode, pen, bitmap, picture and fill colour.
bool CToolRect::operator==(const CToolRect& other) const
{
    return SameCell(other, false) && m_nFillStyle == other.m_nFillStyle;
}

// The archive order differs from the record: an unused int follows the fill style and the text
// precedes the font. Both branches must list the same fields.
void CToolRect::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
    {
        int nIgnored = 0;
        DWORD crPen = 0;
        DWORD crText = 0;
        ar >> m_nFillStyle >> nIgnored >> crPen >> m_rect.left >> m_rect.top >> m_rect.right >> m_rect.bottom >>
            m_nPenWidth >> m_nPenStyle >> m_nDisplayMode >> m_bLocked >> m_nKind >> m_strText >> m_font.nHeight >>
            m_font.nWidth >> m_font.nWeight >> m_font.byItalic >> m_font.nEscapement >> m_font.byUnderline >>
            m_font.byStrikeOut >> m_font.strFace >> crText >> m_strKey;
        m_crPen = crPen;
        m_font.crText = crText;
    }
    else
    {
        ar << m_nFillStyle << 0 << static_cast<DWORD>(m_crPen) << m_rect.left << m_rect.top << m_rect.right
           << m_rect.bottom << m_nPenWidth << m_nPenStyle << m_nDisplayMode << m_bLocked << m_nKind << m_strText
           << m_font.nHeight << m_font.nWidth << m_font.nWeight << m_font.byItalic << m_font.nEscapement
           << m_font.byUnderline << m_font.byStrikeOut << m_font.strFace << static_cast<DWORD>(m_font.crText)
           << m_strKey;
    }
}

bool CToolRect::IsDegenerate() const
{
    return DiagonalShorterThan3(CPoint(m_rect.left, m_rect.top), CPoint(m_rect.right, m_rect.bottom));
}

void CToolRect::SaveRecord(CFile& file, ULONGLONG& position)
{
    CRecordCursor out(file, position);
    out.WriteU16(m_nFillStyle);
    SaveCellRecord(out);
}

void CToolRect::LoadRecord(CFile& file, ULONGLONG& position)
{
    CRecordCursor in(file, position);
    in.ReadU16(m_nFillStyle);
    LoadCellRecord(in);
}

// Traces the four edges back to the start with the DC's current pen and mix mode.
void CToolRect::DrawFrame(CDC* pDC, const CRect& device) const
{
    pDC->MoveTo(device.left, device.top);
    pDC->LineTo(device.left, device.bottom);
    pDC->LineTo(device.right, device.bottom);
    pDC->LineTo(device.right, device.top);
    pDC->LineTo(device.left, device.top);
}

// Normalising m_rect in place leaves the stored rectangle ordered for later hit tests and records
// too.
void CToolRect::Draw(CDC* pDC, float fScale)
{
    if (m_rect.left > m_rect.right)
        std::swap(m_rect.left, m_rect.right);
    if (m_rect.top > m_rect.bottom)
        std::swap(m_rect.top, m_rect.bottom);
    const CRect device(Scaled(m_rect.left, fScale), Scaled(m_rect.top, fScale), Scaled(m_rect.right, fScale),
                       Scaled(m_rect.bottom, fScale));
    DrawFrame(pDC, device);
    switch (m_nFillStyle)
    {
    case FILL_TEXT:
        DrawText(pDC, device, fScale);
        break;
    case FILL_BITMAP:
        DrawBitmap(pDC, device, fScale);
        break;
    case FILL_DESIGN:
        DrawBitmap(pDC, device, fScale);
        // R2_NOT inverts the pixels the first frame drew.
        pDC->SetROP2(R2_NOT);
        DrawFrame(pDC, device);
        break;
    case FILL_NO_FRAME:
        pDC->SetROP2(R2_NOT);
        DrawFrame(pDC, device);
        break;
    case FILL_COLOR:
        pDC->FillSolidRect(&device, m_crFill);
        break;
    case FILL_PICTURE_FILE:
        DrawPictureFile(pDC, device);
        break;
    default:
        break;
    }
}

// Draws nothing without a bitmap; one that at scale exceeds the cell in either direction is
// stretched to the whole cell, otherwise it is centred at scaled size, e.g. a 50 x 40 bitmap at
// scale 2 in a 200 x 100 cell draws 100 x 80 at offset (50, 10).
void CToolRect::DrawBitmap(CDC* pDC, const CRect& device, float fScale) const
{
    BITMAP info = {};
    if (m_pBitmap == nullptr || m_pBitmap->GetBitmap(&info) == 0)
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memory.SelectObject(m_pBitmap);
    const int nWidth = Scaled(info.bmWidth, fScale);
    const int nHeight = Scaled(info.bmHeight, fScale);
    if (device.Width() < nWidth || device.Height() < nHeight)
        pDC->StretchBlt(device.left, device.top, device.Width(), device.Height(), &memory, 0, 0, info.bmWidth,
                        info.bmHeight, SRCCOPY);
    else
        pDC->StretchBlt(device.left + (device.Width() - nWidth) / 2, device.top + (device.Height() - nHeight) / 2,
                        nWidth, nHeight, &memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    if (pOld != nullptr)
        memory.SelectObject(pOld);
}

// Reloads only when nothing is cached or the path changed; an empty path or a failed load leaves
// no picture, so a failed path is tried again on each draw. The picture also becomes m_pBitmap and
// is always stretched to the whole cell.
void CToolRect::DrawPictureFile(CDC* pDC, const CRect& device)
{
    if (m_pPicture == nullptr || m_strPictureLoaded != m_strPicture)
    {
        delete m_pPicture;
        m_pPicture = nullptr;
        m_strPictureLoaded = m_strPicture;
        if (m_strPicture.IsEmpty())
            return;
        const HBITMAP hImage = CPictureHeader::LoadBmpFile(static_cast<LPCWSTR>(m_strPicture));
        if (hImage == nullptr)
            return;
        m_pPicture = new CBitmap;
        m_pPicture->Attach(hImage);
    }
    m_pBitmap = m_pPicture;
    BITMAP info = {};
    m_pPicture->GetBitmap(&info);
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* pOld = memory.SelectObject(m_pPicture);
    pDC->StretchBlt(device.left, device.top, device.Width(), device.Height(), &memory, 0, 0, info.bmWidth,
                    info.bmHeight, SRCCOPY);
    if (pOld != nullptr)
        memory.SelectObject(pOld);
}

// Fit works on the unscaled cell and yields the final font height and margins. E.g. a 100 x 20
// cell with 10 characters at height 16: the height drops to 15 with margin Y 2, the character
// width 8 fits as 80 + 2*5 ≤ 100, and the text is drawn on one line at height 14.
void CToolRect::DrawText(CDC* pDC, const CRect& device, float fScale) const
{
    int nHeight = m_font.nHeight;
    int nMarginX = 5;
    int nMarginY = 5;
    const bool bFits = CTextFit::Fit(m_rect.Width(), m_rect.Height(), m_strText.GetLength(), nHeight, nMarginX,
                                     nMarginY);
    const int nFontHeight = Scaled(nHeight, fScale);
    CToolFontScope font(pDC, m_font, nFontHeight, nFontHeight / 2 + 1);
    if (bFits)
    {
        pDC->TextOut(device.left + Scaled(nMarginX, fScale), device.top + Scaled(nMarginY, fScale),
                     m_strText);
    }
    else
    {
        // Wrapped rows start 3 units in and 2 down, one LINE_HEIGHT apart, all scaled.
        const std::vector<CString> lines = CTextFit::Wrap(m_strText, m_rect.Width(), m_rect.Height());
        for (size_t i = 0; i < lines.size(); ++i)
        {
            const int nLine = static_cast<int>(i);
            pDC->TextOut(device.left + Scaled(3, fScale),
                         device.top + Scaled(nLine * CTextFit::LINE_HEIGHT, fScale) + Scaled(2, fScale),
                         lines[i]);
        }
    }
    // The corner squares use the unscaled template corners.
    FillHandle(pDC, m_rect.left, m_rect.top);
    FillHandle(pDC, m_rect.right, m_rect.top);
    FillHandle(pDC, m_rect.left, m_rect.bottom);
    FillHandle(pDC, m_rect.right, m_rect.bottom);
}

// Corners are tried top-left (5), top-right (2), bottom-left (3), bottom-right (4), and the first
// hit wins; then the four edges. A point well inside the rectangle returns 0.
int CToolRect::HitTest(int x, int y)
{
    const CPoint corners[] = {CPoint(m_rect.left, m_rect.top), CPoint(m_rect.right, m_rect.top),
                              CPoint(m_rect.left, m_rect.bottom), CPoint(m_rect.right, m_rect.bottom)};
    const int parts[] = {5, 2, 3, 4};
    for (int i = 0; i < 4; ++i)
    {
        if (HitsHandle(x, y, corners[i]))
            return parts[i];
    }
    const bool bOnEdge = HitsSegment(x, y, corners[0], corners[1]) || HitsSegment(x, y, corners[1], corners[3]) ||
                         HitsSegment(x, y, corners[3], corners[2]) || HitsSegment(x, y, corners[2], corners[0]);
    if (!bOnEdge)
        return 0;
    SetAnchor(x, y);
    return 1;
}

// The right and bottom handles sit one unit outside the rectangle.
void CToolRect::DrawHandles(CDC* pDC)
{
    DrawHandle(pDC, CPoint(m_rect.left, m_rect.top));
    DrawHandle(pDC, CPoint(m_rect.right + 1, m_rect.top));
    DrawHandle(pDC, CPoint(m_rect.left, m_rect.bottom + 1));
    DrawHandle(pDC, CPoint(m_rect.right + 1, m_rect.bottom + 1));
}

void CToolRect::DrawOutline(CDC* pDC) const
{
    DrawFrame(pDC, m_rect);
}

// Each corner part moves its two edges, which may cross; Draw orders them again. Part 4 is what
// StartAt returns, so a new rectangle grows from its bottom-right corner.
void CToolRect::ApplyDrag(int nPart, int x, int y)
{
    switch (nPart)
    {
    case 1:
        Offset(x - m_ptAnchor.x, y - m_ptAnchor.y);
        SetAnchor(x, y);
        break;
    case 5:
        m_rect.left = x;
        m_rect.top = y;
        break;
    case 2:
        m_rect.right = x;
        m_rect.top = y;
        break;
    case 3:
        m_rect.left = x;
        m_rect.bottom = y;
        break;
    case 4:
        m_rect.right = x;
        m_rect.bottom = y;
        break;
    default:
        break;
    }
}
