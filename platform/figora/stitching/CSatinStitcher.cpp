/*
 * Builds satin columns as two rails and turns fractions along them into rungs and needle points.
 * Rails come from two drawn lines (unpaired) or are offset from a centre line (paired, one point
 * per station on each rail). Mitring makes sharp corners meet at a tip. Paired then rebuilds the
 * rails with along, the arc position of each station, and corners, the tip station indices. At and
 * Lengths read these to keep matched stations together. The usual path runs from fractions
 * (EvenFractions or the record's) to Rungs to Sew. KeepApart afterwards moves or drops rungs so
 * their needle points clear points already placed.
 */
#include "CSatinStitcher.h"

#include "CNeedlePoints.h"
#include "CRunStitcher.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Place slides a needle point along its rung by this much per try.
const double SHIFT_STEP = 0.25;  // a crowding needle point moves along its rung in these steps
// Drawn rails' corners match when their legs run within this many degrees of each other.
const double MATCHING_LEGS = 30.0;

// The direction rotated a quarter turn, (-y, x).
DPoint UnitNormal(const DPoint& from, const DPoint& to)
{
    const DPoint u = Unit(from, to);
    return DPoint{-u.y, u.x};
}
}  // namespace

// Unpaired rails: the column's length is the mean of the two rails' lengths, and no stations
// match.
SatinRails CSatinStitcher::Rails(const CPolyline& railA, const CPolyline& railB)
{
    return SatinRails{railA, railB, false, (railA.Length() + railB.Length()) / 2.0};
}

// The ends are copied as they are. At each inner vertex, extra stations are added before and after
// it, reach = inner width × tan(turn / 2) along each piece. The tangent is capped at MITRE_LIMIT,
// so a turn near 180 degrees stays bounded. Example: a 90-degree turn with inner width 2 gives
// reach 2, so stations at 2 before and 2 after. They are added only when the reach is under half
// of both pieces. corners records the index of the vertex itself, the slot after the added
// before-station, and only for turns sharper than CORNER_ANGLE.
std::vector<DPoint> CSatinStitcher::Stations(const std::vector<DPoint>& centre, double dRight, double dLeft,
                                             std::vector<size_t>& corners)
{
    std::vector<DPoint> out;
    for (size_t i = 0; i < centre.size(); ++i)
    {
        if (i == 0 || i + 1 == centre.size())
        {
            out.push_back(centre[i]);
            continue;
        }
        const DPoint in = Unit(centre[i - 1], centre[i]), next = Unit(centre[i], centre[i + 1]);
        const double dCos = std::max(-1.0, std::min(1.0, in.x * next.x + in.y * next.y));
        // Square to a piece, a rung meets the inner corner point this far from the corner (rail A, on the right,
        // is inside a right turn).
        const double dTurn = std::acos(dCos);
        // The cross product's sign tells which side lies inside the turn: a positive sign takes
        // the right width, otherwise the left one.
        const double dInner = in.x * next.y - in.y * next.x > 0.0 ? dRight : dLeft;
        const double dReach = dInner * std::min(std::tan(dTurn / 2.0), MITRE_LIMIT);
        const double dBefore = Distance(centre[i - 1], centre[i]), dAfter = Distance(centre[i], centre[i + 1]);
        const bool bFits = dReach > 0.0 && dReach < dBefore / 2.0 && dReach < dAfter / 2.0;
        if (bFits)
            out.push_back(DPoint{centre[i].x - in.x * dReach, centre[i].y - in.y * dReach});
        if (bFits && dTurn * 180.0 / PI > CRunStitcher::CORNER_ANGLE)
            corners.push_back(out.size());
        out.push_back(centre[i]);
        if (bFits)
            out.push_back(DPoint{centre[i].x + next.x * dReach, centre[i].y + next.y * dReach});
    }
    return out;
}

