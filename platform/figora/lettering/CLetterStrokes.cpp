/*
 * Splits a letter part's triangle mesh into strokes, each a list of rungs joining a point on one
 * side of the stroke to a point on the other. Triangles with two neighbours carry a stroke between
 * triangles with three neighbours (junctions) or one (ends), and Follow walks those runs. Absorb
 * first folds short side branches into their junction as outline paths, repeating while that frees
 * new ends; PairJunctions then picks, at each remaining junction, the edge that is a branch, so
 * the other two carry one stroke through. BuildStrokes walks strokes from free ends and branches,
 * then rings, shaping free ends with Close and MatchEnd and recording which stroke passes each
 * branch's junction.
 */
#include "CLetterStrokes.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const int NONE = CRegionMesh::NONE;
const double COLLINEAR = 1e-9;  // sine of an angle that counts as none

double Dot(const DPoint& a, const DPoint& b)
{
    return a.x * b.x + a.y * b.y;
}

// Edge i of a triangle runs from v[i] to v[Next(i)], n[i] is the neighbour across it, and
// v[Prev(i)] is the corner opposite it.
int Next(int i)
{
    return (i + 1) % 3;
}

int Prev(int i)
{
    return (i + 2) % 3;
}

// The rungs walked the other way: last first, the sides swapped.
void Turn(std::vector<CLetterStrokes::Rung>& rungs)
{
    std::reverse(rungs.begin(), rungs.end());
    for (CLetterStrokes::Rung& rung : rungs)
        std::swap(rung.a, rung.b);
}

// Appends points to a path, leaving out a repeat of its last one.
void Extend(std::vector<int>& path, const std::vector<int>& more)
{
    for (int p : more)
        if (path.empty() || path.back() != p)
            path.push_back(p);
}
}  // namespace

// The passes run in this order because PairJunctions needs the Active counts and slab branches
// left by Absorb, and BuildStrokes stops strokes at the branch edges PairJunctions chose.
CLetterStrokes::CLetterStrokes(const CRegionMesh& mesh, bool bSplitSerif, bool bMatchEnds, double dWidestFlare)
    : m_points(mesh.Points()), m_tris(mesh.Triangles()), m_bSplitSerif(bSplitSerif), m_bMatchEnds(bMatchEnds),
      m_dWidestFlare(dWidestFlare), m_nodes(m_tris.size()), m_visited(m_tris.size(), 0), m_used(m_tris.size(), 0)
{
    // An invalid mesh leaves no strokes; the per-triangle vectors are already sized.
    if (!mesh.IsValid())
        return;
    Absorb();
    PairJunctions();
    BuildStrokes();
}

// Returns 0 for a triangle with three neighbours, 1 for a carrier with one outline edge, and 2 for
// an end with one neighbour.
int CLetterStrokes::Kind(int t) const
{
    int nOutline = 0;
    for (int n : m_tris[t].n)
        nOutline += n == NONE ? 1 : 0;
    return nOutline;
}

// Counts neighbour edges whose branch has not been absorbed. A junction with both side branches
// absorbed counts 1 and is then treated as an end.
int CLetterStrokes::Active(int t) const
{
    int nActive = 0;
    for (int i = 0; i < 3; ++i)
        nActive += m_tris[t].n[i] != NONE && !m_nodes[t].bAbsorbed[i] ? 1 : 0;
    return nActive;
}

DPoint CLetterStrokes::Middle(const Rung& rung) const
{
    return DPoint{(m_points[rung.a].x + m_points[rung.b].x) / 2.0, (m_points[rung.a].y + m_points[rung.b].y) / 2.0};
}

DPoint CLetterStrokes::Centre(int t) const
{
    const int* v = m_tris[t].v;
    return DPoint{(m_points[v[0]].x + m_points[v[1]].x + m_points[v[2]].x) / 3.0,
                  (m_points[v[0]].y + m_points[v[1]].y + m_points[v[2]].y) / 3.0};
}

double CLetterStrokes::EdgeLength(int t, int i) const
{
    return Distance(m_points[m_tris[t].v[i]], m_points[m_tris[t].v[Next(i)]]);
}

// Leaving triangle t by its edge i (v[i] -> v[i + 1] has t on its left), the walker has v[i + 1] on its left.
CLetterStrokes::Walk CLetterStrokes::Follow(int t, int i, int nStop)
{
    Walk walk;
    // One step per triangle, plus one, bounds a walk that circles a ring of carriers when nStop is
    // not on it.
    for (size_t nStep = 0; nStep <= m_tris.size(); ++nStep)
    {
        const CRegionMesh::Triangle& from = m_tris[t];
        const int u = from.n[i];
        // Seen by the walker crossing edge i outwards, v[i + 1] is on its left and v[i] on its
        // right, and the rung joins them.
        const int L = from.v[Next(i)], R = from.v[i];
        walk.rungs.push_back(Rung{L, R});
        int j = 0;
        // The neighbour holds the shared edge the other way round, so here it runs L -> R. j stays
        // 3 if no edge of u matches.
        while (j < 3 && !(m_tris[u].v[j] == L && m_tris[u].v[Next(j)] == R))
            ++j;
        // The walk stops at any triangle that is not a carrier, at nStop, or when the edge is not
        // found; a j of 3 is reported as 0.
        if (Kind(u) != 1 || u == nStop || j == 3)
        {
            walk.nEnd = u;
            walk.nEdge = j % 3;
            return walk;
        }
        // Marking carriers as passed lets BuildStrokes later start rings only on carriers that no
        // walk has reached.
        m_visited[u] = 1;
        walk.carriers.push_back(u);
        t = u;
        // Of the carrier's two edges other than the one entered, one is outline, so the walk
        // leaves by the one that has a neighbour.
        i = m_tris[u].n[Next(j)] != NONE ? Next(j) : Prev(j);
    }
    return walk;
}

