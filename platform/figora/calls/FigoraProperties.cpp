#include "Figora.h"

#include "CFigoraEngine.h"
#include "CLettering.h"
#include "CRecordSink.h"
#include "CSelection.h"
#include "EngineMessages.h"
#include "Needlora.h"

namespace
{
CDesignObject* FirstSelected(CFigoraEngine& engine)
{
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        if (object->bSelected)
            return object.get();
    return nullptr;
}

// The records as they would be on this object: each selected object keeps its own colour.
bool Differs(CDesignObject& object, DRAW_STATE& state, STITCH_FILL& fill, STITCH_EFFECT& effect)
{
    DRAW_STATE ownColour;
    COPY_STITCH_PARA(state, ownColour);
    ownColour.nColorIndex = object.state.nColorIndex;
    return CRecordSink::RecordBytes(ownColour, fill, effect) !=
           CRecordSink::RecordBytes(object.state, object.fill, object.effect);
}

void Apply(CDesignObject& object, const DRAW_STATE& state, const STITCH_FILL& fill, const STITCH_EFFECT& effect)
{
    const int nColor = object.state.nColorIndex;
    const std::vector<BYTE> lettering = CRecordSink::LetteringBytes(object.state.fontInfo);
    COPY_STITCH_PARA(state, object.state);
    object.state.nColorIndex = nColor;
    COPY_STITCH_PARA(fill, object.fill);
    COPY_STITCH_PARA(effect, object.effect);
    // Only a change of the lettering lays the letters out again.
    if (object.Type() == CDesignObject::TYPE_TEXT && CRecordSink::LetteringBytes(object.state.fontInfo) != lettering)
        CLettering::Layout(object);
}

// The effect record as the object takes it: underlay switched on here without a kind gets the object's kinds
// (true then).
bool OwnEffect(const CDesignObject& object, const STITCH_FILL& fill, const STITCH_EFFECT& given, STITCH_EFFECT& own)
{
    COPY_STITCH_PARA(given, own);
    return !object.effect.underlay.bOn &&
           CDesignObject::ChooseUnderlayKinds(object.Type(), fill.byStitchType, own.underlay);
}

// The records are taken as the pages would give them: within their ranges; a number that is not finite changes
// nothing, as a reader refuses such a record.
void SetProperties(MYCDC& context, CFigoraEngine& engine, const DRAW_STATE& given, const STITCH_FILL& givenFill,
                   const STITCH_EFFECT& givenEffect)
{
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    COPY_STITCH_PARA(given, state);
    COPY_STITCH_PARA(givenFill, fill);
    COPY_STITCH_PARA(givenEffect, effect);
    if (!CDesignObject::KeepRecordsInBounds(state, fill, effect))
        return;
    std::vector<CDesignObject*> changed;
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
    {
        if (!object->bSelected)
            continue;
        STITCH_EFFECT own;
        OwnEffect(*object, fill, effect, own);
        if (Differs(*object, state, fill, own))
            changed.push_back(object.get());
    }
    if (changed.empty())
        return;  // the view re-applies unchanged records on every selection change
    engine.RecordStep();
    bool bKindsChosen = false;
    for (CDesignObject* pObject : changed)
    {
        STITCH_EFFECT own;
        bKindsChosen = OwnEffect(*pObject, fill, effect, own) || bKindsChosen;
        Apply(*pObject, state, fill, own);
        engine.Restitch(*pObject);
    }
    CSelection::RecordsChanged(context, engine);
    if (bKindsChosen)
        PostEngineMessage(context, WM_DRAW_SELCHANGE, SELCHANGE_SELECTION, 0);  // the view reads and shows them
}
}  // namespace

bool GetObjProperty_Draw(MYCDC* pContext, int& nType, DRAW_STATE& state, STITCH_FILL& fill, STITCH_EFFECT& effect)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    CDesignObject* pObject = pEngine != nullptr ? FirstSelected(*pEngine) : nullptr;
    if (pObject == nullptr)
        return false;
    try
    {
        nType = pObject->Type();
        COPY_STITCH_PARA(pObject->state, state);
        COPY_STITCH_PARA(pObject->fill, fill);
        COPY_STITCH_PARA(pObject->effect, effect);
        return true;
    }
    catch (...)
    {
        return false;
    }
}

void SetObjProperty_Draw(MYCDC* pContext, const int& /*nType*/, DRAW_STATE& state, STITCH_FILL& fill,
                         STITCH_EFFECT& effect)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    try
    {
        SetProperties(*pContext, *pEngine, state, fill, effect);
    }
    catch (CException* pException)
    {
        pException->Delete();
    }
    catch (...)
    {
    }
}