SatinRails CSatinStitcher::RailsFromCentre(const CPolyline& centre, double dWidth, double dLeftShare)
{
    // A share that is not finite splits the width evenly. Rail A takes the share (1 - dLeft) on
    // the normal side and rail B takes dLeft on the other. The rails are built point for point, so
    // they have equal counts and share station indices.
    const double dLeft = std::isfinite(dLeftShare) ? std::min(1.0, std::max(0.0, dLeftShare)) : 0.5;
    std::vector<size_t> corners;
    const std::vector<DPoint> points = Stations(centre.Points(), dWidth * (1.0 - dLeft), dWidth * dLeft, corners);
    std::vector<DPoint> a, b;
    for (size_t i = 0; i < points.size(); ++i)
    {
        // The mean of the two pieces' normals is the corner's bisector; stretching it keeps both rails parallel
        // to both pieces.
        const DPoint before = i > 0 ? UnitNormal(points[i - 1], points[i]) : DPoint{};
        const DPoint after = i + 1 < points.size() ? UnitNormal(points[i], points[i + 1]) : DPoint{};
        // The first point has no piece before it, so it uses the piece after it. The last point
        // has no piece after it and uses the one before it.
        const DPoint& piece = before.x != 0.0 || before.y != 0.0 ? before : after;
        DPoint offset{before.x + after.x, before.y + after.y};
        const double dNorm = std::hypot(offset.x, offset.y);
        // Reversing pieces cancel their normals; then the single piece's normal is used.
        offset = dNorm > 0.0 ? DPoint{offset.x / dNorm, offset.y / dNorm} : piece;
        const double dCos = offset.x * piece.x + offset.y * piece.y;
        // The offset grows as 1 / cos of the half angle to keep the rails at full width from both
        // pieces, capped at MITRE_LIMIT × width. Example: at 90 degrees, cos 45 = 0.707, so the
        // reach is 1.414 × width.
        const double dReach = dWidth / std::max(dCos, 1.0 / MITRE_LIMIT);
        const double dRight = dReach * (1.0 - dLeft), dLeftReach = dReach * dLeft;
        a.push_back(DPoint{points[i].x + offset.x * dRight, points[i].y + offset.y * dRight});
        b.push_back(DPoint{points[i].x - offset.x * dLeftReach, points[i].y - offset.y * dLeftReach});
    }
    // dLength must be computed from the rails after they are built. The corner indices from
    // Stations stay valid because both rails use the same stations.
    SatinRails rails{CPolyline(std::move(a)), CPolyline(std::move(b)), true, 0.0};
    rails.dLength = (rails.railA.Length() + rails.railB.Length()) / 2.0;
    rails.corners = std::move(corners);
    return rails;
}

// At each corner station, the inner rail is the one whose neighbouring stations lie closer
// together. Its point there is set onto the outer rail's point, so the corner rung becomes a point
// at the outer corner, the tip. Corners at an end or on rails of unequal size are skipped. With no
// tips the rails return unchanged; otherwise Paired recomputes along and makes the tips the
// corners.
SatinRails CSatinStitcher::Mitred(const SatinRails& rails)
{
    if (!rails.bPaired)
        return MitredDrawn(rails);
    std::vector<DPoint> a = rails.railA.Points(), b = rails.railB.Points();
    std::vector<size_t> tips;
    for (size_t i : rails.corners)
    {
        if (i == 0 || i + 1 >= a.size() || a.size() != b.size())
            continue;
        // The inner rail stands on the inner corner point from one station to the next.
        const bool bInnerA = Distance(a[i - 1], a[i + 1]) < Distance(b[i - 1], b[i + 1]);
        (bInnerA ? a : b)[i] = (bInnerA ? b : a)[i];
        tips.push_back(i);
    }
    return tips.empty() ? rails : Paired(std::move(a), std::move(b), tips);
}

// Only interior vertices whose two pieces both have a nonzero unit vector and turn more than
// CORNER_ANGLE count. Each keeps its arc length on the rail, so mitres can be cut at it.
std::vector<CSatinStitcher::RailCorner> CSatinStitcher::Corners(const CPolyline& rail)
{
    std::vector<RailCorner> corners;
    const std::vector<DPoint>& points = rail.Points();
    for (size_t i = 1; i + 1 < points.size(); ++i)
    {
        const RailCorner corner{rail.LengthAt(i), points[i], Unit(points[i - 1], points[i]),
                                Unit(points[i], points[i + 1])};
        const double dCos = corner.in.x * corner.out.x + corner.in.y * corner.out.y;
        const bool bPieces = (corner.in.x != 0.0 || corner.in.y != 0.0) && (corner.out.x != 0.0 || corner.out.y != 0.0);
        if (bPieces && std::acos(std::max(-1.0, std::min(1.0, dCos))) * 180.0 / PI > CRunStitcher::CORNER_ANGLE)
            corners.push_back(corner);
    }
    return corners;
}

