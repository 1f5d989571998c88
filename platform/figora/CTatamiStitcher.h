#pragma once
// Tatami fill: parallel rows across a region (outlines and holes by the even-odd rule) at the fill angle,
// sewn back and forth; needle points on each row sit on a grid shifted per row.
#include "CPolyline.h"
#include "STITCH_FILL.h"

#include <functional>

struct FillStitch
{
    DPoint point;
    bool bJump = false;
};

class CTatamiStitcher
{
public:
    // Lengths in logical units; the row shift fractions come from the record's offset type unless shift says
    // otherwise. Rows run along x of the rows' frame (the design turned by -dAngle), y growing row by row.
    struct Rows
    {
        double dSpacing = 4.0;
        double dLength = 40.0;
        double dAngle = 0.0;  // degrees
        // The gap after a row at t (0 at the first row, 1 at the far edge); empty: dSpacing throughout.
        std::function<double(double t)> gap;
        // The needle grid's shift of row nRow at y, a fraction of dLength; empty: the record's.
        std::function<double(int nRow, double y)> shift;
        // Moves the ends of row nRow's pieces along the row, xLow < xHigh (compensation, sawtooth).
        std::function<void(int nRow, double& xLow, double& xHigh)> ends;
        // A piece starting farther than this from the last needle point begins with a jump; 0: the stitch length.
        double dJumpOver = 0.0;
        // False: a piece sews only its grid points, from the first to the last inside it (needle points on the
        // crossings of a grid); pieces with fewer than two are left out.
        bool bEnds = true;
        // Seeds the record's randomness of the row shifts, so that the same object sews the same stitches.
        unsigned int nSeed = 0;
    };
    enum { MAX_STITCHES = 4000000 };

    static std::vector<FillStitch> Stitch(const std::vector<CPolyline>& region, const Rows& rows,
                                          const STITCH_TATAMI& tatami);
    // The fraction of the stitch length by which the needle points of row nRow are shifted, the record's
    // randomness included.
    static double RowShift(const STITCH_TATAMI& tatami, int nRow, const Rows& rows);
    // A repeatable number in [0, 1) for a seed and an index.
    static double Noise(unsigned int nSeed, int nIndex);
    // The region turned into the rows' frame of dAngle, with its extent across the rows.
    static std::vector<std::vector<DPoint>> Turn(const std::vector<CPolyline>& region, double dAngle, double& dTop,
                                                 double& dBottom);

private:
    static std::vector<double> Crossings(const std::vector<std::vector<DPoint>>& rotated, double y);
    static void SewPiece(double x0, double x1, double y, double dShift, const Rows& rows, double dCos, double dSin,
                         std::vector<FillStitch>& out);
};
