/*
 * Cuts a region's outlines with horizontal rows and gathers the stretches of each row inside the
 * region (pieces) into sections, stacks of pieces on consecutive rows that the outline joins
 * directly on both sides. It then plans the order in which sections are sewn and the travel
 * between them. The crossings that bound a section's first and last pieces become nodes of a
 * graph. Its edges are pieces, section sides, ways between a section's outer two rows, and
 * stretches of outline, each recording how much of its length lies on which section's rows. Plan
 * runs Dijkstra searches over that graph, with ways over sewn rows made dearer, looks one section
 * ahead, and avoids choices whose rows would cut off sections still to come. The constructor's
 * steps must run in order, since each fills tables the next one reads.
 */
#include "CRowSections.h"

#include "CRunStitcher.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const double SEWN_FACTOR = 10.0;  // a way over sewn rows counts this many times its length
const double NO_WAY = std::numeric_limits<double>::infinity();
const double STRANDED = 1e15;     // the look ahead's cost when the rest can only be jumped to
const size_t CANDIDATES = 6;      // sections looked further from at each choice
const size_t SEEN_CORNERS = 16;   // corners tried straight from a point
// Points closer than this count as one point when a way is appended to.
const double SAME_POINT = 1e-9;
const double ALONG = 3.0;         // a way this far beyond a row's end (0.3 mm) still lies on the row
const double SAMPLE = 1.0;        // the outline is looked at every 0.1 mm for the rows it lies on
const double ON_ROWS = 1e-6;      // slack on a row's gap, so that the next row's line lies on the row
const double MOST_REACH = 10.0;   // a way farther than this (1 mm) across from a row lies beside it, not on it
const double STEP_GAPS = 3.0;     // a step between rows of a section may be this many times their gap

// Adds p unless it repeats the way's last point, so joined legs do not double their shared ends.
void Append(std::vector<DPoint>& way, const DPoint& p)
{
    if (way.empty() || Distance(way.back(), p) > SAME_POINT)
        way.push_back(p);
}

void Append(std::vector<DPoint>& way, const std::vector<DPoint>& more)
{
    for (const DPoint& p : more)
        Append(way, p);
}
}  // namespace

// The state of one shortest-way search, kept between searches so that each resets only what it touched.
struct CRowSections::Search
{
    using Entry = std::pair<double, int>;
    // Per node, the cheapest cost found so far; NO_WAY for nodes this search has not reached.
    std::vector<double> dist;
    std::vector<int> via;  // the edge each node was reached by
    // The nodes whose dist was set, so that Reset restores only those instead of the whole array.
    std::vector<int> touched;
    // A min-heap by cost (std::greater), holding stale entries that Go skips rather than removing
    // them.
    std::vector<Entry> heap;

    // Sized once for the node count; searches reuse it, so every node index must be below nNodes.
    explicit Search(size_t nNodes) : dist(nNodes, NO_WAY), via(nNodes, -1) {}
    // Runs from node nFrom, handing each node to stop (in order of its distance) until stop says so.
    template <class TStop>
    void Run(const CRowSections& owner, int nFrom, const Progress& sewn, TStop stop)
    {
        Reset();
        Relax(nFrom, 0.0, -1);
        Go(owner, sewn, stop);
    }
    // From several nodes, each already that far.
    template <class TStop>
    void Run(const CRowSections& owner, const std::vector<Seed>& seeds, const Progress& sewn, TStop stop)
    {
        Reset();
        for (const Seed& seed : seeds)
            Relax(seed.nNode, seed.dCost, -1);
        Go(owner, sewn, stop);
    }

    // Reaches a node that far by an edge, if that is nearer than it was.
    void Relax(int nNode, double d, int nEdge)
    {
        // The negated test also turns away a NaN cost, which never compares less.
        if (!(d < dist[nNode]))
            return;
        // First time reached in this run: remembered for the next Reset.
        if (dist[nNode] == NO_WAY)
            touched.push_back(nNode);
        dist[nNode] = d;
        via[nNode] = nEdge;
        heap.push_back({d, nNode});
        std::push_heap(heap.begin(), heap.end(), std::greater<Entry>());
    }

private:
    void Reset()
    {
        for (int n : touched)
        {
            dist[n] = NO_WAY;
            via[n] = -1;
        }
        touched.clear();
        heap.clear();
    }
    template <class TStop>
    void Go(const CRowSections& owner, const Progress& sewn, TStop stop)
    {
        // Plain Dijkstra with lazy deletion: each node is settled at its smallest cost, and the
        // stop callback sees nodes in order of cost.
        while (!heap.empty())
        {
            std::pop_heap(heap.begin(), heap.end(), std::greater<Entry>());
            const Entry top = heap.back();
            heap.pop_back();
            // An entry pushed before a cheaper one was found for the same node; the node was
            // already handled.
            if (top.first > dist[top.second])
                continue;
            // Stop sees the node before its edges are followed, and may itself relax further nodes
            // (Candidates does).
            if (stop(top.second))
                return;
            for (int nEdge : owner.EdgesAt(top.second))
            {
                const Edge& edge = owner.m_edges[nEdge];
                // The edge's cost depends on what is sewn, so the same graph gives different ways
                // as sewing goes on.
                Relax(edge.nA == top.second ? edge.nB : edge.nA, top.first + owner.Weight(nEdge, sewn), nEdge);
            }
        }
    }
};

// The steps run in order: crossings, then pieces from them, sections from pieces, reaches from the
// kept rows, and ways, whose touches need the reaches.
CRowSections::CRowSections(const std::vector<std::vector<DPoint>>& rings, const std::vector<double>& rows,
                           double dStep)
    : m_rings(rings), m_rows(rows), m_dStep(dStep)
{
    FindCrossings(rings, rows);
    GatherPieces();
    GatherSections();
    // Each row's reach is the wider of its gaps to its neighbour rows, capped at MOST_REACH. With
    // rows at 0, 4 and 6, the reaches are 4, 4 and 2, and with ALONG 3 m_dAllowed becomes at least
    // 4 + 6 = 10.
    m_reach.assign(m_nRows, 0.0);
    for (size_t r = 0; r < m_nRows; ++r)
    {
        if (r > 0)
            m_reach[r] = std::max(m_reach[r], rows[r] - rows[r - 1]);
        if (r + 1 < m_nRows)
            m_reach[r] = std::max(m_reach[r], rows[r + 1] - rows[r]);
        m_reach[r] = std::min(m_reach[r], MOST_REACH);
        m_dAllowed = std::max(m_dAllowed, m_reach[r] + 2.0 * ALONG);
    }
    BuildWays();
}

