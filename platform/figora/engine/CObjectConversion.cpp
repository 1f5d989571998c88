/*
 * Converts one design object into replacement objects of a target type. Converts decides, per
 * target, whether the object qualifies. Convert repeats that check and then hands the object to
 * one builder in the anonymous namespace. Each builder derives new contours from the object's
 * outlines, bounding box, stitches or satin rails, and passes them to Make, which copies the
 * model's state and codes and fits the target's stitch code. Satin rails come either from a centre
 * line through CSatinStitcher, or from cutting the largest closed outline at the pair of points
 * FarthestPair finds. Reversed lets a column's second rail join its first into one closed outline.
 */
#include "CObjectConversion.h"

#include "CInsertTool.h"
#include "CPolyline.h"
#include "CSatinStitcher.h"
#include "CObjectStitcher.h"
#include "CShapeBoolean.h"
#include "CShapeOutlines.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
typedef CObjectConversion::Contour Contour;
typedef std::vector<std::unique_ptr<CDesignObject>> Objects;

// FromStitches deals stitches alternately to two rails, so four stitches give each rail two
// points.
const size_t MIN_MANUAL_FOR_SATIN = 4;
const double MIDLINE_STEP = 5.0;  // logical units between the samples of a column's midline
// Used when a centre-line satin has no usable offset ratio, and as the ratio of a column turned
// into a centre line.
const double DEFAULT_CENTRE_SHARE = 0.5;

// A contour paired with whether it is drawn as a closed ring; ToRun and ToPolyline read the flag.
struct Outline
{
    Contour points;
    bool bClosed;
};

// Only these two types are read as columns, whose contours[0] and contours[1] are used as rails A
// and B.
bool IsColumn(const CDesignObject& object)
{
    return object.Type() == CDesignObject::TYPE_SATIN_RAILS || object.Type() == CDesignObject::TYPE_SATIN_ALTERNATE;
}

// Run lines, centre lines and open polylines (and, with bCentre, centre-line satin).
bool IsOpenLine(const CDesignObject& object, bool bCentre)
{
    switch (object.Type())
    {
    case CDesignObject::TYPE_RUN_LINE: return true;
    case CDesignObject::TYPE_CENTRE_SATIN: return bCentre;
    case CDesignObject::TYPE_POLYLINE: return !object.bClosed;
    default: return false;
    }
}

Contour FromPoints(const std::vector<DPoint>& points)
{
    Contour contour;
    contour.reserve(points.size());
    for (const DPoint& p : points)
        contour.push_back(CShapeOutlines::Point(p.x, p.y));
    return contour;
}

// Copies coordinates only and drops each point's kind, so a curved contour must be flattened
// before it comes here (see RailsOfOutline).
std::vector<DPoint> ToPoints(const Contour& contour)
{
    std::vector<DPoint> points;
    for (const su_dPOINT& p : contour)
        points.push_back(DPoint{p.x, p.y});
    return points;
}

// True when any point is not a plain line point, meaning the contour holds curve pieces that need
// flattening before its points form a polygon.
bool HasCurves(const Contour& contour)
{
    return std::any_of(contour.begin(), contour.end(), [](const su_dPOINT& p) { return p.byKind != su_dPOINT::KIND_LINE; });
}

// A satin column's outline: rail A forwards, rail B backwards, closed.
Contour ColumnOutline(const CDesignObject& object)
{
    // Rail A forwards, then rail B reversed: for rails that run the same way, this walks once
    // round the column.
    Contour outline = object.contours[0];
    const Contour back = CObjectConversion::Reversed(object.contours[1]);
    if (!outline.empty())
        outline.back().byKind = su_dPOINT::KIND_LINE;  // the straight end of the column
    outline.insert(outline.end(), back.begin(), back.end());
    // The last point of rail B is set straight, so the closing side back to rail A's start is a
    // line.
    if (!outline.empty())
        outline.back().byKind = su_dPOINT::KIND_LINE;
    return outline;
}

