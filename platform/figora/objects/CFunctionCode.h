#pragma once
// Machine function codes (FunctionCode) as stitch flags: one table for the codes at an object's start or end and
// for the codes put on single stitches. Each code clears the stitch's own codes and writes its flags; two stops, an
// empty stitch and an empty jump add one zero-length stitch after the code stitch.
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
#include "FunctionCode.h"
#include "PlaneGeometry.h"
#include "STITCH_PT.h"
#include "StitchFlags.h"

class CFunctionCode
{
public:
    // A new stitch record at the point with the run code and no other code.
    static STITCH_PT StitchAt(const DPoint& point, int nRun = StitchFlags::RUN_SEWN);
    // A code an object's start or end may carry.
    static bool IsValid(int nCode) { return nCode >= FunctionCode::NORMAL && nCode <= FunctionCode::LAST_OBJECT_CODE; }
    // Clears the stitch's codes and writes the code's flags.
    static void Apply(STITCH_PT& stitch, int nCode, int nArg);
    // The stitch the code adds after the code stitch, at that stitch's position; false for a code that adds none.
    static bool AddedStitch(int nCode, const STITCH_PT& at, STITCH_PT& added);
    // The stitch is the one the code added after `at`.
    static bool IsAddedStitch(int nCode, const STITCH_PT& at, const STITCH_PT& stitch);
};
