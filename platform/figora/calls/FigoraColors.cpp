/*
 * Sets the thread colour of the selected objects, refreshes the colour lists, renumbers colours
 * after a palette change and tells whether a colour is in use. Recolour records one undo step only
 * when some selected object really changes colour, while the engine's current thread colour is set
 * in any case. Each entry point does nothing without an engine.
 */
#include "Figora.h"

#include "CFigoraEngine.h"
#include "CPaletteRenumbering.h"
#include "CSelection.h"
#include "Needlora.h"
#include "StitchFlags.h"

namespace
{

void Recolour(MYCDC& context, CFigoraEngine& engine, int nColor)
{
    // This is set before the check, so the chosen colour becomes current even when nothing is
    // selected or nothing changes.
    engine.nThreadColor = nColor;
    bool bAny = false;
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        bAny = bAny || (object->bSelected && object->state.nColorIndex != nColor);
    if (!bAny)
        return;
    engine.RecordStep();
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        if (object->bSelected)
            object->state.nColorIndex = nColor;
    CSelection::DesignChanged(context, engine);
}
}  // namespace

void SetThreadColor_Draw(MYCDC* pContext, int nColor)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr || nColor < 0)
        return;
    try
    {
        Recolour(*pContext, *pEngine, nColor);
    }
    catch (...)
    {
    }
}

void RefurbishColor_Draw(MYCDC* pContext)
{
    if (CFigoraEngine* pEngine = CFigoraEngine::Of(pContext))
    {
        ++pContext->nRevision;  // the lists show the threads' colours
        ++pEngine->nDesignRevision;
    }
    Invalidate_Draw(pContext);
}

void ExchangeColorIndex_Draw(MYCDC* pContext)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr || pContext->pSelPalList == nullptr)
        return;
    try
    {
        CPaletteRenumbering renumbering(*pContext->pSelPalList);
        // The design is republished only when Apply reports a change, but Renumber runs on the
        // palette list either way.
        if (renumbering.Apply(*pContext, *pEngine))
            CSelection::DesignChanged(*pContext, *pEngine);
        renumbering.Renumber(*pContext->pSelPalList);
    }
    catch (...)
    {
    }
}

bool IsColorInObjs_Draw(MYCDC* pContext, int nColor)
{
    const CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return false;
    for (const std::unique_ptr<CDesignObject>& object : pEngine->Objects())
    {
        // A colour counts as used through an object's own colour index or through any
        // colour-change stitch that names it; the first match ends the search.
        if (object->state.nColorIndex == nColor)
            return true;
        for (const STITCH_PT& stitch : object->stitches)
            if (get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE && get_pos_color(stitch) == nColor)
                return true;
    }
    return false;
}
