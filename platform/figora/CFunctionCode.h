#pragma once
// Machine function codes at an object's start or end, written into the flags of its first or last stitch:
// trim small code 4, jump run code 1, stop big code 15, colour change big code 3 with the colour. The codes
// without a flag of their own yet (blank, two stops, empty stitch and jump, speeds, sequin and cutter codes)
// are kept with the object and leave the stitch plain.
#include "STITCH_PT.h"

class CFunctionCode
{
public:
    enum Code
    {
        NORMAL = 0,
        TRIM = 2,
        TRIM_JUMP = 3,
        JUMP = 4,
        STOP = 5,
        COLOR_CHANGE = 9,
        LAST_CODE = 20
    };

    enum { RUN_JUMP = 1 };  // the run code of a jump

    static bool IsValid(int nCode) { return nCode >= NORMAL && nCode <= LAST_CODE; }
    // Clears the stitch's codes and writes the code's flags.
    static void Apply(STITCH_PT& stitch, int nCode, int nArg);
};
