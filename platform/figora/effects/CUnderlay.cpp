/*
 * Sews the underlay passes beneath a satin or a fill into a CPassChain. Column takes the satin
 * columns through an edge or centre run, vertical lines, tatami, zigzag and grid, in that order;
 * Region takes a fill through edge run, tatami and grid. Each pass starts from chain.At(), where
 * the one before stopped, so the order decides which way each pass runs. Traverse links one pass
 * over all columns, Lengthwise and Zigzag place points between the rails held in by the margin,
 * and Turns reshapes the tatami rows' turns.
 */
#include "CUnderlay.h"

#include "CLongStitches.h"
#include "COutlineOffset.h"
#include "CRunStitcher.h"
#include "CSatinStitcher.h"
#include "Needlora.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// Floor for any step, so a zero or negative record value still gives a positive step.
const double MIN_STEP = 1.0;  // 0.1 mm
const double MIN_SINE = 1e-3;  // grid layers closer to parallel than this have no crossings to speak of
const double DEFAULT_ZIGZAG_LENGTH = 4.0;  // the page's construction value, for records that leave it 0
// A rotated point whose y differs by more than this from the last one starts a new row piece in
// Turns.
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
    // For example, a zigzag length of 0 takes the 4 mm default in logical units, never below
    // MIN_STEP.
    const double dValue = Length(dMillimetres);
    return std::max(MIN_STEP, dValue > 0.0 ? dValue : UserValueToLogic(dDefault));
}

// One row piece in the rows' frame: its points run along x at one y.
struct Piece
{
    std::vector<DPoint> points;
    bool bJump = false;
    // Gives +1 or -1 by the sign of x from the first point to the last, and 0 when they share x.
    double Direction() const
    {
        const double dx = points.back().x - points.front().x;
        return dx > 0.0 ? 1.0 : (dx < 0.0 ? -1.0 : 0.0);
    }
    // Cuts the piece's end (bEnd) or start back to x, dropping the points beyond it.
    void Cut(double x, bool bEnd)
    {
        // Example with direction +1 and x at 0, 10, 20, 30: Cut(25, true) drops 30 and adds 25,
        // and Cut(5, false) drops 0 and puts 5 in front. At least one point always stays.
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
        out.push_back(FillStitch{point});
    return out;
}

// A satin column's fill angle: its overall direction, from the middle of its first rung to that of its last.
double Direction(const SatinRails& rails)
{
    const DPoint start = CSatinStitcher::RungMiddle(rails, false), end = CSatinStitcher::RungMiddle(rails, true);
    const double dx = end.x - start.x, dy = end.y - start.y;
    return dx != 0.0 || dy != 0.0 ? std::atan2(dy, dx) * 180.0 / PI : 0.0;
}
}  // namespace

CUnderlay::CUnderlay(const EFFECT_UNDERLAY& record, const STITCH_TATAMI& tatami)
    : m_record(record), m_tatami(tatami), m_dMargin(Length(record.dMarginX))
{
}

bool CUnderlay::EdgeRun(const std::vector<CPolyline>& region, CPassChain& chain) const
{
    // A region too thin for the inset gives no rings, and the false lets Column fall back to a
    // centre run.
    std::vector<CPolyline> rings = COutlineOffset::Inset(region, Length(m_record.dEdgeInset));
    if (rings.empty())
        return false;
    const double dStep = Step(m_record.dEdgeLength);
    chain.Rings(rings, [&](const CPolyline& ring) { return Run(CRunStitcher::Stitch(ring, dStep)); });
    return true;
}

void CUnderlay::Traverse(const std::vector<SatinRails>& columns, Along along, int nLine, CPassChain& chain) const
{
    // When the chain stands nearer the columns' end, the columns are taken last to first and each
    // column's points are reversed, so the pass starts where the chain stands.
    const bool bBack = CSatinStitcher::NearerTheEnd(columns, chain.At());
    std::vector<DPoint> points;
    for (size_t k = 0; k < columns.size(); ++k)
    {
        std::vector<DPoint> part = (this->*along)(columns[bBack ? columns.size() - 1 - k : k], nLine);
        if (bBack)
            std::reverse(part.begin(), part.end());
        points.insert(points.end(), part.begin(), part.end());
    }
    chain.Add(Run(points));
}

