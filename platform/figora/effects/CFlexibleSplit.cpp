#include "CFlexibleSplit.h"

#include "CLibraryItem.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
const double EPSILON = 1e-9;

double Millimetres(double dValue)
{
    return std::isfinite(dValue) && dValue > 0.0 ? UserValueToLogic(dValue) : 0.0;
}

double Plain(double dValue)
{
    return std::isfinite(dValue) ? dValue : 0.0;
}

// Even-odd inside test of a closed ring.
bool Inside(const std::vector<DPoint>& ring, const DPoint& p)
{
    bool bInside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    {
        const DPoint& a = ring[i];
        const DPoint& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            bInside = !bInside;
    }
    return bInside;
}

DPoint Lerp(const DPoint& a, const DPoint& b, double t)
{
    return DPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
}  // namespace

CFlexibleSplit::CFlexibleSplit(const FILL_PARA_TEXTRUE& para, double dLeft, double dTop, double dRight, double dBottom)
    : m_nType(para.byType)
{
    if (para.bOn == 0 || para.lstPoint.IsEmpty())
        return;
    std::vector<su_dPOINT> all;
    for (POSITION pos = para.lstPoint.GetHeadPosition(); pos != nullptr;)
        all.push_back(para.lstPoint.GetNext(pos));
    std::vector<std::vector<DPoint>> shape;
    double l = 0, t = 0, r = 0, b = 0;
    bool bAny = false;
    for (POSITION pos = para.lstGroup.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& group = para.lstGroup.GetNext(pos);
        if (group.nFirst < 0 || group.nLast < group.nFirst || size_t(group.nLast) >= all.size())
            continue;
        const CPolyline line = CPolyline::Flatten({all.begin() + group.nFirst, all.begin() + group.nLast + 1}, true);
        if (line.Points().size() < 3)
            continue;
        shape.push_back(line.Points());
        for (const DPoint& p : line.Points())
        {
            l = bAny ? std::min(l, p.x) : p.x;
            r = bAny ? std::max(r, p.x) : p.x;
            t = bAny ? std::min(t, p.y) : p.y;
            b = bAny ? std::max(b, p.y) : p.y;
            bAny = true;
        }
    }
    if (shape.empty())
        return;
    const double dSizeX = Millimetres(para.dSizeX), dSizeY = Millimetres(para.dSizeY);
    const double sx = dSizeX > 0.0 && r > l ? dSizeX / (r - l) : 1.0;
    const double sy = dSizeY > 0.0 && b > t ? dSizeY / (b - t) : 1.0;
    const double dIndent = std::clamp(Plain(para.dIndent), 0.0, 1.0);
    const double dTurn = Plain(para.dRotation) * PI / 180.0;
    const double c = std::cos(dTurn), s = std::sin(dTurn);
    const DPoint middle{(l + r) / 2.0, (t + b) / 2.0};

    // The copies stand symmetrically about the extent's centre; a spacing of 0 gives one column or row.
    double dCol = Millimetres(para.dColSpacing), dRow = Millimetres(para.dRowSpacing);
    auto half = [](double dSpan, double dStep) { return dStep <= 0.0 ? 0 : static_cast<int>(dSpan / 2.0 / dStep) + 1; };
    size_t nShapePoints = 0;
    for (const std::vector<DPoint>& ring : shape)
        nShapePoints += ring.size();
    const double dMaxCopies = CLibraryItem::CopiesFor(nShapePoints, MAX_COPIES);
    while (double(2 * half(dRight - dLeft, dCol) + 1) * (2 * half(dBottom - dTop, dRow) + 1) > dMaxCopies)
    {
        dCol = std::max(dCol * 1.25, 1.0);
        dRow = std::max(dRow * 1.25, 1.0);
    }
    const int nCols = half(dRight - dLeft, dCol);
    const int nRows = half(dBottom - dTop, dRow);
    const double dColShift = Millimetres(para.dColOffset), dRowShift = Millimetres(para.dRowOffset);
    const DPoint mid{(dLeft + dRight) / 2.0, (dTop + dBottom) / 2.0};
    for (int row = -nRows; row <= nRows; ++row)
        for (int col = -nCols; col <= nCols; ++col)
        {
            const DPoint centre{mid.x + col * dCol + (row % 2 != 0 ? dRowShift : 0.0),
                                mid.y + row * dRow + (col % 2 != 0 ? dColShift : 0.0)};
            for (const std::vector<DPoint>& ring : shape)
            {
                std::vector<DPoint> copy;
                Bounds box{1e300, 1e300, -1e300, -1e300};
                for (const DPoint& p : ring)
                {
                    const double x = (p.x - middle.x) * sx * dIndent, y = (p.y - middle.y) * sy * dIndent;
                    const DPoint q{centre.x + x * c - y * s, centre.y + x * s + y * c};
                    box = {std::min(box.left, q.x), std::min(box.top, q.y), std::max(box.right, q.x),
                           std::max(box.bottom, q.y)};
                    copy.push_back(q);
                }
                m_copies.push_back(std::move(copy));
                m_bounds.push_back(box);
            }
        }
}

