/*
 * Draws pictures of designs into a rectangle of the caller's context. Fit gives one scale, which
 * keeps the picture's proportions, and an offset that centres the picture inside the rectangle
 * less MARGIN on each side. Picture stretches a stored header picture with StretchDIBits. Objects
 * draws each object's stitches, or its outline when it has none, with a pen of its own. Frame
 * draws only the inner rectangle. Each returns at once when there is no context.
 */
#include "CPreviewPainter.h"

#include "CPolyline.h"
#include "CPreviewImage.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// A gap in pixels on each side of the target, inside which the pictures fit and the frame is
// drawn.
const int MARGIN = 2;
// Eight fixed colours that the colour indexes cycle through.
const COLORREF INDEX_COLOURS[] = {RGB(0, 0, 0),     RGB(200, 30, 40),  RGB(30, 120, 200), RGB(30, 150, 60),
                                  RGB(230, 160, 0), RGB(140, 50, 160), RGB(0, 160, 170),  RGB(150, 90, 40)};

struct Bounds
{
    double dLeft = 0.0, dTop = 0.0, dRight = 0.0, dBottom = 0.0;
    // bAny stays false until some object adds a point, since the zero coordinates mean nothing on
    // their own.
    bool bAny = false;
};
}  // namespace

COLORREF CPreviewPainter::IndexColour(int nColorIndex)
{
    const int nCount = static_cast<int>(sizeof(INDEX_COLOURS) / sizeof(INDEX_COLOURS[0]));
    // A second modulo maps negative indexes into range: -1 gives ((-1 % 8) + 8) % 8 = 7, and 9
    // gives 1.
    return INDEX_COLOURS[((nColorIndex % nCount) + nCount) % nCount];
}

bool CPreviewPainter::Fit(double dWidth, double dHeight, double& dScale, double& dLeft, double& dTop) const
{
    // A 100 x 60 target leaves room of 96 x 56.
    const double dRoomX = m_rcTarget.right - m_rcTarget.left - 2.0 * MARGIN;
    const double dRoomY = m_rcTarget.bottom - m_rcTarget.top - 2.0 * MARGIN;
    // The !(>= 0) form also refuses NaN sizes.
    if (dRoomX < 1.0 || dRoomY < 1.0 || !(dWidth >= 0.0) || !(dHeight >= 0.0))
        return false;
    // The smaller ratio makes both sides fit. A 200 x 51 picture in 96 x 56 gives min(0.48, 1.098)
    // = 0.48, drawn 96 x 24.48 and moved down (56 - 24.48) / 2 = 15.76. The 1e-9 floor turns a
    // zero side, as for a straight vertical line, into a huge ratio, so the other side decides.
    dScale = std::min(dRoomX / std::max(dWidth, 1e-9), dRoomY / std::max(dHeight, 1e-9));
    dLeft = m_rcTarget.left + MARGIN + (dRoomX - dWidth * dScale) / 2.0;
    dTop = m_rcTarget.top + MARGIN + (dRoomY - dHeight * dScale) / 2.0;
    return true;
}