void CUnderlay::Tatami(const std::vector<CPolyline>& inset, double dFillAngle, bool bNear, CPassChain& chain) const
{
    CTatamiStitcher::Rows rows;
    rows.dSpacing = Step(m_record.dTatamiSpacing);
    rows.dLength = Step(m_record.dTatamiLength);
    rows.dAngle = dFillAngle + Degrees(m_record.dTatamiAngle);
    // Rows start near the chain's position when asked, or once the chain holds stitches. Region
    // does not ask, so its first pass on an empty chain gets no start point.
    rows.bFrom = bNear || !chain.IsEmpty();
    rows.from = chain.At();
    chain.Add(Turns(CTatamiStitcher::Stitch(inset, rows, m_tatami), rows.dAngle, rows.dSpacing));
}

std::vector<FillStitch> CUnderlay::Turns(const std::vector<FillStitch>& rows, double dAngle, double dSpacing) const
{
    const int nGap = m_record.byGapType;
    if (nGap != GAP_SQUARE && nGap != GAP_SHARP)
        return rows;
    // Rotating by minus the row angle lays the rows along x; the points go back at the end with
    // the sine negated.
    const double dCos = std::cos(-dAngle * PI / 180.0), dSin = std::sin(-dAngle * PI / 180.0);
    std::vector<Piece> pieces;
    for (const FillStitch& stitch : rows)
    {
        const DPoint p = Rotate(stitch.point, dCos, dSin);
        // A new piece starts at each jump and wherever y changes, that is at each change of row.
        if (pieces.empty() || stitch.bJump || std::fabs(p.y - pieces.back().points.back().y) > SAME_ROW)
            pieces.push_back(Piece{{}, stitch.bJump});
        pieces.back().points.push_back(p);
    }
    const double dBack = nGap == GAP_SHARP ? dSpacing : 0.0;
    for (size_t i = 1; i < pieces.size(); ++i)
    {
        Piece &before = pieces[i - 1], &after = pieces[i];
        const double dDir = before.Direction();
        // Only a row followed, with no jump between, by one running the opposite way forms a turn
        // that is reshaped.
        if (after.bJump || dDir == 0.0 || after.Direction() != -dDir)
            continue;
        // The cut is the end that reaches less far, so the longer row is cut back to the shorter
        // one's end. GAP_SHARP backs both off by a further row spacing.
        const double xCut = dDir > 0.0 ? std::min(before.points.back().x, after.points.front().x)
                                       : std::max(before.points.back().x, after.points.front().x);
        const double xEnd = xCut - dDir * dBack;
        // Both rows keep at least a needle step.
        if (dDir * (xEnd - before.points.front().x) < MIN_STEP || dDir * (xEnd - after.points.back().x) < MIN_STEP)
            continue;
        before.Cut(xEnd, true);
        after.Cut(xEnd, false);
        // A sharp turn gets a tip at xCut, halfway between the rows. With spacing 4 and rows
        // ending at 100 and 96, both rows end at 92 and the tip is at 96.
        if (nGap == GAP_SHARP)
            after.points.insert(after.points.begin(),
                                DPoint{xCut, (before.points.back().y + after.points.front().y) / 2.0});
    }
    std::vector<FillStitch> out;
    out.reserve(rows.size() + pieces.size());
    for (const Piece& piece : pieces)
        for (size_t k = 0; k < piece.points.size(); ++k)
            out.push_back(FillStitch{Rotate(piece.points[k], dCos, -dSin), FillStitch::JumpIf(k == 0 && piece.bJump)});
    return out;
}

