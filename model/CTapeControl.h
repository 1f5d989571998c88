#pragma once
// What the control bits of a machine stitch record mean. The engine's machine-file reader and the open
// dialog's stitch-file preview both read records through this one table, so they agree on every file.
//
// DST: the third byte; end when its bits 0xF3 are all set, colour change when 0xC3 are, the sequin-mode toggle
// when it is 0x43, jump with 0x80, otherwise a stitch. Colour changes name no needle.
// DSB (control byte first) and DSZ (control byte last): a stitch when the low five bits of the control byte
// are 0 and a jump when they are 1, whatever its bit 0x80 and its sign bits (DSB 0x20 x, 0x40 y; DSZ 0x40 x,
// 0x20 y); our writer writes 0x80 and 0x81.
// DSB: trim 0xE7, stop 0xE8, needle 1-15 0xE9-0xF7 (0xE8 + needle), end 0xF8.
// DSZ: stop 0x82, trim 0x84, needles 1-6 and 8-14 0x83 + 2 x needle, end 0x90 and 0x91 (0x91 would be
// needle 7). Other writers code a trim as 0x9B, needle 12's code: a file whose records show it so reads 0x9B as a
// trim throughout (DszOtherTrims).
// Any other control byte is unknown: nothing happens at it. The move of a colour change, stop, trim or unknown record
// is a jump after it: no thread is sewn across it.
#include "ClassLibCore.h"

class CTapeControl
{
public:
    enum Kind
    {
        STITCH,
        JUMP,
        COLOR,
        END,
        TRIM,
        STOP,
        UNKNOWN,
        SEQUIN  // DST: enters or leaves the sequin mode, in which a jump drops a sequin
    };
    struct Code
    {
        Kind kind;
        int nNeedle;  // the needle a colour change selects, 0 when the format names none
    };
    enum : BYTE
    {
        DSB_TRIM = 0xE7,
        DSB_STOP = 0xE8,
        DSB_END = 0xF8,
        DSB_X_NEGATIVE = 0x20,
        DSB_Y_NEGATIVE = 0x40,
        DSZ_STOP = 0x82,
        DSZ_TRIM = 0x84,
        DSZ_END = 0x91,
        DSZ_END_OTHER = 0x90,
        DSZ_OTHER_TRIM = 0x9B,  // needle 12's code, which other writers write for a trim
        DSZ_X_NEGATIVE = 0x40,
        DSZ_Y_NEGATIVE = 0x20,
        DST_SEQUIN = 0x43
    };
    enum { DSB_NEEDLES = 15, DSZ_NEEDLES = 14 };

    // Whether a record of the kind makes a stitch when read: a stitch, a jump that moves, and a jump that does not
    // where the format's trims are records of their own (bZeroJumpIsJump: DSB); elsewhere that one is a trim. A
    // colour change, stop, trim or unknown code that moves makes a jump after what it does (MovesAsJump).
    static bool MakesStitch(Kind kind, bool bMoves, bool bZeroJumpIsJump)
    {
        return kind == STITCH || (kind == JUMP && (bMoves || bZeroJumpIsJump)) || (bMoves && MovesAsJump(kind));
    }
    // The kinds whose move is a jump of its own. The sequin toggle's goes into the stitch after it, which opens or
    // follows the sequin part.
    static bool MovesAsJump(Kind kind) { return kind == COLOR || kind == STOP || kind == TRIM || kind == UNKNOWN; }

    static Code Dst(BYTE byThird) { return s_table.dst[byThird]; }
    static Code Dsb(BYTE byControl) { return s_table.dsb[byControl]; }
    static Code Dsz(BYTE byControl) { return s_table.dsz[byControl]; }
    // The DSZ rule of a file that codes its trims as 0x9B.
    static Code DszTrimming(BYTE byControl)
    {
        return byControl == DSZ_OTHER_TRIM ? Code{TRIM, 0} : s_table.dsz[byControl];
    }
    // Whether nRecords DSZ records up to their end record show 0x9B used as a trim: read as needle 12, some 0x9B would
    // select nothing sewn (another needle record or the end comes after it before any stitch), or would name the
    // needle in use (no other needle record since an earlier 0x9B). A writer changing to needle 12 does neither.
    static bool DszOtherTrims(const BYTE* pRecords, size_t nRecords);
    // The move of a DST record: balanced ternary, bits for 1 and 9 in the first byte, 3 and 27 in the second,
    // 81 in the third (y up).
    static void DstMove(const BYTE* pRecord, int& dx, int& dy)
    {
        dx = s_table.xLow[pRecord[0]] + 3 * s_table.xLow[pRecord[1]] + s_table.xHigh[pRecord[2]];
        dy = s_table.yLow[pRecord[0]] + 3 * s_table.yLow[pRecord[1]] + s_table.yHigh[pRecord[2]];
    }
    // The control byte of a colour change to a needle (1 to the format's highest, DSZ not 7).
    static BYTE DsbNeedle(int nNeedle) { return static_cast<BYTE>(DSB_STOP + nNeedle); }
    static BYTE DszNeedle(int nNeedle) { return static_cast<BYTE>(0x83 + 2 * nNeedle); }

private:
    enum : BYTE { MOVE_BITS = 0x1F };

    // Every byte value looked up once: readers decode a million records in a few milliseconds.
    struct Table
    {
        Code dst[256], dsb[256], dsz[256];
        int xLow[256], yLow[256], xHigh[256], yHigh[256];
    };
    static Table Build();
    static Code DstRule(BYTE byThird);
    static Code DsbRule(BYTE byControl);
    static Code DszRule(BYTE byControl);
    // Stitch or jump: the low five bits of the control byte are 0 or 1.
    static bool Move(BYTE byControl, Code& code);

    static const Table s_table;
};
