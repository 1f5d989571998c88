#include "Figora.h"

#include "CFigoraEngine.h"
#include "CSelection.h"

namespace
{
// The objects and their selection are those of the step: both are shown again.
void AfterStep(MYCDC& context, CFigoraEngine& engine)
{
    CSelection::DesignChanged(context, engine);
    CSelection::Announce(context, engine);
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