// Lists every crossing of a ring edge with a row, ring by ring and in order along each ring,
// limiting the rows kept so the total stays within MAX_CROSSINGS. Rows are taken as sorted
// ascending, since they are binary searched.
void CRowSections::FindCrossings(const std::vector<std::vector<DPoint>>& rings, const std::vector<double>& rows)
{
    // Per point, the first row not above it, each looked up once.
    std::vector<std::vector<size_t>> firstRow(rings.size());
    for (size_t j = 0; j < rings.size(); ++j)
        for (const DPoint& p : rings[j])
            firstRow[j].push_back(static_cast<size_t>(std::lower_bound(rows.begin(), rows.end(), p.y) - rows.begin()));
    // Each edge crosses the rows with lo <= y < hi (the rule that counts a corner on a row once).
    auto span = [&firstRow](size_t j, size_t i, size_t k, const DPoint& a, const DPoint& b, size_t& r0, size_t& r1) {
        // The edge spans rows with lo <= y < hi, so a corner lying exactly on a row is counted by
        // only one of its two edges.
        const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        // Horizontal edges cross no row; non-finite coordinates, NaN included, are left out as
        // well.
        if (!(lo < hi) || !std::isfinite(a.x) || !std::isfinite(b.x) || !std::isfinite(lo) || !std::isfinite(hi))
            return false;
        // For a.y = 1.5, b.y = 4 and rows at 0, 2 and 4, r0 = 1 and r1 = 2: only the row at 2 is
        // crossed, and the row at 4 falls to the next edge.
        r0 = a.y < b.y ? firstRow[j][i] : firstRow[j][k];
        r1 = a.y < b.y ? firstRow[j][k] : firstRow[j][i];
        return r0 < r1;
    };
    auto forEachEdge = [&rings](auto work) {
        for (size_t j = 0; j < rings.size(); ++j)
            for (size_t i = 0; i < rings[j].size(); ++i)
            {
                const size_t k = i + 1 < rings[j].size() ? i + 1 : 0;
                work(j, i, k, rings[j][i], rings[j][k]);
            }
    };
    // The rows whose crossings stay within the limit.
    std::vector<long long> diff(rows.size() + 1, 0);
    // First pass: a difference array, so that nRunning below is the number of crossings on each
    // row.
    forEachEdge([&](size_t j, size_t i, size_t k, const DPoint& a, const DPoint& b) {
        size_t r0 = 0, r1 = 0;
        if (span(j, i, k, a, b, r0, r1))
            ++diff[r0], --diff[r1];
    });
    long long nRunning = 0, nTotal = 0;
    m_nRows = 0;
    // Rows are kept from the top until the next one would push the total past MAX_CROSSINGS; rows
    // beyond get no crossings, pieces or sections.
    while (m_nRows < rows.size() && nTotal + (nRunning + diff[m_nRows]) <= MAX_CROSSINGS)
    {
        nRunning += diff[m_nRows];
        nTotal += nRunning;
        ++m_nRows;
    }
    // The first pass counted exactly the crossings of the kept rows, so the second pass does not
    // reallocate.
    m_crossings.reserve(static_cast<size_t>(nTotal));
    m_ringStart.assign(rings.size() + 1, 0);
    size_t nRingStart = 0;
    forEachEdge([&](size_t j, size_t i, size_t k, const DPoint& a, const DPoint& b) {
        // A ring's first edge: its crossings start here.
        if (i == 0)
            nRingStart = m_crossings.size();
        size_t r0 = 0, r1 = 0;
        if (span(j, i, k, a, b, r0, r1) && r0 < m_nRows)
        {
            r1 = std::min(r1, m_nRows);
            const bool bDown = a.y < b.y;
            // Crossings are pushed in the edge's direction (rows top to bottom going down, bottom
            // to top going up), so consecutive crossings in m_crossings follow the ring round.
            for (size_t k = 0; k < r1 - r0; ++k)
            {
                const size_t r = bDown ? r0 + k : r1 - 1 - k;
                Crossing c;
                c.nRow = static_cast<int>(r);
                // Linear interpolation along the edge; span guarantees b.y differs from a.y.
                c.x = a.x + (rows[r] - a.y) * (b.x - a.x) / (b.y - a.y);
                c.nEdge = static_cast<int>(i);
                c.bDown = bDown;
                m_crossings.push_back(c);
            }
        }
        // After a ring's last edge: a ring with no crossings in the kept rows is recorded as
        // floating, else its first and last crossings are marked so Before and After can wrap
        // round it.
        if (i + 1 == rings[j].size())
        {
            const size_t nEnd = m_crossings.size();
            m_ringStart[j + 1] = static_cast<int>(nEnd);
            if (nEnd == nRingStart)
                m_floating.push_back(static_cast<int>(j));
            else
                m_crossings[nRingStart].bFirst = m_crossings[nEnd - 1].bLast = true;
        }
    });
    // A ring without points never reaches the end-of-ring step, leaving its start at 0; carrying
    // the previous start forward keeps m_ringStart non-decreasing, which RingOf's binary search
    // needs.
    for (size_t j = 0; j < rings.size(); ++j)  // a ring without points has no crossings
        m_ringStart[j + 1] = std::max(m_ringStart[j + 1], m_ringStart[j]);
}

// With starts {0, 4, 4, 9}, crossing 4 finds 9 at index 3 and so ring 2, passing over ring 1,
// which has no crossings.
int CRowSections::RingOf(int nCrossing) const
{
    // The last ring starting at or before it: rings without crossings start where the next one does.
    const auto next = std::upper_bound(m_ringStart.begin(), m_ringStart.end(), nCrossing);
    return static_cast<int>(next - m_ringStart.begin()) - 1;
}

// The crossing before along the ring, wrapping from the ring's first crossing to its last.
int CRowSections::Before(int nCrossing) const
{
    return m_crossings[nCrossing].bFirst ? m_ringStart[RingOf(nCrossing) + 1] - 1 : nCrossing - 1;
}

// The crossing after along the ring, wrapping from the ring's last back to its first.
int CRowSections::After(int nCrossing) const
{
    return m_crossings[nCrossing].bLast ? m_ringStart[RingOf(nCrossing)] : nCrossing + 1;
}

// Sorts crossings by row and by x, pairs them into pieces, and indexes each row's first piece.
void CRowSections::GatherPieces()
{
    // By row (counted into place), then by x within each row.
    std::vector<int> rowStart(m_nRows + 1, 0);
    // Counting sort: rowStart[r] becomes the index in order where row r's crossings begin.
    for (const Crossing& c : m_crossings)
        ++rowStart[c.nRow + 1];
    for (size_t r = 0; r < m_nRows; ++r)
        rowStart[r + 1] += rowStart[r];
    std::vector<int> order(m_crossings.size());
    std::vector<int> next(rowStart.begin(), rowStart.end() - 1);
    for (size_t i = 0; i < m_crossings.size(); ++i)
        order[next[m_crossings[i].nRow]++] = static_cast<int>(i);
    // One row's crossings sorted at a time, in room that stays in the cache rather than a copy of them all.
    std::vector<std::pair<double, int>> row;
    for (size_t r = 0; r < m_nRows; ++r)
    {
        row.clear();
        for (int i = rowStart[r]; i < rowStart[r + 1]; ++i)
            row.push_back({m_crossings[order[i]].x, order[i]});
        std::sort(row.begin(), row.end());
        for (size_t k = 0; k < row.size(); ++k)
            order[rowStart[r] + k] = row[k].second;
    }
    m_pieces.reserve(m_crossings.size() / 2);
    // Pairs consecutive crossings of a row, first with second, third with fourth, so each piece is
    // a stretch of the row inside the region by the even-odd rule.
    for (size_t i = 0; i + 1 < order.size();)
    {
        if (m_crossings[order[i]].nRow != m_crossings[order[i + 1]].nRow)
        {
            ++i;  // an odd crossing (not a closed ring): the row's last one is left alone
            continue;
        }
        Piece piece;
        piece.nRow = m_crossings[order[i]].nRow;
        piece.nLow = order[i];
        piece.nHigh = order[i + 1];
        m_crossings[piece.nLow].nPiece = m_crossings[piece.nHigh].nPiece = static_cast<int>(m_pieces.size());
        m_pieces.push_back(piece);
        i += 2;
    }
    // Filled backwards, each row keeps its lowest piece index; the second pass gives rows without
    // pieces the next row's start, so [m_rowStart[r], m_rowStart[r + 1]) is always row r's pieces,
    // empty when it has none.
    m_rowStart.assign(m_nRows + 1, static_cast<int>(m_pieces.size()));
    for (size_t p = m_pieces.size(); p-- > 0;)
        m_rowStart[m_pieces[p].nRow] = static_cast<int>(p);
    for (size_t r = m_nRows; r-- > 0;)
        m_rowStart[r] = std::min(m_rowStart[r], m_rowStart[r + 1]);
}

// The neighbouring crossing along the outline going down (towards the next row, larger y) when
// bDown, else going up; a crossing running the other way reads the ring backwards.
int CRowSections::Beyond(int nCrossing, bool bDown) const
{
    const Crossing& c = m_crossings[nCrossing];
    return c.bDown == bDown ? After(nCrossing) : Before(nCrossing);
}

