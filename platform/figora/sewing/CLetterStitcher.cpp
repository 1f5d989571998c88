/*
 * Turns a lettering object's contours into stitches. Sew walks the letters in order and builds
 * each letter's parts with LetterParts, which clips overlaps away unless the font allows them.
 * Each part is sewn as a dot, as satin columns along its strokes (SewColumns, through
 * CStrokeColumns and CColumnTour), or as an ordinary fill region through CObjectStitcher::Body.
 * One CNeedlePoints set is shared by all parts and letters, so new columns and runs avoid points
 * already placed, while ThinRuns and MergeShort drop or move run points that crowd them. Finally
 * KeepTravelOffSatin reroutes, drops or jumps travel stitches that would lie across finished
 * satin.
 */
#include "CLetterStitcher.h"

#include "CFunctionCode.h"
#include "CLetterStrokes.h"
#include "CNeedlePoints.h"
#include "CObjectStitcher.h"
#include "CRegionMesh.h"
#include "CRunStitcher.h"
#include "CSewnSatin.h"
#include "CStrokeColumns.h"
#include "CTatamiStitcher.h"
#include "Needlora.h"
#include "clipper.hpp"
#include "PlaneGeometry.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
// Coordinates are multiplied by this and rounded into Clipper's integer points, so 1/1024 of a
// unit is the finest step the clipping keeps.
const double SCALE = 1024.0;  // Clipper steps to a logical unit
// Split length in millimetres, used when the satin record leaves it at zero or below.
const double DEFAULT_SPLIT = 7.0;
// Caps how many rows LongestRowPiece samples, whatever the part's height.
const int MAX_SAMPLE_ROWS = 200;
const double DEFAULT_SATIN_SPACING = 0.4;
const double DEFAULT_TRAVEL = 2.5;  // the run record's construction length (millimetres)
// A letter's outline is meshed within this of its flattened curves, its pieces at most half the stroke's width,
// held to these bounds (logical units).
const double MESH_TOLERANCE = 0.4;
const double MIN_MESH_STEP = 0.5;
const double MAX_MESH_STEP = 10.0;
const double SAME_POINT = 0.01;  // logical units: a travel point this near the needle is where it is
const double STRAIGHT_TURN = 1.0;  // degrees a convex outline may turn the other way in all (flattening's noise)

// The rungs of a column from its end nEnd inwards, as far as dLength along its middle, the end itself left out.
void Overlap(const CStrokeColumns::Column& column, int nEnd, double dLength, std::vector<DPoint>& a,
             std::vector<DPoint>& b)
{
    // From end 1 the walk starts at the last rung and goes down; from end 0 it starts at the first
    // and goes up. Each step adds the next rung, cut short on both rails by linear interpolation
    // when the middle would pass dLength. With rungs 4 apart and dLength 6, the walk adds the next
    // rung whole, then one halfway to the rung after, and stops at 8 done.
    const int n = static_cast<int>(column.a.size());
    const int nStep = nEnd == 1 ? -1 : 1;
    double dDone = 0.0;
    for (int k = nEnd == 1 ? n - 1 : 0; dLength > dDone && k + nStep >= 0 && k + nStep < n; k += nStep)
    {
        const DPoint m0 = Middle(column.a[k], column.b[k]), m1 = Middle(column.a[k + nStep], column.b[k + nStep]);
        const double dPiece = std::hypot(m1.x - m0.x, m1.y - m0.y);
        const double u = dDone + dPiece > dLength && dPiece > 0.0 ? (dLength - dDone) / dPiece : 1.0;
        const DPoint& a0 = column.a[k];
        const DPoint& a1 = column.a[k + nStep];
        const DPoint& b0 = column.b[k];
        const DPoint& b1 = column.b[k + nStep];
        a.push_back(DPoint{a0.x + (a1.x - a0.x) * u, a0.y + (a1.y - a0.y) * u});
        b.push_back(DPoint{b0.x + (b1.x - b0.x) * u, b0.y + (b1.y - b0.y) * u});
        dDone += dPiece;
    }
}

double SignedArea(const std::vector<DPoint>& ring)
{
    // Shoelace sum with wrap-around; the sign gives the orientation. A closed ring whose last
    // point repeats the first adds nothing for that pair.
    double dArea = 0.0;
    for (size_t i = 0, n = ring.size(); i < n; ++i)
    {
        const DPoint& a = ring[i];
        const DPoint& b = ring[(i + 1) % n];
        dArea += a.x * b.y - b.x * a.y;
    }
    return dArea / 2.0;
}

// Whether a ring turns one way only: its turns the other way make less than STRAIGHT_TURN together.
bool IsConvex(const std::vector<DPoint>& ring)
{
    const double dArea = SignedArea(ring);
    // Consecutive duplicates and a closing repeat are removed, so zero-length edges cannot produce
    // spurious turns.
    std::vector<DPoint> points;
    for (const DPoint& p : ring)
        if (points.empty() || Distance(points.back(), p) > 0.0)
            points.push_back(p);
    if (points.size() > 1 && Distance(points.front(), points.back()) == 0.0)
        points.pop_back();
    double dBack = 0.0;  // degrees
    for (size_t i = 0, n = points.size(); i < n; ++i)
    {
        const DPoint& a = points[i];
        const DPoint& b = points[(i + 1) % n];
        const DPoint& c = points[(i + 2) % n];
        const double dCross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        const double dDot = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y);
        // A turn whose cross product has the opposite sign to the area goes against the ring's
        // orientation; its angle in degrees is added to dBack.
        if (dCross * dArea < 0.0)
            dBack += std::fabs(std::atan2(dCross, dDot)) * 180.0 / PI;
    }
    return dBack < STRAIGHT_TURN;
}

ClipperLib::Path ToPath(const CPolyline& ring)
{
    ClipperLib::Path path;
    // Each coordinate is scaled and rounded to the nearest Clipper step.
    for (const DPoint& p : ring.Points())
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * SCALE)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * SCALE)));
    return path;
}

ClipperLib::Paths ToPaths(const std::vector<CPolyline>& rings)
{
    ClipperLib::Paths paths;
    for (const CPolyline& ring : rings)
        if (ring.Points().size() >= 3)
            paths.push_back(ToPath(ring));
    return paths;
}

