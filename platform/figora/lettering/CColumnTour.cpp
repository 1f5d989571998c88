/*
 * Orders a stroke's columns into steps: each column is a sew edge between nodes, and runs along
 * column axes or straight lines carry the needle between them. Union-find merges joined column
 * ends into nodes and nodes into groups, which are toured one by one, the group nearest the needle
 * first. For each group, TourGroup adds run edges between odd-degree nodes so that one path can
 * use every edge, Walk and Extend search for the order of moves showing least run length over
 * columns already sewn, as Shown measures through Over and LengthInside, and AddSteps appends the
 * result to m_steps. Overlap lengths are cached in m_axisOver and m_acrossOver.
 */
#include "CColumnTour.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>

namespace
{
const double TINY = 1e-6;
const double SAME_COST = 0.5;  // logical units
const int SEARCH_BUDGET = 500;   // moves a search for a start may try
const int MAX_TURNS = 2;         // times a path may leave the preferred way
const double ON_EDGE = 0.5;      // logical units: travel this near a sewn column's outline lies on its stitches

// Root of i's set, pointing each entry passed at its grandparent so that later finds along the
// chain are shorter.
int Find(std::vector<int>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Costs compared in turn, each within SAME_COST counting as equal.
bool Less(const std::vector<double>& x, const std::vector<double>& y)
{
    // Lexicographic, but passing over positions within SAME_COST: x = {3.0, 10} against y = {3.4,
    // 2} passes the first and is not less, since 10 > 2. Equal vectors give false, so the first of
    // equal candidates stays best.
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i] - y[i]) > SAME_COST)
            return x[i] < y[i];
    return false;
}

// Whether a point lies inside a ring or on its outline.
bool Covers(const std::vector<DPoint>& ring, const DPoint& p)
{
    if (Inside(ring, p))
        return true;
    // A point outside by parity still counts within ON_EDGE of any edge, the closing one included.
    for (size_t i = 0, n = ring.size(); i < n; ++i)
        if (SegmentDistance(p, ring[i], ring[(i + 1) % n]) <= ON_EDGE)
            return true;
    return false;
}

// How much of the piece from p to q lies inside a ring or along its outline.
double LengthInside(const DPoint& p, const DPoint& q, const std::vector<DPoint>& ring)
{
    // A piece between two consecutive cuts lies wholly in or out, so its middle decides. For p =
    // (0, 0), q = (10, 0) and the square x 2 to 6, y -1 to 1, the cuts 0, 0.2, 0.6 and 1 leave
    // only the middle piece covered: 4 units.
    const double dx = q.x - p.x, dy = q.y - p.y, dLength = std::sqrt(dx * dx + dy * dy);
    if (!(dLength > 0.0) || ring.size() < 3)
        return 0.0;
    std::vector<double> cuts{0.0, 1.0};
    for (size_t i = 0, n = ring.size(); i < n; ++i)
    {
        const DPoint& a = ring[i];
        const DPoint& b = ring[(i + 1) % n];
        const double ex = b.x - a.x, ey = b.y - a.y, dDenominator = dx * ey - dy * ex;
        // A nearly parallel edge adds no cut; a piece running along it is still covered through
        // ON_EDGE.
        if (std::fabs(dDenominator) < TINY)
            continue;
        // Solves p + t(q - p) = a + u(b - a) by cross products; t strictly between 0 and 1 keeps
        // the ends, already listed, from being added twice.
        const double t = ((a.x - p.x) * ey - (a.y - p.y) * ex) / dDenominator;
        const double u = ((a.x - p.x) * dy - (a.y - p.y) * dx) / dDenominator;
        if (t > 0.0 && t < 1.0 && u >= 0.0 && u <= 1.0)
            cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    double dInside = 0.0;
    for (size_t k = 0; k + 1 < cuts.size(); ++k)
    {
        const double t = (cuts[k] + cuts[k + 1]) / 2.0;
        if (Covers(ring, DPoint{p.x + dx * t, p.y + dy * t}))
            dInside += (cuts[k + 1] - cuts[k]) * dLength;
    }
    return dInside;
}
}  // namespace

