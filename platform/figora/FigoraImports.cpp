/*
 * Exposes image-object creation: the position, the type and the path and folder strings are passed
 * to CImageImport::Create through EngineCall.
 */
#include "Figora.h"

#include "CImageImport.h"
#include "EngineCall.h"

bool CreateImageObject_Draw(MYCDC* pContext, su_dPOINT position, int nType, CString strPath, CString strFolder)
{
    return EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        return CImageImport::Create(context, engine, position, nType, static_cast<LPCWSTR>(strPath),
                                    static_cast<LPCWSTR>(strFolder));
    });
}
