#include "CRingTour.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
const double REACH = 1.5;          // rings this many spacings apart lie side by side
const double MOVE_FACTOR = 100.0;  // a move over sewn rings counts this many times its length
const double MAX_CELLS_ACROSS = 2000.0;
const double ROUNDING = 1e-6;   // far more than the rounding of a point's coordinates
const size_t CHUNK_PIECES = 8;  // a ring's pieces boxed together
const int MAX_TREE_LEVELS = 64;
const double LOOK_AHEAD = 4.0;  // samples a look at a ring's pieces near a sample serves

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

CRingTour::Box CRingTour::Box::Of(const DPoint* pFirst, const DPoint* pEnd)
{
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (const DPoint* p = pFirst; p != pEnd; ++p)
    {
        dLeft = std::min(dLeft, p->x), dTop = std::min(dTop, p->y);
        dRight = std::max(dRight, p->x), dBottom = std::max(dBottom, p->y);
    }
    // Rounded outwards, so that the box holds the points.
    auto down = [](double d) {
        const float f = static_cast<float>(d);
        return f > d ? std::nextafter(f, -HUGE_VALF) : f;
    };
    auto up = [](double d) {
        const float f = static_cast<float>(d);
        return f < d ? std::nextafter(f, HUGE_VALF) : f;
    };
    return Box{down(dLeft), down(dTop), up(dRight), up(dBottom)};
}

void CRingTour::Box::Widen(const Box& other)
{
    fLeft = std::min(fLeft, other.fLeft), fTop = std::min(fTop, other.fTop);
    fRight = std::max(fRight, other.fRight), fBottom = std::max(fBottom, other.fBottom);
}

bool CRingTour::Box::Near(const Box& other, double dDistance) const
{
    // Grown by a hair more, for points a rounding off the pieces they were taken on.
    const double d = dDistance + ROUNDING;
    return other.fLeft <= fRight + d && fLeft <= other.fRight + d && other.fTop <= fBottom + d &&
           fTop <= other.fBottom + d;
}

double CRingTour::Box::Gap(const DPoint& p) const
{
    const double dx = std::max({0.0, fLeft - p.x, p.x - fRight});
    const double dy = std::max({0.0, fTop - p.y, p.y - fBottom});
    return std::sqrt(dx * dx + dy * dy) - ROUNDING;
}

void CRingTour::Link()
{
    if (!BoxPieces())
        return;
    const std::vector<Box> boxes = Boxes();
    const std::vector<std::vector<int>> levels = ByLevel(boxes);
    // stamps[n] == r: ring n is known to ring r as a neighbour (or is r itself).
    std::vector<int> stamps(m_rings.size(), -1);
    std::vector<int> unknown;
    std::vector<Watch> watches;
    std::vector<std::pair<int, int>> found;  // (the first cell round the sample holding it, ring)
    // Each ring looked at every half reach along it for rings of its level and the levels beside it within the
    // reach, found in the order in which the cells round the sample list them.
    for (size_t r = 0; r < m_rings.size(); ++r)
    {
        const int nRing = static_cast<int>(r);
        for (int n : m_neighbours[r])
            stamps[n] = nRing;
        stamps[r] = nRing;
        Unknown(nRing, boxes, levels, stamps, unknown);
        watches.resize(unknown.size());
        for (size_t w = 0; w < unknown.size(); ++w)
            watches[w].nRing = unknown[w], watches[w].nUntil = -1, watches[w].pieces.clear();
        const CPolyline& ring = m_rings[r];
        const int nSamples = static_cast<int>(std::ceil(ring.Length() / (m_dReach / 2.0)));
        const double dStep = ring.Length() / std::max(1, nSamples);
        for (int k = 0; k < nSamples && !watches.empty(); ++k)
        {
            // Nothing to look at before the first watch runs out, where no watch keeps pieces near.
            int nIdle = nSamples;
            for (const Watch& watch : watches)
                nIdle = std::min(nIdle, watch.pieces.empty() ? watch.nUntil : k - 1);
            if (nIdle >= k)
            {
                k = nIdle;
                continue;
            }
            const DPoint p = ring.At(ring.Length() * k / nSamples);
            found.clear();
            for (Watch& watch : watches)
            {
                if (watch.nUntil < k)
                    Look(p, k, dStep, watch);
                if (Reaches(p, watch))
                    found.emplace_back(0, watch.nRing);
            }
            if (found.size() > 1)
            {
                for (auto& [nCell, n] : found)
                    nCell = FirstCell(p, n);
                std::sort(found.begin(), found.end());
            }
            for (const auto& [nCell, n] : found)
            {
                stamps[n] = nRing;
                watches.erase(
                    std::find_if(watches.begin(), watches.end(), [&](const Watch& watch) { return watch.nRing == n; }));
                m_neighbours[r].push_back(n);
                m_neighbours[n].push_back(nRing);
            }
        }
    }
}

