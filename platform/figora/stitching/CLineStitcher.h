#pragma once
// Line stitch: one straight stitch per line across the region (rows at the fill angle) or across a column (like
// its rungs), a line every spacing; consecutive lines are joined along the outline, or along the column's rail,
// by stitches no longer than the edge length. A region's lines are sewn in sections as tatami rows are, the
// sections joined by travel runs along the outline at the edge length. A column's lines may have their ends moved
// (compensation, sawtooth, short stitches): the join between two of them then follows the rail moved as their ends
// are, the move taken evenly from one line to the next.
#include "CSatinStitcher.h"
#include "CTatamiStitcher.h"

class CLineStitcher
{
public:
    // rows: the fill angle and the line spacing (logical units); dEdge: the edge stitch length.
    static std::vector<FillStitch> Region(const std::vector<CPolyline>& region, CTatamiStitcher::Rows rows,
                                          double dEdge);
    // The lines across a column at the fractions: both ends of line k at fractions[k] (a on rail A, b on rail B).
    static std::vector<SatinRung> Across(const SatinRails& rails, const std::vector<double>& fractions);
    // The lines sewn back and forth: lines[k] at fractions[k], as Across gives them or with their ends moved.
    static std::vector<FillStitch> Column(const SatinRails& rails, const std::vector<double>& fractions,
                                          const std::vector<SatinRung>& lines, double dEdge);
};