// Pieces come in row order, so the piece directly above, if joined, already has its section when
// this one is reached.
void CRowSections::GatherSections()
{
    m_sectionOf.assign(m_pieces.size(), -1);
    for (size_t p = 0; p < m_pieces.size(); ++p)
    {
        const Piece& piece = m_pieces[p];
        // Where the outline leads up from each end of this piece.
        const int nLow = Beyond(piece.nLow, false), nHigh = Beyond(piece.nHigh, false);
        const int nAbove = m_crossings[nLow].nPiece;
        // Joined only when both ends lead straight up to the two ends of one piece on the row just
        // above, with no other crossing between.
        const bool bAbove = nAbove >= 0 && m_crossings[nLow].nRow == piece.nRow - 1 &&
                            m_pieces[nAbove].nLow == nLow && m_pieces[nAbove].nHigh == nHigh;
        // The longest outline allowed between the rows: with dStep 2 and a row gap of 4, max(2, 3
        // × 4) = 12.
        const double dLongest =
            std::max(m_dStep, STEP_GAPS * (bAbove ? m_rows[piece.nRow] - m_rows[piece.nRow - 1] : 0.0));
        // Both sides must run up within that length; a long wandering side starts a new section.
        const bool bJoined = bAbove && ChainLength(piece.nLow, !m_crossings[piece.nLow].bDown) <= dLongest &&
                             ChainLength(piece.nHigh, !m_crossings[piece.nHigh].bDown) <= dLongest;
        if (bJoined)
        {
            m_sectionOf[p] = m_sectionOf[nAbove];
        }
        else
        {
            m_sectionOf[p] = static_cast<int>(m_sections.size());
            m_sections.emplace_back();
        }
        m_sections[m_sectionOf[p]].push_back(static_cast<int>(p));
    }
}

DPoint CRowSections::At(int nCrossing) const
{
    const Crossing& c = m_crossings[nCrossing];
    return DPoint{c.x, m_rows[c.nRow]};
}

// Visits the crossing, the ring's corners up to its neighbour in that direction, then the
// neighbour.
template <class TVisit>
void CRowSections::ForChain(int nCrossing, bool bForward, TVisit visit) const
{
    // A chain read backwards is the same stretch as the forward one from nOther, so edges are
    // found from the first crossing in forward order.
    const int nOther = bForward ? After(nCrossing) : Before(nCrossing);
    const int nFirst = bForward ? nCrossing : nOther;  // the chain read forward starts here
    const Crossing& first = m_crossings[nFirst];
    const Crossing& last = m_crossings[bForward ? nOther : nCrossing];
    const std::vector<DPoint>& ring = m_rings[RingOf(nFirst)];
    visit(At(nCrossing));
    // The ring's points between them in the chain's direction; none along the same edge further on.
    if (!(last.nEdge == first.nEdge && !first.bLast))
    {
        // Reached when the crossings lie on different edges, or on one edge with the chain
        // wrapping from the ring's last crossing round to its first, which passes all n corners.
        const size_t n = ring.size();
        const size_t nFirstEdge = static_cast<size_t>(first.nEdge), nLastEdge = static_cast<size_t>(last.nEdge);
        // The corners after the first crossing's edge up to the last crossing's edge start. With n
        // = 5, first edge 3 and last edge 1, forward visits 4, 0 and 1; backward visits them as 1,
        // 0, 4.
        const size_t nEnd = bForward ? nLastEdge : (nFirstEdge + 1) % n;
        for (size_t i = bForward ? (nFirstEdge + 1) % n : nLastEdge;; i = bForward ? (i + 1) % n : (i + n - 1) % n)
        {
            visit(ring[i]);
            if (i == nEnd)
                break;
        }
    }
    visit(At(nOther));
}

void CRowSections::Chain(int nCrossing, bool bForward, std::vector<DPoint>& way) const
{
    ForChain(nCrossing, bForward, [&way](const DPoint& p) { Append(way, p); });
}

// The chain's length, summed without building its points.
double CRowSections::ChainLength(int nCrossing, bool bForward) const
{
    double dLength = 0.0;
    // Null until the first point, so the first point adds no length.
    const DPoint* pLast = nullptr;
    DPoint last;
    ForChain(nCrossing, bForward, [&](const DPoint& p) {
        dLength += pLast != nullptr ? Distance(last, p) : 0.0;
        last = p;
        pLast = &last;
    });
    return dLength;
}

std::vector<DPoint> CRowSections::Chain(int nCrossing, bool bForward) const
{
    std::vector<DPoint> way;
    Chain(nCrossing, bForward, way);
    return way;
}

// The outline from the crossing towards the next row down (bDown) or up, whichever way the ring
// runs there.
void CRowSections::Side(int nCrossing, bool bDown, std::vector<DPoint>& way) const
{
    Chain(nCrossing, m_crossings[nCrossing].bDown == bDown, way);
}

// Whether the outline going outward from the section's end piece comes straight back to the
// piece's other end, capping the section with no crossing between.
bool CRowSections::IsClosed(int nSection, bool bTop) const
{
    const Piece& end = m_pieces[bTop ? m_sections[nSection].front() : m_sections[nSection].back()];
    return Beyond(end.nLow, !bTop) == end.nHigh;
}

// The outermost point of the section at that end: the cap's highest (or lowest) point when closed,
// else the end piece's low crossing.
DPoint CRowSections::Tip(int nSection, bool bTop) const
{
    const Piece& end = m_pieces[bTop ? m_sections[nSection].front() : m_sections[nSection].back()];
    DPoint tip = At(end.nLow);
    if (!IsClosed(nSection, bTop))
        return tip;
    for (const DPoint& p : Chain(end.nLow, m_crossings[end.nLow].bDown != bTop))
        if (bTop ? p.y < tip.y : p.y > tip.y)
            tip = p;
    return tip;
}

// The sum of the way's segment lengths; 0 for fewer than two points.
double CRowSections::Length(const std::vector<DPoint>& way)
{
    double dLength = 0.0;
    for (size_t i = 1; i < way.size(); ++i)
        dLength += Distance(way[i - 1], way[i]);
    return dLength;
}

// Nodes are made only for crossings some edge uses, numbered as first met.
int CRowSections::AddNode(int nCrossing)
{
    if (m_nodeOf[nCrossing] < 0)
    {
        m_nodeOf[nCrossing] = static_cast<int>(m_crossingOf.size());
        m_crossingOf.push_back(nCrossing);
    }
    return m_nodeOf[nCrossing];
}

// Stores the edge with its touches merged per section, each capped at the edge's own length. A
// piece touched on three rows of one section could otherwise count three times its length.
void CRowSections::AddEdge(Edge edge, std::vector<Touch> touches)
{
    // Sorted so that one section's touches are adjacent and merge into one.
    std::sort(touches.begin(), touches.end(), [](const Touch& a, const Touch& b) { return a.nSection < b.nSection; });
    edge.nTouch = static_cast<int>(m_touches.size());
    for (const Touch& touch : touches)
    {
        // Merges only within this edge's own range, never into the previous edge's last touch.
        if (m_touches.size() > static_cast<size_t>(edge.nTouch) && m_touches.back().nSection == touch.nSection)
            m_touches.back().dLength += touch.dLength;
        else
            m_touches.push_back(touch);
        m_touches.back().dLength = std::min(m_touches.back().dLength, edge.dLength);
    }
    edge.nTouchEnd = static_cast<int>(m_touches.size());
    m_edges.push_back(edge);
}

// Reads the node's edges from the compressed lists FileEdges built.
CRowSections::EdgeList CRowSections::EdgesAt(int nNode) const
{
    return EdgeList{m_edgesAt.data() + m_edgeStart[nNode], m_edgesAt.data() + m_edgeStart[nNode + 1]};
}

