#pragma once
// The towel's loops: each stitch of its rows (or of its run along a line) becomes a loop across the rows, out from
// the stitch's first needle point and back into its second. In a region no loop leaves it (CLoopRoom), and every
// loop's end goes into a hole that takes one more penetration, so that the pile keeps the needle-point rule
// (CNeedlePoints): no spot takes more than two.
//
// Rows evenly spaced whose needle grids line up put their needle points on a lattice; a whole loop from one of them
// is a translation by whole rows, so it ends in a lattice point's hole that no other whole loop takes. Only the
// needle points off the lattice (row ends, travel, the underlay's) and the loops that end near them are filed and
// looked up: a towel has tens of thousands of loops.
#include "CNeedlePoints.h"
#include "CTatamiStitcher.h"

#include <memory>

class CLoopRoom;
class CRegionGrid;

class CTowelLoops
{
public:
    // Each needle point of the towel's rows becomes itself and its loop's end.
    static constexpr size_t LOOP_STITCHES = 2;

    struct Setup
    {
        double dLength = 36.0;  // of a loop, logical units
        double dAngle = 0.0;    // the rows' direction, degrees
        // The rows' needle grid along and across them: a lattice where the rows' grids line up; 0 for a line.
        double dStep = 0.0;
        double dGap = 0.0;
    };

    // The rows with a loop across them on each stitch between two sewn needle points (not on the travel runs' or
    // jumps). With a region (outlines and holes, even-odd), a loop that would leave it turns to the other side of
    // its row when the whole length fits there, else it reaches as far as the roomier side allows, none under 0.3 mm;
    // a whole loop on the lattice is as long as the whole rows nearest its length. The loop's end goes into a hole
    // that takes a second penetration (a whole loop's: its lattice point; another's: the nearest within 0.3 mm that
    // no whole loop comes to), else where it lies if that spot is free, else the loop is left out. A needle point of
    // the rows that would crowd those before it goes into a hole beside it, or slides along its stitches to where it
    // fits, or is left out where the stitch in its place is no longer than a loop and keeps inside. before: the
    // needle points sewn before the rows (the underlay's). The loops are made in the rows' own block when it has
    // room for LOOP_STITCHES stitches each (CTatamiStitcher::Rows::nRoom).
    static std::vector<FillStitch> Sew(std::vector<FillStitch> rows, const Setup& setup,
                                       const std::vector<CPolyline>& region = {},
                                       const std::vector<FillStitch>& before = {});

private:
    // Loops of a towel length under this (0.1 mm) are left out; one of 0.3 mm or more keeps no shorter ones.
    static constexpr double MIN_LOOP = 1.0;

    // A lattice point near a point: the point's own (it is the lattice point's needle point), or another.
    enum Whose { OWN, OTHER };
    enum Holes { ANY_HOLE, UNAWAITED_HOLE };

    CTowelLoops(const Setup& setup, const std::vector<CPolyline>& region, size_t nPoints);
    ~CTowelLoops();

    // The lattice's origin from three needle points in a row one step apart; none where no such three are.
    void FindLattice(const std::vector<FillStitch>& rows);
    DPoint Turned(const DPoint& point) const;
    bool OnLattice(const DPoint& point) const;
    // OWN where the point lies on the lattice.
    Whose Own(const DPoint& point) const;
    // How many lattice points inside the region (needle points of the rows, or spots they would take) lie within the
    // spacing of the point, and the last of them; the point's OWN lattice point does not count.
    int LatticeNear(const DPoint& point, Whose whose, DPoint& nearest) const;
    // Files the needle points sewn before the rows and those of the rows off the lattice, moving or leaving out
    // those of the rows that would crowd the others.
    void File(const std::vector<FillStitch>& before, std::vector<FillStitch>& rows);
    // Whether a needle point fits among those filed and the lattice's (whose: as LatticeNear): a lattice point that a
    // whole loop comes to holds two.
    bool Fits(const DPoint& point, Whose whose) const;
    // The loop of the stitch between two needle points: whether one is sewn, and its end.
    bool Loop(const DPoint& from, const DPoint& to, DPoint& end);
    // Moves the end of a loop into a hole that takes it, or keeps it where it fits, and files it; whether it found a
    // place.
    bool Land(const DPoint& from, const DPoint& to, DPoint& end);
    // Moves a needle point between two others into the nearest hole within the spacing that takes a second
    // penetration, apart from them and keeping their stitches inside, and files both; whether there is one.
    // UNAWAITED_HOLE: none that a whole loop comes to.
    bool Hole(const DPoint& from, const DPoint& to, Holes holes, DPoint& point);
    // Moves a needle point between two others along its stitches, or aside from them, at most CNeedlePoints::MOST_MOVE, to the
    // nearest place inside where it fits, apart from them and keeping their stitches inside; whether there is one.
    bool Slide(const DPoint& from, const DPoint& to, DPoint& point) const;
    // Files a penetration put somewhere other than a needle point of the rows: a loop's end, or one moved.
    void FileMoved(const DPoint& point);
    // Whether a needle point between two others ends no stitch under the spacing.
    static bool Apart(const DPoint& from, const DPoint& point, const DPoint& to);
    // Whether the stitches to and from a needle point cross no outline: beside a corner the stitches to a point
    // moved may cut across it.
    bool KeepsInside(const DPoint& from, const DPoint& point, const DPoint& to) const;
    // Whether a stitch keeps inside the region (its ends on the outline at most).
    bool Stays(const DPoint& a, const DPoint& b) const;
    // Whether the point lies inside the region or on its outline.
    bool Inside(const DPoint& point) const;
    // Whether a whole loop from a lattice point ends in this one's hole.
    bool Awaited(const DPoint& hole) const;

    Setup m_setup;
    double m_dCos, m_dSin;               // into the rows' frame
    DPoint m_across;                     // the loops' way in the design
    std::unique_ptr<CLoopRoom> m_pRoom;  // none on a line
    std::vector<std::vector<DPoint>> m_rings;
    mutable std::unique_ptr<CRegionGrid> m_pGrid;  // made when a point off the lattice first asks
    bool m_bLattice = false;
    DPoint m_origin;                                                        // a lattice point, in the rows' frame
    double m_dWhole = 0.0;                                                  // a whole loop on the lattice: whole rows
    CNeedlePoints m_placed{CNeedlePoints::SPACING + CNeedlePoints::CLEAR};  // as the pass chain keeps them
    std::vector<int> m_lone;                                                // working room
    std::vector<DPoint> m_holes;
};