CColumnTour::CColumnTour(const std::vector<CStrokeColumns::Column>& columns, const DPoint& from, const DPoint* pTo,
                         bool bNearStart)
{
    const int n = static_cast<int>(columns.size());
    for (const CStrokeColumns::Column& column : columns)
    {
        // The axis is the midpoints of paired side points, and the area is the ring of side a
        // followed by side b backwards.
        std::vector<DPoint> middle;
        for (size_t i = 0; i < column.a.size(); ++i)
            middle.push_back(DPoint{(column.a[i].x + column.b[i].x) / 2.0, (column.a[i].y + column.b[i].y) / 2.0});
        m_axes.emplace_back(std::move(middle));
        std::vector<DPoint> area = column.a;
        area.insert(area.end(), column.b.rbegin(), column.b.rend());
        m_boxes.push_back(Box(area));
        m_areas.push_back(std::move(area));
    }
    m_axisOver.resize(m_axes.size());
    // Column ends that are joined make one node.
    std::vector<int> parent(2 * n);
    std::iota(parent.begin(), parent.end(), 0);
    // Ends are numbered 2 * column + end; an end joined by a join that is not free to a set other
    // end falls into that end's set.
    for (int c = 0; c < n; ++c)
        for (int e = 0; e < 2; ++e)
        {
            const CStrokeColumns::Column& column = columns[c];
            if (column.nJoin[e] != CStrokeColumns::JOIN_FREE && column.nOther[e] >= 0 && column.nOtherEnd[e] >= 0)
                parent[Find(parent, 2 * c + e)] = Find(parent, 2 * column.nOther[e] + column.nOtherEnd[e]);
        }
    // Sets are numbered in order of first appearance, and m_nodeOf maps each end to its node.
    std::vector<int> index(2 * n, -1);
    int nNodes = 0;
    for (int i = 0; i < 2 * n; ++i)
    {
        const int root = Find(parent, i);
        if (index[root] < 0)
            index[root] = nNodes++;
        m_nodeOf.push_back(index[root]);
    }
    // Groups: columns joined through their nodes.
    std::vector<int> group(nNodes);
    std::iota(group.begin(), group.end(), 0);
    // Uniting each column's two end nodes leaves one set per cluster of columns connected through
    // shared nodes.
    for (int c = 0; c < n; ++c)
        group[Find(group, Node(c, 0))] = Find(group, Node(c, 1));
    std::vector<char> done(n, 0);
    DPoint at = from;
    // Each round the unfinished end nearest the needle picks a group, all its columns are done at
    // once, and the needle moves to where the group's last step ends; after the first group, every
    // group is asked to start near the needle.
    for (bool bFirst = true;; bFirst = false)
    {
        int nNearest = -1;
        double dNearest = HUGE_VAL;
        for (int c = 0; c < n; ++c)
            for (int e = 0; e < 2 && !done[c]; ++e)
                if (Distance(at, EndPoint(c, e)) < dNearest)
                {
                    dNearest = Distance(at, EndPoint(c, e));
                    nNearest = c;
                }
        if (nNearest < 0)
            break;
        std::vector<int> members;
        for (int c = 0; c < n; ++c)
            if (Find(group, Node(c, 0)) == Find(group, Node(nNearest, 0)))
            {
                members.push_back(c);
                done[c] = 1;
            }
        TourGroup(members, at, pTo, bNearStart || !bFirst, true);
        const Step& last = m_steps.back();
        // A sewn step ends at the end opposite its start; a run's path ends at that same axis end.
        at = last.bSew ? EndPoint(last.nColumn, last.bReversed ? 0 : 1) : last.path.back();
    }
}

DPoint CColumnTour::EndPoint(int nColumn, int nEnd) const
{
    const std::vector<DPoint>& points = m_axes[nColumn].Points();
    return nEnd == 0 ? points.front() : points.back();
}