// Both pairs of legs must be within MATCHING_LEGS degrees. in - out points out of the turn, so the
// corner lying further that way is the outer one. dBack and dOn project the vector between corners
// onto the outer legs. outer.dAt - dBack and outer.dAt + dOn are the feet, on the outer rail,
// square from the inner corner point. The mitre must lie past where each rail resumed after the
// previous mitre (dFromA, dFromB) and end inside the outer rail. The corners may be at most
// MITRE_LIMIT times the nearer foot's distance apart.
bool CSatinStitcher::MitreOf(const SatinRails& rails, const RailCorner& a, const RailCorner& b, double dFromA,
                             double dFromB, Mitre& mitre)
{
    const double dAlike = std::cos(MATCHING_LEGS * PI / 180.0);
    if (a.in.x * b.in.x + a.in.y * b.in.y < dAlike || a.out.x * b.out.x + a.out.y * b.out.y < dAlike)
        return false;
    // The outer corner lies further out along the turn.
    const DPoint outward{a.in.x - a.out.x, a.in.y - a.out.y};
    mitre.bInnerA = (b.point.x - a.point.x) * outward.x + (b.point.y - a.point.y) * outward.y > 0.0;
    const RailCorner& inner = mitre.bInnerA ? a : b;
    const RailCorner& outer = mitre.bInnerA ? b : a;
    // The outer rail's points square across its legs from the inner corner point.
    const double dBack = (outer.point.x - inner.point.x) * outer.in.x + (outer.point.y - inner.point.y) * outer.in.y;
    const double dOn = (inner.point.x - outer.point.x) * outer.out.x + (inner.point.y - outer.point.y) * outer.out.y;
    mitre.dInner = inner.dAt;
    mitre.dBefore = outer.dAt - dBack;
    mitre.dAfter = outer.dAt + dOn;
    mitre.tip = outer.point;
    const double dFromInner = mitre.bInnerA ? dFromA : dFromB, dFromOuter = mitre.bInnerA ? dFromB : dFromA;
    const CPolyline& outerRail = mitre.bInnerA ? rails.railB : rails.railA;
    // No longer a mitre than a centre line's: corners further apart are no corner of one column.
    const double dWidth =
        std::min(Distance(inner.point, outerRail.At(mitre.dBefore)), Distance(inner.point, outerRail.At(mitre.dAfter)));
    return dBack > 0.0 && dOn > 0.0 && mitre.dInner > dFromInner && mitre.dBefore > dFromOuter &&
           mitre.dAfter < outerRail.Length() && Distance(inner.point, outer.point) <= MITRE_LIMIT * dWidth;
}

SatinRails CSatinStitcher::MitredDrawn(const SatinRails& rails)
{
    // Corners are matched greedily in order. Each corner of A takes the first remaining corner of
    // B that forms a mitre, and B's corners before that one are never tried again. Between tips,
    // PairParts resamples the stretches of both rails.
    const std::vector<RailCorner> cornersA = Corners(rails.railA), cornersB = Corners(rails.railB);
    std::vector<DPoint> a, b;
    std::vector<size_t> tips;
    double dFromA = 0.0, dFromB = 0.0;
    size_t nNextB = 0;
    for (const RailCorner& cornerA : cornersA)
        for (size_t j = nNextB; j < cornersB.size(); ++j)
        {
            Mitre mitre;
            if (!MitreOf(rails, cornerA, cornersB[j], dFromA, dFromB, mitre))
                continue;
            // The legs' rungs up to the inner corner point, the tip, then on from there.
            PairParts(rails.railA.Part(dFromA, mitre.bInnerA ? mitre.dInner : mitre.dBefore),
                      rails.railB.Part(dFromB, mitre.bInnerA ? mitre.dBefore : mitre.dInner), a, b);
            // The tip's index is where it lands in both rails, which Paired and BesideTip use.
            tips.push_back(a.size());
            a.push_back(mitre.tip);
            b.push_back(mitre.tip);
            // After the tip, the inner rail resumes at its inner corner point and the outer rail
            // resumes at its after-foot, so the next stretch starts square across the outgoing
            // legs.
            dFromA = mitre.bInnerA ? mitre.dInner : mitre.dAfter;
            dFromB = mitre.bInnerA ? mitre.dAfter : mitre.dInner;
            nNextB = j + 1;
            break;
        }
    if (tips.empty())
        return rails;
    // The rest of both rails, from their resumption points to their ends.
    PairParts(rails.railA.Part(dFromA, rails.railA.Length()), rails.railB.Part(dFromB, rails.railB.Length()), a, b);
    return Paired(std::move(a), std::move(b), tips);
}