// Builds the outline of t from v[j] over its far corner to v[j + 1], using an absorbed branch's
// stored outline in place of either far edge. For an end triangle with nothing absorbed, the
// result is just L, x, R.
std::vector<int> CLetterStrokes::EndPath(int t, int j) const
{
    const CRegionMesh::Triangle& tri = m_tris[t];
    const int L = tri.v[j], R = tri.v[Next(j)], x = tri.v[Prev(j)];
    const Node& node = m_nodes[t];
    std::vector<int> path{L};
    // Edge Prev(j) runs x -> L, and its absorbed path runs from L round to x, so it fits in
    // walking order.
    Extend(path, node.bAbsorbed[Prev(j)] ? node.paths[Prev(j)] : std::vector<int>{L, x});
    // Edge Next(j) runs R -> x, and its path runs from x round to R, finishing the way at R.
    Extend(path, node.bAbsorbed[Next(j)] ? node.paths[Next(j)] : std::vector<int>{x, R});
    return path;
}

// Each pass takes junctions with three active edges and no chosen branch, follows every branch to
// its end, and then either marks a slab or absorbs side branches. Absorbing a branch consumes its
// end triangle and lowers the junction's Active count.
void CLetterStrokes::Absorb()
{
    struct Branch
    {
        bool bFree = false;         // ends free
        double dReach = HUGE_VAL;   // from its own mouth
        std::vector<int> path;      // its outline from v[i + 1] round its end to v[i]
        int nEnd = -1;
        std::vector<int> carriers;
    };
    std::vector<int> swept;
    // Passes repeat while anything was absorbed. A junction left with Active 1 becomes a free end,
    // which can let a branch of a farther junction end free on the next pass.
    for (bool bChanged = true; bChanged;)
    {
        bChanged = false;
        for (size_t t = 0; t < m_tris.size(); ++t)
        {
            const int nT = static_cast<int>(t);
            if (Kind(nT) != 0 || Active(nT) != 3 || m_nodes[t].nBranch >= 0)
                continue;
            const CRegionMesh::Triangle& tri = m_tris[t];
            Branch branches[3];
            for (int i = 0; i < 3; ++i)
            {
                const Walk walk = Follow(nT, i);
                Branch& branch = branches[i];
                const int u = walk.nEnd;
                m_nodes[t].bStub[i] = false;
                // A branch ends free only in an unconsumed triangle with one active edge; any
                // other branch keeps dReach at HUGE_VAL and bFree false.
                if (u < 0 || m_nodes[u].bConsumed || Active(u) != 1)
                    continue;
                std::vector<int> right;
                // The path runs up the left side (the rung.a points), round the end by EndPath,
                // then back down the right side, giving the outline from v[i + 1] to v[i].
                for (const Rung& rung : walk.rungs)
                {
                    Extend(branch.path, {rung.a});
                    if (right.empty() || right.back() != rung.b)
                        right.push_back(rung.b);
                }
                Extend(branch.path, EndPath(u, walk.nEdge));
                Extend(branch.path, std::vector<int>(right.rbegin(), right.rend()));
                const DPoint& L = m_points[tri.v[Next(i)]];
                const DPoint& R = m_points[tri.v[i]];
                const double dMouth = Distance(L, R);
                // A mouth of no length gives no reach, so that branch counts as not free.
                if (!(dMouth > 0.0))
                    continue;
                branch.dReach = 0.0;
                // dReach is the largest |Orient(L, R, p)| divided by the mouth length over the
                // path, measuring how far the branch stands out from its mouth.
                for (int p : branch.path)
                    branch.dReach = std::max(branch.dReach, std::fabs(CRegionMesh::Orient(L, R, m_points[p])) / dMouth);
                branch.bFree = true;
                branch.nEnd = u;
                branch.carriers = walk.carriers;
                // A stub is short against its mouth and has sides square to it. IsCorner rejects
                // stubs, and PairCluster keeps them as branches.
                m_nodes[t].bStub[i] = branch.dReach <= CORNER_REACH * dMouth && IsStub(nT, i, branch.path);
            }
            // The main branch: one not ending free, else the one reaching farthest.
            int nMain = 0;
            // Branches that do not end free keep HUGE_VAL, so they win; among equal reaches, the
            // lowest index stays.
            for (int i = 1; i < 3; ++i)
                if (branches[i].dReach > branches[nMain].dReach)
                    nMain = i;
            const DPoint& m0 = m_points[tri.v[nMain]];
            const DPoint& m1 = m_points[tri.v[Next(nMain)]];
            const DPoint mainMiddle{(m0.x + m1.x) / 2.0, (m0.y + m1.y) / 2.0};
            const double dMainWidth = Distance(m0, m1);
            // Serifs: both other branches end free near the main one's mouth, reaching out from it apart; the main
            // stroke's end flares over them while it stays within the widest flare and serifs are not split.
            bool bSerifs = true;
            DPoint farthest[3];
            for (int i = 0; i < 3; ++i)
            {
                bSerifs = bSerifs && (i == nMain || branches[i].bFree);
                double dFarthest = 0.0;
                for (size_t k = 0; i != nMain && bSerifs && k < branches[i].path.size(); ++k)
                {
                    const DPoint& p = m_points[branches[i].path[k]];
                    // Any point of a side branch farther than SERIF main widths from the main
                    // mouth's middle rules out serifs.
                    bSerifs = Distance(mainMiddle, p) <= SERIF * dMainWidth;
                    if (Distance(mainMiddle, p) > dFarthest)
                    {
                        dFarthest = Distance(mainMiddle, p);
                        farthest[i] = p;
                    }
                }
            }
            const DPoint& tip0 = farthest[Next(nMain)];
            const DPoint& tip1 = farthest[Prev(nMain)];
            // The two tips must point away from the main mouth more than SERIF_APART degrees
            // apart, which a dot product below its cosine tests.
            bSerifs =
                bSerifs && Dot(Unit(mainMiddle, tip0), Unit(mainMiddle, tip1)) < std::cos(SERIF_APART * PI / 180.0);
            // Serifs that are split, or that spread wider than the widest flare, are not folded
            // into the main stroke's end. Instead the junction becomes a slab, with the main edge
            // as its branch.
            if (bSerifs && (m_bSplitSerif || Distance(tip0, tip1) > m_dWidestFlare))
            {
                // A slab: its serifs, or a serif and the corner beside it, one stroke across the main one's end, which
                // meets it as a branch. A corner ends that stroke, closing over its outline.
                Node& node = m_nodes[t];
                node.nBranch = nMain;
                for (int i = 0; i < 3; ++i)
                {
                    const Branch& branch = branches[i];
                    // Only notch or corner side branches close the slab's cross stroke; other side
                    // branches stay edges that strokes can walk.
                    if (i == nMain || !(IsNotch(branch.nEnd, branch.carriers) || IsCorner(nT, i, branch.dReach)))
                        continue;
                    node.bCloses[i] = true;
                    node.paths[i] = branch.path;
                    m_nodes[branch.nEnd].bConsumed = true;
                    swept.insert(swept.end(), branch.carriers.begin(), branch.carriers.end());
                }
                // No further pass is needed here: the slab's branch is set, so this junction is
                // skipped from now on, and its Active count is unchanged.
                continue;
            }
            std::vector<int> absorbed;
            for (int i = 0; i < 3; ++i)
            {
                const Branch& branch = branches[i];
                if (i == nMain || !branch.bFree ||
                    !(bSerifs || IsNotch(branch.nEnd, branch.carriers) || IsCorner(nT, i, branch.dReach)))
                    continue;
                // Swept from the far corner: it must see the whole branch, turning one way (or running straight on).
                const DPoint& q = m_points[tri.v[Prev(i)]];
                bool bSeen = true;
                for (size_t k = 0; k + 1 < branch.path.size() && bSeen; ++k)
                {
                    const DPoint& p0 = m_points[branch.path[k]];
                    const DPoint& p1 = m_points[branch.path[k + 1]];
                    // Each piece p0 -> p1 must turn the same way about q. The tolerance of
                    // COLLINEAR times the lengths lets pieces in line with q pass.
                    bSeen = CRegionMesh::Orient(q, p1, p0) >= -COLLINEAR * Distance(q, p0) * Distance(p0, p1);
                }
                if (bSeen)
                    absorbed.push_back(i);
            }
            for (int i : absorbed)
            {
                Node& node = m_nodes[t];
                node.bAbsorbed[i] = true;
                node.paths[i] = branches[i].path;
                m_nodes[branches[i].nEnd].bConsumed = true;
                swept.insert(swept.end(), branches[i].carriers.begin(), branches[i].carriers.end());
                bChanged = true;
            }
        }
    }
    // Follow marked every carrier it passed while probing. Only carriers of absorbed or closing
    // branches stay marked, so none of them starts a ring.
    std::fill(m_visited.begin(), m_visited.end(), 0);
    for (int t : swept)
        m_visited[t] = 1;
}

