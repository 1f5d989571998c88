#pragma once
// Grid fill: a layer of rows at the grid's spacing and stitch length, and, with the second layer on, another at
// the first's angle plus the grid's angle. Needle-point rule 0 sews each layer as tatami rows; rule 1 puts the
// needle points on the crossings of the two layers' rows (the rows end at their last crossing); rule 2 midway
// between the crossings, the rows ending at the outline. Where the layers meet, at the outline, the second layer's
// needle points give way to the first's (CPassChain::KeepApart).
#include "CTatamiStitcher.h"

class CGridStitcher
{
public:
    enum { RULE_FREE = 0, RULE_CROSSINGS = 1, RULE_BETWEEN = 2 };

    // rows: the first layer (spacing and stitch length in logical units, the fill angle); tatami: the record
    // whose offsets rule 0 uses.
    static std::vector<FillStitch> Stitch(const std::vector<CPolyline>& region, const CTatamiStitcher::Rows& rows,
                                          const STITCH_GRID& grid, const STITCH_TATAMI& tatami);

private:
    // One layer whose needle points follow the rows of the other layer (at dOtherAngle).
    static std::vector<FillStitch> Layer(const std::vector<CPolyline>& region, CTatamiStitcher::Rows rows,
                                         double dOtherAngle, int nRule, const STITCH_TATAMI& tatami);
};