// The outlines an object shows: lines open, regions, letters and satin columns closed; none for manual stitches.
std::vector<Outline> OutlinesOf(const CDesignObject& object)
{
    std::vector<Outline> out;
    if (object.Type() == CDesignObject::TYPE_MANUAL)
        return out;
    if (IsColumn(object))
    {
        // A column with fewer than two rails, or with an empty rail, shows nothing.
        if (object.contours.size() >= 2 && !object.contours[0].empty() && !object.contours[1].empty())
            out.push_back(Outline{ColumnOutline(object), true});
        return out;
    }
    // Open or closed is decided once per object and not per contour, so all of an object's
    // outlines share one flag.
    const bool bClosed = object.IsRegion() || object.Type() == CDesignObject::TYPE_TEXT;
    for (const Contour& contour : object.contours)
        if (contour.size() >= 2)
            out.push_back(Outline{contour, bClosed});
    return out;
}

// A closed outline needs at least three points to bound an area, so open lines such as run lines
// yield none here.
std::vector<Contour> ClosedContours(const CDesignObject& object)
{
    std::vector<Contour> out;
    for (const Outline& outline : OutlinesOf(object))
        if (outline.bClosed && outline.points.size() >= 3)
            out.push_back(outline.points);
    return out;
}

// The box covers all contours after CPolyline flattening, so curves count as they are sampled.
bool BoxOf(const CDesignObject& object, double& l, double& t, double& r, double& b)
{
    bool bAny = false;
    for (const Contour& contour : object.contours)
    {
        const CPolyline line = CPolyline::Flatten(contour, object.IsRegion());
        for (const DPoint& p : line.Points())
        {
            // The first point sets all four edges, and later points only widen them.
            l = bAny ? std::min(l, p.x) : p.x;
            t = bAny ? std::min(t, p.y) : p.y;
            r = bAny ? std::max(r, p.x) : p.x;
            b = bAny ? std::max(b, p.y) : p.y;
            bAny = true;
        }
    }
    // A box of zero width or height (a straight horizontal or vertical line, or one point) is
    // refused, since ToBox cannot fit a shape into it.
    return bAny && r > l && b > t;
}

// Shoelace formula: a signed area whose sign follows the winding. The last point wraps to the
// first, so the ring need not repeat it. Example: (0,0),(1,0),(1,1),(0,1) gives terms 0+1+1+0 = 2,
// so the area is 1.
double RingArea(const std::vector<DPoint>& ring)
{
    double dArea = 0.0;
    for (size_t i = 0; i < ring.size(); ++i)
    {
        const DPoint& a = ring[i];
        const DPoint& b = ring[(i + 1) % ring.size()];
        dArea += a.x * b.y - b.x * a.y;
    }
    return dArea / 2.0;
}

// The two closed contours, outer first, when the object has exactly two and one lies inside the other.
bool NestedPair(const CDesignObject& object, Contour& outer, Contour& inner)
{
    const std::vector<Contour> closed = ClosedContours(object);
    // Text is excluded even when its contours nest.
    if (closed.size() != 2 || object.Type() == CDesignObject::TYPE_TEXT)
        return false;
    CShapeBoolean::Area a{CPolyline::Flatten(closed[0], true).Points()}, b{CPolyline::Flatten(closed[1], true).Points()};
    // inside lies within ring when removing ring from it leaves at most a billionth of its size.
    // This relative tolerance absorbs rounding in the boolean operation. An inside of zero size
    // never counts.
    const auto within = [](const CShapeBoolean::Area& ring, const CShapeBoolean::Area& inside) {
        const double dInside = CShapeBoolean::Size(inside);
        return dInside > 0.0 && CShapeBoolean::Size(CShapeBoolean::Combine(inside, ring, CShapeBoolean::OP_DIFFERENCE)) <=
                                    dInside * 1e-9;
    };
    // The contours may be stored in either order, so both orders are tried, and outer is always
    // returned first.
    if (within(a, b))
    {
        outer = closed[0];
        inner = closed[1];
        return true;
    }
    if (within(b, a))
    {
        outer = closed[1];
        inner = closed[0];
        return true;
    }
    return false;
}

