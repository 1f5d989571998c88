#include "CPolyline.h"

#include <algorithm>
#include <cmath>

namespace
{
// A cross product less than this fraction of the largest divides to a smaller distance (rounding moves a quotient
// by far less).
const double NEAR_EQUAL = 1.0 - 1e-12;
// A square of a distance this part over the least, or under the least square a double holds apart from its rounding,
// may belong to a distance no greater than the least.
const double NEAR_SQUARE = 1e-9;
const double TINY_SQUARE = 1e-280;

DPoint ToPoint(const su_dPOINT& point)
{
    return DPoint{point.x, point.y};
}
}  // namespace

CPolyline::CPolyline(std::vector<DPoint> points) : m_points(std::move(points))
{
    m_lengths.reserve(m_points.size());
    double dTotal = 0.0;
    for (size_t i = 0; i < m_points.size(); ++i)
    {
        dTotal += i > 0 ? Distance(m_points[i - 1], m_points[i]) : 0.0;
        m_lengths.push_back(dTotal);
    }
}

void CPolyline::AppendBezier(std::vector<DPoint>& out, const DPoint (&b)[BEZIER_POINTS], double dStep)
{
    const double dHull = Distance(b[0], b[1]) + Distance(b[1], b[2]) + Distance(b[2], b[3]);
    const int nSteps = static_cast<int>(std::max(1.0, std::min(100000.0, std::ceil(dHull / dStep))));
    for (int i = 1; i <= nSteps; ++i)
    {
        const double t = static_cast<double>(i) / nSteps, u = 1.0 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        out.push_back(DPoint{w0 * b[0].x + w1 * b[1].x + w2 * b[2].x + w3 * b[3].x,
                             w0 * b[0].y + w1 * b[1].y + w2 * b[2].y + w3 * b[3].y});
    }
}

CPolyline CPolyline::Flatten(const std::vector<su_dPOINT>& outline, bool bClosed, double dStep)
{
    std::vector<DPoint> points;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i)
    {
        if (points.empty())
            points.push_back(ToPoint(outline[i]));
        const bool bBezier = outline[i].StartsBezier() && (i + 3 < n || (bClosed && i + 3 == n));
        if (bBezier)
        {
            const DPoint bezier[BEZIER_POINTS] = {ToPoint(outline[i]), ToPoint(outline[i + 1]),
                                                  ToPoint(outline[i + 2]), ToPoint(outline[(i + 3) % n])};
            AppendBezier(points, bezier, dStep);
            i += 2;
        }
        else if (i + 1 < n)
            points.push_back(ToPoint(outline[i + 1]));
    }
    if (bClosed && n > 2 && Distance(points.front(), points.back()) > 0.0)
        points.push_back(points.front());
    return CPolyline(std::move(points));
}

std::vector<DPoint> CPolyline::Simplify(const std::vector<DPoint>& points, double dTolerance, bool bClosed)
{
    const bool bRepeated =
        bClosed && points.size() > 1 && points.front().x == points.back().x && points.front().y == points.back().y;
    const size_t n = points.size() - (bRepeated ? 1 : 0);
    if (n < 3)
        return points;
    std::vector<char> keep(n, 0);
    keep[0] = 1;
    if (bClosed)
    {
        size_t nFar = 0;
        double dFar = 0.0;
        for (size_t k = 1; k < n; ++k)
        {
            const double d = Distance(points[k], points[0]);
            if (d > dFar)
                dFar = d, nFar = k;
        }
        keep[nFar] = 1;
        KeepStraying(points, 0, nFar, dTolerance, keep);
        KeepStraying(points, nFar, n, dTolerance, keep);
    }
    else
    {
        keep[n - 1] = 1;
        KeepStraying(points, 0, n - 1, dTolerance, keep);
    }
    std::vector<DPoint> kept;
    kept.reserve(static_cast<size_t>(std::count(keep.begin(), keep.end(), 1)) + 1);
    for (size_t k = 0; k < n; ++k)
        if (keep[k])
            kept.push_back(points[k]);
    if (bRepeated)
        kept.push_back(points.front());
    return kept;
}

