#include "CToolRect.h"
#include "CRecordCursor.h"
#include "CTextFit.h"
#include "CToolFontScope.h"
#include <utility>

IMPLEMENT_SERIAL(CToolRect, CToolObject, 1)

CToolRect::CToolRect()
{
    m_nToolId = TOOL_RECT;
}

CToolRect::CToolRect(const CToolRect& src) : CToolRect()
{
    CopyCellFields(src);
}

CToolRect::~CToolRect()
{
    delete m_pPicture;
}

CToolRect& CToolRect::operator=(const CToolRect& src)
{
    if (this != &src)
        CopyCellFields(src);
    return *this;
}

bool CToolRect::operator==(const CToolRect& other) const
{
    return m_rect == other.m_rect && m_bLocked == other.m_bLocked && m_nTag == other.m_nTag &&
           m_strText == other.m_strText && m_font == other.m_font && m_nKind == other.m_nKind &&
           m_strKey == other.m_strKey && m_nFillStyle == other.m_nFillStyle;
}

void CToolRect::CopyCellFields(const CToolRect& src)
{
    m_rect = src.m_rect;
    m_bLocked = src.m_bLocked;
    m_nTag = src.m_nTag;
    m_strText = src.m_strText;
    m_font = src.m_font;
    m_nKind = src.m_nKind;
    m_strKey = src.m_strKey;
    m_nFillStyle = src.m_nFillStyle;
}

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

void CToolRect::LoadRecord(CFile& file, ULONGLONG& position)
{
    CRecordCursor in(file, position);
    DWORD crPen = m_crPen;
    DWORD crText = m_font.crText;
    int nPenWidth = m_nPenWidth;
    int nPenStyle = m_nPenStyle;
    int nItalic = m_font.byItalic;
    int nUnderline = m_font.byUnderline;
    int nStrikeOut = m_font.byStrikeOut;
    in.ReadU16(m_nFillStyle);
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

int CToolRect::IsInside(CRect& rect)
{
    NormaliseForContainment(rect);
    return rect.PtInRect(CPoint(m_rect.left, m_rect.top)) && rect.PtInRect(CPoint(m_rect.right, m_rect.top)) &&
                   rect.PtInRect(CPoint(m_rect.left, m_rect.bottom)) &&
                   rect.PtInRect(CPoint(m_rect.right, m_rect.bottom))
               ? 1
               : 0;
}

int CToolRect::StartAt(int x, int y)
{
    m_rect = CRect(x, y, x, y);
    return 4;
}

void CToolRect::DrawFrame(CDC* pDC, const CRect& device) const
{
    pDC->MoveTo(device.left, device.top);
    pDC->LineTo(device.left, device.bottom);
    pDC->LineTo(device.right, device.bottom);
    pDC->LineTo(device.right, device.top);
    pDC->LineTo(device.left, device.top);
}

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

void CToolRect::DrawPictureFile(CDC* pDC, const CRect& device)
{
    if (m_pPicture == nullptr || m_strPictureLoaded != m_strPicture)
    {
        delete m_pPicture;
        m_pPicture = nullptr;
        m_strPictureLoaded = m_strPicture;
        if (m_strPicture.IsEmpty())
            return;
        HANDLE hImage = ::LoadImageW(nullptr, m_strPicture, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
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

void CToolRect::DrawText(CDC* pDC, const CRect& device, float fScale) const
{
    int nHeight = m_font.nHeight;
    int nMarginX = 5;
    int nMarginY = 5;
    const bool bFits = CTextFit::Fit(m_rect.Width(), m_rect.Height(), m_strText.GetLength(), nHeight, nMarginX,
                                     nMarginY);
    const CString strKeySuffix = (!m_strKey.IsEmpty() && m_bShowKey) ? L"(" + m_strKey + L")" : CString();
    const int nFontHeight = Scaled(nHeight, fScale);
    CToolFontScope font(pDC, m_font, nFontHeight, nFontHeight / 2 + 1);
    if (bFits)
    {
        pDC->TextOut(device.left + Scaled(nMarginX, fScale), device.top + Scaled(nMarginY, fScale),
                     m_strText + strKeySuffix);
    }
    else
    {
        const std::vector<CString> lines = CTextFit::Wrap(m_strText, m_rect.Width(), m_rect.Height());
        for (size_t i = 0; i < lines.size(); ++i)
        {
            const int nLine = static_cast<int>(i);
            pDC->TextOut(device.left + Scaled(3, fScale),
                         device.top + Scaled(nLine * CTextFit::LINE_HEIGHT, fScale) + Scaled(2, fScale),
                         i == 0 ? lines[i] + strKeySuffix : lines[i]);
        }
    }
    FillHandle(pDC, m_rect.left, m_rect.top);
    FillHandle(pDC, m_rect.right, m_rect.top);
    FillHandle(pDC, m_rect.left, m_rect.bottom);
    FillHandle(pDC, m_rect.right, m_rect.bottom);
}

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
