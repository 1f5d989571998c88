#pragma once
// A region's outline edges (rings by the even-odd rule) filed in a grid of cells, so that whether a point lies
// inside and whether a short stitch keeps inside are answered from the edges near it and along its row of cells,
// not from the whole outline (a character at the point cap has tens of thousands of edges and asks thousands of
// times: the needle-point rule moving corners aside). Its four cells to an edge cost more to build than a few
// hundred questions do to ask: for those, CRegionBoxes.
#include "CPolyline.h"

#include <vector>

class CRegionGrid
{
public:
    explicit CRegionGrid(const std::vector<std::vector<DPoint>>& region);

    // As PlaneGeometry's Inside and KeepsInside (no tolerance).
    bool Inside(const DPoint& point) const;
    bool KeepsInside(const DPoint& a, const DPoint& b) const;
    // Whether the point lies within dDistance of an edge.
    bool Near(const DPoint& point, double dDistance) const;
    // How many edges the segment crosses (their ends not counted), up to nEnough.
    int Crossings(const DPoint& a, const DPoint& b, int nEnough = 1 << 30) const;
    // Where along the segment (0 at a, 1 at b) it first meets an edge beyond a (through a corner, or touching one,
    // counts); HUGE_VAL where it meets none.
    double FirstCrossing(const DPoint& a, const DPoint& b) const;

private:
    struct Edge
    {
        DPoint a, b;
    };
    // The cell column or row of a coordinate, clamped to the grid.
    size_t Column(double x) const;
    size_t Row(double y) const;
    // file(cell) for each cell an edge passes through: per row of cells, the columns of its part within the row.
    template <class TFile>
    void ForCells(size_t nEdge, TFile file) const;
    // visit(e) once for each edge filed in the cells from column c0 to c1 of rows r0 to r1.
    template <class TVisit>
    void ForEdges(size_t c0, size_t c1, size_t r0, size_t r1, TVisit visit) const;
    bool IsEmpty(size_t nCell) const { return m_cellStart[nCell] == m_cellStart[nCell + 1]; }

    std::vector<Edge> m_edges;
    DPoint m_origin;
    double m_dCell = 1.0;
    size_t m_nColumns = 0, m_nRows = 0;
    // By row, then column: the edges that pass through a cell are m_filed[m_cellStart[c]] up to the next cell's
    // start (one list for all, as a character at the point cap has a hundred thousand cells).
    std::vector<int> m_cellStart;
    std::vector<int> m_filed;
    std::vector<char> m_inside;             // per cell without edges, whether it lies inside
    mutable std::vector<int> m_seen;        // per edge, the query that looked at it last
    mutable int m_nQuery = 0;
};