void CRingTour::Look(const DPoint& p, int k, double dStep, Watch& watch) const
{
    // The samples up to LOOK_AHEAD on lie at most that many steps from p along the ring.
    const double dLookOut = m_dReach + LOOK_AHEAD * dStep;
    watch.pieces.clear();
    double dBeyond = HUGE_VAL;
    const double dPassed = Walk(
        watch.nRing, [&](const Box& box) { return box.Gap(p); }, dLookOut,
        [&](size_t nLeaf) {
            LeafPieces(watch.nRing, nLeaf, [&](size_t i, const DPoint& a, const DPoint& b) {
                const double d = SegmentDistance(p, a, b);
                if (d <= dLookOut)
                    watch.pieces.push_back(i);
                else
                    dBeyond = std::min(dBeyond, d);
            });
        });
    // The pieces not kept stay beyond the reach of the samples nearer along the ring than they lie beyond it.
    const double dSkip = std::floor((std::min(dBeyond, dPassed) - m_dReach - ROUNDING) / dStep);
    watch.nUntil = k + static_cast<int>(std::clamp(dSkip, 0.0, static_cast<double>(INT_MAX - k)));
}

bool CRingTour::Reaches(const DPoint& p, const Watch& watch) const
{
    const std::vector<DPoint>& points = m_rings[watch.nRing].Points();
    return std::any_of(watch.pieces.begin(), watch.pieces.end(),
                       [&](size_t i) { return SegmentDistance(p, points[i], points[i + 1]) <= m_dReach; });
}

bool CRingTour::BoxPieces()
{
    m_firstBoxes.assign(1, 0);
    size_t nBoxes = 0;
    for (const CPolyline& ring : m_rings)
        for (size_t nCount = (std::max<size_t>(1, ring.Points().size()) - 1 + CHUNK_PIECES - 1) / CHUNK_PIECES;
             nCount > 0; nCount = nCount > 1 ? (nCount + 1) / 2 : 0)
            nBoxes += nCount;
    m_boxes.reserve(nBoxes);
    for (const CPolyline& ring : m_rings)
    {
        const std::vector<DPoint>& points = ring.Points();
        size_t nFrom = m_boxes.size();
        for (size_t i = 0; i + 1 < points.size(); i += CHUNK_PIECES)
            m_boxes.push_back(Box::Of(&points[i], &points[std::min(i + CHUNK_PIECES, points.size() - 1)] + 1));
        for (size_t nCount = m_boxes.size() - nFrom; nCount > 1; nCount = (nCount + 1) / 2)
        {
            for (size_t j = 0; j < nCount; j += 2)
            {
                Box box = m_boxes[nFrom + j];
                if (j + 1 < nCount)
                    box.Widen(m_boxes[nFrom + j + 1]);
                m_boxes.push_back(box);
            }
            nFrom += nCount;
        }
        m_firstBoxes.push_back(m_boxes.size());
    }
    double dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    m_dLeft = m_dTop = HUGE_VAL;
    for (const CPolyline& ring : m_rings)
        for (const DPoint& p : ring.Points())
        {
            m_dLeft = std::min(m_dLeft, p.x), m_dTop = std::min(m_dTop, p.y);
            dRight = std::max(dRight, p.x), dBottom = std::max(dBottom, p.y);
        }
    if (!(m_dReach > 0.0) || !(dRight >= m_dLeft) || !(dBottom >= m_dTop))
        return false;
    // Cells a reach wide, fewer and wider on a very large region.
    m_dCell = std::max({m_dReach, (dRight - m_dLeft) / MAX_CELLS_ACROSS, (dBottom - m_dTop) / MAX_CELLS_ACROSS});
    m_nColumns = static_cast<int>((dRight - m_dLeft) / m_dCell) + 1;
    m_nRows = static_cast<int>((dBottom - m_dTop) / m_dCell) + 1;
    return true;
}