void CColumnTour::TourGroup(const std::vector<int>& columns, const DPoint& at, const DPoint* pTo, bool bNearStart,
                            bool bJump)
{
    std::vector<Edge> edges;
    std::vector<int> nodes, degree(m_nodeOf.size(), 0);
    for (int c : columns)
    {
        edges.push_back(Edge{c, {Node(c, 0), Node(c, 1)}, true});
        for (int e = 0; e < 2; ++e)
        {
            // A column whose two ends share a node adds 2 there, as a loop should.
            if (degree[Node(c, e)]++ == 0)
                nodes.push_back(Node(c, e));
        }
    }
    // A node may stand for ends lying apart, so its distance is the least over the group's ends
    // filed under it.
    auto Away = [&](const DPoint& point, int nNode) {  // how far a point is from a node
        double d = HUGE_VAL;
        for (int c : columns)
            for (int e = 0; e < 2; ++e)
                if (Node(c, e) == nNode)
                    d = std::min(d, Distance(point, EndPoint(c, e)));
        return d;
    };
    auto Nearest = [&](const std::vector<int>& among, const DPoint& point, int nNot) {
        int nBest = -1;
        for (int nNode : among)
            if (nNode != nNot && (nBest < 0 || Away(point, nNode) < Away(point, nBest)))
                nBest = nNode;
        return nBest;
    };
    // Odd-degree nodes must be path ends: with none the path can close and start anywhere; with
    // two it runs between them.
    std::vector<int> odd;
    for (int nNode : nodes)
        if (degree[nNode] % 2 == 1)
            odd.push_back(nNode);
    // Sewn round and back, near the needle, but to end near where it goes next: a run between the two.
    if (odd.empty() && bNearStart && pTo != nullptr)
    {
        const int nFrom = Nearest(nodes, at, -1), nTo = Nearest(nodes, *pTo, -1);
        std::vector<int> via;
        Distances(edges, nFrom, via);
        if (nFrom != nTo && via[nTo] >= 0)
        {
            AddTravel(edges, via, nFrom, nTo);
            odd = {nFrom, nTo};
        }
    }
    // The odd node nearest *pTo is held as the end and the one nearest the needle as the start, so
    // pairing leaves both unjoined.
    const int nEnd = pTo != nullptr ? Nearest(odd, *pTo, -1) : -1;
    const int nStart = bNearStart ? Nearest(odd, at, nEnd) : -1;
    std::vector<int> keep;
    for (int nNode : {nStart, nEnd})
        if (nNode >= 0)
            keep.push_back(nNode);
    std::vector<int> starts = PairOddNodes(edges, odd, keep);
    // PairOddNodes lists kept nodes first, so nEnd is one of the two starts, and removing it
    // leaves the start to try.
    if (starts.size() == 2 && nEnd >= 0)
        starts.erase(std::find(starts.begin(), starts.end(), nEnd));
    if (starts.empty())
        starts = nodes;
    Path best;
    std::vector<double> bestCost;
    for (int nFirst : starts)
    {
        Path path = Walk(edges, nFirst);
        double dAfter = 0.0;
        if (pTo != nullptr && !path.moves.empty())
        {
            const Move& last = path.moves.back();
            dAfter = Distance(*pTo, EndPoint(edges[last.nEdge].nColumn, last.bForwards ? 1 : 0));
        }
        // Default cost: shown run length, then the way to the start plus the way on from the
        // column end the last move reaches to *pTo; with bNearStart the way to the start comes
        // first.
        std::vector<double> cost{path.dShown, Away(at, nFirst) + dAfter};
        if (bNearStart)
            cost = {Away(at, nFirst), path.dShown, dAfter};
        if (bestCost.empty() || Less(cost, bestCost))
        {
            bestCost = cost;
            best = std::move(path);
        }
    }
    AddSteps(edges, best, bJump);
}

// Dijkstra over sew edges weighted by axis length; stale queue entries are skipped. via[v] is the
// edge that reached v, -1 for nFrom and for unreached nodes, whose distance stays HUGE_VAL.
std::vector<double> CColumnTour::Distances(const std::vector<Edge>& edges, int nFrom, std::vector<int>& via) const
{
    std::vector<double> dist(m_nodeOf.size(), HUGE_VAL);
    via.assign(m_nodeOf.size(), -1);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    dist[nFrom] = 0.0;
    queue.push({0.0, nFrom});
    while (!queue.empty())
    {
        const auto [d, u] = queue.top();
        queue.pop();
        if (d > dist[u])
            continue;
        for (size_t e = 0; e < edges.size(); ++e)
            for (int side = 0; side < 2; ++side)
            {
                // Runs already added are no route, so pairings measure along columns alone.
                if (!edges[e].bSew || edges[e].nNode[side] != u)
                    continue;
                const int v = edges[e].nNode[1 - side];
                const double dv = d + m_axes[edges[e].nColumn].Length();
                if (dv < dist[v])
                {
                    dist[v] = dv;
                    via[v] = static_cast<int>(e);
                    queue.push({dv, v});
                }
            }
    }
    return dist;
}