std::vector<FillStitch> CUnderlay::GridLayer(const std::vector<CPolyline>& inset, double dAngle, double dOther,
                                             const DPoint* pFrom) const
{
    CTatamiStitcher::Rows rows;
    rows.bFrom = pFrom != nullptr;
    rows.from = pFrom != nullptr ? *pFrom : DPoint{};
    rows.dSpacing = Step(m_record.dGridSpacing);
    rows.dLength = Step(m_record.dTatamiLength);
    rows.dAngle = dAngle;
    // Along a row at y, the other layer's rows (at yOther = x sin(a - b) + y cos(a - b) in its frame) lie
    // spacing / |sin(a - b)| apart.
    const double dDelta = (dAngle - dOther) * PI / 180.0;
    const double dSin = std::sin(dDelta), dCos = std::cos(dDelta);
    // GRID_FREE, or layers this close to parallel, keep the tatami stitch length and no shift.
    if (m_record.byGridRule != GRID_FREE && std::fabs(dSin) > MIN_SINE)
    {
        double dTop = 0.0, dBottom = 0.0;
        // CTatamiStitcher::Turn gives dTop for the other layer's angle, and that layer's first row
        // lies half a spacing past it.
        CTatamiStitcher::Turn(inset, dOther, dTop, dBottom);
        const double dFirst = dTop + rows.dSpacing / 2.0;  // the other layer's first row
        const double dHalf = m_record.byGridRule == GRID_BETWEEN ? 0.5 : 0.0;
        // The stitch length equals the gap between crossings: layers 90 degrees apart give the row
        // spacing, and layers 30 degrees apart give twice that.
        rows.dLength = rows.dSpacing / std::fabs(dSin);
        // Returns the crossing's position in stitch lengths, plus a half under GRID_BETWEEN,
        // reduced to [0, 1). The lambda holds a copy of rows taken after dLength was set.
        rows.shift = [=](int, double y) {
            const double x = (dFirst - y * dCos) / dSin;  // a crossing on this row
            return Fraction(x / rows.dLength + dHalf);
        };
    }
    return CTatamiStitcher::Stitch(inset, rows, m_tatami);
}

void CUnderlay::Grid(const std::vector<CPolyline>& inset, double dFillAngle, bool bNear, CPassChain& chain) const
{
    // The second layer lies 90 degrees plus the record's grid angle from the first. Each layer is
    // given the other's angle so it can line up on their crossings.
    const double dSecond = dFillAngle + 90.0 + Degrees(m_record.dGridAngle);
    chain.Add(GridLayer(inset, dFillAngle, dSecond, bNear || !chain.IsEmpty() ? &chain.At() : nullptr));
    chain.Add(GridLayer(inset, dSecond, dFillAngle, &chain.At()));
}

void CUnderlay::Across(const SatinRails& rails, const std::vector<double>& lengths, double f, DPoint& a,
                       DPoint& b) const
{
    CSatinStitcher::At(rails, lengths, f, a, b);
    const double dWidth = std::hypot(b.x - a.x, b.y - a.y);
    // Each end moves in by the margin, but at most by half the width, so on a narrow column both
    // ends meet at the middle. For example, width 30 and margin 20 move each end by 15.
    const double dMove = std::min(m_dMargin, dWidth / 2.0);
    if (!(dWidth > 0.0))
        return;
    const double ux = (b.x - a.x) / dWidth, uy = (b.y - a.y) / dWidth;
    a = DPoint{a.x + ux * dMove, a.y + uy * dMove};
    b = DPoint{b.x - ux * dMove, b.y - uy * dMove};
}

std::vector<DPoint> CUnderlay::Zigzag(const SatinRails& rails, int) const
{
    const std::vector<double> fractions = CSatinStitcher::EvenFractions(rails.dLength, Step(m_record.dZigzagSpacing));
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    std::vector<DPoint> points;
    for (size_t i = 0; i < fractions.size(); ++i)
    {
        DPoint a, b;
        CSatinStitcher::At(rails, lengths, fractions[i], a, b);
        // It keeps out of a mitre's tip, where the column is narrower than the margins.
        if (Distance(a, b) < 2.0 * m_dMargin && CSatinStitcher::BesideTip(rails, lengths, fractions[i]))
            continue;
        Across(rails, lengths, fractions[i], a, b);
        points.push_back(i % 2 == 0 ? a : b);
    }
    // Long zigzag stitches are split at the zigzag length, or at the default when the record
    // leaves it 0.
    return CLongStitches::Split(points, StepOr(m_record.dZigzagLength, DEFAULT_ZIGZAG_LENGTH));
}

std::vector<DPoint> CUnderlay::Vertical(const SatinRails& rails, int nLine) const
{
    // Line nLine of byVerticalCount lies at nLine / (count + 1) across, so two lines sit at the
    // thirds.
    return Lengthwise(rails, static_cast<double>(nLine) / (m_record.byVerticalCount + 1),
                      Step(m_record.dVerticalLength), 0.0);
}