// The largest closed contour of a region.
Contour OuterContour(const CDesignObject& object)
{
    // Absolute areas are compared, so winding does not matter. Starting at -1 lets even a
    // zero-area contour win. An object without closed contours yields an empty contour, which
    // RailsOfOutline then rejects.
    Contour best;
    double dBest = -1.0;
    for (const Contour& contour : ClosedContours(object))
    {
        const double dArea = std::fabs(RingArea(CPolyline::Flatten(contour, true).Points()));
        if (dArea > dBest)
        {
            dBest = dArea;
            best = contour;
        }
    }
    return best;
}

// Builds a selected object of nType that carries the model's state, fill, effect, grouping, fill
// angle and start and end codes. For every type except text, the copied font characters are
// cleared and FitStitchCode fits the stitch code to the new type.
std::unique_ptr<CDesignObject> Make(const CDesignObject& model, int nType, std::vector<Contour> contours)
{
    auto object = std::make_unique<CDesignObject>(nType, model.state, model.fill, model.effect);
    object->contours = std::move(contours);
    object->bSelected = true;
    object->nGroup = model.nGroup;
    object->nCombine = model.nCombine;
    object->dFillAngle = model.dFillAngle;
    object->nStartCode = model.nStartCode;
    object->nStartArg = model.nStartArg;
    object->nEndCode = model.nEndCode;
    object->nEndArg = model.nEndArg;
    if (nType == CDesignObject::TYPE_TEXT)
        return object;
    object->state.fontInfo.lstChar.RemoveAll();
    CInsertTool::FitStitchCode(*object);
    return object;
}

// Rails A and B of a closed outline cut at its two points farthest apart, both from the first of them.
bool RailsOfOutline(const Contour& outline, Contour& railA, Contour& railB)
{
    // Curved outlines are flattened first so the farthest pair is chosen among points on the drawn
    // shape; straight outlines are used as they are.
    const std::vector<DPoint> ring = HasCurves(outline) ? CPolyline::Flatten(outline, true).Points() : ToPoints(outline);
    std::vector<DPoint> points = ring;
    // A closing point equal to the first would repeat a corner and give the ring a zero-length
    // side.
    if (points.size() > 1 && points.front().x == points.back().x && points.front().y == points.back().y)
        points.pop_back();
    if (points.size() < 3)
        return false;
    size_t i = 0, j = 0;
    CObjectConversion::FarthestPair(points, i, j);
    // Equal indices give no two ends to cut between.
    if (i == j)
        return false;
    std::vector<DPoint> a, b;
    // Rail A walks forwards from i to j and rail B backwards from i to j, both inclusive. Both
    // rails therefore start and end at the same points. Example: 6 points with i=0 and j=3 give A
    // = 0,1,2,3 and B = 0,5,4,3.
    for (size_t k = i;; k = (k + 1) % points.size())
    {
        a.push_back(points[k]);
        if (k == j)
            break;
    }
    for (size_t k = i;; k = (k + points.size() - 1) % points.size())
    {
        b.push_back(points[k]);
        if (k == j)
            break;
    }
    railA = FromPoints(a);
    railB = FromPoints(b);
    return true;
}

Objects ToSatin(const CDesignObject& object, int nType)
{
    Objects out;
    // A column already has rails, so only its type changes.
    if (IsColumn(object))
    {
        out.push_back(Make(object, nType, object.contours));
        return out;
    }
    // A centre-line satin gets rails built around its line. Any other region is cut along its
    // largest closed contour, and if the cut fails no object is returned.
    Contour railA, railB;
    if (object.Type() == CDesignObject::TYPE_CENTRE_SATIN)
    {
        // The stored offset ratio is used only when it is finite and positive; otherwise the rails
        // sit evenly about the centre line.
        const double dShare = std::isfinite(object.state.center.dOffsetRatio) && object.state.center.dOffsetRatio > 0.0
                                  ? object.state.center.dOffsetRatio
                                  : DEFAULT_CENTRE_SHARE;
        // Rails are built from the flattened centre line, with the object's width passed through
        // CObjectStitcher::Step together with its DEFAULT_WIDTH.
        const SatinRails rails = CSatinStitcher::RailsFromCentre(
            CPolyline::Flatten(object.contours[0], false),
            CObjectStitcher::Step(object.state.center.dWidth, CObjectStitcher::DEFAULT_WIDTH), dShare);
        railA = FromPoints(rails.railA.Points());
        railB = FromPoints(rails.railB.Points());
    }
    else if (!RailsOfOutline(OuterContour(object), railA, railB))
        return out;
    out.push_back(Make(object, nType, {railA, railB}));
    return out;
}

