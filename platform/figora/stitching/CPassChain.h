#pragma once
// The passes of one object sewn one after another (its underlay kinds, then its cover; a contour's rings; the rings
// of an outline), each starting where the one before ended, and every gap in them, between two passes or a pass's
// own move, joined by one rule, as a digitiser joins them: where the straight way keeps on the object's fabric, the
// join between two passes is one stitch when it is no longer than the step, a run of stitches at most the step long
// when runs are wanted and a move otherwise, and a pass's own move stays as it is; where it would carry thread over
// open fabric (a hole, a bay of the outline, the fabric outside), the gap travels inside the object instead, round
// the holes and bays along their outlines (CInsideWay), under the stitches still to come; and only where no way
// inside reaches (a separate part) it is a move with the thread cut before it. Each pass chooses its own start near
// At(); the chain only joins.
#include "CTatamiStitcher.h"

#include <functional>
#include <memory>

class CInsideWay;
class CNeedlePoints;
class CRegionGrid;

class CPassChain
{
public:
    // area: the object's outline and holes (even-odd), read where it lies (it outlives the chain); dStep in logical
    // units; start: where the first pass is to begin, when nothing is sewn yet; bRuns: longer gaps may be runs.
    CPassChain(const std::vector<CPolyline>& area, double dStep, const DPoint& start, bool bRuns = true);

    // Where the next pass starts from.
    const DPoint& At() const { return m_at; }
    bool IsEmpty() const { return m_stitches.empty(); }
    // Appends a pass, joined to what was sewn before it; the first stitch of all is the move in (a jump). Returns
    // the index in Stitches() of the pass's first needle point (the size of Stitches() for an empty pass).
    size_t Add(std::vector<FillStitch> pass);
    // A run from At() along the way (a way over sewn stitches, which hide it), to its end.
    void RunAlong(const std::vector<DPoint>& way);
    // Closed rings, each a pass: the ring nearest to where the sewing is next, from its point nearest to it round to
    // there, as sew makes the pass of a ring turned to start there.
    void Rings(const std::vector<CPolyline>& rings,
               const std::function<std::vector<FillStitch>(const CPolyline&)>& sew);
    const std::vector<FillStitch>& Stitches() const { return m_stitches; }
    // Room for the stitches of all the passes to come, where the caller knows them: a chain that grows block by
    // block takes fresh memory each time.
    void Reserve(size_t nStitches) { m_stitches.reserve(nStitches); }
    // The stitches, leaving the chain empty.
    std::vector<FillStitch> Take() { return std::move(m_stitches); }
    // The needle-point rule over what the chain holds: the top stitches (from nTop on, travel and those that give
    // way left out) stay as sewn; every other needle point (underlay, travel, the steps between passes) that would
    // be a third in one spot (CNeedlePoints) gives way, merged into the stitch after it while that stays within
    // dLongest, and one that ends or starts a stitch shorter than the spacing merges into its neighbour (a corner
    // where the stitch that takes its place keeps inside); one that cannot give way slides along its stitches to
    // the nearest place that fits and ends no stitch under the spacing; a corner, or a point with no room along its
    // stitches, moves aside (1 mm at most) to the nearest such place that keeps its stitches inside the object (and
    // within dLongest, where one does). Afterwards every needle point is settled: none is travel or gives way, so a
    // chain the stitches are added to as a pass keeps them as sewn.
    void KeepApart(size_t nTop, double dLongest);

private:
    // How the gap from a to b is crossed: along the way returned (both ends included) in stitches at most the step
    // long, or by a move where it is empty (bCut: the thread cut before it). bRun: a gap on the fabric is sewn too.
    std::vector<DPoint> Gap(const DPoint& a, const DPoint& b, bool bRun, bool& bCut);
    // The pass with its own moves joined by the rule.
    void JoinMoves(std::vector<FillStitch>& pass);
    // Appends the travel stitches at most the step long along the way, between its ends; false when it goes nowhere.
    bool AppendAlong(const std::vector<DPoint>& way, std::vector<FillStitch>& out) const;
    const CInsideWay& Inside();

    // Whether a needle point between two others fits among those placed and ends no stitch under the spacing.
    static bool Suits(const CNeedlePoints& placed, const DPoint& before, const DPoint& after, const DPoint& point);
    static void Slide(const CNeedlePoints& placed, const DPoint& before, const DPoint& after, double dLongest,
                      DPoint& point);
    // How far a stitch from an end on the outline to a point may stray off the fabric: 0 where it crosses no outline
    // and its middle lies on the fabric, else the first of 0.05 mm and 0.1 mm it keeps within (a chord beside a
    // curved hole), else HUGE_VAL.
    static double Stray(const CRegionGrid& area, const DPoint& end, const DPoint& at);
    // Whether the point found a place.
    static bool Inwards(const CNeedlePoints& placed, const CRegionGrid& area, const DPoint& before, const DPoint& after,
                        double dLongest, DPoint& point);

    const std::vector<CPolyline>& m_area;
    std::shared_ptr<const CInsideWay> m_inside;  // made when a gap first leaves the object
    double m_dStep;
    bool m_bRuns;
    DPoint m_at;
    std::vector<FillStitch> m_stitches;
};