// Returns the unit direction from t's centre to the first rung middle at least LOOK_AHEAD widest
// edges away along branch i, else to the end triangle's centre. It calls Follow, so it marks
// carriers as visited.
DPoint CLetterStrokes::BranchDirection(int t, int i)
{
    const DPoint centre = Centre(t);
    double dWidest = 0.0;
    for (int k = 0; k < 3; ++k)
        dWidest = std::max(dWidest, EdgeLength(t, k));
    const Walk walk = Follow(t, i);
    DPoint target = walk.nEnd >= 0 ? Centre(walk.nEnd) : centre;
    for (const Rung& rung : walk.rungs)
    {
        const DPoint middle = Middle(rung);
        if (Distance(middle, centre) >= LOOK_AHEAD * dWidest)
        {
            target = middle;
            break;
        }
    }
    return Unit(centre, target);
}

// A corner stands out no more than CORNER_REACH times its mouth edge and is not a stub. No other
// branch may run within IN_LINE degrees of straight on from it.
bool CLetterStrokes::IsCorner(int t, int i, double dReach)
{
    if (!(dReach <= CORNER_REACH * EdgeLength(t, i)) || m_nodes[t].bStub[i])
        return false;
    const DPoint direction = BranchDirection(t, i);
    for (int k = 0; k < 3; ++k)
        if (k != i && Dot(direction, BranchDirection(t, k)) < -std::cos(IN_LINE * PI / 180.0))
            return false;
    return true;
}

