#include "CRegionBoxes.h"

#include "PlaneGeometry.h"

namespace
{
// A quotient whose dividend is this much larger than the divisor is over 1 however it rounds.
const double BEYOND = 1.0 + 1e-12;

bool Finite(const DPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}
}  // namespace

CRegionBoxes::CRegionBoxes(const std::vector<std::vector<DPoint>>& region)
    : CRegionBoxes([&] {
          std::vector<const std::vector<DPoint>*> rings;
          for (const std::vector<DPoint>& ring : region)
              rings.push_back(&ring);
          return rings;
      }())
{
}

CRegionBoxes::CRegionBoxes(const std::vector<CPolyline>& region)
    : CRegionBoxes([&] {
          std::vector<const std::vector<DPoint>*> rings;
          for (const CPolyline& ring : region)
              rings.push_back(&ring.Points());
          return rings;
      }())
{
}

CRegionBoxes::CRegionBoxes(const std::vector<const std::vector<DPoint>*>& rings)
    : m_extent{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL}, m_bFinite(true)
{
    // Their runs go into one block: a fine outline has thousands.
    size_t nRuns = 0;
    for (const std::vector<DPoint>* pRing : rings)
        nRuns += (pRing->size() + RUN - 1) / RUN;
    m_runs.reserve(nRuns);
    m_levels.emplace_back().reserve(nRuns);
    for (size_t r = 0; r < rings.size(); ++r)
        AddRing(r, *rings[r]);
    BoxRuns();
}

void CRegionBoxes::AddRing(size_t nRing, const std::vector<DPoint>& ring)
{
    // An edge from each point to the next, the last point's to the first.
    const size_t nEdges = ring.size();
    std::vector<Box>& boxes = m_levels.front();
    for (size_t i = 0; i < nEdges; i += RUN)
    {
        Run run{&ring, nRing, i, std::min(RUN, nEdges - i), true};
        // Boxed by its finite points alone.
        Box box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (size_t k = i; k <= i + run.nEdges; ++k)
        {
            const DPoint& p = ring[k < nEdges ? k : 0];
            const bool bFinite = Finite(p);
            run.bFinite = run.bFinite && bFinite;
            if (bFinite)
            {
                box.dLeft = std::min(box.dLeft, p.x), box.dRight = std::max(box.dRight, p.x);
                box.dTop = std::min(box.dTop, p.y), box.dBottom = std::max(box.dBottom, p.y);
            }
        }
        m_bFinite = m_bFinite && run.bFinite;
        m_runs.push_back(run);
        boxes.push_back(box);
    }
}

void CRegionBoxes::BoxRuns()
{
    while (m_levels.back().size() > FAN)
    {
        const std::vector<Box>& below = m_levels.back();
        std::vector<Box> above;
        above.reserve((below.size() + FAN - 1) / FAN);
        for (size_t k = 0; k < below.size(); k += FAN)
        {
            Box box = below[k];
            for (size_t i = k + 1; i < std::min(below.size(), k + FAN); ++i)
            {
                box.dLeft = std::min(box.dLeft, below[i].dLeft), box.dRight = std::max(box.dRight, below[i].dRight);
                box.dTop = std::min(box.dTop, below[i].dTop), box.dBottom = std::max(box.dBottom, below[i].dBottom);
            }
            above.push_back(box);
        }
        m_levels.push_back(std::move(above));
    }
    for (const Box& box : m_levels.back())
    {
        m_extent.dLeft = std::min(m_extent.dLeft, box.dLeft), m_extent.dRight = std::max(m_extent.dRight, box.dRight);
        m_extent.dTop = std::min(m_extent.dTop, box.dTop), m_extent.dBottom = std::max(m_extent.dBottom, box.dBottom);
    }
}

