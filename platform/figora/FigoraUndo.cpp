/*
 * Steps the engine's undo and redo history. Only a step that happens marks the design modified,
 * republishes it, refreshes the stitch-count status and posts a selection change. Exceptions are
 * swallowed.
 */
#include "Figora.h"

#include "CFigoraEngine.h"
#include "EngineMessages.h"

namespace
{
void AfterStep(MYCDC& context, CFigoraEngine& engine)
{
    // Set even if the step returns the design to its saved state.
    engine.bModified = true;
    engine.Publish(context);
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_STITCH_COUNT, 0);
    PostEngineMessage(context, WM_DRAW_SELCHANGE, 0, 0);
}
}  // namespace

void OnEdit_Undo_Draw(MYCDC* pContext)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    try
    {
        if (pEngine != nullptr && pEngine->Undo())
            AfterStep(*pContext, *pEngine);
    }
    catch (...)
    {
    }
}

void OnEdit_Redo_Draw(MYCDC* pContext)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    try
    {
        if (pEngine != nullptr && pEngine->Redo())
            AfterStep(*pContext, *pEngine);
    }
    catch (...)
    {
    }
}