// Accepts a path of at least four points whose first piece from L and last piece into R both lie
// within IN_LINE degrees of the mouth's normal pointing into the branch.
bool CLetterStrokes::IsStub(int t, int i, const std::vector<int>& path) const
{
    if (path.size() < 4)
        return false;
    const DPoint& L = m_points[m_tris[t].v[Next(i)]];
    const DPoint& R = m_points[m_tris[t].v[i]];
    // Square to the mouth, into the branch.
    DPoint out = Unit(DPoint{}, DPoint{R.y - L.y, L.x - R.x});
    // The normal is flipped when the path's middle point lies behind it, so it points into the
    // branch whatever the winding.
    const DPoint& inside = m_points[path[path.size() / 2]];
    if (Dot(out, DPoint{inside.x - L.x, inside.y - L.y}) < 0.0)
        out = DPoint{-out.x, -out.y};
    const double dSquare = std::cos(IN_LINE * PI / 180.0);
    return Dot(Unit(L, m_points[path[1]]), out) >= dSquare &&
           Dot(Unit(R, m_points[path[path.size() - 2]]), out) >= dSquare;
}

// Accepts a branch whose end triangle, with one neighbour, touches the junction directly with no
// carriers between them.
bool CLetterStrokes::IsNotch(int nEnd, const std::vector<int>& carriers) const
{
    return Kind(nEnd) == 2 && carriers.empty();
}

bool CLetterStrokes::IsJunction(int t) const
{
    return t >= 0 && Kind(t) == 0 && Active(t) == 3;
}

// Gathers junctions joined by short runs into a cluster and lists the branches leaving it. For
// chosen pairs of leaving branches, each junction on the way between them gets its third edge as
// its branch. Pairs are tried most opposite first, so the straightest strokes run through.
void CLetterStrokes::PairCluster(int t)
{
    struct Link
    {
        int nFrom, nFromEdge, nTo;
    };
    struct Outer
    {
        int t, i;
        DPoint way;
    };
    // The junctions a short way from each other, reached from t, and the branches leaving them.
    std::vector<int> cluster{t};
    std::vector<Link> links;
    std::vector<Outer> outers;
    for (size_t k = 0; k < cluster.size(); ++k)
    {
        const int c = cluster[k];
        for (int i = 0; i < 3; ++i)
        {
            const int u = Follow(c, i).nEnd;
            double dWidest = 0.0;
            for (int e = 0; e < 3; ++e)
                dWidest = std::max({dWidest, EdgeLength(c, e), u >= 0 ? EdgeLength(u, e) : 0.0});
            // A run counts as leaving the cluster if it loops back to c, or ends at no unpaired
            // junction, or reaches one whose branch is set, or joins centres more than CROSSING
            // widest edges apart.
            if (u == c || !IsJunction(u) || m_nodes[u].nBranch >= 0 ||
                Distance(Centre(c), Centre(u)) > CROSSING * dWidest)
            {
                outers.push_back(Outer{c, i, BranchDirection(c, i)});
                continue;
            }
            links.push_back(Link{c, i, u});
            if (std::find(cluster.begin(), cluster.end(), u) == cluster.end())
                cluster.push_back(u);
        }
    }
    // Each link is found from both of its junctions, so a tree of k junctions has 2(k - 1) links.
    // Two joined junctions give 2; three in a triangle give 6 instead of 4.
    if (links.size() != 2 * (cluster.size() - 1))
        return;  // the junctions make a ring: no single way through them
    // The way through the cluster from one branch to another: per junction on it, the edges it enters and leaves by.
    auto Way = [&](const Outer& from, const Outer& to) {
        // Breadth-first search over the links from from's junction, recording each junction's
        // predecessor and the predecessor's edge that leads to it.
        std::vector<int> previous(m_tris.size(), -1), edge(m_tris.size(), -1);
        std::vector<int> queue{from.t};
        previous[from.t] = from.t;
        for (size_t k = 0; k < queue.size(); ++k)
            for (const Link& link : links)
                if (link.nFrom == queue[k] && previous[link.nTo] < 0)
                {
                    previous[link.nTo] = queue[k];
                    edge[link.nTo] = link.nFromEdge;  // the edge of the junction before that leads here
                    queue.push_back(link.nTo);
                }
        std::vector<std::pair<int, int>> steps;  // junction, its edge leaving towards to
        int nLeave = to.i;
        // Walks back from to's junction, pairing each junction with the edge by which the way
        // leaves it.
        for (int c = to.t;; c = previous[c])
        {
            steps.emplace_back(c, nLeave);
            if (c == from.t)
                break;
            nLeave = edge[c];
        }
        std::vector<std::pair<int, int>> way;  // junction, branch edge: neither the one in nor the one out
        int nEnter = from.i;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        {
            const int c = it->first, nOut = it->second;
            // A way that enters and leaves a junction by the same edge has no through stroke
            // there, so the pair is given up.
            if (nEnter == nOut)
                return std::vector<std::pair<int, int>>();
            // Edges are numbered 0, 1 and 2, so the third is 3 minus the other two: entering by 0
            // and leaving by 2 makes 1 the branch.
            way.emplace_back(c, 3 - nEnter - nOut);
            if (std::next(it) != steps.rend())
            {
                const int nNext = std::next(it)->first;
                for (const Link& link : links)
                    if (link.nFrom == nNext && link.nTo == c)
                        nEnter = link.nFromEdge;
            }
        }
        return way;
    };
    // The branches running on most nearly straight into each other first, each junction on one way only; but a
    // stroke running straight through comes before a stub standing out of it, which stays a branch.
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t x = 0; x < outers.size(); ++x)
        for (size_t y = x + 1; y < outers.size(); ++y)
            pairs.emplace_back(x, y);
    const auto StraightThrough = [&](const std::pair<size_t, size_t>& pair) {
        const Outer& x = outers[pair.first];
        const Outer& y = outers[pair.second];
        return !m_nodes[x.t].bStub[x.i] && !m_nodes[y.t].bStub[y.i] &&
               Dot(x.way, y.way) < -std::cos(IN_LINE * PI / 180.0);
    };
    // Straight-through pairs come first; within each group, lower dot products (more nearly
    // opposite directions) come first, and equal values keep their order.
    std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& p, const auto& q) {
        if (StraightThrough(p) != StraightThrough(q))
            return StraightThrough(p);
        return Dot(outers[p.first].way, outers[p.second].way) < Dot(outers[q.first].way, outers[q.second].way);
    });
    for (const auto& [x, y] : pairs)
    {
        const std::vector<std::pair<int, int>> way = Way(outers[x], outers[y]);
        // A pair is taken only when every junction on its way is still unpaired, so each junction
        // lies on one way only.
        if (!way.empty() &&
            std::all_of(way.begin(), way.end(), [&](const auto& step) { return m_nodes[step.first].nBranch < 0; }))
            for (const auto& [c, nBranch] : way)
                m_nodes[c].nBranch = nBranch;
    }
}

