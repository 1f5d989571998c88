/*
 * Triangulates a region given as an outline ring followed by hole rings. Points go one by one into
 * a Delaunay mesh that starts as one large enclosing triangle. Outline pieces the mesh lacks are
 * split at their midpoints until each is an edge. The cells reached from the outline without
 * crossing it then become the region's triangles, whose neighbours stop at the outline. Only those
 * triangles outlive the constructor, a failed build leaves none, and caps on passes, points,
 * cavity fixes and cells visited make a degenerate region fail rather than run long.
 */
#include "CRegionMesh.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const int SUPER = 3;            // the enclosing triangle's corners come first
const double SUPER_SIZE = 30.0;  // its size in extents of the region
const double SAME_POINT = 1e-7;  // logical units
const double SHORTEST_PIECE = 1e-3;
const int MAX_PASSES = 64;
const int MAX_CAVITY_FIXES = 64;
const double MAX_PIECES = 10000.0;  // per outline piece
const size_t CELLS_PER_POINT = 8;   // cells made and dropped while inserting, about
// Cells visited while locating points and taken into cavities, per point of the rings, at most: a region's points
// take under twenty each, a sliver's (a spike hundreds of times longer than it is wide) hundreds, which would make
// the mesh quadratic in its points.
const size_t MAX_VISITS = 64;

// Twice the signed area by the shoelace sum: the square (0,0),(1,0),(1,1),(0,1) gives 2, and the
// same square run backwards gives -2.
double Area(const std::vector<DPoint>& ring)
{
    double dArea = 0.0;
    for (size_t i = 0, n = ring.size(); i < n; ++i)
        dArea += ring[i].x * ring[(i + 1) % n].y - ring[(i + 1) % n].x * ring[i].y;
    return dArea;
}
}  // namespace

CRegionMesh::CRegionMesh(const std::vector<std::vector<DPoint>>& rings)
{
    // Only the triangles are needed after building, so the working cells go whatever the result.
    m_bValid = Build(rings);
    if (!m_bValid)
        m_inside.clear();
    m_cells.clear();
    m_cells.shrink_to_fit();
}

// Prepares rings for the constructor: each ring of three or more points loses a repeated end
// point, is simplified within the tolerance and is resampled into pieces of about the step.
std::vector<std::vector<DPoint>> CRegionMesh::Rings(const std::vector<CPolyline>& rings, double dTolerance,
                                                    double dStep)
{
    std::vector<std::vector<DPoint>> out;
    for (const CPolyline& ring : rings)
    {
        std::vector<DPoint> points = ring.Points();
        if (points.size() > 1 && Distance(points.back(), points.front()) <= SAME_POINT)
            points.pop_back();
        if (points.size() < 3)
        {
            out.push_back(points);
            continue;
        }
        const std::vector<DPoint> kept = CPolyline::Simplify(points, dTolerance, true);
        std::vector<DPoint> even;
        for (size_t k = 0; k < kept.size(); ++k)
        {
            const DPoint& a = kept[k];
            const DPoint& b = kept[(k + 1) % kept.size()];
            // Pieces per segment, from 1 to MAX_PIECES: a segment 2.5 long at step 1 gives 3,
            // adding a and the points a third and two thirds along. b comes in as the next
            // segment's start, and the last segment wraps to the first point, so the ring stays
            // open.
            const int nPieces = static_cast<int>(
                std::min(MAX_PIECES, std::max(1.0, std::ceil(Distance(a, b) / dStep))));
            for (int i = 0; i < nPieces; ++i)
                even.push_back(DPoint{a.x + (b.x - a.x) * i / nPieces, a.y + (b.y - a.y) * i / nPieces});
        }
        out.push_back(std::move(even));
    }
    return out;
}

