#include "CRingTour.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double REACH = 1.5;         // rings of two levels this many spacings apart lie side by side
const double MOVE_FACTOR = 10.0;  // a move counts this many times its length against a way along a ring (one over
                                  // sewn rings this many times again)
const int SAMPLES = 64;           // points of a ring looked at for where to leave it

struct Box
{
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    explicit Box(const CPolyline& line)
    {
        for (const DPoint& p : line.Points())
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Near(const Box& other, double dReach) const
    {
        return !(other.x0 > x1 + dReach || x0 > other.x1 + dReach || other.y0 > y1 + dReach || y0 > other.y1 + dReach);
    }
};
}  // namespace

CRingTour::CRingTour(std::vector<CPolyline> rings, std::vector<int> levels, double dSpacing)
    : m_rings(std::move(rings)), m_levels(std::move(levels)), m_dReach(REACH * dSpacing), m_neighbours(m_rings.size()),
      m_sewn(m_rings.size(), false)
{
    Link();
}

void CRingTour::Link()
{
    std::vector<Box> boxes;
    std::vector<std::vector<int>> byLevel;
    for (size_t i = 0; i < m_rings.size(); ++i)
    {
        boxes.emplace_back(m_rings[i]);
        const size_t nLevel = static_cast<size_t>(std::max(0, m_levels[i]));
        if (byLevel.size() <= nLevel)
            byLevel.resize(nLevel + 1);
        byLevel[nLevel].push_back(static_cast<int>(i));
    }
    for (size_t nLevel = 0; nLevel + 1 < byLevel.size(); ++nLevel)
        for (int i : byLevel[nLevel])
            for (int j : byLevel[nLevel + 1])
            {
                if (!boxes[i].Near(boxes[j], m_dReach))
                    continue;
                // The inner ring lies a spacing from the part of the outer one it was moved in from.
                const std::vector<DPoint>& points = m_rings[j].Points();
                if (std::any_of(points.begin(), points.end(), [&](const DPoint& p) {
                        double dDistance = HUGE_VAL;
                        m_rings[i].Project(p, &dDistance);
                        return dDistance <= m_dReach;
                    }))
                {
                    m_neighbours[i].push_back(j);
                    m_neighbours[j].push_back(i);
                }
            }
}

bool CRingTour::HasInner(int nRing) const
{
    return std::any_of(m_neighbours[nRing].begin(), m_neighbours[nRing].end(),
                       [&](int n) { return m_levels[n] > m_levels[nRing]; });
}

int CRingTour::Open(int nRing) const
{
    return static_cast<int>(std::count_if(m_neighbours[nRing].begin(), m_neighbours[nRing].end(),
                                          [&](int n) { return !m_sewn[n] && HasInner(n); }));
}

int CRingTour::Parts() const
{
    std::vector<char> reached(m_rings.size(), 0);
    int nParts = 0;
    for (size_t r = 0; r < m_rings.size(); ++r)
    {
        if (m_sewn[r] || reached[r])
            continue;
        ++nParts;
        std::vector<int> stack{static_cast<int>(r)};
        reached[r] = 1;
        while (!stack.empty())
        {
            const int n = stack.back();
            stack.pop_back();
            for (int m : m_neighbours[n])
                if (!m_sewn[m] && !reached[m])
                {
                    reached[m] = 1;
                    stack.push_back(m);
                }
        }
    }
    return nParts;
}

double CRingTour::Along(int nRing, const DPoint& at, int nTo, DPoint& leave, DPoint& to) const
{
    // The ring's points (at most SAMPLES of them, evenly) against the other ring's.
    const CPolyline& ring = m_rings[nRing];
    const CPolyline& other = m_rings[nTo];
    const double dTotal = ring.Length(), sAt = ring.Project(at);
    double dBest = HUGE_VAL;
    for (int k = 0; k < SAMPLES; ++k)
    {
        const DPoint p = ring.At(dTotal * k / SAMPLES);
        double dStep = HUGE_VAL;
        const DPoint q = other.At(other.Project(p, &dStep));
        const double dForward = std::fmod(dTotal * k / SAMPLES - sAt + 2.0 * dTotal, dTotal);
        const double dAlong = std::min(dForward, dTotal - dForward);
        double dCost = dAlong + dStep * (dStep <= m_dReach ? 1.0 : MOVE_FACTOR);
        if (dStep > m_dReach && dCost < dBest)  // the costly look at the sewn rings only where it may matter
            dCost = dAlong + dStep * Penalty(p, q);
        if (dCost < dBest)
        {
            dBest = dCost;
            leave = p;
            to = q;
        }
    }
    return dBest;
}

double CRingTour::Penalty(const DPoint& a, const DPoint& b) const
{
    return CrossesSewn(a, b) ? MOVE_FACTOR * MOVE_FACTOR : MOVE_FACTOR;
}