std::vector<DPoint> CUnderlay::CentreRun(const SatinRails& rails, int) const
{
    // Kept the inset short of the ends, so that it does not pile needle points where columns meet.
    return Lengthwise(rails, 0.5, Step(m_record.dEdgeLength), Length(m_record.dEdgeInset));
}

std::vector<DPoint> CUnderlay::Lengthwise(const SatinRails& rails, double dAcross, double dStep, double dEnds) const
{
    // The end inset as a share of the length, at most a quarter. Length 200 with inset 10 gives
    // 0.05, and the points spread over 0.05 to 0.95 of the column.
    const double dOff = rails.dLength > 0.0 ? std::min(dEnds / rails.dLength, 0.25) : 0.0;
    std::vector<double> fractions = CSatinStitcher::EvenFractions(rails.dLength * (1.0 - 2.0 * dOff), dStep);
    for (double& f : fractions)
        f = dOff + f * (1.0 - 2.0 * dOff);
    const std::vector<double> lengths = CSatinStitcher::Lengths(rails);
    std::vector<DPoint> points;
    for (double f : fractions)
    {
        DPoint a, b;
        Across(rails, lengths, f, a, b);
        points.push_back(DPoint{a.x + (b.x - a.x) * dAcross, a.y + (b.y - a.y) * dAcross});
    }
    return points;
}

void CUnderlay::Column(const std::vector<SatinRails>& columns, const std::vector<CPolyline>& area, CPassChain& chain,
                       const std::vector<SatinRails>& mitred) const
{
    if (m_record.bOn == 0 || columns.empty())
        return;
    // One column with an empty rail stops the whole underlay.
    for (const SatinRails& column : columns)
        if (column.railA.Points().empty() || column.railB.Points().empty())
            return;
    // When no ring is left after the edge inset, a centre run through the columns takes the edge
    // run's place.
    if (Sews(m_record.bEdgeRun) && !EdgeRun(area, chain))
        Traverse(columns, &CUnderlay::CentreRun, 0, chain);
    if (Sews(m_record.bVertical))
        for (int nLine = 1; nLine <= m_record.byVerticalCount; ++nLine)
            Traverse(columns, &CUnderlay::Vertical, nLine, chain);
    // Each column's rows and layers in turn, the way the passes before it went.
    auto inTurn = [&](const std::function<void(const SatinRails&)>& sew) {
        // The order is chosen once per pass from the chain's position, and then every column is
        // sewn in that order.
        const bool bBack = CSatinStitcher::NearerTheEnd(columns, chain.At());
        for (size_t k = 0; k < columns.size(); ++k)
            sew(columns[bBack ? columns.size() - 1 - k : k]);
    };
    if (Sews(m_record.bTatami))
        inTurn([&](const SatinRails& column) {
            Tatami(COutlineOffset::Inset({COutlineOffset::ColumnOutline(column.railA, column.railB)}, m_dMargin),
                   Direction(column), true, chain);
        });
    // Zigzag type 1 sews a second traversal, whose direction is again chosen from where the chain
    // stands. Mitred columns, when given, are used instead of columns.
    if (Sews(m_record.bZigzag))
        for (int nPass = 0; nPass < (m_record.byZigzagType == 1 ? 2 : 1); ++nPass)  // type 1: back over them
            Traverse(mitred.empty() ? columns : mitred, &CUnderlay::Zigzag, 0, chain);
    if (Sews(m_record.bGrid))
        inTurn([&](const SatinRails& column) {
            Grid(COutlineOffset::Inset({COutlineOffset::ColumnOutline(column.railA, column.railB)}, m_dMargin),
                 Direction(column), true, chain);
        });
}

void CUnderlay::Region(const std::vector<CPolyline>& region, double dFillAngle, CPassChain& chain) const
{
    // Region's edge run has no fallback, and its result is ignored.
    if (Sews(m_record.bEdgeRun))
        EdgeRun(region, chain);
    if (Sews(m_record.bTatami))
        Tatami(COutlineOffset::Inset(region, m_dMargin), dFillAngle, false, chain);
    if (Sews(m_record.bGrid))
        Grid(COutlineOffset::Inset(region, m_dMargin), dFillAngle, false, chain);
}
