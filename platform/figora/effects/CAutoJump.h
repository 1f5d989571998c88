#pragma once
// Auto jump: a stitch longer than the record's maximum length becomes jumps of at most the jump length, the
// last piece into the stitch's point being sewn. Direction 0 (slant) goes straight there in equal pieces;
// direction 1 (straight) moves along x first, then along y, each leg in equal pieces.
#include "STITCH_EFFECT.h"
#include "STITCH_PT.h"

#include <vector>

class CAutoJump
{
public:
    enum { MAX_PIECES = 10000 };  // per leg, however small the jump length
    enum { DIRECTION_SLANT = 0, DIRECTION_STRAIGHT = 1 };

    // Stitches with none too long come back as they came, not copied.
    static std::vector<STITCH_PT> Apply(std::vector<STITCH_PT> stitches, const EFFECT_AUTOJUMP& record);

private:
    // Whether a stitch (not a jump) is longer than dMax.
    static bool HasLong(const std::vector<STITCH_PT>& stitches, double dMax);
    // Jumps from 'from' towards (x, y) in pieces of at most dJump, the last piece's point included; from by value,
    // as it may be out's own last stitch.
    static void Leg(STITCH_PT from, double x, double y, double dJump, std::vector<STITCH_PT>& out);
};