// Clusters are paired first. A junction still without a branch, because it lies in a ring of
// junctions or all its pairs failed, gets the edge outside its most opposite pair of directions.
void CLetterStrokes::PairJunctions()
{
    for (size_t t = 0; t < m_tris.size(); ++t)
        if (IsJunction(static_cast<int>(t)) && m_nodes[t].nBranch < 0)
            PairCluster(static_cast<int>(t));
    for (size_t t = 0; t < m_tris.size(); ++t)
    {
        if (!IsJunction(static_cast<int>(t)) || m_nodes[t].nBranch >= 0)
            continue;
        DPoint directions[3];
        for (int i = 0; i < 3; ++i)
            directions[i] = BranchDirection(static_cast<int>(t), i);
        int nBranch = 0;
        double dStraightest = HUGE_VAL;
        for (int i = 0; i < 3; ++i)  // the branch is the edge left out of the most opposite pair
        {
            // For example, with branch directions of 0°, 90° and 180°, the pair at 0° and 180° has
            // a dot product of -1, so the 90° edge becomes the branch.
            const double dDot = Dot(directions[Next(i)], directions[Prev(i)]);
            if (dDot < dStraightest)
            {
                dStraightest = dDot;
                nBranch = i;
            }
        }
        m_nodes[t].nBranch = nBranch;
    }
}

// Builds rungs across a junction with one absorbed branch, entered by edge j and left by e. The
// side along the absorbed branch sweeps round its outline while the other side stays at its
// corner, making a fan.
std::vector<CLetterStrokes::Rung> CLetterStrokes::Pivot(int t, int j, int e) const
{
    const CRegionMesh::Triangle& tri = m_tris[t];
    const int L = tri.v[j], R = tri.v[Next(j)];
    std::vector<Rung> rungs;
    if (e == Next(j))  // the left side goes L -> x, round the branch absorbed at edge x -> L
    {
        const std::vector<int>& path = m_nodes[t].paths[Prev(j)];
        // The path's first and last points are left out because the entering and leaving rungs
        // already reach them.
        for (size_t k = 1; k + 1 < path.size(); ++k)
            rungs.push_back(Rung{path[k], R});
    }
    else  // the right side goes R -> x, round the branch absorbed at edge R -> x (kept from x to R)
    {
        const std::vector<int>& path = m_nodes[t].paths[Next(j)];
        for (int k = static_cast<int>(path.size()) - 2; k >= 1; --k)
            rungs.push_back(Rung{L, path[k]});
    }
    return rungs;
}

