/*
 * Edits the design-wide current stitch held in context.nCurStitch. A click picks it by distance,
 * the keys step it, and DeleteCurrent removes it from its object. Each of these then goes through
 * ShowCurrent, which fills the context's code fields from the stitch and tells the status pane and
 * the windows.
 */
#include "CStitchEditTool.h"

#include "CDesign.h"
#include "ClassLib.h"
#include "CSelection.h"
#include "CSelectionTool.h"
#include "CViewMapping.h"
#include "EngineMessages.h"
#include "Needlora.h"
#include "PlaneGeometry.h"
#include "StitchFlags.h"

#include <cstddef>

namespace
{
const int STATUS_CURRENT_STITCH = 4;
}  // namespace

bool CStitchEditTool::ShowCurrent(MYCDC& context, const CDesign& design)
{
    const std::vector<STITCH_PT> stitches = design.DesignStitches();
    if (context.nCurStitch < 0 || context.nCurStitch >= static_cast<int>(stitches.size()))
        return false;
    const STITCH_PT& stitch = stitches[context.nCurStitch];
    context.nCode = get_pos_big(stitch);
    context.nCode2 = get_pos_small(stitch);
    // The argument is the stitch's colour only for a colour change; otherwise it is 0.
    context.nCodeArg = context.nCode == StitchFlags::BIG_COLOR_CHANGE ? get_pos_color(stitch) : 0;
    context.nStitchKind = get_pos_run(stitch);
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_SELECTION, STATUS_CURRENT_STITCH);
    PostEngineMessage(context, WM_DRAW_SELCHANGE, SELCHANGE_CURRENT_STITCH, 0);
    return true;
}

void CStitchEditTool::ShowRunToCurrent(MYCDC& context, CDesign& design)
{
    // bStepping records whether a current stitch exists, and a repaint is asked for only then.
    design.bStepping = ShowCurrent(context, design);
    if (design.bStepping)
        design.Repaint(context);
}

void CStitchEditTool::OnKey(MYCDC& context, CDesign& design) const
{
    int nStep = 0;
    if (context.nKey == VK_LEFT || context.nKey == VK_UP)
        nStep = -1;
    else if (context.nKey == VK_RIGHT || context.nKey == VK_DOWN)
        nStep = 1;
    const int nNext = context.nCurStitch + nStep;
    // Other keys give no step, and at either end the stitch stays: Left at stitch 0 gives -1,
    // which returns.
    if (nStep == 0 || nNext < 0 || nNext >= context.nStitchCount)
        return;
    context.nCurStitch = nNext;
    ShowRunToCurrent(context, design);
}

bool CStitchEditTool::DeleteCurrent(MYCDC& context, CDesign& design)
{
    size_t nObject = 0, nOffset = 0;
    if (!design.Locate(context.nCurStitch, nObject, nOffset))
        return false;
    CDesignObject& object = *design.Objects()[nObject];
    if (object.stitches.size() < 2)
        return false;
    // The undo step is recorded before the erase, so it still holds the stitch.
    design.RecordStep();
    object.stitches.erase(object.stitches.begin() + static_cast<std::ptrdiff_t>(nOffset));
    object.bStitchesKept = true;
    CSelection::DesignChanged(context, design);
    // Keeps the index inside the count the context holds after DesignChanged: if that count is
    // then 9, a current stitch of 9 becomes 8.
    if (context.nCurStitch >= context.nStitchCount)
        context.nCurStitch = context.nStitchCount - 1;
    ShowRunToCurrent(context, design);
    return true;
}

void CStitchEditTool::OnClick(MYCDC& context, CDesign& design) const
{
    const std::vector<STITCH_PT> stitches = design.DesignStitches();
    const std::vector<char> hidden = design.HiddenStitches();
    const DPoint cursor{context.ptCursor.x, context.ptCursor.y};
    // The reach starts as the pick radius in logical units, so no stitch farther away is taken;
    // with <=, a later stitch at the same distance wins.
    double dBest = CViewMapping(context).Pixels(CSelectionTool::PICK_PIXELS);
    int nBest = -1;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        // Stitches past the end of the hidden list count as shown.
        if (i < hidden.size() && hidden[i] != 0)
            continue;
        const double dDistance = Distance(cursor, DPoint{stitches[i].x, stitches[i].y});
        if (dDistance <= dBest)
        {
            dBest = dDistance;
            nBest = static_cast<int>(i);
        }
    }
    if (nBest < 0)
        return;
    context.nCurStitch = nBest;
    ShowCurrent(context, design);
}
