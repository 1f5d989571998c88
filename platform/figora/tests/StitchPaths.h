#pragma once
// Measures of the needle's path inside one object's stitches, as a digitiser looks at them: the moves (runs of
// jumps, thread carried unsewn) after the move in, and how much of the travel between rows lies on top of rows
// already sewn. Stitches in logical units (0.1 mm).
#include "CPolyline.h"
#include "STITCH_PT.h"

#include <vector>

class StitchPaths
{
public:
    struct Move
    {
        size_t nLeaving = 0;  // the sewn stitch the move leaves from
        size_t nLanding = 0;  // the stitch the move reaches: its last jump
        DPoint from, to;
        bool bTrimmed = false;  // the thread is cut before it: nothing lies over the fabric between
        double Length() const;
    };
    // The moves after the move in: each run of jumps from the sewn stitch before it to its last jump.
    static std::vector<Move> Moves(const std::vector<STITCH_PT>& stitches);
    // How many of the moves are longer than dLength.
    static size_t LongerThan(const std::vector<Move>& moves, double dLength);
    // The sewn stitches before the move that its straight line crosses (thread carried over the fill).
    static size_t Crossings(const std::vector<STITCH_PT>& stitches, const Move& move);
    // The holes of a region (outlines and holes, even-odd): outside the region but inside one of its rings, where a
    // thread carried across would show over open fabric; only their parts farther than dBeyond from the outline (a
    // stitch along a curved outline cuts into the hole a little). Kept as cells 0.1 mm wide.
    class Holes
    {
    public:
        Holes(const std::vector<CPolyline>& region, double dBeyond);
        // How much of the straight line between two points lies over them.
        double Over(const DPoint& a, const DPoint& b) const;

    private:
        bool IsHole(long x, long y) const;

        long m_nLeft = 0, m_nTop = 0, m_nColumns = 0, m_nRows = 0;
        std::vector<char> m_hole;  // by row, then column
    };
    // How far a point lies inside one of the region's holes (outside the region by the even-odd rule, inside one of
    // its rings): the distance to the nearest ring; 0 on the fill or outside every ring.
    static double HoleDepth(const std::vector<CPolyline>& region, const DPoint& point);
    // The needle points of the locks beside a move: an end lock's before it, a start lock's after it, each a few
    // stitches that end where they began (a triangle two, a straight lock one).
    static std::vector<size_t> LockPoints(const std::vector<STITCH_PT>& stitches, const Move& move);
    // The sewn stitches (a needle point after one that is not a jump) longer than dLength.
    static std::vector<Move> LongStitches(const std::vector<STITCH_PT>& stitches, double dLength);
    // The widest gap between neighbouring sewn lines in the region (outlines and holes, even-odd): the farthest that
    // the next sewn stitch met square to a sewn stitch (or 30 degrees off it) lies from a point of it, looking into
    // the region every 1 mm along each stitch; at most dCap; pFrom receives that point.
    static double WidestGap(const std::vector<STITCH_PT>& stitches, const std::vector<CPolyline>& region, double dCap,
                            DPoint* pFrom = nullptr);

    // The sewn stitches (a needle point after one that is not a jump) shorter than dLength.
    static size_t ShorterThan(const std::vector<STITCH_PT>& stitches, double dLength);
    // The needle points (sewn stitches' ends) that have two others within dSpacing that lie within it of each
    // other too: three penetrations in one spot.
    static size_t Crowded(const std::vector<STITCH_PT>& stitches, double dSpacing);

    struct Travel
    {
        double dLength = 0.0;  // all travel
        double dShown = 0.0;   // the part on top of rows sewn before it
        double Share() const { return dLength > 0.0 ? dShown / dLength : 0.0; }
    };
    struct Splits
    {
        size_t nPairs = 0;   // neighbouring rows both split
        size_t nShared = 0;  // those of them sharing a split point
    };
    // Rows at dAngle degrees: runs of sewn stitches in one line within 30 degrees of that angle, the needle points
    // inside a run its splits. Rows sewn one after the other, within 1.5 dSpacing of each other across them and
    // overlapping along them, are neighbours; they share a split point when one of each lies within dNear of the
    // other along the rows: a channel, where the splits of neighbouring rows line up.
    static Splits SplitChannels(const std::vector<STITCH_PT>& stitches, double dAngle, double dSpacing, double dNear);

    // Rows run at dAngle degrees, dSpacing apart, at the heights the fill planned (in the rows' frame, the design
    // turned by -dAngle). A row stitch lies on one of them; a stitch between two rows (a turn) is a single other
    // stitch between row stitches; every other sewn stitch is travel, along the rows or not, on top of the rows
    // when it lies within a spacing across and a stitch's reach along of a row stitch sewn before it.
    static Travel TravelOverRows(const std::vector<STITCH_PT>& stitches, double dAngle, double dSpacing,
                                 const std::vector<double>& rows);
};
