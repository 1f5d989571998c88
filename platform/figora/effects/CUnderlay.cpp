#include "CUnderlay.h"

#include "CLongStitches.h"
#include "COutlineOffset.h"
#include "CRunStitcher.h"
#include "CSatinStitcher.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_STEP = 1.0;  // 0.1 mm
const double MIN_SINE = 1e-3;  // grid layers closer to parallel than this have no crossings to speak of
const double DEFAULT_ZIGZAG_LENGTH = 4.0;  // the page's construction value, for records that leave it 0
const double SAME_ROW = 1e-6;  // logical units across the rows

double Length(double dMillimetres)
{
    const double dValue = UserValueToLogic(dMillimetres);
    return std::isfinite(dValue) ? std::max(0.0, dValue) : 0.0;
}

double Step(double dMillimetres)
{
    return std::max(MIN_STEP, Length(dMillimetres));
}

// A length the record leaves 0 (or not finite) takes the page's construction value.
double StepOr(double dMillimetres, double dDefault)
{
    const double dValue = Length(dMillimetres);
    return std::max(MIN_STEP, dValue > 0.0 ? dValue : UserValueToLogic(dDefault));
}

DPoint Rotate(const DPoint& p, double dCos, double dSin)
{
    return DPoint{p.x * dCos - p.y * dSin, p.x * dSin + p.y * dCos};
}

// One row piece in the rows' frame: its points run along x at one y.
struct Piece
{
    std::vector<DPoint> points;
    bool bJump = false;
    double Direction() const
    {
        const double dx = points.back().x - points.front().x;
        return dx > 0.0 ? 1.0 : (dx < 0.0 ? -1.0 : 0.0);
    }
    // Cuts the piece's end (bEnd) or start back to x, dropping the points beyond it.
    void Cut(double x, bool bEnd)
    {
        const double dDir = Direction();
        const double y = bEnd ? points.back().y : points.front().y;  // the other end may be a turn's tip
        if (bEnd)
        {
            while (points.size() > 1 && dDir * (points.back().x - x) > 0.0)
                points.pop_back();
            if (points.back().x != x)
                points.push_back(DPoint{x, y});
            return;
        }
        size_t nDrop = 0;
        while (nDrop + 1 < points.size() && dDir * (x - points[nDrop].x) > 0.0)
            ++nDrop;
        points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(nDrop));
        if (points.front().x != x)
            points.insert(points.begin(), DPoint{x, y});
    }
};

double Degrees(double dValue)
{
    return std::isfinite(dValue) ? dValue : 0.0;
}

double Fraction(double dValue)
{
    return dValue - std::floor(dValue);
}

std::vector<FillStitch> Run(const std::vector<DPoint>& points)
{
    std::vector<FillStitch> out;
    for (const DPoint& point : points)
        out.push_back(FillStitch{point, false});
    return out;
}
}  // namespace

CUnderlay::CUnderlay(const EFFECT_UNDERLAY& record, const STITCH_TATAMI& tatami)
    : m_record(record), m_tatami(tatami), m_dMargin(Length(record.dMarginX))
{
}

void CUnderlay::Append(const std::vector<FillStitch>& part, std::vector<FillStitch>& out)
{
    for (size_t i = 0; i < part.size(); ++i)
        out.push_back(FillStitch{part[i].point, part[i].bJump || i == 0});
}

void CUnderlay::EdgeRun(const std::vector<CPolyline>& region, std::vector<FillStitch>& out) const
{
    for (const CPolyline& ring : COutlineOffset::Inset(region, Length(m_record.dEdgeInset)))
        Append(Run(CRunStitcher::Stitch(ring, Step(m_record.dEdgeLength))), out);
}

void CUnderlay::Tatami(const std::vector<CPolyline>& inset, double dFillAngle, std::vector<FillStitch>& out) const
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = Step(m_record.dTatamiSpacing);
    rows.dLength = Step(m_record.dTatamiLength);
    rows.dAngle = dFillAngle + Degrees(m_record.dTatamiAngle);
    Append(Turns(CTatamiStitcher::Stitch(inset, rows, m_tatami), rows.dAngle, rows.dSpacing), out);
}

