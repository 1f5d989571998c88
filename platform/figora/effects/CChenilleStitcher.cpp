/*
 * Sews chenille as loop and chain rows on rings inset from a region. Stitch calls Rows for the
 * offset rows before the fill, then for the growing fill rings, then for the offset rows after.
 * Rows insets, closes and directs each ring and hands it to Loops or Chain, which append to one
 * shared output.
 */
#include "CChenilleStitcher.h"

#include "COutlineOffset.h"
#include "CRunStitcher.h"
#include "Needlora.h"
#include "PlaneGeometry.h"
#include "StitchCap.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_STEP_TENTHS = 1.0;
const double MAX_STEP_TENTHS = 255.0;
const double DEFAULT_LOOP = 2.0;  // millimetres
const double DEFAULT_CHAIN = 3.0;
const double DEFAULT_FILL_OFFSET = 2.8;
const double MIN_FILL_OFFSET = 0.5;
const double MAX_OFFSET = 20.0;
const double PROBE = 0.5;  // logical units off a ring, to tell the fill's side

DPoint Left(const DPoint& from, const DPoint& to)
{
    const double dx = to.x - from.x, dy = to.y - from.y, dNorm = std::hypot(dx, dy);
    // Seen on screen (y down), left of the direction of travel.
    return dNorm > 0.0 ? DPoint{dy / dNorm, -dx / dNorm} : DPoint{};
}

double Millimetres(double dValue, double dLow, double dHigh, double dDefault)
{
    // Non-finite or non-positive values take the default, and others are held to the range: a fill
    // offset of 0.3 becomes 0.5.
    if (!std::isfinite(dValue) || dValue <= 0.0)
        return dDefault;
    return std::max(dLow, std::min(dHigh, dValue));
}
}  // namespace

double CChenilleStitcher::Step(double dTenths, double dDefaultMillimetres)
{
    if (!std::isfinite(dTenths) || dTenths < MIN_STEP_TENTHS)
        return UserValueToLogic(dDefaultMillimetres);
    // Tenths are floored and capped before becoming millimetres: 25.7 gives 2.5 mm and 300 gives
    // 25.5 mm; below 1 the default is used.
    return UserValueToLogic(std::min(MAX_STEP_TENTHS, std::floor(dTenths)) / 10.0);
}

CPolyline CChenilleStitcher::Directed(const CPolyline& ring, bool bCounterClockwise)
{
    std::vector<DPoint> points = ring.Points();
    // With y down, a ring of positive shoelace area runs clockwise as seen.
    if ((COutlineOffset::SignedArea(points) > 0.0) == bCounterClockwise)
        std::reverse(points.begin(), points.end());
    return CPolyline(std::move(points));
}

void CChenilleStitcher::Loops(const std::vector<CPolyline>& rings, const CPolyline& ring, double dStep,
                              std::vector<FillStitch>& out)
{
    const std::vector<double> positions = CRunStitcher::Positions(ring, dStep);
    if (positions.size() < 2)
        return;
    // The fill's side of the ring (inside the rings it is one of), tried once: left or right of its direction all
    // round.
    const DPoint start = ring.At(positions[0]), next = ring.At(positions[1]);
    const DPoint left = Left(start, next);
    const DPoint middle{(start.x + next.x) / 2.0, (start.y + next.y) / 2.0};
    // The loop side is fixed once: loops point left when a point just left of the first step lies
    // inside the rings, and right otherwise.
    const double dSide = Inside(rings, DPoint{middle.x + left.x * PROBE, middle.y + left.y * PROBE}) ? 1.0 : -1.0;
    for (size_t i = 0; i < positions.size(); ++i)
    {
        const DPoint point = ring.At(positions[i]);
        // Square to the ring, across its closing point at its start.
        const double dBefore = positions[i] >= 1.0 ? positions[i] - 1.0 : ring.Length() - 1.0;
        const DPoint across = Left(ring.At(dBefore), ring.At(positions[i] + 1.0));
        out.push_back(FillStitch{point, FillStitch::JumpIf(i == 0)});
        if (i + 1 == positions.size())
            break;  // the ring's end is its start, looped already
        // Each loop goes out by the loop step, square to the ring, then back to the same point.
        out.push_back(FillStitch{DPoint{point.x + across.x * dStep * dSide, point.y + across.y * dStep * dSide}});
        out.push_back(FillStitch{point});
    }
}

