// Exported calls of sequins and rhinestones: the devices taken into use, the current wrap line, and the repeat
// lists of the selected objects.
#include "CSelection.h"
#include "EngineCall.h"
#include "Figora.h"
#include "RecordBounds.h"

namespace
{
// A device written into the context taken into use: the objects sewing with it are sewn again and the design
// repainted; an unchanged device changes nothing.
void TakeDevice(MYCDC* pContext, bool bStone, int nDevice)
{
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) {
        if (!engine.devicesInUse.Take(context, bStone, nDevice))
            return;
        for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
            if (CDevicesInUse::Uses(*object, bStone, nDevice))
                engine.Restitch(*object);
        CSelection::DesignChanged(context, engine);
    });
}
}  // namespace

void InitSequinDraw(MYCDC* pContext, const int& nDevice)
{
    TakeDevice(pContext, false, nDevice);
}

void InitRhinestoneDraw(MYCDC* pContext, const int& nDevice)
{
    TakeDevice(pContext, true, nDevice);
}

void InitSequinInfo_Draw(MYCDC* pContext, const SEQUIN_LINE& line)
{
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) {
        COPY_STITCH_PARA(line, engine.currentWrapLine);
        engine.devicesInUse.TakeAll(context, false);
        if (context.pSequinSchemes == nullptr)
            return;
        for (POSITION pos = context.pSequinSchemes->GetHeadPosition(); pos != nullptr;)
        {
            SEQUIN_SCHEME* pScheme = context.pSequinSchemes->GetNext(pos);
            if (pScheme->lineWrap.strName.IsEmpty())
                COPY_STITCH_PARA(line, pScheme->lineWrap);
        }
    });
}

void InitRhinestoneInfo_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) { engine.devicesInUse.TakeAll(context, true); });
}

void MakeSequinInfo_Draw(MYCDC* pContext, CList<SEQUIN_SCHEME*>& sequence)
{
    if (sequence.IsEmpty())
        return;
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) {
        std::vector<CDesignObject*> targets;
        for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
            if (object->bSelected && object->effect.sequin.bOn != 0)
                targets.push_back(object.get());
        if (targets.empty())
            return;
        engine.RecordStep();
        for (CDesignObject* pObject : targets)
        {
            COwningList<SEQUIN_SCHEME>& schemes = pObject->effect.sequin.lstScheme;
            schemes.ReleaseAll();
            for (POSITION pos = sequence.GetHeadPosition(); pos != nullptr;)
            {
                auto* pCopy = new SEQUIN_SCHEME;
                COPY_STITCH_PARA(*sequence.GetNext(pos), *pCopy);
                KeepInBounds(*pCopy);  // a number that is not finite sews as unset
                schemes.AddTail(pCopy);
            }
            engine.Restitch(*pObject);
        }
        CSelection::DesignChanged(context, engine);
    });
}
