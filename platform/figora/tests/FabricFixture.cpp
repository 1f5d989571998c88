#include "FabricFixture.h"

#include "Needlora.h"
#include "PointFixtures.h"
#include "StitchPaths.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MM = 10.0;          // logical units
const double ARC_STEP = 0.5;     // mm between the points of a drawn arc
const double FINE_CELL = 1.0;    // 0.1 mm
const double COARSE_CELL = 2.5;  // 0.25 mm
const double MARGIN = 50.0;      // 5 mm of cells beyond the region's box
const double ON_EDGE = 1.0;      // a point of a move this near the fabric (0.1 mm) lies on it
const double SAMPLE = 0.5;       // 0.05 mm between the points of a move looked at

using Outline = std::vector<su_dPOINT>;

// Points of a circular arc about (cx, cy) of radius r from angle a0 to a1 (radians, either way), millimetres, the
// last left to what follows.
void Arc(Outline& outline, double cx, double cy, double r, double a0, double a1)
{
    const int nSteps = std::max(2, static_cast<int>(std::ceil(std::fabs(a1 - a0) * r / ARC_STEP)));
    for (int k = 0; k < nSteps; ++k)
    {
        const double a = a0 + (a1 - a0) * k / nSteps;
        outline.push_back(Pt((cx + r * std::cos(a)) * MM, (cy + r * std::sin(a)) * MM));
    }
}

Outline Circle(double cx, double cy, double r)
{
    Outline outline;
    Arc(outline, cx, cy, r, 0.0, 2.0 * PI);
    return outline;
}

Outline Polygon(std::initializer_list<std::pair<double, double>> corners)
{
    Outline outline;
    for (const auto& [x, y] : corners)
        outline.push_back(Pt(x * MM, y * MM));
    return outline;
}

// The part of a disc of radius dOuter that a disc of radius dInner, its centre dOff to the right, leaves.
Outline Crescent(double dOuter, double dInner, double dOff)
{
    const double x = (dOuter * dOuter - dInner * dInner + dOff * dOff) / (2.0 * dOff);
    const double y = std::sqrt(dOuter * dOuter - x * x);
    const double a = std::atan2(y, x), b = std::atan2(y, x - dOff);
    Outline outline;
    Arc(outline, 0.0, 0.0, dOuter, -a, a - 2.0 * PI);  // round the far side, through (-dOuter, 0)
    Arc(outline, dOff, 0.0, dInner, b, 2.0 * PI - b);  // back along the inner circle
    return outline;
}

Outline Star(double dOuter, double dInner, int nPoints)
{
    Outline outline;
    for (int k = 0; k < 2 * nPoints; ++k)
    {
        const double a = PI * k / nPoints - PI / 2.0, r = k % 2 == 0 ? dOuter : dInner;
        outline.push_back(Pt(r * std::cos(a) * MM, r * std::sin(a) * MM));
    }
    return outline;
}

// Two arcs dLength from tip to tip, dAcross apart in the middle.
Outline Lens(double dLength, double dAcross)
{
    const double s = dAcross / 2.0, h = dLength / 2.0, r = (h * h + s * s) / (2.0 * s), a = std::asin(h / r);
    Outline outline;
    Arc(outline, 0.0, r - s, r, -PI / 2.0 - a, -PI / 2.0 + a);  // the upper arc, left to right
    Arc(outline, 0.0, s - r, r, PI / 2.0 - a, PI / 2.0 + a);    // the lower arc, right to left
    return outline;
}

