#include "GlyphCover.h"

#include "Needlora.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace
{
using Ring = std::vector<std::pair<double, double>>;

const int EM = 1024;
const int CUBIC_PIECES = 16;
const double MARGIN = 20.0;  // logical units of grid beyond the glyph's box
const double CELLS_PER_HEIGHT = 400.0;
const double FINEST_CELL = 0.25;  // logical units
const double SAMPLE = 0.5;        // of a cell, between the points of a stitch looked at
const double UNREACHED = 1e30;

double FromFixed(const FIXED& f)
{
    return f.value + f.fract / 65536.0;
}

void AddCubic(Ring& ring, std::pair<double, double> p, std::pair<double, double> c1, std::pair<double, double> c2,
              std::pair<double, double> q)
{
    for (int k = 1; k <= CUBIC_PIECES; ++k)
    {
        const double t = double(k) / CUBIC_PIECES, u = 1.0 - t;
        ring.emplace_back(
            u * u * u * p.first + 3 * u * u * t * c1.first + 3 * u * t * t * c2.first + t * t * t * q.first,
            u * u * u * p.second + 3 * u * u * t * c1.second + 3 * u * t * t * c2.second + t * t * t * q.second);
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

// One row of the squared distance transform (Felzenszwalb and Huttenlocher): f in, d out, n cells a stride apart.
void Transform(const double* f, double* d, int n, std::vector<int>& v, std::vector<double>& z)
{
    v.assign(n, 0);
    z.assign(n + 1, 0.0);
    int k = 0;
    z[0] = -UNREACHED;
    z[1] = UNREACHED;
    for (int q = 1; q < n; ++q)
    {
        if (f[q] >= UNREACHED)
            continue;
        if (f[v[k]] >= UNREACHED)
        {
            v[k] = q;
            continue;
        }
        double s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
        while (k > 0 && s <= z[k])
        {
            --k;
            s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = UNREACHED;
    }
    k = 0;
    for (int q = 0; q < n; ++q)
    {
        while (z[k + 1] < q)
            ++k;
        d[q] = f[v[k]] >= UNREACHED ? UNREACHED : (q - v[k]) * double(q - v[k]) + f[v[k]];
    }
}
}  // namespace

std::vector<Ring> GlyphCover::Outline(const Glyph& glyph)
{
    LOGFONTW font = {};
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
    const DWORD nBytes = ::GetGlyphOutlineW(hDC, glyph.ch, FORMAT, &metrics, 0, nullptr, &identity);
    std::vector<BYTE> bytes(nBytes == GDI_ERROR ? 0 : nBytes);
    if (!bytes.empty() &&
        ::GetGlyphOutlineW(hDC, glyph.ch, FORMAT, &metrics, nBytes, bytes.data(), &identity) == GDI_ERROR)
        bytes.clear();
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    ::DeleteDC(hDC);
    std::vector<Ring> rings;
    for (size_t at = 0; at + sizeof(TTPOLYGONHEADER) <= bytes.size();)
    {
        const auto* pHeader = reinterpret_cast<const TTPOLYGONHEADER*>(&bytes[at]);
        const size_t nEnd = std::min(bytes.size(), at + pHeader->cb);
        Ring ring{{FromFixed(pHeader->pfxStart.x), FromFixed(pHeader->pfxStart.y)}};
        for (size_t c = at + sizeof(TTPOLYGONHEADER); c + sizeof(TTPOLYCURVE) - sizeof(POINTFX) <= nEnd;)
        {
            const auto* pCurve = reinterpret_cast<const TTPOLYCURVE*>(&bytes[c]);
            std::vector<std::pair<double, double>> points;
            for (WORD k = 0; k < pCurve->cpfx; ++k)
                points.emplace_back(FromFixed(pCurve->apfx[k].x), FromFixed(pCurve->apfx[k].y));
            if (pCurve->wType == TT_PRIM_CSPLINE)
                for (size_t k = 0; k + 3 <= points.size(); k += 3)
                    AddCubic(ring, ring.back(), points[k], points[k + 1], points[k + 2]);
            else
                ring.insert(ring.end(), points.begin(), points.end());
            c += sizeof(TTPOLYCURVE) + (pCurve->cpfx - 1) * sizeof(POINTFX);
        }
        rings.push_back(std::move(ring));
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
            ring.emplace_back(p.x, p.y);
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
    for (Ring& ring : rings)
        for (auto& [x, y] : ring)
            y = -y;
    for (const Ring& ring : rings)
        Widen(ring, gLeft, gTop, gRight, gBottom);
    if (rings.empty() || !(dLeft < dRight) || !(gLeft < gRight) || !(gTop < gBottom))
        return;
    // Scaled as the letter's height, placed on its box.
    const double dScale = ((dRight - dLeft) / (gRight - gLeft) + (dBottom - dTop) / (gBottom - gTop)) / 2.0;
    for (Ring& ring : rings)
        for (auto& [x, y] : ring)
        {
            x = dLeft + (x - gLeft) * dScale;
            y = dTop + (y - gTop) * dScale;
        }
    m_dCell = std::max(FINEST_CELL, (dBottom - dTop) / CELLS_PER_HEIGHT);
    m_dLeft = dLeft - MARGIN;
    m_dTop = dTop - MARGIN;
    m_nWidth = static_cast<int>(std::ceil((dRight - dLeft + 2 * MARGIN) / m_dCell));
    m_nHeight = static_cast<int>(std::ceil((dBottom - dTop + 2 * MARGIN) / m_dCell));
    m_inside.assign(size_t(m_nWidth) * m_nHeight, 0);
    // Non-zero winding along each row of cell centres.
    std::vector<std::pair<double, int>> crossings;
    for (int r = 0; r < m_nHeight; ++r)
    {
        const double y = m_dTop + (r + 0.5) * m_dCell;
        crossings.clear();
        for (const Ring& ring : rings)
            for (size_t i = 0, n = ring.size(); i < n; ++i)
            {
                const auto& [ax, ay] = ring[i];
                const auto& [bx, by] = ring[(i + 1) % n];
                if ((ay > y) != (by > y))
                    crossings.emplace_back(ax + (y - ay) * (bx - ax) / (by - ay), by > ay ? 1 : -1);
            }
        std::sort(crossings.begin(), crossings.end());
        int nWinding = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k)
        {
            nWinding += crossings[k].second;
            if (nWinding == 0)
                continue;
            const int c0 = std::max(0, static_cast<int>(std::ceil((crossings[k].first - m_dLeft) / m_dCell - 0.5)));
            const int c1 = std::min(m_nWidth - 1,
                                    static_cast<int>(std::floor((crossings[k + 1].first - m_dLeft) / m_dCell - 0.5)));
            for (int c = c0; c <= c1; ++c)
                m_inside[size_t(r) * m_nWidth + c] = 1;
        }
    }
}

size_t GlyphCover::Index(double x, double y, bool& bIn) const
{
    const int c = static_cast<int>(std::floor((x - m_dLeft) / m_dCell));
    const int r = static_cast<int>(std::floor((y - m_dTop) / m_dCell));
    bIn = c >= 0 && r >= 0 && c < m_nWidth && r < m_nHeight;
    return bIn ? size_t(r) * m_nWidth + c : 0;
}

std::vector<double> GlyphCover::Distances(const std::vector<char>& set) const
{
    std::vector<double> grid(set.size());
    for (size_t i = 0; i < set.size(); ++i)
        grid[i] = set[i] ? 0.0 : UNREACHED;
    std::vector<double> f, d;
    std::vector<int> v;
    std::vector<double> z;
    for (int pass = 0; pass < 2; ++pass)
    {
        const int nLines = pass == 0 ? m_nHeight : m_nWidth;
        const int nLength = pass == 0 ? m_nWidth : m_nHeight;
        f.resize(nLength);
        d.resize(nLength);
        for (int line = 0; line < nLines; ++line)
        {
            auto at = [&](int k) -> double& {
                return pass == 0 ? grid[size_t(line) * m_nWidth + k] : grid[size_t(k) * m_nWidth + line];
            };
            for (int k = 0; k < nLength; ++k)
                f[k] = at(k);
            Transform(f.data(), d.data(), nLength, v, z);
            for (int k = 0; k < nLength; ++k)
                at(k) = d[k];
        }
    }
    return grid;
}

GlyphCover::Cover GlyphCover::Measure(const std::vector<STITCH_PT>& stitches, double dReach) const
{
    Cover cover;
    if (!IsValid())
        return cover;
    // Each sewn stitch's points, a fraction of a cell apart.
    std::vector<char> sewn(m_inside.size(), 0);
    std::vector<std::pair<double, double>> points;
    std::vector<double> lengths;
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        if (get_pos_run(stitches[i]) == 1)
            continue;
        const double dx = stitches[i].x - stitches[i - 1].x, dy = stitches[i].y - stitches[i - 1].y;
        const double dLength = std::hypot(dx, dy);
        const int nSamples = std::max(1, static_cast<int>(std::ceil(dLength / (SAMPLE * m_dCell))));
        for (int k = 0; k <= nSamples; ++k)
        {
            const double x = stitches[i - 1].x + dx * k / nSamples, y = stitches[i - 1].y + dy * k / nSamples;
            bool bIn = false;
            const size_t nCell = Index(x, y, bIn);
            if (bIn)
                sewn[nCell] = 1;
            if (k < nSamples)
            {
                points.emplace_back(stitches[i - 1].x + dx * (k + 0.5) / nSamples,
                                    stitches[i - 1].y + dy * (k + 0.5) / nSamples);
                lengths.push_back(dLength / nSamples);
            }
        }
    }
    const double dCells = dReach / m_dCell;
    const std::vector<double> toStitch = Distances(sewn);
    size_t nArea = 0, nCovered = 0;
    for (size_t i = 0; i < m_inside.size(); ++i)
        if (m_inside[i])
        {
            ++nArea;
            nCovered += toStitch[i] <= dCells * dCells ? 1 : 0;
        }
    const std::vector<double> toGlyph = Distances(m_inside);
    double dLength = 0.0, dOff = 0.0;
    for (size_t k = 0; k < points.size(); ++k)
    {
        bool bIn = false;
        const size_t nCell = Index(points[k].first, points[k].second, bIn);
        dLength += lengths[k];
        dOff += !bIn || toGlyph[nCell] > dCells * dCells ? lengths[k] : 0.0;
    }
    cover.dCovered = nArea > 0 ? double(nCovered) / nArea : 0.0;
    cover.dOff = dLength > 0.0 ? dOff / dLength : 0.0;
    return cover;
}
