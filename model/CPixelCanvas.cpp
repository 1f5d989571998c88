/*
 * Draws into a 32-bit top-down DIB section that the constructor creates and selects into a memory
 * DC. The drawing methods write 0x00RRGGBB values straight into its bits through Row and clip
 * every write to m_nWidth x m_nHeight, so a canvas that failed to build (size 0) draws nothing.
 * Sync must come between GDI drawing and direct writes. ThickSegment fills one x interval per row,
 * and DottedSegment walks only the steps that can reach the bitmap.
 */
#include "CPixelCanvas.h"

#include <algorithm>
#include <cmath>

// A non-positive size or any failed step leaves m_pBits null and the size 0, so IsValid is false.
// The destructor still frees whatever handles were made.
CPixelCanvas::CPixelCanvas(HDC hCompatible, int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return;
    m_hDC = ::CreateCompatibleDC(hCompatible);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;  // top-down: row 0 is the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    m_hBitmap = m_hDC != nullptr ? ::CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &pBits, nullptr, 0) : nullptr;
    if (m_hBitmap == nullptr || pBits == nullptr)
        return;
    // The old bitmap is kept so the destructor can select it back first: GDI does not delete a
    // bitmap still selected into a DC.
    m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
    m_pBits = static_cast<DWORD*>(pBits);
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

CPixelCanvas::~CPixelCanvas()
{
    if (m_hOldBitmap != nullptr)
        ::SelectObject(m_hDC, m_hOldBitmap);
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
    if (m_hDC != nullptr)
        ::DeleteDC(m_hDC);
}

void CPixelCanvas::Fill(COLORREF crColor)
{
    std::fill(m_pBits, m_pBits + static_cast<size_t>(m_nWidth) * m_nHeight, ToPixel(crColor));
}

void CPixelCanvas::Pixel(int x, int y, COLORREF crColor)
{
    if (x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight)
        Row(y)[x] = ToPixel(crColor);
}

// Both ends are inclusive. A run wholly outside the bitmap leaves x0 above x1 after clipping and
// writes nothing.
void CPixelCanvas::HorizontalRun(int x0, int x1, int y, COLORREF crColor)
{
    if (y < 0 || y >= m_nHeight)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_nWidth - 1);
    const DWORD dwPixel = ToPixel(crColor);
    DWORD* pRow = Row(y);
    for (int x = x0; x <= x1; ++x)
        pRow[x] = dwPixel;
}

void CPixelCanvas::VerticalRun(int x, int y0, int y1, COLORREF crColor)
{
    if (x < 0 || x >= m_nWidth)
        return;
    y0 = std::max(y0, 0);
    y1 = std::min(y1, m_nHeight - 1);
    const DWORD dwPixel = ToPixel(crColor);
    for (int y = y0; y <= y1; ++y)
        Row(y)[x] = dwPixel;
}

void CPixelCanvas::SquareFrame(int x, int y, int nHalf, COLORREF crColor)
{
    // With nHalf 0 the top and bottom rows coincide and a single pixel is written. The side runs
    // skip the corner rows, which the horizontal runs already wrote.
    if (x - nHalf >= 0 && y - nHalf >= 0 && x + nHalf < m_nWidth && y + nHalf < m_nHeight)
    {
        // Wholly inside, as nearly every needle point is: no clipping per run.
        const DWORD dwPixel = ToPixel(crColor);
        DWORD* pTop = Row(y - nHalf) + x;
        DWORD* pBottom = Row(y + nHalf) + x;
        for (int k = -nHalf; k <= nHalf; ++k)
            pTop[k] = pBottom[k] = dwPixel;
        for (int k = -nHalf + 1; k < nHalf; ++k)
        {
            DWORD* pRow = Row(y + k) + x;
            pRow[-nHalf] = pRow[nHalf] = dwPixel;
        }
        return;
    }
    HorizontalRun(x - nHalf, x + nHalf, y - nHalf, crColor);
    HorizontalRun(x - nHalf, x + nHalf, y + nHalf, crColor);
    VerticalRun(x - nHalf, y - nHalf + 1, y + nHalf - 1, crColor);
    VerticalRun(x + nHalf, y - nHalf + 1, y + nHalf - 1, crColor);
}