// Stations are placed at every vertex of either part, as the same fraction of each part's own
// length. Example: vertices of A at 0, 0.5, 1 and of B at 0, 0.25, 1 give stations at 0, 0.25,
// 0.5, 1 on both. Fractions within 1e-9 of the one before are dropped. A part of zero length
// contributes only its ends. The points are appended, so a and b grow by equal counts.
void CSatinStitcher::PairParts(const std::vector<DPoint>& partA, const std::vector<DPoint>& partB,
                               std::vector<DPoint>& a, std::vector<DPoint>& b)
{
    const CPolyline lineA(partA), lineB(partB);
    std::vector<double> fractions{0.0, 1.0};
    for (const CPolyline* pLine : {&lineA, &lineB})
        for (size_t i = 1; pLine->Length() > 0.0 && i + 1 < pLine->Points().size(); ++i)
            fractions.push_back(pLine->LengthAt(i) / pLine->Length());
    std::sort(fractions.begin(), fractions.end());
    double dLast = -1.0;
    for (double f : fractions)
    {
        if (f - dLast < 1e-9)
            continue;
        dLast = f;
        a.push_back(lineA.At(f * lineA.Length()));
        b.push_back(lineB.At(f * lineB.Length()));
    }
}

// A station's position is the mean of the two rails' pieces before it. On pieces touching a tip
// the shorter piece is used instead. Example: pieces 3 on A and 1 on B beside a tip advance 1, not
// 2. The tips become the column's corners.
SatinRails CSatinStitcher::Paired(std::vector<DPoint> a, std::vector<DPoint> b, const std::vector<size_t>& tips)
{
    std::vector<double> along(a.size(), 0.0);
    for (size_t i = 1; i < a.size(); ++i)
    {
        const double dA = Distance(a[i - 1], a[i]), dB = Distance(b[i - 1], b[i]);
        // Beside a tip the rungs stay parallel: they advance by the outer rail's piece, the shorter one.
        const bool bTip = std::find(tips.begin(), tips.end(), i) != tips.end() ||
                          std::find(tips.begin(), tips.end(), i - 1) != tips.end();
        along[i] = along[i - 1] + (bTip ? std::min(dA, dB) : (dA + dB) / 2.0);
    }
    SatinRails rails{CPolyline(std::move(a)), CPolyline(std::move(b)), true, along.empty() ? 0.0 : along.back()};
    rails.along = std::move(along);
    rails.corners = tips;
    return rails;
}

// True when fraction f lies strictly between the stations on either side of a corner. Rails
// without along, including unmitred centre-line rails, are never beside a tip.
bool CSatinStitcher::BesideTip(const SatinRails& rails, const std::vector<double>& lengths, double f)
{
    if (rails.along.empty() || lengths.empty())
        return false;
    const double dAt = f * lengths.back();
    return std::any_of(rails.corners.begin(), rails.corners.end(), [&](size_t i) {
        return i > 0 && i + 1 < lengths.size() && dAt > lengths[i - 1] && dAt < lengths[i + 1];
    });
}

