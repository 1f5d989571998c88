/*
 * Cuts each stroke of a letter, given as rungs that pair point indices on its two sides, into
 * columns: runs of rungs, each an end on side a and an end on side b. Lay turns a stroke's rungs
 * into two rails and a chain of arc-length pairs that advance along both rails. Corners and Breaks
 * pick where that chain is cut, and AddColumn builds each column between two cuts: mitred ends at
 * corners, ends squared at branch mouths, and parallel rungs where the square rungs would cross.
 * AddColumns links a stroke's columns end to end through nJoin, nOther and nOtherEnd, and marks
 * each branching end with the stroke it runs into. MeetBranches runs after every stroke has its
 * columns and turns those stroke indices into columns, splitting the column met when a branch
 * lands away from its ends.
 */
#include "CStrokeColumns.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Tolerance for lengths, curve parameters and denominators throughout.
const double TINY = 1e-9;
const int BISECTIONS = 8;           // halvings finding where a rung runs square
const double SQUARE_ENOUGH = 0.17;  // a rung slanting less from square to the sides' mean way (sine: 10 degrees)
const double TURNING = 0.1;         // radians: a corner's rungs turning less show no way
const double MOUTH_SLANT = 10.0;    // degrees a branch's mouth may lie off square and be sewn onto
const double SAME_REACH = 1e-3;     // logical units: a ray meets a rail this far beyond where it leaves the letter
const double SQUARE_WINDOW = 2.0;   // stroke widths along a rail that a square rung may lie from its corner or mouth

// b turned into the half turn round a.
double Unwrapped(double b, double a)
{
    // Adds or takes whole turns until b lies within half a turn of a, so that angles can be
    // compared or summed across the seam at PI. For example, b = 3.0 and a = -3.0 give b = 3.0 - 2
    // PI, about -3.28.
    while (b - a > PI)
        b -= 2.0 * PI;
    while (b - a < -PI)
        b += 2.0 * PI;
    return b;
}

// The arc length of the point of line between its points nFrom and nTo nearest to p.
double Nearest(const CPolyline& line, size_t nFrom, size_t nTo, const DPoint& p)
{
    const std::vector<DPoint>& points = line.Points();
    double dBest = HUGE_VAL, dAt = line.LengthAt(nFrom);
    // Tests each point from nFrom to nTo, and on each piece after it the foot of the perpendicular
    // from p when that foot falls strictly inside the piece; the closest wins, and ties keep the
    // earlier. For the piece (0,0)-(10,0) and p = (4,3), the ends lie 5 and about 6.7 away and the
    // foot at t = 0.4 lies 3 away, so the result is 4.
    for (size_t i = nFrom; i <= nTo; ++i)
    {
        const double d = Distance(points[i], p);
        if (d < dBest)
        {
            dBest = d;
            dAt = line.LengthAt(i);
        }
        if (i == nTo)
            break;
        const DPoint& u = points[i];
        const DPoint& v = points[i + 1];
        const double dLength2 = (v.x - u.x) * (v.x - u.x) + (v.y - u.y) * (v.y - u.y);
        // A piece of zero length has no foot, and its point was already tested.
        if (dLength2 <= 0.0)
            continue;
        const double t = ((p.x - u.x) * (v.x - u.x) + (p.y - u.y) * (v.y - u.y)) / dLength2;
        if (t <= 0.0 || t >= 1.0)
            continue;
        const DPoint foot{u.x + (v.x - u.x) * t, u.y + (v.y - u.y) * t};
        if (Distance(foot, p) < dBest)
        {
            dBest = Distance(foot, p);
            dAt = line.LengthAt(i) + t * std::sqrt(dLength2);
        }
    }
    return dAt;
}

// The way a rail runs at arc length s, over dArm either way.
DPoint RailDirection(const CPolyline& rail, double s, double dArm)
{
    // Takes the chord between the points dArm before and after s rather than the piece at s, so
    // small zigzags of the rail are smoothed over the arm; it falls back to the rail's own
    // direction when the two points coincide.
    const DPoint p0 = rail.At(s - dArm), p1 = rail.At(s + dArm);
    const double d = Distance(p0, p1);
    return d > 0.0 ? DPoint{(p1.x - p0.x) / d, (p1.y - p0.y) / d} : rail.DirectionAt(s);
}

// The arc length of the point of other, between its points nFrom and nTo and a piece beyond each, where a rung from
// own's point at arc length s runs square to the mean of both sides' directions there (the stroke's normal), so that
// rungs turn evenly round a curve and across a tapering stroke; the nearest point where no rung is square.
double Across(const CPolyline& own, double s, const CPolyline& other, size_t nFrom, size_t nTo, double dArm)
{
    const DPoint p = own.At(s);
    const double sNearest = Nearest(other, nFrom, nTo, p);
    // The arm is ARM times the distance across to the other rail, with a floor of one unit, so
    // wide strokes judge their sides' way over a longer stretch.
    const double dSideArm = std::max(1.0, dArm * Distance(p, other.At(sNearest)));
    const DPoint ownWay = RailDirection(own, s, dSideArm);
    // The dot product of the rung p -> q with the sum of both sides' unit directions. It is zero
    // when the rung is square to their mean, and its sign tells which way the rung leans, so a
    // sign change between two rail points brackets a square rung.
    const auto Slant = [&](double sOther) {
        const DPoint q = other.At(sOther);
        const DPoint otherWay = RailDirection(other, sOther, dSideArm);
        return (q.x - p.x) * (ownWay.x + otherWay.x) + (q.y - p.y) * (ownWay.y + otherWay.y);
    };
    // Sides running alike (a straight stroke of even width): the nearest point is square already.
    const DPoint nearest = other.At(sNearest);
    const DPoint nearestWay = RailDirection(other, sNearest, dSideArm);
    const double dMean = std::hypot(ownWay.x + nearestWay.x, ownWay.y + nearestWay.y) * Distance(p, nearest);
    // dMean is the largest the slant can be for this rung, so the test accepts the nearest point
    // when the cosine between the rung and the mean way is at most SQUARE_ENOUGH. When the two
    // ways cancel or the rung has no length, dMean is zero and the nearest point is taken; the
    // negated test also catches NaN.
    if (!(dMean > 0.0) || std::fabs(Slant(sNearest)) <= SQUARE_ENOUGH * dMean)
        return sNearest;
    // The other rail's points from a piece before the rungs' reach to a piece beyond.
    const size_t nLow = nFrom > 0 ? nFrom - 1 : 0, nHigh = std::min(nTo + 1, other.Points().size() - 1);
    double sBest = sNearest, dBest = HUGE_VAL;
    double sPrevious = other.LengthAt(nLow), fPrevious = Slant(sPrevious);
    // Each rail piece over which the slant changes sign holds a square rung. It is bisected
    // BISECTIONS times, narrowing it to 1/256 of the piece, and of all such roots the one nearest
    // sNearest is kept.
    for (size_t i = nLow + 1; i <= nHigh; ++i)
    {
        double lo = sPrevious, hi = other.LengthAt(i), fLo = fPrevious;
        sPrevious = hi;
        fPrevious = Slant(hi);
        // Pieces whose ends lean the same way are skipped; a slant of exactly zero counts with the
        // negative ones.
        if ((fLo <= 0.0) == (fPrevious <= 0.0))
            continue;
        for (int nStep = 0; nStep < BISECTIONS; ++nStep)
        {
            const double mid = (lo + hi) / 2.0, fMid = Slant(mid);
            if ((fMid <= 0.0) == (fLo <= 0.0))
            {
                lo = mid;
                fLo = fMid;
            }
            else
                hi = mid;
        }
        const double sRoot = (lo + hi) / 2.0;
        if (std::fabs(sRoot - sNearest) < dBest)
        {
            dBest = std::fabs(sRoot - sNearest);
            sBest = sRoot;
        }
    }
    return sBest;
}