CPolyline ToRing(const ClipperLib::Path& path)
{
    std::vector<DPoint> points;
    for (const ClipperLib::IntPoint& p : path)
        points.push_back(DPoint{p.X / SCALE, p.Y / SCALE});
    // Clipper's contours are open, so the first point is appended to close the ring as the rest of
    // this code expects.
    if (!points.empty())
        points.push_back(points.front());
    return CPolyline(std::move(points));
}

// Each outer of a Clipper result with its holes.
void CollectParts(const ClipperLib::PolyNode& node, std::vector<std::vector<CPolyline>>& parts)
{
    // Top-level outers become parts together with their direct holes. Outers nested inside a hole
    // are found by recursing through the hole and become parts of their own.
    for (const ClipperLib::PolyNode* pChild : node.Childs)
    {
        if (pChild->IsHole())
            continue;
        std::vector<CPolyline> part{ToRing(pChild->Contour)};
        for (const ClipperLib::PolyNode* pHole : pChild->Childs)
        {
            part.push_back(ToRing(pHole->Contour));
            CollectParts(*pHole, parts);  // islands inside holes
        }
        parts.push_back(std::move(part));
    }
}

std::vector<std::vector<CPolyline>> Clip(ClipperLib::ClipType type, const ClipperLib::Paths& subject,
                                         const ClipperLib::Paths& clip)
{
    std::vector<std::vector<CPolyline>> parts;
    try
    {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(subject, ClipperLib::ptSubject, true);
        // An empty clip set is not added, so a union of the subject alone merges its own overlaps.
        if (!clip.empty())
            clipper.AddPaths(clip, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        // Both operands use non-zero filling, so rings wound the same way add up rather than
        // cancel.
        clipper.Execute(type, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        CollectParts(tree, parts);
    }
    catch (const std::exception&)  // Clipper's range check: nothing usable
    {
        parts.clear();
    }
    return parts;
}

// A travel path from the point of it nearest to where the needle is, so that the run does not first step back over
// the end of the column just sewn.
std::vector<DPoint> FromNeedle(const std::vector<DPoint>& path, const STITCH_PT& needle)
{
    // The needle is projected onto the path, and only the part from there to the path's end is
    // kept. Paths of fewer than two points are returned unchanged.
    if (path.size() < 2)
        return path;
    const CPolyline line(path);
    return line.Part(line.Project(DPoint{needle.x, needle.y}), line.Length());
}

// A letter's lowest outline point (y grows downwards).
DPoint Lowest(const std::vector<std::vector<CPolyline>>& parts)
{
    DPoint lowest{0.0, -HUGE_VAL};
    for (const std::vector<CPolyline>& part : parts)
        for (const CPolyline& ring : part)
            for (const DPoint& p : ring.Points())
                if (p.y > lowest.y)
                    lowest = p;
    return lowest;
}

// A letter's outline point nearest to a point.
DPoint Nearest(const std::vector<std::vector<CPolyline>>& parts, const DPoint& to, double* pDistance = nullptr)
{
    // With no outline points, the point itself comes back, with distance HUGE_VAL.
    DPoint nearest = to;
    double dBest = HUGE_VAL;
    for (const std::vector<CPolyline>& part : parts)
        for (const CPolyline& ring : part)
            for (const DPoint& p : ring.Points())
            {
                const double d = std::hypot(p.x - to.x, p.y - to.y);
                if (d < dBest)
                {
                    dBest = d;
                    nearest = p;
                }
            }
    if (pDistance != nullptr)
        *pDistance = dBest;
    return nearest;
}

void Widen(double& dLeft, double& dTop, double& dRight, double& dBottom, double x, double y)
{
    dLeft = std::min(dLeft, x);
    dRight = std::max(dRight, x);
    dTop = std::min(dTop, y);
    dBottom = std::max(dBottom, y);
}

// The middle of the box of some contours; false for none.
bool BoxMiddle(const std::vector<std::vector<su_dPOINT>>& contours, size_t nFirst, size_t nCount, DPoint& middle)
{
    // The box starts inverted, so when there are no points dLeft stays above dRight and false is
    // returned.
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (size_t c = nFirst; c < nFirst + nCount && c < contours.size(); ++c)
        for (const su_dPOINT& p : contours[c])
            Widen(dLeft, dTop, dRight, dBottom, p.x, p.y);
    middle = DPoint{(dLeft + dRight) / 2.0, (dTop + dBottom) / 2.0};
    return dLeft <= dRight;
}

// The middle of the box of the parts not sewn yet; false for none.
bool BoxMiddle(const std::vector<std::vector<CPolyline>>& parts, const std::vector<char>& sewn, DPoint& middle)
{
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t r = 0; r < parts[i].size() && !sewn[i]; ++r)
            for (const DPoint& p : parts[i][r].Points())
                Widen(dLeft, dTop, dRight, dBottom, p.x, p.y);
    middle = DPoint{(dLeft + dRight) / 2.0, (dTop + dBottom) / 2.0};
    return dLeft <= dRight;
}

// The next part to sew: the first left, or the one nearest to a point.
size_t NextPart(const std::vector<std::vector<CPolyline>>& parts, const std::vector<char>& sewn, const DPoint* pAt)
{
    // Without a point, the first unsewn part in order is taken. With one, the unsewn part whose
    // nearest outline point is closest wins. When every part is sewn, the result is parts.size().
    size_t nNext = parts.size();
    double dBest = HUGE_VAL;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        if (sewn[i])
            continue;
        if (pAt == nullptr)
            return i;
        double d = 0.0;
        Nearest({parts[i]}, *pAt, &d);
        if (d < dBest)
        {
            dBest = d;
            nNext = i;
        }
    }
    return nNext;
}
}  // namespace

double CLetterStitcher::SplitLength(const STITCH_SATIN& satin)
{
    // A split length of zero or below falls back to 7 mm before conversion.
    return UserValueToLogic(satin.dSplitLength > 0.0 ? satin.dSplitLength : DEFAULT_SPLIT);
}

