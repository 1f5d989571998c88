#pragma once
// Machine function codes as stitch flags: one table for the codes at an object's start or end and for the codes
// put on single stitches. Each code clears the stitch's own codes and writes its flags; two stops, an empty stitch
// and an empty jump add one zero-length stitch after the code stitch.
//
// | code                                  | code stitch                          | added stitch     |
// |---------------------------------------|--------------------------------------|------------------|
// | 0 normal, 1 blank                     | no codes                             |                  |
// | 2 trim, 3 trim and jump, 4 jump       | small 4 / small 4, run 1 / run 1     |                  |
// | 5 stop, 6 two stops                   | big 15                               | 6: big 15        |
// | 7 empty stitch, 8 empty jump          | no codes                             | plain / run 7    |
// | 9 colour change                       | big 3, colour = argument             |                  |
// | 10 slow, 11 fast                      | big 9 / big 8                        |                  |
// | 12 sequin on, 13 off, 14 sequin       | big 16 / big 17 / small 11, argument |                  |
// | 15 rhinestone on, 16 off, 17 rhinestone | big 18 / big 19 / small 10, argument |                |
// | 18 cutter on, 19 off, 20 cutter       | big 20 / big 21 / small 12           |                  |
// | 21-24 towel on, off, laser on, off    | big 22-25                            |                  |
#include "PlaneGeometry.h"
#include "STITCH_PT.h"

class CFunctionCode
{
public:
    enum Code {
        NORMAL = 0,
        BLANK = 1,
        TRIM = 2,
        TRIM_JUMP = 3,
        JUMP = 4,
        STOP = 5,
        TWO_STOPS = 6,
        EMPTY_STITCH = 7,
        EMPTY_JUMP = 8,
        COLOR_CHANGE = 9,
        SLOW = 10,
        FAST = 11,
        SEQUIN_ON = 12,
        SEQUIN_OFF = 13,
        SEQUIN = 14,
        RHINESTONE_ON = 15,
        RHINESTONE_OFF = 16,
        RHINESTONE = 17,
        CUTTER_ON = 18,
        CUTTER_OFF = 19,
        CUTTER = 20,
        TOWEL_ON = 21,
        TOWEL_OFF = 22,
        LASER_ON = 23,
        LASER_OFF = 24,
        LAST_OBJECT_CODE = CUTTER,  // an object's start and end take codes up to the cutter
        LAST_CODE = LASER_OFF
    };

    // The run codes: a stitch sewn, one the needle reaches by a jump, an empty jump.
    enum { RUN_SEWN = 0, RUN_JUMP = 1, RUN_EMPTY_JUMP = 7 };
    // No code in a field, and the small code of a trim (the thread cut after the stitch).
    enum { NO_CODE = -1, SMALL_TRIM = 4 };
    // The big codes that open and close the sequins' and the rhinestones' parts of a stitch list.
    enum { BIG_SEQUIN_ON = 16, BIG_SEQUIN_OFF = 17, BIG_STONES_ON = 18, BIG_STONES_OFF = 19 };

    // A new stitch record at the point with the run code and no other code.
    static STITCH_PT StitchAt(const DPoint& point, int nRun = RUN_SEWN);
    // A code an object's start or end may carry.
    static bool IsValid(int nCode) { return nCode >= NORMAL && nCode <= LAST_OBJECT_CODE; }
    // Clears the stitch's codes and writes the code's flags.
    static void Apply(STITCH_PT& stitch, int nCode, int nArg);
    // The stitch the code adds after the code stitch, at that stitch's position; false for a code that adds none.
    static bool AddedStitch(int nCode, const STITCH_PT& at, STITCH_PT& added);
    // The stitch is the one the code added after `at`.
    static bool IsAddedStitch(int nCode, const STITCH_PT& at, const STITCH_PT& stitch);
};
