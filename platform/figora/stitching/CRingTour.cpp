#include "CRingTour.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double REACH = 1.5;          // rings this many spacings apart lie side by side
const double MOVE_FACTOR = 100.0;  // a move over sewn rings counts this many times its length
const double MAX_CELLS_ACROSS = 2000.0;

// A ring being sewn: its needle points round, the rings it steps into and comes back from (at a needle point's
// index), and the one it goes on to when round.
struct Frame
{
    int nRing = -1;
    std::vector<DPoint> points;
    std::vector<std::pair<size_t, int>> returning;
    size_t nNext = 0;       // the next of returning
    size_t nAt = SIZE_MAX;  // the last needle point sewn
    bool bResume = false;   // back from a ring beyond: the sewing goes on from resume
    DPoint resume;
    int nFinal = -1;
    bool bReturns = false;  // comes back to its parent when done
};
}  // namespace

CRingTour::CRingTour(std::vector<CPolyline> rings, std::vector<int> levels, double dSpacing)
    : m_rings(std::move(rings)), m_levels(std::move(levels)), m_region(Outlines(m_rings, m_levels)),
      m_dReach(REACH * dSpacing), m_neighbours(m_rings.size())
{
    Link();
}

std::vector<std::vector<DPoint>> CRingTour::Outlines(const std::vector<CPolyline>& rings,
                                                     const std::vector<int>& levels)
{
    std::vector<std::vector<DPoint>> outlines;
    for (size_t r = 0; r < rings.size(); ++r)
        if (levels[r] == 0)
            outlines.push_back(rings[r].Points());
    return outlines;
}

template <class Visit>
void CRingTour::Around(const DPoint& p, Visit visit) const
{
    const int nColumn = static_cast<int>(std::floor((p.x - m_dLeft) / m_dCell));
    const int nRow = static_cast<int>(std::floor((p.y - m_dTop) / m_dCell));
    for (int y = std::max(0, nRow - 1); y <= std::min(m_nRows - 1, nRow + 1); ++y)
        for (int x = std::max(0, nColumn - 1); x <= std::min(m_nColumns - 1, nColumn + 1); ++x)
        {
            const size_t nCell = static_cast<size_t>(y) * m_nColumns + x;
            for (size_t k = m_firsts[nCell]; k < m_firsts[nCell + 1]; ++k)
                visit(m_filed[k].first, m_filed[k].second);
        }
}

void CRingTour::Link()
{
    double dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    m_dLeft = m_dTop = HUGE_VAL;
    for (const CPolyline& ring : m_rings)
        for (const DPoint& p : ring.Points())
        {
            m_dLeft = std::min(m_dLeft, p.x), m_dTop = std::min(m_dTop, p.y);
            dRight = std::max(dRight, p.x), dBottom = std::max(dBottom, p.y);
        }
    if (!(m_dReach > 0.0) || !(dRight >= m_dLeft) || !(dBottom >= m_dTop))
        return;
    // Cells a reach wide, fewer and wider on a very large region.
    m_dCell = std::max({m_dReach, (dRight - m_dLeft) / MAX_CELLS_ACROSS, (dBottom - m_dTop) / MAX_CELLS_ACROSS});
    m_nColumns = static_cast<int>((dRight - m_dLeft) / m_dCell) + 1;
    m_nRows = static_cast<int>((dBottom - m_dTop) / m_dCell) + 1;
    // Each piece in the cells it passes, counted first and then filed, so that each cell lists its pieces ring by
    // ring and piece by piece.
    m_firsts.assign(static_cast<size_t>(m_nColumns) * m_nRows + 1, 0);
    std::vector<size_t> cells;
    for (size_t r = 0; r < m_rings.size(); ++r)
        for (size_t i = 0; i + 1 < m_rings[r].Points().size(); ++i)
            for (size_t nCell : PieceCells(m_rings[r].Points()[i], m_rings[r].Points()[i + 1], cells))
                ++m_firsts[nCell + 1];
    for (size_t c = 1; c < m_firsts.size(); ++c)
        m_firsts[c] += m_firsts[c - 1];
    m_filed.resize(m_firsts.back());
    std::vector<size_t> next(m_firsts.begin(), m_firsts.end() - 1);
    for (size_t r = 0; r < m_rings.size(); ++r)
        for (size_t i = 0; i + 1 < m_rings[r].Points().size(); ++i)
            for (size_t nCell : PieceCells(m_rings[r].Points()[i], m_rings[r].Points()[i + 1], cells))
                m_filed[next[nCell]++] = {static_cast<int>(r), static_cast<int>(i)};
    // Each ring looked at every half reach along it, against the pieces of other rings near there.
    for (size_t r = 0; r < m_rings.size(); ++r)
    {
        const CPolyline& ring = m_rings[r];
        std::vector<int>& neighbours = m_neighbours[r];
        const int nSamples = static_cast<int>(std::ceil(ring.Length() / (m_dReach / 2.0)));
        for (int k = 0; k < nSamples; ++k)
        {
            const DPoint p = ring.At(ring.Length() * k / nSamples);
            Around(p, [&](int nOther, int nPiece) {
                if (nOther == static_cast<int>(r) || std::abs(m_levels[nOther] - m_levels[r]) > 1 ||
                    std::find(neighbours.begin(), neighbours.end(), nOther) != neighbours.end())
                    return;
                const std::vector<DPoint>& other = m_rings[nOther].Points();
                if (SegmentDistance(p, other[nPiece], other[nPiece + 1]) <= m_dReach)
                {
                    neighbours.push_back(nOther);
                    m_neighbours[nOther].push_back(static_cast<int>(r));
                }
            });
        }
    }
}

