/*
 * Orders a letter part's columns into sew steps, with travel runs along the columns' middles
 * joining them. The constructor merges joined column ends into graph nodes and groups the columns
 * connected through those nodes. It then repeatedly tours the group holding the unfinished column
 * end nearest the needle. For each group, TourGroup makes each column a sew edge, and PairOddNodes
 * adds travel edges so an Euler walk exists. Walk follows the edges from each candidate start, and
 * AddSteps appends the cheapest walk to m_steps.
 */
#include "CColumnTour.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <queue>

namespace
{
const double TINY = 1e-6;
const double SAME_COST = 0.5;  // logical units

double Distance(const DPoint& a, const DPoint& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// Union-find root with path halving: each visited entry is repointed to its grandparent.
int Find(std::vector<int>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Costs compared in turn, each within SAME_COST counting as equal.
bool Less(const std::vector<double>& x, const std::vector<double>& y)
{
    // The first cost differing by more than SAME_COST decides. For {3.0, 9} against {3.4, 2}, 3.0
    // and 3.4 count as equal, so 9 against 2 decides and x is not less.
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i] - y[i]) > SAME_COST)
            return x[i] < y[i];
    return false;
}
}  // namespace

CColumnTour::CColumnTour(const std::vector<CStrokeColumns::Column>& columns, const DPoint& from, bool bNearStart)
{
    const int n = static_cast<int>(columns.size());
    for (const CStrokeColumns::Column& column : columns)
    {
        // Takes the midpoint of each rung a[i], b[i]; b needs at least as many points as a.
        std::vector<DPoint> middle;
        for (size_t i = 0; i < column.a.size(); ++i)
            middle.push_back(DPoint{(column.a[i].x + column.b[i].x) / 2.0, (column.a[i].y + column.b[i].y) / 2.0});
        m_axes.emplace_back(std::move(middle));
    }
    // Column ends that are joined make one node.
    std::vector<int> parent(2 * n);
    std::iota(parent.begin(), parent.end(), 0);
    for (int c = 0; c < n; ++c)
        for (int e = 0; e < 2; ++e)
        {
            const CStrokeColumns::Column& column = columns[c];
            // A join merges the two ends only when it is not free and names an existing other
            // column and end.
            if (column.nJoin[e] != CStrokeColumns::JOIN_FREE && column.nOther[e] >= 0 && column.nOtherEnd[e] >= 0)
                parent[Find(parent, 2 * c + e)] = Find(parent, 2 * column.nOther[e] + column.nOtherEnd[e]);
        }
    // m_nodeOf[2c + e] gets a compact node number, assigned in order of first appearance.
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
    for (int c = 0; c < n; ++c)
        group[Find(group, Node(c, 0))] = Find(group, Node(c, 1));
    // Each round tours the group with the unfinished column end nearest the needle. It then moves
    // the needle to where that tour ended.
    std::vector<char> done(n, 0);
    DPoint at = from;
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
        // Only the first group follows the caller's bNearStart; later groups always start near the
        // needle, and each group begins with a jump.
        TourGroup(members, at, bNearStart || !bFirst, true);
        const Step& last = m_steps.back();
        // A sewn column ends opposite where it began: end 0 when reversed, end 1 otherwise.
        at = last.bSew ? EndPoint(last.nColumn, last.bReversed ? 0 : 1) : last.path.back();
    }
}

DPoint CColumnTour::EndPoint(int nColumn, int nEnd) const
{
    const std::vector<DPoint>& points = m_axes[nColumn].Points();
    return nEnd == 0 ? points.front() : points.back();
}

// Plans one connected group and adds its travel over sewn stitches to m_dShown.
void CColumnTour::TourGroup(const std::vector<int>& columns, const DPoint& at, bool bNearStart, bool bJump)
{
    std::vector<Edge> edges;
    std::vector<int> nodes, degree(m_nodeOf.size(), 0);
    for (int c : columns)
    {
        edges.push_back(Edge{c, {Node(c, 0), Node(c, 1)}, true});
        for (int e = 0; e < 2; ++e)
        {
            // A node is listed once, when the first column end on it is seen. A column with both
            // ends on one node adds 2 to that node's degree.
            if (degree[Node(c, e)]++ == 0)
                nodes.push_back(Node(c, e));
        }
    }
    auto Away = [&](int nNode) {  // how far the needle is from a node
        double d = HUGE_VAL;
        for (int c : columns)
            for (int e = 0; e < 2; ++e)
                if (Node(c, e) == nNode)
                    d = std::min(d, Distance(at, EndPoint(c, e)));
        return d;
    };
    std::vector<int> odd;
    for (int nNode : nodes)
        if (degree[nNode] % 2 == 1)
            odd.push_back(nNode);
    // When asked to start near, the odd node nearest the needle is kept out of pairing so the walk
    // can begin there.
    int nKeep = -1;
    for (int nNode : odd)
        if (bNearStart && (nKeep < 0 || Away(nNode) < Away(nKeep)))
            nKeep = nNode;
    const std::vector<int> left = PairOddNodes(edges, odd, nKeep);
    // No odd node left means a closed walk, which may start at any node; otherwise only the
    // leftover odd nodes are tried.
    const std::vector<int>& starts = left.empty() ? nodes : left;
    Path best;
    std::vector<double> bestCost;
    for (int nStart : starts)
    {
        Path path = Walk(edges, nStart);
        // Cost is travel over sewn stitches first and distance from the needle second; starting
        // near swaps them. Ties within SAME_COST keep the earlier start.
        std::vector<double> cost{path.dShown, Away(nStart)};
        if (bNearStart)
            std::swap(cost[0], cost[1]);
        if (bestCost.empty() || Less(cost, bestCost))
        {
            bestCost = cost;
            best = std::move(path);
        }
    }
    m_dShown += best.dShown;
    AddSteps(edges, best, bJump);
}