std::vector<std::vector<CPolyline>> CLetterStitcher::Parts(const std::vector<CPolyline>& contours)
{
    std::vector<const CPolyline*> rings;
    std::vector<double> areas;
    // The ring with the largest absolute area sets which orientation counts as outer. Rings of
    // fewer than three points or of zero area are ignored.
    double dLargest = 0.0, dSign = 1.0;
    for (const CPolyline& contour : contours)
    {
        const double dArea = SignedArea(contour.Points());
        if (contour.Points().size() < 3 || dArea == 0.0)
            continue;
        rings.push_back(&contour);
        areas.push_back(dArea);
        if (std::fabs(dArea) > dLargest)
        {
            dLargest = std::fabs(dArea);
            dSign = dArea > 0.0 ? 1.0 : -1.0;
        }
    }
    std::vector<std::vector<CPolyline>> parts;
    std::vector<size_t> outerOf;  // ring index of each part's outer
    for (size_t i = 0; i < rings.size(); ++i)
        if (areas[i] * dSign > 0.0)
        {
            parts.push_back({*rings[i]});
            outerOf.push_back(i);
        }
    // Holes are assigned only after all outers exist. Each hole is tested by its first point, and
    // a hole that lies in no outer is dropped.
    for (size_t i = 0; i < rings.size(); ++i)
    {
        if (areas[i] * dSign > 0.0)
            continue;
        // A hole belongs to the smallest outer around it.
        size_t nBest = parts.size();
        for (size_t k = 0; k < parts.size(); ++k)
            if (Inside(rings[outerOf[k]]->Points(), rings[i]->Points().front()) &&
                (nBest == parts.size() || std::fabs(areas[outerOf[k]]) < std::fabs(areas[outerOf[nBest]])))
                nBest = k;
        if (nBest < parts.size())
            parts[nBest].push_back(*rings[i]);
    }
    return parts;
}

bool CLetterStitcher::LongAxis(const std::vector<CPolyline>& part, double& dLong)
{
    // Area, centroid sums and second moments of area are accumulated with the edge formulas over
    // all rings, so holes wound opposite to the outer subtract.
    double a = 0.0, cx = 0.0, cy = 0.0, sxx = 0.0, syy = 0.0, sxy = 0.0;
    for (const CPolyline& ring : part)
    {
        const std::vector<DPoint>& p = ring.Points();
        for (size_t i = 0, n = p.size(); i < n; ++i)
        {
            const DPoint& u = p[i];
            const DPoint& v = p[(i + 1) % n];
            const double c = u.x * v.y - v.x * u.y;
            a += c / 2.0;
            cx += (u.x + v.x) * c / 6.0;
            cy += (u.y + v.y) * c / 6.0;
            sxx += (u.x * u.x + u.x * v.x + v.x * v.x) * c / 12.0;
            syy += (u.y * u.y + u.y * v.y + v.y * v.y) * c / 12.0;
            sxy += (u.x * v.y + 2.0 * u.x * u.y + 2.0 * v.x * v.y + v.x * u.y) * c / 24.0;
        }
    }
    if (a == 0.0)
        return false;
    cx /= a;
    cy /= a;
    // Central moments, signed as the area so that the orientation does not matter.
    const double ixx = (sxx - a * cx * cx) / a, iyy = (syy - a * cy * cy) / a, ixy = (sxy - a * cx * cy) / a;
    // The principal moments of the 2x2 inertia matrix are its mean diagonal plus or minus this
    // root.
    const double dHalfDiff = (ixx - iyy) / 2.0, dRoot = std::sqrt(dHalfDiff * dHalfDiff + ixy * ixy);
    const double dMax = (ixx + iyy) / 2.0 + dRoot, dMin = (ixx + iyy) / 2.0 - dRoot;
    // A part whose larger principal moment is within ROUND_RATIO of the smaller has no clear long
    // axis.
    if (dMax <= ROUND_RATIO * dMin)
        return false;
    // The major axis angle in degrees, between -90 and 90.
    dLong = 0.5 * std::atan2(2.0 * ixy, ixx - iyy) * 180.0 / PI;
    return true;
}

double CLetterStitcher::RowAngle(const std::vector<CPolyline>& part, double dAcross)
{
    double dLong = 0.0;
    // Rows run square to the long axis; a part without one takes dAcross.
    return LongAxis(part, dLong) ? dLong + 90.0 : dAcross;
}

bool CLetterStitcher::IsDot(const std::vector<CPolyline>& part)
{
    if (part.size() != 1)
        return false;
    const std::vector<DPoint>& ring = part.front().Points();
    const double dLength = part.front().Length();
    // 4πA/L² is 1 for a circle and less for any other shape. A single ring that is at least
    // DOT_ROUNDNESS round and convex counts as a dot; a square gives π/4, about 0.785.
    return dLength > 0.0 && 4.0 * PI * std::fabs(SignedArea(ring)) / (dLength * dLength) >= DOT_ROUNDNESS &&
           IsConvex(ring);
}