// The midline of a satin column and its mean width.
Objects ColumnToCentre(const CDesignObject& object)
{
    // Both rails are sampled at the same fractions of their own lengths, so rails of different
    // lengths still pair up from end to end.
    const CPolyline a = CPolyline::Flatten(object.contours[0], false), b = CPolyline::Flatten(object.contours[1], false);
    // One sample for each MIDLINE_STEP along the longer rail plus one for the far end, and never
    // fewer than two. Example: a longer rail of 23 units gives ceil(4.6) = 5, so 6 samples at t =
    // 0, 0.2, …, 1.
    const size_t nSamples = std::max<size_t>(2, static_cast<size_t>(std::ceil(std::max(a.Length(), b.Length()) / MIDLINE_STEP)) + 1);
    std::vector<DPoint> midline;
    double dWidth = 0.0;
    for (size_t k = 0; k < nSamples; ++k)
    {
        // The last sample has t exactly 1, so both rail ends are included.
        const double t = static_cast<double>(k) / static_cast<double>(nSamples - 1);
        const DPoint pa = a.At(t * a.Length()), pb = b.At(t * b.Length());
        midline.push_back(DPoint{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2});
        // Summing the gap between paired rail points and dividing by nSamples below gives the mean
        // width.
        dWidth += std::hypot(pa.x - pb.x, pa.y - pb.y);
    }
    Objects out;
    out.push_back(Make(object, CDesignObject::TYPE_CENTRE_SATIN, {FromPoints(midline)}));
    // The mean is kept in logical units until here, and is converted to user units for the state.
    out.back()->state.center.dWidth = LogicValueToUser(dWidth / static_cast<double>(nSamples));
    out.back()->state.center.dOffsetRatio = DEFAULT_CENTRE_SHARE;
    return out;
}

Objects ToRun(const CDesignObject& object)
{
    Objects out;
    for (Outline& outline : OutlinesOf(object))
    {
        // Closed outlines get their first point appended, because a run line is open and must
        // return to its start to draw the ring. Each outline becomes its own run line.
        if (outline.bClosed)
            outline.points.push_back(CShapeOutlines::Point(outline.points.front().x, outline.points.front().y));
        out.push_back(Make(object, CDesignObject::TYPE_RUN_LINE, {outline.points}));
    }
    return out;
}

Objects ToPolyline(const CDesignObject& object)
{
    const std::vector<Outline> outlines = OutlinesOf(object);
    std::vector<Contour> contours;
    for (const Outline& outline : outlines)
        contours.push_back(outline.points);
    Objects out;
    // All outlines go into one polyline. Taking the closed flag from the first outline is enough,
    // since OutlinesOf gives every outline of an object the same flag. Converts has ensured there
    // is at least one outline.
    out.push_back(Make(object, CDesignObject::TYPE_POLYLINE, contours));
    out.back()->bClosed = outlines.front().bClosed;
    return out;
}

Objects ToBox(const CDesignObject& object, int nType)
{
    double l = 0, t = 0, r = 0, b = 0;
    Objects out;
    if (!BoxOf(object, l, t, r, b))
        return out;
    // The ellipse and the rectangle are fitted to the two opposite corners of the box.
    const su_dPOINT a = CShapeOutlines::Point(l, t), c = CShapeOutlines::Point(r, b);
    if (nType == CDesignObject::TYPE_ELLIPSE)
        out.push_back(Make(object, nType, {CShapeOutlines::Ellipse(a, c)}));
    else if (nType == CDesignObject::TYPE_RECTANGLE)
        out.push_back(Make(object, nType, {CShapeOutlines::Rectangle(a, c)}));
    else
    {
        // The star is centred in the box, with a radius of half the shorter side so it stays
        // inside, and its given point sits at the centre's x, radius less in y. Example: a box
        // 0..40 by 0..20 gives centre (20,10), radius 10 and point (20,0).
        const double cx = (l + r) / 2, cy = (t + b) / 2, dRadius = std::min(r - l, b - t) / 2;
        out.push_back(Make(object, nType, {CShapeOutlines::Star(CShapeOutlines::Point(cx, cy),
                                                                CShapeOutlines::Point(cx, cy - dRadius))}));
    }
    return out;
}