// Where a ray from a point along a direction crosses the piece from a to b: t along the ray (beyond the point),
// u along the piece (0 at a, 1 at b); false when it does not.
bool Crossing(const DPoint& from, const DPoint& direction, const DPoint& a, const DPoint& b, double& t, double& u)
{
    // Solves from + t * direction = a + u * (b - a) with cross products; t is measured in units of
    // direction's length. For from (0,0), direction (1,0), a (2,-1) and b (2,1), the denominator
    // is 2, t = 2 and u = 0.5.
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double dDenominator = direction.x * ey - direction.y * ex;
    // A ray (nearly) parallel to the piece counts as not crossing it, even when it runs along it.
    if (std::fabs(dDenominator) < TINY)
        return false;
    const double wx = a.x - from.x, wy = a.y - from.y;
    t = (wx * ey - wy * ex) / dDenominator;
    u = (wx * direction.y - wy * direction.x) / dDenominator;
    // t must exceed TINY, so a piece through the ray's own start is not met at distance zero. u
    // may be exactly 0 or 1, so a ray through a shared point meets both of its pieces.
    return t > TINY && u >= 0.0 && u <= 1.0;
}

// Where a ray from a point along a direction meets a rail strictly between arc lengths sLow and sHigh, no farther
// than dReach (where it leaves the letter: a ray crossing a counter or a gap meets no rail of its stroke): the arc
// length in sAt, the nearest crossing; false when it meets none there.
bool RayMeets(const CPolyline& rail, const DPoint& from, const DPoint& direction, double sLow, double sHigh,
              double dReach, double& sAt)
{
    double dNearest = HUGE_VAL;
    const std::vector<DPoint>& p = rail.Points();
    for (size_t i = 0; i + 1 < p.size(); ++i)
    {
        double r = 0.0, u = 0.0;
        // Crossings past dReach (plus SAME_REACH of slack) are skipped, and so are those no nearer
        // than the best found so far.
        if (!Crossing(from, direction, p[i], p[i + 1], r, u) || r > dReach + SAME_REACH || r >= dNearest)
            continue;
        // The crossing's arc length, interpolated within the piece. The bounds are exclusive by
        // TINY, so a crossing at sLow or sHigh itself is not taken.
        const double s = rail.LengthAt(i) + u * (rail.LengthAt(i + 1) - rail.LengthAt(i));
        if (s > sLow + TINY && s < sHigh - TINY)
        {
            dNearest = r;
            sAt = s;
        }
    }
    // sAt is written only on success, so callers set it beforehand to the value they want when
    // nothing is met.
    return dNearest < HUGE_VAL;
}

// The angle a rail makes at arc length s, its arms dArm long: 180 degrees straight on.
double RailAngle(const CPolyline& rail, double s, double dArm)
{
    const DPoint p0 = rail.At(s - dArm), p1 = rail.At(s), p2 = rail.At(s + dArm);
    const double ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p2.x - p1.x, by = p2.y - p1.y;
    // When an arm has zero length there is no way to measure, and the point is taken as straight.
    if ((ax == 0.0 && ay == 0.0) || (bx == 0.0 && by == 0.0))
        return 180.0;
    // atan2 of the cross and dot products gives the turn between the arms. A right-angled corner
    // therefore yields 90, and a rail doubling back yields nearly 0.
    const double dTurn = std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180.0 / PI;
    return 180.0 - dTurn;
}

// A rail's points (consecutive repeats once) and, per rung, its point on the rail.
CPolyline Rail(const std::vector<DPoint>& points, const std::vector<CLetterStrokes::Rung>& rungs, bool bSideA,
               std::vector<size_t>& index)
{
    std::vector<DPoint> rail;
    int nLast = -1;
    index.clear();
    for (const CLetterStrokes::Rung& rung : rungs)
    {
        // Rungs that share a point on this side (a fan round it) add that point once and all map
        // to it. This is why later loops group rungs by equal index.
        const int p = bSideA ? rung.a : rung.b;
        if (p != nLast)
            rail.push_back(points[p]);
        nLast = p;
        index.push_back(rail.size() - 1);
    }
    return CPolyline(std::move(rail));
}
}  // namespace

CStrokeColumns::CStrokeColumns(const CLetterStrokes& strokes, const std::vector<DPoint>& points,
                               const std::vector<CPolyline>& outline, const CLetterConversion& rules)
    : m_points(points), m_outline(outline), m_rules(rules)
{
    // Every stroke's columns are made before MeetBranches, because a branch end names a stroke
    // whose columns must already exist to be searched.
    for (size_t s = 0; s < strokes.Strokes().size(); ++s)
        AddColumns(strokes.Strokes()[s], static_cast<int>(s));
    MeetBranches();
}

void CStrokeColumns::MeetBranches()
{
    for (size_t c = 0; c < m_columns.size(); ++c)
        for (int e = 0; e < 2; ++e)
        {
            if (m_columns[c].nJoin[e] != JOIN_BRANCH || m_columns[c].nOtherEnd[e] >= 0)
                continue;  // no branch, or one already met
            // Here nOther still holds the index of the stroke the branch runs into, as AddColumns
            // set it, not a column index.
            const int nStroke = m_columns[c].nOther[e];
            const DPoint end = Middle(e == 0 ? m_columns[c].a.front() : m_columns[c].a.back(),
                                      e == 0 ? m_columns[c].b.front() : m_columns[c].b.back());
            // nBest starts at the column count, meaning no candidate. The column of that stroke
            // whose middle line passes nearest the middle of the branch's end rung is chosen,
            // using the arc length Project returns and the distance it writes to d.
            size_t nBest = m_columns.size();
            double dBest = HUGE_VAL, sBest = 0.0;
            for (size_t o = 0; o < m_columns.size(); ++o)
            {
                if (m_columns[o].nStroke != nStroke || o == c)
                    continue;
                double d = 0.0;
                const double at = MiddleOf(o).Project(end, &d);
                if (d < dBest)
                {
                    dBest = d;
                    nBest = o;
                    sBest = at;
                }
            }
            // The end is freed first, so a branch whose stroke has no columns stays free instead
            // of keeping a stroke index in nOther.
            m_columns[c].nJoin[e] = JOIN_FREE;
            m_columns[c].nOther[e] = -1;
            if (nBest == m_columns.size())
                continue;  // the stroke it meets has no columns
            const double dLength = MiddleOf(nBest).Length();
            const double dHalf = WidthAt(nBest, sBest) / 2.0;
            int nOtherEnd = 0;
            // A landing within half the met column's width of either end joins that end. Farther
            // in, the column is split there, and the branch joins the start of the new second
            // piece, which Split appends last.
            if (sBest <= dHalf)
                nOtherEnd = 0;
            else if (dLength - sBest <= dHalf)
                nOtherEnd = 1;
            else
            {
                // Split appends to m_columns while the outer loop runs by index, so the new piece
                // is visited too. The new piece carries the old end-1 join, so an unmet branch
                // there is still met once, and the first piece's end 1 becomes an end join.
                Split(nBest, sBest);
                nBest = m_columns.size() - 1;
            }
            m_columns[c].nJoin[e] = JOIN_BRANCH;
            m_columns[c].nOther[e] = static_cast<int>(nBest);
            m_columns[c].nOtherEnd[e] = nOtherEnd;
        }
}