bool CRingTour::CrossesSewn(const DPoint& a, const DPoint& b) const
{
    auto side = [](const DPoint& p, const DPoint& q, const DPoint& r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    for (size_t r = 0; r < m_rings.size(); ++r)
    {
        if (!m_sewn[r])
            continue;
        const std::vector<DPoint>& points = m_rings[r].Points();
        for (size_t i = 1; i < points.size(); ++i)
            if (side(a, b, points[i - 1]) * side(a, b, points[i]) < 0.0 &&
                side(points[i - 1], points[i], a) * side(points[i - 1], points[i], b) < 0.0)
                return true;
    }
    return false;
}

std::vector<DPoint> CRingTour::Way(const Step& step, const DPoint& at) const
{
    if (step.nAlong < 0)
        return {at};
    const CPolyline& ring = m_rings[step.nAlong];
    const double sa = ring.Project(at), sb = ring.Project(step.leave), dTotal = ring.Length();
    const double dForward = std::fmod(sb - sa + 2.0 * dTotal, dTotal);
    std::vector<DPoint> way{at};
    const std::vector<DPoint> along = ring.Round(sa, sb, dForward <= dTotal - dForward);
    way.insert(way.end(), along.begin(), along.end());
    return way;
}

CRingTour::Step CRingTour::Move(const DPoint& at, int nParts) const
{
    // An end of what is left: a hole's own ring first (its rings are sewn outwards from it), then one away from the
    // sewn rings while what is left falls apart, so that the sewing comes back towards them; left along the ring
    // just sewn where that shortens the move or keeps it off sewn rings.
    Step best;
    double dBest = HUGE_VAL;
    for (int nClass = 0; nClass < 3 && best.nRing < 0; ++nClass)
        for (size_t r = 0; r < m_rings.size(); ++r)
        {
            const int n = static_cast<int>(r);
            const bool bTouches =
                std::any_of(m_neighbours[n].begin(), m_neighbours[n].end(), [&](int m) { return m_sewn[m]; });
            const bool bFits = nClass == 0 ? m_levels[n] == 0 : nClass == 1 ? nParts == 1 || !bTouches : true;
            if (m_sewn[r] || Open(n) > 1 || !bFits)
                continue;
            Step step{n, m_rings[n].At(m_rings[n].Project(at)), -1, at};
            double dCost = Distance(at, step.to) * Penalty(at, step.to);
            DPoint leave, to;
            const double dAlong = Along(m_nCurrent, at, n, leave, to);
            if (dAlong < dCost)
            {
                dCost = dAlong;
                step = Step{n, to, m_nCurrent, leave};
            }
            if (dCost < dBest)
            {
                dBest = dCost;
                best = step;
            }
        }
    for (size_t r = 0; r < m_rings.size() && best.nRing < 0; ++r)  // rings in closed rounds only
        if (!m_sewn[r])
            best = Step{static_cast<int>(r), m_rings[r].At(m_rings[r].Project(at)), -1, at};
    return best;
}

CRingTour::Step CRingTour::Next(const DPoint& at)
{
    Step next;
    if (m_nCurrent < 0)
        next = Step{0, m_rings[0].Points().front(), -1, at};
    else
    {
        // The rings beside the one just sewn or beside a sewn ring next to it: a step straight there, or a way
        // along that ring where the step would be longer than the reach.
        struct Option
        {
            Step step;
            double dCost;
        };
        std::vector<Option> options;
        std::vector<int> along{m_nCurrent};
        for (int n : m_neighbours[m_nCurrent])
            if (m_sewn[n])
                along.push_back(n);
        for (int nVia : along)
            for (int n : m_neighbours[nVia])
            {
                if (m_sewn[n])
                    continue;
                const DPoint to = m_rings[n].At(m_rings[n].Project(at));
                const double dStraight = Distance(at, to);
                if (dStraight <= m_dReach)
                {
                    options.push_back(Option{Step{n, to, -1, at}, dStraight});
                    continue;
                }
                Step step{n, to, nVia, at};
                const double dAlong = Along(nVia, at, n, step.leave, step.to);
                options.push_back(Option{step, dAlong});
            }
        // Rings with none inside them first, then those that lead on to at most one more while all that is left
        // hangs together; a way longer than a move to an end of what is left is no way.
        const int nParts = Parts();
        double dBest = HUGE_VAL;
        for (int nClass = 0; nClass < 2 && next.nRing < 0; ++nClass)
            for (const Option& option : options)
            {
                const int n = option.step.nRing;
                const bool bFits = nClass == 0 ? !HasInner(n) : Open(n) <= 1 && nParts == 1;
                if (bFits && option.dCost < dBest)
                {
                    dBest = option.dCost;
                    next = option.step;
                }
            }
        if (next.nRing < 0)
            next = Move(at, nParts);
    }
    if (next.nRing >= 0)
    {
        m_sewn[next.nRing] = true;
        m_nCurrent = next.nRing;
    }
    return next;
}
