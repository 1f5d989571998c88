#include "CColumnTour.h"

#include <algorithm>
#include <cmath>

namespace
{
const double TINY = 1e-6;

const double SAME_COST = 0.5;  // logical units

double Distance(const DPoint& a, const DPoint& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

// Costs compared in turn, each within SAME_COST counting as equal.
bool Less(const std::vector<double>& x, const std::vector<double>& y)
{
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i] - y[i]) > SAME_COST)
            return x[i] < y[i];
    return false;
}
}  // namespace

CColumnTour::CColumnTour(const std::vector<CStrokeColumns::Column>& columns, const DPoint& from, bool bNearStart)
{
    const size_t n = columns.size();
    for (const CStrokeColumns::Column& column : columns)
    {
        std::vector<DPoint> middle;
        for (size_t i = 0; i < column.a.size(); ++i)
            middle.push_back(DPoint{(column.a[i].x + column.b[i].x) / 2.0, (column.a[i].y + column.b[i].y) / 2.0});
        m_axes.emplace_back(std::move(middle));
    }
    m_links.resize(n);
    for (size_t c = 0; c < n; ++c)
        for (int e = 0; e < 2; ++e)
        {
            const CStrokeColumns::Column& column = columns[c];
            const double s = e == 0 ? 0.0 : m_axes[c].Length();
            if (column.nJoin[e] == CStrokeColumns::JOIN_END && column.nOther[e] >= 0)
                m_links[c].push_back(Link{s, column.nOther[e], 1 - e, 0.0});
            if (column.nJoin[e] != CStrokeColumns::JOIN_BRANCH)
                continue;
            // The branch meets its stroke where that stroke's middle passes nearest.
            const DPoint end = EndPoint(static_cast<int>(c), e);
            int nBest = -1;
            double dBest = HUGE_VAL, sBest = 0.0;
            for (size_t o = 0; o < n; ++o)
            {
                if (columns[o].nStroke != column.nOther[e] || o == c)
                    continue;
                double d = 0.0;
                const double at = m_axes[o].Project(end, &d);
                if (d < dBest)
                {
                    dBest = d;
                    nBest = static_cast<int>(o);
                    sBest = at;
                }
            }
            if (nBest < 0)
                continue;
            m_links[c].push_back(Link{s, nBest, -1, sBest});
            m_links[nBest].push_back(Link{sBest, static_cast<int>(c), e, s});
        }
    if (n == 0)
        return;
    int nBestColumn = 0, nBestEnd = 0;
    std::vector<double> best;
    for (size_t c = 0; c < n; ++c)
        for (int e = 0; e < 2; ++e)
        {
            const Plan plan = Run(static_cast<int>(c), e, false);
            const double dDistance = Distance(from, EndPoint(static_cast<int>(c), e));
            std::vector<double> cost{plan.dShown, plan.dHidden, dDistance};
            if (bNearStart)
                std::rotate(cost.begin(), cost.begin() + 2, cost.end());
            if (best.empty() || Less(cost, best))
            {
                nBestColumn = static_cast<int>(c);
                nBestEnd = e;
                best = cost;
            }
        }
    Plan plan = Run(nBestColumn, nBestEnd, true);
    m_steps = std::move(plan.steps);
    m_dShown = plan.dShown;
}

DPoint CColumnTour::EndPoint(int nColumn, int nEnd) const
{
    const std::vector<DPoint>& points = m_axes[nColumn].Points();
    return nEnd == 0 ? points.front() : points.back();
}

CColumnTour::Plan CColumnTour::Run(int nColumn, int nEnd, bool bRecord) const
{
    const size_t n = m_axes.size();
    std::vector<char> middleAllowed(n, 0);
    for (size_t nTry = 0;; ++nTry)
    {
        Plan plan;
        plan.bRecord = bRecord;
        plan.visited.assign(n, 0);
        Visit(plan, nColumn, nEnd, false, middleAllowed);
        int nLeft = -1;
        for (int d : plan.deferred)
            if (!plan.visited[d])
            {
                nLeft = d;
                break;
            }
        if (nLeft >= 0 && nTry < n)
        {
            middleAllowed[nLeft] = 1;
            continue;
        }
        // Pieces joined to nothing sewn: each reached by a jump to its nearest end.
        DPoint at = EndPoint(nColumn, nEnd);
        for (;;)
        {
            int nNext = -1, nNextEnd = 0;
            double dNearest = HUGE_VAL;
            for (size_t c = 0; c < n; ++c)
                for (int e = 0; e < 2 && !plan.visited[c]; ++e)
                    if (Distance(at, EndPoint(static_cast<int>(c), e)) < dNearest)
                    {
                        dNearest = Distance(at, EndPoint(static_cast<int>(c), e));
                        nNext = static_cast<int>(c);
                        nNextEnd = e;
                    }
            if (nNext < 0)
                break;
            const size_t nFirstStep = plan.steps.size();
            Visit(plan, nNext, nNextEnd, false, std::vector<char>(n, 1));
            if (plan.bRecord && nFirstStep < plan.steps.size())
                plan.steps[nFirstStep].bJump = true;
            at = EndPoint(nNext, nNextEnd);
        }
        if (plan.bRecord && !plan.steps.empty())
            plan.steps.front().bJump = true;
        return plan;
    }
}

