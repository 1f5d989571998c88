/*
 * Splits a centre-line satin into columns at its sharp corners and shortens the stitches round
 * them. Corners finds each inner vertex that turns by more than CORNER_TURN and records its
 * directions, interior angle and inner side. Columns walks those corners along the centre line,
 * closing a column at each cap or bevel and opening the next leg with a lead-in point. Limit pulls
 * the outer ends of given rungs inwards near each corner, using the record, width and left share
 * set at construction.
 */
#include "CSmartCorner.h"

#include "Needlora.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_LENGTH = 1.0;  // 0.1 mm
const int PULL_STEPS = 40;

DPoint Along(const DPoint& p, const DPoint& direction, double dDistance)
{
    return DPoint{p.x + direction.x * dDistance, p.y + direction.y * dDistance};
}

// The normal to the right of a direction as seen on screen (y down): rail A's side.
DPoint RightOf(const DPoint& direction)
{
    return DPoint{-direction.y, direction.x};
}

double Length(double dMillimetres)
{
    const double dValue = UserValueToLogic(dMillimetres);
    return std::isfinite(dValue) ? std::max(0.0, dValue) : 0.0;
}

// A non-finite angle becomes 0, and no interior angle lies below that, so that cap or bevel then
// never applies.
double Angle(double dDegrees)
{
    return std::isfinite(dDegrees) ? dDegrees : 0.0;
}
}  // namespace

CSmartCorner::CSmartCorner(const EFFECT_CORNER& record, double dWidth, double dLeftShare)
    : m_record(record), m_dWidth(dWidth), m_dLeftShare(dLeftShare)
{
}

std::vector<CSmartCorner::Corner> CSmartCorner::Corners(const CPolyline& centre)
{
    std::vector<Corner> corners;
    const std::vector<DPoint>& points = centre.Points();
    for (size_t i = 1; i + 1 < points.size(); ++i)
    {
        Corner corner;
        corner.nIndex = i;
        corner.in = Unit(points[i - 1], points[i]);
        corner.out = Unit(points[i], points[i + 1]);
        // Clamped because rounding can push the dot product just past ±1, where acos gives NaN.
        const double dCos = std::max(-1.0, std::min(1.0, corner.in.x * corner.out.x + corner.in.y * corner.out.y));
        const double dTurn = std::acos(dCos) * 180.0 / PI;
        // A zero direction or a NaN turn fails these tests, so such a vertex is never a corner.
        if ((corner.in.x == 0.0 && corner.in.y == 0.0) || (corner.out.x == 0.0 && corner.out.y == 0.0) ||
            !(dTurn > CORNER_TURN))
            continue;
        corner.dAngle = 180.0 - dTurn;
        // A positive cross product is a right turn on screen with y down, the side RightOf gives,
        // so rail A is inside.
        corner.bInnerA = corner.in.x * corner.out.y - corner.in.y * corner.out.x > 0.0;  // a right turn
        corners.push_back(corner);
    }
    return corners;
}

std::vector<SatinRails> CSmartCorner::Columns(const CPolyline& centre) const
{
    if (m_record.bOn == 0 || (m_record.bCap == 0 && m_record.bBevel == 0))
        return {CSatinStitcher::RailsFromCentre(centre, m_dWidth, m_dLeftShare)};
    std::vector<SatinRails> columns;
    std::vector<DPoint> leg;  // the next leg's lead-in point, when it reaches back over a corner
    double dFrom = 0.0;       // where the rest of the centre line starts
    // Ends the leg at dTo: any lead-in already in leg, then the centre line from dFrom to dTo,
    // then the tail. A leg of zero length adds no column.
    auto close = [&](double dTo, const std::vector<DPoint>& tail) {
        const std::vector<DPoint> part = centre.Part(dFrom, dTo);
        leg.insert(leg.end(), part.begin(), part.end());
        leg.insert(leg.end(), tail.begin(), tail.end());
        if (CPolyline(leg).Length() > 0.0)
            columns.push_back(CSatinStitcher::RailsFromCentre(CPolyline(leg), m_dWidth, m_dLeftShare));
        leg.clear();
    };
    for (const Corner& corner : Corners(centre))
    {
        const DPoint& point = centre.Points()[corner.nIndex];
        const double dAt = centre.LengthAt(corner.nIndex);
        if (dAt <= dFrom)
            continue;  // within the part a bevel before has taken
        // Cap is tested first, so where both angles qualify the cap wins.
        if (m_record.bCap != 0 && corner.dAngle < Angle(m_record.dCapAngle))
        {
            close(dAt, {});
            // The lead-in is the corner point moved back against the outgoing direction by the cap
            // overlap.
            leg.push_back(Along(point, corner.out, -Length(m_record.dCapOverlap)));
            dFrom = dAt;
        }
        else if (m_record.bBevel != 0 && corner.dAngle < Angle(m_record.dBevelAngle))
        {
            // The legs end where their square ends pass through the inner corner point.
            const double dHalf = corner.dAngle / 2.0 * PI / 180.0;
            // Half the width over tan of half the interior angle, held to what is left of each
            // leg. With width 40 this gives 20 at 90 degrees and about 34.6 at 60 degrees.
            const double dBack = std::min({m_dWidth / 2.0 / std::tan(dHalf), dAt - dFrom, centre.Length() - dAt});
            const double dOverlap = Length(m_record.dBevelOverlap);
            const DPoint end = centre.At(dAt - dBack), start = centre.At(dAt + dBack);
            close(dAt - dBack, {Along(end, corner.in, dOverlap)});
            const double dInside = corner.bInnerA ? m_dWidth / 2.0 : -m_dWidth / 2.0;  // along the right normals
            const DPoint rightIn = RightOf(corner.in), rightOut = RightOf(corner.out);
            const DPoint pivot = Along(end, rightIn, dInside);
            // The incoming leg's outer edge up to the corner, then straight across to the outgoing
            // leg's outer edge and on to start. That straight step cuts off the mitre.
            const CPolyline edge({Along(end, rightIn, -dInside), Along(point, rightIn, -dInside),
                                  Along(point, rightOut, -dInside), Along(start, rightOut, -dInside)});
            const CPolyline pivots({pivot, pivot, pivot, pivot});
            // The inner rail is four copies of the pivot, so the rungs fan out from it; the
            // column's length is the outer edge's.
            columns.push_back(SatinRails{corner.bInnerA ? pivots : edge, corner.bInnerA ? edge : pivots, true,
                                         edge.Length()});
            leg.push_back(Along(start, corner.out, -dOverlap));
            dFrom = dAt + dBack;
        }
    }
    close(centre.Length(), {});
    return columns;
}