void CColumnTour::AddTravel(std::vector<Edge>& edges, const std::vector<int>& via, int nFrom, int nTo) const
{
    // Walks via back from nTo, adding a run over each column passed, and stops where via has no
    // edge.
    for (int v = nTo; v != nFrom && via[v] >= 0;)
    {
        // Copied, as push_back may reallocate edges and leave a reference dangling.
        const Edge step = edges[via[v]];
        edges.push_back(Edge{step.nColumn, {step.nNode[0], step.nNode[1]}, false});
        v = step.nNode[0] == v ? step.nNode[1] : step.nNode[0];
    }
}

std::vector<int> CColumnTour::PairOddNodes(std::vector<Edge>& edges, const std::vector<int>& nodes,
                                           const std::vector<int>& keep) const
{
    std::vector<int> odd;
    for (int nNode : nodes)
        if (std::find(keep.begin(), keep.end(), nNode) == keep.end())
            odd.push_back(nNode);
    // Two nodes, less those kept, stay unpaired as path ends: four odd nodes with nothing kept are
    // paired once and two are left; with two kept, all others are paired. Each round joins the
    // closest pair found by running Distances from every unpaired node.
    const size_t nLeft = nodes.size() < 2 || keep.size() >= 2 ? 0 : 2 - keep.size();
    while (odd.size() > nLeft)
    {
        // The nearest pair along the columns, and the columns between them.
        double dBest = HUGE_VAL;
        int nFrom = -1, nTo = -1;
        std::vector<int> bestVia, via;
        for (size_t k = 0; k < odd.size(); ++k)
        {
            const std::vector<double> dist = Distances(edges, odd[k], via);
            for (size_t j = k + 1; j < odd.size(); ++j)
                if (dist[odd[j]] < dBest)
                {
                    dBest = dist[odd[j]];
                    nFrom = odd[k];
                    nTo = odd[j];
                    bestVia = via;
                }
        }
        if (nFrom < 0)
            break;  // nothing joins the rest
        AddTravel(edges, bestVia, nFrom, nTo);
        odd.erase(std::find(odd.begin(), odd.end(), nFrom));
        odd.erase(std::find(odd.begin(), odd.end(), nTo));
    }
    odd.insert(odd.begin(), keep.begin(), keep.end());
    return odd;
}

// Whether the edge is a bridge of the unused edges: a depth-first search from nFrom, skipping used
// edges and this one, looks for the edge's far end. A loop never cuts, its far end being nFrom.
bool CColumnTour::Cuts(const std::vector<Edge>& edges, const std::vector<std::vector<int>>& incident,
                       const std::vector<char>& used, int nEdge, int nFrom) const
{
    const int nTo = edges[nEdge].nNode[0] == nFrom ? edges[nEdge].nNode[1] : edges[nEdge].nNode[0];
    std::vector<char> reached(incident.size(), 0);
    std::vector<int> stack{nFrom};
    reached[nFrom] = 1;
    while (!stack.empty() && !reached[nTo])
    {
        const int u = stack.back();
        stack.pop_back();
        for (int e : incident[u])
        {
            const int v = edges[e].nNode[0] == u ? edges[e].nNode[1] : edges[e].nNode[0];
            if (used[e] || e == nEdge || reached[v])
                continue;
            reached[v] = 1;
            stack.push_back(v);
        }
    }
    return !reached[nTo];
}

std::vector<double> CColumnTour::Over(const std::vector<DPoint>& line) const
{
    std::vector<double> over(m_areas.size(), 0.0);
    const auto Apart = [](const Bounds& x, const Bounds& y) {
        return x.dLeft > y.dRight + ON_EDGE || x.dRight < y.dLeft - ON_EDGE || x.dTop > y.dBottom + ON_EDGE ||
               x.dBottom < y.dTop - ON_EDGE;
    };
    // Boxes widened by ON_EDGE skip a column first for the whole line, then segment by segment,
    // before LengthInside measures.
    const Bounds box = Box(line);
    for (size_t c = 0; c < m_areas.size(); ++c)
    {
        if (Apart(box, m_boxes[c]))
            continue;
        for (size_t i = 0; i + 1 < line.size(); ++i)
            if (!Apart(Box({line[i], line[i + 1]}), m_boxes[c]))
                over[c] += LengthInside(line[i], line[i + 1], m_areas[c]);
    }
    return over;
}

