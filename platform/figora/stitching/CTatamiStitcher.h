#pragma once
// Tatami fill: parallel rows across a region (outlines and holes by the even-odd rule) at the fill angle. The
// rows' pieces are sewn section by section (CRowSections), back and forth within a section, the sections joined by
// travel runs along the outline; needle points on each row sit on a grid shifted per row.
#include "CPolyline.h"
#include "STITCH_FILL.h"
#include "StitchCap.h"  // the rows stop at the cap

#include <array>
#include <functional>

class CRowSections;

// A needle point of a fill: sewn, the start of a jump (of a cut one, the thread cut before it), a travel run's point
// (to be covered by later rows), or a sewn one that gives way where needle points crowd, as travel does (a contour's
// inner rings, which run together in sharp tips).
struct FillStitch
{
    enum Move { SEWN, JUMP, TRAVEL, GIVES_WAY, CUT };
    static Move JumpIf(bool bJump) { return bJump ? JUMP : SEWN; }
    static Move TravelIf(bool bTravel) { return bTravel ? TRAVEL : SEWN; }

    FillStitch() = default;
    explicit FillStitch(const DPoint& at, Move move = SEWN)
        : point(at), bJump(move == JUMP || move == CUT), bTravel(move == TRAVEL), bGivesWay(move == GIVES_WAY),
          bCut(move == CUT)
    {
    }

    DPoint point;
    bool bJump = false;
    bool bTravel = false;
    bool bGivesWay = false;
    bool bCut = false;
};

class CTatamiStitcher
{
public:
    // The record's tip: at a narrow end, where the outline closes over the rows, the rows narrower than the
    // stitch length and than a quarter of the section's widest row are sewn (chisel), left out so that the end
    // is square, or left out with one stitch out into the point and back.
    enum { TIP_CHISEL = 0, TIP_SQUARE = 1, TIP_POINT = 2 };

    // Lengths in logical units; the row shift fractions come from the record's offset type unless shift says
    // otherwise. Rows run along x of the rows' frame (the design turned by -dAngle), y growing row by row.
    struct Rows
    {
        double dSpacing = 4.0;
        double dLength = 40.0;
        double dAngle = 0.0;  // degrees
        // The gap after a row at t (0 at the first row, 1 at the far edge); empty: dSpacing throughout.
        std::function<double(double t)> gap;
        // The needle grid's shift of row nRow at y, a fraction of dLength from x = 0; empty: the record's, from
        // the region's low edge along the rows (so that the needle points move with the region).
        std::function<double(int nRow, double y)> shift;
        // Moves the ends of row nRow's pieces along the row, xLow < xHigh (compensation, sawtooth).
        std::function<void(int nRow, double& xLow, double& xHigh)> ends;
        // The longest stitch of a step between two rows and of a travel run; 0: the stitch length. A step between
        // two rows of a section longer than this runs along the outline.
        double dTravel = 0.0;
        // No two rows closer than this (0: no minimum).
        double dMinGap = 0.0;
        // The record's tip at the narrow ends of the sections, or TIP_CHISEL for rows that take none.
        int nTip = TIP_CHISEL;
        // False: a piece sews only its grid points, from the first to the last inside it (needle points on the
        // crossings of a grid); pieces with fewer than two are left out.
        bool bEnds = true;
        // Seeds the record's randomness of the row shifts, so that the same object sews the same stitches.
        unsigned int nSeed = 0;
        // With bFrom, the rows go on from from (where the pass before them ended) by a travel run to the section
        // end reached most cheaply from there; otherwise they begin at the first row's low end.
        bool bFrom = false;
        DPoint from;
        // The stitches each needle point becomes afterwards (a towel's loops: two), kept as room in the stitches
        // returned, so that they grow in place.
        size_t nRoom = 1;
    };
    // Every piece's needle points along its row, ascending, one piece after another.
    struct Needles
    {
        std::vector<double> xs;
        std::vector<size_t> start;  // per piece, and one more: where its needle points begin
        size_t Count(int nPiece) const { return start[nPiece + 1] - start[nPiece]; }
        double At(int nPiece, size_t i) const { return xs[start[nPiece] + i]; }
    };

    static std::vector<FillStitch> Stitch(const std::vector<CPolyline>& region, const Rows& rows,
                                          const STITCH_TATAMI& tatami);
    // The fraction of the stitch length by which the needle points of row nRow are shifted, the record's
    // randomness included: offset type 0 shifts each row from the row before by offset A, then B, in turn.
    static double RowShift(const STITCH_TATAMI& tatami, int nRow, const Rows& rows);
    // A repeatable number in [0, 1) for a seed and an index.
    static double Noise(unsigned int nSeed, int nIndex);
    // The heights of the rows the fill plans across the region, in the rows' frame (the design turned by -dAngle).
    static std::vector<double> RowHeights(const std::vector<CPolyline>& region, const Rows& rows);
    // The region turned into the rows' frame of dAngle, with its extent across the rows.
    static std::vector<std::vector<DPoint>> Turn(const std::vector<CPolyline>& region, double dAngle, double& dTop,
                                                 double& dBottom);

    // Merges each stitch shorter than dMin into the needle point before it (the last into the one after), as a
    // digitiser keeps no stitch under 0.3 mm where slanted rows meet a corner of the outline.
    static void MergeShort(std::vector<FillStitch>& stitches, double dMin);

private:
    // The travel runs go along the outline about once; room for twice that many steps is kept with the needle
    // points, as a block of stitches that outgrows its room takes a second, larger one of new memory (room never
    // reached costs none).
    static constexpr double TRAVEL_ROUNDS = 2.0;
    // A piece's needle points beyond one each stitch length: its two ends.
    static constexpr double PIECE_ENDS = 2.0;

    // Room for the travel runs' stitches at dTravel apart.
    static size_t TravelRoom(const std::vector<CPolyline>& region, double dTravel);
    // The rows' heights from dTop to dBottom.
    static std::vector<double> Heights(const Rows& rows, double dTop, double dBottom);
    // Appends the needle points of a piece from dLow to dHigh along its row, ascending.
    static void AddNeedles(double dLow, double dHigh, double dShift, const Rows& rows, std::vector<double>& xs);
    // Every piece's needle points, its ends moved as rows.ends says; the record's grid starts at dOrigin. A piece
    // whose points would make no stitch of dMin or longer has none.
    static Needles PieceNeedles(const CRowSections& sections, const std::vector<double>& heights, const Rows& rows,
                                const STITCH_TATAMI& tatami, double dOrigin, double dMin);
    // Marks the pieces the tip leaves out at the section's closed ends, and which ends (first row, last row) lost
    // any.
    static void NarrowEnds(const CRowSections& sections, int nSection, double dLength, std::vector<bool>& dropped,
                           std::array<bool, 2>& narrow);
};