template <class Measure, class Visit>
double CRingTour::Walk(int nRing, Measure measure, const double& dLimit, Visit visit) const
{
    double dPassed = HUGE_VAL;
    const size_t nPieces = std::max<size_t>(1, m_rings[nRing].Points().size()) - 1;
    if (nPieces == 0)
        return dPassed;
    // The tree's levels, leaves first.
    size_t starts[MAX_TREE_LEVELS], counts[MAX_TREE_LEVELS];
    int nLevels = 0;
    for (size_t nStart = m_firstBoxes[nRing], nCount = (nPieces + CHUNK_PIECES - 1) / CHUNK_PIECES;;
         nStart += nCount, nCount = (nCount + 1) / 2)
    {
        starts[nLevels] = nStart, counts[nLevels++] = nCount;
        if (nCount == 1)
            break;
    }
    // Boxes nearer first, each passed over when it lies beyond the limit by the time it comes.
    struct Node
    {
        double dFar;
        int nLevel;
        size_t nIndex;
    };
    Node stack[2 * MAX_TREE_LEVELS];
    int nTop = 0;
    stack[nTop++] = Node{measure(m_boxes[starts[nLevels - 1]]), nLevels - 1, 0};
    while (nTop > 0)
    {
        const Node node = stack[--nTop];
        if (node.dFar > dLimit)
        {
            dPassed = std::min(dPassed, node.dFar);
            continue;
        }
        if (node.nLevel == 0)
        {
            visit(node.nIndex);
            continue;
        }
        const int nBelow = node.nLevel - 1;
        const size_t nLeft = 2 * node.nIndex;
        Node left{measure(m_boxes[starts[nBelow] + nLeft]), nBelow, nLeft};
        if (nLeft + 1 < counts[nBelow])
        {
            Node right{measure(m_boxes[starts[nBelow] + nLeft + 1]), nBelow, nLeft + 1};
            if (right.dFar > left.dFar)
                std::swap(left, right);
            stack[nTop++] = left;  // the farther, for later
            stack[nTop++] = right;
        }
        else
            stack[nTop++] = left;
    }
    return dPassed;
}

std::vector<CRingTour::Box> CRingTour::Boxes() const
{
    std::vector<Box> boxes(m_rings.size());
    for (size_t r = 0; r < m_rings.size(); ++r)
        if (m_firstBoxes[r + 1] > m_firstBoxes[r])
            boxes[r] = m_boxes[m_firstBoxes[r + 1] - 1];  // the tree's root
    return boxes;
}

std::vector<std::vector<int>> CRingTour::ByLevel(const std::vector<Box>& boxes) const
{
    std::vector<std::vector<int>> levels;
    for (size_t r = 0; r < m_rings.size(); ++r)
    {
        const size_t nLevel = static_cast<size_t>(std::max(0, m_levels[r]));
        if (nLevel >= levels.size())
            levels.resize(nLevel + 1);
        levels[nLevel].push_back(static_cast<int>(r));
    }
    for (std::vector<int>& level : levels)
        std::sort(level.begin(), level.end(), [&](int a, int b) { return boxes[a].fLeft < boxes[b].fLeft; });
    return levels;
}

void CRingTour::Unknown(int nRing, const std::vector<Box>& boxes, const std::vector<std::vector<int>>& levels,
                        const std::vector<int>& stamps, std::vector<int>& unknown) const
{
    unknown.clear();
    const Box& box = boxes[nRing];
    for (int nLevel = m_levels[nRing] - 1; nLevel <= m_levels[nRing] + 1; ++nLevel)
    {
        if (nLevel < 0 || static_cast<size_t>(nLevel) >= levels.size())
            continue;
        for (int n : levels[nLevel])
        {
            if (boxes[n].fLeft > box.fRight + m_dReach + ROUNDING)
                break;
            if (stamps[n] != nRing && box.Near(boxes[n], m_dReach))
                unknown.push_back(n);
        }
    }
}

