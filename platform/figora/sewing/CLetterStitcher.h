#pragma once
// Sews a text object's letters in order. A letter's parts are its outer contours with the holes inside them (the
// non-zero rule); an outer contour overlapping another stays a part of its own, so the strokes of Chinese faces stay
// strokes. Rotating fill sews each part across its long axis (across the reading direction when the part has none);
// compound fill sews the union of a letter's contours at the lettering's fill angle in the letter's frame. Without
// overlap each later part loses what earlier parts of the letter cover. Satin sews a TrueType letter's parts in
// rotating fill as satin columns across its strokes (CLetterStrokes, CStrokeColumns, CColumnTour), nearest first,
// each ending near the part or letter after it, a part wider on average (twice its area over its outline's length)
// than the satin split length tatami; other letters' parts no wider than that by the region rule and wider ones
// tatami. Other codes sew each part as they sew a region. Crossed boxes of missing letters are not sewn. Join 1
// starts each letter at its outline point nearest where the one before ended, join 2 starts and ends each at its
// lowest point.
#include "CColumnTour.h"
#include "CDesignObject.h"
#include "CLetterConversion.h"
#include "CPolyline.h"
#include "CSatinStitcher.h"

#include <functional>

class CNeedlePoints;
class CSewnSatin;

class CLetterStitcher
{
public:
    enum { FILL_ROTATING = 0, FILL_COMPOUND = 1, JOIN_NEAREST = 1, JOIN_LOWEST = 2 };
    // Principal moments within this ratio give a part no long axis.
    static constexpr double ROUND_RATIO = 1.5;
    // A dot's area is at least this share of a circle's of its outline's length (a square's is 0.79, a rectangle
    // twice as long as wide 0.70, a cross's 0.1 to 0.2).
    static constexpr double DOT_ROUNDNESS = 0.7;
    // Needle points a way off sewn satin adds at most.
    static constexpr size_t MAX_ADDED = 4;

