/*
 * Exported calls passing through EngineCall to the engine's object information list: one builds
 * the list, the other finds a part by its number.
 */
#include "Figora.h"

#include "EngineCall.h"

bool GetObjInfoToList_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false,
                      [](MYCDC& context, CFigoraEngine& engine) { return engine.objectInfo.Build(context, engine); });
}

bool IsInObject_Draw(MYCDC* pContext, CList<STITCH_PT>& part, long nNumber, POSITION& pos)
{
    return EngineCall(pContext, false, [&](MYCDC&, CFigoraEngine& engine) {
        return engine.objectInfo.Find(part, nNumber, pos);
    });
}