CPolyline CStrokeColumns::MiddleOf(size_t nColumn) const
{
    const Column& column = m_columns[nColumn];
    // Recomputed on each call from the rung middles, one point per rung, so its point i carries
    // rung i's arc length.
    std::vector<DPoint> middle;
    for (size_t i = 0; i < column.a.size(); ++i)
        middle.push_back(Middle(column.a[i], column.b[i]));
    return CPolyline(std::move(middle));
}

double CStrokeColumns::WidthAt(size_t nColumn, double s) const
{
    const Column& column = m_columns[nColumn];
    const CPolyline middle = MiddleOf(nColumn);
    size_t i = 0;
    // Takes the rung that starts the middle-line piece containing s, with no interpolation. With
    // rung middles at arc lengths 0, 5 and 10, s = 7 gives rung 1 and s = 5 gives rung 0.
    while (i + 1 < column.a.size() && middle.LengthAt(i + 1) < s)
        ++i;
    return Distance(column.a[i], column.b[i]);
}

void CStrokeColumns::Split(size_t nColumn, double s)
{
    Column& first = m_columns[nColumn];
    const CPolyline middle = MiddleOf(nColumn);
    // Finds the first rung i from 1 whose middle lies at or beyond s (or else the last rung), then
    // interpolates a rung on the piece before it. With middles at 0, 4 and 10 and s = 7, i = 2 and
    // t = 0.5, halfway between rungs 1 and 2.
    size_t i = 1;
    while (i + 1 < first.a.size() && middle.LengthAt(i) < s)
        ++i;
    const double dPiece = middle.LengthAt(i) - middle.LengthAt(i - 1);
    // t is clamped, so an s off the line gives a rung at one of the piece's ends; a piece of zero
    // length gives t = 0.
    const double t = dPiece > 0.0 ? std::min(1.0, std::max(0.0, (s - middle.LengthAt(i - 1)) / dPiece)) : 0.0;
    const DPoint a{first.a[i - 1].x + (first.a[i].x - first.a[i - 1].x) * t, first.a[i - 1].y + (first.a[i].y - first.a[i - 1].y) * t};
    const DPoint b{first.b[i - 1].x + (first.b[i].x - first.b[i - 1].x) * t, first.b[i - 1].y + (first.b[i].y - first.b[i - 1].y) * t};
    // The second piece gets the new rung followed by rungs i onward. The first keeps the rungs
    // before i and ends on the same new rung, so both pieces share it.
    Column second;
    second.nStroke = first.nStroke;
    second.a.push_back(a);
    second.b.push_back(b);
    second.a.insert(second.a.end(), first.a.begin() + static_cast<std::ptrdiff_t>(i), first.a.end());
    second.b.insert(second.b.end(), first.b.begin() + static_cast<std::ptrdiff_t>(i), first.b.end());
    first.a.resize(i);
    first.b.resize(i);
    first.a.push_back(a);
    first.b.push_back(b);
    const int nSecond = static_cast<int>(m_columns.size());
    // The second piece takes over the old end's join before the first piece's end is rewritten
    // below.
    second.nJoin[1] = first.nJoin[1];
    second.nOther[1] = first.nOther[1];
    second.nOtherEnd[1] = first.nOtherEnd[1];
    second.bMet[1] = first.bMet[1];
    // Whatever was joined to the column's last rung is joined to the second piece's.
    for (Column& column : m_columns)
        for (int e = 0; e < 2; ++e)
            if (column.nOther[e] == static_cast<int>(nColumn) && column.nOtherEnd[e] == 1)
                column.nOther[e] = nSecond;
    // The two pieces are joined end to start, and that join is marked met on both.
    first.nJoin[1] = JOIN_END;
    first.nOther[1] = nSecond;
    first.nOtherEnd[1] = 0;
    first.bMet[1] = true;
    second.bMet[0] = true;
    second.nJoin[0] = JOIN_END;
    second.nOther[0] = static_cast<int>(nColumn);
    second.nOtherEnd[0] = 1;
    m_columns.push_back(std::move(second));
}

double CStrokeColumns::Reach(const std::vector<CPolyline>& outline, const DPoint& from, const DPoint& direction)
{
    // The nearest distance along the ray at which it crosses any outline piece, in units of
    // direction's length, or HUGE_VAL when it crosses none.
    double dReach = HUGE_VAL;
    for (const CPolyline& ring : outline)
    {
        const std::vector<DPoint>& p = ring.Points();
        for (size_t i = 0; i + 1 < p.size(); ++i)
        {
            double t = 0.0, u = 0.0;
            if (Crossing(from, direction, p[i], p[i + 1], t, u))
                dReach = std::min(dReach, t);
        }
    }
    return dReach;
}

bool CStrokeColumns::Between(const Position& p, const Position& from, const Position& to)
{
    // True when p lies strictly between from and to on a chain that advances on both rails: no
    // coordinate outside their range, and p differs from each bound in at least one coordinate, so
    // both bounds are excluded.
    return p.a >= from.a && p.b >= from.b && p.a <= to.a && p.b <= to.b && (p.a > from.a || p.b > from.b) &&
           (p.a < to.a || p.b < to.b);
}

CStrokeColumns::Position CStrokeColumns::At(const Layout& layout, size_t nRung) const
{
    return Position{layout.railA.LengthAt(layout.ia[nRung]), layout.railB.LengthAt(layout.ib[nRung])};
}

double CStrokeColumns::Direction(const DPoint& a, const DPoint& b)
{
    // NaN marks a rung whose ends coincide; callers skip such rungs when tracking how rungs turn.
    return a.x == b.x && a.y == b.y ? NAN : std::atan2(b.y - a.y, b.x - a.x);
}

CStrokeColumns::Layout CStrokeColumns::Lay(const CLetterStrokes::Stroke& stroke) const
{
    Layout layout;
    // Each turn takes all rungs but the last, and one copy of the first closes the list. So n = 3
    // * nPeriod + 1, and rungs k and k + nPeriod come from the same rung.
    if (stroke.bClosed && stroke.rungs.size() > 2)
    {
        // Three turns of the ring, so that every corner of the middle one is seen whole.
        layout.nPeriod = stroke.rungs.size() - 1;
        for (int nTurn = 0; nTurn < 3; ++nTurn)
            layout.rungs.insert(layout.rungs.end(), stroke.rungs.begin(), stroke.rungs.end() - 1);
        layout.rungs.push_back(stroke.rungs.front());
    }
    else
        layout.rungs = stroke.rungs;
    layout.railA = Rail(m_points, layout.rungs, true, layout.ia);
    layout.railB = Rail(m_points, layout.rungs, false, layout.ib);
    const size_t n = layout.rungs.size();
    // Each rail point with the nearest point of the other rail among those its rungs reach.
    std::vector<Position> pairs{Position{}};
    // Rungs are grouped by the rail-A point they share. Across looks only among the rail-B points
    // of that group's rungs (plus a piece beyond each side) for the square partner; the second
    // loop does the same from rail B.
    for (size_t i = 0; i < n;)
    {
        size_t j = i;
        while (j + 1 < n && layout.ia[j + 1] == layout.ia[i])
            ++j;
        const double sA = layout.railA.LengthAt(layout.ia[i]);
        pairs.push_back(Position{sA, Across(layout.railA, sA, layout.railB, layout.ib[i], layout.ib[j], ARM)});
        i = j + 1;
    }
    for (size_t i = 0; i < n;)
    {
        size_t j = i;
        while (j + 1 < n && layout.ib[j + 1] == layout.ib[i])
            ++j;
        const double sB = layout.railB.LengthAt(layout.ib[i]);
        pairs.push_back(Position{Across(layout.railB, sB, layout.railA, layout.ia[i], layout.ia[j], ARM), sB});
        i = j + 1;
    }
    pairs.push_back(Position{layout.railA.Length(), layout.railB.Length()});
    // Ordering by a + b, then by a, interleaves the pairs found from both rails into one sequence
    // along the stroke.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Position& x, const Position& y) {
        return x.a + x.b < y.a + y.b || (x.a + x.b == y.a + y.b && x.a < y.a);
    });
    // A pair is kept only when both coordinates advance from the last kept one, at least one of
    // them strictly, so the chain's rungs never cross. For example, after (2, 3) the pair (4, 2)
    // is dropped but (4, 5) is kept.
    for (const Position& pair : pairs)
        if (layout.pairs.empty() || (pair.a >= layout.pairs.back().a && pair.b >= layout.pairs.back().b &&
                                     (pair.a > layout.pairs.back().a || pair.b > layout.pairs.back().b)))
            layout.pairs.push_back(pair);
    // Runs before pairA and pairB are filled, so the pairs it inserts get points too and the three
    // vectors stay aligned by index.
    KeepRailPoints(layout, true);
    KeepRailPoints(layout, false);
    for (const Position& pair : layout.pairs)
    {
        layout.pairA.push_back(A(layout, pair));
        layout.pairB.push_back(B(layout, pair));
    }
    // along holds, for each rung of the layout, the distance walked along the rung middles from
    // the first rung; Corners uses it to measure the room between corners.
    layout.along.push_back(0.0);
    for (size_t i = 1; i < n; ++i)
    {
        const DPoint m0 = Middle(RungA(layout, i - 1), RungB(layout, i - 1));
        const DPoint m1 = Middle(RungA(layout, i), RungB(layout, i));
        layout.along.push_back(layout.along.back() + Distance(m0, m1));
    }
    return layout;
}

