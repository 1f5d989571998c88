#pragma once
// The codes a stitch's flag bytes carry (STITCH_PT::byFlags, read and written through Needlora's get_pos_ and
// set_pos_ calls; the design context's nCode, nCode2 and nStitchKind show them for the current stitch): the big
// code a machine function, the small code a needle function, the run code how the needle reaches the stitch. A
// stitch without codes has BIG_NONE, SMALL_NONE and RUN_SEWN; machine files and ".tst" files keep the numbers.

struct StitchFlags
{
    enum Big : int {
        BIG_NONE = -1,
        BIG_COLOR_CHANGE = 3,  // the colour field holds the new colour's index
        BIG_FAST = 8,
        BIG_SLOW = 9,
        BIG_START = 13,  // the embroidery's start and end
        BIG_END = 14,
        BIG_STOP = 15,
        BIG_SEQUIN_ON = 16,  // 16-19 open and close the sequins' and the rhinestones' parts of a stitch list
        BIG_SEQUIN_OFF = 17,
        BIG_RHINESTONE_ON = 18,
        BIG_RHINESTONE_OFF = 19,
        BIG_CUTTER_ON = 20,
        BIG_CUTTER_OFF = 21,
        BIG_TOWEL_ON = 22,
        BIG_TOWEL_OFF = 23,
        BIG_LASER_ON = 24,
        BIG_LASER_OFF = 25
    };

    enum Small : int {
        SMALL_NONE = -1,
        SMALL_NEEDLE_IN = 2,
        SMALL_TRIM = 4,
        SMALL_TRIM_UPPER = 5,
        SMALL_RHINESTONE = 10,  // a stone or a sequin drop: the colour field holds the devices
        SMALL_SEQUIN = 11,
        SMALL_CUTTER = 12
    };

    enum Run : int { RUN_SEWN = 0, RUN_JUMP = 1, RUN_EMPTY_STITCH = 6, RUN_EMPTY_JUMP = 7 };
};