Objects ToManual(const CDesignObject& object)
{
    std::vector<DPoint> points;
    // The contour follows the stitch points one for one, and the stitches themselves are copied
    // whole below.
    for (const STITCH_PT& stitch : object.stitches)
        points.push_back(DPoint{stitch.x, stitch.y});
    Objects out;
    out.push_back(Make(object, CDesignObject::TYPE_MANUAL, {FromPoints(points)}));
    out.back()->stitches = object.stitches;
    out.back()->TakeNewStitches(true);  // they hold what the codes added, as the object had them
    return out;
}

Objects FromStitches(const CDesignObject& object)
{
    std::vector<DPoint> a, b;
    for (size_t i = 0; i < object.stitches.size(); ++i)
        (i % 2 == 0 ? a : b).push_back(DPoint{object.stitches[i].x, object.stitches[i].y});
    Objects out;
    out.push_back(Make(object, CDesignObject::TYPE_SATIN_RAILS, {FromPoints(a), FromPoints(b)}));
    return out;
}
}  // namespace

CObjectConversion::Contour CObjectConversion::Reversed(const Contour& contour)
{
    const size_t n = contour.size();
    Contour out;
    if (n == 0)
        return out;
    // The pieces in order: a start index and whether it is a cubic piece (three indices on) or straight.
    std::vector<std::pair<size_t, bool>> pieces;
    // A piece starts at i. It is cubic when that point starts a Bézier and three more points
    // follow; otherwise it is one straight step. Example: n=5 with point 1 starting a Bézier gives
    // the pieces (0, straight) and (1, cubic), and i stops at 4.
    for (size_t i = 0; i + 1 < n;)
    {
        const bool bCurve = contour[i].StartsBezier() && i + 3 < n;
        pieces.emplace_back(i, bCurve);
        i += bCurve ? 3 : 1;
    }
    // The output starts at the old last point. Each piece, taken last first, sets the current
    // tail's kind as its start and then appends its own points in reverse. The example above
    // becomes 4(Bézier), 3, 2 (controls), 1, 0.
    out.push_back(contour[n - 1]);
    bool bAfterCurve = false;
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
    {
        su_dPOINT& start = out.back();
        if (piece->second)
        {
            // A curve that comes right after another curve in the new order starts with the join
            // kind; otherwise it uses the plain Bézier kind.
            start.byKind = bAfterCurve ? su_dPOINT::KIND_BEZIER_JOIN : su_dPOINT::KIND_BEZIER;
            out.push_back(contour[piece->first + 2]);
            // The two controls swap order, and both are marked as controls.
            out.push_back(contour[piece->first + 1]);
            out.back().byKind = out[out.size() - 2].byKind = su_dPOINT::KIND_CONTROL;
        }
        else
            start.byKind = su_dPOINT::KIND_LINE;
        out.push_back(contour[piece->first]);
        bAfterCurve = piece->second;
    }
    // The new end point starts no piece, so it is straight.
    out.back().byKind = su_dPOINT::KIND_LINE;
    return out;
}