void CPolyline::KeepStraying(const std::vector<DPoint>& points, size_t nFirst, size_t nLast, double dTolerance,
                             std::vector<char>& keep)
{
    std::vector<std::pair<size_t, size_t>> stack{{nFirst, nLast}};
    while (!stack.empty())
    {
        const auto [i, j] = stack.back();
        stack.pop_back();
        const DPoint& a = points[i];
        const DPoint& b = points[j % keep.size()];
        const double dLength = Distance(a, b);
        // A point's distance from the line is its cross product by the line's length: a rounded division keeps the
        // order of what it divides, so the largest product divided once is the largest distance, and only the
        // points before it whose products come near are divided, for the first to reach it.
        const auto away = [&](size_t k) {
            const DPoint& p = points[k];
            return dLength > 0.0 ? std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) : Distance(a, p);
        };
        double dAway = 0.0;
        size_t nWorst = i;
        for (size_t k = i + 1; k < j; ++k)
        {
            const double d = away(k);
            if (d > dAway)
                dAway = d, nWorst = k;
        }
        const double dWorst = dLength > 0.0 ? dAway / dLength : dAway;
        if (dLength > 0.0 && dWorst > dTolerance)
            for (size_t k = i + 1; k < nWorst; ++k)
                if (const double d = away(k); d >= dAway * NEAR_EQUAL && d / dLength == dWorst)
                {
                    nWorst = k;
                    break;
                }
        if (dWorst <= dTolerance)
            continue;
        keep[nWorst] = 1;
        stack.push_back({i, nWorst});
        stack.push_back({nWorst, j});
    }
}

DPoint CPolyline::At(double dAt) const
{
    return At(dAt, UpperBound(dAt));
}

size_t CPolyline::UpperBound(double dAt) const
{
    return static_cast<size_t>(std::upper_bound(m_lengths.begin(), m_lengths.end(), dAt) - m_lengths.begin());
}

DPoint CPolyline::At(double dAt, size_t i) const
{
    if (m_points.empty())
        return DPoint();
    if (dAt <= 0.0)
        return m_points.front();
    if (dAt >= Length())
        return m_points.back();
    const double dPiece = m_lengths[i] - m_lengths[i - 1];
    const double t = dPiece > 0.0 ? (dAt - m_lengths[i - 1]) / dPiece : 0.0;
    return DPoint{m_points[i - 1].x + t * (m_points[i].x - m_points[i - 1].x),
                  m_points[i - 1].y + t * (m_points[i].y - m_points[i - 1].y)};
}

std::vector<DPoint> CPolyline::Part(double dFrom, double dTo) const
{
    std::vector<DPoint> out;
    if (m_points.empty() || !(dFrom <= dTo))
        return out;
    out.push_back(At(dFrom));
    AppendPart(out, dFrom, dTo);
    return out;
}

void CPolyline::AppendPart(std::vector<DPoint>& out, double dFrom, double dTo) const
{
    size_t i = std::upper_bound(m_lengths.begin(), m_lengths.end(), dFrom) - m_lengths.begin();
    for (; i < m_points.size() && m_lengths[i] < dTo; ++i)
        out.push_back(m_points[i]);
    out.push_back(At(dTo, i < m_points.size() && m_lengths[i] > dTo ? i : UpperBound(dTo)));
}

CPolyline CPolyline::Turned(double dStart) const
{
    const double dTotal = Length();
    if (!(dTotal > 0.0) || !std::isfinite(dStart))
        return *this;
    const double dFrom = std::fmod(std::fmod(dStart, dTotal) + dTotal, dTotal);
    // Turned to its own start, a line whose first and last pieces have a length is itself with its first point once
    // more: its arc lengths stand as they are.
    const size_t n = m_points.size();
    if (dFrom == 0.0 && n >= 2 && m_lengths[1] > 0.0 && m_lengths[n - 2] < dTotal)
    {
        CPolyline turned;
        turned.m_points.reserve(n + 1);
        turned.m_points.assign(m_points.begin(), m_points.end());
        turned.m_points.push_back(m_points.front());
        turned.m_lengths.reserve(n + 1);
        turned.m_lengths.assign(m_lengths.begin(), m_lengths.end());
        turned.m_lengths.push_back(dTotal + Distance(m_points.back(), m_points.front()));
        return turned;
    }
    // Each ring of a contour is turned to its start: the points go into one block of their size.
    std::vector<DPoint> turned;
    turned.reserve(m_points.size() + 2);
    turned.push_back(At(dFrom));
    AppendPart(turned, dFrom, dTotal);
    AppendPart(turned, 0.0, dFrom);
    return CPolyline(std::move(turned));
}