std::vector<FillStitch> CUnderlay::Turns(const std::vector<FillStitch>& rows, double dAngle, double dSpacing) const
{
    const int nGap = m_record.byGapType;
    if (nGap != GAP_SQUARE && nGap != GAP_SHARP)
        return rows;
    const double dCos = std::cos(-dAngle * PI / 180.0), dSin = std::sin(-dAngle * PI / 180.0);
    std::vector<Piece> pieces;
    for (const FillStitch& stitch : rows)
    {
        const DPoint p = Rotate(stitch.point, dCos, dSin);
        if (pieces.empty() || stitch.bJump || std::fabs(p.y - pieces.back().points.back().y) > SAME_ROW)
            pieces.push_back(Piece{{}, stitch.bJump});
        pieces.back().points.push_back(p);
    }
    const double dBack = nGap == GAP_SHARP ? dSpacing : 0.0;
    for (size_t i = 1; i < pieces.size(); ++i)
    {
        Piece &before = pieces[i - 1], &after = pieces[i];
        const double dDir = before.Direction();
        if (after.bJump || dDir == 0.0 || after.Direction() != -dDir)
            continue;
        const double xCut = dDir > 0.0 ? std::min(before.points.back().x, after.points.front().x)
                                       : std::max(before.points.back().x, after.points.front().x);
        const double xEnd = xCut - dDir * dBack;
        // Both rows keep at least a needle step.
        if (dDir * (xEnd - before.points.front().x) < MIN_STEP || dDir * (xEnd - after.points.back().x) < MIN_STEP)
            continue;
        before.Cut(xEnd, true);
        after.Cut(xEnd, false);
        if (nGap == GAP_SHARP)
            after.points.insert(after.points.begin(),
                                DPoint{xCut, (before.points.back().y + after.points.front().y) / 2.0});
    }
    std::vector<FillStitch> out;
    out.reserve(rows.size() + pieces.size());
    for (const Piece& piece : pieces)
        for (size_t k = 0; k < piece.points.size(); ++k)
            out.push_back(FillStitch{Rotate(piece.points[k], dCos, -dSin), k == 0 && piece.bJump});
    return out;
}

std::vector<FillStitch> CUnderlay::GridLayer(const std::vector<CPolyline>& inset, double dAngle, double dOther) const
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = Step(m_record.dGridSpacing);
    rows.dLength = Step(m_record.dTatamiLength);
    rows.dAngle = dAngle;
    // Along a row at y, the other layer's rows (at yOther = x sin(a - b) + y cos(a - b) in its frame) lie
    // spacing / |sin(a - b)| apart.
    const double dDelta = (dAngle - dOther) * PI / 180.0;
    const double dSin = std::sin(dDelta), dCos = std::cos(dDelta);
    if (m_record.byGridRule != GRID_FREE && std::fabs(dSin) > MIN_SINE)
    {
        double dTop = 0.0, dBottom = 0.0;
        CTatamiStitcher::Turn(inset, dOther, dTop, dBottom);
        const double dFirst = dTop + rows.dSpacing / 2.0;  // the other layer's first row
        const double dHalf = m_record.byGridRule == GRID_BETWEEN ? 0.5 : 0.0;
        rows.dLength = rows.dSpacing / std::fabs(dSin);
        rows.shift = [=](int, double y) {
            const double x = (dFirst - y * dCos) / dSin;  // a crossing on this row
            return Fraction(x / rows.dLength + dHalf);
        };
    }
    return CTatamiStitcher::Stitch(inset, rows, m_tatami);
}

void CUnderlay::Grid(const std::vector<CPolyline>& inset, double dFillAngle, std::vector<FillStitch>& out) const
{
    const double dSecond = dFillAngle + 90.0 + Degrees(m_record.dGridAngle);
    Append(GridLayer(inset, dFillAngle, dSecond), out);
    Append(GridLayer(inset, dSecond, dFillAngle), out);
}

void CUnderlay::Across(const SatinRails& rails, const std::vector<double>& lengths, double f, DPoint& a,
                       DPoint& b) const
{
    CSatinStitcher::At(rails, lengths, f, a, b);
    const double dWidth = std::hypot(b.x - a.x, b.y - a.y);
    const double dMove = std::min(m_dMargin, dWidth / 2.0);
    if (!(dWidth > 0.0))
        return;
    const double ux = (b.x - a.x) / dWidth, uy = (b.y - a.y) / dWidth;
    a = DPoint{a.x + ux * dMove, a.y + uy * dMove};
    b = DPoint{b.x - ux * dMove, b.y - uy * dMove};
}

