/*
 * Tiles transformed copies of a library shape over an object's extent and adds needle points where
 * stitches cross the copies' outlines. The constructor flattens and scales the shape through
 * Shape. It counts copies either side of the middle with Reach, widening the spacings until the
 * count fits CopiesFor. It then stores each placed ring in m_copies with its box at the same index
 * in m_bounds. Between intersects one segment with every copy whose box meets it, keeps the
 * crossings the type asks for, and thins out points that are too close. Split runs Between on
 * consecutive points, and Covers tests a point against the copies.
 */
#include "CFlexibleSplit.h"

#include "CLibraryItem.h"
#include "Needlora.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const double EPSILON = 1e-9;

double Millimetres(double dValue)
{
    // A value that is not finite or not above 0 becomes 0. Reach reads 0 as a single column or
    // row, and Shape reads it as no rescaling.
    return std::isfinite(dValue) && dValue > 0.0 ? UserValueToLogic(dValue) : 0.0;
}

double Plain(double dValue)
{
    // Only non-finite values are replaced here; each caller clamps the range it needs.
    return std::isfinite(dValue) ? dValue : 0.0;
}
}  // namespace

CFlexibleSplit::Bounds CFlexibleSplit::BoxOf(const std::vector<std::vector<DPoint>>& rings)
{
    // An empty input yields an inverted box, with left above right. Shape's checks read that as
    // zero size and keep a scale of 1.
    Bounds box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const std::vector<DPoint>& ring : rings)
        for (const DPoint& p : ring)
            box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                   std::max(box.bottom, p.y)};
    return box;
}

std::vector<std::vector<DPoint>> CFlexibleSplit::Shape(const FILL_PARA_TEXTRUE& para, double& sx, double& sy)
{
    std::vector<CLibraryItem::Group> groups = CLibraryItem::FromLists(para.lstPoint, para.lstGroup).groups;
    for (CLibraryItem::Group& group : groups)
        group.bClosed = true;
    // The size the copies are placed at sets how fine the curves are flattened.
    const double dSizeX = Millimetres(para.dSizeX), dSizeY = Millimetres(para.dSizeY);
    const double dIndent = std::clamp(Plain(para.dIndent), 0.0, 1.0);
    std::vector<std::vector<DPoint>> shape;
    // Outlines are flattened at the size times the indent, which is the size the copies end up at.
    for (const CPolyline& line : CLibraryItem::PlacedOutlines(groups, dSizeX * dIndent, dSizeY * dIndent))
        if (line.Points().size() >= 3)
            shape.push_back(line.Points());
    const Bounds box = BoxOf(shape);
    // For example, a size of 100 units over a shape box 20 wide gives sx = 5.
    sx = dSizeX > 0.0 && box.right > box.left ? dSizeX / (box.right - box.left) : 1.0;
    sy = dSizeY > 0.0 && box.bottom > box.top ? dSizeY / (box.bottom - box.top) : 1.0;
    return shape;
}

int CFlexibleSplit::Reach(double dSpan, double dStep, double dBeyond)
{
    // Copies k steps from the middle, either way, that still reach into the span.
    return dStep > 0.0 && std::isfinite(dStep) ? static_cast<int>(std::min(1e6, (dSpan / 2.0 + dBeyond) / dStep)) : 0;
}

