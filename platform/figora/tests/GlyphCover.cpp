/*
 * Measures how well stitches cover a letter by rasterizing the letter's real font outline. Outline
 * asks the system for the glyph's unhinted outline and flattens it into rings. The constructor
 * flips and scales those rings onto the box of the design's own contours, then fills a cell raster
 * with them. Measure works on that raster: it finds the share of glyph cells within reach of a
 * sewn stitch, and the share of sewn length lying beyond reach of the glyph.
 */
#include "GlyphCover.h"

#include "Needlora.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace
{
using Ring = std::vector<DPoint>;

const int EM = 1024;
const int CUBIC_PIECES = 16;
const double MARGIN = 20.0;  // logical units of grid beyond the glyph's box
const double CELLS_PER_HEIGHT = 400.0;
const double FINEST_CELL = 0.25;  // logical units
const double SAMPLE = 0.5;        // of a cell, between the points of a stitch looked at

double FromFixed(const FIXED& f)
{
    // Glyph outline coordinates are 16.16 fixed point: the whole part plus the fraction over
    // 65536.
    return f.value + f.fract / 65536.0;
}

void AddCubic(Ring& ring, DPoint p, DPoint c1, DPoint c2, DPoint q)
{
    // The start point p is not added, since it is already the ring's last point; k runs up to
    // CUBIC_PIECES, so the end point q is added.
    for (int k = 1; k <= CUBIC_PIECES; ++k)
    {
        const double t = double(k) / CUBIC_PIECES, u = 1.0 - t;
        ring.push_back(DPoint{u * u * u * p.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * q.x,
                              u * u * u * p.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * q.y});
    }
}

void Widen(const Ring& ring, double& dLeft, double& dTop, double& dRight, double& dBottom)
{
    for (const auto& [x, y] : ring)
    {
        dLeft = std::min(dLeft, x);
        dRight = std::max(dRight, x);
        dTop = std::min(dTop, y);
        dBottom = std::max(dBottom, y);
    }
}

}  // namespace

std::vector<Ring> GlyphCover::Outline(const Glyph& glyph)
{
    LOGFONTW font = {};
    // A negative height asks for a character height of EM, so the outline comes in units of a 1024
    // em before it is rescaled.
    font.lfHeight = -EM;
    font.lfWeight = glyph.bBold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    wcsncpy(font.lfFaceName, glyph.strFace.c_str(), LF_FACESIZE - 1);
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HFONT hFont = ::CreateFontIndirectW(&font);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS metrics = {};
    const UINT FORMAT = GGO_BEZIER | GGO_UNHINTED;
    // The first call, with no buffer, returns the size needed; a failure in either call leaves the
    // buffer empty, so no rings are returned.
    const DWORD nBytes = ::GetGlyphOutlineW(hDC, glyph.ch, FORMAT, &metrics, 0, nullptr, &identity);
    std::vector<BYTE> bytes(nBytes == GDI_ERROR ? 0 : nBytes);
    if (!bytes.empty() &&
        ::GetGlyphOutlineW(hDC, glyph.ch, FORMAT, &metrics, nBytes, bytes.data(), &identity) == GDI_ERROR)
        bytes.clear();
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    ::DeleteDC(hDC);
    std::vector<Ring> rings;
    // Each polygon is a header, whose cb counts all of the polygon's bytes, followed by curve
    // records up to that end.
    for (size_t at = 0; at + sizeof(TTPOLYGONHEADER) <= bytes.size();)
    {
        const auto* pHeader = reinterpret_cast<const TTPOLYGONHEADER*>(&bytes[at]);
        const size_t nEnd = std::min(bytes.size(), at + pHeader->cb);
        Ring ring{{FromFixed(pHeader->pfxStart.x), FromFixed(pHeader->pfxStart.y)}};
        for (size_t c = at + sizeof(TTPOLYGONHEADER); c + sizeof(TTPOLYCURVE) - sizeof(POINTFX) <= nEnd;)
        {
            const auto* pCurve = reinterpret_cast<const TTPOLYCURVE*>(&bytes[c]);
            std::vector<DPoint> points;
            for (WORD k = 0; k < pCurve->cpfx; ++k)
                points.push_back(DPoint{FromFixed(pCurve->apfx[k].x), FromFixed(pCurve->apfx[k].y)});
            if (pCurve->wType == TT_PRIM_CSPLINE)
                for (size_t k = 0; k + 3 <= points.size(); k += 3)
                    AddCubic(ring, ring.back(), points[k], points[k + 1], points[k + 2]);
            else
                ring.insert(ring.end(), points.begin(), points.end());
            // A TTPOLYCURVE already holds one point, so each further point counted in cpfx adds
            // one POINTFX.
            c += sizeof(TTPOLYCURVE) + (pCurve->cpfx - 1) * sizeof(POINTFX);
        }
        rings.push_back(std::move(ring));
        // Advancing by at least the header size keeps a zero cb from stalling the walk.
        at += std::max<DWORD>(pHeader->cb, sizeof(TTPOLYGONHEADER));
    }
    return rings;
}

