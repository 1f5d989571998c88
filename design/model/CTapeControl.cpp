#include "CTapeControl.h"

bool CTapeControl::Move(BYTE byControl, Code& code)
{
    const BYTE byKind = byControl & MOVE_BITS;
    if (byKind > 1)
        return false;
    code = Code{byKind == 1 ? JUMP : STITCH, 0};
    return true;
}

CTapeControl::Code CTapeControl::Dst(BYTE byThird)
{
    if ((byThird & 0xF3) == 0xF3)
        return Code{END, 0};
    if ((byThird & 0xC3) == 0xC3)
        return Code{COLOR, 0};
    return Code{(byThird & 0x80) ? JUMP : STITCH, 0};
}

CTapeControl::Code CTapeControl::Dsb(BYTE byControl)
{
    Code code{UNKNOWN, 0};
    if (Move(byControl, code))
        return code;
    if (byControl == DSB_END)
        return Code{END, 0};
    if (byControl == DSB_TRIM)
        return Code{TRIM, 0};
    if (byControl == DSB_STOP)
        return Code{STOP, 0};
    if (byControl > DSB_STOP && byControl < DSB_END)
        return Code{COLOR, byControl - DSB_STOP};
    return code;
}

CTapeControl::Code CTapeControl::Dsz(BYTE byControl)
{
    Code code{UNKNOWN, 0};
    if (Move(byControl, code))
        return code;
    if (byControl == DSZ_END || byControl == DSZ_END_OTHER)
        return Code{END, 0};
    if (byControl == DSZ_STOP)
        return Code{STOP, 0};
    if (byControl == DSZ_TRIM)
        return Code{TRIM, 0};
    const int nNeedle = (byControl - 0x83) / 2;
    if (byControl % 2 == 1 && nNeedle >= 1 && nNeedle <= DSZ_NEEDLES)
        return Code{COLOR, nNeedle};
    return code;
}
