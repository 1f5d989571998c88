#include "CRunStitcher.h"

#include "CNeedlePoints.h"
#include "StitchCap.h"

#include <algorithm>
#include <cmath>

namespace
{
const double TINY = 1e-6;
const double APART = 0.1;        // points closer than this (0.01 mm, an offset's rounding) turn nothing between them
const double MIN_STITCH = CNeedlePoints::SPACING;  // no stitch shorter, where a digitiser can help it
const int SEARCH_STEPS = 30;
const double REACH_BAND = 1e-9;  // far wider than the rounding of a worked-out reach, far narrower than a step

// ceil(stretch / step); a stretch a hair over whole steps takes no extra stitch.
int Pieces(double dStretch, double dStep)
{
    return static_cast<int>(
        std::min(std::max(1.0, std::ceil(dStretch / dStep - 1e-9)), double(StitchCap::MAX_STITCHES)));
}

// How far the line strays from the straight stitch from one arc length to another. The halving asks this some
// thirty times a stitch, all from the same start: the start's point and the first line point beyond it are found
// once, and the points between are visited in place.
class ChordFrom
{
public:
    ChordFrom(const CPolyline& line, double dFrom) : m_line(line), m_dFrom(dFrom)
    {
        size_t nHigh = line.Points().size();
        while (m_nBeyond < nHigh)
        {
            const size_t nMiddle = (m_nBeyond + nHigh) / 2;
            if (line.LengthAt(nMiddle) > dFrom)
                nHigh = nMiddle;
            else
                m_nBeyond = nMiddle + 1;
        }
        m_a = line.At(dFrom, m_nBeyond);
    }

    double Height(double dTo) const
    {
        const std::vector<DPoint>& points = m_line.Points();
        if (points.empty() || !(m_dFrom <= dTo))
            return 0.0;
        const DPoint& a = m_a;
        const DPoint b = m_line.At(dTo, Beyond(m_line, dTo, m_nBeyond));
        const double dx = b.x - a.x, dy = b.y - a.y, dChord = Distance(a, b);
        // Each point's distance from the chord is its cross product by the chord's length: a rounded division keeps
        // the order of what it divides, so the largest product divided once is the largest distance.
        double dHeight = 0.0;
        for (size_t i = m_nBeyond; i < points.size() && m_line.LengthAt(i) < dTo; ++i)
        {
            const DPoint& p = points[i];
            dHeight = std::max(dHeight, dChord > 0.0 ? std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) : Distance(a, p));
        }
        return dChord > 0.0 ? dHeight / dChord : dHeight;
    }

    // Where the height first reaches dChord before dTo, when the line turns one way only and by less than a right
    // angle from the start to there: each point's height then grows as the end moves on, and so does the largest.
    // On each piece the end's offset s makes a point's squared height by the chord's squared length a quadratic in
    // s: its smallest positive root, over the points passed, is where the height reaches dChord. NaN otherwise.
    double Reach(double dTo, double dChord) const
    {
        const std::vector<DPoint>& points = m_line.Points();
        if (m_nBeyond == 0 || m_nBeyond >= points.size())
            return NAN;
        const double dH2 = dChord * dChord;
        const DPoint first = Unit(points[m_nBeyond - 1], points[m_nBeyond]);
        DPoint before = first;
        double dWay = 0.0;  // the way the line turns
        for (size_t j = m_nBeyond; j + 1 < points.size() && m_line.LengthAt(j) < dTo; ++j)
        {
            const double dPiece = m_line.LengthAt(j + 1) - m_line.LengthAt(j);
            if (!(dPiece > 0.0))
                return NAN;
            const DPoint u{(points[j + 1].x - points[j].x) / dPiece, (points[j + 1].y - points[j].y) / dPiece};
            const double dTurn = before.x * u.y - before.y * u.x;
            if (dTurn * dWay < 0.0 || !(first.x * u.x + first.y * u.y > 0.0))
                return NAN;
            dWay = dWay != 0.0 ? dWay : dTurn;
            before = u;
            const double ex = points[j].x - m_a.x, ey = points[j].y - m_a.y;
            const double dE = ex * ex + ey * ey, dF = ex * u.x + ey * u.y;
            double dFirst = HUGE_VAL;
            for (size_t k = m_nBeyond; k <= j; ++k)
            {
                const double dx = points[k].x - m_a.x, dy = points[k].y - m_a.y;
                const double dC0 = dx * ey - dy * ex, dC1 = dx * u.y - dy * u.x;
                dFirst = std::min(dFirst, FirstRoot(dC1 * dC1 - dH2, dC0 * dC1 - dH2 * dF, dC0 * dC0 - dH2 * dE));
            }
            if (dFirst <= dPiece)
                return m_line.LengthAt(j) + std::max(dFirst, 0.0);
        }
        return NAN;
    }

private:
    // The first point beyond dAt, from nFrom on: a stitch passes few points.
    static size_t Beyond(const CPolyline& line, double dAt, size_t nFrom)
    {
        while (nFrom < line.Points().size() && line.LengthAt(nFrom) <= dAt)
            ++nFrom;
        return nFrom;
    }