bool CRegionBoxes::Inside(const DPoint& point) const
{
    if (!Finite(point))
        return false;
    auto across = [&](const DPoint& a, const DPoint& b) { return (a.y > point.y) != (b.y > point.y); };
    auto crossing = [&](const DPoint& a, const DPoint& b) { return (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x; };
    const double dSlack = Slack(point, point);
    // A ring crosses the point's line an even number of times, so a ray to the left crosses as many of its edges,
    // give or take two, as a ray to the right: where it is the shorter and meets no edge on the point, it answers
    // alike.
    if (m_bFinite && point.x - m_extent.dLeft < m_extent.dRight - point.x)
    {
        bool bInside = false, bOn = false;
        ForEdges(
            [&](const Box& box) {
                return box.dTop <= point.y && point.y <= box.dBottom && box.dLeft <= point.x + dSlack;
            },
            [&](size_t, size_t, const DPoint& a, const DPoint& b) {
                if (across(a, b))
                {
                    const double x = crossing(a, b);
                    bInside = bInside != (x < point.x);
                    bOn = bOn || x == point.x;
                }
                return true;
            });
        if (!bOn)
            return bInside;
    }
    bool bInside = false;
    ForEdges(
        [&](const Box& box) { return box.dTop <= point.y && point.y <= box.dBottom && point.x - dSlack <= box.dRight; },
        [&](size_t, size_t, const DPoint& a, const DPoint& b) {
            if (across(a, b) && point.x < crossing(a, b))
                bInside = !bInside;
            return true;
        });
    return bInside;
}

bool CRegionBoxes::Near(const DPoint& point, double dDistance) const
{
    if (!Finite(point))
        return false;
    bool bNear = false;
    const DPoint reach{dDistance, dDistance};
    ForEdgesIn(DPoint{point.x - reach.x, point.y - reach.y}, DPoint{point.x + reach.x, point.y + reach.y},
               [&](size_t, size_t, const DPoint& a, const DPoint& b) {
                   bNear = SegmentDistance(point, a, b) <= dDistance;
                   return !bNear;
               });
    return bNear;
}

CRegionBoxes::Segment::Segment(const DPoint& from, const DPoint& to)
    : a(from), dx(to.x - from.x), dy(to.y - from.y),
      dSlack(Slack(from, to)), low{std::min(from.x, to.x) - dSlack, std::min(from.y, to.y) - dSlack},
      high{std::max(from.x, to.x) + dSlack, std::max(from.y, to.y) + dSlack}
{
}

bool CRegionBoxes::Segment::Meets(const Box& box) const
{
    if (box.dLeft > high.x || box.dRight < low.x || box.dTop > high.y || box.dBottom < low.y)
        return false;
    // Its corners do not all lie clearly to one side of the segment's line.
    const double dSide = dSlack * (std::fabs(dx) + std::fabs(dy));
    auto side = [&](double x, double y) { return (x - a.x) * dy - (y - a.y) * dx; };
    const double s0 = side(box.dLeft, box.dTop), s1 = side(box.dRight, box.dTop);
    const double s2 = side(box.dLeft, box.dBottom), s3 = side(box.dRight, box.dBottom);
    return std::min({s0, s1, s2, s3}) <= dSide && std::max({s0, s1, s2, s3}) >= -dSide;
}

int CRegionBoxes::Crossings(const DPoint& a, const DPoint& b, int nEnough) const
{
    if (!Finite(a) || !Finite(b))
        return 0;
    int nCrossings = 0;
    const Segment segment(a, b);
    ForEdges([&](const Box& box) { return segment.Meets(box); },
             [&](size_t, size_t, const DPoint& c, const DPoint& d) {
                 nCrossings += ProperlyCross(a, b, c, d) ? 1 : 0;
                 return nCrossings < nEnough;
             });
    return nCrossings;
}

double CRegionBoxes::FirstCrossing(const DPoint& a, const DPoint& b) const
{
    double tFirst = HUGE_VAL;
    if (!Finite(a) || !Finite(b))
        return tFirst;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const Segment segment(a, b);
    ForEdges([&](const Box& box) { return segment.Meets(box); },
             [&](size_t, size_t, const DPoint& ea, const DPoint& eb) {
                 // An edge owns its first point, so that a segment through a corner meets the outline there.
                 const double ex = eb.x - ea.x, ey = eb.y - ea.y;
                 const double dDenominator = dx * ey - dy * ex;
                 if (dDenominator == 0.0)
                     return true;  // along the segment: the edges beside it are met at its ends
                 // Most edges the boxes let through meet the segment's line before it or beyond it: told by the signs and
                 // sizes of what is divided, without dividing.
                 const double dAlong = (ea.x - a.x) * ey - (ea.y - a.y) * ex;
                 if (dAlong == 0.0 || (dAlong > 0.0) != (dDenominator > 0.0) ||
                     std::fabs(dAlong) > std::fabs(dDenominator) * BEYOND)
                     return true;
                 const double t = dAlong / dDenominator;
                 const double u = ((ea.x - a.x) * dy - (ea.y - a.y) * dx) / dDenominator;
                 if (t > 0.0 && t <= 1.0 && u >= 0.0 && u < 1.0)
                     tFirst = std::min(tFirst, t);
                 return true;
             });
    return tFirst;
}