void CChenilleStitcher::Chain(const CPolyline& ring, double dStep, std::vector<FillStitch>& out)
{
    const std::vector<DPoint> points = CRunStitcher::Points(ring, CRunStitcher::Positions(ring, dStep));
    if (points.size() < 2)
        return;
    out.push_back(FillStitch{points.front(), FillStitch::JUMP});
    for (double dSide : {1.0, -1.0})
        for (size_t i = 1; i < points.size(); ++i)
        {
            const DPoint &a = points[i - 1], &b = points[i];
            const DPoint left = Left(a, b);
            // A link 40 units long puts its eye point 10 units off its middle, to the left on the
            // first pass and to the right on the second.
            const double dWidth = std::hypot(b.x - a.x, b.y - a.y) / 4.0 * dSide;
            out.push_back(FillStitch{DPoint{(a.x + b.x) / 2.0 + left.x * dWidth, (a.y + b.y) / 2.0 + left.y * dWidth}});
            out.push_back(FillStitch{b});
        }
}

void CChenilleStitcher::Rows(const std::vector<CPolyline>& region, const EFFECT_CHENILLE& record, int nKind,
                             double dInset, std::vector<FillStitch>& out)
{
    const std::vector<CPolyline> rings = dInset > 0.0 ? COutlineOffset::Inset(region, dInset) : region;
    const bool bCounterClockwise = record.byDirection == 1;
    for (const CPolyline& ring : rings)
    {
        // Continue rather than break: once the cap is reached, every later ring is skipped too.
        if (ring.Points().size() < 3 || out.size() >= StitchCap::MAX_STITCHES)
            continue;
        std::vector<DPoint> closed = ring.Points();
        if (closed.front().x != closed.back().x || closed.front().y != closed.back().y)
            closed.push_back(closed.front());
        const CPolyline directed = Directed(CPolyline(std::move(closed)), bCounterClockwise);
        if (nKind == ROW_CHAIN)
            Chain(directed, Step(record.dChainStep, DEFAULT_CHAIN), out);
        else
            Loops(rings, directed, Step(record.dLoopStep, DEFAULT_LOOP), out);
    }
}

std::vector<FillStitch> CChenilleStitcher::Stitch(const std::vector<CPolyline>& region, const EFFECT_CHENILLE& record)
{
    std::vector<FillStitch> out;
    // Kind 0 (body only), an effect that is off, or an empty region sews nothing.
    if (record.bOn == 0 || record.byKind == BODY_ONLY || region.empty())
        return out;
    auto offsets = [&](const BYTE (&kinds)[EFFECT_CHENILLE::OFFSETS], const double (&values)[EFFECT_CHENILLE::OFFSETS]) {
        for (int k = 0; k < EFFECT_CHENILLE::OFFSETS; ++k)
            if (kinds[k] == ROW_LOOP || kinds[k] == ROW_CHAIN)
                Rows(region, record, kinds[k], UserValueToLogic(Millimetres(values[k], 0.0, MAX_OFFSET, 0.0)), out);
    };
    offsets(record.byBeforeKind, record.dBeforeValue);
    const double dFill =
        UserValueToLogic(Millimetres(record.dFillOffset, MIN_FILL_OFFSET, MAX_OFFSET, DEFAULT_FILL_OFFSET));
    // Fill rings go in one fill offset at a time (2.8, 5.6, 8.4 mm with the default) until a ring
    // adds nothing or the cap or MAX_RINGS is reached.
    for (int nRing = 1; nRing <= MAX_RINGS && out.size() < StitchCap::MAX_STITCHES; ++nRing)
    {
        const size_t nBefore = out.size();
        Rows(region, record, ROW_LOOP, dFill * nRing, out);
        if (out.size() == nBefore)
            break;
    }
    offsets(record.byAfterKind, record.dAfterValue);
    return out;
}