// Files each edge under both its nodes by a counting sort; an edge from a node to itself is filed
// once.
void CRowSections::FileEdges()
{
    m_edgeStart.assign(m_crossingOf.size() + 1, 0);
    auto forNodes = [&](auto file) {
        for (size_t e = 0; e < m_edges.size(); ++e)
        {
            file(m_edges[e].nA, static_cast<int>(e));
            if (m_edges[e].nB != m_edges[e].nA)
                file(m_edges[e].nB, static_cast<int>(e));
        }
    };
    forNodes([&](int nNode, int) { ++m_edgeStart[nNode + 1]; });
    for (size_t n = 0; n + 1 < m_edgeStart.size(); ++n)
        m_edgeStart[n + 1] += m_edgeStart[n];
    m_edgesAt.resize(static_cast<size_t>(m_edgeStart.back()));
    std::vector<int> next(m_edgeStart.begin(), m_edgeStart.end() - 1);
    forNodes([&](int nNode, int nEdge) { m_edgesAt[next[nNode]++] = nEdge; });
}

// Adds a touch of dWeight for each section whose piece, widened by ALONG at each end, lies on a
// row within that row's reach of the point.
void CRowSections::TouchesAt(const DPoint& point, double dWeight, std::vector<Touch>& touches) const
{
    // nNear is the first row not above the point; rows nNear - 2 to nNear + 1 are the only ones
    // looked at.
    const size_t nNear = static_cast<size_t>(std::lower_bound(m_rows.begin(), m_rows.begin() + m_nRows, point.y) -
                                             m_rows.begin());
    for (size_t r = nNear > 2 ? nNear - 2 : 0; r < std::min(nNear + 2, m_nRows); ++r)
    {
        // The point lies off this row: farther across than its reach.
        if (std::fabs(m_rows[r] - point.y) > m_reach[r] + ON_ROWS)
            continue;
        // The first piece of the row that ends ALONG before the point or later, and the one after it.
        const auto first = m_pieces.begin() + m_rowStart[r], last = m_pieces.begin() + m_rowStart[r + 1];
        // A row's pieces do not overlap and are sorted by x, so their right ends ascend and the
        // search is valid.
        auto piece = std::partition_point(first, last, [&](const Piece& p) { return X(p.nHigh) + ALONG < point.x; });
        // At most two pieces are looked at: the first whose widened end is not left of the point,
        // and the one after it.
        for (int k = 0; k < 2 && piece != last; ++k, ++piece)
            if (X(piece->nLow) - ALONG <= point.x && point.x <= X(piece->nHigh) + ALONG)
                touches.push_back(Touch{m_sectionOf[piece - m_pieces.begin()], dWeight});
    }
}

// Adds, per section, how much of the span x0 to x1 on row nRow lies alongside that section's
// pieces on the row itself and the rows beside it within reach. A span 10 to 20 beside a piece 18
// to 30 with ALONG 3 overlaps min(20, 33) - max(10, 15) = 5.
void CRowSections::TouchesAlong(int nRow, double x0, double x1, std::vector<Touch>& touches) const
{
    // Only the row and its two neighbours, each when within that row's reach of this one.
    for (int r = std::max(0, nRow - 1); r <= nRow + 1 && r < static_cast<int>(m_nRows); ++r)
    {
        if (std::fabs(m_rows[r] - m_rows[nRow]) > m_reach[r] + ON_ROWS)
            continue;
        const auto last = m_pieces.begin() + m_rowStart[r + 1];
        auto piece = std::partition_point(m_pieces.begin() + m_rowStart[r], last,
                                          [&](const Piece& p) { return X(p.nHigh) + ALONG < x0; });
        for (; piece != last && X(piece->nLow) - ALONG <= x1; ++piece)
        {
            const double dAlongside = std::min(x1, X(piece->nHigh) + ALONG) - std::max(x0, X(piece->nLow) - ALONG);
            if (dAlongside > 0.0)
                touches.push_back(Touch{m_sectionOf[piece - m_pieces.begin()], dAlongside});
        }
    }
}

// Samples each segment at the middles of equal parts no longer than SAMPLE, each sample carrying
// its part's length. A segment 2.5 long gives three samples at 1/6, 1/2 and 5/6, each weighing
// 2.5/3.
void CRowSections::TouchesOf(const std::vector<DPoint>& way, std::vector<Touch>& touches) const
{
    for (size_t i = 1; i < way.size(); ++i)
    {
        const double dLength = Distance(way[i - 1], way[i]);
        // The sample count is capped at a million for very long segments.
        const int nSamples = static_cast<int>(std::min(1e6, std::ceil(dLength / SAMPLE)));
        for (int k = 0; k < nSamples; ++k)
            TouchesAt(Lerp(way[i - 1], way[i], (k + 0.5) / nSamples), dLength / nSamples, touches);
    }
}

// The way between the section's outer two rows at one end (0 top, 1 bottom): down the low side to
// the rows' middle, across, and back out up the high side. Empty when there is no such way.
std::vector<DPoint> CRowSections::InnerWay(int nSection, int nEnd) const
{
    const std::vector<int>& pieces = m_sections[nSection];
    // A one-row section has no second row.
    if (pieces.size() < 2)
        return {};
    const Piece& outer = m_pieces[nEnd == 0 ? pieces.front() : pieces.back()];
    const Piece& inner = m_pieces[nEnd == 0 ? pieces[1] : pieces[pieces.size() - 2]];
    // The height where the way crosses between the sides.
    const double yMiddle = (m_rows[outer.nRow] + m_rows[inner.nRow]) / 2.0;
    // Each side from the outer row to where it last crosses the middle towards the other side.
    auto toMiddle = [&](int nCrossing, bool bLow, std::vector<DPoint>& side) {
        // From the outer row towards the inner one: down from the top end, up from the bottom.
        Side(nCrossing, nEnd == 0, side);
        size_t nCut = 0;
        DPoint cut;
        for (size_t i = 1; i < side.size(); ++i)
        {
            const DPoint &a = side[i - 1], &b = side[i];
            // Skips horizontal segments and those wholly on one side of the middle; a segment
            // ending exactly on it counts.
            if (a.y == b.y || (a.y - yMiddle) * (b.y - yMiddle) > 0.0)
                continue;
            const double x = a.x + (yMiddle - a.y) * (b.x - a.x) / (b.y - a.y);
            // Of several cuts, the one farthest towards the other side is kept: the largest x on
            // the low side, the smallest on the high side.
            if (nCut == 0 || (bLow ? x > cut.x : x < cut.x))
            {
                nCut = i;
                cut = DPoint{x, yMiddle};
            }
        }
        // Keeps the side up to the start of the crossing segment, then the cut point.
        side.resize(nCut);
        if (nCut > 0)
            side.push_back(cut);
        return nCut > 0;
    };
    std::vector<DPoint> way, high;
    // Fails when either side never reaches the middle or the two cuts do not leave the low one
    // left of the high one.
    if (!toMiddle(outer.nLow, true, way) || !toMiddle(outer.nHigh, false, high) || !(way.back().x < high.back().x))
        return {};
    // A hole between the two rows that the way across would pass over.
    for (int nRing : m_floating)
    {
        // Floating rings have no crossings in the kept rows, so only they can lie wholly between
        // two rows.
        const std::vector<DPoint>& ring = m_rings[nRing];
        for (size_t i = 0; i < ring.size(); ++i)
            if (ProperlyCross(way.back(), high.back(), ring[i], ring[(i + 1) % ring.size()]))
                return {};
    }
    // The high side is reversed so the way runs out along it from the middle.
    way.insert(way.end(), high.rbegin(), high.rend());
    return way;
}

