/*
 * Splits each stitch longer than the maximum into jumps no longer than the jump length, with the
 * stitch itself still sewn at the end. HasLong lets Apply return the input untouched when nothing
 * is too long. Leg adds the equal pieces of one straight leg.
 */
#include "CAutoJump.h"

#include "CFunctionCode.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>

namespace
{
const double MIN_STEP = 1.0;  // 0.1 mm
}  // namespace

bool CAutoJump::HasLong(const std::vector<STITCH_PT>& stitches, double dMax)
{
    for (size_t i = 1; i < stitches.size(); ++i)
        if (get_pos_run(stitches[i]) != StitchFlags::RUN_JUMP &&
            std::hypot(stitches[i].x - stitches[i - 1].x, stitches[i].y - stitches[i - 1].y) > dMax)
            return true;
    return false;
}

void CAutoJump::Leg(STITCH_PT from, double x, double y, double dJump, std::vector<STITCH_PT>& out)
{
    const double dLength = std::hypot(x - from.x, y - from.y);
    // Pieces round up so that none passes dJump: 120 units with a jump length of 50 gives 3 pieces
    // of 40.
    const int nPieces = static_cast<int>(std::min(std::ceil(dLength / dJump), static_cast<double>(MAX_PIECES)));
    for (int k = 1; k <= nPieces; ++k)
        out.push_back(CFunctionCode::StitchAt(
            DPoint{from.x + (x - from.x) * k / nPieces, from.y + (y - from.y) * k / nPieces}, StitchFlags::RUN_JUMP));
}

std::vector<STITCH_PT> CAutoJump::Apply(std::vector<STITCH_PT> stitches, const EFFECT_AUTOJUMP& record)
{
    const double dMax = UserValueToLogic(record.dMaxLength);
    const double dJump = std::max(MIN_STEP, UserValueToLogic(record.dJumpLength));
    // A zero, negative or NaN maximum, or an infinite jump length, leaves the stitches as they
    // are.
    if (record.bOn == 0 || !(dMax > 0.0) || !std::isfinite(dJump) || !HasLong(stitches, dMax))
        return stitches;
    std::vector<STITCH_PT> out;
    out.reserve(stitches.size());
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const STITCH_PT& stitch = stitches[i];
        // Measured from the last output stitch, which is the previous input stitch since each one
        // is pushed unchanged.
        const double dLength = i > 0 ? std::hypot(stitch.x - out.back().x, stitch.y - out.back().y) : 0.0;
        if (dLength > dMax && get_pos_run(stitch) != StitchFlags::RUN_JUMP)
        {
            const STITCH_PT from = out.back();
            // A move already along one axis needs only the single leg.
            if (record.byDirection == DIRECTION_STRAIGHT && from.x != stitch.x && from.y != stitch.y)
            {
                Leg(from, stitch.x, from.y, dJump, out);
                Leg(out.back(), stitch.x, stitch.y, dJump, out);
            }
            else
                Leg(from, stitch.x, stitch.y, dJump, out);
            out.pop_back();  // the last piece is the stitch itself, sewn
        }
        out.push_back(stitch);
    }
    return out;
}
