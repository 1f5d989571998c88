/*
 * Drives the slow replay of the design's stitches. InitStitchObjsSlowShow_Draw can reset the
 * replay position kept in the context, and it clears the engine's end flag. SlowShowMoveStep_Draw
 * advances that position and paints only the stitches newly reached. GetSlowShowColorList_Draw
 * lists each colour run with its share of all stitches. The first two share nSlowShowPos and
 * bSlowShowEndPosted, so a replay is initialised before it is stepped; once the end message is
 * posted, steps do nothing until the next init.
 */
#include "Figora.h"

#include "CDesignPainter.h"
#include "CFigoraEngine.h"
#include "EngineMessages.h"
#include "Needlora.h"
#include "PaletteLookup.h"

#include <algorithm>

namespace
{
// Replay state in which a step jumps to the next colour start instead of moving a fixed number of
// stitches.
const int STATE_NEXT_COLOR = 3;
const int MAX_SPEED = 3;

// Returns the first colour start strictly after nPosition, or nCount when none is left, which ends
// the replay; upper_bound needs ColorStarts sorted ascending.
int NextColorStart(const CFigoraEngine& engine, int nPosition, int nCount)
{
    const std::vector<int> starts = engine.ColorStarts();
    const auto next = std::upper_bound(starts.begin(), starts.end(), nPosition);
    return next != starts.end() ? *next : nCount;
}

// Colour of the first object that has stitches, used for the first run instead of the colour read
// from its start stitch; 0 when no object has stitches.
int FirstColor(const CFigoraEngine& engine)
{
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        if (!object->stitches.empty())
            return object->state.nColorIndex;
    return 0;
}
}  // namespace

void InitStitchObjsSlowShow_Draw(MYCDC* pContext, bool bFromStart)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    if (bFromStart)
        pContext->nSlowShowPos = 0;
    // Clearing the flag lets SlowShowMoveStep_Draw post its end message again for this replay.
    pEngine->bSlowShowEndPosted = false;
    // A replay starts on an empty view; stitch editing, which starts here too, paints nothing.
    if (bFromStart && pContext->bSlowShow)
    {
        try
        {
            CDesignPainter(*pContext, *pEngine, pEngine->Overlays()).Paint();
        }
        catch (...)
        {
        }
    }
}

void SlowShowMoveStep_Draw(MYCDC* pContext, int nSpeed)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr || pEngine->bSlowShowEndPosted)
        return;
    try
    {
        const int nCount = pContext->nStitchCount;
        // The number of stitches per step grows fourfold with each speed level, and nSpeed is
        // clamped to 0..3, so speeds 0, 1, 2 and 3 move 1, 4, 16 and 64 stitches.
        const int nSteps = 1 << (2 * std::min(std::max(nSpeed, 0), static_cast<int>(MAX_SPEED)));
        // Computed as long long so that adding nSteps to a large position cannot overflow before
        // the clamp to nCount.
        const long long nNext = pContext->nSlowShowState == STATE_NEXT_COLOR
                                    ? NextColorStart(*pEngine, pContext->nSlowShowPos, nCount)
                                    : 0LL + pContext->nSlowShowPos + nSteps;
        const int nFrom = pContext->nSlowShowPos;
        pContext->nSlowShowPos = static_cast<int>(std::min<long long>(nNext, nCount));
        // Paints only the stitches from the old to the new position, so earlier drawing stays on
        // screen; a negative old position counts as 0.
        CDesignPainter(*pContext, *pEngine, pEngine->Overlays())
            .PaintSteps(static_cast<size_t>(std::max(nFrom, 0)), static_cast<size_t>(pContext->nSlowShowPos));
        // Also reached at once for a design with no stitches; the flag stops the end message from
        // being posted twice.
        if (pContext->nSlowShowPos >= nCount)
        {
            pEngine->bSlowShowEndPosted = true;
            PostEngineMessage(*pContext, WM_DRAW_SLOWSHOW_END, 0, 0);
        }
    }
    catch (...)
    {
    }
}

void GetSlowShowColorList_Draw(MYCDC* pContext, CList<SLOW_COLOR>& colors)
{
    colors.RemoveAll();
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    try
    {
        const std::vector<STITCH_PT> stitches = pEngine->DesignStitches();
        const std::vector<int> starts = pEngine->ColorStarts();
        for (size_t i = 0; i < starts.size(); ++i)
        {
            // Each run ends where the next one starts, and the last ends at the total. E.g. starts
            // {0, 120} with 200 stitches give runs of 120 and 80 stitches, shares 0.6 and 0.4.
            const int nEnd = i + 1 < starts.size() ? starts[i + 1] : static_cast<int>(stitches.size());
            SLOW_COLOR color;
            color.dShare = static_cast<double>(nEnd - starts[i]) / stitches.size();
            const int nIndex = i == 0 ? FirstColor(*pEngine) : get_pos_color(stitches[starts[i]]);
            GetColorByIndex(pContext, &color.crColor, nIndex);
            colors.AddTail(color);
        }
    }
    catch (...)
    {
        // A failure part way through leaves an empty list rather than a partial one.
        colors.RemoveAll();
    }
}
