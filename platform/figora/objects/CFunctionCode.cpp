/*
 * Turns machine function codes into stitch flags through one table indexed by code, and builds the
 * zero-length stitch that two stops, an empty stitch and an empty jump add. Apply overwrites all
 * four flag fields, so whatever code the stitch held before is gone. AddedStitch and IsAddedStitch
 * derive the added stitch from the same rules. This lets CDesignObject recognise and take out
 * stitches it added earlier, as long as they were not edited.
 */
#include "CFunctionCode.h"

#include "Needlora.h"

#include <iterator>

namespace
{
struct Flags
{
    int nBig;
    int nSmall;
    int nRun;
    // Only colour change, sequin and rhinestone set this; every other code writes colour 0.
    bool bArgument;  // the argument goes into the colour field
};

// Indexed by code: the flags of the code stitch.
const Flags CODE_FLAGS[] = {
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},            // 0 normal
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},            // 1 blank
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_TRIM, StitchFlags::RUN_SEWN, false},            // 2 trim
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_TRIM, StitchFlags::RUN_JUMP, false},            // 3 trim and jump
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_JUMP, false},            // 4 jump
    {StitchFlags::BIG_STOP, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},            // 5 stop
    {StitchFlags::BIG_STOP, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},            // 6 two stops
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},            // 7 empty stitch
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},            // 8 empty jump
    {StitchFlags::BIG_COLOR_CHANGE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, true},     // 9 colour change
    {StitchFlags::BIG_SLOW, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},            // 10 slow
    {StitchFlags::BIG_FAST, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},            // 11 fast
    {StitchFlags::BIG_SEQUIN_ON, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},       // 12 sequin on
    {StitchFlags::BIG_SEQUIN_OFF, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},      // 13 sequin off
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_SEQUIN, StitchFlags::RUN_SEWN, true},           // 14 sequin
    {StitchFlags::BIG_RHINESTONE_ON, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},   // 15 rhinestone on
    {StitchFlags::BIG_RHINESTONE_OFF, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},  // 16 rhinestone off
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_RHINESTONE, StitchFlags::RUN_SEWN, true},       // 17 rhinestone
    {StitchFlags::BIG_CUTTER_ON, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},       // 18 cutter on
    {StitchFlags::BIG_CUTTER_OFF, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},      // 19 cutter off
    {StitchFlags::BIG_NONE, StitchFlags::SMALL_CUTTER, StitchFlags::RUN_SEWN, false},          // 20 cutter
    {StitchFlags::BIG_TOWEL_ON, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},        // 21 towel on
    {StitchFlags::BIG_TOWEL_OFF, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},       // 22 towel off
    {StitchFlags::BIG_LASER_ON, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},        // 23 laser on
    {StitchFlags::BIG_LASER_OFF, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false},       // 24 laser off
};
// A code without its own row fails to compile, so Apply can index the table for every code from
// NORMAL to LAST_CODE.
static_assert(std::size(CODE_FLAGS) == FunctionCode::LAST_CODE + 1, "one row per code");

// All four fields are written, so no earlier big, small, run or colour value survives.
void Write(STITCH_PT& stitch, int nBig, int nSmall, int nRun, int nColor)
{
    set_pos_big(stitch, nBig);
    set_pos_small(stitch, nSmall);
    set_pos_run(stitch, nRun);
    set_pos_color(stitch, nColor);
}

// The flags of the stitch a code adds; false for a code that adds none.
bool AddedFlags(int nCode, Flags& flags)
{
    // Two stops repeats the stop on the added stitch, an empty stitch adds a plain sewn one, and
    // an empty jump adds one with RUN_EMPTY_JUMP.
    switch (nCode)
    {
    case FunctionCode::TWO_STOPS:
        flags = {StitchFlags::BIG_STOP, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false};
        return true;
    case FunctionCode::EMPTY_STITCH:
        flags = {StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_SEWN, false};
        return true;
    case FunctionCode::EMPTY_JUMP:
        flags = {StitchFlags::BIG_NONE, StitchFlags::SMALL_NONE, StitchFlags::RUN_EMPTY_JUMP, false};
        return true;
    default:
        return false;
    }
}
}  // namespace

void CFunctionCode::Apply(STITCH_PT& stitch, int nCode, int nArg)
{
    // A code outside NORMAL..LAST_CODE falls back to the normal row. Example: code 30 clears the
    // stitch to big none, small none, run sewn, colour 0.
    const Flags flags = nCode >= FunctionCode::NORMAL && nCode <= FunctionCode::LAST_CODE
                            ? CODE_FLAGS[nCode]
                            : CODE_FLAGS[FunctionCode::NORMAL];
    Write(stitch, flags.nBig, flags.nSmall, flags.nRun, flags.bArgument ? nArg : 0);
}

bool CFunctionCode::AddedStitch(int nCode, const STITCH_PT& at, STITCH_PT& added)
{
    Flags flags;
    if (!AddedFlags(nCode, flags))
        return false;
    OffSetData(added);
    added.x = at.x;
    added.y = at.y;
    // The added stitch sits exactly at the code stitch's position and never carries the argument.
    Write(added, flags.nBig, flags.nSmall, flags.nRun, 0);
    return true;
}

bool CFunctionCode::IsAddedStitch(int nCode, const STITCH_PT& at, const STITCH_PT& stitch)
{
    STITCH_PT added;
    // Exact position and the big, small and run flags must match; colour is not compared. A stitch
    // moved by hand or given other flags no longer counts as added. This is false for any code
    // that adds no stitch.
    return AddedStitch(nCode, at, added) && stitch.x == added.x && stitch.y == added.y &&
           get_pos_big(stitch) == get_pos_big(added) && get_pos_small(stitch) == get_pos_small(added) &&
           get_pos_run(stitch) == get_pos_run(added);
}

STITCH_PT CFunctionCode::StitchAt(const DPoint& point, int nRun)
{
    STITCH_PT stitch;
    // Only position and the run flag are set after OffSetData; no big, small or colour code is
    // written here.
    OffSetData(stitch);
    stitch.x = point.x;
    stitch.y = point.y;
    set_pos_run(stitch, nRun);
    return stitch;
}
