/*
 * Stores and loads the engine's sections of a native design file, with every archive step run
 * through Guarded. Object loading reads into a scratch context with its own scheme lists and
 * commits that context only on success. The engine receives either the loaded objects or an empty
 * list, and is published in both cases. A failed header load resets the header and empties the
 * design.
 */
#include "Figora.h"

#include "CDesignArchive.h"
#include "SchemeCatalogue.h"

namespace
{
// Runs an archive step; a class-library or any other exception becomes false.
template <class TStep>
bool Guarded(TStep step)
{
    try
    {
        step();
        return true;
    }
    catch (CException* pException)
    {
        // Class-library exceptions are thrown by pointer and are freed with Delete.
        pException->Delete();
    }
    catch (...)
    {
    }
    return false;
}

bool LoadObjects(MYCDC& context, CFigoraEngine& engine, CArchive& ar)
{
    // Reading into a scratch context keeps a failed load from touching the live context's
    // catalogues.
    MYCDC scratch;
    scratch.pSequinSchemes = new CList<SEQUIN_SCHEME*>;
    scratch.pRhinestoneSchemes = new CList<RHINESTONE_SCHEME*>;
    std::vector<std::unique_ptr<CDesignObject>> objects;
    const bool bOk = Guarded([&] { CDesignArchive::LoadObjects(ar, scratch, objects); });
    if (bOk)
        CDesignArchive::CommitContext(scratch, context);
    engine.Replace(bOk ? std::move(objects) : std::vector<std::unique_ptr<CDesignObject>>());
    // A freshly loaded design counts as unmodified, and stepping restarts at the first stitch.
    engine.bModified = false;
    context.nCurStitch = 0;
    engine.Publish(context);
    // The scratch catalogues are freed after both success and failure.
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
    if (Guarded([&] { CDesignArchive::LoadHead(ar, head); }))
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
