#pragma once
// A conforming Delaunay triangulation of a region: its rings (the first the outline, the others holes) are
// triangulated with points added halfway along every outline piece that is not yet an edge, until each is. The
// triangles inside the region are kept, counter-clockwise (x right, y up), each knowing its neighbour across
// each edge and none across an outline piece. Rings that cross, touch or need too many added points leave the
// mesh invalid, and so do rings whose points would each visit many cells (a sliver's), so that the cost stays
// linear in the points.
#include "CPolyline.h"

class CRegionMesh
{
public:
    struct Triangle
    {
        int v[3];  // point indices
        int n[3];  // the triangle across edge v[i] -> v[(i + 1) % 3]; NONE across the outline
    };
    enum { NONE = -1 };
    // Added points stop at this many times the outline's own.
    static constexpr int MAX_GROWTH = 8;

    // Rings closed or not (a last point equal to the first is dropped).
    explicit CRegionMesh(const std::vector<std::vector<DPoint>>& rings);
    // Outline rings made ready for a mesh: points within dTolerance of the line through their neighbours left out
    // (Douglas-Peucker), then pieces longer than dStep cut into equal ones.
    static std::vector<std::vector<DPoint>> Rings(const std::vector<CPolyline>& rings, double dTolerance, double dStep);

    bool IsValid() const { return m_bValid; }
    const std::vector<DPoint>& Points() const { return m_points; }
    const std::vector<Triangle>& Triangles() const { return m_inside; }
    // Twice the signed area of the triangle a, b, c: positive when counter-clockwise.
    static double Orient(const DPoint& a, const DPoint& b, const DPoint& c);

private:
    struct Cell
    {
        int v[3];
        int n[3];
        bool bDead = false;
    };

    struct Edge
    {
        int a, b, nOutside, nOwner;
    };

    struct Fan
    {
        int nStamp = 0;  // the insertion that made the cell
        int nCell = NONE;
    };

    bool Build(std::vector<std::vector<DPoint>> rings);
    int AddPoint(const DPoint& point);
    int Locate(const DPoint& point);
    bool InCircle(const Cell& cell, const DPoint& point) const;
    bool Insert(int nPoint);
    bool InCavity(int t) const { return m_mark[t] == m_nStamp; }
    // The live cell with the edge a -> b, or NONE.
    int CellWith(int a, int b) const;
    // Splits the outline pieces that are not edges; false when none was missing.
    bool RecoverPieces();
    bool KeepInside();

    std::vector<DPoint> m_points;
    std::vector<Cell> m_cells;
    std::vector<int> m_cellOf;  // per point, a live cell it is a corner of
    std::vector<int> m_mark;    // per cell, the insertion whose cavity holds it
    int m_nStamp = 0;
    std::vector<int> m_cavity;
    std::vector<Edge> m_boundary;
    std::vector<Fan> m_fanFrom, m_fanTo;  // per point, the new cell whose boundary edge starts / ends there
    std::vector<std::vector<int>> m_rings;  // point indices, the region on the left of each piece
    std::vector<Triangle> m_inside;
    int m_nLast = 0;
    size_t m_nMaxPoints = 0;
    size_t m_nVisits = 0;  // cells walked through and taken into cavities, all insertions together
    size_t m_nMaxVisits = 0;
    bool m_bValid = false;
};