const std::vector<size_t>& CRingTour::PieceCells(const DPoint& a, const DPoint& b, std::vector<size_t>& cells) const
{
    // Cut into parts a cell long, each in the cells of its box.
    cells.clear();
    const int nParts = std::max(1, static_cast<int>(std::ceil(Distance(a, b) / m_dCell)));
    for (int k = 0; k < nParts; ++k)
    {
        const DPoint p{a.x + (b.x - a.x) * k / nParts, a.y + (b.y - a.y) * k / nParts};
        const DPoint q{a.x + (b.x - a.x) * (k + 1) / nParts, a.y + (b.y - a.y) * (k + 1) / nParts};
        const int x0 = static_cast<int>((std::min(p.x, q.x) - m_dLeft) / m_dCell);
        const int x1 = static_cast<int>((std::max(p.x, q.x) - m_dLeft) / m_dCell);
        const int y0 = static_cast<int>((std::min(p.y, q.y) - m_dTop) / m_dCell);
        const int y1 = static_cast<int>((std::max(p.y, q.y) - m_dTop) / m_dCell);
        for (int y = y0; y <= std::min(y1, m_nRows - 1); ++y)
            for (int x = x0; x <= std::min(x1, m_nColumns - 1); ++x)
                cells.push_back(static_cast<size_t>(y) * m_nColumns + x);
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

double CRingTour::Near(const DPoint& p, int nRing) const
{
    double dBest = HUGE_VAL;
    const std::vector<DPoint>& points = m_rings[nRing].Points();
    Around(p, [&](int nOther, int nPiece) {
        if (nOther == nRing)
            dBest = std::min(dBest, SegmentDistance(p, points[nPiece], points[nPiece + 1]));
    });
    return dBest <= m_dReach ? dBest : HUGE_VAL;
}

CRingTour::Tree CRingTour::Span(int nRoot, const std::vector<char>& sewn) const
{
    Tree tree;
    tree.children.resize(m_rings.size());
    tree.weights.assign(m_rings.size(), 0.0);
    std::vector<char> reached = sewn;
    std::vector<int> order{nRoot};
    reached[nRoot] = 1;
    for (size_t k = 0; k < order.size(); ++k)
        for (int n : m_neighbours[order[k]])
            if (!reached[n])
            {
                reached[n] = 1;
                order.push_back(n);
                tree.children[order[k]].push_back(n);
            }
    for (size_t k = order.size(); k-- > 0;)
    {
        const int n = order[k];
        tree.weights[n] += m_rings[n].Length();
        for (int c : tree.children[n])
            tree.weights[n] += tree.weights[c];
    }
    return tree;
}

std::vector<int> CRingTour::HoleChain(int nRing, const Tree& tree) const
{
    std::vector<int> chain{nRing};
    while (tree.children[chain.back()].size() == 1)
        chain.push_back(tree.children[chain.back()].front());
    if (!tree.children[chain.back()].empty() || m_levels[chain.back()] != 0)
        chain.clear();
    return chain;
}

bool CRingTour::CrossesSewn(const DPoint& a, const DPoint& b, const std::vector<char>& sewn) const
{
    for (size_t r = 0; r < m_rings.size(); ++r)
    {
        if (!sewn[r])
            continue;
        const std::vector<DPoint>& points = m_rings[r].Points();
        for (size_t i = 1; i < points.size(); ++i)
            if (ProperlyCross(a, b, points[i - 1], points[i]))
                return true;
    }
    return false;
}

std::vector<CRingTour::Pass> CRingTour::Passes(const Needles& needles, const Drift& drift) const
{
    std::vector<Pass> out;
    if (m_rings.empty())
        return out;
    std::vector<char> sewn(m_rings.size(), 0);
    size_t nStarted = 0;
    bool bStopped = false;
    DPoint at = m_rings[0].Points().front();
    const double dSpacing = m_dReach / REACH;
    auto wrap = [&](int nRing, double dAt) {
        const double dLength = m_rings[nRing].Length();
        return dLength > 0.0 ? std::fmod(std::fmod(dAt, dLength) + dLength, dLength) : 0.0;
    };
    auto emit = [&](int nRing, std::vector<DPoint> points, bool bOver) {
        if (points.empty())
            return;
        at = points.back();
        out.push_back(Pass{nRing, std::move(points), bOver});
    };
    // The first needle point from nFrom on (going round) that lies beside the ring, else the nearest to it.
    auto beside = [&](const std::vector<DPoint>& points, size_t nFrom, size_t nLast, int nRing) {
        size_t nBest = nFrom;
        double dBest = HUGE_VAL;
        for (size_t i = nFrom; i <= nLast && i < points.size(); ++i)
        {
            if (Near(points[i], nRing) < HUGE_VAL)
                return i;
            double dDistance = HUGE_VAL;
            m_rings[nRing].Project(points[i], &dDistance);
            if (dDistance < dBest)
                dBest = dDistance, nBest = i;
        }
        return nBest;
    };
    auto open = [&](int nRing, double dStart, bool bReturns, const Tree& tree) {
        Frame frame;
        frame.nRing = nRing;
        frame.bReturns = bReturns;
        frame.points = needles(nRing, wrap(nRing, dStart));
        sewn[nRing] = 1;
        ++nStarted;
        if (frame.points.empty())
        {
            bStopped = true;
            return frame;
        }
        const std::vector<int>& children = tree.children[nRing];
        if (!bReturns && !children.empty())
            frame.nFinal = *std::max_element(children.begin(), children.end(),
                                             [&](int a, int b) { return tree.weights[a] < tree.weights[b]; });
        const size_t nLast = frame.points.size() >= 3 ? frame.points.size() - 2 : 0;
        for (int c : children)
            if (c != frame.nFinal)
                frame.returning.emplace_back(beside(frame.points, std::min<size_t>(1, nLast), nLast, c), c);
        std::stable_sort(frame.returning.begin(), frame.returning.end());
        return frame;
    };
    auto entered = [&](int nRing, const DPoint& from) { return m_rings[nRing].Project(from) + drift(nStarted); };
    // The frame's needle points on to index i, after the point it came back to.
    auto sew = [&](Frame& frame, size_t i) {
        std::vector<DPoint> points;
        if (frame.bResume)
            points.push_back(frame.resume);
        for (size_t k = frame.nAt == SIZE_MAX ? 0 : frame.nAt + 1; k <= i; ++k)
            points.push_back(frame.points[k]);
        frame.nAt = std::max(i, frame.nAt == SIZE_MAX ? 0 : frame.nAt);
        frame.bResume = false;
        emit(frame.nRing, std::move(points), false);
    };
    // Coming back to a ring: a spacing on from where it stepped away (at most halfway to its next needle point), so
    // the steps out and back do not share a needle hole.
    auto resume = [&](Frame& frame) {
        const std::vector<DPoint>& points = frame.points;
        const DPoint& a = points[frame.nAt];
        const DPoint& b = points[std::min(frame.nAt + 1, points.size() - 1)];
        const double dLength = Distance(a, b);
        const double t = dLength > 0.0 ? std::min(0.5, dSpacing / dLength) : 0.0;
        frame.bResume = true;
        frame.resume = DPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    // A hole's rings beyond the frame in a single line, sewn from the hole outwards after a move into it, each
    // ring's start set back so that the last ends beside where the frame was left; false when the move would
    // cross sewn rings. A move that would pass over the hole lands where its outline comes in sight and runs on
    // along the way round it, under the rings still to come.
    auto holeChain = [&](int nChild, const Tree& tree) {
        const std::vector<int> chain = HoleChain(nChild, tree);
        if (chain.empty())
            return false;
        std::vector<double> starts{m_rings[chain[0]].Project(at)};
        DPoint p = m_rings[chain[0]].At(starts[0]);
        for (size_t k = 1; k < chain.size(); ++k)
        {
            const CPolyline& ring = m_rings[chain[k]];
            starts.push_back(wrap(chain[k], ring.Project(p) - drift(nStarted + chain.size() - 1 - k)));
            p = ring.At(starts.back());
        }
        std::vector<DPoint> way = m_region.Way(at, p);
        if (way.size() < 3)
            way.clear();  // straight, or no way
        const DPoint landing = way.empty() ? p : way[1];
        if (CrossesSewn(at, landing, sewn))
            return false;
        if (!way.empty())
        {
            emit(chain.back(), {landing}, false);
            emit(chain.back(), std::vector<DPoint>(way.begin() + 1, way.end()), true);
        }
        for (size_t k = chain.size(); k-- > 0 && !bStopped;)
        {
            std::vector<DPoint> points = needles(chain[k], starts[k]);
            sewn[chain[k]] = 1;
            ++nStarted;
            bStopped = points.empty();
            emit(chain[k], std::move(points), false);
        }
        return true;
    };

    int nRoot = 0;
    double dRootStart = 0.0;
    while (nRoot >= 0 && !bStopped)
    {
        const Tree tree = Span(nRoot, sewn);
        std::vector<Frame> stack{open(nRoot, dRootStart, false, tree)};
        while (!stack.empty() && !bStopped)
        {
            Frame& frame = stack.back();
            if (frame.nNext < frame.returning.size())
            {
                const auto [i, nChild] = frame.returning[frame.nNext++];
                sew(frame, i);
                if (holeChain(nChild, tree))
                    resume(stack.back());
                else
                    stack.push_back(open(nChild, entered(nChild, at), true, tree));
                continue;
            }
            sew(frame, frame.points.size() - 1);
            if (frame.nFinal >= 0)
            {
                // Round: on along the ring, over its own stitches, to where the last ring beyond lies beside it.
                const std::vector<DPoint>& points = frame.points;
                size_t j = points.size() - 1;
                if (Near(points[j], frame.nFinal) == HUGE_VAL && points.size() >= 3)
                {
                    j = beside(points, 1, points.size() - 2, frame.nFinal);
                    emit(frame.nRing, std::vector<DPoint>(points.begin(), points.begin() + static_cast<long>(j) + 1),
                         true);
                }
                const int nFinal = frame.nFinal;
                stack.pop_back();
                stack.push_back(open(nFinal, entered(nFinal, at), false, tree));
                continue;
            }
            const bool bReturns = frame.bReturns;
            stack.pop_back();
            if (bReturns && !stack.empty())
                resume(stack.back());
        }
        // A part of the region not reached yet: a move to its nearest ring, off sewn rings where it can be.
        nRoot = -1;
        double dBest = HUGE_VAL;
        std::vector<std::pair<double, int>> candidates;
        for (size_t r = 0; r < m_rings.size(); ++r)
            if (!sewn[r])
            {
                double dDistance = HUGE_VAL;
                m_rings[r].Project(at, &dDistance);
                candidates.emplace_back(dDistance, static_cast<int>(r));
            }
        std::sort(candidates.begin(), candidates.end());
        for (const auto& [dDistance, n] : candidates)
        {
            if (dDistance >= dBest)
                break;
            const DPoint to = m_rings[n].At(m_rings[n].Project(at));
            const double dCost =
                dDistance * (CrossesSewn(at, to, sewn) || m_region.OverHole(at, to) ? MOVE_FACTOR : 1.0);
            if (dCost < dBest)
                dBest = dCost, nRoot = n;
        }
        if (nRoot >= 0)
            dRootStart = entered(nRoot, at);
    }
    return out;
}
