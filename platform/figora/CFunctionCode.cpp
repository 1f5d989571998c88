/*
 * Writes one function code into a stitch's flags after clearing all four; nArg is used only as the
 * colour of a colour change, and codes outside the switch leave the stitch plain.
 */
#include "CFunctionCode.h"

#include "Needlora.h"

namespace
{
const int SMALL_TRIM = 4;
const int BIG_COLOR = 3;
const int BIG_STOP = 15;
const int NO_CODE = -1;
}  // namespace

void CFunctionCode::Apply(STITCH_PT& stitch, int nCode, int nArg)
{
    set_pos_big(stitch, NO_CODE);
    set_pos_small(stitch, NO_CODE);
    set_pos_run(stitch, 0);
    set_pos_color(stitch, 0);
    switch (nCode)
    {
    case TRIM: set_pos_small(stitch, SMALL_TRIM); break;
    case TRIM_JUMP:
        set_pos_small(stitch, SMALL_TRIM);
        set_pos_run(stitch, RUN_JUMP);
        break;
    case JUMP: set_pos_run(stitch, RUN_JUMP); break;
    case STOP: set_pos_big(stitch, BIG_STOP); break;
    case COLOR_CHANGE:
        set_pos_big(stitch, BIG_COLOR);
        set_pos_color(stitch, nArg);
        break;
    default: break;
    }
}