// The ways between the sections' corners: their first and last pieces, their sides, the ways between their first
// two and last two rows, and the outline from a corner on to the next crossing beyond the section (another
// section's corner, or its own other end).
void CRowSections::BuildWays()
{
    // No crossing has a node yet; AddNode gives them as edges are made.
    m_nodeOf.assign(m_crossings.size(), -1);
    // Each stretch of outline is keyed by the crossing it starts from read forward, so when it is
    // added from both its ends it is stored once.
    std::vector<bool> chains(m_crossings.size(), false);  // each stretch of outline once, by the crossing it starts
                                                          // from going forward
    auto addChain = [&](int nCrossing, bool bDown) {
        // Reading forward when the crossing's ring direction matches the direction wanted.
        const bool bForward = m_crossings[nCrossing].bDown == bDown;
        const int nOther = bForward ? After(nCrossing) : Before(nCrossing);
        if (chains[bForward ? nCrossing : nOther])
            return;
        chains[bForward ? nCrossing : nOther] = true;
        Edge edge;
        edge.kind = Edge::CHAIN;
        edge.nA = AddNode(nCrossing);
        edge.nB = AddNode(nOther);
        edge.nFrom = nCrossing;
        edge.bForward = bForward;
        // Built here only for its length and touches; EdgeWay rebuilds the points when the way is
        // used.
        const std::vector<DPoint> way = Chain(nCrossing, bForward);
        edge.dLength = Length(way);
        std::vector<Touch> touches;
        TouchesOf(way, touches);
        AddEdge(edge, touches);
    };
    for (size_t s = 0; s < m_sections.size(); ++s)
    {
        const int nSection = static_cast<int>(s);
        const Piece& top = m_pieces[m_sections[s].front()];
        const Piece& bottom = m_pieces[m_sections[s].back()];
        // A piece from its low crossing to its high one, touching the sections on its row and on
        // those beside it.
        auto addPiece = [&](const Piece& piece) {
            Edge edge;
            edge.nA = AddNode(piece.nLow);
            edge.nB = AddNode(piece.nHigh);
            edge.nFrom = piece.nLow;
            edge.nTo = piece.nHigh;
            edge.dLength = X(piece.nHigh) - X(piece.nLow);
            std::vector<Touch> touches;
            TouchesAlong(piece.nRow, X(piece.nLow), X(piece.nHigh), touches);
            AddEdge(edge, touches);
        };
        // Ways the section's own rows cover, and no others.
        auto addOwn = [&](Edge edge) {
            // A zero length means no way (an empty InnerWay), so nothing is added.
            if (edge.dLength > 0.0)
                AddEdge(edge, {Touch{nSection, edge.dLength}});
        };
        // A one-piece section gets only this edge and its outward chains.
        addPiece(top);
        if (m_sections[s].size() > 1)
        {
            addPiece(bottom);
            for (int nSide = 0; nSide < 2; ++nSide)
            {
                Edge edge;
                edge.kind = Edge::SIDE;
                edge.nA = AddNode(nSide == 0 ? top.nLow : top.nHigh);
                edge.nB = AddNode(nSide == 0 ? bottom.nLow : bottom.nHigh);
                edge.nFrom = nSection;
                edge.nTo = nSide;
                // A side's length is the sum of the outline from each row's end crossing down to
                // the next row.
                for (size_t k = 0; k + 1 < m_sections[s].size(); ++k)
                {
                    const Piece& piece = m_pieces[m_sections[s][k]];
                    const int nCrossing = nSide == 0 ? piece.nLow : piece.nHigh;
                    edge.dLength += ChainLength(nCrossing, m_crossings[nCrossing].bDown);
                }
                addOwn(edge);
            }
            for (int nEnd = 0; nEnd < 2; ++nEnd)
            {
                const Piece& outer = nEnd == 0 ? top : bottom;
                Edge edge;
                edge.kind = Edge::INNER;
                edge.nA = AddNode(outer.nLow);
                edge.nB = AddNode(outer.nHigh);
                edge.nFrom = nSection;
                edge.nTo = nEnd;
                // The length is measured now; the points are rebuilt by EdgeWay.
                edge.dLength = Length(InnerWay(nSection, nEnd));
                addOwn(edge);
            }
        }
        // Stretches of outline leading away from the section: up from the top corners and down
        // from the bottom ones.
        addChain(top.nLow, false);
        addChain(top.nHigh, false);
        addChain(bottom.nLow, true);
        addChain(bottom.nHigh, true);
    }
    // Needs every edge added, so it comes after all sections.
    FileEdges();
    // Per node, the section it starts and how.
    m_entries.assign(m_crossingOf.size(), NodeEntry{});
    // A node is an entry when its crossing ends the first or last piece of a section.
    for (size_t n = 0; n < m_crossingOf.size(); ++n)
    {
        const int nCrossing = m_crossingOf[n];
        const int nPiece = m_crossings[nCrossing].nPiece;
        if (nPiece < 0)
            continue;
        const std::vector<int>& pieces = m_sections[m_sectionOf[nPiece]];
        // Entered at the last piece means sewing upwards; a one-piece section's piece is both
        // first and last, so it is only entered downwards.
        if (nPiece == pieces.front() || nPiece == pieces.back())
            m_entries[n] =
                NodeEntry{m_sectionOf[nPiece], nPiece != pieces.front(), m_pieces[nPiece].nHigh == nCrossing};
    }
    // Per section, the edges that lie on its rows.
    m_touchingStart.assign(m_sections.size() + 1, 0);
    // Per section, the edges with a touch on it, filed by a counting sort; each edge appears at
    // most once per section since AddEdge merged them.
    for (const Touch& touch : m_touches)
        ++m_touchingStart[touch.nSection + 1];
    for (size_t s = 0; s < m_sections.size(); ++s)
        m_touchingStart[s + 1] += m_touchingStart[s];
    m_touching.resize(m_touches.size());
    std::vector<int> next(m_touchingStart.begin(), m_touchingStart.end() - 1);
    for (size_t e = 0; e < m_edges.size(); ++e)
        for (int k = m_edges[e].nTouch; k < m_edges[e].nTouchEnd; ++k)
            m_touching[next[m_touches[k].nSection]++] = static_cast<int>(e);
}

// The edge's points in the direction walked from nFromNode, reversed when that is its nB end.
std::vector<DPoint> CRowSections::EdgeWay(const Edge& edge, int nFromNode) const
{
    std::vector<DPoint> way;
    switch (edge.kind)
    {
    // A piece runs straight from its low crossing to its high one.
    case Edge::PIECE: way = {At(edge.nFrom), At(edge.nTo)}; break;
    case Edge::CHAIN: way = Chain(edge.nFrom, edge.bForward); break;
    case Edge::INNER: way = InnerWay(edge.nFrom, edge.nTo); break;
    case Edge::SIDE:
    {
        const std::vector<int>& pieces = m_sections[edge.nFrom];
        for (size_t k = 0; k + 1 < pieces.size(); ++k)
        {
            const Piece& piece = m_pieces[pieces[k]];
            // Side segments are read downwards from the top corner, which is the edge's nA.
            Side(edge.nTo == 0 ? piece.nLow : piece.nHigh, true, way);
        }
        break;
    }
    }
    if (nFromNode != edge.nA)
        std::reverse(way.begin(), way.end());
    return way;
}

// How much of the edge lies on sewn rows, never more than its length.
double CRowSections::Shown(int nEdge, const Progress& sewn) const
{
    return std::min(sewn.shown[nEdge], m_edges[nEdge].dLength);
}

// Each length on sewn rows costs SEWN_FACTOR times: an edge 5 long with 2 of it on sewn rows
// weighs 5 + 9 × 2 = 23.
double CRowSections::Weight(int nEdge, const Progress& sewn) const
{
    return m_edges[nEdge].dLength + (SEWN_FACTOR - 1.0) * Shown(nEdge, sewn);
}

// Too much of the edge lies on sewn rows to travel under them: more than the widest reach plus
// ALONG at each end.
bool CRowSections::Blocked(int nEdge, const Progress& sewn) const
{
    return Shown(nEdge, sewn) > m_dAllowed;
}

