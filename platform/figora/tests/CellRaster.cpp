/*
 * Rasterises a set of rings onto a grid of square cells, marking a cell on the shape when its
 * centre falls inside by the chosen fill rule. The mask from Fill, or the cells that Sewn marks
 * along a stitch path, feeds Distances, which makes an exact squared distance transform by running
 * Transform over every row and then every column. ShareWithin then reads such a transform back
 * against the on-shape mask, so the grid's size and cell must stay the same across these calls.
 */
#include "CellRaster.h"

#include "Needlora.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Stands for infinity: cells with no set cell yet, and the outer bounds of the envelope's ranges.
const double UNREACHED = 1e30;
const double SAMPLES_PER_CELL = 2.0;  // along a stitch looked at

// One line of the squared distance transform (Felzenszwalb and Huttenlocher): f in, d out.
void Transform(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v, std::vector<double>& z)
{
    const int n = static_cast<int>(f.size());
    v.assign(n, 0);
    z.assign(n + 1, 0.0);
    d.resize(n);
    int k = 0;
    z[0] = -UNREACHED;
    z[1] = UNREACHED;
    // Where the parabolas rooted at q and p cross, so the abscissa past which q's parabola lies
    // lower.
    const auto meet = [&](int q, int p) { return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p)); };
    for (int q = 1; q < n; ++q)
    {
        // Unreached cells add no parabola, so a row with no set cell comes out all UNREACHED.
        if (f[q] >= UNREACHED)
            continue;
        // The envelope still holds only an unreached first cell, so the first reached cell
        // replaces it rather than being compared against it.
        if (f[v[k]] >= UNREACHED)
        {
            v[k] = q;
            continue;
        }
        double s = meet(q, v[k]);
        // Drops parabolas that the new one hides before their range begins.
        while (k > 0 && s <= z[k])
            s = meet(q, v[--k]);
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

CellRaster::CellRaster(double dLeft, double dTop, double dRight, double dBottom, double dCell)
    : m_dLeft(dLeft), m_dTop(dTop), m_dCell(dCell)
{
    // Rounded up so the far edge is covered: a 10-unit span with 2.5-unit cells gives 4 cells, and
    // 11 units gives 5.
    m_nWidth = static_cast<int>(std::ceil((dRight - dLeft) / dCell));
    m_nHeight = static_cast<int>(std::ceil((dBottom - dTop) / dCell));
    m_inside.assign(size_t(m_nWidth) * m_nHeight, 0);
}

void CellRaster::Fill(const std::vector<std::vector<DPoint>>& rings, FillRule rule)
{
    // Along each row of cell centres, the crossings of all the rings in order, each with the way its edge runs.
    std::vector<std::pair<double, int>> crossings;
    for (int r = 0; r < m_nHeight; ++r)
    {
        const double y = m_dTop + (r + 0.5) * m_dCell;
        crossings.clear();
        for (const std::vector<DPoint>& ring : rings)
            for (size_t i = 0, n = ring.size(); i < n; ++i)
            {
                const DPoint &a = ring[i], &b = ring[(i + 1) % n];
                // Half-open on y, so a scanline through a shared vertex counts it once, and
                // horizontal edges add nothing.
                if ((a.y > y) != (b.y > y))
                    crossings.emplace_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1);
            }
        // Sorted by x, so consecutive crossings bound the spans between them.
        std::sort(crossings.begin(), crossings.end());
        int nWinding = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k)
        {
            nWinding += rule == FillRule::NON_ZERO ? crossings[k].second : 1;
            if (rule == FillRule::NON_ZERO ? nWinding == 0 : nWinding % 2 == 0)
                continue;
            // The first cell whose centre is at or right of the crossing: with dLeft 0 and cell 1,
            // a crossing at 2.3 gives ceil(1.8) = 2, centre 2.5.
            const int c0 = std::max(0, static_cast<int>(std::ceil((crossings[k].first - m_dLeft) / m_dCell - 0.5)));
            const int c1 = std::min(m_nWidth - 1,
                                    static_cast<int>(std::floor((crossings[k + 1].first - m_dLeft) / m_dCell - 0.5)));
            for (int c = c0; c <= c1; ++c)
                m_inside[size_t(r) * m_nWidth + c] = 1;
        }
    }
}

bool CellRaster::Index(const DPoint& p, size_t& nCell) const
{
    const double c = std::floor((p.x - m_dLeft) / m_dCell), r = std::floor((p.y - m_dTop) / m_dCell);
    // Written negated so that a NaN coordinate also counts as beyond the cells.
    if (!(c >= 0.0 && r >= 0.0 && c < m_nWidth && r < m_nHeight))
        return false;
    nCell = static_cast<size_t>(r) * m_nWidth + static_cast<size_t>(c);
    return true;
}

std::vector<double> CellRaster::Distances(const std::vector<char>& set) const
{
    std::vector<double> grid(set.size());
    for (size_t i = 0; i < set.size(); ++i)
        grid[i] = set[i] ? 0.0 : UNREACHED;
    std::vector<double> f, d, z;
    std::vector<int> v;
    // Rows first, then columns; the squared distance splits into the two axes, so two
    // one-dimensional passes give the exact result.
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        const int nLines = nPass == 0 ? m_nHeight : m_nWidth, nLength = nPass == 0 ? m_nWidth : m_nHeight;
        f.resize(nLength);
        for (int line = 0; line < nLines; ++line)
        {
            auto at = [&](int k) -> double& {
                return nPass == 0 ? grid[size_t(line) * m_nWidth + k] : grid[size_t(k) * m_nWidth + line];
            };
            for (int k = 0; k < nLength; ++k)
                f[k] = at(k);
            Transform(f, d, v, z);
            for (int k = 0; k < nLength; ++k)
                at(k) = d[k];
        }
    }
    return grid;
}

std::vector<char> CellRaster::Sewn(const std::vector<STITCH_PT>& stitches) const
{
    std::vector<char> sewn(m_inside.size(), 0);
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        // A stitch with this flag marks no cells.
        if (get_pos_run(stitches[i]) == 1)
            continue;
        const DPoint a{stitches[i - 1].x, stitches[i - 1].y}, b{stitches[i].x, stitches[i].y};
        // Samples every half cell or closer: a 5-unit stitch over 2.5-unit cells gives 4 steps, 5
        // points including both ends.
        const int nSamples = std::max(1, static_cast<int>(std::ceil(SAMPLES_PER_CELL * Distance(a, b) / m_dCell)));
        for (int k = 0; k <= nSamples; ++k)
        {
            size_t nCell = 0;
            if (Index(Lerp(a, b, double(k) / nSamples), nCell))
                sewn[nCell] = 1;
        }
    }
    return sewn;
}

double CellRaster::ShareWithin(const std::vector<double>& toSet, double dReach) const
{
    const double dCells = dReach / m_dCell;
    size_t nArea = 0, nWithin = 0;
    for (size_t i = 0; i < m_inside.size(); ++i)
        if (m_inside[i])
        {
            ++nArea;
            // Compared squared: a reach of 5 over 2.5-unit cells is 2 cells, so squared distances
            // up to 4 count.
            nWithin += toSet[i] <= dCells * dCells ? 1 : 0;
        }
    // An empty shape gives 0 instead of dividing by zero.
    return nArea > 0 ? double(nWithin) / nArea : 0.0;
}