    // The smallest positive root of a*s*s + 2*b*s + c where c <= 0 (none: infinity), by forms that lose no digits.
    static double FirstRoot(double a, double b, double c)
    {
        const double dDisc = b * b - a * c;
        if (b > 0.0)
            return dDisc >= 0.0 ? -c / (b + std::sqrt(dDisc)) : HUGE_VAL;
        return a > 0.0 ? (std::sqrt(dDisc) - b) / a : HUGE_VAL;
    }

    const CPolyline& m_line;
    double m_dFrom;
    size_t m_nBeyond = 0;  // the first point beyond the start
    DPoint m_a;
};
}  // namespace

bool CRunStitcher::IsCorner(const DPoint& a, const DPoint& b, const DPoint& c)
{
    // The turn is sharper than the corner angle when the cosine between the two directions is below its cosine; a
    // piece of no length turns as a piece along x would.
    static const double dCosCorner = std::cos(CORNER_ANGLE * PI / 180.0);
    const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
    const double du = std::sqrt(ux * ux + uy * uy), dv = std::sqrt(vx * vx + vy * vy);
    const double dot = (du > 0.0 ? ux / du : 1.0) * (dv > 0.0 ? vx / dv : 1.0) +
                       (du > 0.0 ? uy / du : 0.0) * (dv > 0.0 ? vy / dv : 0.0);
    return dot < dCosCorner;
}

// A piece of (next to) no length turns nothing: the turn at a point is measured between its neighbours apart from
// it, so an outline's rounding (points a thousandth of a millimetre apart) makes no corners. Corners closer than
// dMin to the needle point before them, or to the end, are passed, as a digitiser keeps no stitch under 0.3 mm.
std::vector<double> CRunStitcher::Corners(const CPolyline& line, double dMin)
{
    const std::vector<DPoint>& points = line.Points();
    std::vector<double> corners;
    size_t nBefore = 0;
    double dLast = 0.0;  // the last needle point kept
    for (size_t i = 1; i + 1 < points.size(); ++i)
    {
        if (line.LengthAt(i) - line.LengthAt(nBefore) <= APART)
            continue;
        size_t nAfter = i + 1;
        while (nAfter + 1 < points.size() && line.LengthAt(nAfter) - line.LengthAt(i) <= APART)
            ++nAfter;
        if (IsCorner(points[nBefore], points[i], points[nAfter]) && line.LengthAt(i) - dLast >= dMin)
        {
            corners.push_back(line.LengthAt(i));
            dLast = corners.back();
        }
        nBefore = i;
    }
    while (!corners.empty() && line.Length() - corners.back() < dMin)
        corners.pop_back();
    corners.push_back(line.Length());
    return corners;
}

std::vector<double> CRunStitcher::Positions(const CPolyline& line, const std::function<int(double dStretch)>& pieces)
{
    return Positions(line, pieces, MIN_STITCH);
}

std::vector<double> CRunStitcher::Positions(const CPolyline& line, const std::function<int(double dStretch)>& pieces,
                                            double dMin, bool bBetween)
{
    std::vector<double> out;
    if (line.Points().empty())
        return out;
    out.push_back(0.0);
    for (double dCorner : Corners(line, dMin))
    {
        const double dFrom = out.back();
        const double dStretch = dCorner - dFrom;
        if (!(dStretch > TINY))
            continue;
        const int nLeft = static_cast<int>(StitchCap::MAX_STITCHES - std::min(out.size(), StitchCap::MAX_STITCHES - 1));
        const int nPieces = std::clamp(pieces(dStretch), 1, nLeft);
        if (!bBetween)
            for (int k = 1; k < nPieces; ++k)
                out.push_back(dFrom + dStretch * k / nPieces);
        else
        {
            // Halfway points need stitches of twice the shortest: a shorter step takes fewer, longer ones rather than
            // leaving the stretch to one straight stitch across its curves.
            const int nBetween = std::min(nPieces, static_cast<int>(dStretch / (2.0 * dMin)));
            for (int k = 0; k < nBetween; ++k)
                out.push_back(dFrom + dStretch * (k + 0.5) / nBetween);
        }
        out.push_back(dCorner);
    }
    return out;
}

std::vector<double> CRunStitcher::Positions(const CPolyline& line, double dStep)
{
    if (!(dStep > 0.0))
        return {};
    return Positions(line, [dStep](double dStretch) { return Pieces(dStretch, dStep); }, std::min(dStep, MIN_STITCH));
}

