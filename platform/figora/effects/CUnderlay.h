#pragma once
// Underlay, sewn before an object's top stitches in its colour. Each kind sews only when the master flag and
// its own are on, in the record's order, and starts with a jump from where the one before ended:
// - edge run: a run at its length along the outline inset by its inset; a satin column too narrow for the inset
//   outline is run along its middle instead, the inset short of its ends;
// - tatami: rows at its spacing and length, at the fill angle plus its angle, inside the outline inset by the
//   X margin (as every kind but the edge run); a satin column's fill angle is its overall direction. The gap
//   type shapes each turn from one row to the next at the outline: 0 (chisel) the rows end on the outline and
//   the turn follows it; 1 (square) the longer row of the two is cut back level with the shorter, so the turn
//   runs square across the rows; 2 (sharp triangle) both are cut back one row spacing further and the turn goes
//   out to a point on the square cut midway between them;
// - zigzag (satin columns): a needle point every spacing, alternating between the rails moved towards each
//   other by the X margin; type 1 comes back the same way; a zigzag stitch longer than the zigzag length is
//   split into equal pieces;
// - grid: two such layers of rows at the grid spacing, at the fill angle and at the fill angle + 90 degrees +
//   the second-line angle. Needle rule 1 puts the needle points where a row crosses the other layer's rows,
//   2 midway between those crossings, 0 at the tatami underlay's stitch length;
// - vertical lines (satin columns): the count of runs along the column at its length, at equal fractions of
//   the width between the inset rails, each the other way round from the one before.
#include "CSatinStitcher.h"
#include "CTatamiStitcher.h"
#include "STITCH_EFFECT.h"

class CUnderlay
{
public:
    CUnderlay(const EFFECT_UNDERLAY& record, const STITCH_TATAMI& tatami);

    std::vector<FillStitch> Column(const SatinRails& rails) const;
    // A region: outline and holes (even-odd); dFillAngle in degrees.
    std::vector<FillStitch> Region(const std::vector<CPolyline>& region, double dFillAngle) const;

private:
    enum { GRID_FREE = 0, GRID_ON_CROSSINGS = 1, GRID_BETWEEN = 2 };
    enum { GAP_CHISEL = 0, GAP_SQUARE = 1, GAP_SHARP = 2 };

    bool Sews(BYTE bKind) const { return m_record.bOn != 0 && bKind != 0; }
    void EdgeRun(const std::vector<CPolyline>& region, std::vector<FillStitch>& out) const;
    void Tatami(const std::vector<CPolyline>& inset, double dFillAngle, std::vector<FillStitch>& out) const;
    // The rows' turns shaped by the gap type; the rows run along x of their frame, turned by dAngle degrees.
    std::vector<FillStitch> Turns(const std::vector<FillStitch>& rows, double dAngle, double dSpacing) const;
    void Grid(const std::vector<CPolyline>& inset, double dFillAngle, std::vector<FillStitch>& out) const;
    // The layer at dAngle whose needle points the rule places against the layer at dOther.
    std::vector<FillStitch> GridLayer(const std::vector<CPolyline>& inset, double dAngle, double dOther) const;
    void Zigzag(const SatinRails& rails, std::vector<FillStitch>& out) const;
    void Vertical(const SatinRails& rails, std::vector<FillStitch>& out) const;
    void ColumnEdgeRun(const SatinRails& rails, const std::vector<CPolyline>& outline,
                       std::vector<FillStitch>& out) const;
    // nCount runs along the column at steps of dStep, at equal fractions of its width, each the other way round,
    // dEnds short of its ends.
    void Lengthwise(const SatinRails& rails, int nCount, double dStep, double dEnds,
                    std::vector<FillStitch>& out) const;
    // The points across the column at fraction f, moved towards each other by the X margin.
    void Across(const SatinRails& rails, const std::vector<double>& lengths, double f, DPoint& a, DPoint& b) const;
    static void Append(const std::vector<FillStitch>& part, std::vector<FillStitch>& out);

    EFFECT_UNDERLAY m_record;
    STITCH_TATAMI m_tatami;
    double m_dMargin;
};