void CObjectConversion::FarthestPair(const std::vector<DPoint>& points, size_t& nFirst, size_t& nSecond)
{
    // With fewer than two points the result stays 0 and 0.
    nFirst = nSecond = 0;
    if (points.size() < 2)
        return;
    // The farthest pairs are antipodal corners of the convex hull: rotating calipers find them in linear time.
    std::vector<size_t> order(points.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Points are sorted by x, then y, then index, so equal points always keep a fixed order.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return points[a].x < points[b].x || (points[a].x == points[b].x && (points[a].y < points[b].y ||
                                                                            (points[a].y == points[b].y && a < b)));
    });
    // Positive for a left turn from o through a to b.
    const auto cross = [&](const DPoint& o, const DPoint& a, const DPoint& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<size_t> hull;
    // Monotone chain: the first pass builds one hull chain left to right and the second builds the
    // other right to left. A turn that is not strictly left is popped, which drops collinear and
    // repeated points. nBase stops the second chain from popping into the first.
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        const size_t nBase = hull.size();
        for (size_t k = 0; k < order.size(); ++k)
        {
            const size_t i = nPass == 0 ? order[k] : order[order.size() - 1 - k];
            while (hull.size() >= nBase + 2 && cross(points[hull[hull.size() - 2]], points[hull.back()], points[i]) <= 0)
                hull.pop_back();
            hull.push_back(i);
        }
        hull.pop_back();  // the last point of each chain starts the other
    }
    double dBest = -1.0;
    // Keeps the largest squared distance as a lower and higher index pair. Distances within a
    // relative billionth of the best count as ties, and a tie goes to the lower first index, then
    // the lower second, so the result does not depend on hull order.
    const auto consider = [&](size_t a, size_t b) {
        const DPoint& p = points[a];
        const DPoint& q = points[b];
        const double d = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
        const size_t nLow = std::min(a, b), nHigh = std::max(a, b);
        const double dTie = dBest * 1e-9;
        if (d > dBest + dTie || (d >= dBest - dTie && (nLow < nFirst || (nLow == nFirst && nHigh < nSecond))))
        {
            // max stops dBest from shrinking when a slightly shorter tie wins on its indices.
            dBest = std::max(dBest, d);
            nFirst = nLow;
            nSecond = nHigh;
        }
    };
    const size_t m = hull.size();
    // A hull of one or two points (all points on one line) just pairs its ends.
    if (m < 3)
    {
        consider(hull.front(), hull.back());
        return;
    }
    // Rotating calipers: for each hull edge from i to ni, j moves on while the next step from j
    // still turns positively against the edge, which means it moves farther from the edge's line.
    // j carries over between edges, and nGuard caps each edge's advance at m steps.
    size_t j = 1;
    for (size_t i = 0; i < m; ++i)
    {
        const size_t ni = (i + 1) % m;
        const DPoint edge{points[hull[ni]].x - points[hull[i]].x, points[hull[ni]].y - points[hull[i]].y};
        for (size_t nGuard = 0; nGuard < m; ++nGuard)
        {
            const size_t nj = (j + 1) % m;
            const DPoint step{points[hull[nj]].x - points[hull[j]].x, points[hull[nj]].y - points[hull[j]].y};
            if (edge.x * step.y - edge.y * step.x <= 0)
                break;
            j = nj;
        }
        // Both ends of the current edge are paired with the far point j.
        consider(hull[i], hull[j]);
        consider(hull[ni], hull[j]);
        const size_t nj = (j + 1) % m;
        const DPoint step{points[hull[nj]].x - points[hull[j]].x, points[hull[nj]].y - points[hull[j]].y};
        if (edge.x * step.y - edge.y * step.x == 0)  // parallel sides: both ends of the far side are antipodal
        {
            consider(hull[i], hull[nj]);
            consider(hull[ni], hull[nj]);
        }
    }
}