bool CPreviewPainter::Picture(const BYTE* pBytes, int nSize) const
{
    if (m_hDC == nullptr || pBytes == nullptr || !CPreviewImage::IsValid(pBytes, nSize))
        return false;
    int nWidth = 0, nHeight = 0;
    std::memcpy(&nWidth, pBytes, 4);
    std::memcpy(&nHeight, pBytes + 4, 4);
    double dScale = 0.0, dLeft = 0.0, dTop = 0.0;
    if (!Fit(nWidth, nHeight, dScale, dLeft, dTop))
        return false;
    // DIB rows must start on four-byte boundaries: a width of 51 gives 153 bytes, padded to 156.
    const size_t nRow = static_cast<size_t>(nWidth) * 3, nStride = (nRow + 3) & ~static_cast<size_t>(3);
    std::vector<BYTE> rows(nStride * nHeight, 0);
    // The stored rows are already bottom-up, matching the positive biHeight, so they are copied in
    // order.
    for (int y = 0; y < nHeight; ++y)
        std::memcpy(&rows[y * nStride], pBytes + CPreviewImage::HEADER_BYTES + y * nRow, nRow);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = nHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // HALFTONE averages source pixels when shrinking; GDI wants the brush origin reset after
    // choosing it. The old mode is restored afterwards.
    const int nOldMode = ::SetStretchBltMode(m_hDC, HALFTONE);
    ::SetBrushOrgEx(m_hDC, 0, 0, nullptr);
    // Each side is at least one pixel, so a very small scale still shows something.
    const int nLines = ::StretchDIBits(m_hDC, static_cast<int>(std::lround(dLeft)), static_cast<int>(std::lround(dTop)),
                                       std::max(1, static_cast<int>(std::lround(nWidth * dScale))),
                                       std::max(1, static_cast<int>(std::lround(nHeight * dScale))), 0, 0, nWidth,
                                       nHeight, rows.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    ::SetStretchBltMode(m_hDC, nOldMode);
    // StretchDIBits returns the count of lines it copied; both 0 and GDI_ERROR (-1 as an int)
    // count as failure here.
    return nLines > 0;
}

bool CPreviewPainter::Objects(const ObjectList& objects) const
{
    Bounds bounds;
    // Each object widens the shared bounds, and bAny tells whether any of them had a point.
    for (const std::unique_ptr<CDesignObject>& object : objects)
        object->Widen(bounds.dLeft, bounds.dTop, bounds.dRight, bounds.dBottom, bounds.bAny);
    double dScale = 0.0, dLeft = 0.0, dTop = 0.0;
    if (m_hDC == nullptr || !bounds.bAny ||
        !Fit(bounds.dRight - bounds.dLeft, bounds.dBottom - bounds.dTop, dScale, dLeft, dTop))
        return false;
    auto toTarget = [&](double x, double y) {
        return POINT{static_cast<LONG>(std::lround(dLeft + (x - bounds.dLeft) * dScale)),
                     static_cast<LONG>(std::lround(dTop + (y - bounds.dTop) * dScale))};
    };
    for (const std::unique_ptr<CDesignObject>& object : objects)
    {
        // Each object gets its own pen, which is deleted only after the old pen is selected back.
        HPEN hPen = ::CreatePen(PS_SOLID, 1, IndexColour(object->state.nColorIndex));
        HGDIOBJ hOld = ::SelectObject(m_hDC, hPen);
        std::vector<POINT> line;
        auto flush = [&] {
            // A lone point draws nothing, since Polyline needs two.
            if (line.size() >= 2)
                ::Polyline(m_hDC, line.data(), static_cast<int>(line.size()));
            line.clear();
        };
        for (const STITCH_PT& stitch : object->stitches)
        {
            // A jump ends the line so far, and the jump's point starts the next one, so the jump
            // itself is not drawn.
            if (get_pos_run(stitch) == StitchFlags::RUN_JUMP)
                flush();
            line.push_back(toTarget(stitch.x, stitch.y));
        }
        flush();
        // Only objects without stitches show their contours, each flattened into points and drawn
        // as a polyline of its own.
        if (object->stitches.empty())
            for (const std::vector<su_dPOINT>& contour : object->contours)
            {
                const CPolyline outline = CPolyline::Flatten(contour, object->IsRegion());
                for (const DPoint& point : outline.Points())
                    line.push_back(toTarget(point.x, point.y));
                flush();
            }
        ::SelectObject(m_hDC, hOld);
        ::DeleteObject(hPen);
    }
    // True once the bounds fitted, even if every object drew fewer than two points.
    return true;
}

void CPreviewPainter::Frame() const
{
    if (m_hDC == nullptr)
        return;
    // Stock pen and brush, so nothing needs deleting afterwards.
    HGDIOBJ hOldPen = ::SelectObject(m_hDC, ::GetStockObject(BLACK_PEN));
    HGDIOBJ hOldBrush = ::SelectObject(m_hDC, ::GetStockObject(NULL_BRUSH));
    ::Rectangle(m_hDC, m_rcTarget.left + MARGIN, m_rcTarget.top + MARGIN, m_rcTarget.right - MARGIN,
                m_rcTarget.bottom - MARGIN);
    ::SelectObject(m_hDC, hOldBrush);
    ::SelectObject(m_hDC, hOldPen);
}