// Twice the signed area of a, b, c: positive when they turn the way Build makes the outline run,
// that is when c lies on the region's side of a to b.
double CRegionMesh::Orient(const DPoint& a, const DPoint& b, const DPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool CRegionMesh::Build(std::vector<std::vector<DPoint>> rings)
{
    double dLeft = HUGE_VAL, dRight = -HUGE_VAL, dTop = HUGE_VAL, dBottom = -HUGE_VAL;
    size_t nOwn = 0;
    for (size_t r = 0; r < rings.size(); ++r)
    {
        std::vector<DPoint>& ring = rings[r];
        if (ring.size() > 1 && Distance(ring.back(), ring.front()) <= SAME_POINT)
            ring.pop_back();
        if (ring.size() < 3)
            return false;
        // The region on the left of every piece: the outline counter-clockwise, holes clockwise.
        if ((Area(ring) > 0.0) != (r == 0))
            std::reverse(ring.begin(), ring.end());
        for (const DPoint& p : ring)
        {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
            dLeft = std::min(dLeft, p.x);
            dRight = std::max(dRight, p.x);
            dTop = std::min(dTop, p.y);
            dBottom = std::max(dBottom, p.y);
        }
        nOwn += ring.size();
    }
    if (rings.empty())
        return false;
    const double cx = (dLeft + dRight) / 2.0, cy = (dTop + dBottom) / 2.0;
    // The enclosing triangle reaches 30 times the larger extent plus one round the centre, so it
    // has size even for a region of zero extent: extents 10 by 4 give d = 330.
    const double d = SUPER_SIZE * (std::max(dRight - dLeft, dBottom - dTop) + 1.0);
    m_points = {DPoint{cx - d, cy - d}, DPoint{cx + d, cy - d}, DPoint{cx, cy + d}};
    m_cells.reserve(CELLS_PER_POINT * nOwn);
    m_mark.reserve(CELLS_PER_POINT * nOwn);
    m_cells.push_back(Cell{{0, 1, 2}, {NONE, NONE, NONE}});
    m_mark.push_back(0);
    m_cellOf = {0, 0, 0};
    m_nMaxPoints = SUPER + nOwn * MAX_GROWTH;
    m_nMaxVisits = nOwn * MAX_VISITS;
    for (const std::vector<DPoint>& ring : rings)
    {
        m_rings.emplace_back();
        for (const DPoint& p : ring)
        {
            // A point within SAME_POINT of a corner of its cell reuses that corner's index.
            const int nPoint = AddPoint(p);
            if (nPoint < 0)
                return false;
            m_rings.back().push_back(nPoint);
        }
    }
    // Each pass splits every missing piece once. A pass that meets a piece it cannot split reports
    // it missing again, so the build ends at the pass limit, or at once after RecoverPieces zeroes
    // m_nMaxPoints.
    for (int nPass = 0; RecoverPieces(); ++nPass)
        if (nPass >= MAX_PASSES || m_points.size() > m_nMaxPoints)
            return false;
    return KeepInside();
}

int CRegionMesh::AddPoint(const DPoint& point)
{
    const int nCell = Locate(point);
    if (nCell < 0)
        return -1;
    for (int v : m_cells[nCell].v)
        if (Distance(m_points[v], point) <= SAME_POINT)
            return v;
    m_points.push_back(point);
    m_cellOf.push_back(nCell);
    const int nPoint = static_cast<int>(m_points.size()) - 1;
    return Insert(nPoint) ? nPoint : -1;
}

int CRegionMesh::Locate(const DPoint& point)
{
    // Walks from the last cell made, stepping across any edge with the point strictly outside it,
    // and stops in the cell that has none. The edge tried first turns with each step, so the walk
    // does not always try edges in the same order.
    int t = m_nLast;
    const size_t nMaxSteps = m_cells.size() * 2 + 16;
    for (size_t nStep = 0; nStep < nMaxSteps; ++nStep)
    {
        const Cell& cell = m_cells[t];
        int nNext = NONE;
        for (int k = 0; k < 3 && nNext == NONE; ++k)
        {
            const int i = static_cast<int>((k + nStep) % 3);
            if (cell.n[i] != NONE && Orient(m_points[cell.v[i]], m_points[cell.v[(i + 1) % 3]], point) < 0.0)
                nNext = cell.n[i];
        }
        ++m_nVisits;
        if (nNext == NONE)
            return t;
        t = nNext;
    }
    // After the step limit, a scan finds a live cell holding the point, edges included, and counts
    // as visiting every cell; a point outside the enclosing triangle gives -1.
    m_nVisits += m_cells.size();
    for (size_t c = 0; c < m_cells.size(); ++c)  // a walk that went round in circles
    {
        const Cell& cell = m_cells[c];
        if (!cell.bDead && Orient(m_points[cell.v[0]], m_points[cell.v[1]], point) >= 0.0 &&
            Orient(m_points[cell.v[1]], m_points[cell.v[2]], point) >= 0.0 &&
            Orient(m_points[cell.v[2]], m_points[cell.v[0]], point) >= 0.0)
            return static_cast<int>(c);
    }
    return -1;
}

// True only when p lies strictly inside the circumcircle of the positively turning cell; a point
// on the circle leaves the cell alone.
bool CRegionMesh::InCircle(const Cell& cell, const DPoint& p) const
{
    const DPoint& a = m_points[cell.v[0]];
    const DPoint& b = m_points[cell.v[1]];
    const DPoint& c = m_points[cell.v[2]];
    const double adx = a.x - p.x, ady = a.y - p.y, bdx = b.x - p.x, bdy = b.y - p.y, cdx = c.x - p.x, cdy = c.y - p.y;
    const double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                       (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                       (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    return det > 0.0;
}

// Bowyer-Watson: the cells whose circumcircle holds the point make way for a fan round it. The cavity is kept
// star-shaped from the point, so that rounding never folds a new cell over.
bool CRegionMesh::Insert(int nPoint)
{
    const DPoint& p = m_points[nPoint];
    const int nFirst = Locate(p);
    if (nFirst < 0)
        return false;
    ++m_nStamp;
    m_cavity.assign(1, nFirst);
    m_mark[nFirst] = m_nStamp;
    // The cavity grows across neighbours only, so it stays connected to the cell holding the
    // point.
    for (size_t k = 0; k < m_cavity.size(); ++k)
        for (int nb : m_cells[m_cavity[k]].n)
            if (nb != NONE && !InCavity(nb) && InCircle(m_cells[nb], p))
            {
                m_mark[nb] = m_nStamp;
                m_cavity.push_back(nb);
            }
    m_nVisits += m_cavity.size();
    if (m_nVisits > m_nMaxVisits)
        return false;
    // Each round gathers the cavity's outer edges, each with the cell inside and the cell beyond,
    // and checks that the point is strictly left of every one; a fan cell over a failing edge
    // would turn the wrong way.
    for (int nFix = 0;; ++nFix)
    {
        m_boundary.clear();
        const Edge* pBad = nullptr;
        for (int t : m_cavity)
            for (int i = 0; i < 3; ++i)
            {
                const Cell& cell = m_cells[t];
                if (cell.n[i] != NONE && InCavity(cell.n[i]))
                    continue;
                m_boundary.push_back(Edge{cell.v[i], cell.v[(i + 1) % 3], cell.n[i], t});
            }
        for (const Edge& edge : m_boundary)
            if (Orient(m_points[edge.a], m_points[edge.b], p) <= 0.0)
                pBad = &edge;
        if (pBad == nullptr)
            break;
        if (nFix >= MAX_CAVITY_FIXES)
            return false;
        // The point on the edge of its own cell takes the cell beyond in; any other cell hiding a piece of the
        // boundary leaves the cavity.
        if (pBad->nOwner == nFirst)
        {
            // The cell holding the point lies on the enclosing triangle's hull, with nothing
            // beyond to take in.
            if (pBad->nOutside == NONE)
                return false;
            m_mark[pBad->nOutside] = m_nStamp;
            m_cavity.push_back(pBad->nOutside);
        }
        else
        {
            m_mark[pBad->nOwner] = 0;
            m_cavity.erase(std::find(m_cavity.begin(), m_cavity.end(), pBad->nOwner));
        }
    }
    const size_t nCreated = m_cells.size();
    for (const Edge& edge : m_boundary)
    {
        const int t = static_cast<int>(m_cells.size());
        // Each outer edge gets the cell a, b, point, which turns positively by the check above.
        // Across a to b it meets the cell beyond, whose link to the dropped cell is moved to it.
        m_cells.push_back(Cell{{edge.a, edge.b, nPoint}, {edge.nOutside, NONE, NONE}});
        m_mark.push_back(0);
        if (edge.nOutside != NONE)
            for (int& n : m_cells[edge.nOutside].n)
                if (n == edge.nOwner)
                    n = t;
        m_cellOf[edge.a] = m_cellOf[edge.b] = m_cellOf[nPoint] = t;
    }
    // The fan's cells by the boundary points they start and end at, so that each finds its two neighbours at
    // once however large the cavity (a sliver's points make cavities of thousands of cells).
    m_fanFrom.resize(m_points.size(), Fan{});
    m_fanTo.resize(m_points.size(), Fan{});
    for (size_t u = nCreated; u < m_cells.size(); ++u)
    {
        m_fanFrom[m_cells[u].v[0]] = Fan{m_nStamp, static_cast<int>(u)};
        m_fanTo[m_cells[u].v[1]] = Fan{m_nStamp, static_cast<int>(u)};
    }
    // Cell a, b, p meets the fan cell starting at b across b to p, and the one ending at a across
    // p to a. Entries with an older stamp come from earlier insertions and are ignored.
    for (size_t t = nCreated; t < m_cells.size(); ++t)
    {
        Cell& cell = m_cells[t];
        const Fan& from = m_fanFrom[cell.v[1]];
        const Fan& to = m_fanTo[cell.v[0]];
        if (from.nStamp == m_nStamp)
            cell.n[1] = from.nCell;  // edge b -> p
        if (to.nStamp == m_nStamp)
            cell.n[2] = to.nCell;  // edge p -> a
    }
    for (int t : m_cavity)
        m_cells[t].bDead = true;
    m_nLast = static_cast<int>(nCreated);
    return true;
}

// Finds the live cell whose corners run a then b, the cell on the left of a to b, by turning round
// a across the edges into and out of it; NONE when no cell has that edge.
int CRegionMesh::CellWith(int a, int b) const
{
    // Round the corner a, one way and, stopped by the hull, the other.
    const int nStart = m_cellOf[a];
    for (int nWay = 0; nWay < 2; ++nWay)
    {
        int t = nStart;
        for (size_t nGuard = 0; t != NONE && nGuard < m_cells.size(); ++nGuard)
        {
            const Cell& cell = m_cells[t];
            int i = 0;
            while (i < 3 && cell.v[i] != a)
                ++i;
            if (i == 3)
                return NONE;
            if (cell.v[(i + 1) % 3] == b)
                return t;
            t = nWay == 0 ? cell.n[(i + 2) % 3] : cell.n[i];
            if (t == nStart)
                return NONE;
        }
    }
    return NONE;
}

// Returns whether any ring piece was not yet a mesh edge in either direction. Each such piece gets
// its midpoint inserted and spliced into the ring between its ends, and the next pass checks the
// two halves.
bool CRegionMesh::RecoverPieces()
{
    bool bMissing = false;
    for (std::vector<int>& ring : m_rings)
    {
        std::vector<int> next;
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const int a = ring[i], b = ring[(i + 1) % ring.size()];
            next.push_back(a);
            if (CellWith(a, b) != NONE || CellWith(b, a) != NONE)
                continue;
            bMissing = true;
            const DPoint& pa = m_points[a];
            const DPoint& pb = m_points[b];
            if (Distance(pa, pb) < SHORTEST_PIECE || m_points.size() >= m_nMaxPoints)
                return true;  // the caller gives up
            const size_t nBefore = m_points.size();
            const int m = AddPoint(DPoint{(pa.x + pb.x) / 2.0, (pa.y + pb.y) / 2.0});
            // A midpoint merged with an existing point means the piece runs through another ring
            // point; zeroing the cap makes Build fail at once.
            if (m < 0 || static_cast<size_t>(m) < nBefore)  // a piece through another point: rings touch
            {
                m_nMaxPoints = 0;
                return true;
            }
            next.push_back(m);
        }
        ring = std::move(next);
    }
    return bMissing;
}

// Marks each outline piece in both cells sharing it, and seeds a flood from the cell on its left,
// which is inside because Build oriented the rings.
bool CRegionMesh::KeepInside()
{
    std::vector<unsigned char> outline(m_cells.size(), 0);  // per cell, bit i: edge i is an outline piece
    std::vector<int> stack;
    std::vector<char> inside(m_cells.size(), 0);
    for (const std::vector<int>& ring : m_rings)
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const int a = ring[i], b = ring[(i + 1) % ring.size()];
            const int t = CellWith(a, b);
            if (t == NONE)
                return false;
            for (int k = 0; k < 3; ++k)
                if (m_cells[t].v[k] == a)
                {
                    outline[t] |= static_cast<unsigned char>(1 << k);
                    const int nb = m_cells[t].n[k];
                    for (int j = 0; nb != NONE && j < 3; ++j)
                        if (m_cells[nb].v[j] == b)
                            outline[nb] |= static_cast<unsigned char>(1 << j);
                }
            if (!inside[t])
            {
                inside[t] = 1;
                stack.push_back(t);
            }
        }
    while (!stack.empty())
    {
        const int t = stack.back();
        const Cell& cell = m_cells[t];
        stack.pop_back();
        for (int i = 0; i < 3; ++i)
        {
            if (cell.v[i] < SUPER)
                return false;  // the outline leaks
            const int nb = cell.n[i];
            if (nb == NONE || inside[nb] || (outline[t] & (1 << i)))
                continue;
            inside[nb] = 1;
            stack.push_back(nb);
        }
    }
    // Inside cells are numbered in order into m_inside. A neighbour across an outline piece or the
    // hull becomes NONE, so holes and the outer edge cut the triangles apart.
    std::vector<int> index(m_cells.size(), NONE);
    for (size_t t = 0; t < m_cells.size(); ++t)
        if (inside[t])
        {
            index[t] = static_cast<int>(m_inside.size());
            m_inside.push_back(Triangle{{m_cells[t].v[0], m_cells[t].v[1], m_cells[t].v[2]}, {NONE, NONE, NONE}});
        }
    for (size_t t = 0; t < m_cells.size(); ++t)
        if (inside[t])
            for (int i = 0; i < 3; ++i)
            {
                const int nb = m_cells[t].n[i];
                m_inside[index[t]].n[i] = (outline[t] & (1 << i)) || nb == NONE ? NONE : index[nb];
            }
    return !m_inside.empty();
}
