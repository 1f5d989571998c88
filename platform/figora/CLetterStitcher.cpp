/*
 * Turns a text object's letters into stitches. Each letter's contours are flattened into rings and
 * grouped into parts, each part being one outer ring with its holes. Compound fill merges all of a
 * letter's rings instead. When overlap is off, each part loses whatever earlier parts already
 * cover. Each part then gets a row angle and is sewn through CObjectStitcher::Body, using one
 * region object that is rewritten for every part. Jumps start each part, and the font's join mode
 * can add jumps to the letter's lowest or nearest outline point. Polygon clipping runs in
 * Clipper's integer coordinates, scaled by SCALE.
 */
#include "CLetterStitcher.h"

#include "CObjectStitcher.h"
#include "CTatamiStitcher.h"
#include "Needlora.h"
#include "clipper.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
// ToPath multiplies by this and rounds, and ToRing divides by it, so clipped outlines come back
// rounded to 1/1024 of a logical unit.
const double SCALE = 1024.0;  // Clipper steps to a logical unit
// Satin split length in user units, used when the record's own split length is not positive.
const double DEFAULT_SPLIT = 7.0;
// Caps how many rows LongestRowPiece samples, however small the spacing is against the part's
// height.
const int MAX_SAMPLE_ROWS = 200;
// Satin spacing in user units, used when the record's spacing is not positive.
const double DEFAULT_SATIN_SPACING = 0.4;
// Run code that marks a stitch as a jump, both in Stitch and on the first stitch of each sewn
// part.
const int CODE_JUMP_RUN = 1;

// Shoelace sum whose sign gives the ring's winding, and that is all Parts uses to tell outers from
// holes. The square (0,0),(1,0),(1,1),(0,1) gives +1, and the reverse order gives -1. A repeated
// closing point adds a zero term.
double SignedArea(const std::vector<DPoint>& ring)
{
    double dArea = 0.0;
    for (size_t i = 0, n = ring.size(); i < n; ++i)
    {
        const DPoint& a = ring[i];
        const DPoint& b = ring[(i + 1) % n];
        dArea += a.x * b.y - b.x * a.y;
    }
    return dArea / 2.0;
}

// Even-odd ray cast: each edge that straddles p's height and is crossed to the right of p flips
// the result. Only edges whose ends differ in y reach the division, so it never divides by zero.
bool Contains(const std::vector<DPoint>& ring, const DPoint& p)
{
    bool bInside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if ((ring[i].y > p.y) != (ring[j].y > p.y) &&
            p.x < (ring[j].x - ring[i].x) * (p.y - ring[i].y) / (ring[j].y - ring[i].y) + ring[i].x)
            bInside = !bInside;
    return bInside;
}

ClipperLib::Path ToPath(const CPolyline& ring)
{
    ClipperLib::Path path;
    // llround rounds to the nearest Clipper step rather than truncating toward zero.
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
    // Clipper paths are closed implicitly, while the rings here repeat their first point at the
    // end. An empty path stays empty.
    if (!points.empty())
        points.push_back(points.front());
    return CPolyline(std::move(points));
}