double CLetterStitcher::LongestRowPiece(const std::vector<CPolyline>& part, double dAngle, double dStep)
{
    double dTop = 0.0, dBottom = 0.0;
    // The rings are turned so that rows run horizontally. nRows is at least 2, so at least one
    // interior row is sampled.
    const std::vector<std::vector<DPoint>> rings = CTatamiStitcher::Turn(part, dAngle, dTop, dBottom);
    const int nRows =
        std::max(2, std::min(MAX_SAMPLE_ROWS, static_cast<int>((dBottom - dTop) / std::max(dStep, 1e-6))));
    double dLongest = 0.0;
    std::vector<double> xs;
    for (int k = 1; k < nRows; ++k)
    {
        const double y = dTop + (dBottom - dTop) * k / nRows;
        xs.clear();
        for (const std::vector<DPoint>& ring : rings)
            for (size_t i = 0, n = ring.size(); i + 1 < n; ++i)
            {
                const DPoint& a = ring[i];
                const DPoint& b = ring[i + 1];
                // Row crossings, sorted along the row, pair up into inside spans, and the longest
                // span over all sampled rows is returned.
                if ((a.y > y) != (b.y > y))
                    xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            dLongest = std::max(dLongest, xs[i + 1] - xs[i]);
    }
    return dLongest;
}

std::vector<std::vector<CPolyline>> CLetterStitcher::LetterParts(const CDesignObject& object, size_t nFirst,
                                                                 size_t nCount)
{
    std::vector<CPolyline> contours;
    for (size_t i = nFirst; i < nFirst + nCount && i < object.contours.size(); ++i)
        contours.push_back(CPolyline::Flatten(object.contours[i], true));
    const FONT_INFO& font = object.state.fontInfo;
    // Compound fill unions all contours into parts in one operation.
    if (font.byFillType == FILL_COMPOUND)
        return Clip(ClipperLib::ctUnion, ToPaths(contours), {});
    std::vector<std::vector<CPolyline>> parts = Parts(contours);
    // When overlap is allowed, the parts are returned as built, overlaps included.
    if (font.bOverlap != 0)
        return parts;
    std::vector<std::vector<CPolyline>> out;
    ClipperLib::Paths covered;
    // Otherwise each part loses whatever earlier parts already cover, so the part sewn first keeps
    // the shared area.
    for (const std::vector<CPolyline>& part : parts)
    {
        const ClipperLib::Paths paths = ToPaths(part);
        for (std::vector<CPolyline>& piece : Clip(ClipperLib::ctDifference, paths, covered))
            out.push_back(std::move(piece));
        covered.insert(covered.end(), paths.begin(), paths.end());
    }
    return out;
}

void CLetterStitcher::SetOutline(CDesignObject& region, const std::vector<CPolyline>& part)
{
    // Replaces the region's contours with the part's rings, point for point.
    region.contours.clear();
    for (const CPolyline& ring : part)
    {
        region.contours.emplace_back();
        for (const DPoint& p : ring.Points())
        {
            su_dPOINT point;
            point.x = p.x;
            point.y = p.y;
            region.contours.back().push_back(point);
        }
    }
}

std::vector<STITCH_PT> CLetterStitcher::SewPart(CDesignObject& region, const std::vector<CPolyline>& part,
                                                double dRowAngle)
{
    SetOutline(region, part);
    region.dFillAngle = dRowAngle;
    const STITCH_SATIN& satin = region.fill.satin;
    const BYTE byCode = region.fill.byStitchType;
    const double dSpacing = UserValueToLogic(satin.dSpacing > 0.0 ? satin.dSpacing : DEFAULT_SATIN_SPACING);
    // A satin part with any row longer than the split length is sewn as tatami instead. The stitch
    // type is restored after Body, so the region keeps its record for the next part.
    if (byCode == STITCH_FILL::CODE_SATIN && LongestRowPiece(part, dRowAngle, dSpacing) > SplitLength(satin))
        region.fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    std::vector<STITCH_PT> sewn = CObjectStitcher::Body(region);
    region.fill.byStitchType = byCode;
    return sewn;
}

std::vector<STITCH_PT> CLetterStitcher::SewDot(CDesignObject& region, const std::vector<CPolyline>& part,
                                               double dRowAngle)
{
    double dTop = 0.0, dBottom = 0.0;
    CTatamiStitcher::Turn(part, dRowAngle, dTop, dBottom);
    STITCH_SATIN& satin = region.fill.satin;
    const double dSpacing = satin.dSpacing;
    // The width is taken in millimetres, as the row-direction extent over the logical value of 1
    // mm. The spacing is then adjusted so that a whole number of rows fits: 2.1 mm at 0.4 spacing
    // rounds to 5 rows of 0.42. The original spacing is restored afterwards.
    const double dWidth = (dBottom - dTop) / UserValueToLogic(1.0);
    const double dRows = std::max(1.0, std::round(dWidth / (dSpacing > 0.0 ? dSpacing : DEFAULT_SATIN_SPACING)));
    satin.dSpacing = dWidth / dRows;
    std::vector<STITCH_PT> sewn = SewPart(region, part, dRowAngle);
    satin.dSpacing = dSpacing;
    return sewn;
}

double CLetterStitcher::MeanWidth(const std::vector<CPolyline>& part)
{
    double dArea = 0.0, dLength = 0.0;
    for (size_t i = 0; i < part.size(); ++i)
    {
        const double dRing = std::fabs(SignedArea(part[i].Points()));
        dArea += i == 0 ? dRing : -dRing;
        dLength += part[i].Length();
    }
    // Twice the outer's area minus the holes, divided by the total perimeter; the first ring is
    // taken as the outer. A 100 by 10 rectangle gives 2000/220, about 9.1, close to its width.
    return dLength > 0.0 ? 2.0 * std::max(0.0, dArea) / dLength : 0.0;
}

void CLetterStitcher::Travel(const std::vector<DPoint>& path, double dTravel, bool bJump, std::vector<STITCH_PT>& out)
{
    if (path.empty())
        return;
    // A path of two or more points is split into running stitches of the travel length. Points
    // within SAME_POINT of the last stitch are skipped, and only the first stitch actually added
    // can be a jump.
    const std::vector<DPoint> points = path.size() > 1 ? CRunStitcher::Stitch(CPolyline(path), dTravel) : path;
    for (const DPoint& p : points)
    {
        if (!out.empty() && std::hypot(out.back().x - p.x, out.back().y - p.y) < SAME_POINT)
            continue;
        out.push_back(CFunctionCode::StitchAt(p, bJump ? StitchFlags::RUN_JUMP : StitchFlags::RUN_SEWN));
        bJump = false;
    }
}

void CLetterStitcher::MergeShort(std::vector<STITCH_PT>& stitches, double dSpacing)
{
    std::vector<STITCH_PT> kept;
    kept.reserve(stitches.size());
    for (const STITCH_PT& stitch : stitches)
    {
        // Only plain sewn stitches (no jump, no big or small flag) are dropped, when closer than
        // the spacing to the last kept stitch. With stitches at 0, 0.3 and 0.7 and spacing 0.5,
        // the result keeps 0 and 0.7.
        const bool bPlain = get_pos_run(stitch) != StitchFlags::RUN_JUMP &&
                            get_pos_big(stitch) == StitchFlags::BIG_NONE &&
                            get_pos_small(stitch) == StitchFlags::SMALL_NONE;
        if (!kept.empty() && bPlain && std::hypot(stitch.x - kept.back().x, stitch.y - kept.back().y) < dSpacing)
            continue;
        kept.push_back(stitch);
    }
    stitches.swap(kept);
}

bool CLetterStitcher::RunsOn(const std::vector<CStrokeColumns::Column>& columns, const CColumnTour::Step& step,
                             const CColumnTour::Step& next)
{
    // Two steps join when both sew, the second does not jump, and the end the first leaves from
    // meets the second's entry end with an end-to-end join. A reversed step leaves from end 0 and
    // enters at end 1.
    if (!step.bSew || !next.bSew || next.bJump)
        return false;
    const CStrokeColumns::Column& column = columns[step.nColumn];
    const int nEnd = step.bReversed ? 0 : 1;
    return column.bMet[nEnd] && column.nJoin[nEnd] == CStrokeColumns::JOIN_END && column.nOther[nEnd] == next.nColumn &&
           column.nOtherEnd[nEnd] == (next.bReversed ? 1 : 0);
}

void CLetterStitcher::RunRails(const std::vector<CStrokeColumns::Column>& columns,
                               const std::vector<CColumnTour::Step>& run, double dOverlap,
                               const std::vector<char>& sewn, std::vector<DPoint>& a, std::vector<DPoint>& b)
{
    // A column continuing one sewn before reaches back over it by the overlap.
    const auto Over = [&](const CColumnTour::Step& step, int nEnd, std::vector<DPoint>& overA,
                          std::vector<DPoint>& overB) {
        const CStrokeColumns::Column& column = columns[step.nColumn];
        const int nOther = column.nOther[nEnd];
        if (column.nJoin[nEnd] == CStrokeColumns::JOIN_END && nOther >= 0 && nOther != step.nColumn && sewn[nOther])
            Overlap(columns[nOther], 1 - nEnd, dOverlap, overA, overB);
    };
    // The entry overlap is collected from the neighbour walking away from the joint, then reversed
    // so that it leads up to the run's first rung.
    Over(run.front(), run.front().bReversed ? 1 : 0, a, b);
    std::reverse(a.begin(), a.end());
    std::reverse(b.begin(), b.end());
    for (size_t k = 0; k < run.size(); ++k)
    {
        const CStrokeColumns::Column& column = columns[run[k].nColumn];
        std::vector<DPoint> ca = column.a, cb = column.b;
        if (run[k].bReversed)
        {
            std::reverse(ca.begin(), ca.end());
            std::reverse(cb.begin(), cb.end());
        }
        const std::ptrdiff_t nSkip = k > 0 ? 1 : 0;  // the cut, the last rung of the column before
        a.insert(a.end(), ca.begin() + nSkip, ca.end());
        b.insert(b.end(), cb.begin() + nSkip, cb.end());
    }
    // The exit overlap is appended as collected, which is already sewing order.
    Over(run.back(), run.back().bReversed ? 0 : 1, a, b);
}

std::vector<double> CLetterStitcher::Along(const std::vector<DPoint>& a, const std::vector<DPoint>& b)
{
    std::vector<double> along;
    for (size_t i = 0; i < a.size(); ++i)
    {
        if (i == 0)
        {
            along.push_back(0.0);
            continue;
        }
        // Across the two rungs their mean way; along the column, how far each side moves square to it.
        DPoint across{b[i - 1].x - a[i - 1].x + b[i].x - a[i].x, b[i - 1].y - a[i - 1].y + b[i].y - a[i].y};
        const double dAcross = std::hypot(across.x, across.y);
        const DPoint stepA{a[i].x - a[i - 1].x, a[i].y - a[i - 1].y}, stepB{b[i].x - b[i - 1].x, b[i].y - b[i - 1].y};
        double dStep = (std::hypot(stepA.x, stepA.y) + std::hypot(stepB.x, stepB.y)) / 2.0;
        if (dAcross > 0.0)
        {
            across = DPoint{across.x / dAcross, across.y / dAcross};
            dStep = std::max(std::fabs(stepA.x * across.y - stepA.y * across.x),
                             std::fabs(stepB.x * across.y - stepB.y * across.x));
        }
        along.push_back(along.back() + dStep);
    }
    return along;
}

size_t CLetterStitcher::SewColumn(const CDesignObject& region, const std::vector<CStrokeColumns::Column>& columns,
                                  const std::vector<CColumnTour::Step>& run, double dOverlap,
                                  const std::vector<char>& sewn, double dTravel, CNeedlePoints& placed,
                                  std::vector<STITCH_PT>& out)
{
    std::vector<DPoint> a, b;
    RunRails(columns, run, dOverlap, sewn, a, b);
    // The first needle point, on rail A, on the side nearer the needle: the way in crosses nothing sewn.
    if (!out.empty() && !a.empty() &&
        std::hypot(b.front().x - out.back().x, b.front().y - out.back().y) <
            std::hypot(a.front().x - out.back().x, a.front().y - out.back().y))
        a.swap(b);
    std::vector<DPoint> middle;
    for (size_t i = 0; i < a.size(); ++i)
        middle.push_back(Middle(a[i], b[i]));
    // The middle line is kept to route the column's own jumps along it.
    const CPolyline axis(std::move(middle));
    std::vector<double> along = Along(a, b);
    const double dLength = along.empty() ? 0.0 : along.back();
    SatinRails rails{CPolyline(std::move(a)), CPolyline(std::move(b)), true, dLength, std::move(along)};
    const DPoint last = out.empty() ? DPoint{} : DPoint{out.back().x, out.back().y};
    // nTop ends as the index in out of the stitch SatinColumns reports as nTopStitch, or stays at
    // the old end of out when no stitches come back. Stitches before it are the runs ThinRuns may
    // thin, and from it on the top satin stays.
    size_t nTopStitch = 0, nTop = out.size();
    const std::vector<STITCH_PT> stitches = CObjectStitcher::SatinColumns(
        region, region.effect, {rails}, placed, out.empty() ? nullptr : &last, true, &nTopStitch);
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        // The first stitch is a jump only when the run's first tour step jumps; all others are
        // sewn.
        const STITCH_PT& stitch = stitches[i];
        // The tour brought the needle to the column's end; its own moves (where the way from one pass to the next
        // leaves it) run along its middle.
        if (i > 0 && get_pos_run(stitch) == StitchFlags::RUN_JUMP)
        {
            // Both ends are projected onto the middle line, and the line between them, oriented
            // from the needle, becomes a sewn travel run.
            const DPoint from{out.back().x, out.back().y}, to{stitch.x, stitch.y};
            const double s0 = axis.Project(from), s1 = axis.Project(to);
            std::vector<DPoint> path = axis.Part(std::min(s0, s1), std::max(s0, s1));
            if (s0 > s1)
                std::reverse(path.begin(), path.end());
            path.insert(path.begin(), from);
            path.push_back(to);
            Travel(path, dTravel, false, out);
        }
        else
            out.push_back(CFunctionCode::StitchAt(DPoint{stitch.x, stitch.y}, i == 0 && run.front().bJump
                                                                                  ? StitchFlags::RUN_JUMP
                                                                                  : StitchFlags::RUN_SEWN));
        if (i == nTopStitch)
            nTop = out.size() - 1;
    }
    return nTop;
}