// Marks a section sewn or unsewn and adds or takes away its touch lengths on every edge it
// touches.
void CRowSections::Sew(Progress& sewn, int nSection, bool bSewn) const
{
    // Sections with nothing to sew, and sections already in the asked state, change nothing; so a
    // tentative sew followed by an unsew restores the progress.
    if (sewn.state[nSection] == Progress::EMPTY || (sewn.state[nSection] == Progress::SEWN) == bSewn)
        return;
    sewn.state[nSection] = bSewn ? Progress::SEWN : Progress::TO_SEW;
    // Only this section's own touches change, so shown on an edge is the sum over its sewn
    // sections.
    for (int k = m_touchingStart[nSection]; k < m_touchingStart[nSection + 1]; ++k)
    {
        const int nEdge = m_touching[k];
        for (int t = m_edges[nEdge].nTouch; t < m_edges[nEdge].nTouchEnd; ++t)
            if (m_touches[t].nSection == nSection)
                sewn.shown[nEdge] += bSewn ? m_touches[t].dLength : -m_touches[t].dLength;
    }
}

// The crossing where sewing the visit ends. With an odd number of rows the sewing ends on the side
// opposite its start: start low with 3 rows (low to high, high to low, low to high) and it ends
// high; with 2 rows it ends low.
int CRowSections::Exit(const Visit& visit, const Progress& sewn) const
{
    const std::vector<int>& pieces = m_sections[visit.nSection];
    const Piece& last = m_pieces[visit.bUpwards ? pieces.front() : pieces.back()];
    return visit.bHighFirst != sewn.odd[visit.nSection] ? last.nHigh : last.nLow;
}

// The four corners: top low, top high, bottom low, bottom high; a one-piece section repeats its
// two.
std::vector<int> CRowSections::EntryNodes(int nSection) const
{
    const Piece& first = m_pieces[m_sections[nSection].front()];
    const Piece& last = m_pieces[m_sections[nSection].back()];
    return {m_nodeOf[first.nLow], m_nodeOf[first.nHigh], m_nodeOf[last.nLow], m_nodeOf[last.nHigh]};
}

// The crossing the visit starts at: the bottom piece when upwards, else the top, at its high or
// low end.
int CRowSections::Entry(const Visit& visit) const
{
    const std::vector<int>& pieces = m_sections[visit.nSection];
    const Piece& first = m_pieces[visit.bUpwards ? pieces.back() : pieces.front()];
    return visit.bHighFirst ? first.nHigh : first.nLow;
}

// The entry of any section still to sew nearest in a straight line, ignoring the graph, for
// reaching a part no way leads to.
CRowSections::Visit CRowSections::Nearest(const DPoint& point, const Progress& sewn) const
{
    Visit nearest;
    double dBest = NO_WAY;
    for (size_t s = 0; s < m_sections.size(); ++s)
    {
        if (sewn.Done(s))
            continue;
        for (int k = 0; k < 4; ++k)
        {
            // k runs through downwards low, downwards high, upwards low and upwards high, and
            // bJump is set, with no way.
            const Visit option{static_cast<int>(s), k >= 2, k % 2 == 1, true, {}};
            const double d = Distance(point, At(Entry(option)));
            if (d < dBest)
            {
                dBest = d;
                nearest = option;
            }
        }
    }
    return nearest;
}

// Labels the graph's connected parts, ignoring what is sewn; each part's label is its lowest node
// index, since starts are taken in order.
std::vector<int> CRowSections::Parts() const
{
    std::vector<int> part(m_crossingOf.size(), -1);
    for (size_t nStart = 0; nStart < part.size(); ++nStart)
    {
        if (part[nStart] >= 0)
            continue;
        std::vector<int> stack{static_cast<int>(nStart)};
        part[nStart] = static_cast<int>(nStart);
        while (!stack.empty())
        {
            const int nNode = stack.back();
            stack.pop_back();
            for (int nEdge : EdgesAt(nNode))
            {
                const int nOther = m_edges[nEdge].nA == nNode ? m_edges[nEdge].nB : m_edges[nEdge].nA;
                if (part[nOther] < 0)
                {
                    part[nOther] = static_cast<int>(nStart);
                    stack.push_back(nOther);
                }
            }
        }
    }
    return part;
}

bool CRowSections::Strands(int nSection, int nFrom, const Progress& sewn, size_t nLeftInPart,
                           Flood& flood) const
{
    // Sewing the section takes away the ways that lie on its rows: only their ends can be cut off from each other.
    // A search from each end over ways not over sewn rows, a node each in turn: searches that meet are one; once all
    // but one are met, nothing is cut off. A search that runs out has found all it reaches: that part strands a
    // section still to come when it holds nFrom and not every section left, or holds any without nFrom.
    std::vector<int>& corners = flood.corners;
    // The section's corners are ends that may be cut off from each other.
    corners = EntryNodes(nSection);
    for (int k = m_touchingStart[nSection]; k < m_touchingStart[nSection + 1]; ++k)
    {
        // The ways that only the section's rows block.
        const Edge& edge = m_edges[m_touching[k]];
        const double dShown = Shown(m_touching[k], sewn);
        double dOwn = 0.0;
        for (int t = edge.nTouch; t < edge.nTouchEnd; ++t)
            dOwn += m_touches[t].nSection == nSection ? m_touches[t].dLength : 0.0;
        // Blocked now but not without this section's own touches: this section's rows alone cut
        // the way, so its ends are searched from too.
        if (dShown > m_dAllowed && dShown - dOwn <= m_dAllowed)
        {
            corners.push_back(edge.nA);
            corners.push_back(edge.nB);
        }
    }
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    const size_t nSearches = corners.size();
    // A fresh stamp marks this call's reached nodes and saves clearing the per-node arrays.
    ++flood.nStamp;
    std::vector<int>& group = flood.group;
    std::vector<std::vector<int>>& found = flood.found;
    std::vector<size_t>& next = flood.next;
    std::vector<int>& active = flood.active;  // per group: its searches that have not run out
    std::vector<int>& member = flood.member;  // per search: the next one of its group, -1 for none
    std::vector<int>& last = flood.last;      // per group: its last search
    // Per-search arrays are reset; found's inner vectors are cleared and reused rather than
    // reallocated.
    group.resize(nSearches);
    if (found.size() < nSearches)
        found.resize(nSearches);
    next.assign(nSearches, 0);
    active.assign(nSearches, 1);
    member.assign(nSearches, -1);
    last.resize(nSearches);
    for (size_t k = 0; k < nSearches; ++k)
    {
        found[k].clear();
        group[k] = last[k] = static_cast<int>(k);
        flood.stamp[corners[k]] = flood.nStamp;
        flood.search[corners[k]] = static_cast<int>(k);
        found[k].push_back(corners[k]);
    }
    // The group's representative, halving the path on the way.
    auto root = [&](int k) {
        while (group[k] != k)
            k = group[k] = group[group[k]];
        return k;
    };
    // The groups not yet merged away or finished.
    size_t nOpen = nSearches;
    std::vector<int>& going = flood.going;  // the searches that have not run out, in turn
    going.resize(nSearches);
    for (size_t k = 0; k < nSearches; ++k)
        going[k] = static_cast<int>(k);
    // Rounds in turn over the searches still going.
    while (nOpen > 1 && !going.empty())
    {
        size_t nKept = 0;
        for (size_t g = 0; g < going.size(); ++g)
        {
            const int k = going[g];
            // At most one group left open: no part can be cut off any more.
            if (nOpen <= 1)
                return false;
            const int nGroup = root(k);
            // A search whose group already finished is dropped from going.
            if (active[nGroup] == 0)
                continue;  // its group is done
            // One node per search per round, so the searches grow evenly and meet early.
            if (next[k] < found[k].size())
            {
                going[nKept++] = k;
                const int nNode = found[k][next[k]++];
                for (int nEdge : EdgesAt(nNode))
                {
                    const Edge& edge = m_edges[nEdge];
                    if (Blocked(nEdge, sewn))
                        continue;
                    const int nOther = edge.nA == nNode ? edge.nB : edge.nA;
                    // The first search to reach a node claims it.
                    if (flood.stamp[nOther] != flood.nStamp)
                    {
                        flood.stamp[nOther] = flood.nStamp;
                        flood.search[nOther] = static_cast<int>(k);
                        found[k].push_back(nOther);
                    }
                    else if (root(flood.search[nOther]) != nGroup)
                    {
                        // The groups meet: one, its searches in one list.
                        const int nMet = root(flood.search[nOther]);
                        // The met group joins this one: its active count is added and its list of
                        // searches is linked after this group's last.
                        group[nMet] = nGroup;
                        active[nGroup] += active[nMet];
                        member[last[nGroup]] = nMet;
                        last[nGroup] = last[nMet];
                        --nOpen;
                    }
                }
                continue;
            }
            // The search runs out; its group is done once all of its searches have.
            if (--active[nGroup] > 0)
                continue;
            // Every search of the group has run out: all it can reach is in found.
            --nOpen;
            bool bFrom = false;
            size_t nHeld = 0;
            ++flood.nSectionStamp;
            // Counts the distinct sections still to sew among the crossings the group reached, and
            // whether it holds nFrom.
            for (int j = nGroup; j >= 0; j = member[j])
            {
                for (int nNode : found[j])
                {
                    bFrom = bFrom || nNode == nFrom;
                    const int nPiece = m_crossings[m_crossingOf[nNode]].nPiece;
                    const int nHeldSection = nPiece >= 0 ? m_sectionOf[nPiece] : -1;
                    if (nHeldSection >= 0 && !sewn.Done(nHeldSection) &&
                        flood.sectionStamp[nHeldSection] != flood.nSectionStamp)
                    {
                        flood.sectionStamp[nHeldSection] = flood.nSectionStamp;
                        ++nHeld;
                    }
                }
            }
            // A group holding nFrom must reach all the sections left in its part; with 3 left and
            // 2 held, one is stranded. Any other group must hold none.
            if (bFrom ? nHeld < nLeftInPart : nHeld > 0)
                return true;
        }
        // Only searches that expanded a node this round go on.
        going.resize(nKept);
    }
    return false;
}