// For a stroke ending in a point, finds a straight side run into that point lying nearly square to
// the stroke's direction. The end is then rebuilt to close along that run.
void CLetterStrokes::MatchEnd(std::vector<Rung>& rungs) const
{
    const size_t n = rungs.size();
    if (n < 3 || rungs.back().a != rungs.back().b)
        return;  // not closed to a point
    const int p = rungs.back().a;
    // Onwards as the rungs go two widths before the end, their slants evened out.
    size_t nLast = n - 1;
    double dBack = 0.0, dWidth = 0.0;
    // Steps back from the end until the distance walked reaches END_LENGTH times the widest rung
    // met, or the first rung is reached.
    for (; nLast > 0; --nLast)
    {
        dWidth = std::max(dWidth, Distance(m_points[rungs[nLast].a], m_points[rungs[nLast].b]));
        if (dWidth > 0.0 && dBack >= END_LENGTH * dWidth)
            break;
        dBack += Distance(Middle(rungs[nLast]), Middle(rungs[nLast - 1]));
    }
    DPoint forward{};
    // The forward direction is the sum of Onwards over up to AVERAGED + 1 rungs ending at nLast,
    // normalised.
    for (size_t i = nLast >= AVERAGED ? nLast - AVERAGED : 0; i <= nLast; ++i)
    {
        const DPoint onwards = Onwards(rungs[i]);
        forward = DPoint{forward.x + onwards.x, forward.y + onwards.y};
    }
    forward = Unit(DPoint{}, forward);
    // Each side's straight run into the point, and how far across the stroke it lies.
    int nSide = -1;
    size_t nKeep = 0;
    double dBest = 0.0;
    for (int side = 0; side < 2; ++side)
    {
        auto Point = [&](size_t i) { return side == 0 ? rungs[i].a : rungs[i].b; };
        size_t i = n - 1;
        // Skips rungs whose point on this side is already the tip.
        while (i > 0 && Point(i - 1) == p)
            --i;
        DPoint first{};
        size_t nRun = i;
        // Extends the run backwards while each piece stays within STRAIGHT degrees of the first; a
        // repeated side point adds no piece.
        for (size_t k = i; k > 0; --k)
        {
            if (Point(k - 1) == Point(k))
                continue;
            const DPoint piece = Unit(m_points[Point(k)], m_points[Point(k - 1)]);
            if (first.x == 0.0 && first.y == 0.0)
                first = piece;
            else if (Dot(first, piece) < std::cos(STRAIGHT * PI / 180.0))
                break;
            nRun = k - 1;
        }
        const DPoint& q = m_points[Point(nRun)];
        const DPoint run{m_points[p].x - q.x, m_points[p].y - q.y};
        const double dAcross = std::fabs(run.x * forward.y - run.y * forward.x);
        // The run must span END_SPAN widths across the stroke and lie within MATCHED_END degrees
        // of square to forward, tested as across/along of at least tan(90 - MATCHED_END). The side
        // with the widest run wins.
        if (dAcross >= END_SPAN * dWidth && dAcross >= std::fabs(Dot(run, forward)) * std::tan((90.0 - MATCHED_END) * PI / 180.0) &&
            dAcross > dBest)
        {
            dBest = dAcross;
            nSide = side;
            nKeep = nRun;
        }
    }
    if (nSide < 0)
        return;
    // The last rung reaching the run's far end stays; the other side turns about it to the point.
    while (nKeep + 1 < n && (nSide == 0 ? rungs[nKeep + 1].a : rungs[nKeep + 1].b) == (nSide == 0 ? rungs[nKeep].a : rungs[nKeep].b))
        ++nKeep;
    const int q = nSide == 0 ? rungs[nKeep].a : rungs[nKeep].b;
    std::vector<Rung> end;
    // Rungs past nKeep are rebuilt as a fan from q to each distinct point on the other side,
    // skipping the tip and repeats.
    for (size_t i = nKeep + 1; i < n; ++i)
    {
        const int other = nSide == 0 ? rungs[i].b : rungs[i].a;
        if (other == p || (other == (nSide == 0 ? rungs[i - 1].b : rungs[i - 1].a) && i > nKeep + 1))
            continue;
        end.push_back(nSide == 0 ? Rung{q, other} : Rung{other, q});
    }
    rungs.resize(nKeep + 1);
    rungs.insert(rungs.end(), end.begin(), end.end());
    // The last rung runs from q to the tip along the run itself, so the end closes flat instead of
    // narrowing to a point.
    rungs.push_back(nSide == 0 ? Rung{q, p} : Rung{p, q});
}

// Returns the unit normal of the rung pointing the way the walker goes, with a on its left; a rung
// of no length gives zero.
DPoint CLetterStrokes::Onwards(const Rung& rung) const
{
    // The walker has side a on its left.
    const DPoint& a = m_points[rung.a];
    const DPoint& b = m_points[rung.b];
    const double d = Distance(a, b);
    return d > 0.0 ? DPoint{(a.y - b.y) / d, -(a.x - b.x) / d} : DPoint{};
}

// Sums Onwards over the last rungs, going back until the distance walked reaches the widest of
// them, then normalises. The fallback is used when the sum is zero.
DPoint CLetterStrokes::Heading(const std::vector<Rung>& rungs, const DPoint& fallback) const
{
    DPoint sum{};
    double dBack = 0.0, dWidth = 0.0;
    for (size_t k = rungs.size(); k > 0; --k)
    {
        const Rung& rung = rungs[k - 1];
        const DPoint onwards = Onwards(rung);
        sum = DPoint{sum.x + onwards.x, sum.y + onwards.y};
        dWidth = std::max(dWidth, Distance(m_points[rung.a], m_points[rung.b]));
        if (k < 2 || dBack >= dWidth)
            break;
        dBack += Distance(Middle(rung), Middle(rungs[k - 2]));
    }
    const DPoint heading = Unit(DPoint{}, sum);
    return heading.x == 0.0 && heading.y == 0.0 ? fallback : heading;
}

