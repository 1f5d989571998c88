/*
 * Routes left clicks and key presses to the engine's insert tool. It ignores a context without an
 * engine and swallows any exception the tool throws.
 */
#include "Figora.h"

#include "CFigoraEngine.h"

void OnLButtonDown_Draw(MYCDC* pContext)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    try
    {
        pEngine->insertTool.OnClick(*pContext);
    }
    catch (...)
    {
    }
}

void OnKeyDown_Draw(MYCDC* pContext)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    try
    {
        pEngine->insertTool.OnKey(*pContext, *pEngine);
    }
    catch (...)
    {
    }
}