template <class Visit>
void CRingTour::LeafPieces(int nRing, size_t nLeaf, Visit visit) const
{
    const std::vector<DPoint>& points = m_rings[nRing].Points();
    for (size_t i = nLeaf * CHUNK_PIECES; i < std::min((nLeaf + 1) * CHUNK_PIECES, points.size() - 1); ++i)
        visit(i, points[i], points[i + 1]);
}

int CRingTour::FirstCell(const DPoint& p, int nRing) const
{
    const int nColumn = static_cast<int>(std::floor((p.x - m_dLeft) / m_dCell));
    const int nRow = static_cast<int>(std::floor((p.y - m_dTop) / m_dCell));
    int nFirst = INT_MAX;
    std::vector<size_t> cells;
    auto measure = [&](const Box& box) { return box.Gap(p); };
    Walk(nRing, measure, m_dReach, [&](size_t nLeaf) {
        LeafPieces(nRing, nLeaf, [&](size_t, const DPoint& a, const DPoint& b) {
            if (SegmentDistance(p, a, b) > m_dReach)
                return;
            for (size_t nCell : PieceCells(a, b, cells))
            {
                const int x = static_cast<int>(nCell % m_nColumns) - nColumn;
                const int y = static_cast<int>(nCell / m_nColumns) - nRow;
                if (std::abs(x) <= 1 && std::abs(y) <= 1)
                    nFirst = std::min(nFirst, (y + 1) * 3 + x + 1);
            }
        });
    });
    return nFirst;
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
    return cells;
}

double CRingTour::Near(const DPoint& p, int nRing) const
{
    double dBest = HUGE_VAL;
    Walk(
        nRing, [&](const Box& box) { return box.Gap(p); }, m_dReach,
        [&](size_t nLeaf) {
            LeafPieces(nRing, nLeaf, [&](size_t, const DPoint& a, const DPoint& b) {
                dBest = std::min(dBest, SegmentDistance(p, a, b));
            });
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
    const DPoint ends[] = {a, b};
    const Box way = Box::Of(std::begin(ends), std::end(ends));
    double dLimit = 0.0;  // below 0 once a crossing is found
    for (size_t r = 0; r < m_rings.size() && dLimit == 0.0; ++r)
    {
        if (!sewn[r])
            continue;
        const int nRing = static_cast<int>(r);
        Walk(
            nRing, [&](const Box& box) { return box.Near(way, 0.0) ? 0.0 : 1.0; }, dLimit,
            [&](size_t nLeaf) {
                LeafPieces(nRing, nLeaf, [&](size_t, const DPoint& c, const DPoint& d) {
                    if (ProperlyCross(a, b, c, d))
                        dLimit = -1.0;
                });
            });
    }
    return dLimit < 0.0;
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
            // Round: on along the ring, over its own stitches, to where the last ring beyond lies beside it.
            std::vector<DPoint> over;
            if (frame.nFinal >= 0)
            {
                const std::vector<DPoint>& points = frame.points;
                if (Near(points.back(), frame.nFinal) == HUGE_VAL && points.size() >= 3)
                {
                    const size_t j = beside(points, 1, points.size() - 2, frame.nFinal);
                    over.assign(points.begin(), points.begin() + static_cast<long>(j) + 1);
                }
            }
            // A ring sewn in one piece is done with its points: they become the pass.
            if (frame.nAt == SIZE_MAX && !frame.bResume)
                emit(frame.nRing, std::move(frame.points), false);
            else
                sew(frame, frame.points.size() - 1);
            if (frame.nFinal >= 0)
            {
                emit(frame.nRing, std::move(over), true);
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
            const double dCost = dDistance * (CrossesSewn(at, to, sewn) || m_region.Leaves(at, to) ? MOVE_FACTOR : 1.0);
            if (dCost < dBest)
                dBest = dCost, nRoot = n;
        }
        if (nRoot >= 0)
            dRootStart = entered(nRoot, at);
    }
    return out;
}
