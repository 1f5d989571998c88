#pragma once
// Satin column: needle points alternate between two rails, one every spacing along the column. Consecutive
// pairs of needle points are the column's rungs, each sewn as one stitch across: from rail A to rail B.
#include "CPolyline.h"

class CNeedlePoints;

struct SatinRung
{
    DPoint a;            // on rail A
    DPoint b;            // on rail B
    bool bHalf = false;  // the last rung of an odd number of needle points: b lies across from a and is not sewn
};

// A column's two rails. Paired rails have as many points as each other, point i of one across from point i of
// the other, and the needle points follow each pair of pieces in turn; other rails are taken at the same
// fraction of each rail's length.
struct SatinRails
{
    CPolyline railA;
    CPolyline railB;
    bool bPaired = false;
    double dLength = 0.0;  // the length the needle points are spaced along
    // Paired rails: that length up to each pair, when given; else the mean of the rails' pieces.
    std::vector<double> along = {};
};

class CSatinStitcher
{
public:
    // A sharp corner's rail point lies at most this many half widths from the centre line.
    static constexpr double MITRE_LIMIT = 10.0;

    // Rails drawn as they are.
    static SatinRails Rails(const CPolyline& railA, const CPolyline& railB);
    // Paired rails either side of a centre line, rail A to the right of its direction as seen on screen (y down),
    // rail B dLeftShare of the width to the left (half the width each by default). At each corner the rails meet
    // in a mitre; the rungs stay square to the centre line up to where their inner end reaches the inner corner
    // point, and turn about it in between.
    static SatinRails RailsFromCentre(const CPolyline& centre, double dWidth, double dLeftShare = 0.5);
    // Fractions 0 to 1 of the column, evenly spaced at most dSpacing apart.
    static std::vector<double> EvenFractions(double dColumn, double dSpacing);
    // Needle points at the given fractions of the column, taken in pairs.
    static std::vector<SatinRung> Rungs(const SatinRails& rails, const std::vector<double>& fractions);
    static std::vector<DPoint> Sew(const std::vector<SatinRung>& rungs);
    static std::vector<DPoint> Stitch(const SatinRails& rails, double dSpacing);
    // The rungs whose needle points keep their distance from those placed and from each other: a point that would
    // crowd them moves along its rung by as little as does, the rung keeping at least the spacing and half its
    // length (short stitches, as a digitiser sews the inside of a turn or the point of a fan); a rung that cannot,
    // or is shorter than the spacing, is left out; the points kept are placed. pBefore: the needle point sewn
    // before the rungs.
    static void KeepApart(std::vector<SatinRung>& rungs, CNeedlePoints& placed, const DPoint* pBefore);
    // The points across the column at fraction f; lengths are Lengths(rails).
    static void At(const SatinRails& rails, const std::vector<double>& lengths, double f, DPoint& a, DPoint& b);
    // Paired rails: the column's length at each pair of points; empty for other rails.
    static std::vector<double> Lengths(const SatinRails& rails);
    // The middle of the column's first (bLast: last) rung.
    static DPoint RungMiddle(const SatinRails& rails, bool bLast);
    // Whether columns following each other end to end are nearer p at the last one's end than at the first one's
    // start: a pass along them from p runs back.
    static bool NearerTheEnd(const std::vector<SatinRails>& columns, const DPoint& p);

private:
    // p moved towards other as little as needed to fit among the points placed, at least the spacing from pBefore
    // and from other; false when no place within half the way does.
    static bool Place(const DPoint& p, const DPoint& other, const DPoint* pBefore, const CNeedlePoints& placed,
                      DPoint& at);
    // The centre line with a point added where each corner's rungs start and stop turning.
    static std::vector<DPoint> Stations(const std::vector<DPoint>& centre, double dWidth);
};
