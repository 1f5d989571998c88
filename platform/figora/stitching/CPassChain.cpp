#include "CPassChain.h"

#include "CRowSections.h"

#include <algorithm>
#include <cmath>

namespace
{
const double SAMPLE = 1.0;      // the way is looked at every 0.1 mm
const double ON_OUTLINE = 1.0;  // a point this close to the outline (0.1 mm) counts as inside
const int MAX_STEPS = 100000;

double Distance(const DPoint& a, const DPoint& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double SegmentDistance(const DPoint& p, const DPoint& a, const DPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, d2 = dx * dx + dy * dy;
    const double t = d2 > 0.0 ? std::max(0.0, std::min(1.0, ((p.x - a.x) * dx + (p.y - a.y) * dy) / d2)) : 0.0;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}
}  // namespace

CPassChain::CPassChain(std::vector<std::vector<CPolyline>> areas, double dStep, const DPoint& start, bool bRuns)
    : m_areas(std::move(areas)), m_dStep(dStep > 0.0 && std::isfinite(dStep) ? dStep : 1.0), m_bRuns(bRuns), m_at(start)
{
}

bool CPassChain::Inside(const DPoint& p) const
{
    for (const std::vector<CPolyline>& area : m_areas)
    {
        bool bInside = false;
        for (const CPolyline& ring : area)
        {
            const std::vector<DPoint>& points = ring.Points();
            for (size_t i = 0; i < points.size(); ++i)
            {
                const DPoint& a = points[i];
                const DPoint& b = points[(i + 1) % points.size()];
                if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                    bInside = !bInside;
                if (SegmentDistance(p, a, b) <= ON_OUTLINE)
                    return true;
            }
        }
        if (bInside)
            return true;
    }
    return false;
}

bool CPassChain::KeepsInside(const DPoint& from, const DPoint& to) const
{
    const int nSamples = static_cast<int>(std::min(std::ceil(Distance(from, to) / SAMPLE), double(MAX_STEPS)));
    for (int k = 0; k <= nSamples; ++k)
    {
        const double t = nSamples > 0 ? static_cast<double>(k) / nSamples : 0.0;
        if (!Inside(DPoint{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}))
            return false;
    }
    return true;
}

void CPassChain::Add(const std::vector<FillStitch>& pass)
{
    if (pass.empty())
        return;
    const DPoint& first = pass.front().point;
    if (m_stitches.empty())
    {
        m_stitches = pass;
        m_stitches.front() = FillStitch{first, true, false};
        m_at = m_stitches.back().point;
        return;
    }
    m_stitches.reserve(m_stitches.size() + pass.size());
    if ((!m_bRuns && Distance(m_at, first) > m_dStep) || !KeepsInside(m_at, first))
        m_stitches.push_back(FillStitch{first, true, false});
    else
    {
        // Equal stitches at most the step long, the last on the pass's first needle point (none when the pass
        // starts where the one before ended).
        const int nSteps = static_cast<int>(std::min(std::ceil(Distance(m_at, first) / m_dStep), double(MAX_STEPS)));
        const DPoint from = m_at;
        for (int k = 1; k <= nSteps; ++k)
            m_stitches.push_back(
                FillStitch{DPoint{from.x + (first.x - from.x) * k / nSteps, from.y + (first.y - from.y) * k / nSteps},
                           false, k < nSteps});
    }
    m_stitches.insert(m_stitches.end(), pass.begin() + 1, pass.end());
    m_at = m_stitches.back().point;
}

void CPassChain::RunAlong(const std::vector<DPoint>& way)
{
    if (m_stitches.empty() || way.empty())
        return;
    for (const DPoint& p : CRowSections::Run(way, m_dStep))
        m_stitches.push_back(FillStitch{p, false, true});
    m_at = m_stitches.back().point;
}