// A band dWidth wide along an S of two three-quarter circles of radius dRadius, its ends cut square.
Outline SBand(double dRadius, double dWidth)
{
    std::vector<std::pair<DPoint, DPoint>> middle;  // point and unit direction along the S
    const int nSteps = static_cast<int>(std::ceil(1.5 * PI * dRadius / ARC_STEP));
    for (int k = 0; k <= nSteps; ++k)  // the upper circle, turning one way
    {
        const double a = -1.5 * PI * k / nSteps;
        middle.push_back({{dRadius * std::cos(a), -dRadius + dRadius * std::sin(a)}, {std::sin(a), -std::cos(a)}});
    }
    for (int k = 1; k <= nSteps; ++k)  // the lower, turning the other
    {
        const double a = -PI / 2.0 + 1.5 * PI * k / nSteps;
        middle.push_back({{dRadius * std::cos(a), dRadius + dRadius * std::sin(a)}, {-std::sin(a), std::cos(a)}});
    }
    Outline outline;
    const double h = dWidth / 2.0;
    for (const auto& [p, d] : middle)
        outline.push_back(Pt((p.x - d.y * h) * MM, (p.y + d.x * h) * MM));
    for (auto it = middle.rbegin(); it != middle.rend(); ++it)
        outline.push_back(Pt((it->first.x + it->second.y * h) * MM, (it->first.y - it->second.x * h) * MM));
    return outline;
}

// A 10 mm bar along the top and ten 4 mm teeth 60 mm long below it, 4 mm apart: bays 60 mm deep.
Outline Comb()
{
    Outline outline{Pt(0, 0), Pt(76 * MM, 0)};
    for (int k = 9; k >= 0; --k)
    {
        outline.push_back(Pt((8.0 * k + 4) * MM, 70 * MM));
        outline.push_back(Pt(8.0 * k * MM, 70 * MM));
        if (k > 0)
        {
            outline.push_back(Pt(8.0 * k * MM, 10 * MM));
            outline.push_back(Pt((8.0 * k - 4) * MM, 10 * MM));
        }
    }
    return outline;
}

std::vector<FabricShape> MakeShapes()
{
    return {
        {"crescent (circles of 70 and 60 mm, 13.4 mm apart)", {Crescent(35.0, 30.0, 13.4)}},
        {"12-point star (40 and 25 mm)", {Star(40.0, 25.0, 12)}},
        {"5-point star", {Star(40.0, 15.3, 5)}},
        {"rectangle with a V notch", {Polygon({{0, 0}, {30, 0}, {40, 30}, {50, 0}, {80, 0}, {80, 50}, {0, 50}})}},
        {"lens with a round hole", {Lens(80.0, 30.0), Circle(0.0, 0.0, 8.0)}},
        {"thin ring (60 and 57 mm)", {Circle(0.0, 0.0, 30.0), Circle(0.0, 0.0, 28.5)}},
        {"three holes",
         {Polygon({{0, 0}, {80, 0}, {80, 50}, {0, 50}}), Circle(17.0, 25.0, 10.0),
          Polygon({{32, 15}, {48, 15}, {48, 35}, {32, 35}}), Polygon({{56, 35}, {72, 35}, {64, 15}})}},
        {"S band 8 mm wide", {SBand(15.0, 8.0)}},
        {"thin lens (80 x 10 mm)", {Lens(80.0, 10.0)}},
        {"comb", {Comb()}},
        {"holes 1 mm from the edge",
         {Polygon({{0, 0}, {60, 0}, {60, 40}, {0, 40}}), Circle(47.0, 20.0, 12.0),
          Polygon({{4, 1}, {22, 1}, {22, 14}, {4, 14}})}},
        {"sliver of a crescent (60 and 58 mm, 5 mm apart)", {Crescent(30.0, 29.0, 5.0)}},
        {"bent band (2.5 mm wide)", {Polygon({{0, 0}, {30, 20}, {60, 0}, {60, 2.5}, {30, 22.5}, {0, 2.5}})}},
    };
}

}  // namespace

const std::vector<FabricShape>& FabricShapes()
{
    static const std::vector<FabricShape> shapes = MakeShapes();
    return shapes;
}

FabricShape Reversed(const FabricShape& shape)
{
    FabricShape reversed = shape;
    reversed.strName += ", drawn the other way";
    for (Outline& outline : reversed.outlines)
        std::reverse(outline.begin() + 1, outline.end());
    return reversed;
}