void CLetterStitcher::ThinRuns(std::vector<STITCH_PT>& out, size_t nFrom, size_t nTop, double dLongest,
                               CNeedlePoints& placed)
{
    // The stitches added since nFrom are taken out and re-added one at a time, each decided
    // against the points already placed.
    const std::vector<STITCH_PT> added(out.begin() + static_cast<std::ptrdiff_t>(nFrom), out.end());
    out.resize(nFrom);
    // The top stitches, placed as their rungs were laid, stay as they are; the runs under them give way.
    for (size_t i = 0; i < added.size(); ++i)
    {
        const STITCH_PT& stitch = added[i];
        const DPoint p{stitch.x, stitch.y};
        // Stitches before nTop are the under-runs or travel, the only ones that may be dropped,
        // moved or filed.
        const bool bRun = nFrom + i < nTop;
        // The last point of a travel run leaves the needle where the next column's first needle point is near.
        const bool bMerges =
            !out.empty() && (i + 1 == added.size() ||
                             std::hypot(added[i + 1].x - out.back().x, added[i + 1].y - out.back().y) <= dLongest);
        const bool bSewn = bRun && get_pos_run(stitch) != StitchFlags::RUN_JUMP;
        // A run's last point stays where all others gave way: the needle goes where the run leads, not straight on
        // across the satin about it.
        const bool bLeads = i > 0 && i + 1 == added.size() && out.size() == nFrom;
        // A sewn run point is dropped when the needle can reach the next stitch within dLongest
        // from the last kept one, when it is not the final lead, and when its spot is not clear of
        // placed points.
        if (bSewn && bMerges && !bLeads && !placed.IsClear(p))
            continue;
        // One that stays though it crowds them moves along its stitch on by as little as does.
        DPoint at = p;
        // A kept sewn run point that does not fit is moved by CSatinStitcher::Place between the
        // stitch before and the next. A final lead that cannot be placed is dropped.
        if (bSewn && !out.empty() && (i + 1 < added.size() || bLeads) && !placed.Fits(p))
        {
            const DPoint before{out.back().x, out.back().y};
            const DPoint other = i + 1 < added.size() ? DPoint{added[i + 1].x, added[i + 1].y} : before;
            DPoint moved;
            if (CSatinStitcher::Place(p, other, &before, placed, moved))
                at = moved;
            else if (bLeads)
                continue;
        }
        STITCH_PT kept = stitch;
        kept.x = at.x;
        kept.y = at.y;
        out.push_back(kept);
        if (bRun)
            placed.Add(at);
    }
}

