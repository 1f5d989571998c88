#include "CFunctionCode.h"

#include "Needlora.h"

#include <iterator>

namespace
{
const int NO_CODE = CFunctionCode::NO_CODE;
const int SMALL_TRIM = CFunctionCode::SMALL_TRIM;
const int SMALL_RHINESTONE = 10;
const int SMALL_SEQUIN = 11;
const int SMALL_CUTTER = 12;
const int BIG_COLOR = 3;
const int BIG_FAST = 8;
const int BIG_SLOW = 9;
const int BIG_STOP = 15;

struct Flags
{
    int nBig;
    int nSmall;
    int nRun;
    bool bArgument;  // the argument goes into the colour field
};

// Indexed by code: the flags of the code stitch.
const Flags CODE_FLAGS[] = {
    {NO_CODE, NO_CODE, 0, false},                           // 0 normal
    {NO_CODE, NO_CODE, 0, false},                           // 1 blank
    {NO_CODE, SMALL_TRIM, 0, false},                        // 2 trim
    {NO_CODE, SMALL_TRIM, CFunctionCode::RUN_JUMP, false},  // 3 trim and jump
    {NO_CODE, NO_CODE, CFunctionCode::RUN_JUMP, false},     // 4 jump
    {BIG_STOP, NO_CODE, 0, false},                          // 5 stop
    {BIG_STOP, NO_CODE, 0, false},                          // 6 two stops
    {NO_CODE, NO_CODE, 0, false},                           // 7 empty stitch
    {NO_CODE, NO_CODE, 0, false},                           // 8 empty jump
    {BIG_COLOR, NO_CODE, 0, true},                          // 9 colour change
    {BIG_SLOW, NO_CODE, 0, false},                          // 10 slow
    {BIG_FAST, NO_CODE, 0, false},                          // 11 fast
    {CFunctionCode::BIG_SEQUIN_ON, NO_CODE, 0, false},      // 12 sequin on
    {CFunctionCode::BIG_SEQUIN_OFF, NO_CODE, 0, false},     // 13 sequin off
    {NO_CODE, SMALL_SEQUIN, 0, true},                       // 14 sequin
    {CFunctionCode::BIG_STONES_ON, NO_CODE, 0, false},      // 15 rhinestone on
    {CFunctionCode::BIG_STONES_OFF, NO_CODE, 0, false},     // 16 rhinestone off
    {NO_CODE, SMALL_RHINESTONE, 0, true},                   // 17 rhinestone
    {20, NO_CODE, 0, false},                                // 18 cutter on
    {21, NO_CODE, 0, false},                                // 19 cutter off
    {NO_CODE, SMALL_CUTTER, 0, false},                      // 20 cutter
    {22, NO_CODE, 0, false},                                // 21 towel on
    {23, NO_CODE, 0, false},                                // 22 towel off
    {24, NO_CODE, 0, false},                                // 23 laser on
    {25, NO_CODE, 0, false},                                // 24 laser off
};
static_assert(std::size(CODE_FLAGS) == CFunctionCode::LAST_CODE + 1, "one row per code");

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
    switch (nCode)
    {
    case CFunctionCode::TWO_STOPS:
        flags = {BIG_STOP, NO_CODE, 0, false};
        return true;
    case CFunctionCode::EMPTY_STITCH:
        flags = {NO_CODE, NO_CODE, 0, false};
        return true;
    case CFunctionCode::EMPTY_JUMP:
        flags = {NO_CODE, NO_CODE, CFunctionCode::RUN_EMPTY_JUMP, false};
        return true;
    default:
        return false;
    }
}
}  // namespace

void CFunctionCode::Apply(STITCH_PT& stitch, int nCode, int nArg)
{
    const Flags flags = nCode >= NORMAL && nCode <= LAST_CODE ? CODE_FLAGS[nCode] : CODE_FLAGS[NORMAL];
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
    Write(added, flags.nBig, flags.nSmall, flags.nRun, 0);
    return true;
}

bool CFunctionCode::IsAddedStitch(int nCode, const STITCH_PT& at, const STITCH_PT& stitch)
{
    STITCH_PT added;
    return AddedStitch(nCode, at, added) && stitch.x == added.x && stitch.y == added.y &&
           get_pos_big(stitch) == get_pos_big(added) && get_pos_small(stitch) == get_pos_small(added) &&
           get_pos_run(stitch) == get_pos_run(added);
}

STITCH_PT CFunctionCode::StitchAt(const DPoint& point, int nRun)
{
    STITCH_PT stitch;
    OffSetData(stitch);
    stitch.x = point.x;
    stitch.y = point.y;
    set_pos_run(stitch, nRun);
    return stitch;
}