std::vector<double> CSatinStitcher::EvenFractions(double dColumn, double dSpacing)
{
    std::vector<double> fractions;
    if (!(dSpacing > 0.0) || !std::isfinite(dColumn))
        return fractions;
    // Example: a column of 10 with spacing 3 gives ceil(3.33) + 1 = 5 fractions 0, 0.25, ..., 1, a
    // spacing of 2.5. A column of 0 gives the single fraction 0. A spacing that is not positive
    // gives none.
    const size_t nPoints = static_cast<size_t>(std::ceil(dColumn / dSpacing)) + 1;
    fractions.reserve(nPoints);
    for (size_t i = 0; i < nPoints; ++i)
        fractions.push_back(nPoints > 1 ? static_cast<double>(i) / (nPoints - 1) : 0.0);
    return fractions;
}

void CSatinStitcher::At(const SatinRails& rails, const std::vector<double>& lengths, double f, DPoint& a, DPoint& b)
{
    const std::vector<DPoint>& pointsA = rails.railA.Points();
    const std::vector<DPoint>& pointsB = rails.railB.Points();
    // Unpaired rails, or too few stations, take each rail at the same fraction of its own length.
    if (!rails.bPaired || lengths.size() < 2)
    {
        a = rails.railA.At(f * rails.railA.Length());
        b = rails.railB.At(f * rails.railB.Length());
        return;
    }
    // Both rails are interpolated on the same station piece, so matched stations stay matched.
    // lengths starts at 0, so upper_bound never returns the first station, and i - 1 is valid. f =
    // 1 lands on the end and is clamped to the last piece with t = 1. A piece of zero length, as
    // at a tip, takes its end point.
    const double dAt = std::max(0.0, std::min(1.0, f)) * lengths.back();
    const size_t i = std::min<size_t>(std::upper_bound(lengths.begin(), lengths.end(), dAt) - lengths.begin(),
                                      lengths.size() - 1);
    const double dPiece = lengths[i] - lengths[i - 1];
    const double t = dPiece > 0.0 ? std::min(1.0, (dAt - lengths[i - 1]) / dPiece) : 1.0;
    a = Lerp(pointsA[i - 1], pointsA[i], t);
    b = Lerp(pointsB[i - 1], pointsB[i], t);
}

// Uses along when it matches the stations. Otherwise a paired column gets the running mean of its
// two rails' pieces. Unpaired rails, or paired rails of unequal size, get an empty list, so At
// falls back to each rail's own length.
std::vector<double> CSatinStitcher::Lengths(const SatinRails& rails)
{
    const std::vector<DPoint>& pointsA = rails.railA.Points();
    const std::vector<DPoint>& pointsB = rails.railB.Points();
    if (rails.bPaired && !rails.along.empty() && rails.along.size() == pointsA.size() &&
        pointsA.size() == pointsB.size())
        return rails.along;
    std::vector<double> lengths;
    if (rails.bPaired && pointsA.size() == pointsB.size())
        for (size_t i = 0; i < pointsA.size(); ++i)
            lengths.push_back(i == 0 ? 0.0
                                     : lengths.back() + (Distance(pointsA[i - 1], pointsA[i]) +
                                                         Distance(pointsB[i - 1], pointsB[i])) / 2.0);
    return lengths;
}