FabricRules::FabricRules(const std::vector<std::vector<su_dPOINT>>& outlines)
{
    for (const Outline& outline : outlines)
    {
        std::vector<DPoint> ring;
        for (const su_dPOINT& p : outline)
            ring.push_back(DPoint{p.x, p.y});
        m_rings.push_back(std::move(ring));
    }
    m_fine = Rasterise(FINE_CELL);
    m_off = m_fine.Distances(m_fine.Inside());
    m_coarse = Rasterise(COARSE_CELL);
}

CellRaster FabricRules::Rasterise(double dCell) const
{
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (const std::vector<DPoint>& ring : m_rings)
        for (const DPoint& p : ring)
        {
            dLeft = std::min(dLeft, p.x), dTop = std::min(dTop, p.y);
            dRight = std::max(dRight, p.x), dBottom = std::max(dBottom, p.y);
        }
    if (!(dLeft <= dRight))
        return CellRaster();
    CellRaster raster(dLeft - MARGIN, dTop - MARGIN, dRight + MARGIN, dBottom + MARGIN, dCell);
    raster.Fill(m_rings, CellRaster::FillRule::EVEN_ODD);
    return raster;
}

double FabricRules::Off(const DPoint& point) const
{
    size_t nCell = 0;
    if (!m_fine.Index(point, nCell))
        return MARGIN;  // beyond the cells: farther off than any rule allows
    if (m_fine.Inside()[nCell])
        return 0.0;
    // From the cell's centre to the nearest centre on the fabric, less the half cell that lies from its edge.
    return std::max(0.0, (std::sqrt(m_off[nCell]) - 0.5) * m_fine.Cell());
}

std::vector<FabricRules::Move> FabricRules::MovesOffFabric(const std::vector<STITCH_PT>& stitches, double dLonger,
                                                           double dOff) const
{
    std::vector<StitchPaths::Move> moves = StitchPaths::Moves(stitches);
    moves.erase(
        std::remove_if(moves.begin(), moves.end(),
                       [&](const StitchPaths::Move& move) { return move.bTrimmed || move.Length() <= dLonger; }),
        moves.end());
    return Carrying(moves, ON_EDGE, dOff);
}

std::vector<FabricRules::Move> FabricRules::StitchesOffFabric(const std::vector<STITCH_PT>& stitches, double dLonger,
                                                              double dBeyond, double dOff) const
{
    return Carrying(StitchPaths::LongStitches(stitches, dLonger), dBeyond, dOff);
}

std::vector<FabricRules::Move> FabricRules::Carrying(const std::vector<StitchPaths::Move>& moves, double dBeyond,
                                                     double dOff) const
{
    std::vector<Move> out;
    for (const StitchPaths::Move& move : moves)
    {
        const int nSamples = std::max(1, static_cast<int>(std::ceil(move.Length() / SAMPLE)));
        int nOff = 0;
        for (int k = 0; k < nSamples; ++k)
            nOff += Off(Lerp(move.from, move.to, (k + 0.5) / nSamples)) > dBeyond ? 1 : 0;
        const double dLength = move.Length() * nOff / nSamples;
        if (dLength >= dOff)
            out.push_back(Move{move.nLeaving, move.from, move.to, move.Length(), dLength});
    }
    return out;
}

FabricRules::Point FabricRules::FarthestOff(const std::vector<STITCH_PT>& stitches) const
{
    Point farthest;
    farthest.nIndex = stitches.size();
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        // A jump goes down only where the move ends.
        if (get_pos_run(stitches[i]) == 1 && i + 1 < stitches.size() && get_pos_run(stitches[i + 1]) == 1)
            continue;
        const DPoint at{stitches[i].x, stitches[i].y};
        const double dOff = Off(at);
        if (farthest.nIndex == stitches.size() || dOff > farthest.dOff)
            farthest = Point{i, at, dOff};
    }
    return farthest;
}

std::vector<double> FabricRules::Covered(const std::vector<STITCH_PT>& stitches,
                                         const std::vector<double>& reaches) const
{
    const std::vector<double> toThread = m_coarse.Distances(m_coarse.Sewn(stitches));
    std::vector<double> shares;
    for (double dReach : reaches)
        shares.push_back(m_coarse.ShareWithin(toThread, dReach));
    return shares;
}