std::vector<CStrokeColumns::Column> CLetterStitcher::Columns(const std::vector<CPolyline>& part,
                                                             const CLetterConversion& rules, double dLongest,
                                                             std::vector<CPolyline>& outline)
{
    // The mesh step is 0.8 of the mean width, clamped to 0.5 to 10 units; a mean width of 4 gives
    // 3.2.
    const double dStep = std::min(MAX_MESH_STEP, std::max(MIN_MESH_STEP, MeanWidth(part) * 0.8));
    const std::vector<std::vector<DPoint>> rings = CRegionMesh::Rings(part, MESH_TOLERANCE, dStep);
    outline.clear();
    // outline gets closed copies of the meshed rings, with the first point repeated, while the
    // mesh itself is built from the open rings.
    for (std::vector<DPoint> ring : rings)
    {
        if (!ring.empty())
            ring.push_back(ring.front());
        outline.emplace_back(std::move(ring));
    }
    const CRegionMesh mesh(rings);
    // An invalid mesh gives no columns; SewColumns then returns nothing and Sew falls back to
    // SewPart.
    if (!mesh.IsValid())
        return {};
    const CLetterStrokes strokes(mesh, rules.bSplitSerif, rules.bMatchEnds, dLongest);
    return CStrokeColumns(strokes, mesh.Points(), outline, rules).Columns();
}