CFlexibleSplit::CFlexibleSplit(const FILL_PARA_TEXTRUE& para, double dLeft, double dTop, double dRight, double dBottom)
    : m_nType(para.byType)
{
    if (para.bOn == 0 || para.lstPoint.IsEmpty())
        return;
    double sx = 1.0, sy = 1.0;
    const std::vector<std::vector<DPoint>> shape = Shape(para, sx, sy);
    if (shape.empty())
        return;
    const Bounds own = BoxOf(shape);
    const double dIndent = std::clamp(Plain(para.dIndent), 0.0, 1.0);
    const double dTurn = Plain(para.dRotation) * PI / 180.0;
    const double c = std::cos(dTurn), s = std::sin(dTurn);
    // Each copy is centred on, and turned about, the centre of the shape's own box.
    const DPoint middle{(own.left + own.right) / 2.0, (own.top + own.bottom) / 2.0};
    // How far a copy reaches from its centre, turned any way; the shifts of every second column or row add to it.
    const double dRadius = std::hypot((own.right - own.left) * sx, (own.bottom - own.top) * sy) * dIndent / 2.0;
    const double dColShift = Millimetres(para.dColOffset), dRowShift = Millimetres(para.dRowOffset);

    // The copies stand symmetrically about the extent's centre; a spacing of 0 gives one column or row. Closer
    // spacings are widened by quarters until the copies that reach the extent are few enough: at worst one.
    double dCol = Millimetres(para.dColSpacing), dRow = Millimetres(para.dRowSpacing);
    size_t nShapePoints = 0;
    for (const std::vector<DPoint>& ring : shape)
        nShapePoints += ring.size();
    const double dMaxCopies = CLibraryItem::CopiesFor(nShapePoints, MAX_COPIES);
    // The row shift moves copies along x, so it widens the column reach; the column shift moves
    // them along y and widens the row reach.
    auto columns = [&] { return Reach(dRight - dLeft, dCol, dRadius + std::fabs(dRowShift)); };
    auto rows = [&] { return Reach(dBottom - dTop, dRow, dRadius + std::fabs(dColShift)); };
    // The product is formed in double so it cannot overflow. Each pass widens both spacings by a
    // quarter and lifts any spacing below 1 up to 1.
    while (double(2 * columns() + 1) * (2 * rows() + 1) > dMaxCopies)
    {
        dCol = std::max(dCol * 1.25, 1.0);
        dRow = std::max(dRow * 1.25, 1.0);
    }
    const int nCols = columns();
    const int nRows = rows();
    const DPoint mid{(dLeft + dRight) / 2.0, (dTop + dBottom) / 2.0};
    for (int row = -nRows; row <= nRows; ++row)
        for (int col = -nCols; col <= nCols; ++col)
        {
            // For a negative row, row % 2 is -1, so odd rows on both sides of the middle take the
            // shift.
            const DPoint centre{mid.x + col * dCol + (row % 2 != 0 ? dRowShift : 0.0),
                                mid.y + row * dRow + (col % 2 != 0 ? dColShift : 0.0)};
            for (const std::vector<DPoint>& ring : shape)
            {
                std::vector<DPoint> copy;
                Bounds box{1e300, 1e300, -1e300, -1e300};
                for (const DPoint& p : ring)
                {
                    // Each point is placed about the shape's middle, scaled and indented, then
                    // turned by dTurn and moved to the copy's centre.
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
        // Copies whose box misses the segment's box are skipped before any edge test.
        if (box.right < seg.left || box.left > seg.right || box.bottom < seg.top || box.top > seg.bottom)
            continue;
        const std::vector<DPoint>& ring = m_copies[k];
        std::vector<double> ts;
        // j trails i, so the first edge tested runs from the last point to the first and closes
        // the ring.
        for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        {
            const DPoint& p = ring[j];
            const DPoint& q = ring[i];
            const double ex = q.x - p.x, ey = q.y - p.y;
            const double den = dx * ey - dy * ex;
            // An edge parallel to the segment gives no single crossing and is skipped.
            if (std::fabs(den) < EPSILON)
                continue;
            // t measures along a to b and u along the edge. Crossings within EPSILON of a or b are
            // ignored. The half-open range for u counts a vertex shared by two edges only once.
            const double t = ((p.x - a.x) * ey - (p.y - a.y) * ex) / den;
            const double u = ((p.x - a.x) * dy - (p.y - a.y) * dx) / den;
            if (t > EPSILON && t < 1.0 - EPSILON && u >= 0.0 && u < 1.0)
                ts.push_back(t);
        }
        if (ts.empty())
            continue;
        std::sort(ts.begin(), ts.end());
        // Inside or out before the first crossing; each crossing then changes it (even-odd).
        bool bInside = Inside(ring, Lerp(a, b, ts[0] / 2.0));
        for (size_t i = 0; i < ts.size(); ++i)
        {
            // Each piece runs from this crossing to the next one, or to b after the last.
            const double next = i + 1 < ts.size() ? ts[i + 1] : 1.0;
            bInside = !bInside;
            const bool bEnters = bInside;
            if (m_nType == 0 || m_nType == 3 || (m_nType == 1 && bEnters) || (m_nType == 2 && !bEnters))
                cuts.push_back(ts[i]);
            if (m_nType == 3 && bEnters)
                cuts.push_back((ts[i] + next) / 2.0);
        }
    }
    // Crossings of all the copies are merged into one order from a.
    std::sort(cuts.begin(), cuts.end());
    // Needle points closer than the shortest step to the one before, or to b, are left out: a shape finer than
    // the thread would otherwise put thousands of them into one stitch.
    const double dGap = MIN_NEEDLE_STEP / std::max(std::hypot(dx, dy), EPSILON);
    std::vector<DPoint> out;
    double dLast = 0.0;
    for (double t : cuts)
        if (t - dLast >= dGap && 1.0 - t >= dGap)
        {
            out.push_back(Lerp(a, b, t));
            dLast = t;
        }
    return out;
}

bool CFlexibleSplit::Covers(const DPoint& point) const
{
    for (size_t k = 0; k < m_copies.size(); ++k)
    {
        const Bounds& box = m_bounds[k];
        // The cheap box test runs before the even-odd inside test.
        if (point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom &&
            Inside(m_copies[k], point))
            return true;
    }
    return false;
}

std::vector<DPoint> CFlexibleSplit::Split(const std::vector<DPoint>& points) const
{
    // This overload splits every consecutive pair; it has no jump flag to check.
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

std::vector<FillStitch> CFlexibleSplit::Split(std::vector<FillStitch> stitches) const
{
    if (!IsActive())
        return stitches;
    std::vector<FillStitch> out;
    out.reserve(stitches.size());
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        // Jumps are not split. Each added point is a FillStitch built from its point alone.
        if (i > 0 && !stitches[i].bJump)
            for (const DPoint& p : Between(stitches[i - 1].point, stitches[i].point))
                out.push_back(FillStitch{p});
        out.push_back(stitches[i]);
    }
    return out;
}