void CUnderlay::Zigzag(const SatinRails& rails, std::vector<FillStitch>& out) const
{
    const std::vector<double> fractions = CSatinStitcher::EvenFractions(rails.dLength, Step(m_record.dZigzagSpacing));
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    std::vector<DPoint> points;
    for (size_t i = 0; i < fractions.size(); ++i)
    {
        DPoint a, b;
        Across(rails, lengths, fractions[i], a, b);
        points.push_back(i % 2 == 0 ? a : b);
    }
    if (m_record.byZigzagType == 1 && !points.empty())  // double zigzag: back over the same needle points
    {
        const std::vector<DPoint> back(points.rbegin() + 1, points.rend());
        points.insert(points.end(), back.begin(), back.end());
    }
    Append(Run(CLongStitches::Split(points, StepOr(m_record.dZigzagLength, DEFAULT_ZIGZAG_LENGTH))), out);
}

void CUnderlay::Vertical(const SatinRails& rails, std::vector<FillStitch>& out) const
{
    Lengthwise(rails, m_record.byVerticalCount, Step(m_record.dVerticalLength), 0.0, out);
}

void CUnderlay::ColumnEdgeRun(const SatinRails& rails, const std::vector<CPolyline>& outline,
                              std::vector<FillStitch>& out) const
{
    const double dInset = Length(m_record.dEdgeInset);
    if (COutlineOffset::Inset(outline, dInset).empty())
        Lengthwise(rails, 1, Step(m_record.dEdgeLength), dInset, out);
    else
        EdgeRun(outline, out);
}

void CUnderlay::Lengthwise(const SatinRails& rails, int nCount, double dStep, double dEnds,
                           std::vector<FillStitch>& out) const
{
    // Kept off the ends as far as the column's length allows (a quarter of it at most).
    const double dOff = rails.dLength > 0.0 ? std::min(dEnds / rails.dLength, 0.25) : 0.0;
    std::vector<double> fractions = CSatinStitcher::EvenFractions(rails.dLength * (1.0 - 2.0 * dOff), dStep);
    for (double& f : fractions)
        f = dOff + f * (1.0 - 2.0 * dOff);
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    std::vector<DPoint> points;
    for (int nLine = 1; nLine <= nCount; ++nLine)
    {
        const double dAcross = static_cast<double>(nLine) / (nCount + 1);
        for (size_t i = 0; i < fractions.size(); ++i)
        {
            DPoint a, b;
            Across(rails, lengths, fractions[nLine % 2 == 1 ? i : fractions.size() - 1 - i], a, b);
            points.push_back(DPoint{a.x + (b.x - a.x) * dAcross, a.y + (b.y - a.y) * dAcross});
        }
    }
    Append(Run(points), out);
}

std::vector<FillStitch> CUnderlay::Column(const SatinRails& rails) const
{
    std::vector<FillStitch> out;
    const CPolyline &railA = rails.railA, &railB = rails.railB;
    if (m_record.bOn == 0 || railA.Points().empty() || railB.Points().empty())
        return out;
    const std::vector<CPolyline> outline{COutlineOffset::ColumnOutline(railA, railB)};
    const DPoint& startA = railA.Points().front();
    const DPoint& startB = railB.Points().front();
    const DPoint& endA = railA.Points().back();
    const DPoint& endB = railB.Points().back();
    const double dx = (endA.x + endB.x - startA.x - startB.x) / 2.0, dy = (endA.y + endB.y - startA.y - startB.y) / 2.0;
    const double dDirection = dx != 0.0 || dy != 0.0 ? std::atan2(dy, dx) * 180.0 / PI : 0.0;
    if (Sews(m_record.bEdgeRun))
        ColumnEdgeRun(rails, outline, out);
    if (Sews(m_record.bTatami))
        Tatami(COutlineOffset::Inset(outline, m_dMargin), dDirection, out);
    if (Sews(m_record.bZigzag))
        Zigzag(rails, out);
    if (Sews(m_record.bGrid))
        Grid(COutlineOffset::Inset(outline, m_dMargin), dDirection, out);
    if (Sews(m_record.bVertical))
        Vertical(rails, out);
    return out;
}

std::vector<FillStitch> CUnderlay::Region(const std::vector<CPolyline>& region, double dFillAngle) const
{
    std::vector<FillStitch> out;
    if (Sews(m_record.bEdgeRun))
        EdgeRun(region, out);
    if (Sews(m_record.bTatami))
        Tatami(COutlineOffset::Inset(region, m_dMargin), dFillAngle, out);
    if (Sews(m_record.bGrid))
        Grid(COutlineOffset::Inset(region, m_dMargin), dFillAngle, out);
    return out;
}