void CStrokeColumns::KeepRailPoints(Layout& layout, bool bRailA)
{
    const CPolyline& rail = bRailA ? layout.railA : layout.railB;
    std::vector<Position>& pairs = layout.pairs;
    auto Own = [&](const Position& p) { return bRailA ? p.a : p.b; };
    auto Other = [&](const Position& p) { return bRailA ? p.b : p.a; };
    size_t k = 0;
    for (size_t i = 0; i < rail.Points().size(); ++i)
    {
        const double s = rail.LengthAt(i);
        // k moves to the last pair at or before this rail point. The rail's points are visited in
        // order and pairs are only added, so one pass suffices.
        while (k + 1 < pairs.size() && Own(pairs[k + 1]) <= s)
            ++k;
        // Skipped when no pair follows k, or when the point already has a pair within TINY.
        if (k + 1 >= pairs.size() || std::fabs(Own(pairs[k]) - s) <= TINY || Own(pairs[k]) > s)
            continue;
        // A rail point no pair kept (its own went back on the other side) is paired between its neighbours.
        const Position& low = pairs[k];
        const Position& high = pairs[k + 1];
        // Own(low) < s < Own(high) here, so the division is by a positive length. With pairs (0,
        // 0) and (4, 6) and a rail-A point at 2, u = 0.5 and (2, 3) is inserted, which keeps the
        // chain advancing on both rails.
        const double u = (s - Own(low)) / (Own(high) - Own(low));
        const double sOther = Other(low) + (Other(high) - Other(low)) * u;
        pairs.insert(pairs.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                     bRailA ? Position{s, sOther} : Position{sOther, s});
        // k steps onto the inserted pair, so the next rail point is compared with it.
        ++k;
    }
}

std::vector<CStrokeColumns::Cut> CStrokeColumns::Corners(const Layout& layout, bool bClosed) const
{
    std::vector<Cut> candidates;
    const size_t n = layout.rungs.size();
    // A corner angle that is zero, negative or NaN turns corner finding off.
    if (!(m_rules.dCornerAngle > 0.0))
        return candidates;
    for (bool bSideA : {true, false})
    {
        const std::vector<size_t>& index = bSideA ? layout.ia : layout.ib;
        const CPolyline& rail = bSideA ? layout.railA : layout.railB;
        // Each group of rungs sharing one point on this rail is a fan round that point: a
        // candidate corner with the point as its pivot.
        for (size_t i = 0; i < n;)
        {
            size_t j = i;
            while (j + 1 < n && index[j + 1] == index[i])
                ++j;
            const size_t nFirst = i, nLast = j;
            i = j + 1;
            // A closed stroke looks only at groups starting in its middle turn, whose neighbours
            // in the other turns show each corner whole. An open stroke skips the groups holding
            // its first or last rung.
            if (bClosed ? nFirst < layout.nPeriod || nFirst >= 2 * layout.nPeriod : nFirst == 0 || nLast + 1 == n)
                continue;
            const size_t nMiddle = (nFirst + nLast) / 2;
            const double dWidth = Distance(RungA(layout, nMiddle), RungB(layout, nMiddle));
            const DPoint& corner = rail.Points()[index[nFirst]];
            if (!bClosed && (Distance(corner, Middle(RungA(layout, 0), RungB(layout, 0))) < dWidth ||
                             Distance(corner, Middle(RungA(layout, n - 1), RungB(layout, n - 1))) < dWidth))
                continue;  // part of the stroke's end
            // The arm follows the stroke's width at the fan's middle rung, with a floor of one
            // unit. Only points whose rail angle is below dCornerAngle degrees count.
            const double dArm = std::max(1.0, ARM * dWidth);
            if (RailAngle(rail, rail.LengthAt(index[nFirst]), dArm) >= m_rules.dCornerAngle)
                continue;
            // dTurn sums the rungs' changes of direction across the fan, each unwrapped against
            // the running total. Its sign tells which way the rungs sweep, and it may pass half a
            // turn.
            double dFirst = NAN, dTurn = 0.0;
            for (size_t k = nFirst; k <= nLast; ++k)
            {
                const double d = Direction(RungA(layout, k), RungB(layout, k));
                if (std::isnan(d))
                    continue;
                if (std::isnan(dFirst))
                    dFirst = d;
                dTurn = Unwrapped(d, dFirst + dTurn) - dFirst;
            }
            candidates.push_back(Cut{Position{}, nFirst, nLast, dTurn, bSideA});
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Cut& x, const Cut& y) { return x.nFirst < y.nFirst; });
    // Overlapping corners make one, placed by the one the rungs turn most about; but corners turning opposite ways
    // (the two turns of a short zigzag) stay two.
    std::vector<Cut> cuts;
    size_t nReach = 0;
    double dWay = 0.0;  // the way the corner being gathered turns
    for (const Cut& candidate : candidates)
    {
        // A candidate joins the corner being gathered when its rungs touch or overlap those
        // gathered (nFirst at most one past nReach) and it does not sweep against dWay. A dWay of
        // zero, left by fans turning less than TURNING, accepts either way.
        if (!cuts.empty() && candidate.nFirst <= nReach + 1 && candidate.dSweep * dWay >= 0.0)
        {
            // The gathered corner becomes the candidate with the larger sweep, fan range included;
            // nReach alone keeps how far all the gathered rungs reach.
            if (std::fabs(candidate.dSweep) > std::fabs(cuts.back().dSweep))
                cuts.back() = candidate;
            if (std::fabs(candidate.dSweep) > TURNING)
                dWay = candidate.dSweep;
            nReach = std::max(nReach, candidate.nLast);
            continue;
        }
        cuts.push_back(candidate);
        nReach = candidate.nLast;
        dWay = std::fabs(candidate.dSweep) > TURNING ? candidate.dSweep : 0.0;
    }
    // For a closed stroke, the length of one turn along the middles. It reaches from the first
    // corner back to the previous turn's last corner, and from the last corner on to the next
    // turn's first.
    const double dTurnLength = bClosed ? layout.along[2 * layout.nPeriod] - layout.along[layout.nPeriod] : 0.0;
    for (size_t k = 0; k < cuts.size(); ++k)
    {
        auto Centre = [&](size_t c) { return layout.along[(cuts[c].nFirst + cuts[c].nLast) / 2]; };
        const double dHere = Centre(k);
        // A corner's centre is the along distance of its middle rung. dBefore and dAfter are the
        // distances to the neighbours' centres, or to the stroke's ends when it is open.
        // OntoOuterCorner runs after PlaceCorner because it starts from the position PlaceCorner
        // sets.
        const double dBefore = k > 0 ? Centre(k - 1) : bClosed ? Centre(cuts.size() - 1) - dTurnLength : 0.0;
        const double dAfter = k + 1 < cuts.size() ? Centre(k + 1) : bClosed ? Centre(0) + dTurnLength : layout.along.back();
        PlaceCorner(layout, cuts[k], dHere - dBefore, dAfter - dHere);
        OntoOuterCorner(layout, cuts[k]);
    }
    return cuts;
}