std::vector<STITCH_PT> CLetterStitcher::SewColumns(CDesignObject& region, const std::vector<CPolyline>& part,
                                                   const CLetterConversion& rules, const DPoint& from,
                                                   const DPoint* pTo, bool bNearStart, CNeedlePoints& placed)
{
    std::vector<CPolyline> outline;
    const std::vector<CStrokeColumns::Column> columns = Columns(part, rules, SplitLength(region.fill.satin), outline);
    if (columns.empty())
        return {};
    // The region's outline becomes the meshed outline, so that satin sewing works on the same
    // geometry as the columns.
    SetOutline(region, outline);
    const CColumnTour tour(columns, from, pTo, bNearStart);
    // The travel stitch length comes from the run record, with 2.5 mm when it is unset.
    const double dTravel = CObjectStitcher::Step(region.fill.run.dLength, DEFAULT_TRAVEL);
    std::vector<STITCH_PT> out;
    std::vector<char> sewn(columns.size(), 0);
    const std::vector<CColumnTour::Step>& steps = tour.Steps();
    for (size_t k = 0; k < steps.size();)
    {
        // Columns the tour takes straight on through a cut across their stroke are sewn as one.
        size_t nNext = k + 1;
        while (nNext < steps.size() && RunsOn(columns, steps[nNext - 1], steps[nNext]))
            ++nNext;
        const CColumnTour::Step& step = steps[k];
        const size_t nBefore = out.size();
        size_t nTop = nBefore;
        if (step.bSew)
        {
            const std::vector<CColumnTour::Step> run(steps.begin() + static_cast<std::ptrdiff_t>(k),
                                                     steps.begin() + static_cast<std::ptrdiff_t>(nNext));
            // rules.dJoinO is how far a column reaches back over a neighbour already sewn. Marking
            // the run's columns sewn only after it is sewn keeps a run from overlapping itself.
            nTop = SewColumn(region, columns, run, rules.dJoinO, sewn, dTravel, placed, out);
            for (const CColumnTour::Step& sewnStep : run)
                sewn[sewnStep.nColumn] = 1;
        }
        else
        {
            // A travel step starts from the point nearest the needle, unless it jumps or nothing
            // has been sewn yet. Setting nTop to the end marks all its stitches as runs that
            // ThinRuns may thin.
            Travel(out.empty() || step.bJump ? step.path : FromNeedle(step.path, out.back()), dTravel, step.bJump, out);
            nTop = out.size();
        }
        ThinRuns(out, nBefore, nTop, SplitLength(region.fill.satin), placed);
        k = nNext;
    }
    // Plain stitches closer than the needle-point spacing are merged.
    MergeShort(out, placed.Spacing());
    if (!out.empty())
        set_pos_run(out.front(), StitchFlags::RUN_JUMP);
    return out;
}

std::vector<STITCH_PT> CLetterStitcher::Sew(const CDesignObject& object)
{
    const CDesignObject::Letters& letters = object.letters;
    const FONT_INFO& font = object.state.fontInfo;
    const double* m = letters.matrix;
    // Each part is sewn as a region of the object's records; the text itself is no part of them.
    DRAW_STATE state;
    COPY_STITCH_PARA(object.state, state);
    state.fontInfo.lstChar.RemoveAll();
    CDesignObject region(CDesignObject::TYPE_FILL, state, object.fill, object.effect);
    // Columns are used only for TrueType satin with rotating fill.
    const bool bColumns =
        font.bTrueType != 0 && font.byFillType == FILL_ROTATING && object.fill.byStitchType == STITCH_FILL::CODE_SATIN;
    const CLetterConversion rules(font);
    // Overlapping parts and letters keep their needle points apart as one part's columns do.
    CNeedlePoints placed(CNeedlePoints::SPACING + CNeedlePoints::CLEAR);
    std::vector<STITCH_PT> out;
    size_t nFirst = 0;
    for (size_t nLetter = 0; nLetter < letters.counts.size(); ++nLetter)
    {
        // Negative counts count as zero. nFirst advances by each letter's count even for a missing
        // letter, so later letters still read their own contours.
        const size_t nCount = static_cast<size_t>(std::max(0, letters.counts[nLetter]));
        const bool bMissing = nLetter < letters.missing.size() && letters.missing[nLetter] != 0;
        const std::vector<std::vector<CPolyline>> parts =
            bMissing ? std::vector<std::vector<CPolyline>>() : LetterParts(object, nFirst, nCount);
        nFirst += nCount;
        if (parts.empty())
            continue;
        // The letter's frame as placed: its reading direction through the placement.
        const double dRead = nLetter < letters.angles.size() ? letters.angles[nLetter] * PI / 180.0 : 0.0;
        const double dx = std::cos(dRead), dy = std::sin(dRead);
        // dFrame is the reading direction mapped through the matrix's linear part, as an angle in
        // degrees. With m = {cos 30°, sin 30°, -sin 30°, cos 30°, …} and reading angle 0, dFrame
        // is 30.
        const double dFrame = std::atan2(m[1] * dx + m[3] * dy, m[0] * dx + m[2] * dy) * 180.0 / PI;
        const bool bLowest = font.byJoin == JOIN_LOWEST;
        const DPoint lowest = Lowest(parts);
        // A lowest join jumps to the letter's lowest point before and after its parts. A nearest
        // join jumps to the outline point closest to the needle, though not for a first letter
        // with nothing sewn before it.
        if (bLowest)
            out.push_back(CFunctionCode::StitchAt(lowest, StitchFlags::RUN_JUMP));
        else if (font.byJoin == JOIN_NEAREST && !out.empty())
        {
            const DPoint nearest = Nearest(parts, DPoint{out.back().x, out.back().y});
            out.push_back(CFunctionCode::StitchAt(nearest, StitchFlags::RUN_JUMP));
        }
        std::vector<char> done(parts.size(), 0);
        for (size_t k = 0; k < parts.size(); ++k)
        {
            // Columns sew each next the part nearest to where the needle is.
            const DPoint at = out.empty() ? DPoint{} : DPoint{out.back().x, out.back().y};
            const size_t nPart = NextPart(parts, done, bColumns && !out.empty() ? &at : nullptr);
            done[nPart] = 1;
            const std::vector<CPolyline>& part = parts[nPart];
            // Compound fill uses the frame minus the font's fill angle (0 when that is not
            // finite). Other fills run rows square to the part's long axis, or at dFrame + 90 for
            // a round part.
            const double dAngle = font.byFillType == FILL_COMPOUND
                                      ? dFrame - (std::isfinite(font.dFillAngle) ? font.dFillAngle : 0.0)
                                      : RowAngle(part, dFrame + 90.0);
            std::vector<STITCH_PT> sewn;
            // Where the needle goes next: the parts left, else its lowest point or the next letter.
            DPoint to = lowest;
            // bTo holds when unsewn parts remain, when the join is lowest, or when the next letter
            // has contours; when it is false, the tour gets no destination.
            const bool bTo =
                BoxMiddle(parts, done, to) || bLowest ||
                (nLetter + 1 < letters.counts.size() &&
                 BoxMiddle(object.contours, nFirst, static_cast<size_t>(std::max(0, letters.counts[nLetter + 1])), to));
            if (bColumns && IsDot(part))
                sewn = SewDot(region, part, dAngle);
            else if (bColumns && MeanWidth(part) <= SplitLength(object.fill.satin))
                sewn = SewColumns(region, part, rules, out.empty() ? part.front().Points().front() : at,
                                  bTo ? &to : nullptr, !out.empty(), placed);
            // Parts that are neither dots nor narrow, and any part SewColumns could not sew,
            // become an ordinary fill.
            if (sewn.empty())
                sewn = SewPart(region, part, dAngle);
            // Each part's first stitch is a jump, so nothing is sewn between parts.
            if (!sewn.empty())
                set_pos_run(sewn.front(), StitchFlags::RUN_JUMP);
            out.insert(out.end(), sewn.begin(), sewn.end());
        }
        if (bLowest)
            out.push_back(CFunctionCode::StitchAt(lowest, StitchFlags::RUN_JUMP));
    }
    // Runs after all letters, so travel from every letter is checked against the satin of every
    // letter.
    KeepTravelOffSatin(out, CNeedlePoints::SPACING, SplitLength(object.fill.satin));
    return out;
}