// Builds rungs from an end's mouth L-R over its outline path, ending either at a cap (the straight
// run most across the stroke) or at the point deepest along forward. The two sides are zipped
// together by depth.
std::vector<CLetterStrokes::Rung> CLetterStrokes::Close(const std::vector<int>& path, const DPoint& forward) const
{
    const int L = path.front(), R = path.back();
    const DPoint& pl = m_points[L];
    const DPoint& pr = m_points[R];
    // This is the mouth's width measured across forward; the cap's span is judged against it.
    const double dWidth = std::fabs((pr.x - pl.x) * forward.y - (pr.y - pl.y) * forward.x);
    const DPoint middle{(pl.x + pr.x) / 2.0, (pl.y + pr.y) / 2.0};
    auto Depth = [&](int p) { return Dot(DPoint{m_points[p].x - middle.x, m_points[p].y - middle.y}, forward); };
    const size_t n = path.size() - 1;  // path[n] is R
    // The end edge: the straight run of the path (pieces within STRAIGHT of its first) most across the stroke.
    size_t nCapFirst = 0, nCapLast = 1;
    double dSpan = -1.0;
    // Splits the path into runs of pieces within STRAIGHT degrees of each run's first piece,
    // keeping the run that spans most across forward.
    for (size_t k = 0; k < n;)
    {
        const DPoint first = Unit(m_points[path[k]], m_points[path[k + 1]]);
        size_t e = k + 1;
        while (e < n && Dot(first, Unit(m_points[path[e]], m_points[path[e + 1]])) >= std::cos(STRAIGHT * PI / 180.0))
            ++e;
        const DPoint& p = m_points[path[k]];
        const DPoint& q = m_points[path[e]];
        const double dAcross = std::fabs((q.x - p.x) * forward.y - (q.y - p.y) * forward.x);
        if (dAcross > dSpan)
        {
            dSpan = dAcross;
            nCapFirst = k;
            nCapLast = e;
        }
        k = e;
    }
    const DPoint cap = Unit(m_points[path[nCapFirst]], m_points[path[nCapLast]]);
    const bool bSquare = std::fabs(Dot(cap, forward)) <= std::sin(SQUARE_END * PI / 180.0);
    size_t nLeftEnd = 0, nRightEnd = n;
    // The cap is used when it spans at least END_SPAN of the width and either ends are matched or
    // the cap lies within SQUARE_END degrees of square; both sides then stop at the cap's ends.
    if (dSpan >= END_SPAN * dWidth && (m_bMatchEnds || bSquare))
    {
        nLeftEnd = nCapFirst;
        nRightEnd = nCapLast;
    }
    else
    {
        size_t nDeepest = 0;
        for (size_t k = 1; k < n; ++k)
            if (Depth(path[k]) > Depth(path[nDeepest]))
                nDeepest = k;
        // Without a cap, both sides meet at the deepest point, closing with a rung of no length
        // that MatchEnd recognises as a point.
        nLeftEnd = nRightEnd = nDeepest;
    }
    std::vector<Rung> rungs;
    size_t iL = 0, iR = n;
    // Each step advances the side whose next point lies shallower. For path L, x, R with x
    // deepest, the rungs are {x, R} and then {x, x}.
    while (iL < nLeftEnd || iR > nRightEnd)
    {
        const double dLeft = iL < nLeftEnd ? Depth(path[iL + 1]) : HUGE_VAL;
        const double dRight = iR > nRightEnd ? Depth(path[iR - 1]) : HUGE_VAL;
        if (dLeft <= dRight)
            ++iL;
        else
            --iR;
        rungs.push_back(Rung{path[iL], path[iR]});
    }
    return rungs;
}

