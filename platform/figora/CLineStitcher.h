#pragma once
// Line stitch: one straight stitch per line across the region (rows at the fill angle) or across a column (like
// its rungs), a line every spacing; consecutive lines are joined along the outline, or along the column's rail,
// by stitches no longer than the edge length. A region's lines are sewn in sections as tatami rows are, the
// sections joined by travel runs along the outline at the edge length.
#include "CSatinStitcher.h"
#include "CTatamiStitcher.h"

class CLineStitcher
{
public:
    // rows: the fill angle and the line spacing (logical units); dEdge: the edge stitch length.
    static std::vector<FillStitch> Region(const std::vector<CPolyline>& region, CTatamiStitcher::Rows rows,
                                          double dEdge);
    static std::vector<FillStitch> Column(const SatinRails& rails, double dSpacing, double dEdge);
};