CColumnTour::Bounds CColumnTour::Box(const std::vector<DPoint>& points)
{
    // An empty list gives an inverted box, which Apart finds apart from every box.
    Bounds box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const DPoint& p : points)
    {
        box.dLeft = std::min(box.dLeft, p.x);
        box.dTop = std::min(box.dTop, p.y);
        box.dRight = std::max(box.dRight, p.x);
        box.dBottom = std::max(box.dBottom, p.y);
    }
    return box;
}

double CColumnTour::Shown(const Edge& edge, bool bForwards, int nFrom, const std::vector<char>& sewn) const
{
    // A run shows its axis's overlap with each sewn column, its own column included once sewn;
    // with the needle at end nFrom, the straight line to this move's start end adds its overlap
    // too.
    double dShown = 0.0;
    if (!edge.bSew)
    {
        std::vector<double>& axisOver = m_axisOver[edge.nColumn];
        // Computed once per column on first use, then reused.
        if (axisOver.empty())
            axisOver = Over(m_axes[edge.nColumn].Points());
        for (size_t c = 0; c < sewn.size(); ++c)
            dShown += sewn[c] ? axisOver[c] : 0.0;
    }
    if (nFrom >= 0)
    {
        // The move's start end: end 0 forwards, end 1 backwards.
        const int nTo = 2 * edge.nColumn + (bForwards ? 0 : 1);
        auto found = m_acrossOver.find({nFrom, nTo});
        if (found == m_acrossOver.end())
        {
            const DPoint from = EndPoint(nFrom / 2, nFrom % 2), to = EndPoint(nTo / 2, nTo % 2);
            found = m_acrossOver.emplace(std::make_pair(nFrom, nTo), Over({from, to})).first;
        }
        for (size_t c = 0; c < sewn.size(); ++c)
            dShown += sewn[c] ? found->second[c] : 0.0;
    }
    return dShown;
}

CColumnTour::Path CColumnTour::Walk(const std::vector<Edge>& edges, int nStart) const
{
    std::vector<std::vector<int>> incident(m_nodeOf.size());
    for (size_t e = 0; e < edges.size(); ++e)
    {
        incident[edges[e].nNode[0]].push_back(static_cast<int>(e));
        if (edges[e].nNode[1] != edges[e].nNode[0])
            incident[edges[e].nNode[1]].push_back(static_cast<int>(e));
    }
    Search search;
    search.used.assign(edges.size(), 0);
    search.sewn.assign(m_axes.size(), 0);
    search.nBudget = SEARCH_BUDGET;
    // The preferred way first, then ways leaving it at one node, at two, ... while the budget lasts.
    for (int nTurns = 0; nTurns <= MAX_TURNS && (nTurns == 0 || search.nBudget > 0); ++nTurns)
    {
        search.nTurns = nTurns;
        // search.best carries over between rounds, so later rounds only improve it; a whole path
        // that shows nothing ends the rounds.
        Extend(edges, incident, nStart, search);
        if (search.best.moves.size() == edges.size() && search.best.dShown <= TINY)
            break;
    }
    return search.best;
}

