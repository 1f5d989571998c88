#pragma once
// Square cells over a box, each on a shape or off it by where its centre lies; the squared distances between
// cells, and the cells a design's thread passes. What the tests measure cover and thread off the fabric with.
// Logical units.
#include "PlaneGeometry.h"
#include "STITCH_PT.h"

#include <vector>

class CellRaster
{
public:
    enum class FillRule
    {
        EVEN_ODD,
        NON_ZERO,
    };

    CellRaster() = default;
    // Cells of dCell from (dLeft, dTop) over (dRight, dBottom), all off the shape.
    CellRaster(double dLeft, double dTop, double dRight, double dBottom, double dCell);

    // The cells whose centres lie inside the rings by the rule are on the shape.
    void Fill(const std::vector<std::vector<DPoint>>& rings, FillRule rule);
    bool IsEmpty() const { return m_inside.empty(); }
    double Cell() const { return m_dCell; }
    const std::vector<char>& Inside() const { return m_inside; }
    // The cell holding a point; false beyond the cells.
    bool Index(const DPoint& p, size_t& nCell) const;
    // Squared distances, in cells, from every cell to the nearest set one.
    std::vector<double> Distances(const std::vector<char>& set) const;
    // The cells a sewn stitch's thread passes, looked at every half cell along it; jumps pass none.
    std::vector<char> Sewn(const std::vector<STITCH_PT>& stitches) const;
    // The share of the cells on the shape lying within dReach of a cell whose squared distance is in toSet.
    double ShareWithin(const std::vector<double>& toSet, double dReach) const;

private:
    double m_dLeft = 0.0, m_dTop = 0.0, m_dCell = 1.0;
    int m_nWidth = 0, m_nHeight = 0;
    std::vector<char> m_inside;
};
