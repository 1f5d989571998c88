#pragma once
// Runs an exported call's work with the context's engine; no exception leaves it. Without an engine, or when
// the work throws, the call gives the fallback.
#include "CFigoraEngine.h"
#include "ClassLib.h"
#include "Needlora.h"

template <class TResult, class TWork>
TResult EngineCall(MYCDC* pContext, TResult fallback, TWork work)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return fallback;
    pEngine->dShortMinimum = pContext->bShortRemove != 0 ? UserValueToLogic(pContext->dShortMinLength) : 0.0;
    pEngine->sequinForms.TakeFrom(*pContext);
    try
    {
        return work(*pContext, *pEngine);
    }
    catch (CException* pException)
    {
        pException->Delete();
    }
    catch (...)
    {
    }
    return fallback;
}

// The same for calls without a result.
template <class TWork>
void EngineCall(MYCDC* pContext, TWork work)
{
    EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        work(context, engine);
        return true;
    });
}