    static std::vector<STITCH_PT> Sew(const CDesignObject& object);
    // The satin's split length (logical units): the longest satin stitch.
    static double SplitLength(const STITCH_SATIN& satin);
    // Outer contours with their holes, by the non-zero rule.
    static std::vector<std::vector<CPolyline>> Parts(const std::vector<CPolyline>& contours);
    // Row direction (raw degrees) across a part's long axis; dAcross when its principal moments are alike.
    static double RowAngle(const std::vector<CPolyline>& part, double dAcross);
    // A round or square part without holes, convex and no more than about twice as long as wide: a dot (of i, j, ?,
    // a full stop, an umlaut), which has no strokes to read.
    static bool IsDot(const std::vector<CPolyline>& part);
    // The longest piece a row at dAngle cuts from a region, rows sampled dStep apart.
    static double LongestRowPiece(const std::vector<CPolyline>& part, double dAngle, double dStep);
    // Twice a region's area over its outline's length: the width of a stroke.
    static double MeanWidth(const std::vector<CPolyline>& part);
    // The satin columns of a part (none when it cannot be meshed), no stroke's end flaring wider than dLongest over
    // its serifs; outline: its rings as meshed.
    static std::vector<CStrokeColumns::Column> Columns(const std::vector<CPolyline>& part,
                                                       const CLetterConversion& rules, double dLongest,
                                                       std::vector<CPolyline>& outline);
    // A part as satin columns of the region's records with their travel, the first stitch a jump, starting near
    // from when asked (otherwise where least travel shows) and ending near pTo when given; empty when the part has
    // no columns to give. The parts of a text start near the needle but the first. Its needle points keep their
    // distance from those placed, and join them.
    static std::vector<STITCH_PT> SewColumns(CDesignObject& region, const std::vector<CPolyline>& part,
                                             const CLetterConversion& rules, const DPoint& from, const DPoint* pTo,
                                             bool bNearStart, CNeedlePoints& placed);

private:
    // The direction (raw degrees) of a part's long axis (least second moment); false when its principal moments are
    // within ROUND_RATIO of each other.
    static bool LongAxis(const std::vector<CPolyline>& part, double& dLong);
    // A region object's outline: the part's rings.
    static void SetOutline(CDesignObject& region, const std::vector<CPolyline>& part);
    static std::vector<std::vector<CPolyline>> LetterParts(const CDesignObject& object, size_t nFirst, size_t nCount);
    // region: a fill object of the text's records, whose outline becomes the part.
    static std::vector<STITCH_PT> SewPart(CDesignObject& region, const std::vector<CPolyline>& part, double dRowAngle);
    // A dot as satin straight across it (tatami when wider than the split length), its rows evened over it no farther
    // apart than the satin's spacing: one stitch through the middle of a dot narrower than two rows.
    static std::vector<STITCH_PT> SewDot(CDesignObject& region, const std::vector<CPolyline>& part, double dRowAngle);
    // Whether the tour's next step sews on straight from this one: the column continuing this one's stroke across
    // the cut where a branch meets it, with no move between.
    static bool RunsOn(const std::vector<CStrokeColumns::Column>& columns, const CColumnTour::Step& step,
                       const CColumnTour::Step& next);
    // The rails of a run of columns sewn as one, the way the tour takes them, reaching back over sewn columns
    // they continue.
    static void RunRails(const std::vector<CStrokeColumns::Column>& columns, const std::vector<CColumnTour::Step>& run,
                         double dOverlap, const std::vector<char>& sewn, std::vector<DPoint>& a,
                         std::vector<DPoint>& b);
    // How far the needle points of paired rails are spaced along at each pair: from rung to rung, as far as the side
    // moving farther moves square to them (the outside of a turn; a mitre's rungs as far apart as they lie).
    static std::vector<double> Along(const std::vector<DPoint>& a, const std::vector<DPoint>& b);
    // A run of columns of a tour sewn as one column; its own moves travel along its middle.
    // Returns the index in out of its first top stitch.
    static size_t SewColumn(const CDesignObject& region, const std::vector<CStrokeColumns::Column>& columns,
                            const std::vector<CColumnTour::Step>& run, double dOverlap, const std::vector<char>& sewn,
                            double dTravel, CNeedlePoints& placed, std::vector<STITCH_PT>& out);
    // The running stitches (travel and underlay) added to out from nFrom up to nTop lose the needle points that
    // would crowd those placed (the top stitches after them among them), as long as the stitch they merge into
    // stays within dLongest, and the others that crowd them move along their stitch on by as little as does; a run
    // all of whose other points give way keeps its last. The run points kept are placed.
    static void ThinRuns(std::vector<STITCH_PT>& out, size_t nFrom, size_t nTop, double dLongest,
                         CNeedlePoints& placed);
    // Plain stitches shorter than dSpacing merged into the needle point before them.
    static void MergeShort(std::vector<STITCH_PT>& stitches, double dSpacing);
    // A running stitch that would lie on satin sewn before it for more than dSpacing, where the tour found no way
    // under what is still to be sewn, goes another way hidden in the satin (WayOffSatin), or its needle point is
    // left out where the stitch on from the point before to the one after stays off the satin or sews as satin does,
    // within dLongest, or where a jump follows it; where neither serves, it is a jump: the inside link record trims
    // and locks it as it does the moves between the parts of a letter.
    static void KeepTravelOffSatin(std::vector<STITCH_PT>& stitches, double dSpacing, double dLongest);
    // Whether a stitch from the needle (out's last point) to stitch i's point turns back on the stitch before it and
    // the one after it turns back on it: satin, which a digitiser does not read as travel.
    static bool SewsAsSatin(const std::vector<STITCH_PT>& out, const CSewnSatin& satin, size_t i);
    // The needle points that take the needle into stitch i's point without a running stitch on sewn satin: back
    // over the satin stitches just sewn, each laid again on itself, and into the next column's first needle point or
    // its second, from which the column's first stitch is laid twice; no spot gets a third penetration (fits: a
    // spot that takes one more).
    static bool WayOffSatin(const CSewnSatin& satin, size_t i, double dSpacing,
                            const std::function<bool(const DPoint&)>& fits, std::vector<DPoint>& way);
    // Running stitches from the last stitch along the points.
    static void Travel(const std::vector<DPoint>& path, double dTravel, bool bJump, std::vector<STITCH_PT>& out);
};