void CPixelCanvas::ThickSegment(POINT from, POINT to, int nWidth, COLORREF crColor)
{
    // Width 3: radius 1.5 around row 10 covers centres 8.5..11.5, so rows 9, 10 and 11. Width 4
    // shifts the centre to 9.5, and the range 7.5..11.5 gives rows 8 to 11, four rows. The 1e-9 in
    // dLimit lets centres exactly on the edge count.
    const double dRadius = nWidth / 2.0;
    const double dShift = nWidth % 2 == 0 ? -0.5 : 0.0;
    const double ax = from.x + dShift, ay = from.y + dShift, bx = to.x + dShift, by = to.y + dShift;
    const double dLimit = dRadius * dRadius + 1e-9;
    const int nTop = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - dRadius)));
    const int nBottom = std::min(m_nHeight - 1, static_cast<int>(std::ceil(std::max(ay, by) + dRadius)));
    const double dx = bx - ax, dy = by - ay;
    const double dLength2 = dx * dx + dy * dy;
    const DWORD dwPixel = ToPixel(crColor);
    for (int y = nTop; y <= nBottom; ++y)
    {
        // The pixels of the row within reach form one run (the shape is convex): the union of the two end
        // discs and of the band along the segment, each an interval of x.
        double dLow = HUGE_VAL, dHigh = -HUGE_VAL;
        const auto widen = [&](double dFrom, double dTo) {
            if (dFrom <= dTo)
            {
                dLow = std::min(dLow, dFrom);
                dHigh = std::max(dHigh, dTo);
            }
        };
        for (const double* pEnd : {&ax, &bx})
        {
            const double ey = y - (pEnd == &ax ? ay : by);
            const double dRest = dLimit - ey * ey;
            if (dRest >= 0.0)
                widen(*pEnd - std::sqrt(dRest), *pEnd + std::sqrt(dRest));
        }
        // A zero-length segment has no band, only its end disc.
        if (dLength2 > 0.0)
        {
            // Along: 0 <= ((x - ax) dx + (y - ay) dy) <= |d|^2; across: ((x - ax) dy - (y - ay) dx)^2 <= r^2 |d|^2.
            double dFrom = -HUGE_VAL, dTo = HUGE_VAL;
            const auto clip = [&](double a, double b, double dMin, double dMax) {  // dMin <= a x + b <= dMax
                // When a is 0 the condition does not depend on x. If it fails, dFrom becomes
                // HUGE_VAL, the interval is empty and widen ignores it.
                if (a == 0.0)
                {
                    if (b < dMin || b > dMax)
                        dFrom = HUGE_VAL;
                    return;
                }
                const double x1 = (dMin - b) / a, x2 = (dMax - b) / a;
                dFrom = std::max(dFrom, std::min(x1, x2));
                dTo = std::min(dTo, std::max(x1, x2));
            };
            const double py = y - ay;
            // The along condition rewritten as a linear bound on x: (x - ax) dx + py dy = dx x +
            // (py dy - ax dx).
            clip(dx, -ax * dx + py * dy, 0.0, dLength2);
            const double dAcross = std::sqrt(dLimit * dLength2);
            clip(dy, -ax * dy - py * dx, -dAcross, dAcross);
            widen(dFrom, dTo);
        }
        // The epsilon keeps a pixel whose centre lies exactly on the interval's end inside the
        // run.
        const int nLeft = std::max(0, static_cast<int>(std::ceil(dLow - 1e-9)));
        const int nRight = std::min(m_nWidth - 1, static_cast<int>(std::floor(dHigh + 1e-9)));
        DWORD* pRow = Row(y);
        for (int x = nLeft; x <= nRight; ++x)
            pRow[x] = dwPixel;
    }
}

void CPixelCanvas::DottedSegment(POINT from, POINT to, COLORREF crColor)
{
    const int dx = to.x - from.x, dy = to.y - from.y;
    // Step k runs from 0 to nSteps - 1, so the end pixel is never drawn, and a zero-length segment
    // draws nothing.
    const int nSteps = std::max(std::abs(dx), std::abs(dy));
    if (nSteps == 0)
        return;
    // The steps that can land inside the bitmap along the longer axis.
    double dFirst = 0.0, dLast = nSteps - 1;
    // The bounds are rounded outward, so rounding along the path never drops a visible pixel, and
    // the test before each write removes the extras. Example: from.x -10, dx 20, nSteps 20, width
    // 100 gives t1 10 and t2 109, so steps 10 to 19. A constant coordinate outside the bitmap sets
    // dLast to -1, and the loop never runs.
    const auto keep = [&](int nStart, int nDelta, int nSize) {
        if (nDelta == 0)
        {
            if (nStart < 0 || nStart >= nSize)
                dLast = -1.0;
            return;
        }
        const double t1 = (0.0 - nStart) * nSteps / nDelta, t2 = (nSize - 1.0 - nStart) * nSteps / nDelta;
        dFirst = std::max(dFirst, std::floor(std::min(t1, t2)));
        dLast = std::min(dLast, std::ceil(std::max(t1, t2)));
    };
    keep(from.x, dx, m_nWidth);
    keep(from.y, dy, m_nHeight);
    const DWORD dwPixel = ToPixel(crColor);
    // Step k lies at from + round-half-away(k d / nSteps) on each axis, reckoned in integers: twice the remainder
    // of k |d| over nSteps, plus nSteps, counted against 2 nSteps.
    struct Axis
    {
        int nSign, nValue;
        long long nRemainder, nAdd, nWrap;
        // Start jumps straight to step k, so a mostly clipped segment costs only its visible part.
        // Example: delta 3, nSteps 4, k 1 gives nTwice 10, value 10/8 = 1 and remainder 2 (0.75
        // rounds to 1). A Step adds 6, making 8, which wraps to value 2 with remainder 0 (1.5
        // rounds to 2). The sign is applied last so that negative deltas round away from zero too.
        void Start(int nDelta, int nSteps, long long k)
        {
            nSign = nDelta < 0 ? -1 : 1;
            const long long nTwice = 2LL * std::abs(nDelta) * k + nSteps;
            nValue = static_cast<int>(nTwice / (2LL * nSteps));
            nRemainder = nTwice % (2LL * nSteps);
            nAdd = 2LL * std::abs(nDelta);
            nWrap = 2LL * nSteps;
        }
        int Offset() const { return nSign * nValue; }
        void Step()
        {
            nRemainder += nAdd;
            // nAdd never exceeds nWrap, since |delta| <= nSteps, so this runs at most once per
            // step.
            while (nRemainder >= nWrap)
            {
                nRemainder -= nWrap;
                ++nValue;
            }
        }
    };
    const int nFirst = static_cast<int>(std::max(0.0, dFirst));
    Axis across, down;
    across.Start(dx, nSteps, nFirst);
    down.Start(dy, nSteps, nFirst);
    for (int k = nFirst; k <= dLast; ++k, across.Step(), down.Step())
    {
        // The dashes are counted from k, not from nFirst, so clipping the start does not shift the
        // pattern.
        if ((k / DOT) % 2 != 0)
            continue;
        const int x = from.x + across.Offset(), y = from.y + down.Offset();
        if (x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight)
            Row(y)[x] = dwPixel;
    }
}