std::vector<DPoint> CPolyline::Round(double dFrom, double dTo, bool bForwards) const
{
    if (!bForwards)
    {
        std::vector<DPoint> back = Round(dTo, dFrom, true);
        std::reverse(back.begin(), back.end());
        return back;
    }
    if (dFrom <= dTo)
        return Part(dFrom, dTo);
    std::vector<DPoint> round = Part(dFrom, Length());
    if (!round.empty() && dTo >= 0.0)
        AppendPart(round, 0.0, dTo);
    return round;
}

DPoint CPolyline::DirectionAt(double dAt) const
{
    if (m_points.size() < 2)
        return DPoint{1.0, 0.0};
    size_t i = std::upper_bound(m_lengths.begin(), m_lengths.end(), dAt) - m_lengths.begin();
    i = std::min(std::max<size_t>(i, 1), m_points.size() - 1);
    // A piece of no length takes the direction of the next one that has some, or of the one before.
    for (size_t j = i; j < m_points.size(); ++j)
        if (Distance(m_points[j - 1], m_points[j]) > 0.0)
            return Unit(m_points[j - 1], m_points[j]);
    for (size_t j = i; j >= 1; --j)
        if (Distance(m_points[j - 1], m_points[j]) > 0.0)
            return Unit(m_points[j - 1], m_points[j]);
    return DPoint{1.0, 0.0};
}

double CPolyline::Project(const DPoint& point, double* pDistance) const
{
    // The nearest point of piece i, offset from the point by (ex, ey).
    auto nearest = [&](size_t i, double& ex, double& ey, double& t) {
        const DPoint& a = m_points[i - 1];
        const DPoint& b = m_points[i];
        const double dx = b.x - a.x, dy = b.y - a.y, dPiece = dx * dx + dy * dy;
        t = dPiece > 0.0 ? std::min(1.0, std::max(0.0, ((point.x - a.x) * dx + (point.y - a.y) * dy) / dPiece)) : 0.0;
        ex = a.x + t * dx - point.x;
        ey = a.y + t * dy - point.y;
        return dPiece;
    };
    double dBest = HUGE_VAL, dAt = 0.0;
    auto measure = [&](size_t i) {
        double ex, ey, t;
        const double dPiece = nearest(i, ex, ey, t);
        const double dDistance = std::hypot(ex, ey);
        if (dDistance < dBest)
        {
            dBest = dDistance;
            dAt = m_lengths[i - 1] + t * std::sqrt(dPiece);
        }
    };
    if (m_points.size() >= 2)
        measure(1);
    // A point on the first piece (a ring sewn from where the sewing is) lies nowhere nearer. Elsewhere hypot, which
    // costs several times the rest, measures only the pieces whose squares come near the least: no other can be
    // nearest by it.
    if (dBest > 0.0)
    {
        double dLeast = HUGE_VAL;
        for (size_t i = 2; i < m_points.size(); ++i)
        {
            double ex, ey, t;
            nearest(i, ex, ey, t);
            dLeast = std::min(dLeast, ex * ex + ey * ey);
        }
        const double dNear = dLeast * (1.0 + NEAR_SQUARE) + TINY_SQUARE;
        for (size_t i = 2; i < m_points.size(); ++i)
        {
            double ex, ey, t;
            nearest(i, ex, ey, t);
            if (ex * ex + ey * ey <= dNear)
                measure(i);
        }
    }
    if (pDistance != nullptr)
        *pDistance = dBest;
    return dAt;
}
