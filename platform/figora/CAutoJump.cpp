/*
 * Splits each sewn stitch that is too long into evenly spaced jump points placed before it. The
 * original stitch stays as the last, sewn piece.
 */
#include "CAutoJump.h"

#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
const int RUN_JUMP = 1;
const double MIN_STEP = 1.0;  // 0.1 mm
}  // namespace

std::vector<STITCH_PT> CAutoJump::Apply(const std::vector<STITCH_PT>& stitches, const EFFECT_AUTOJUMP& record)
{
    const double dMax = UserValueToLogic(record.dMaxLength);
    const double dJump = std::max(MIN_STEP, UserValueToLogic(record.dJumpLength));
    // The stitches come back unchanged when the effect is off, when the maximum is zero, negative
    // or NaN, or when the jump length is infinite.
    if (record.bOn == 0 || !(dMax > 0.0) || !std::isfinite(dJump))
        return stitches;
    std::vector<STITCH_PT> out;
    out.reserve(stitches.size());
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        const STITCH_PT& stitch = stitches[i];
        const double dLength = i > 0 ? std::hypot(stitch.x - out.back().x, stitch.y - out.back().y) : 0.0;
        if (dLength > dMax && get_pos_run(stitch) != RUN_JUMP)
        {
            const STITCH_PT from = out.back();
            // Example: a 25-unit stitch with a 10-unit jump length gives ceil(2.5) = 3 pieces, so
            // there are jumps at 1/3 and 2/3 of the way, then the stitch itself.
            const int nPieces = static_cast<int>(std::min(std::ceil(dLength / dJump), static_cast<double>(MAX_PIECES)));
            for (int k = 1; k < nPieces; ++k)
            {
                STITCH_PT jump;
                OffSetData(jump);
                jump.x = from.x + (stitch.x - from.x) * k / nPieces;
                jump.y = from.y + (stitch.y - from.y) * k / nPieces;
                set_pos_run(jump, RUN_JUMP);
                out.push_back(jump);
            }
        }
        out.push_back(stitch);
    }
    return out;
}
