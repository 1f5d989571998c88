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
    // Paired rails: that length up to each pair, when given; else the mean of the rails' pieces (a mitre is spaced
    // along its outer rail).
    std::vector<double> along = {};
    std::vector<size_t> corners = {};  // paired rails: the pairs at a centre line's corners, or a mitre's tips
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
    // The rails a drawn or centre-line column's top stitches are sewn between, each corner mitred as a digitiser
    // sews satin corners rather than fanning them: each leg's rungs stay square to it past the inner corner point,
    // shortening to the outer corner along the line between the two, spaced along the outer rail. A centre line's
    // corners are its own (turns over CRunStitcher::CORNER_ANGLE); drawn rails are mitred where both turn so, in
    // order, their legs within 30 degrees of each other, and are paired between their corners at the same
    // fraction of each part.
    static SatinRails Mitred(const SatinRails& rails);
    // Whether fraction f of mitred rails lies between a mitre's tip and the rungs either side where it begins.
    static bool BesideTip(const SatinRails& rails, const std::vector<double>& lengths, double f);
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

    // p moved towards other as little as needed to fit among the points placed, at least the spacing from pBefore
    // and from other; false when no place within half the way does.
    static bool Place(const DPoint& p, const DPoint& other, const DPoint* pBefore, const CNeedlePoints& placed,
                      DPoint& at);

private:
    struct RailCorner
    {
        double dAt = 0.0;  // along the rail
        DPoint point, in, out;
    };
    // Where the rungs of a mitred corner meet: the inner corner point, the outer one, and the outer rail's points
    // square across the legs from the inner one; each along its rail.
    struct Mitre
    {
        double dInner = 0.0, dBefore = 0.0, dAfter = 0.0;
        DPoint tip;
        bool bInnerA = false;
    };

    // The centre line with a point added where each corner's rungs start and stop turning (the inner side's width
    // from the corner, dRight or dLeft); corners: the indexes of the corners turning over CORNER_ANGLE among them.
    static std::vector<DPoint> Stations(const std::vector<DPoint>& centre, double dRight, double dLeft,
                                        std::vector<size_t>& corners);
    static std::vector<RailCorner> Corners(const CPolyline& rail);
    // The mitre of two rails' corners that match, false when they do not or it does not fit between dFromA and
    // dFromB (where the rails' parts still to pair begin) and the rails' ends.
    static bool MitreOf(const SatinRails& rails, const RailCorner& a, const RailCorner& b, double dFromA, double dFromB,
                        Mitre& mitre);
    static SatinRails MitredDrawn(const SatinRails& rails);
    // Paired points of two rail parts at the same fractions of each: every point of either with its fellow.
    static void PairParts(const std::vector<DPoint>& partA, const std::vector<DPoint>& partB, std::vector<DPoint>& a,
                          std::vector<DPoint>& b);
    // Paired rails; at each tip both rails meet, and the pieces either side of it are spaced along the outer rail.
    static SatinRails Paired(std::vector<DPoint> a, std::vector<DPoint> b, const std::vector<size_t>& tips);
};
