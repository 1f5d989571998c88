/*
 * Marks which stitches are satin, then answers how far a line runs over satin sewn earlier and
 * which stitches lie near a point. The constructor does all the work in order: it copies points
 * and jump flags, files each point by grid cell, marks satin runs, then files each satin triangle
 * by the cell of its box's top left corner. Both tables are sorted by cell key and then stitch
 * index, so Over and Near scan one sorted range per grid column with lower_bound. The constructor
 * widens m_dReach to the largest triangle box side, which Over uses to find triangles filed left
 * of or above its query box.
 */
#include "CSewnSatin.h"

#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>

namespace
{
const double CELL = 40.0;    // logical units: a cell of the triangles' table
const double SAMPLE = 0.25;  // logical units between the points of a stitch tested
// A cosine under -0.5 means the two directions are more than 120 degrees apart.
const double TURN = -0.5;    // a stitch turns back when it runs against the one before within 60 degrees
const int MIN_RUN = 3;       // satin stitches in a run at least
// A triangle narrower than this share of its longer side is the needle going out and back, not satin laid.
const double THIN = 0.5;

double Orient(const DPoint& o, const DPoint& a, const DPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool In(const DPoint& p, const DPoint& a, const DPoint& b, const DPoint& c)
{
    const double d1 = Orient(a, b, p), d2 = Orient(b, c, p), d3 = Orient(c, a, p);
    // Points on an edge or corner count as inside, because a zero orientation satisfies neither
    // sign test.
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

double Squared(const DPoint& a, const DPoint& b)
{
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}
}  // namespace

CSewnSatin::CSewnSatin(const std::vector<STITCH_PT>& stitches)
{
    const size_t n = stitches.size();
    m_points.reserve(n);
    m_jump.reserve(n);
    m_pointCells.reserve(n);
    for (size_t i = 0; i < n; ++i)
    {
        m_points.push_back(DPoint{stitches[i].x, stitches[i].y});
        // The first stitch counts as a jump, so no stitch after a jump can turn back on the one
        // before it.
        m_jump.push_back(i == 0 || get_pos_run(stitches[i]) == StitchFlags::RUN_JUMP ? 1 : 0);
        m_pointCells.emplace_back(Key(CellOf(stitches[i].x), CellOf(stitches[i].y)), i);
    }
    std::sort(m_pointCells.begin(), m_pointCells.end());
    m_satin.assign(n, 0);
    // Starts at 1 because TurnsBack reads the point before j. A lone stitch that does not turn
    // back advances i by one.
    for (size_t i = 1; i < n;)
    {
        size_t j = i;
        while (j + 1 < n && TurnsBack(j, j + 1))
            ++j;
        // Points i to j must number at least three. For example, if stitch 2 turns back on stitch
        // 1 and stitch 3 on stitch 2, points 1 to 3 are marked.
        if (j - i + 1 >= MIN_RUN)
            std::fill(m_satin.begin() + static_cast<std::ptrdiff_t>(i),
                      m_satin.begin() + static_cast<std::ptrdiff_t>(j + 1), 1);
        i = j + 1;
    }
    m_cells.reserve(n);
    for (size_t k = 1; k + 1 < n; ++k)
    {
        const DPoint& a = m_points[k - 1];
        const DPoint& b = m_points[k];
        const DPoint& c = m_points[k + 1];
        const double dOrient = Orient(a, b, c);
        // The left side works out to the triangle's height off its longer stitch times that
        // stitch's length, so a triangle less than 0.5 units high is skipped whatever its size.
        if (!m_satin[k] || !m_satin[k + 1] || dOrient * dOrient < THIN * THIN * std::max(Squared(a, b), Squared(b, c)))
            continue;
        const double dLeft = std::min({a.x, b.x, c.x}), dTop = std::min({a.y, b.y, c.y});
        m_dReach = std::max({m_dReach, std::max({a.x, b.x, c.x}) - dLeft, std::max({a.y, b.y, c.y}) - dTop});
        m_cells.emplace_back(Key(CellOf(dLeft), CellOf(dTop)), k + 1);
    }
    std::sort(m_cells.begin(), m_cells.end());
}

long long CSewnSatin::CellOf(double dValue)
{
    // Uses floor so that negative values fall in lower cells: -1 gives cell -1 and 85 gives cell
    // 2.
    return static_cast<long long>(std::floor(dValue / CELL));
}

bool CSewnSatin::TurnsBack(size_t i, size_t j) const
{
    return !m_jump[i] && !m_jump[j] && j == i + 1 && TurnsBack(m_points[i - 1], m_points[i], m_points[j]);
}

bool CSewnSatin::TurnsBack(const DPoint& a, const DPoint& b, const DPoint& c)
{
    const DPoint u{b.x - a.x, b.y - a.y}, v{c.x - b.x, c.y - b.y};
    const double d = std::hypot(u.x, u.y) * std::hypot(v.x, v.y);
    // A zero-length stitch never turns back.
    return d > 0.0 && (u.x * v.x + u.y * v.y) / d < TURN;
}

double CSewnSatin::Over(const DPoint& p, const DPoint& q, size_t i) const
{
    // The triangles sewn before i whose boxes meet the line's, from the cells that their top left corners may lie in.
    const DPoint low{std::min(p.x, q.x), std::min(p.y, q.y)}, high{std::max(p.x, q.x), std::max(p.y, q.y)};
    std::vector<size_t> sewn;
    // Scanning starts m_dReach before the box, since a triangle is filed only by its top left
    // corner.
    for (long long ci = CellOf(low.x - m_dReach); ci <= CellOf(high.x); ++ci)
    {
        // A column's cells follow one another in the table.
        const long long nLast = Key(ci, CellOf(high.y));
        for (auto it = std::lower_bound(m_cells.begin(), m_cells.end(),
                                        std::pair<long long, size_t>{Key(ci, CellOf(low.y - m_dReach)), 0});
             it != m_cells.end() && it->first <= nLast; ++it)
            if (it->second < i && Meets(it->second, low, high))
                sewn.push_back(it->second);
    }
    if (sewn.empty())
        return 0.0;
    const double dLength = Distance(p, q);
    // For example, a line of length 1.0 gives four samples at t = 0.125, 0.375, 0.625 and 0.875.
    // If three of them fall inside, the result is 0.75.
    const int nSamples = std::max(1, static_cast<int>(dLength / SAMPLE));
    int nInside = 0;
    for (int s = 0; s < nSamples; ++s)
    {
        const double t = (s + 0.5) / nSamples;
        const DPoint at{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        nInside += std::any_of(sewn.begin(), sewn.end(),
                               [&](size_t k) { return In(at, m_points[k - 2], m_points[k - 1], m_points[k]); });
    }
    return nInside * dLength / nSamples;
}

bool CSewnSatin::Meets(size_t nSewn, const DPoint& low, const DPoint& high) const
{
    const DPoint& a = m_points[nSewn - 2];
    const DPoint& b = m_points[nSewn - 1];
    const DPoint& c = m_points[nSewn];
    return std::max({a.x, b.x, c.x}) >= low.x && std::min({a.x, b.x, c.x}) <= high.x &&
           std::max({a.y, b.y, c.y}) >= low.y && std::min({a.y, b.y, c.y}) <= high.y;
}

std::vector<size_t> CSewnSatin::Near(const DPoint& p, double dReach) const
{
    std::vector<size_t> found;
    for (long long ci = CellOf(p.x - dReach); ci <= CellOf(p.x + dReach); ++ci)
    {
        const long long nLast = Key(ci, CellOf(p.y + dReach));
        for (auto it = std::lower_bound(m_pointCells.begin(), m_pointCells.end(),
                                        std::pair<long long, size_t>{Key(ci, CellOf(p.y - dReach)), 0});
             it != m_pointCells.end() && it->first <= nLast; ++it)
            if (Squared(p, m_points[it->second]) <= dReach * dReach)
                found.push_back(it->second);
    }
    return found;
}
