/*
 * Stitch editing over the design's full stitch list. OnClick finds the nearest visible stitch
 * within the pick radius and stores its index as the context's current stitch. ShowCurrent then
 * decodes that stitch's code fields into the context and sends the status pane a redraw message.
 */
#include "CStitchEditTool.h"

#include "CFigoraEngine.h"
#include "CObjectHit.h"
#include "CSelectionTool.h"
#include "CViewMapping.h"
#include "EngineMessages.h"
#include "Needlora.h"

namespace
{
const int STATUS_CURRENT_STITCH = 4;
// The big code for which ShowCurrent also reports the stitch's colour in nCodeArg; other codes
// give 0.
const int BIG_COLOR = 3;
}  // namespace

bool CStitchEditTool::ShowCurrent(MYCDC& context, const CFigoraEngine& engine)
{
    const std::vector<STITCH_PT> stitches = engine.DesignStitches();
    // This rejects both a negative index and one past the end.
    if (context.nCurStitch < 0 || context.nCurStitch >= static_cast<int>(stitches.size()))
        return false;
    const STITCH_PT& stitch = stitches[context.nCurStitch];
    context.nCode = get_pos_big(stitch);
    context.nCode2 = get_pos_small(stitch);
    context.nCodeArg = context.nCode == BIG_COLOR ? get_pos_color(stitch) : 0;
    context.nStitchKind = get_pos_run(stitch);
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_SELECTION, STATUS_CURRENT_STITCH);
    return true;
}

void CStitchEditTool::OnClick(MYCDC& context, const CFigoraEngine& engine) const
{
    const std::vector<STITCH_PT> stitches = engine.DesignStitches();
    // The hidden list may be shorter than the stitches, and stitches beyond its end count as
    // visible.
    const std::vector<char> hidden = engine.HiddenStitches();
    const DPoint cursor{context.ptCursor.x, context.ptCursor.y};
    double dBest = CViewMapping(context).Pixels(CSelectionTool::PICK_PIXELS);
    int nBest = -1;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        if (i < hidden.size() && hidden[i] != 0)
            continue;
        const double dDistance = CObjectHit::Distance(cursor, DPoint{stitches[i].x, stitches[i].y});
        // The limit starts at the pick radius, so only stitches within reach can win. With <=, a
        // tie goes to the later stitch: two stitches at equal distance select the higher index.
        if (dDistance <= dBest)
        {
            dBest = dDistance;
            nBest = static_cast<int>(i);
        }
    }
    // A miss leaves the current stitch unchanged.
    if (nBest < 0)
        return;
    context.nCurStitch = nBest;
    ShowCurrent(context, engine);
}
