#include "CPassChain.h"

#include "CRunStitcher.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double ON_OUTLINE = 1.0;  // a way this close to the outline (0.1 mm) runs along it, inside
}  // namespace

CPassChain::CPassChain(const std::vector<CPolyline>& area, double dStep, const DPoint& start, bool bRuns)
    : m_dStep(dStep > 0.0 && std::isfinite(dStep) ? dStep : 1.0), m_bRuns(bRuns), m_at(start)
{
    for (const CPolyline& ring : area)
        m_area.push_back(ring.Points());
}

size_t CPassChain::Add(const std::vector<FillStitch>& pass)
{
    if (pass.empty())
        return m_stitches.size();
    const DPoint& first = pass.front().point;
    if (m_stitches.empty())
    {
        m_stitches = pass;
        m_stitches.front() = FillStitch{first, true, false};
        m_at = m_stitches.back().point;
        return 0;
    }
    m_stitches.reserve(m_stitches.size() + pass.size());
    if ((!m_bRuns && Distance(m_at, first) > m_dStep) || !KeepsInside(m_area, m_at, first, ON_OUTLINE))
        m_stitches.push_back(FillStitch{first, true, false});
    else
    {
        // Equal stitches at most the step long, the last on the pass's first needle point (none when the pass
        // starts where the one before ended).
        const std::vector<DPoint> steps = CRunStitcher::Along({m_at, first}, m_dStep);
        for (size_t k = 0; k < steps.size(); ++k)
            m_stitches.push_back(FillStitch{steps[k], false, k + 1 < steps.size()});
    }
    m_stitches.insert(m_stitches.end(), pass.begin() + 1, pass.end());
    m_at = m_stitches.back().point;
    return m_stitches.size() - pass.size();
}

void CPassChain::RunAlong(const std::vector<DPoint>& way)
{
    if (m_stitches.empty() || way.empty())
        return;
    for (const DPoint& p : CRunStitcher::Along(way, m_dStep))
        m_stitches.push_back(FillStitch{p, false, true});
    m_at = m_stitches.back().point;
}
