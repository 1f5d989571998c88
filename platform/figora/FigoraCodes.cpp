/*
 * Sets a start or end function code on the selected objects; a missing engine or an invalid code
 * does nothing. The change goes ahead only when some selected object's code or argument differs.
 * It then records one undo step, sets and reapplies each selected object's codes, marks the design
 * modified, publishes it and reports the first selected object's codes. Exceptions are swallowed.
 */
#include "Figora.h"

#include "CFigoraEngine.h"
#include "CFunctionCode.h"
#include "EngineMessages.h"

namespace
{
bool Differs(const CDesignObject& object, int nCode, int nArg, bool bAtStart)
{
    return bAtStart ? (object.nStartCode != nCode || object.nStartArg != nArg)
                    : (object.nEndCode != nCode || object.nEndArg != nArg);
}

// Reports the first selected object in list order; with none selected, the context keeps its
// previous codes.
void ReportCodes(MYCDC& context, const CFigoraEngine& engine)
{
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
    {
        if (object->bSelected)
        {
            context.nStartCode = object->nStartCode;
            context.nEndCode = object->nEndCode;
            return;
        }
    }
}

void SetCode(MYCDC& context, CFigoraEngine& engine, int nCode, int nArg, bool bAtStart)
{
    bool bAny = false;
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        bAny = bAny || (object->bSelected && Differs(*object, nCode, nArg, bAtStart));
    if (!bAny)
        return;
    // The step is recorded before any object changes, so undo brings back the old codes.
    engine.RecordStep();
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
    {
        if (!object->bSelected)
            continue;
        (bAtStart ? object->nStartCode : object->nEndCode) = nCode;
        (bAtStart ? object->nStartArg : object->nEndArg) = nArg;
        object->ApplyCodes();
    }
    engine.bModified = true;
    engine.Publish(context);
    ReportCodes(context, engine);
}
}  // namespace

void SetFunctionCode_Draw(MYCDC* pContext, int nCode, int nArg, bool bAtStart)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr || !CFunctionCode::IsValid(nCode))
        return;
    try
    {
        SetCode(*pContext, *pEngine, nCode, nArg, bAtStart);
    }
    catch (...)
    {
    }
}