void CStrokeColumns::PlaceCorner(const Layout& layout, Cut& cut, double dBefore, double dAfter) const
{
    // The fan's sweep is cut at dCornerFactor of it when there is at least as much room before the
    // corner as after, and at the complement otherwise.
    const double dShare = dBefore >= dAfter ? m_rules.dCornerFactor : 1.0 - m_rules.dCornerFactor;
    std::vector<size_t> rungs;
    std::vector<double> turns;
    double dFirst = NAN;
    for (size_t k = cut.nFirst; k <= cut.nLast; ++k)
    {
        const double d = Direction(RungA(layout, k), RungB(layout, k));
        if (std::isnan(d))
            continue;
        if (std::isnan(dFirst))
            dFirst = d;
        // turns holds, for each rung with a direction, its sweep from the fan's first such rung,
        // unwrapped against the previous entry; rungs maps each entry back to its rung.
        turns.push_back(Unwrapped(d, dFirst + (turns.empty() ? 0.0 : turns.back())) - dFirst);
        rungs.push_back(k);
    }
    // The middle rung is the default. It is kept when fewer than two rungs have a direction or the
    // fan does not turn.
    cut.at = At(layout, (cut.nFirst + cut.nLast) / 2);
    if (turns.size() < 2 || std::fabs(turns.back()) < TINY)
        return;
    const double dTarget = dShare * turns.back();
    // The cut goes where the sweep first reaches dTarget, interpolated between the two rungs
    // around it. With turns 0, 0.3 and 0.9 and dShare 0.5, dTarget is 0.45 and is reached at the
    // third entry, so u = (0.45 - 0.3) / 0.6 = 0.25 of the way from the second rung's position to
    // the third's.
    for (size_t k = 1; k < turns.size(); ++k)
    {
        const bool bPassed = turns.back() > 0.0 ? turns[k] >= dTarget : turns[k] <= dTarget;
        if (!bPassed)
            continue;
        const double dSpan = turns[k] - turns[k - 1];
        const double u = std::fabs(dSpan) > TINY ? std::min(1.0, std::max(0.0, (dTarget - turns[k - 1]) / dSpan)) : 1.0;
        const Position p = At(layout, rungs[k - 1]), q = At(layout, rungs[k]);
        cut.at = Position{p.a + (q.a - p.a) * u, p.b + (q.b - p.b) * u};
        return;
    }
    // Reached only when no rung gets to the target, as when dShare exceeds 1.
    cut.at = At(layout, rungs.back());
}

void CStrokeColumns::OntoOuterCorner(const Layout& layout, Cut& cut) const
{
    // The outer rail is the one facing the pivot. Only the outer rail's coordinate of the cut
    // moves; the pivot's stays.
    const CPolyline& outer = cut.bPivotA ? layout.railB : layout.railA;
    const Position first = At(layout, cut.nFirst), last = At(layout, cut.nLast);
    const double sLow = cut.bPivotA ? first.b : first.a, sHigh = cut.bPivotA ? last.b : last.a;
    double& sCut = cut.bPivotA ? cut.at.b : cut.at.a;
    const DPoint pivot = cut.bPivotA ? A(layout, cut.at) : B(layout, cut.at);
    // The search takes outer rail points strictly inside the fan's range on that rail, and within
    // OUTER_CORNER times the cut rung's length of the placed cut.
    const double dReach = OUTER_CORNER * Distance(pivot, outer.At(sCut));
    // Starting dSharpest at OUTER_ANGLE means only points sharper than that can take the cut. When
    // there are none, the cut stays where PlaceCorner put it.
    double dSharpest = OUTER_ANGLE, sBest = sCut;
    for (size_t i = 0; i < outer.Points().size(); ++i)
    {
        const double sAt = outer.LengthAt(i);
        if (sAt <= sLow || sAt >= sHigh || std::fabs(sAt - sCut) > dReach)
            continue;
        const double dAngle = RailAngle(outer, sAt, std::max(1.0, dReach / 2.0));
        if (dAngle < dSharpest)
        {
            dSharpest = dAngle;
            sBest = sAt;
        }
    }
    sCut = sBest;
}

std::vector<CStrokeColumns::Position> CStrokeColumns::Breaks(const Layout& layout, const Position& from,
                                                             const Position& to) const
{
    std::vector<Position> breaks;
    // A break angle that is zero, negative or NaN adds no breaks.
    if (!(m_rules.dBreakAngle > 0.0))
        return breaks;
    // The cuts' rungs and the pairs between them.
    std::vector<Position> positions{from};
    std::vector<DPoint> a{A(layout, from)}, b{B(layout, from)};
    for (size_t k = 0; k < layout.pairs.size(); ++k)
        if (Between(layout.pairs[k], from, to))
        {
            positions.push_back(layout.pairs[k]);
            a.push_back(layout.pairA[k]);
            b.push_back(layout.pairB[k]);
        }
    positions.push_back(to);
    a.push_back(A(layout, to));
    b.push_back(B(layout, to));
    // along measures the distance between the middles of consecutive rungs, starting from from.
    std::vector<double> along{0.0};
    for (size_t k = 1; k < positions.size(); ++k)
        along.push_back(along.back() + Distance(Middle(a[k - 1], b[k - 1]), Middle(a[k], b[k])));
    const double dLimit = m_rules.dBreakAngle * PI / 180.0;
    double dStart = NAN, dLast = NAN, dCut = 0.0;
    // The last position (to) is never a break, and rungs with no direction are skipped.
    for (size_t k = 0; k + 1 < positions.size(); ++k)
    {
        const double d = Direction(a[k], b[k]);
        if (std::isnan(d))
            continue;
        // dLast follows the rung direction unwrapped step by step, so the turn from dStart is
        // measured continuously, even past half a turn.
        dLast = std::isnan(dLast) ? d : Unwrapped(d, dLast);
        if (std::isnan(dStart))
            dStart = dLast;
        const double dWidth = Distance(a[k], b[k]);
        // A break needs a turn of at least dLimit since the last break or from, and at least this
        // rung's width of middle line back to the last break or from and on to to. With
        // dBreakAngle 30, dLimit is about 0.524 radians.
        if (std::fabs(dLast - dStart) >= dLimit && along[k] - dCut >= dWidth && along.back() - along[k] >= dWidth)
        {
            breaks.push_back(positions[k]);
            dStart = dLast;
            dCut = along[k];
        }
    }
    return breaks;
}