DPoint CSatinStitcher::RungMiddle(const SatinRails& rails, bool bLast)
{
    const DPoint& a = bLast ? rails.railA.Points().back() : rails.railA.Points().front();
    const DPoint& b = bLast ? rails.railB.Points().back() : rails.railB.Points().front();
    return DPoint{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

// Whether p lies nearer the middle of the last column's end rung than the middle of the first
// column's start rung.
bool CSatinStitcher::NearerTheEnd(const std::vector<SatinRails>& columns, const DPoint& p)
{
    return !columns.empty() &&
           Distance(p, RungMiddle(columns.back(), true)) < Distance(p, RungMiddle(columns.front(), false));
}

// Fractions are taken in pairs: the even one places the needle on rail A and the next one places
// it on rail B, so each rung slants across the rails. Example: 0, 0.25, 0.5, 0.75, 1 gives (A at
// 0, B at 0.25), (A at 0.5, B at 0.75), and a half rung at A 1. A half rung's b still holds rail B
// at its own fraction, but Sew leaves it out.
std::vector<SatinRung> CSatinStitcher::Rungs(const SatinRails& rails, const std::vector<double>& fractions)
{
    std::vector<SatinRung> rungs;
    const std::vector<DPoint>& pointsA = rails.railA.Points();
    const std::vector<DPoint>& pointsB = rails.railB.Points();
    if (pointsA.empty() || pointsB.empty() || (rails.bPaired && pointsA.size() != pointsB.size()))
        return rungs;
    const std::vector<double> lengths = Lengths(rails);
    rungs.reserve(fractions.size() / 2 + 1);
    for (size_t i = 0; i < fractions.size(); i += 2)
    {
        SatinRung rung;
        DPoint unused;
        rung.bHalf = i + 1 == fractions.size();
        At(rails, lengths, fractions[i], rung.a, rung.bHalf ? rung.b : unused);
        if (!rung.bHalf)
            At(rails, lengths, fractions[i + 1], unused, rung.b);
        rungs.push_back(rung);
    }
    return rungs;
}

std::vector<DPoint> CSatinStitcher::Sew(const std::vector<SatinRung>& rungs)
{
    std::vector<DPoint> out;
    out.reserve(rungs.size() * 2);
    for (const SatinRung& rung : rungs)
    {
        out.push_back(rung.a);
        if (!rung.bHalf)
            out.push_back(rung.b);
    }
    return out;
}

std::vector<DPoint> CSatinStitcher::Stitch(const SatinRails& rails, double dSpacing)
{
    return Sew(Rungs(rails, EvenFractions(rails.dLength, dSpacing)));
}

// Tries points from p toward other, one SHIFT_STEP at a time, up to the rung's middle. It takes
// the first point that is at least the spacing from pBefore (when given) and from other, and that
// the placed points accept. A rung shorter than the spacing never fits.
bool CSatinStitcher::Place(const DPoint& p, const DPoint& other, const DPoint* pBefore, const CNeedlePoints& placed,
                           DPoint& at)
{
    const double dSpacing = placed.Spacing();
    const double dLength = std::hypot(other.x - p.x, other.y - p.y);
    if (!(dLength >= dSpacing))
        return false;
    const DPoint step{(other.x - p.x) / dLength, (other.y - p.y) / dLength};
    for (double t = 0.0; t <= dLength / 2.0; t += SHIFT_STEP)
    {
        at = DPoint{p.x + step.x * t, p.y + step.y * t};
        const bool bAfter = pBefore == nullptr || std::hypot(at.x - pBefore->x, at.y - pBefore->y) >= dSpacing;
        if (bAfter && std::hypot(other.x - at.x, other.y - at.y) >= dSpacing && placed.Fits(at))
            return true;
    }
    return false;
}

// A full rung first moves a toward b. Then b moves toward the moved a, which also must stay a
// spacing away. Each kept point is added to placed, so later rungs clear it. A rung that cannot be
// placed is dropped. A kept half rung is checked against the last full rung's b but does not
// become the point the next rung must clear.
void CSatinStitcher::KeepApart(std::vector<SatinRung>& rungs, CNeedlePoints& placed, const DPoint* pBefore)
{
    std::vector<SatinRung> kept;
    DPoint before = pBefore != nullptr ? *pBefore : DPoint{};
    bool bBefore = pBefore != nullptr;
    for (const SatinRung& rung : rungs)
    {
        SatinRung moved = rung;
        if (rung.bHalf)  // its one needle point
        {
            if ((!bBefore || std::hypot(rung.a.x - before.x, rung.a.y - before.y) >= placed.Spacing()) &&
                placed.Fits(rung.a))
            {
                kept.push_back(rung);
                placed.Add(rung.a);
            }
            continue;
        }
        if (!Place(rung.a, rung.b, bBefore ? &before : nullptr, placed, moved.a) ||
            !Place(rung.b, moved.a, &moved.a, placed, moved.b))
            continue;
        placed.Add(moved.a);
        placed.Add(moved.b);
        kept.push_back(moved);
        before = moved.b;
        bBefore = true;
    }
    rungs.swap(kept);
}
