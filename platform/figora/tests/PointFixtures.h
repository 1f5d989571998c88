#pragma once
// Outline points and plain stitches at given coordinates, as the engine's tests and benchmarks make them.
#include "Needlora.h"

inline su_dPOINT Pt(double x, double y, BYTE byKind = su_dPOINT::KIND_LINE)
{
    su_dPOINT p;
    p.x = x;
    p.y = y;
    p.byKind = byKind;
    return p;
}

// A plain stitch at the point, a jump when asked.
inline STITCH_PT StitchAt(double x, double y, bool bJump = false)
{
    STITCH_PT stitch;
    OffSetData(stitch);
    stitch.x = x;
    stitch.y = y;
    if (bJump)
        set_pos_run(stitch, 1);
    return stitch;
}
