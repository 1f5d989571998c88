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

int Find(std::vector<int>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Costs compared in turn, each within SAME_COST counting as equal.
bool Less(const std::vector<double>& x, const std::vector<double>& y)
{
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i] - y[i]) > SAME_COST)
            return x[i] < y[i];
    return false;
}
}  // namespace

CColumnTour::CColumnTour(const std::vector<CStrokeColumns::Column>& columns, const DPoint& from, const DPoint* pTo,
                         bool bNearStart)
{
    const int n = static_cast<int>(columns.size());
    for (const CStrokeColumns::Column& column : columns)
    {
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
            if (column.nJoin[e] != CStrokeColumns::JOIN_FREE && column.nOther[e] >= 0 && column.nOtherEnd[e] >= 0)
                parent[Find(parent, 2 * c + e)] = Find(parent, 2 * column.nOther[e] + column.nOtherEnd[e]);
        }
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
        TourGroup(members, at, pTo, bNearStart || !bFirst, true);
        const Step& last = m_steps.back();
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
            if (degree[Node(c, e)]++ == 0)
                nodes.push_back(Node(c, e));
        }
    }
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
    const int nEnd = pTo != nullptr ? Nearest(odd, *pTo, -1) : -1;
    const int nStart = bNearStart ? Nearest(odd, at, nEnd) : -1;
    std::vector<int> keep;
    for (int nNode : {nStart, nEnd})
        if (nNode >= 0)
            keep.push_back(nNode);
    std::vector<int> starts = PairOddNodes(edges, odd, keep);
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
        std::vector<double> cost{path.dShown, Away(at, nFirst) + dAfter};
        if (bNearStart)
            cost = {Away(at, nFirst), path.dShown, dAfter};
        if (bestCost.empty() || Less(cost, bestCost))
        {
            bestCost = cost;
            best = std::move(path);
        }
    }
    m_dShown += best.dShown;
    AddSteps(edges, best, bJump);
}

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
    for (int v = nTo; v != nFrom && via[v] >= 0;)
    {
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

CColumnTour::Path CColumnTour::Walk(const std::vector<Edge>& edges, int nStart) const
{
    Path path;
    std::vector<char> used(edges.size(), 0), sewn(m_axes.size(), 0);
    std::vector<std::vector<int>> incident(m_nodeOf.size());
    for (size_t e = 0; e < edges.size(); ++e)
    {
        incident[edges[e].nNode[0]].push_back(static_cast<int>(e));
        if (edges[e].nNode[1] != edges[e].nNode[0])
            incident[edges[e].nNode[1]].push_back(static_cast<int>(e));
    }
    for (int nNode = nStart;;)
    {
        // A run under what is still to come first, then a column, then a run over stitches.
        auto Rank = [&](int e) { return edges[e].bSew ? 1 : sewn[edges[e].nColumn] ? 2 : 0; };
        std::vector<int> open;
        for (int e : incident[nNode])
            if (!used[e])
                open.push_back(e);
        if (open.empty())
            break;
        std::stable_sort(open.begin(), open.end(), [&](int x, int y) { return Rank(x) < Rank(y); });
        int nTake = open.front();
        for (int e : open)
            if (!Cuts(edges, incident, used, e, nNode))
            {
                nTake = e;
                break;
            }
        const Edge& edge = edges[nTake];
        used[nTake] = 1;
        if (!edge.bSew && sewn[edge.nColumn])
            path.dShown += m_axes[edge.nColumn].Length();
        if (edge.bSew)
            sewn[edge.nColumn] = 1;
        const bool bForwards = edge.nNode[0] == nNode;
        path.moves.push_back(Move{nTake, bForwards});
        nNode = bForwards ? edge.nNode[1] : edge.nNode[0];
    }
    return path;
}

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