// Greedily joins odd nodes in nearest pairs, adding a travel edge for each column on the shortest
// path between them. Inner nodes of the path gain two edges and keep their parity, while its two
// ends become even. Returns the nodes still odd, nKeep first.
std::vector<int> CColumnTour::PairOddNodes(std::vector<Edge>& edges, const std::vector<int>& nodes, int nKeep) const
{
    std::vector<int> odd;
    for (int nNode : nodes)
        if (nNode != nKeep)
            odd.push_back(nNode);
    // Pairing stops at one leftover besides nKeep, or at two without it; these are the ends of an
    // open walk. For example, four odd nodes and no nKeep take one round.
    const size_t nLeft = nKeep >= 0 ? 1 : 2;
    const size_t nSew = edges.size();
    while (odd.size() > nLeft)
    {
        // The nearest pair along the columns, and the columns between them.
        double dBest = HUGE_VAL;
        int nFrom = -1, nTo = -1;
        std::vector<int> bestVia;
        for (size_t k = 0; k < odd.size(); ++k)
        {
            // Runs Dijkstra from odd[k] over the original sew edges only (e < nSew), each weighted
            // by its column's middle length. via[v] is the edge that reached v.
            std::vector<double> dist(m_nodeOf.size(), HUGE_VAL);
            std::vector<int> via(m_nodeOf.size(), -1);
            using Entry = std::pair<double, int>;
            std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
            dist[odd[k]] = 0.0;
            queue.push({0.0, odd[k]});
            while (!queue.empty())
            {
                const auto [d, u] = queue.top();
                queue.pop();
                if (d > dist[u])
                    continue;
                for (size_t e = 0; e < nSew; ++e)
                    for (int side = 0; side < 2; ++side)
                    {
                        if (edges[e].nNode[side] != u)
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
        for (int v = nTo; v != nFrom;)
        {
            const Edge& step = edges[bestVia[v]];
            edges.push_back(Edge{step.nColumn, {step.nNode[0], step.nNode[1]}, false});
            v = step.nNode[0] == v ? step.nNode[1] : step.nNode[0];
        }
        odd.erase(std::find(odd.begin(), odd.end(), nFrom));
        odd.erase(std::find(odd.begin(), odd.end(), nTo));
    }
    if (nKeep >= 0)
        odd.insert(odd.begin(), nKeep);
    return odd;
}

// Returns true when edge nEdge is a bridge of the unused edges: a depth-first search from nFrom,
// leaving nEdge out, cannot reach its far end.
bool CColumnTour::Cuts(const std::vector<Edge>& edges, const std::vector<char>& used, int nEdge, int nFrom) const
{
    const int nTo = edges[nEdge].nNode[0] == nFrom ? edges[nEdge].nNode[1] : edges[nEdge].nNode[0];
    std::vector<char> reached(m_nodeOf.size(), 0);
    std::vector<int> stack{nFrom};
    reached[nFrom] = 1;
    while (!stack.empty())
    {
        const int u = stack.back();
        stack.pop_back();
        for (size_t e = 0; e < edges.size(); ++e)
        {
            if (used[e] || static_cast<int>(e) == nEdge)
                continue;
            for (int side = 0; side < 2; ++side)
                if (edges[e].nNode[side] == u && !reached[edges[e].nNode[1 - side]])
                {
                    reached[edges[e].nNode[1 - side]] = 1;
                    stack.push_back(edges[e].nNode[1 - side]);
                }
        }
    }
    return !reached[nTo];
}

// Walks from nStart in the manner of Fleury's algorithm. At each node it takes the best-ranked
// open edge that is not a bridge, or the best-ranked one when every open edge is a bridge. It
// stops when no edge is open at the current node.
CColumnTour::Path CColumnTour::Walk(const std::vector<Edge>& edges, int nStart) const
{
    Path path;
    std::vector<char> used(edges.size(), 0), sewn(m_axes.size(), 0);
    for (int nNode = nStart;;)
    {
        // A run under what is still to come first, then a column, then a run over stitches.
        auto Rank = [&](int e) { return edges[e].bSew ? 1 : sewn[edges[e].nColumn] ? 2 : 0; };
        std::vector<int> open;
        for (size_t e = 0; e < edges.size(); ++e)
            if (!used[e] && (edges[e].nNode[0] == nNode || edges[e].nNode[1] == nNode))
                open.push_back(static_cast<int>(e));
        if (open.empty())
            break;
        std::stable_sort(open.begin(), open.end(), [&](int x, int y) { return Rank(x) < Rank(y); });
        int nTake = open.front();
        for (int e : open)
            if (!Cuts(edges, used, e, nNode))
            {
                nTake = e;
                break;
            }
        const Edge& edge = edges[nTake];
        used[nTake] = 1;
        // Only running along a column that is already sewn counts as shown travel.
        if (!edge.bSew && sewn[edge.nColumn])
            path.dShown += m_axes[edge.nColumn].Length();
        if (edge.bSew)
            sewn[edge.nColumn] = 1;
        // Leaving through nNode[0] means forwards, so an edge with both nodes equal is taken
        // forwards.
        const bool bForwards = edge.nNode[0] == nNode;
        path.moves.push_back(Move{nTake, bForwards});
        nNode = bForwards ? edge.nNode[1] : edge.nNode[0];
    }
    return path;
}

// Each move becomes a sew step, or a travel step along the column's middle, reversed when going
// backwards. Ends further apart than TINY get a straight step between them.
void CColumnTour::AddSteps(const std::vector<Edge>& edges, const Path& path, bool bJump)
{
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
    if (nFirst < m_steps.size())
        m_steps[nFirst].bJump = bJump;
}