// Walks one stroke from t out through edge i, appending the rungs of each Follow and handling each
// stop. An end closes the stroke, a junction's branch edge ends it, and a through edge or a pivot
// continues it. A ring stops when it comes back to t.
void CLetterStrokes::AddStroke(int t, int i, bool bRing)
{
    const int nStroke = static_cast<int>(m_strokes.size());
    Stroke stroke;
    stroke.bClosed = bRing;
    std::vector<int> junctions{-1, -1};
    // A stroke starting at an end is walked away from it; its closure is put in front afterwards,
    // once the heading there is known.
    const bool bFreeStart = !bRing && Active(t) == 1;
    if (bFreeStart)
        ;  // its closure once the stroke's heading there is known
    else if (!bRing)
    {
        stroke.nEnd[0] = END_BRANCH;
        junctions[0] = t;
    }
    // m_used keeps one bit per triangle edge and sets it on every edge a stroke crosses, so
    // BuildStrokes starts no second stroke over that edge.
    m_used[t] |= static_cast<unsigned char>(1 << i);
    int nFrom = t, nEdge = i;
    for (size_t nGuard = 0; nGuard <= 3 * m_tris.size(); ++nGuard)
    {
        // A ring's Follow stops at t, so a ring of carriers is caught when it comes back to its
        // start.
        Walk walk = Follow(nFrom, nEdge, bRing ? t : -1);
        stroke.rungs.insert(stroke.rungs.end(), walk.rungs.begin(), walk.rungs.end());
        const int u = walk.nEnd, j = walk.nEdge;
        if (u < 0)
            break;
        m_used[u] |= static_cast<unsigned char>(1 << j);
        if (bRing && u == t && Kind(u) == 1)  // a ring of carrying triangles only, back where it began
        {
            stroke.rungs.push_back(stroke.rungs.front());
            break;
        }
        const Node& node = m_nodes[u];
        const int nActive = Active(u);
        // With one active edge the triangle is an end, closed over its outline using the stroke's
        // heading, or the mouth's normal when the heading is zero.
        if (nActive == 1)
        {
            const std::vector<int> path = EndPath(u, j);
            const std::vector<Rung> closure =
                Close(path, Heading(stroke.rungs, Onwards(Rung{path.front(), path.back()})));
            stroke.rungs.insert(stroke.rungs.end(), closure.begin(), closure.end());
            break;
        }
        // Entering a junction by its branch edge ends the stroke there as a branch that meets the
        // through stroke.
        if (nActive == 3 && j == node.nBranch)
        {
            stroke.nEnd[1] = END_BRANCH;
            junctions[1] = u;
            break;
        }
        int e = Next(j);
        if (nActive == 3)
        {
            // Any other entry passes through: the junction records this stroke as its through
            // stroke, and the walk leaves by the non-branch edge other than j.
            m_nodes[u].nThroughStroke = nStroke;
            e = Next(j) == node.nBranch ? Prev(j) : Next(j);
            // A slab edge that closes ends the stroke with one rung across the corner's mouth,
            // followed by that corner's outline closed like an end.
            if (node.bCloses[e])
            {
                // Across the junction onto the corner beside it, and over the corner's outline as over an end.
                m_used[u] |= static_cast<unsigned char>(1 << e);
                const std::vector<int>& path = node.paths[e];
                const DPoint forward = Heading(stroke.rungs, Onwards(Rung{path.front(), path.back()}));
                stroke.rungs.push_back(Rung{path.front(), path.back()});
                const std::vector<Rung> closure = Close(path, forward);
                stroke.rungs.insert(stroke.rungs.end(), closure.begin(), closure.end());
                break;
            }
        }
        else
        {
            // With two active edges one branch is absorbed, so the walk leaves by the edge that is
            // not absorbed and fans round the absorbed outline.
            e = node.bAbsorbed[Next(j)] ? Prev(j) : Next(j);
            const std::vector<Rung> pivot = Pivot(u, j, e);
            stroke.rungs.insert(stroke.rungs.end(), pivot.begin(), pivot.end());
        }
        // A ring started at a junction ends when it is about to leave t again by its first edge.
        if (bRing && u == t && e == i)
        {
            stroke.rungs.push_back(stroke.rungs.front());
            break;
        }
        m_used[u] |= static_cast<unsigned char>(1 << e);
        nFrom = u;
        nEdge = e;
    }
    // The stroke is turned so Heading measures the direction into the start end. The closure is
    // then reversed, its sides swapped, and put in front.
    if (bFreeStart)  // walked backwards
    {
        const std::vector<int> path = EndPath(t, i);
        std::vector<Rung> back = stroke.rungs;
        Turn(back);
        const std::vector<Rung> closure = Close(path, Heading(back, Onwards(Rung{path.front(), path.back()})));
        std::vector<Rung> start;
        for (auto it = closure.rbegin(); it != closure.rend(); ++it)
            start.push_back(Rung{it->b, it->a});
        stroke.rungs.insert(stroke.rungs.begin(), start.begin(), start.end());
    }
    // MatchEnd works on the last rungs, so the start end is matched by turning the stroke round
    // and back again.
    for (int nEnd = 0; nEnd < 2 && !bRing && m_bMatchEnds; ++nEnd)
    {
        if (stroke.nEnd[nEnd] != END_FREE)
            continue;
        if (nEnd == 0)
            Turn(stroke.rungs);
        MatchEnd(stroke.rungs);
        if (nEnd == 0)
            Turn(stroke.rungs);
    }
    // Per stroke, m_junctionOf holds the junction where each end meets as a branch, or -1.
    for (int k = 0; k < 2; ++k)
        m_junctionOf[k].push_back(junctions[k]);
    m_strokes.push_back(std::move(stroke));
}

void CLetterStrokes::BuildStrokes()
{
    // An edge can start a stroke when it has a neighbour, is not absorbed, and no stroke has
    // crossed it yet.
    auto Unused = [&](int t, int i) { return m_tris[t].n[i] != NONE && !m_nodes[t].bAbsorbed[i] && !(m_used[t] & (1 << i)); };
    // Strokes with ends first: from every free end and every branch.
    for (size_t t = 0; t < m_tris.size(); ++t)
    {
        const int nT = static_cast<int>(t);
        // Carriers never start these strokes, and consumed triangles lie inside absorbed branches.
        if (Kind(nT) == 1 || m_nodes[t].bConsumed)
            continue;
        const int nActive = Active(nT);
        for (int i = 0; i < 3; ++i)
            if (Unused(nT, i) && (nActive == 1 || (nActive == 3 && i == m_nodes[t].nBranch)))
                AddStroke(nT, i, false);
    }
    // Then rings: through junctions and swept branches only, or carrying triangles only.
    for (size_t t = 0; t < m_tris.size(); ++t)
    {
        const int nT = static_cast<int>(t);
        const int nKind = Kind(nT);
        // A carrier that no earlier walk has reached starts a ring. It is marked first because
        // Follow never marks the triangle it starts from.
        if (nKind == 1 && m_visited[t] == 0)
        {
            // A carrier has one outline edge, so one of edges 0 and 1 has a neighbour.
            const int i = m_tris[t].n[0] != NONE ? 0 : 1;
            m_visited[t] = 1;
            AddStroke(nT, i, true);
        }
        else if (nKind == 0 && !m_nodes[t].bConsumed)
            for (int i = 0; i < 3; ++i)
                if (Unused(nT, i) && i != m_nodes[t].nBranch)
                    AddStroke(nT, i, true);
    }
    // Only after every stroke exists does each branch end take its junction's through stroke,
    // since that stroke may be walked after the branch.
    for (size_t s = 0; s < m_strokes.size(); ++s)
        for (int k = 0; k < 2; ++k)
            if (m_junctionOf[k][s] >= 0)
                m_strokes[s].nThrough[k] = m_nodes[m_junctionOf[k][s]].nThroughStroke;
}
