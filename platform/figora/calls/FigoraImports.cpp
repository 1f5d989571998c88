/*
 * Passes image and vector file imports to the design's engine. An image import stores its refusal
 * in the engine, and GetImageObjectRefusal_Draw reads it there afterwards; a vector import only
 * returns whether it succeeded.
 */
#include "Figora.h"

#include "CImageImport.h"
#include "CVectorImport.h"
#include "EngineCall.h"

bool CreateImageObject_Draw(MYCDC* pContext, su_dPOINT position, int nType, CString strPath, CString strFolder)
{
    return EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        engine.imageRefusal = PictureRefusal::UNREADABLE;  // should the import throw
        engine.imageRefusal = CImageImport::Create(context, engine, position, nType, static_cast<LPCWSTR>(strPath),
                                                   static_cast<LPCWSTR>(strFolder));
        return engine.imageRefusal == PictureRefusal::NONE;
    });
}

PictureRefusal GetImageObjectRefusal_Draw(MYCDC* pContext)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    // With no engine there is no image to report on, so the answer is unreadable.
    return pEngine != nullptr ? pEngine->imageRefusal : PictureRefusal::UNREADABLE;
}

bool CreateVectorObjsFromFile_Draw(MYCDC* pContext, CList<su_dPOINT>* pPoints, CList<GROUP_INFO>* pGroups,
                                   bool /*bMetafile: both readers already give y downwards*/)
{
    // Null point or group lists are refused before the engine is reached.
    if (pPoints == nullptr || pGroups == nullptr)
        return false;
    return EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        return CVectorImport::Create(context, engine, *pPoints, *pGroups);
    });
}