// Each outer of a Clipper result with its holes.
void CollectParts(const ClipperLib::PolyNode& node, std::vector<std::vector<CPolyline>>& parts)
{
    for (const ClipperLib::PolyNode* pChild : node.Childs)
    {
        // Holes at this level are handled with their outer, so only outers start a part.
        if (pChild->IsHole())
            continue;
        std::vector<CPolyline> part{ToRing(pChild->Contour)};
        for (const ClipperLib::PolyNode* pHole : pChild->Childs)
        {
            part.push_back(ToRing(pHole->Contour));
            // Rings inside a hole are outers again, so the recursion pushes each of them as its
            // own part, ahead of the part whose hole holds it.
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
        if (!clip.empty())
            clipper.AddPaths(clip, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        // Non-zero filling on both sides merges overlapping rings of the same operand, so a union
        // with no clip paths merges all of a letter's rings.
        clipper.Execute(type, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        CollectParts(tree, parts);
    }
    catch (const std::exception&)  // Clipper's range check: nothing usable
    {
        parts.clear();
    }
    return parts;
}

STITCH_PT Stitch(double x, double y, bool bJump)
{
    STITCH_PT stitch;
    // The stitch starts from the record that OffSetData prepares, so only the position and, for a
    // jump, the run code differ.
    OffSetData(stitch);
    stitch.x = x;
    stitch.y = y;
    if (bJump)
        set_pos_run(stitch, CODE_JUMP_RUN);
    return stitch;
}

// A letter's lowest outline point (y grows downwards).
DPoint Lowest(const std::vector<std::vector<CPolyline>>& parts)
{
    // Starting at -HUGE_VAL lets any point win. With no points at all, the result is (0,
    // -HUGE_VAL).
    DPoint lowest{0.0, -HUGE_VAL};
    for (const std::vector<CPolyline>& part : parts)
        for (const CPolyline& ring : part)
            for (const DPoint& p : ring.Points())
                if (p.y > lowest.y)
                    lowest = p;
    return lowest;
}

// A letter's outline point nearest to a point.
DPoint Nearest(const std::vector<std::vector<CPolyline>>& parts, const DPoint& to)
{
    // With no points, the given point itself comes back.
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
    return nearest;
}
}  // namespace

// The ring with the largest absolute area sets which winding counts as an outer. Rings of that
// sign become parts, and rings of the opposite sign are holes. For an "O" with areas -500 and
// +200, dSign is -1, so the -500 ring is an outer and the +200 ring becomes its hole. Rings with
// fewer than three points or zero area are skipped.
std::vector<std::vector<CPolyline>> CLetterStitcher::Parts(const std::vector<CPolyline>& contours)
{
    std::vector<const CPolyline*> rings;
    std::vector<double> areas;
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
    for (size_t i = 0; i < rings.size(); ++i)
    {
        if (areas[i] * dSign > 0.0)
            continue;
        // A hole belongs to the smallest outer around it.
        size_t nBest = parts.size();
        for (size_t k = 0; k < parts.size(); ++k)
            if (Contains(rings[outerOf[k]]->Points(), rings[i]->Points().front()) &&
                (nBest == parts.size() || std::fabs(areas[outerOf[k]]) < std::fabs(areas[outerOf[nBest]])))
                nBest = k;
        if (nBest < parts.size())
            parts[nBest].push_back(*rings[i]);
    }
    return parts;
}

// Green's theorem over every ring gives the area, the centroid and the second moments in one pass,
// and oppositely wound holes subtract on their own. The principal axes of the resulting inertia
// come from the usual closed form. A near-round part, whose larger moment is within ROUND_RATIO of
// the smaller, falls back to dAcross. Otherwise rows run perpendicular to the long axis, in
// degrees. For a rectangle 10 wide and 2 tall, ixy is 0 and ixx exceeds iyy, so dLong is 0 and the
// result is 90.
double CLetterStitcher::RowAngle(const std::vector<CPolyline>& part, double dAcross)
{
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
    // A part of zero net area has no centroid, so it gets the fallback angle.
    if (a == 0.0)
        return dAcross;
    cx /= a;
    cy /= a;
    // Central moments, signed as the area so that the orientation does not matter.
    const double ixx = (sxx - a * cx * cx) / a, iyy = (syy - a * cy * cy) / a, ixy = (sxy - a * cx * cy) / a;
    const double dHalfDiff = (ixx - iyy) / 2.0, dRoot = std::sqrt(dHalfDiff * dHalfDiff + ixy * ixy);
    const double dMax = (ixx + iyy) / 2.0 + dRoot, dMin = (ixx + iyy) / 2.0 - dRoot;
    if (dMax <= ROUND_RATIO * dMin)
        return dAcross;
    // This angle is where the spread is largest, which is the long axis of the part.
    const double dLong = 0.5 * std::atan2(2.0 * ixy, ixx - iyy) * 180.0 / PI;
    return dLong + 90.0;
}

// CTatamiStitcher::Turn rotates the part so that rows are horizontal and reports its top and
// bottom. Interior rows are then sampled evenly, and each row's sorted crossings pair into inside
// spans. The longest span comes back. A height of 10 with a step of 0.4 gives 25 rows, so 24
// sample lines are taken, since k skips the top and bottom. Edges join consecutive points only, so
// each ring needs its repeated closing point.
double CLetterStitcher::LongestRowPiece(const std::vector<CPolyline>& part, double dAngle, double dStep)
{
    double dTop = 0.0, dBottom = 0.0;
    const std::vector<std::vector<DPoint>> rings = CTatamiStitcher::Turn(part, dAngle, dTop, dBottom);
    const int nRows = std::max(2, std::min(MAX_SAMPLE_ROWS, static_cast<int>((dBottom - dTop) / std::max(dStep, 1e-6))));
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
    // Only contours that exist are read, even if nFirst + nCount runs past the object's contour
    // list.
    for (size_t i = nFirst; i < nFirst + nCount && i < object.contours.size(); ++i)
        contours.push_back(CPolyline::Flatten(object.contours[i], true));
    const FONT_INFO& font = object.state.fontInfo;
    // Compound fill merges all the letter's rings into one outline with no ownership test.
    if (font.byFillType == FILL_COMPOUND)
        return Clip(ClipperLib::ctUnion, ToPaths(contours), {});
    std::vector<std::vector<CPolyline>> parts = Parts(contours);
    if (font.bOverlap != 0)
        return parts;
    // Each part keeps only what no earlier part covers, so overlapping strokes are sewn once, by
    // the part that comes first.
    std::vector<std::vector<CPolyline>> out;
    ClipperLib::Paths covered;
    for (const std::vector<CPolyline>& part : parts)
    {
        const ClipperLib::Paths paths = ToPaths(part);
        for (std::vector<CPolyline>& piece : Clip(ClipperLib::ctDifference, paths, covered))
            out.push_back(std::move(piece));
        covered.insert(covered.end(), paths.begin(), paths.end());
    }
    return out;
}

// The shared region gets the part's rings and the row angle. A satin whose longest row span is
// longer than the split length is sewn as tatami instead. The stitch type is restored afterwards,
// so the next part starts from the record's own type.
std::vector<STITCH_PT> CLetterStitcher::SewPart(CDesignObject& region, const std::vector<CPolyline>& part,
                                                double dRowAngle)
{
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
    region.dFillAngle = dRowAngle;
    const STITCH_SATIN& satin = region.fill.satin;
    const double dSplit = satin.dSplitLength > 0.0 ? satin.dSplitLength : DEFAULT_SPLIT;
    const BYTE byCode = region.fill.byStitchType;
    // The satin spacing doubles as the sampling step for LongestRowPiece.
    const double dSpacing = UserValueToLogic(satin.dSpacing > 0.0 ? satin.dSpacing : DEFAULT_SATIN_SPACING);
    if (byCode == STITCH_FILL::CODE_SATIN && LongestRowPiece(part, dRowAngle, dSpacing) > UserValueToLogic(dSplit))
        region.fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    std::vector<STITCH_PT> sewn = CObjectStitcher::Body(region);
    region.fill.byStitchType = byCode;
    return sewn;
}

// Contours belong to letters in order, letters.counts[n] at a time. Each letter is split into
// parts, each part is sewn at its row angle, and the first stitch of each part is made a jump.
std::vector<STITCH_PT> CLetterStitcher::Sew(const CDesignObject& object)
{
    const CDesignObject::Letters& letters = object.letters;
    const FONT_INFO& font = object.state.fontInfo;
    const double* m = letters.matrix;
    // Each part is sewn as a region of the object's records; the text itself is no part of them.
    DRAW_STATE state;
    // The region copies the stitch parameters but has its character list emptied.
    COPY_STITCH_PARA(object.state, state);
    state.fontInfo.lstChar.RemoveAll();
    CDesignObject region(CDesignObject::TYPE_FILL, state, object.fill, object.effect);
    std::vector<STITCH_PT> out;
    size_t nFirst = 0;
    for (size_t nLetter = 0; nLetter < letters.counts.size(); ++nLetter)
    {
        // A negative count is taken as 0.
        const size_t nCount = static_cast<size_t>(std::max(0, letters.counts[nLetter]));
        const bool bMissing = nLetter < letters.missing.size() && letters.missing[nLetter] != 0;
        const std::vector<std::vector<CPolyline>> parts = bMissing ? std::vector<std::vector<CPolyline>>()
                                                                   : LetterParts(object, nFirst, nCount);
        // The offset advances even for missing or empty letters, so the letters after them still
        // find their own contours.
        nFirst += nCount;
        if (parts.empty())
            continue;
        // The letter's frame as placed: its reading direction through the placement.
        const double dRead = nLetter < letters.angles.size() ? letters.angles[nLetter] * PI / 180.0 : 0.0;
        const double dx = std::cos(dRead), dy = std::sin(dRead);
        // The reading direction goes through the 2x2 part of the matrix, with m[0],m[1] as the
        // image of x and m[2],m[3] as the image of y, giving the letter's placed direction in
        // degrees.
        const double dFrame = std::atan2(m[1] * dx + m[3] * dy, m[0] * dx + m[2] * dy) * 180.0 / PI;
        const bool bLowest = font.byJoin == JOIN_LOWEST;
        const DPoint lowest = Lowest(parts);
        if (bLowest)
            out.push_back(Stitch(lowest.x, lowest.y, true));
        else if (font.byJoin == JOIN_NEAREST && !out.empty())
        {
            const DPoint nearest = Nearest(parts, DPoint{out.back().x, out.back().y});
            out.push_back(Stitch(nearest.x, nearest.y, true));
        }
        for (const std::vector<CPolyline>& part : parts)
        {
            // Compound parts use the frame minus the font's fill angle, with a non-finite angle
            // taken as 0. Other parts use their own shape, falling back to rows across the frame.
            const double dAngle = font.byFillType == FILL_COMPOUND
                                      ? dFrame - (std::isfinite(font.dFillAngle) ? font.dFillAngle : 0.0)
                                      : RowAngle(part, dFrame + 90.0);
            std::vector<STITCH_PT> sewn = SewPart(region, part, dAngle);
            if (!sewn.empty())
                set_pos_run(sewn.front(), CODE_JUMP_RUN);
            out.insert(out.end(), sewn.begin(), sewn.end());
        }
        if (bLowest)
            out.push_back(Stitch(lowest.x, lowest.y, true));
    }
    return out;
}