bool CObjectConversion::Converts(const CDesignObject& object, int nTarget)
{
    // Fixed objects, and objects without usable coordinates, convert to nothing.
    if (object.IsFixed() || !object.HasUsableCoordinates())
        return false;
    const int nType = object.Type();
    switch (nTarget)
    {
    // Most targets refuse the object's own type and need something to build from: an outline,
    // stitches, or a closed contour.
    case TO_POLYLINE: return nType != CDesignObject::TYPE_POLYLINE && !OutlinesOf(object).empty();
    case TO_ELLIPSE: return object.IsRegion() && nType != CDesignObject::TYPE_ELLIPSE;
    case TO_RECTANGLE: return object.IsRegion() && nType != CDesignObject::TYPE_RECTANGLE;
    case TO_MANUAL: return nType != CDesignObject::TYPE_MANUAL && !object.stitches.empty();
    case TO_RUN: return nType != CDesignObject::TYPE_RUN_LINE && !OutlinesOf(object).empty();
    // Branches accept open lines, including centre-line satin.
    case TO_BRANCH: return IsOpenLine(object, true) && !object.contours.empty();
    case TO_SATIN_ALTERNATE:
    case TO_SATIN_RAILS:
    {
        const int nTargetType = nTarget == TO_SATIN_RAILS ? CDesignObject::TYPE_SATIN_RAILS : CDesignObject::TYPE_SATIN_ALTERNATE;
        // A column may only switch satin kind. Any region with a closed contour, or a centre-line
        // satin whose line has two points, can become a column.
        if (IsColumn(object))
            return nType != nTargetType && !OutlinesOf(object).empty();
        return (object.IsRegion() && !ClosedContours(object).empty()) ||
               (nType == CDesignObject::TYPE_CENTRE_SATIN && !object.contours.empty() && object.contours[0].size() >= 2);
    }
    case TO_CENTRE:
        // Open lines, but not centre-line satin itself, become its centre line directly; columns
        // go through the midline.
        return (IsOpenLine(object, false) && !object.contours.empty() && object.contours[0].size() >= 2) ||
               (IsColumn(object) && !OutlinesOf(object).empty());
    case TO_FILL:
        return nType != CDesignObject::TYPE_FILL && (object.IsRegion() || IsColumn(object) || nType == CDesignObject::TYPE_TEXT) &&
               !ClosedContours(object).empty();
    case TO_STAR: return object.IsRegion() && nType != CDesignObject::TYPE_STAR;
    case TO_FILL_INNER:
    {
        Contour outer, inner;
        // The full nesting test runs here, and Convert runs it again to get the contours.
        return nType != CDesignObject::TYPE_FILL_INNER && NestedPair(object, outer, inner);
    }
    case TO_SATIN_FROM_STITCHES: return nType == CDesignObject::TYPE_MANUAL && object.stitches.size() >= MIN_MANUAL_FOR_SATIN;
    case TO_APPLIQUE: return object.IsRegion() && nType != CDesignObject::TYPE_APPLIQUE && !ClosedContours(object).empty();
    default: return false;
    }
}

std::vector<std::unique_ptr<CDesignObject>> CObjectConversion::Convert(const CDesignObject& object, int nTarget)
{
    // Every builder relies on these checks, such as a non-empty outline list or two rails, so this
    // check must come first.
    if (!Converts(object, nTarget))
        return {};
    switch (nTarget)
    {
    case TO_POLYLINE: return ToPolyline(object);
    case TO_ELLIPSE: return ToBox(object, CDesignObject::TYPE_ELLIPSE);
    case TO_RECTANGLE: return ToBox(object, CDesignObject::TYPE_RECTANGLE);
    case TO_STAR: return ToBox(object, CDesignObject::TYPE_STAR);
    case TO_MANUAL: return ToManual(object);
    case TO_RUN: return ToRun(object);
    case TO_BRANCH:
    {
        Objects out;
        // Branches keep the contours unchanged.
        out.push_back(Make(object, CDesignObject::TYPE_BRANCH, object.contours));
        return out;
    }
    case TO_SATIN_ALTERNATE: return ToSatin(object, CDesignObject::TYPE_SATIN_ALTERNATE);
    case TO_SATIN_RAILS: return ToSatin(object, CDesignObject::TYPE_SATIN_RAILS);
    case TO_CENTRE:
    {
        if (IsColumn(object))
            return ColumnToCentre(object);
        Objects out;
        // Only the first contour of the open line becomes the centre line.
        out.push_back(Make(object, CDesignObject::TYPE_CENTRE_SATIN, {object.contours[0]}));
        return out;
    }
    case TO_FILL:
    {
        Objects out;
        // Fill keeps every closed contour, so a text's several letter contours all carry over.
        out.push_back(Make(object, CDesignObject::TYPE_FILL, ClosedContours(object)));
        return out;
    }
    case TO_FILL_INNER:
    {
        Contour outer, inner;
        // Converts has already confirmed the nesting, so the result is not checked again.
        NestedPair(object, outer, inner);
        Objects out;
        out.push_back(Make(object, CDesignObject::TYPE_FILL_INNER, {outer, inner}));
        return out;
    }
    case TO_SATIN_FROM_STITCHES: return FromStitches(object);
    case TO_APPLIQUE:
    {
        Objects out;
        // Applique keeps only the largest closed contour.
        out.push_back(Make(object, CDesignObject::TYPE_APPLIQUE, {OuterContour(object)}));
        return out;
    }
    default: return {};
    }
}
