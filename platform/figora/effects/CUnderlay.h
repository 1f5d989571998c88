#pragma once
// Underlay, sewn before an object's top stitches in its colour. Each kind sews only when the master flag and
// its own are on; the runs come first (the edge run, then the vertical lines), then tatami, zigzag and grid, as a
// digitiser lays a light run before the heavier underlay. The passes lead into each other (CPassChain): each
// starts where the one before ended, a pass along a column running back the way the one before came:
// - edge run: a run at its length round each ring of the outline inset by its inset, from its point nearest
//   where the sewing is round to it, the rings nearest first (CPassChain::Rings); satin columns too narrow for the
//   inset outline (a letter's thin stroke) are run along their middle instead, each the inset short of its ends;
// - vertical lines (satin columns): the count of runs along the column at its length, at equal fractions of
//   the width between the inset rails, each back the way the one before came;
// - tatami: rows at its spacing and length, at the fill angle plus its angle, inside the outline inset by the
//   X margin (as every kind but the edge run), starting at the end of the rows nearest where the sewing is (the
//   first row's low end when nothing is sewn yet); a satin column's fill angle is its overall direction. The gap type shapes each turn from one row to the next
//   at the outline: 0 (chisel) the rows end on the outline and the turn follows it; 1 (square) the longer row
//   of the two is cut back level with the shorter, so the turn runs square across the rows; 2 (sharp triangle)
//   both are cut back one row spacing further and the turn goes out to a point on the square cut midway
//   between them;
// - zigzag (satin columns): a needle point every spacing, alternating between the rails moved towards each
//   other by the X margin; type 1 comes back the same way; a zigzag stitch longer than the zigzag length is
//   split into equal pieces;
// - grid: two such layers of rows at the grid spacing, at the fill angle and at the fill angle + 90 degrees +
//   the second-line angle, each from its end nearest where the sewing is. Needle rule 1 puts the needle points
//   where a row crosses the other layer's rows, 2 midway between those crossings, 0 at the tatami underlay's
//   stitch length.
#include "CPassChain.h"
#include "CSatinStitcher.h"
#include "CTatamiStitcher.h"
#include "STITCH_EFFECT.h"

class CUnderlay
{
public:
    CUnderlay(const EFFECT_UNDERLAY& record, const STITCH_TATAMI& tatami);

    // The passes under a satin object's columns, which follow each other end to end (a centre line's columns);
    // each pass runs along all of them, the edge run round area, their outline. mitred: the columns as the cover
    // sews them, mitred at their corners (CSatinStitcher::Mitred), which the zigzag follows (so that it does not
    // fan into an inner corner point); the columns themselves when empty.
    void Column(const std::vector<SatinRails>& columns, const std::vector<CPolyline>& area, CPassChain& chain,
                const std::vector<SatinRails>& mitred = {}) const;
    // A region: outline and holes (even-odd); dFillAngle in degrees.
    void Region(const std::vector<CPolyline>& region, double dFillAngle, CPassChain& chain) const;

private:
    enum { GRID_FREE = 0, GRID_ON_CROSSINGS = 1, GRID_BETWEEN = 2 };
    enum { GAP_CHISEL = 0, GAP_SQUARE = 1, GAP_SHARP = 2 };

    // A pass along a column, from its first rung to its last.
    typedef std::vector<DPoint> (CUnderlay::*Along)(const SatinRails& rails, int nLine) const;

    bool Sews(BYTE bKind) const { return m_record.bOn != 0 && bKind != 0; }
    // False, sewing nothing, when the outline is too narrow for the inset.
    bool EdgeRun(const std::vector<CPolyline>& region, CPassChain& chain) const;
    // A pass along the columns from the end nearest where the sewing is.
    void Traverse(const std::vector<SatinRails>& columns, Along along, int nLine, CPassChain& chain) const;
    // The rows start at their end nearest where the sewing is, and as the first pass with bNear (a column's, from
    // its start), otherwise at their first row's low end.
    void Tatami(const std::vector<CPolyline>& inset, double dFillAngle, bool bNear, CPassChain& chain) const;
    // The rows' turns shaped by the gap type; the rows run along x of their frame, turned by dAngle degrees.
    std::vector<FillStitch> Turns(const std::vector<FillStitch>& rows, double dAngle, double dSpacing) const;
    void Grid(const std::vector<CPolyline>& inset, double dFillAngle, bool bNear, CPassChain& chain) const;
    // The layer at dAngle whose needle points the rule places against the layer at dOther, from its end nearest
    // pFrom when given (otherwise its first row's low end).
    std::vector<FillStitch> GridLayer(const std::vector<CPolyline>& inset, double dAngle, double dOther,
                                      const DPoint* pFrom) const;
    std::vector<DPoint> Zigzag(const SatinRails& rails, int nLine) const;
    // Vertical line nLine (from 1) of the count.
    std::vector<DPoint> Vertical(const SatinRails& rails, int nLine) const;
    // The edge run of a column too narrow for it: along its middle.
    std::vector<DPoint> CentreRun(const SatinRails& rails, int) const;
    // A run along the column at steps of dStep, at fraction dAcross of the width between the inset rails, kept
    // dEnds off its ends as far as its length allows (a quarter of it at most).
    std::vector<DPoint> Lengthwise(const SatinRails& rails, double dAcross, double dStep, double dEnds) const;
    // The points across the column at fraction f, moved towards each other by the X margin.
    void Across(const SatinRails& rails, const std::vector<double>& lengths, double f, DPoint& a, DPoint& b) const;

    EFFECT_UNDERLAY m_record;
    STITCH_TATAMI m_tatami;
    double m_dMargin;
};
