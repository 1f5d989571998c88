/*
 * Reads and writes designs through an archive, reports what the last read found damaged or left
 * out, writes a bitmap and imports records as objects. Every archive step runs inside Guarded,
 * which turns any exception into false and keeps damage the reader located in the engine's
 * fileDamage. A failed head read empties the engine. An objects read always replaces the engine's
 * objects, with an empty list when it fails, then clears the modified flag, resets the current
 * stitch and publishes.
 */
#include "Figora.h"

#include "CBmpExport.h"
#include "CDesignArchive.h"
#include "CFigoraEngine.h"
#include "CFileDamage.h"
#include "CTstImport.h"
#include "EngineMessages.h"
#include "SchemeCatalogue.h"

namespace
{
// Runs an archive step; a class-library or any other exception becomes false, and damage the reader located is
// kept in where.
template <class TStep>
bool Guarded(TStep step, FILE_DAMAGE& where)
{
    where = FILE_DAMAGE();
    // where is reset first, so a step that succeeds reports no damage left over from an earlier
    // read.
    try
    {
        step();
        return true;
    }
    catch (CFileDamage* pDamage)
    {
        where = pDamage->where;
        // Class-library exceptions are thrown by pointer and are released with Delete, not delete.
        pDamage->Delete();
    }
    catch (CException* pException)
    {
        pException->Delete();
    }
    catch (...)
    {
    }
    return false;
}

template <class TStep>
bool Guarded(TStep step)
{
    // For steps whose damage need not be kept: storing.
    FILE_DAMAGE ignored;
    return Guarded(step, ignored);
}

bool LoadObjects(MYCDC& context, CFigoraEngine& engine, CArchive& ar)
{
    // Loading goes into a scratch context with its own scheme lists, so the real context changes
    // only through CommitContext after success; the scratch catalogues are deleted at the end on
    // either path.
    MYCDC scratch;
    scratch.pSequinSchemes = new CList<SEQUIN_SCHEME*>;
    scratch.pRhinestoneSchemes = new CList<RHINESTONE_SCHEME*>;
    ObjectList objects;
    ImageList images;
    CHeadTailPoints headTail;
    std::vector<PictureRefusal> picturesLeftOut;
    const bool bOk =
        Guarded([&] { CDesignArchive::LoadObjects(ar, scratch, objects, images, headTail, picturesLeftOut); },
                engine.fileDamage);
    // A failed read drops the partial pictures-left-out list as well as the objects and images.
    if (!bOk)
        picturesLeftOut.clear();
    engine.picturesLeftOut = std::move(picturesLeftOut);
    if (bOk)
    {
        CDesignArchive::CommitContext(scratch, context);
        engine.devicesInUse.TakeAll(context);
    }
    else
    {
        objects.clear();
        images.clear();
    }
    // Replace runs on both paths, so a failed load leaves an empty design rather than the previous
    // one.
    engine.Replace(std::move(objects), std::move(images));
    if (bOk)
        engine.headTail = headTail;
    engine.bModified = false;
    context.nCurStitch = 0;
    engine.Publish(context);
    DeleteSchemeCatalogue(scratch.pSequinSchemes);
    DeleteSchemeCatalogue(scratch.pRhinestoneSchemes);
    return bOk;
}
}  // namespace

bool SerializeDataHead_Draw(MYCDC* pContext, CArchive& ar, TSF_FILEHEAD& head)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return false;
    if (ar.IsStoring())
        return Guarded([&] { CDesignArchive::StoreHead(ar, *pContext, *pEngine, head); });
    // On a failed head read the head is reset, the engine cleared and the empty design published.
    if (Guarded([&] { CDesignArchive::LoadHead(ar, head); }, pEngine->fileDamage))
        return true;
    head = TSF_FILEHEAD();
    pEngine->Clear();
    pEngine->Publish(*pContext);
    return false;
}

bool SerializeData_Draw(MYCDC* pContext, CArchive& ar)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return false;
    if (ar.IsStoring())
        return Guarded([&] { CDesignArchive::StoreObjects(ar, *pContext, *pEngine); });
    return LoadObjects(*pContext, *pEngine, ar);
}

FILE_DAMAGE GetFileDamage_Draw(MYCDC* pContext)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    return pEngine != nullptr ? pEngine->fileDamage : FILE_DAMAGE();
}

int GetPicturesLeftOut_Draw(MYCDC* pContext)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    return pEngine != nullptr ? static_cast<int>(pEngine->picturesLeftOut.size()) : 0;
}

PictureRefusal GetPictureLeftOutRefusal_Draw(MYCDC* pContext, int nIndex)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    // No engine or an index out of range gives NONE.
    return pEngine != nullptr && nIndex >= 0 && nIndex < static_cast<int>(pEngine->picturesLeftOut.size())
               ? pEngine->picturesLeftOut[static_cast<size_t>(nIndex)]
               : PictureRefusal::NONE;
}

bool WriteBmpFile_Draw(MYCDC* pContext, CString strPath)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr || strPath.IsEmpty())
        return false;
    try
    {
        return CBmpExport::Write(*pContext, *pEngine, static_cast<LPCWSTR>(strPath));
    }
    catch (...)
    {
        return false;
    }
}

bool ReadTstFile_Draw(MYCDC* pContext, CList<EDD_STRUCT*>& records)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return false;
    ObjectList objects;
    bool bRead = false;
    try
    {
        // An exception empties the object list, yet the engine's design is still replaced below,
        // so the old design is gone however the read ends; the result is what ToObjects reported.
        bRead = CTstImport::ToObjects(records, *pContext, objects);
    }
    catch (...)
    {
        objects.clear();
    }
    pEngine->Replace(std::move(objects));
    pEngine->bModified = false;
    pContext->nCurStitch = 0;
    pEngine->Publish(*pContext);
    SendEngineMessage(*pContext, WM_DRAW_STATUS, STATUS_STITCH_COUNT, 0);
    return bRead;
}
