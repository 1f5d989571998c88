/*
 * Moves the current stitch used for stepping through a design, and reports what lies at it. Every
 * move goes through Step, which applies a move rule, lets CStitchEditTool::ShowCurrent decide
 * whether stepping is shown, and repaints only then. The moves clamp into the stitch range through
 * MoveTo; they jump by counts, to the ends, or between object or colour starts through Forward and
 * Back. GetStitchInfoToList_Draw publishes the engine's state to the context. GetStitchInfo_Draw
 * measures the step from the previous stitch to the current one.
 */
#include "Figora.h"

#include "CFigoraEngine.h"
#include "CPolyline.h"
#include "CStitchEditTool.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
// Clamps to 0..nStitchCount-1, and to 0 when there are no stitches. The long long parameter lets
// callers pass nCurStitch plus or minus a count without int overflow.
void MoveTo(MYCDC& context, long long nStitch)
{
    const long long nLast = std::max(context.nStitchCount - 1, 0);
    context.nCurStitch = static_cast<int>(std::min(std::max(nStitch, 0LL), nLast));
}

// The first start after the current stitch, or the last stitch.
void Forward(MYCDC& context, const std::vector<int>& starts)
{
    // upper_bound finds the first start strictly greater, so standing on a start moves on to the
    // next one; the starts must be sorted.
    const auto next = std::upper_bound(starts.begin(), starts.end(), context.nCurStitch);
    MoveTo(context, next != starts.end() ? *next : context.nStitchCount - 1);
}

// The start of the current part, or of the one before when already there.
void Back(MYCDC& context, const std::vector<int>& starts)
{
    // E.g. with starts {0, 50, 90}, stitch 70 goes to 50, stitch 50 goes to 0, and stitch 0 stays
    // at 0.
    const auto next = std::lower_bound(starts.begin(), starts.end(), context.nCurStitch);
    MoveTo(context, next != starts.begin() ? *(next - 1) : 0);
}

// Moves the current stitch and shows the design sewn up to it: the later stitches dimmed, the current one
// marked, its codes in the context and the status pane.
template <class TStep>
void Step(MYCDC* pContext, TStep step)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    try
    {
        step(*pContext, *pEngine);
        // bStepping keeps whether ShowCurrent showed the stitch; the view is invalidated only
        // then.
        pEngine->bStepping = CStitchEditTool::ShowCurrent(*pContext, *pEngine);
        if (pEngine->bStepping)
            Invalidate_Draw(pContext);
    }
    catch (...)
    {
    }
}
}  // namespace

void OnEdit_Start_Draw(MYCDC* pContext)
{
    Step(pContext, [](MYCDC& context, CFigoraEngine&) { MoveTo(context, 0); });
}

void OnEdit_End_Draw(MYCDC* pContext)
{
    Step(pContext, [](MYCDC& context, CFigoraEngine&) { MoveTo(context, context.nStitchCount - 1); });
}

void OnEdit_RunUp_Draw(MYCDC* pContext, const int& nCount)
{
    // Adding to 0LL widens the sum before the addition, so a large nCount cannot overflow int
    // before MoveTo clamps it.
    Step(pContext, [&](MYCDC& context, CFigoraEngine&) { MoveTo(context, 0LL + context.nCurStitch + nCount); });
}

void OnEdit_RunDown_Draw(MYCDC* pContext, const int& nCount)
{
    // Widened the same way, so a large nCount cannot overflow int before the clamp to 0.
    Step(pContext, [&](MYCDC& context, CFigoraEngine&) { MoveTo(context, 0LL + context.nCurStitch - nCount); });
}

void OnEdit_ObjUp_Draw(MYCDC* pContext)
{
    Step(pContext, [](MYCDC& context, CFigoraEngine& engine) { Forward(context, engine.ObjectStarts()); });
}

void OnEdit_ObjDown_Draw(MYCDC* pContext)
{
    Step(pContext, [](MYCDC& context, CFigoraEngine& engine) { Back(context, engine.ObjectStarts()); });
}

void OnEdit_ColorUp_Draw(MYCDC* pContext)
{
    Step(pContext, [](MYCDC& context, CFigoraEngine& engine) { Forward(context, engine.ColorStarts()); });
}

void OnEdit_ColorDown_Draw(MYCDC* pContext)
{
    Step(pContext, [](MYCDC& context, CFigoraEngine& engine) { Back(context, engine.ColorStarts()); });
}

bool GetStitchInfoToList_Draw(MYCDC* pContext)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return false;
    try
    {
        pEngine->Publish(*pContext);
        // The state is published even for an empty design; the result only tells whether there are
        // stitches to list.
        return pContext->nStitchCount > 0;
    }
    catch (...)
    {
        return false;
    }
}

bool GetStitchInfo_Draw(MYCDC* pContext, STITCH_PT& stitch, double& dMillimetres, double& dAngle)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return false;
    try
    {
        const std::vector<STITCH_PT> stitches = pEngine->DesignStitches();
        const int nCurrent = pContext->nCurStitch;
        // Rejects a current stitch outside the design's stitches, which covers every position in
        // an empty design.
        if (nCurrent < 0 || nCurrent >= static_cast<int>(stitches.size()))
            return false;
        stitch = stitches[nCurrent];
        // The first stitch is measured against itself, which gives length 0 and angle 0.
        const STITCH_PT& previous = stitches[nCurrent > 0 ? nCurrent - 1 : 0];
        const double dx = stitch.x - previous.x, dy = previous.y - stitch.y;  // angles counter-clockwise, y up
        dMillimetres = LogicValueToUser(std::hypot(dx, dy));
        // Degrees in -180..180 from atan2; a zero-length step reports 0.
        dAngle = dMillimetres > 0 ? std::atan2(dy, dx) * 180.0 / PI : 0.0;
        return true;
    }
    catch (...)
    {
        return false;
    }
}