CStrokeColumns::Position CStrokeColumns::Square(const Layout& layout, const Bound& corner, bool bEnd) const
{
    // A column ending at the corner takes its square rung from the fan's first rung, and one
    // starting there from its last, so the rung stands on the run before or after the corner.
    const Position rung = At(layout, bEnd ? corner.nFirst : corner.nLast);
    const bool bPivotA = corner.bPivotA;
    const CPolyline& pivotRail = bPivotA ? layout.railA : layout.railB;
    const CPolyline& outer = bPivotA ? layout.railB : layout.railA;
    const double sPivot = bPivotA ? rung.a : rung.b, sRung = bPivotA ? rung.b : rung.a;
    const double sCut = bPivotA ? corner.at.b : corner.at.a;
    // Square to the pivot's side as it runs into the corner (or out of it).
    const DPoint pivot = pivotRail.At(sPivot);
    const double dStep = std::min(1.0, pivotRail.Length() / 2.0);
    // The side's way is read dStep (at most one unit) before the pivot when arriving and after it
    // when leaving, so the turn at the pivot itself does not tilt it.
    const DPoint side = pivotRail.DirectionAt(bEnd ? sPivot - dStep : sPivot + dStep);
    DPoint out{-side.y, side.x};
    const DPoint rungOuter = outer.At(sRung);
    // out is turned towards the outer rail's end of the corner's rung.
    if (out.x * (rungOuter.x - pivot.x) + out.y * (rungOuter.y - pivot.y) < 0.0)
        out = DPoint{-out.x, -out.y};
    double sSquare = sRung;
    // Within a few widths of the corner's own rung: a ray meeting the rail farther on has crossed another stroke.
    const double dWindow = SQUARE_WINDOW * Distance(pivot, rungOuter);
    // The search runs from the window's far side up to the cut when arriving, or from the cut out
    // to the window when leaving, and ignores crossings past where the ray leaves the letter. When
    // nothing is met, sSquare stays at the corner rung's own outer point.
    RayMeets(outer, pivot, out, bEnd ? sRung - dWindow : sCut, bEnd ? sCut : sRung + dWindow,
             Reach(m_outline, pivot, out), sSquare);
    // The pivot's coordinate is unchanged; only the outer one moves.
    return bPivotA ? Position{sPivot, sSquare} : Position{sSquare, sPivot};
}

void CStrokeColumns::Mitre(const Layout& layout, const Bound& corner, bool bEnd, Column& column) const
{
    const bool bPivotA = corner.bPivotA;
    const Position square = Square(layout, corner, bEnd);
    const CPolyline& outer = bPivotA ? layout.railB : layout.railA;
    const double s0 = bPivotA ? square.b : square.a, s1 = bPivotA ? corner.at.b : corner.at.a;
    const DPoint pivot = bPivotA ? A(layout, square) : B(layout, square);
    const DPoint from = outer.At(s0), cut = outer.At(s1);
    // from is the square rung's outer end. across runs from it to the pivot, and along, square to
    // across, points into the corner, so the pivot lies at depth zero and the cut at depth dDepth.
    const double dWidth = Distance(from, pivot);
    // Across the column as its last square rung runs; along it, into the corner.
    const DPoint across{(pivot.x - from.x) / dWidth, (pivot.y - from.y) / dWidth};
    DPoint along{-across.y, across.x};
    if (along.x * (cut.x - from.x) + along.y * (cut.y - from.y) < 0.0)
        along = DPoint{-along.x, -along.y};
    const double dDepth = along.x * (cut.x - from.x) + along.y * (cut.y - from.y);
    std::vector<DPoint> inner, outside;
    if (dWidth > TINY && dDepth > TINY)
    {
        // The outline's points between the square rung and the cut, each the end of a rung parallel to the square one
        // whose other end lies on the cut.
        std::vector<DPoint> points{from};
        for (size_t i = 0; i < outer.Points().size(); ++i)
            if (outer.LengthAt(i) > std::min(s0, s1) + TINY && outer.LengthAt(i) < std::max(s0, s1) - TINY)
                points.push_back(outer.Points()[i]);
        if (s1 < s0)
            std::reverse(points.begin() + 1, points.end());
        points.push_back(cut);
        double dLast = -1.0;
        // A kept outline point at depth h up to dDepth is paired with the point at fraction h /
        // dDepth of the segment pivot -> cut, which has the same depth, so its rung runs parallel
        // to the square rung. The cut itself is paired with itself, so the column narrows to that
        // point.
        for (size_t k = 0; k < points.size() && dLast < dDepth - TINY; ++k)
        {
            // A point turning back is left out; one as deep as the cut ends the column on a rung along the outline.
            const DPoint& p = points[k];
            const double h = along.x * (p.x - from.x) + along.y * (p.y - from.y);
            if (!(h > dLast))
                continue;
            const double u = std::min(1.0, std::max(0.0, h / dDepth));
            outside.push_back(p);
            inner.push_back(DPoint{pivot.x + (cut.x - pivot.x) * u, pivot.y + (cut.y - pivot.y) * u});
            dLast = h;
        }
    }
    else
    {
        // No square rung to keep parallel: the corner's own rungs up to the cut.
        const Position& low = bEnd ? square : corner.at;
        const Position& high = bEnd ? corner.at : square;
        std::vector<Position> positions{low};
        for (const Position& pair : layout.pairs)
            if (Between(pair, low, high))
                positions.push_back(pair);
        positions.push_back(high);
        // Both branches build from the square rung towards the cut. Here the positions are put in
        // that order when the column starts at the corner, and all lists are reversed together
        // below.
        if (!bEnd)
            std::reverse(positions.begin(), positions.end());
        for (const Position& at : positions)
        {
            inner.push_back(bPivotA ? A(layout, at) : B(layout, at));
            outside.push_back(bPivotA ? B(layout, at) : A(layout, at));
        }
    }
    // A column starting at the corner needs its rungs from the cut to the square rung, so the
    // lists are reversed before they are appended.
    if (!bEnd)
    {
        std::reverse(inner.begin(), inner.end());
        std::reverse(outside.begin(), outside.end());
    }
    // Inner points lie on the pivot's rail, so they are side A when the pivot is on rail A and
    // side B otherwise.
    const std::vector<DPoint>& a = bPivotA ? inner : outside;
    const std::vector<DPoint>& b = bPivotA ? outside : inner;
    column.a.insert(column.a.end(), a.begin(), a.end());
    column.b.insert(column.b.end(), b.begin(), b.end());
}

CStrokeColumns::Position CStrokeColumns::MouthSquare(const Layout& layout, const Bound& mouth, bool bEnd) const
{
    const DPoint a = A(layout, mouth.at), b = B(layout, mouth.at);
    const double dWidth = Distance(a, b);
    // A mouth rung of no width (or NaN width) is used as it stands.
    if (!(dWidth > TINY))
        return mouth.at;
    // The stroke's way towards its mouth, along both sides over a width before it.
    const double sA = mouth.at.a, sB = mouth.at.b, dBack = bEnd ? -dWidth : dWidth;
    // Each side's way is the unit vector from its point a width back inside the stroke to the
    // mouth rung's end. dBack is negative at the stroke's end, where the inside lies at smaller
    // arc lengths.
    const DPoint wayA = Unit(layout.railA.At(sA + dBack), a), wayB = Unit(layout.railB.At(sB + dBack), b);
    const DPoint way = Unit(DPoint{}, DPoint{wayA.x + wayB.x, wayA.y + wayB.y});
    if (way.x == 0.0 && way.y == 0.0)
        return mouth.at;
    // The corner lying farther back is where the square rung starts.
    const double dDepthA = a.x * way.x + a.y * way.y, dDepthB = b.x * way.x + b.y * way.y;
    // The mouth counts as square when its ends' depths along the way differ by at most
    // tan(MOUTH_SLANT) times its width, about 0.176 of it; it is then kept as it is.
    if (std::fabs(dDepthA - dDepthB) <= std::tan(MOUTH_SLANT * PI / 180.0) * dWidth)
        return mouth.at;
    // The end lying farther back is the pivot. The ray goes across towards the other end and must
    // meet the other rail within SQUARE_WINDOW widths before the mouth (at the stroke's end) or
    // after it (at its start), without leaving the letter.
    const bool bPivotA = dDepthA < dDepthB;
    const DPoint& pivot = bPivotA ? a : b;
    const CPolyline& other = bPivotA ? layout.railB : layout.railA;
    DPoint across{-way.y, way.x};
    const DPoint toOther{(bPivotA ? b : a).x - pivot.x, (bPivotA ? b : a).y - pivot.y};
    if (across.x * toOther.x + across.y * toOther.y < 0.0)
        across = DPoint{-across.x, -across.y};
    const double sMouth = bPivotA ? sB : sA;
    double sSquare = sMouth;
    const double dWindow = SQUARE_WINDOW * dWidth;
    if (!RayMeets(other, pivot, across, bEnd ? sMouth - dWindow : sMouth, bEnd ? sMouth : sMouth + dWindow,
                  Reach(m_outline, pivot, across), sSquare))
        return mouth.at;
    // Only the other rail's coordinate moves; a ray that meets nothing leaves the mouth as it is.
    return bPivotA ? Position{sA, sSquare} : Position{sSquare, sB};
}