void CColumnTour::Visit(Plan& plan, int nColumn, int nEnd, bool bReturn, const std::vector<char>& middleAllowed) const
{
    plan.visited[nColumn] = 1;
    const double dLength = m_axes[nColumn].Length();
    const double sEntry = nEnd == 0 ? 0.0 : dLength, sFar = dLength - sEntry;
    std::vector<Link> links = m_links[nColumn];
    std::stable_sort(links.begin(), links.end(), [sEntry](const Link& x, const Link& y) {
        return std::fabs(x.s - sEntry) < std::fabs(y.s - sEntry);
    });
    auto Waiting = [&](const Link& link) {
        return !plan.visited[link.nOther] && (link.nOtherEnd >= 0 || middleAllowed[link.nOther]);
    };
    auto AtEnd = [&](const Link& link, double s) { return std::fabs(link.s - s) < TINY; };
    bool bInside = false;
    for (const Link& link : links)
        bInside = bInside || (Waiting(link) && !AtEnd(link, sEntry) && !AtEnd(link, sFar));
    double s = sEntry;
    // Nothing joined along it and nowhere to come back to: sewn forwards, the joins at its far end visited last.
    const bool bForwards = !bReturn && !bInside;
    for (const Link& link : links)
    {
        if (bForwards && !AtEnd(link, sEntry))
            break;
        if (plan.visited[link.nOther])
            continue;
        if (!Waiting(link))
        {
            plan.deferred.push_back(link.nOther);
            continue;
        }
        Travel(plan, nColumn, s, link.s, false);
        s = link.s;
        Branch(plan, nColumn, link, true, middleAllowed);
    }
    if (!bForwards)
    {
        Travel(plan, nColumn, s, sFar, false);
        Sew(plan, nColumn, nEnd == 0);
        return;
    }
    Sew(plan, nColumn, nEnd == 1);
    std::vector<const Link*> atFar;
    for (const Link& link : links)
        if (AtEnd(link, sFar) && !AtEnd(link, sEntry) && !plan.visited[link.nOther])
            atFar.push_back(&link);
    for (size_t k = 0; k < atFar.size(); ++k)
    {
        if (plan.visited[atFar[k]->nOther])
            continue;
        if (!Waiting(*atFar[k]))
        {
            plan.deferred.push_back(atFar[k]->nOther);
            continue;
        }
        Branch(plan, nColumn, *atFar[k], k + 1 < atFar.size(), middleAllowed);
    }
}

void CColumnTour::Branch(Plan& plan, int nColumn, const Link& link, bool bReturn,
                         const std::vector<char>& middleAllowed) const
{
    const DPoint here = m_axes[nColumn].At(link.s);
    const DPoint there = link.nOtherEnd >= 0 ? EndPoint(link.nOther, link.nOtherEnd) : m_axes[link.nOther].At(link.sOther);
    Line(plan, here, there);
    if (link.nOtherEnd >= 0)
        Visit(plan, link.nOther, link.nOtherEnd, bReturn, middleAllowed);
    else
        VisitMiddle(plan, link.nOther, link.sOther, bReturn, middleAllowed);
    if (bReturn)
        Line(plan, there, here);
}

void CColumnTour::Sew(Plan& plan, int nColumn, bool bReversed) const
{
    if (!plan.bRecord)
        return;
    Step step;
    step.bSew = true;
    step.nColumn = nColumn;
    step.bReversed = bReversed;
    plan.steps.push_back(step);
}

void CColumnTour::VisitMiddle(Plan& plan, int nColumn, double s, bool bReturn,
                              const std::vector<char>& middleAllowed) const
{
    const double dLength = m_axes[nColumn].Length();
    const int nEnd = s <= dLength / 2.0 ? 0 : 1;
    const double sEnd = nEnd == 0 ? 0.0 : dLength;
    Travel(plan, nColumn, s, sEnd, false);
    Visit(plan, nColumn, nEnd, bReturn, middleAllowed);
    if (bReturn)
        Travel(plan, nColumn, sEnd, s, true);
}

void CColumnTour::Travel(Plan& plan, int nColumn, double from, double to, bool bShown) const
{
    if (std::fabs(to - from) < TINY)
        return;
    (bShown ? plan.dShown : plan.dHidden) += std::fabs(to - from);
    if (!plan.bRecord)
        return;
    Step step;
    step.path = m_axes[nColumn].Part(std::min(from, to), std::max(from, to));
    if (from > to)
        std::reverse(step.path.begin(), step.path.end());
    plan.steps.push_back(std::move(step));
}

void CColumnTour::Line(Plan& plan, const DPoint& from, const DPoint& to) const
{
    if (!plan.bRecord || Distance(from, to) < TINY)
        return;
    Step step;
    step.path = {from, to};
    plan.steps.push_back(std::move(step));
}