// Fills visit with the entry at the node when it starts a section still to sew.
bool CRowSections::EntryAt(int nNode, const Progress& sewn, Visit& visit) const
{
    const NodeEntry& entry = m_entries[nNode];
    if (entry.nSection < 0 || sewn.Done(entry.nSection))
        return false;
    visit.nSection = entry.nSection;
    visit.bUpwards = entry.bUpwards;
    visit.bHighFirst = entry.bHighFirst;
    visit.bJump = false;
    return true;
}

// Adds two seeds: from the point along the nearest ring, each way round, to the first corner,
// costed by the way's length.
void CRowSections::AlongRing(const DPoint& from, std::vector<Seed>& seeds) const
{
    // The ring nearest to the point, and where on it, by arc length.
    double dBest = NO_WAY, s0 = 0.0;
    size_t nRing = 0;
    std::vector<CPolyline> lines;
    for (size_t j = 0; j < m_rings.size(); ++j)
    {
        // The ring closed by repeating its first point, so arc length covers the closing edge.
        std::vector<DPoint> closed = m_rings[j];
        if (!closed.empty())
            closed.push_back(closed.front());
        lines.emplace_back(std::move(closed));
        double d = NO_WAY;
        // The arc length where the point projects onto the ring, with its distance put in d.
        const double s = lines.back().Project(from, &d);
        if (d < dBest)
            dBest = d, s0 = s, nRing = j;
    }
    // No ring had a distance below NO_WAY.
    if (dBest == NO_WAY)
        return;
    const CPolyline& line = lines[nRing];
    const std::vector<DPoint>& ring = m_rings[nRing];
    // The corners on it, by arc length.
    std::vector<std::pair<double, int>> round;
    // Only crossings that are nodes, placed by arc length to their edge's start plus the distance
    // along that edge.
    for (int c : m_crossingOf)
    {
        const Crossing& crossing = m_crossings[c];
        if (RingOf(c) == static_cast<int>(nRing))
            round.push_back({line.LengthAt(crossing.nEdge) + Distance(ring[crossing.nEdge], At(c)), c});
    }
    const double dTotal = line.Length();
    for (int nWay = 0; nWay < 2; ++nWay)
    {
        // The first corner either way round, and the outline there.
        const bool bForward = nWay == 0;
        double dBestGap = NO_WAY;
        int nCorner = -1;
        double sCorner = 0.0;
        for (const auto& entry : round)
        {
            // The gap from s0 to the corner going that way, wrapped into the ring's length: with
            // length 100 and s0 at 90, a corner at 10 is 20 ahead forward and 80 backward.
            const double dGap = std::fmod((bForward ? entry.first - s0 : s0 - entry.first) + 2.0 * dTotal, dTotal);
            if (dGap < dBestGap)
                dBestGap = dGap, nCorner = entry.second, sCorner = entry.first;
        }
        // The nearest ring has no corners: no seeds come from it.
        if (nCorner < 0)
            return;
        std::vector<DPoint> way{from};
        Append(way, line.Round(s0, sCorner, bForward));
        Append(way, At(nCorner));
        seeds.push_back(Seed{m_nodeOf[nCorner], Length(way), way});
    }
}

// Where a search from a point may start: along the nearest ring, and straight to nearby entries.
std::vector<CRowSections::Seed> CRowSections::Seeds(const DPoint& from, const Progress& sewn) const
{
    std::vector<Seed> seeds;
    AlongRing(from, seeds);
    // Straight to the nearest corners that sew, where the way keeps inside.
    std::vector<std::pair<double, int>> corners;
    Visit visit;
    for (size_t n = 0; n < m_crossingOf.size(); ++n)
        if (EntryAt(static_cast<int>(n), sewn, visit))
            corners.push_back({Distance(from, At(m_crossingOf[n])), static_cast<int>(n)});
    // Only the SEEN_CORNERS nearest entries are tried straight.
    const size_t nLooked = std::min(corners.size(), SEEN_CORNERS);
    std::partial_sort(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(nLooked), corners.end());
    for (size_t k = 0; k < nLooked; ++k)
    {
        const DPoint to = At(m_crossingOf[corners[k].second]);
        // A straight way is only used where it keeps inside the rings.
        if (KeepsInside(m_rings, from, to))
            seeds.push_back(Seed{corners[k].second, corners[k].first, {from, to}});
    }
    return seeds;
}

// Collects every entry of the nWanted sections nearest by the search from the seeds; the search is
// left holding the costs Choose reads.
std::vector<CRowSections::Visit> CRowSections::Candidates(Search& search, const std::vector<Seed>& seeds,
                                                          const Progress& sewn, size_t nWanted) const
{
    // The sections nearest first, each with every entry, its far ones reached from the nearest along the section's
    // own ways (its rows, sides and the ways between its outer rows): the far end of a section is often the way to
    // sew it, the travel there running under its own rows.
    std::vector<Visit> candidates;
    std::vector<int> closest;
    Visit option;
    search.Run(*this, seeds, sewn, [&](int nNode) {
        if (!EntryAt(nNode, sewn, option) ||
            std::find(closest.begin(), closest.end(), option.nSection) != closest.end())
            return false;
        closest.push_back(option.nSection);
        std::vector<int> corners = EntryNodes(option.nSection);
        // Two rounds reach the corner across: top low by a side to bottom low, then by the bottom
        // piece to bottom high.
        for (int nRound = 0; nRound < 2; ++nRound)  // the corner across is two ways on
            for (int nCorner : corners)
                for (int nEdge : EdgesAt(nCorner))
                {
                    const Edge& edge = m_edges[nEdge];
                    // Only the section's own edges; chains have no owner (OwnerOf gives -1).
                    if (search.dist[nCorner] < NO_WAY && OwnerOf(edge) == option.nSection)
                        search.Relax(edge.nA == nCorner ? edge.nB : edge.nA,
                                     search.dist[nCorner] + Weight(nEdge, sewn), nEdge);
                }
        std::sort(corners.begin(), corners.end());
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        for (int nCorner : corners)
            if (EntryAt(nCorner, sewn, option))
                candidates.push_back(option);
        // Stops once enough sections are found.
        return closest.size() >= nWanted;
    });
    return candidates;
}