void CStrokeColumns::Parallel(const Layout& layout, const Position& from, const Position& to, Column& column,
                              const DPoint* pAcross) const
{
    // The column's outline: the bound it starts from, rail A on to the other bound, rail B back.
    std::vector<DPoint> ring{A(layout, from)};
    for (size_t i = 0; i < layout.railA.Points().size(); ++i)
        if (layout.railA.LengthAt(i) > from.a + TINY && layout.railA.LengthAt(i) < to.a - TINY)
            ring.push_back(layout.railA.Points()[i]);
    ring.push_back(A(layout, to));
    ring.push_back(B(layout, to));
    for (size_t i = layout.railB.Points().size(); i-- > 0;)
        if (layout.railB.LengthAt(i) > from.b + TINY && layout.railB.LengthAt(i) < to.b - TINY)
            ring.push_back(layout.railB.Points()[i]);
    ring.push_back(B(layout, from));
    // Along: from the middle of one bound to the other's; across, from side A to side B.
    DPoint along = Unit(Middle(A(layout, from), B(layout, from)), Middle(A(layout, to), B(layout, to)));
    if (along.x == 0.0 && along.y == 0.0)
        along = Unit(A(layout, from), B(layout, from));
    // With pAcross given, along is set square to it, keeping the sense of the way just found, so
    // every rung comes out parallel to *pAcross.
    if (pAcross != nullptr)
    {
        const DPoint way = along;
        along = DPoint{pAcross->y, -pAcross->x};
        if (along.x * way.x + along.y * way.y < 0.0)
            along = DPoint{-along.x, -along.y};
    }
    // across points from side A to side B, judged by the sum of both bounds' rungs, so the lowest
    // across value gives the A end.
    DPoint across{-along.y, along.x};
    const DPoint side{B(layout, from).x - A(layout, from).x + B(layout, to).x - A(layout, to).x,
                      B(layout, from).y - A(layout, from).y + B(layout, to).y - A(layout, to).y};
    if (across.x * side.x + across.y * side.y < 0.0)
        across = DPoint{-across.x, -across.y};
    auto Along = [&](const DPoint& p) { return p.x * along.x + p.y * along.y; };
    auto Across = [&](const DPoint& p) { return p.x * across.x + p.y * across.y; };
    // Every ring point's along coordinate becomes a station. Stations within TINY of the last one
    // used are skipped, so the rungs stand at distinct along positions.
    std::vector<double> stations;
    for (const DPoint& p : ring)
        stations.push_back(Along(p));
    std::sort(stations.begin(), stations.end());
    double dLast = -HUGE_VAL;
    for (double t : stations)
    {
        if (t <= dLast + TINY)
            continue;
        dLast = t;
        // Where the rung at t crosses the outline: its ends the nearest to side A and to side B.
        double uLow = HUGE_VAL, uHigh = -HUGE_VAL;
        // Every ring edge spanning t adds its across value at t; the lowest gives the A end and
        // the highest the B end. An edge with both ends at the same along value adds both ends,
        // which is what the second value in the list is for.
        for (size_t i = 0, n = ring.size(); i < n; ++i)
        {
            const DPoint& p = ring[i];
            const DPoint& q = ring[(i + 1) % n];
            const double tp = Along(p), tq = Along(q);
            if (t < std::min(tp, tq) - TINY || t > std::max(tp, tq) + TINY)
                continue;
            const double w = std::fabs(tq - tp) > TINY ? std::min(1.0, std::max(0.0, (t - tp) / (tq - tp))) : 0.0;
            for (double u : {Across(p) + (Across(q) - Across(p)) * w,
                             std::fabs(tq - tp) > TINY ? Across(p) + (Across(q) - Across(p)) * w : Across(q)})
            {
                uLow = std::min(uLow, u);
                uHigh = std::max(uHigh, u);
            }
        }
        // No edge spanned this station, so no rung stands there.
        if (uLow > uHigh)
            continue;
        column.a.push_back(DPoint{along.x * t + across.x * uLow, along.y * t + across.y * uLow});
        column.b.push_back(DPoint{along.x * t + across.x * uHigh, along.y * t + across.y * uHigh});
    }
}

void CStrokeColumns::MouthRungs(const Layout& layout, const Position& from, const Position& to, const Position& square,
                                Column& column) const
{
    // The rungs between a mouth and its square rung are all laid parallel to that square rung,
    // with Parallel taking the square rung's position as one bound.
    const DPoint across = Unit(A(layout, square), B(layout, square));
    Column part;
    Parallel(layout, from, to, part, &across);
    column.a.insert(column.a.end(), part.a.begin(), part.a.end());
    column.b.insert(column.b.end(), part.b.begin(), part.b.end());
}

void CStrokeColumns::AddColumn(const Layout& layout, const Bound& from, const Bound& to, int nStroke)
{
    // A corner's square rung or a branch mouth's square rung marks where the column's run of the
    // layout's own pairs starts and ends; a plain bound uses its own position.
    const Position start = from.IsCorner() ? Square(layout, from, false)
                           : from.bMouth   ? MouthSquare(layout, from, false)
                                           : from.at;
    const Position end = to.IsCorner() ? Square(layout, to, true) : to.bMouth ? MouthSquare(layout, to, true) : to.at;
    // Bounds that do not advance on either rail by more than TINY give no column.
    if (!(to.at.a > from.at.a + TINY || to.at.b > from.at.b + TINY))
        return;
    // Mitring needs the two square rungs not to cross, with start lying at or before end on both
    // rails.
    const bool bMitres = start.a <= end.a && start.b <= end.b;
    Column column;
    column.nStroke = nStroke;
    if (!bMitres)  // corners too close for a square rung between them, or a corner near the stroke's end (a hook)
    {
        Parallel(layout, from.at, to.at, column);
        m_columns.push_back(std::move(column));
        return;
    }
    if (from.IsCorner())
        Mitre(layout, from, false, column);
    else if (from.bMouth && (start.a > from.at.a + TINY || start.b > from.at.b + TINY))
        MouthRungs(layout, from.at, start, start, column);
    else
    {
        // A plain bound, or a mouth whose square rung stayed on it, opens the column with the
        // bound's own rung.
        column.a.push_back(A(layout, from.at));
        column.b.push_back(B(layout, from.at));
    }
    // Between the end rungs, the column is filled with the layout's pairs lying strictly between
    // the two square rungs.
    for (size_t p = 0; p < layout.pairs.size(); ++p)
        if (Between(layout.pairs[p], start, end))
        {
            column.a.push_back(layout.pairA[p]);
            column.b.push_back(layout.pairB[p]);
        }
    if (to.IsCorner())
        Mitre(layout, to, true, column);
    else if (to.bMouth && (end.a < to.at.a - TINY || end.b < to.at.b - TINY))
        MouthRungs(layout, end, to.at, end, column);
    else
    {
        column.a.push_back(A(layout, to.at));
        column.b.push_back(B(layout, to.at));
    }
    m_columns.push_back(std::move(column));
}