void CLetterStitcher::KeepTravelOffSatin(std::vector<STITCH_PT>& stitches, double dSpacing, double dLongest)
{
    const CSewnSatin satin(stitches);
    // The needle points, each filed once a spot within twice the spacing of it is asked about: all that spot's near
    // points and theirs are then filed.
    CNeedlePoints points(dSpacing + CNeedlePoints::CLEAR);
    std::vector<char> filed(stitches.size(), 0);
    const auto fits = [&](const DPoint& p) {
        for (size_t k : satin.Near(p, 2.0 * dSpacing))
            if (!filed[k])
            {
                points.Add(satin.Point(k));
                filed[k] = 1;
            }
        return points.Fits(p);
    };
    std::vector<STITCH_PT> out;
    out.reserve(stitches.size());
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        STITCH_PT stitch = stitches[i];
        const DPoint from = out.empty() ? DPoint{} : DPoint{out.back().x, out.back().y};
        // Only stitches after the first that neither jump nor sew satin are handled, and only when
        // the way from the last kept point runs over satin by more than the spacing, as Over
        // measures it.
        if (i > 0 && !satin.IsJump(i) && !satin.IsSatin(i) && satin.Over(from, satin.Point(i), i) > dSpacing)
        {
            // A needle point of the satin itself (a corner's) whose stitch in lies on it is left out when the needle
            // goes on from the point before without lying on it or as a satin stitch, or jumps on from there.
            const bool bPlain = get_pos_big(stitch) == -1 && get_pos_small(stitch) == -1;
            const bool bLast = i + 1 == stitches.size() || satin.IsJump(i + 1);
            const bool bLeftOut =
                bPlain &&
                (bLast || (Distance(from, satin.Point(i + 1)) <= dLongest &&
                           (satin.Over(from, satin.Point(i + 1), i) <= dSpacing || SewsAsSatin(out, satin, i + 1))));
            std::vector<DPoint> way;
            // A detour is tried only while the needle still stands on the previous stitch's point,
            // and its points are filed so that later checks avoid them. Without a detour, a point
            // that may be left out is dropped and any other becomes a jump, so the move is not
            // sewn across the satin.
            if (Distance(from, satin.Point(i - 1)) == 0.0 && WayOffSatin(satin, i, dSpacing, fits, way))
                for (const DPoint& p : way)
                {
                    out.push_back(CFunctionCode::StitchAt(p));
                    points.Add(p);
                }
            else if (bLeftOut)
                continue;
            else
                set_pos_run(stitch, StitchFlags::RUN_JUMP);
        }
        out.push_back(stitch);
    }
    // A point left out can bring the needle points either side of it within the spacing.
    MergeShort(out, dSpacing);
    stitches.swap(out);
}

bool CLetterStitcher::SewsAsSatin(const std::vector<STITCH_PT>& out, const CSewnSatin& satin, size_t i)
{
    // Requires two kept stitches and a following stitch that does not jump. It holds when
    // TurnsBack holds both at the needle and at point i, the zigzag a satin stitch makes.
    if (out.size() < 2 || i + 1 >= satin.Size() || satin.IsJump(i + 1))
        return false;
    const DPoint before{out[out.size() - 2].x, out[out.size() - 2].y}, from{out.back().x, out.back().y};
    return CSewnSatin::TurnsBack(before, from, satin.Point(i)) &&
           CSewnSatin::TurnsBack(from, satin.Point(i), satin.Point(i + 1));
}

bool CLetterStitcher::WayOffSatin(const CSewnSatin& satin, size_t i, double dSpacing,
                                  const std::function<bool(const DPoint&)>& fits, std::vector<DPoint>& way)
{
    // Back over the satin stitches just sewn, each retraced exactly, then into the column's first needle point or
    // across its first stitch from the far one: the fewest stitches added first.
    const bool bAcross = i + 2 < satin.Size() && satin.IsSatin(i + 1);
    // Detours are tried by the total points they add, up to MAX_ADDED: nBack retraced satin
    // points, plus at most one via point when a satin stitch follows. nBack + 1 < i keeps the
    // detour's start at index 1 or later.
    for (size_t nAdded = 1; nAdded <= MAX_ADDED; ++nAdded)
        for (size_t nBack = 0; nBack <= nAdded; ++nBack)
        {
            const bool bVia = nBack < nAdded;
            if (nAdded - nBack > 1 || (bVia && !bAcross) || nBack + 1 >= i)
                continue;
            bool bRetraced = true;
            for (size_t k = 1; k <= nBack; ++k)
                bRetraced = bRetraced && satin.IsSatin(i - k) && fits(satin.Point(i - 1 - k));
            if (!bRetraced || (bVia && !fits(satin.Point(i + 1))))
                continue;
            const DPoint& from = satin.Point(i - 1 - nBack);
            const DPoint& into = bVia ? satin.Point(i + 1) : satin.Point(i);
            // The last leg, into point i or the via point, must lie over satin by no more than the
            // spacing.
            if (satin.Over(from, into, i) > dSpacing)
                continue;
            way.clear();
            // way holds the retraced points, then the via point; the caller pushes stitch i itself
            // after them.
            for (size_t k = 1; k <= nBack; ++k)
                way.push_back(satin.Point(i - 1 - k));
            if (bVia)
                way.push_back(satin.Point(i + 1));
            return true;
        }
    return false;
}
