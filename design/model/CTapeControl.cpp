/*
 * Turns the control byte of a tape record into a Code of kind plus colour or needle, with Dst, Dsb
 * and Dsz each reading their own byte values. DstMove sums a three-byte record into an x and y
 * move through weight tables built once. Dsb and Dsz try Move first, so the move kinds win over
 * every other reading of the byte.
 */
#include "CTapeControl.h"

namespace
{
// The value each byte adds to one axis of a Tajima move: the bits for +1, -1, +9 and -9 times a scale.
struct DstWeights
{
    int values[256];

    DstWeights(BYTE byPlusOne, BYTE byMinusOne, BYTE byPlusNine, BYTE byMinusNine, int nScale)
    {
        for (int b = 0; b < 256; ++b)
            values[b] = nScale * (((b & byPlusOne) ? 1 : 0) - ((b & byMinusOne) ? 1 : 0) + ((b & byPlusNine) ? 9 : 0) -
                                  ((b & byMinusNine) ? 9 : 0));
    }
};
const DstWeights DST_X_LOW(0x01, 0x02, 0x04, 0x08, 1);   // first byte; the second byte's bits are the same times 3
const DstWeights DST_Y_LOW(0x80, 0x40, 0x20, 0x10, 1);
const DstWeights DST_X_HIGH(0, 0, 0x04, 0x08, 9);        // third byte: 81
const DstWeights DST_Y_HIGH(0, 0, 0x20, 0x10, 9);
}  // namespace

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
    // This mask is tested first because every byte that matches 0xF3 also matches 0xC3.
    if ((byThird & 0xF3) == 0xF3)
        return Code{END, 0};
    if ((byThird & 0xC3) == 0xC3)
        return Code{COLOR, 0};
    return Code{(byThird & 0x80) ? JUMP : STITCH, 0};
}

void CTapeControl::DstMove(const BYTE* pRecord, int& dx, int& dy)
{
    // pRecord needs at least three bytes; the second byte's weights count three times, and the
    // third byte's are already scaled by nine.
    dx = DST_X_LOW.values[pRecord[0]] + 3 * DST_X_LOW.values[pRecord[1]] + DST_X_HIGH.values[pRecord[2]];
    dy = DST_Y_LOW.values[pRecord[0]] + 3 * DST_Y_LOW.values[pRecord[1]] + DST_Y_HIGH.values[pRecord[2]];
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
    // A byte strictly between the stop and end codes gives its distance from the stop code as the
    // colour.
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
    // Odd bytes are read as needles only after the end, stop and trim checks: 0x87 gives (135 -
    // 131) / 2 = 2, while bytes below 0x83 give zero or less and are refused.
    const int nNeedle = (byControl - 0x83) / 2;
    if (byControl % 2 == 1 && nNeedle >= 1 && nNeedle <= DSZ_NEEDLES)
        return Code{COLOR, nNeedle};
    return code;
}
