#pragma once
// One three-byte record of a machine stitch file: a move in machine units (0.1 mm, y up) and what the
// needle does at its end. Records other than stitches and jumps make no stitch of their own: the move of a colour
// change, stop, trim or unknown code is a jump after it, the sequin toggle's goes into the next stitch.
#include "CTapeControl.h"

struct TapeRecord
{
    // The control table's kinds, in its order.
    enum Kind
    {
        STITCH = CTapeControl::STITCH,
        JUMP = CTapeControl::JUMP,
        COLOR = CTapeControl::COLOR,
        END = CTapeControl::END,
        TRIM = CTapeControl::TRIM,
        STOP = CTapeControl::STOP,
        UNKNOWN = CTapeControl::UNKNOWN,
        SEQUIN = CTapeControl::SEQUIN
    };

    int dx = 0;
    int dy = 0;
    Kind kind = STITCH;
    // The needle a colour change selects, 0 when the format names none; written, NEEDLE_IN_USE for a change that
    // keeps the thread in use (the formats that name needles name the one written last).
    int nNeedle = 0;
    enum { NEEDLE_IN_USE = -1 };

    bool operator==(const TapeRecord& other) const
    {
        return dx == other.dx && dy == other.dy && kind == other.kind && nNeedle == other.nNeedle;
    }
};