std::vector<DPoint> CFlexibleSplit::Between(const DPoint& a, const DPoint& b) const
{
    std::vector<double> cuts;
    const Bounds seg{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    const double dx = b.x - a.x, dy = b.y - a.y;
    for (size_t k = 0; k < m_copies.size(); ++k)
    {
        const Bounds& box = m_bounds[k];
        if (box.right < seg.left || box.left > seg.right || box.bottom < seg.top || box.top > seg.bottom)
            continue;
        const std::vector<DPoint>& ring = m_copies[k];
        std::vector<double> ts;
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        {
            const DPoint& p = ring[j];
            const DPoint& q = ring[i];
            const double ex = q.x - p.x, ey = q.y - p.y;
            const double den = dx * ey - dy * ex;
            if (std::fabs(den) < EPSILON)
                continue;
            const double t = ((p.x - a.x) * ey - (p.y - a.y) * ex) / den;
            const double u = ((p.x - a.x) * dy - (p.y - a.y) * dx) / den;
            if (t > EPSILON && t < 1.0 - EPSILON && u >= 0.0 && u < 1.0)
                ts.push_back(t);
        }
        std::sort(ts.begin(), ts.end());
        for (size_t i = 0; i < ts.size(); ++i)
        {
            const double next = i + 1 < ts.size() ? ts[i + 1] : 1.0;
            const bool bEnters = Inside(ring, Lerp(a, b, (ts[i] + next) / 2.0));
            if (m_nType == 0 || m_nType == 3 || (m_nType == 1 && bEnters) || (m_nType == 2 && !bEnters))
                cuts.push_back(ts[i]);
            if (m_nType == 3 && bEnters)
                cuts.push_back((ts[i] + next) / 2.0);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double x, double y) { return y - x < 1e-6; }), cuts.end());
    std::vector<DPoint> out;
    for (double t : cuts)
        out.push_back(Lerp(a, b, t));
    return out;
}

bool CFlexibleSplit::Covers(const DPoint& point) const
{
    for (size_t k = 0; k < m_copies.size(); ++k)
    {
        const Bounds& box = m_bounds[k];
        if (point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom &&
            Inside(m_copies[k], point))
            return true;
    }
    return false;
}

std::vector<DPoint> CFlexibleSplit::Split(const std::vector<DPoint>& points) const
{
    std::vector<DPoint> out;
    for (size_t i = 0; i < points.size(); ++i)
    {
        if (i > 0)
            for (const DPoint& p : Between(points[i - 1], points[i]))
                out.push_back(p);
        out.push_back(points[i]);
    }
    return out;
}

std::vector<FillStitch> CFlexibleSplit::Split(const std::vector<FillStitch>& stitches) const
{
    std::vector<FillStitch> out;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        if (i > 0 && !stitches[i].bJump)
            for (const DPoint& p : Between(stitches[i - 1].point, stitches[i].point))
                out.push_back(FillStitch{p, false});
        out.push_back(stitches[i]);
    }
    return out;
}
