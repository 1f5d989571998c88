/*
 * Paints the engine's design with a painter; it does nothing without an engine and swallows
 * exceptions.
 */
#include "Figora.h"

#include "CDesignPainter.h"

void DrawObjs(MYCDC* pContext)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    try
    {
        CDesignPainter(*pContext, *pEngine).Paint();
    }
    catch (...)
    {
    }
}