// The section an edge belongs to: a piece's section, or the section kept in nFrom for sides and
// inner ways; -1 for stretches of outline.
int CRowSections::OwnerOf(const Edge& edge) const
{
    switch (edge.kind)
    {
    case Edge::PIECE: return m_sectionOf[m_crossings[edge.nFrom].nPiece];
    case Edge::SIDE:
    case Edge::INNER: return edge.nFrom;
    default: return -1;
    }
}

CRowSections::Visit CRowSections::Choose(const std::vector<Visit>& candidates, const Search& search, Search& ahead,
                                         Progress& sewn, size_t nLeft, const std::vector<int>& parts,
                                         const std::vector<size_t>& leftInPart, Flood& flood) const
{
    // The cheapest way there and on to the next section from where the candidate leaves off, the cheapest of
    // those that leave every section still to come within reach of ways not over sewn rows, if any do.
    std::vector<std::pair<double, size_t>> costs;
    for (size_t k = 0; k < candidates.size(); ++k)
    {
        const Visit& option = candidates[k];
        // With nothing else to reach, a candidate costs STRANDED unless it is the last section
        // left.
        double dOn = nLeft > 1 ? STRANDED : 0.0;
        // Sewn tentatively, so the look-ahead's weights and the exit's parity count its rows.
        Sew(sewn, option.nSection, true);
        Visit next;
        ahead.Run(*this, m_nodeOf[Exit(option, sewn)], sewn, [&](int nNode) {
            if (!EntryAt(nNode, sewn, next))
                return false;
            dOn = ahead.dist[nNode];
            return true;
        });
        // Unsewn before the next candidate is tried.
        Sew(sewn, option.nSection, false);
        // The cost to reach the candidate plus the cost from its exit to the nearest next entry.
        costs.push_back({search.dist[m_nodeOf[Entry(option)]] + dOn, k});
    }
    std::sort(costs.begin(), costs.end());
    for (const auto& cost : costs)
    {
        const Visit& option = candidates[cost.second];
        Sew(sewn, option.nSection, true);
        // Sections left in the candidate's part once it is sewn.
        const size_t nLeftInPart = leftInPart[parts[EntryNodes(option.nSection).front()]] - 1;
        const bool bStrands = Strands(option.nSection, m_nodeOf[Exit(option, sewn)], sewn, nLeftInPart, flood);
        Sew(sewn, option.nSection, false);
        if (!bStrands)
            return option;
    }
    // Every candidate strands something: the cheapest is taken anyway.
    return candidates[costs.front().second];
}

// Rebuilds the travel to node nTo: the seed's own way, then the edges followed back through via,
// in forward order.
std::vector<DPoint> CRowSections::Way(const Search& search, const std::vector<Seed>& seeds, int nTo) const
{
    std::vector<std::vector<DPoint>> legs;
    int nNode = nTo;
    // Seed nodes have via -1, so the walk stops at the node the way started from.
    for (; search.via[nNode] >= 0;)
    {
        const Edge& edge = m_edges[search.via[nNode]];
        const int nPrevious = edge.nA == nNode ? edge.nB : edge.nA;
        legs.push_back(EdgeWay(edge, nPrevious));
        nNode = nPrevious;
    }
    std::vector<DPoint> way;
    // The seed the way began at: the cheapest of those at its node.
    const Seed* pSeed = nullptr;
    // A node may carry several seeds; the cheapest is the one the search started with there.
    for (const Seed& seed : seeds)
        if (seed.nNode == nNode && (pSeed == nullptr || seed.dCost < pSeed->dCost))
            pSeed = &seed;
    if (pSeed != nullptr)
        Append(way, pSeed->way);
    Append(way, At(m_crossingOf[nNode]));
    for (auto leg = legs.rbegin(); leg != legs.rend(); ++leg)
        Append(way, *leg);
    return way;
}

// Plans every section with a piece that sews passes, in order, each with its entry and the travel
// there from where the last one ended, or from pFrom first.
std::vector<CRowSections::Visit> CRowSections::Plan(const std::function<bool(int nPiece)>& sews,
                                                    const DPoint* pFrom) const
{
    std::vector<Visit> visits;
    Progress sewn;
    size_t nLeft = 0;
    for (size_t s = 0; s < m_sections.size(); ++s)
    {
        // Sections without a piece to sew are EMPTY and never visited; the parity of the others
        // sets their exit.
        const auto nSewing = std::count_if(m_sections[s].begin(), m_sections[s].end(), sews);
        sewn.state.push_back(nSewing == 0 ? Progress::EMPTY : Progress::TO_SEW);
        sewn.odd.push_back(nSewing % 2 == 1);
        nLeft += nSewing == 0 ? 0 : 1;
    }
    sewn.shown.assign(m_edges.size(), 0.0);
    if (nLeft == 0)
        return visits;
    // Two searches, so the look-ahead in Choose leaves the candidate search's costs intact.
    Search search(m_crossingOf.size()), ahead(m_crossingOf.size());
    const std::vector<int> parts = Parts();
    auto partOf = [&](int nSection) { return parts[EntryNodes(nSection).front()]; };
    // Indexed by node, since parts are labelled by node index.
    std::vector<size_t> leftInPart(m_crossingOf.size(), 0);  // the sections still to come, by part
    for (size_t s = 0; s < m_sections.size(); ++s)
        leftInPart[partOf(static_cast<int>(s))] += sewn.Done(s) ? 0 : 1;
    Flood flood;
    flood.stamp.assign(m_crossingOf.size(), 0);
    flood.search.assign(m_crossingOf.size(), 0);
    flood.sectionStamp.assign(m_sections.size(), 0);
    // The first visit is chosen as the others are, from the point or else from the first row's low end.
    const int nFirst =
        static_cast<int>(std::find(sewn.state.begin(), sewn.state.end(), Progress::TO_SEW) - sewn.state.begin());
    // Without pFrom, the start is the low end of the first section to sew's top piece.
    DPoint at = pFrom != nullptr ? *pFrom : At(m_pieces[m_sections[nFirst].front()].nLow);
    std::vector<Seed> seeds = Seeds(at, sewn);
    for (bool bFirst = true;; bFirst = false)
    {
        // No more sections than are left in the parts the seeds lie in.
        std::vector<int> seedParts;
        for (const Seed& seed : seeds)
            seedParts.push_back(parts[seed.nNode]);
        std::sort(seedParts.begin(), seedParts.end());
        seedParts.erase(std::unique(seedParts.begin(), seedParts.end()), seedParts.end());
        size_t nReachable = 0;
        for (int nPart : seedParts)
            nReachable += leftInPart[nPart];
        // At most CANDIDATES sections, and never more than the seeds' parts still hold.
        const std::vector<Visit> candidates =
            nReachable == 0 ? std::vector<Visit>() : Candidates(search, seeds, sewn, std::min(CANDIDATES, nReachable));
        Visit visit;
        // Nothing left in reach: a jump to the nearest section elsewhere.
        if (candidates.empty())  // another part of the region
            visit = Nearest(at, sewn);
        else
        {
            visit = Choose(candidates, search, ahead, sewn, nLeft, parts, leftInPart, flood);
            visit.way = Way(search, seeds, m_nodeOf[Entry(visit)]);
        }
        // The first visit is never a jump, and has no travel when there is no starting point.
        if (bFirst)
        {
            visit.bJump = false;
            if (pFrom == nullptr)
                visit.way.clear();
        }
        // Sewn for good: its rows now weigh on and block later ways.
        Sew(sewn, visit.nSection, true);
        --nLeft;
        --leftInPart[partOf(visit.nSection)];
        visits.push_back(visit);
        if (nLeft == 0)
            break;
        const int nExit = Exit(visit, sewn);
        at = At(nExit);
        // The next search starts from the exit at no cost, with no way of its own.
        seeds = {Seed{m_nodeOf[nExit], 0.0, {}}};
    }
    return visits;
}
