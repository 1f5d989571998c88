/*
 * Creates and destroys the engine and the heap records a drawing context holds, and reads or sets
 * a few engine switches. InitDeviceContext first tears down whatever the context held, then builds
 * the engine, points the context's first texture, motif and pattern at the engine's own members,
 * and allocates the default records, object lists, stitch list and scheme catalogues. On any
 * exception it tears everything down again and returns false. UninitDeviceContext deletes each
 * pointer it owns and clears it. The switch and flag getters return false when there is no engine.
 */
#include "Figora.h"

#include "CFigoraEngine.h"
#include "CImageImport.h"
#include "InputTool.h"
#include "Needlora.h"
#include "SchemeCatalogue.h"

#include <windows.h>

namespace
{
const int SEQUIN_SCHEMES = 15;      // every non-empty mask of devices A-D
const int RHINESTONE_SCHEMES = 3;   // every non-empty mask of devices A-B
const INT_PTR STITCH_LIST_BLOCK = 4096;  // nodes allocated at a time: a million-stitch design takes 250 blocks

template <class TRecord>
TRecord* NewDefault(MYCDC* pContext)
{
    // Each default record is filled from the context before the pointer is handed back.
    TRecord* pRecord = new TRecord;
    Default_STITCH_PARA(pContext, *pRecord);
    return pRecord;
}

template <class T>
void DeleteAndClear(T*& pValue)
{
    delete pValue;
    pValue = nullptr;
}
}  // namespace

void UninitDeviceContext(MYCDC* pContext)
{
    if (pContext == nullptr)
        return;
    // The engine goes first, and the texture, motif and pattern pointers are cleared with it,
    // because they point into the engine.
    delete CFigoraEngine::Of(pContext);
    pContext->pEngine = nullptr;
    pContext->pFirstTexture = pContext->pFirstMotif = pContext->pFirstPattern = nullptr;
    DeleteAndClear(pContext->pDefDrawState);
    DeleteAndClear(pContext->pDefStitchFill);
    DeleteAndClear(pContext->pDefStitchEffect);
    DeleteAndClear(pContext->pObjList);
    DeleteAndClear(pContext->pColorObjList);
    DeleteAndClear(pContext->pStitchList);
    ++pContext->nStitchListFill;  // a list made later may lie where this one lay: positions kept into it are void
    DeleteSchemeCatalogue(pContext->pSequinSchemes);
    DeleteSchemeCatalogue(pContext->pRhinestoneSchemes);
    pContext->nStitchCount = 0;
}

bool InitDeviceContext(MYCDC* pContext)
{
    if (pContext == nullptr)
        return false;
    try
    {
        // Tearing down first lets a context that is already set up be set up again without keeping
        // its old engine.
        UninitDeviceContext(pContext);
        CFigoraEngine* pEngine = new CFigoraEngine;
        pContext->pEngine = pEngine;
        // These point at engine members, so they stay valid only as long as pContext->pEngine
        // does.
        pContext->pFirstTexture = &pEngine->currentTexture;
        pContext->pFirstMotif = &pEngine->currentMotif;
        pContext->pFirstPattern = &pEngine->currentPattern;
        pContext->pDefDrawState = NewDefault<DRAW_STATE>(pContext);
        pContext->pDefStitchFill = NewDefault<STITCH_FILL>(pContext);
        pContext->pDefStitchEffect = NewDefault<STITCH_EFFECT>(pContext);
        pContext->pObjList = new CObList;
        pContext->pColorObjList = new CObList;
        pContext->pStitchList = new CList<STITCH_PT>(STITCH_LIST_BLOCK);
        pContext->pSequinSchemes = NewSchemeCatalogue<SEQUIN_SCHEME>(SEQUIN_SCHEMES);
        pContext->pRhinestoneSchemes = NewSchemeCatalogue<RHINESTONE_SCHEME>(RHINESTONE_SCHEMES);
        pContext->nInsertType = InputTool::INSERT_NONE;
        pContext->nBusy = 0;
        return true;
    }
    catch (...)
    {
        // A failure part way through leaves no half-built context: whatever was allocated is
        // released again.
        UninitDeviceContext(pContext);
        return false;
    }
}

void ClearImageObjFiles_Draw(GLOBE_PARA& globe)
{
    // Every file in the temporary image folder whose name begins with the import prefix is
    // deleted, and matching subfolders are skipped. When nothing matches, FindFirstFileW fails and
    // the function returns at once.
    const std::wstring strFolder = CImageImport::TemporaryFolder(static_cast<LPCWSTR>(globe.strProgramFolder));
    const std::wstring strPattern = strFolder + CImageImport::FILE_PREFIX + L"*";
    WIN32_FIND_DATAW found = {};
    HANDLE hFind = ::FindFirstFileW(strPattern.c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do
    {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            ::DeleteFileW((strFolder + found.cFileName).c_str());
    } while (::FindNextFileW(hFind, &found));
    ::FindClose(hFind);
}

void SetCreateStitchSwitch_Draw(MYCDC* pContext, bool bOn)
{
    if (CFigoraEngine* pEngine = CFigoraEngine::Of(pContext))
        pEngine->bCreateStitch = bOn;
}

bool GetCurCreateStitchSwitch_Draw(MYCDC* pContext)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    return pEngine != nullptr && pEngine->bCreateStitch;
}

void SetObjModifiedFlag(MYCDC* pContext, int nModified)
{
    // Any non-zero value counts as modified.
    if (CFigoraEngine* pEngine = CFigoraEngine::Of(pContext))
        pEngine->bModified = nModified != 0;
}

bool GetObjModifiedFlag(MYCDC* pContext)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    return pEngine != nullptr && pEngine->bModified;
}
