/*
 * Makes the small preview picture stored with a design and checks stored ones. Measure must run
 * first: it finds the stitches' bounding box and the bitmap size, from which the constructor takes
 * its scale and offset. The constructor then draws each non-jump stitch as a Bresenham line in its
 * object's thread colour into a white buffer of three bytes per pixel. Bytes writes the header and
 * the rows bottom-up, and IsValid checks bytes against that same layout.
 */
#include "CPreviewImage.h"

#include "Needlora.h"
#include "PaletteLookup.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>

namespace
{
// All three bytes at 0xFF give white pixels.
const BYTE BACKGROUND = 0xFF;
}  // namespace

void CPreviewImage::Measure(const CDesign& design)
{
    // The box is seeded from the first stitch, so no sentinel values are needed. A design without
    // stitches leaves bFirst set, and the sizes stay 0.
    bool bFirst = true;
    for (const std::unique_ptr<CDesignObject>& object : design.Objects())
    {
        for (const STITCH_PT& s : object->stitches)
        {
            m_dLeft = bFirst ? s.x : std::min(m_dLeft, s.x);
            m_dRight = bFirst ? s.x : std::max(m_dRight, s.x);
            m_dTop = bFirst ? s.y : std::min(m_dTop, s.y);
            m_dBottom = bFirst ? s.y : std::max(m_dBottom, s.y);
            bFirst = false;
        }
    }
    if (bFirst)
        return;
    // The longer side gets MAX_SIDE pixels and the other side is in proportion. A 400 x 100 design
    // gives 200 x (lround(49.75) + 1) = 51. The 1.0 floor keeps a design under one unit from being
    // blown up to fill the square.
    const double dSide = std::max({DesignWidth(), DesignHeight(), 1.0});
    m_nWidth = std::max(1, static_cast<int>(std::lround(DesignWidth() / dSide * (MAX_SIDE - 1))) + 1);
    m_nHeight = std::max(1, static_cast<int>(std::lround(DesignHeight() / dSide * (MAX_SIDE - 1))) + 1);
}

CPreviewImage::CPreviewImage(MYCDC& context, const CDesign& design)
{
    Measure(design);
    // An empty design keeps no pixels, and Bytes returns nothing.
    if (m_nWidth == 0)
        return;
    m_pixels.assign(static_cast<size_t>(m_nWidth) * m_nHeight * 3, BACKGROUND);
    // This is the same factor Measure used, so the far edge lands on pixel MAX_SIDE - 1 at most.
    const double dScale = (MAX_SIDE - 1) / std::max({DesignWidth(), DesignHeight(), 1.0});
    for (const std::unique_ptr<CDesignObject>& object : design.Objects())
    {
        COLORREF crColor = RGB(0, 0, 0);
        GetColorByIndex(&context, &crColor, object->state.nColorIndex);
        // Each stitch is joined to the one before it in the same object only, so objects are never
        // linked to each other.
        for (size_t i = 1; i < object->stitches.size(); ++i)
        {
            const STITCH_PT &a = object->stitches[i - 1], &b = object->stitches[i];
            // A stitch marked as a jump is reached without a line.
            if (get_pos_run(b) == StitchFlags::RUN_JUMP)
                continue;
            Line(static_cast<int>(std::lround((a.x - m_dLeft) * dScale)),
                 static_cast<int>(std::lround((a.y - m_dTop) * dScale)),
                 static_cast<int>(std::lround((b.x - m_dLeft) * dScale)),
                 static_cast<int>(std::lround((b.y - m_dTop) * dScale)), crColor);
        }
    }
}

void CPreviewImage::Plot(int x, int y, COLORREF crColor)
{
    // Points outside the bitmap are dropped, so Line needs no clipping of its own.
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight)
        return;
    // Pixels are stored blue, green, red, the byte order a 24-bit DIB uses.
    BYTE* p = &m_pixels[(static_cast<size_t>(y) * m_nWidth + x) * 3];
    p[0] = GetBValue(crColor);
    p[1] = GetGValue(crColor);
    p[2] = GetRValue(crColor);
}

void CPreviewImage::Line(int x0, int y0, int x1, int y1, COLORREF crColor)
{
    // This is Bresenham's line with dy kept negative, which covers all eight directions with one
    // error term.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int nError = dx + dy;
    for (;;)
    {
        Plot(x0, y0, crColor);
        if (x0 == x1 && y0 == y1)
            return;
        // e2 decides whether x, y or both (a diagonal step) advance, keeping the plotted pixels
        // within half a pixel of the true line.
        const int e2 = 2 * nError;
        if (e2 >= dy)
        {
            nError += dy;
            x0 += sx;
        }
        if (e2 <= dx)
        {
            nError += dx;
            y0 += sy;
        }
    }
}

std::vector<BYTE> CPreviewImage::Bytes() const
{
    std::vector<BYTE> out;
    if (m_nWidth == 0)
        return out;
    out.resize(HEADER_BYTES);
    // The width and height are copied as raw ints, in the machine's byte order.
    std::memcpy(&out[0], &m_nWidth, 4);
    std::memcpy(&out[4], &m_nHeight, 4);
    const size_t nRow = static_cast<size_t>(m_nWidth) * 3;
    // Rows are kept top-down and written from the last, giving the bottom-up order a DIB with a
    // positive height reads. They are not padded to four bytes; the reader pads them again.
    for (int y = m_nHeight - 1; y >= 0; --y)
        out.insert(out.end(), m_pixels.begin() + y * nRow, m_pixels.begin() + (y + 1) * nRow);
    return out;
}

bool CPreviewImage::IsValid(const BYTE* pBytes, int nSize)
{
    // The size is bounded before the header is read: 8 + 200 x 200 x 3 = 120008 bytes at most.
    const int nMax = HEADER_BYTES + MAX_SIDE * MAX_SIDE * 3;
    if (nSize < HEADER_BYTES || nSize > nMax)
        return false;
    // Without bytes only the size range can be checked, for a caller that knows the size before
    // reading the data.
    if (pBytes == nullptr)
        return true;
    int nWidth = 0, nHeight = 0;
    std::memcpy(&nWidth, pBytes, 4);
    std::memcpy(&nHeight, pBytes + 4, 4);
    // Both sides are capped at 200, so nWidth x nHeight x 3 cannot overflow int. The size must
    // match exactly, so a truncated or padded picture is refused.
    return nWidth >= 1 && nHeight >= 1 && nWidth <= MAX_SIDE && nHeight <= MAX_SIDE &&
           nSize == HEADER_BYTES + nWidth * nHeight * 3;
}