// Example: outer (0,30), one neighbour (0,0), dMax 20. Then at(t) = (0, 30 - 30t) fits from t =
// 1/3, so outer ends near (0,20).
void CSmartCorner::Pull(DPoint& outer, const std::vector<DPoint>& neighbours, double dMax)
{
    if (neighbours.empty())
        return;
    DPoint middle{0.0, 0.0};
    for (const DPoint& p : neighbours)
    {
        middle.x += p.x / neighbours.size();
        middle.y += p.y / neighbours.size();
    }
    auto at = [&](double t) { return DPoint{outer.x + (middle.x - outer.x) * t, outer.y + (middle.y - outer.y) * t}; };
    auto fits = [&](const DPoint& p) {
        return std::all_of(neighbours.begin(), neighbours.end(),
                           [&](const DPoint& n) { return Distance(p, n) <= dMax; });
    };
    if (fits(outer))
        return;
    double dLow = 0.0, dHigh = 1.0;  // every stitch shrinks towards the middle, so the fitting ts are one interval
    // If even the middle does not fit, outer goes all the way to it. Otherwise dHigh always fits
    // and dLow never does.
    if (fits(at(dHigh)))
        for (int i = 0; i < PULL_STEPS; ++i)
        {
            const double dMid = (dLow + dHigh) / 2.0;
            (fits(at(dMid)) ? dHigh : dLow) = dMid;
        }
    outer = at(dHigh);
}

void CSmartCorner::Limit(const CPolyline& centre, std::vector<SatinRung>& rungs) const
{
    if (m_record.bOn == 0)
        return;
    const double dMax = std::max(MIN_LENGTH, Length(m_record.dMaxLength));
    for (const Corner& corner : Corners(centre))
    {
        const DPoint& point = centre.Points()[corner.nIndex];
        const double dSin = std::sin(corner.dAngle / 2.0 * PI / 180.0);
        // The mitred rung's length, with the sine held to at least 1/MITRE_LIMIT so near-hairpins
        // keep a bounded reach.
        const double dReach = m_dWidth / std::max(dSin, 1.0 / CSatinStitcher::MITRE_LIMIT);
        for (size_t j = 0; j < rungs.size(); ++j)
        {
            SatinRung& rung = rungs[j];
            if (!corner.bInnerA && Distance(rung.a, point) <= dReach)  // rail A outside: b before it, b of its own
            {
                // A bHalf rung lists only the previous rung's b.
                std::vector<DPoint> neighbours;
                if (j > 0)
                    neighbours.push_back(rungs[j - 1].b);
                if (!rung.bHalf)
                    neighbours.push_back(rung.b);
                Pull(rung.a, neighbours, dMax);
            }
            else if (corner.bInnerA && !rung.bHalf && Distance(rung.b, point) <= dReach)  // a of its own, a after
            {
                // Rail B outside: the neighbours are its own a and the next rung's a. A bHalf rung
                // is not pulled on this side.
                std::vector<DPoint> neighbours{rung.a};
                if (j + 1 < rungs.size())
                    neighbours.push_back(rungs[j + 1].a);
                Pull(rung.b, neighbours, dMax);
            }
        }
    }
}