GlyphCover::GlyphCover(const Glyph& glyph, const std::vector<std::vector<su_dPOINT>>& contours)
{
    // The letter's own box, its curves flattened.
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (const std::vector<su_dPOINT>& contour : contours)
    {
        Ring ring;
        for (size_t i = 0, n = contour.size(); i < n; ++i)
        {
            const su_dPOINT& p = contour[i];
            ring.push_back(DPoint{p.x, p.y});
            // A Bézier start takes the next two points as controls and the third as its end,
            // wrapping to the first point when the curve closes the contour.
            if (p.StartsBezier() && i + 3 <= n)
            {
                const su_dPOINT& q = contour[(i + 3) % n];
                AddCubic(ring, {p.x, p.y}, {contour[i + 1].x, contour[i + 1].y}, {contour[i + 2].x, contour[i + 2].y},
                         {q.x, q.y});
                i += 2;
            }
        }
        Widen(ring, dLeft, dTop, dRight, dBottom);
    }
    std::vector<Ring> rings = Outline(glyph);
    double gLeft = HUGE_VAL, gTop = HUGE_VAL, gRight = -HUGE_VAL, gBottom = -HUGE_VAL;
    // Glyph outlines have y growing upwards, so y is negated to keep the glyph from being upside
    // down against the contours.
    for (Ring& ring : rings)
        for (auto& [x, y] : ring)
            y = -y;
    for (const Ring& ring : rings)
        Widen(ring, gLeft, gTop, gRight, gBottom);
    // With no rings or a flat box, no raster is built.
    if (rings.empty() || !(dLeft < dRight) || !(gLeft < gRight) || !(gTop < gBottom))
        return;
    // Scaled as the letter's height, placed on its box.
    const double dScale = ((dRight - dLeft) / (gRight - gLeft) + (dBottom - dTop) / (gBottom - gTop)) / 2.0;
    // The scale is the mean of the width and height ratios: a letter box of 200 by 300 over a
    // glyph box of 100 by 200 gives (2 + 1.5) / 2 = 1.75. The glyph's top-left corner is then
    // placed on the letter's.
    for (Ring& ring : rings)
        for (auto& [x, y] : ring)
        {
            x = dLeft + (x - gLeft) * dScale;
            y = dTop + (y - gTop) * dScale;
        }
    // A cell is a 400th of the letter's height but never finer than 0.25: a height of 300 gives
    // 0.75, and a height of 80 gives 0.25.
    m_raster = CellRaster(dLeft - MARGIN, dTop - MARGIN, dRight + MARGIN, dBottom + MARGIN,
                          std::max(FINEST_CELL, (dBottom - dTop) / CELLS_PER_HEIGHT));
    m_raster.Fill(rings, CellRaster::FillRule::NON_ZERO);
}

GlyphCover::Cover GlyphCover::Measure(const std::vector<STITCH_PT>& stitches, double dReach) const
{
    Cover cover;
    if (!IsValid())
        return cover;
    cover.dCovered = m_raster.ShareWithin(m_raster.Distances(m_raster.Sewn(stitches)), dReach);
    // The sewn length whose middle of each half cell lies beyond reach of the glyph.
    const double dCells = dReach / m_raster.Cell();
    // toGlyph is compared with dCells squared, so it holds squared distances in cells: with a
    // reach of 3 and cells of 0.75, samples beyond 4 cells (16) count as off.
    const std::vector<double> toGlyph = m_raster.Distances(m_raster.Inside());
    double dLength = 0.0, dOff = 0.0;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        // Jumps carry no thread and are left out of both lengths.
        if (get_pos_run(stitches[i]) == 1)
            continue;
        const DPoint a{stitches[i - 1].x, stitches[i - 1].y}, b{stitches[i].x, stitches[i].y};
        const double dStitch = Distance(a, b);
        // Each stitch is cut into pieces no longer than half a cell, each looked at in its middle:
        // a stitch of 10 with cells of 0.75 gives ceil(26.7) = 27 pieces.
        const int nSamples = std::max(1, static_cast<int>(std::ceil(dStitch / (SAMPLE * m_raster.Cell()))));
        for (int k = 0; k < nSamples; ++k)
        {
            size_t nCell = 0;
            const bool bIn = m_raster.Index(Lerp(a, b, (k + 0.5) / nSamples), nCell);
            dLength += dStitch / nSamples;
            // A sample that falls outside the raster counts as off.
            dOff += !bIn || toGlyph[nCell] > dCells * dCells ? dStitch / nSamples : 0.0;
        }
    }
    // With no sewn length, the off share is 0.
    cover.dOff = dLength > 0.0 ? dOff / dLength : 0.0;
    return cover;
}