void CColumnTour::Extend(const std::vector<Edge>& edges, const std::vector<std::vector<int>>& incident, int nNode,
                         Search& search) const
{
    // Depth-first with undo: each move marks its edge used and its column sewn, recurses from the
    // far node, then restores both marks and the path.
    Path& path = search.path;
    Path& best = search.best;
    // Longer paths first (one that cannot go on leaves columns out), then the least shown.
    if (path.moves.size() > best.moves.size() ||
        (path.moves.size() == best.moves.size() && path.dShown < best.dShown - TINY))
        best = path;
    // A whole path found, the search stops when it can find no better or has tried enough.
    const bool bWhole = best.moves.size() == edges.size();
    // Moves only add to dShown, so a branch showing no less than a whole path already held cannot
    // beat it.
    if (path.moves.size() == edges.size() || (bWhole && (search.nBudget <= 0 || path.dShown >= best.dShown - TINY)))
        return;
    // A run under what is still to come first, then a column, then a run over stitches; among those, the move
    // showing least; never one cutting off what is left while another is open.
    int nFrom = -1;  // the column end the needle is at
    if (!path.moves.empty())
        nFrom = 2 * edges[path.moves.back().nEdge].nColumn + (path.moves.back().bForwards ? 1 : 0);
    struct Option
    {
        int nEdge;
        int nRank;
        double dShown;
    };
    std::vector<Option> options;
    bool bOpen = false;
    for (int e : incident[nNode])
    {
        if (search.used[e])
            continue;
        const Edge& edge = edges[e];
        const bool bForwards = edge.nNode[0] == nNode;
        // Rank 0 is a run over a column still to be sewn, which its stitches will cover; 1 is
        // sewing; 2 is a run over stitches already made.
        const int nRank = edge.bSew ? 1 : search.sewn[edge.nColumn] ? 2 : 0;
        // A move cutting off what is left is kept (as -1 - e) only for when nothing else is open.
        const bool bCuts = Cuts(edges, incident, search.used, e, nNode);
        options.push_back(Option{bCuts ? -1 - e : e, nRank, Shown(edge, bForwards, nFrom, search.sewn)});
        bOpen = bOpen || !bCuts;
    }
    std::stable_sort(options.begin(), options.end(), [](const Option& x, const Option& y) {
        return x.nRank != y.nRank ? x.nRank < y.nRank : x.dShown < y.dShown;
    });
    bool bPreferred = true;  // the first move open is the preferred way
    for (const Option& option : options)
    {
        // As in Fleury's rule: a bridge is taken only when nothing else is open.
        if (option.nEdge < 0 && bOpen)
            continue;
        // Leaving the preferred way spends one of the turns the search may take.
        const bool bTurn = !bPreferred;
        bPreferred = false;
        // Every option after the first is a turn, so with no turns left none of the rest is tried.
        if (bTurn && search.nTurns == 0)
            return;
        // Spent budget ends the trying only once a whole path is held.
        if (search.nBudget-- <= 0 && best.moves.size() == edges.size())
            return;
        search.nTurns -= bTurn ? 1 : 0;
        const int e = option.nEdge < 0 ? -1 - option.nEdge : option.nEdge;
        const Edge& edge = edges[e];
        const bool bForwards = edge.nNode[0] == nNode;
        const char bWasSewn = search.sewn[edge.nColumn];
        search.used[e] = 1;
        search.sewn[edge.nColumn] = bWasSewn || edge.bSew;
        path.moves.push_back(Move{e, bForwards});
        path.dShown += option.dShown;
        Extend(edges, incident, bForwards ? edge.nNode[1] : edge.nNode[0], search);
        path.dShown -= option.dShown;
        path.moves.pop_back();
        search.sewn[edge.nColumn] = bWasSewn;
        search.used[e] = 0;
        search.nTurns += bTurn ? 1 : 0;
        if (!bOpen)
            break;  // a bridge: the one way on
    }
}

void CColumnTour::AddSteps(const std::vector<Edge>& edges, const Path& path, bool bJump)
{
    // A straight line joins ends of one node that lie apart; runs carry the axis in walking order,
    // while sewn steps carry only column and direction.
    const size_t nFirst = m_steps.size();
    bool bAt = false;
    DPoint at;
    for (const Move& move : path.moves)
    {
        const Edge& edge = edges[move.nEdge];
        const DPoint start = EndPoint(edge.nColumn, move.bForwards ? 0 : 1);
        if (bAt && Distance(at, start) > TINY)  // across a node: from one column's end to the next one's
        {
            Step line;
            line.path = {at, start};
            m_steps.push_back(line);
        }
        Step step;
        step.bSew = edge.bSew;
        step.nColumn = edge.nColumn;
        step.bReversed = !move.bForwards;
        if (!edge.bSew)
        {
            step.path = m_axes[edge.nColumn].Points();
            if (!move.bForwards)
                std::reverse(step.path.begin(), step.path.end());
        }
        m_steps.push_back(std::move(step));
        at = EndPoint(edge.nColumn, move.bForwards ? 1 : 0);
        bAt = true;
    }
    // Only the group's first step is flagged, and only if any step was added.
    if (nFirst < m_steps.size())
        m_steps[nFirst].bJump = bJump;
}
