#pragma once
// Auto jump: a stitch longer than the record's maximum length becomes jumps of at most the jump length, the
// last piece into the stitch's point being sewn.
#include "STITCH_EFFECT.h"
#include "STITCH_PT.h"

#include <vector>

class CAutoJump
{
public:
    enum { MAX_PIECES = 10000 };  // per stitch, however small the jump length

    static std::vector<STITCH_PT> Apply(const std::vector<STITCH_PT>& stitches, const EFFECT_AUTOJUMP& record);
};