void CStrokeColumns::AddColumns(const CLetterStrokes::Stroke& stroke, int nStroke)
{
    const Layout layout = Lay(stroke);
    const size_t n = layout.rungs.size();
    // A stroke with fewer than two rungs gets no columns.
    if (n < 2)
        return;
    const bool bClosed = layout.nPeriod > 0;
    const std::vector<Cut> corners = Corners(layout, bClosed);
    std::vector<Bound> bounds;
    if (bClosed)
    {
        const size_t m = layout.nPeriod;
        const Position start = At(layout, m), turn = At(layout, 2 * m);
        const Position period{turn.a - start.a, turn.b - start.b};
        if (corners.empty())
        {
            size_t nLowest = m;  // y grows downwards
            // With no corners, a closed stroke is cut at the rung of its middle turn whose middle
            // has the largest y.
            for (size_t k = m; k < 2 * m; ++k)
                if (Middle(RungA(layout, k), RungB(layout, k)).y > Middle(RungA(layout, nLowest), RungB(layout, nLowest)).y)
                    nLowest = k;
            bounds.push_back(Bound{At(layout, nLowest)});
        }
        for (const Cut& cut : corners)
            bounds.push_back(Bound{cut.at, static_cast<int>(cut.nFirst), static_cast<int>(cut.nLast), cut.bPivotA});
        // The first bound once more, a turn on.
        Bound last = bounds.front();
        // The copy lies one turn on: its position moves by a whole turn's arc length on both rails
        // and, for a corner, its fan moves by nPeriod rungs. So the last column ends where the
        // first starts, a turn later.
        last.at = Position{last.at.a + period.a, last.at.b + period.b};
        if (last.IsCorner())
        {
            last.nFirst += static_cast<int>(m);
            last.nLast += static_cast<int>(m);
        }
        bounds.push_back(last);
    }
    else
    {
        bounds.push_back(Bound{Position{}});
        for (const Cut& cut : corners)
            bounds.push_back(Bound{cut.at, static_cast<int>(cut.nFirst), static_cast<int>(cut.nLast), cut.bPivotA});
        bounds.push_back(Bound{Position{layout.railA.Length(), layout.railB.Length()}});
        // Open ends that branch become mouths.
        bounds.front().bMouth = stroke.nEnd[0] == CLetterStrokes::END_BRANCH;
        bounds.back().bMouth = stroke.nEnd[1] == CLetterStrokes::END_BRANCH;
    }
    std::vector<Bound> cuts{bounds.front()};
    for (size_t k = 0; k + 1 < bounds.size(); ++k)
    {
        // Breaks are searched between the square rungs of corner bounds and between the positions
        // of other bounds.
        const Position from = bounds[k].IsCorner() ? Square(layout, bounds[k], false) : bounds[k].at;
        const Position to = bounds[k + 1].IsCorner() ? Square(layout, bounds[k + 1], true) : bounds[k + 1].at;
        for (const Position& at : Breaks(layout, from, to))
            cuts.push_back(Bound{at});
        cuts.push_back(bounds[k + 1]);
    }
    // Only the columns AddColumn actually appends for this stroke are linked, since bounds too
    // close together add none.
    const size_t nFirstColumn = m_columns.size();
    for (size_t k = 0; k + 1 < cuts.size(); ++k)
        AddColumn(layout, cuts[k], cuts[k + 1], nStroke);
    const size_t nLastColumn = m_columns.size();
    if (nLastColumn == nFirstColumn)
        return;
    // Each column's end 1 joins the next column's end 0. For a closed stroke the last joins the
    // first too, closing the ring.
    for (size_t c = nFirstColumn; c < nLastColumn; ++c)
    {
        Column& column = m_columns[c];
        if (c > nFirstColumn || bClosed)
        {
            column.nJoin[0] = JOIN_END;
            column.nOther[0] = static_cast<int>(c > nFirstColumn ? c - 1 : nLastColumn - 1);
            column.nOtherEnd[0] = 1;
        }
        if (c + 1 < nLastColumn || bClosed)
        {
            column.nJoin[1] = JOIN_END;
            column.nOther[1] = static_cast<int>(c + 1 < nLastColumn ? c + 1 : nFirstColumn);
            column.nOtherEnd[1] = 0;
        }
    }
    // A branching open end gets as nOther the stroke it runs through, a stroke index that
    // MeetBranches later replaces with a column. nOtherEnd is not set here, and MeetBranches takes
    // only branch ends whose nOtherEnd is negative.
    for (int nEnd = 0; nEnd < 2 && !bClosed; ++nEnd)
    {
        Column& column = m_columns[nEnd == 0 ? nFirstColumn : nLastColumn - 1];
        if (stroke.nEnd[nEnd] != CLetterStrokes::END_BRANCH)
            continue;
        column.nJoin[nEnd] = JOIN_BRANCH;
        column.nOther[nEnd] = stroke.nThrough[nEnd];
        ReachOn(column, nEnd == 1);
    }
}

void CStrokeColumns::ReachOn(Column& column, bool bEnd) const
{
    // Needs a positive dJoinT and at least two rungs, the inner one showing which way is out.
    if (!(m_rules.dJoinT > 0.0) || column.a.size() < 2)
        return;
    const size_t k = bEnd ? column.a.size() - 1 : 0, nInner = bEnd ? k - 1 : 1;
    const DPoint a = column.a[k], b = column.b[k];
    const double dWidth = Distance(a, b);
    if (!(dWidth > 0.0))
        return;
    // out is square to the end rung and turned away from the neighbouring rung's middle.
    DPoint out{-(b.y - a.y) / dWidth, (b.x - a.x) / dWidth};
    const DPoint middle = Middle(a, b), inner = Middle(column.a[nInner], column.b[nInner]);
    if (out.x * (middle.x - inner.x) + out.y * (middle.y - inner.y) < 0.0)
        out = DPoint{-out.x, -out.y};
    // The reach is measured along three parallel rays, from the middle and from points a tenth of
    // the width in from each end, and the shortest counts.
    const DPoint nearA{a.x + (b.x - a.x) * 0.1, a.y + (b.y - a.y) * 0.1};
    const DPoint nearB{b.x - (b.x - a.x) * 0.1, b.y - (b.y - a.y) * 0.1};
    const double dReach = std::min({Reach(m_outline, middle, out), Reach(m_outline, nearA, out), Reach(m_outline, nearB, out)});
    // The rung moves out by dJoinT, but only up to JOIN_MARGIN short of that reach. With dJoinT 3,
    // a reach of 2.5 and a margin of 0.5, t = 2; with no room left, nothing is added.
    const double t = std::min(m_rules.dJoinT, dReach - JOIN_MARGIN);
    if (!(t > 0.0))
        return;
    const DPoint onA{a.x + out.x * t, a.y + out.y * t}, onB{b.x + out.x * t, b.y + out.y * t};
    // The new rung, the end rung shifted by t, goes before the first rung or after the last.
    column.a.insert(bEnd ? column.a.end() : column.a.begin(), onA);
    column.b.insert(bEnd ? column.b.end() : column.b.begin(), onB);
}