std::vector<double> CRunStitcher::VariablePositions(const CPolyline& line, double dStep, double dMinStep,
                                                   double dChord)
{
    std::vector<double> out;
    if (line.Points().empty() || dStep <= 0.0)
        return out;
    const std::vector<double> corners = Corners(line, std::min(dStep, MIN_STITCH));
    const double dTotal = line.Length();
    dMinStep = std::min(dMinStep, dStep);
    double dAt = 0.0;
    out.push_back(dAt);
    while (dTotal - dAt > TINY)
    {
        const double dCorner = *std::upper_bound(corners.begin(), corners.end(), dAt + TINY);
        const double dLimit = std::min(dAt + dStep, dCorner);
        double dNext = dLimit;
        const ChordFrom chord(line, dAt);
        if (chord.Height(dLimit) > dChord)
        {
            // The farthest end within the chord height, by halving, never before the minimum step.
            double dLow = std::min(dAt + dMinStep, dLimit), dHigh = dLimit;
            // Where the reach is known, the halving asks the heights only next to it, where rounding decides: it
            // ends where it would have ended asking every one.
            const double dReach = chord.Reach(dLimit, dChord);
            const bool bReach = std::isfinite(dReach) &&
                                (dReach - REACH_BAND < dLow || chord.Height(dReach - REACH_BAND) <= dChord) &&
                                (dReach + REACH_BAND > dHigh || chord.Height(dReach + REACH_BAND) > dChord);
            const auto within = [&](double dTo) {
                if (bReach && dTo < dReach - REACH_BAND)
                    return true;
                if (bReach && dTo > dReach + REACH_BAND)
                    return false;
                return chord.Height(dTo) <= dChord;
            };
            if (within(dLow))
                for (int i = 0; i < SEARCH_STEPS; i += 2)
                {
                    // The step after this one halves one of its halves: both are asked alongside it, as the three
                    // heights can be worked out side by side.
                    const double dMiddle = (dLow + dHigh) / 2.0;
                    const double dLower = (dLow + dMiddle) / 2.0, dUpper = (dMiddle + dHigh) / 2.0;
                    const bool bMiddle = within(dMiddle);
                    const bool bLower = within(dLower), bUpper = within(dUpper);
                    (bMiddle ? dLow : dHigh) = dMiddle;
                    if (i + 1 < SEARCH_STEPS)
                        ((bMiddle ? bUpper : bLower) ? dLow : dHigh) = bMiddle ? dUpper : dLower;
                }
            dNext = dLow;
        }
        // No stitch under the minimum into a corner or the end: the last before it ends a little more than that
        // short of it (rounding leaves no shorter one), or the rest is one stitch.
        const double dMin = std::min(dStep, MIN_STITCH) + CNeedlePoints::CLEAR;
        if (dNext < dCorner && dCorner - dNext < dMin)
            dNext = dCorner - dAt >= 2.0 * dMin ? dCorner - dMin : dCorner;
        if (!(dNext > dAt))
            break;  // a step below the resolution
        dAt = dNext;
        out.push_back(dAt);
    }
    return out;
}

std::vector<DPoint> CRunStitcher::Points(const CPolyline& line, const std::vector<double>& positions)
{
    std::vector<DPoint> out;
    out.reserve(positions.size());
    for (double dAt : positions)
        out.push_back(line.At(dAt));
    return out;
}

std::vector<DPoint> CRunStitcher::Stitch(const CPolyline& line, double dStep)
{
    return Points(line, Positions(line, dStep));
}

std::vector<DPoint> CRunStitcher::Along(const std::vector<DPoint>& points, double dStep)
{
    return Along(points, dStep, false);
}

std::vector<DPoint> CRunStitcher::AlongBetween(const std::vector<DPoint>& points, double dStep)
{
    return Along(points, dStep, true);
}

std::vector<DPoint> CRunStitcher::Along(const std::vector<DPoint>& points, double dStep, bool bBetween)
{
    // Points on top of each other are one, the later kept, so that the run ends exactly on the last.
    std::vector<DPoint> apart;
    for (const DPoint& p : points)
    {
        if (apart.size() > 1 && std::hypot(p.x - apart.back().x, p.y - apart.back().y) <= TINY)
            apart.back() = p;
        else if (apart.empty() || std::hypot(p.x - apart.back().x, p.y - apart.back().y) > TINY)
            apart.push_back(p);
    }
    if (apart.size() < 2 || !(dStep > 0.0))
        return {};
    const CPolyline line(std::move(apart));
    std::vector<DPoint> out = Points(
        line, Positions(line, [dStep](double dStretch) { return Pieces(dStretch, dStep); }, std::min(dStep, MIN_STITCH),
                        bBetween));
    out.erase(out.begin());
    return out;
}
