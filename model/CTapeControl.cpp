/*
 * Builds the lookup table once, at static initialisation, and the header's inline readers index it
 * by byte. For every byte value it stores the DST, DSB and DSZ meaning and the DST move weight on
 * each axis. DstRule, DsbRule and DszRule decide a code from the bit rules, and DSB and DSZ share
 * Move for plain stitches and jumps. DszOtherTrims scans a file's records before it is read, to
 * choose between Dsz and DszTrimming.
 */
#include "CTapeControl.h"

namespace
{
// The value a byte adds to one axis of a Tajima move: the bits for +1, -1, +9 and -9 times a scale.
int DstWeight(int b, BYTE byPlusOne, BYTE byMinusOne, BYTE byPlusNine, BYTE byMinusNine, int nScale)
{
    // A byte with bits 0x01 and 0x04 set gives 1 + 9 = 10 at scale 1.
    return nScale * (((b & byPlusOne) ? 1 : 0) - ((b & byMinusOne) ? 1 : 0) + ((b & byPlusNine) ? 9 : 0) -
                     ((b & byMinusNine) ? 9 : 0));
}
}  // namespace

const CTapeControl::Table CTapeControl::s_table = CTapeControl::Build();

CTapeControl::Table CTapeControl::Build()
{
    Table table;
    for (int b = 0; b < 256; ++b)
    {
        const BYTE by = static_cast<BYTE>(b);
        table.dst[b] = DstRule(by);
        table.dsb[b] = DsbRule(by);
        table.dsz[b] = DszRule(by);
        table.xLow[b] = DstWeight(b, 0x01, 0x02, 0x04, 0x08, 1);  // the second byte's bits are the same times 3
        table.yLow[b] = DstWeight(b, 0x80, 0x40, 0x20, 0x10, 1);
        // The third byte's move bits are only the ±9 ones, weighted by 9 to make ±81; its other
        // bits are not counted as a move.
        table.xHigh[b] = DstWeight(b, 0, 0, 0x04, 0x08, 9);       // the third byte's: 81
        table.yHigh[b] = DstWeight(b, 0, 0, 0x20, 0x10, 9);
    }
    return table;
}

bool CTapeControl::Move(BYTE byControl, Code& code)
{
    // Low five bits of 0 mean a stitch and 1 means a jump. Any other value returns false so that
    // the caller's own rules decide.
    const BYTE byKind = byControl & MOVE_BITS;
    if (byKind > 1)
        return false;
    code = Code{byKind == 1 ? JUMP : STITCH, 0};
    return true;
}

bool CTapeControl::DszOtherTrims(const BYTE* pRecords, size_t nRecords)
{
    bool bAfterOtherTrim = false;  // the last needle record was 0x9B
    bool bNothingSewn = false;     // ... and no stitch has come after it
    for (size_t i = 0; i < nRecords; ++i)
    {
        // Each record is three bytes, with the DSZ control byte last.
        const BYTE* pRecord = pRecords + i * 3;
        const Code code = Dsz(pRecord[2]);
        const bool bMoves = pRecord[0] != 0 || pRecord[1] != 0;
        if (code.kind == END)
            break;
        // This returns true for a 0x9B followed by another 0x9B with no other needle record
        // between them. It also returns true for any needle record that comes after a 0x9B with no
        // stitch sewn since.
        if (code.kind == COLOR && (bNothingSewn || (bAfterOtherTrim && pRecord[2] == DSZ_OTHER_TRIM)))
            return true;
        // Only needle records update this, so stops, trims and stitches between them leave it as
        // it was.
        if (code.kind == COLOR)
            bAfterOtherTrim = pRecord[2] == DSZ_OTHER_TRIM;
        // This becomes true at a 0x9B that makes no stitch itself, and it stays true until some
        // record makes a stitch.
        bNothingSewn =
            (bNothingSewn || (code.kind == COLOR && bAfterOtherTrim)) && !MakesStitch(code.kind, bMoves, false);
    }
    // True when the records run out or reach END after a 0x9B with nothing sewn since.
    return bNothingSewn;
}

CTapeControl::Code CTapeControl::DstRule(BYTE byThird)
{
    // The end test comes first because 0xF3 holds every bit of 0xC3, so an end byte would also
    // pass the colour test.
    if ((byThird & 0xF3) == 0xF3)
        return Code{END, 0};
    if ((byThird & 0xC3) == 0xC3)
        return Code{COLOR, 0};
    if (byThird == DST_SEQUIN)
        return Code{SEQUIN, 0};
    return Code{(byThird & 0x80) ? JUMP : STITCH, 0};
}

CTapeControl::Code CTapeControl::DsbRule(BYTE byControl)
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
    // 0xE9 gives needle 1 and 0xF7 gives needle 15.
    if (byControl > DSB_STOP && byControl < DSB_END)
        return Code{COLOR, byControl - DSB_STOP};
    return code;
}

CTapeControl::Code CTapeControl::DszRule(BYTE byControl)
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
    // Only odd bytes name a needle: 0x85 gives (0x85-0x83)/2 = 1 and 0x9F gives 14. 0x91, which
    // would be needle 7, has already returned as an end, and 0x83 gives 0, which is excluded.
    const int nNeedle = (byControl - 0x83) / 2;
    if (byControl % 2 == 1 && nNeedle >= 1 && nNeedle <= DSZ_NEEDLES)
        return Code{COLOR, nNeedle};
    return code;
}
