#pragma once
// The machine function codes an object's start and end and a single stitch carry (the design context's nStartCode
// and nEndCode, CODE_OBJ::nCode; the engine's CFunctionCode turns each into stitch flags), and where codes go around
// the current stitch in stitch editing. Design files, the code menus' commands and the code pictures follow the
// numbers.

struct FunctionCode
{
    enum Code : int {
        NONE = -1,  // an object's start or end without a code
        NORMAL = 0,
        BLANK = 1,
        TRIM = 2,
        TRIM_JUMP = 3,
        JUMP = 4,
        STOP = 5,
        TWO_STOPS = 6,
        EMPTY_STITCH = 7,  // 7 and 8 add a stitch of their own without length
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
        TOWEL_ON = 21,  // 21-24 only on single stitches
        TOWEL_OFF = 22,
        LASER_ON = 23,
        LASER_OFF = 24,
        LAST_OBJECT_CODE = CUTTER,  // an object's start and end take codes up to the cutter
        LAST_CODE = LASER_OFF
    };

    // Codes put at the current stitch go before, on or after it; a record's own place says the same around the
    // function entry.
    enum Where : int { BEFORE = 0, ON = 1, AFTER = 2 };
};
