/*
 * Sets the start or end function code of the selected objects, and inserts code records into the
 * stitches of the object under the current stitch. Both public entry points look up the engine
 * from the context, return quietly when there is none, and swallow any exception. Each change that
 * goes ahead records one undo step first and then tells the view the design changed. Insertion
 * also moves the current stitch by what it added and posts a current-stitch change.
 */
#include "Figora.h"

#include "CCodeInsertion.h"
#include "CFigoraEngine.h"
#include "CFunctionCode.h"
#include "CSelection.h"
#include "EngineMessages.h"
#include "Needlora.h"
#include "StitchFlags.h"

namespace
{

// Code and argument are compared together, at the end bAtStart chooses, so changing only the
// argument still counts as a difference.
bool Differs(const CDesignObject& object, int nCode, int nArg, bool bAtStart)
{
    return bAtStart ? (object.nStartCode != nCode || object.nStartArg != nArg)
                    : (object.nEndCode != nCode || object.nEndArg != nArg);
}

void SetCode(MYCDC& context, CFigoraEngine& engine, int nCode, int nArg, bool bAtStart)
{
    // This first pass only checks, so setting the code the selection already has records no undo
    // step.
    bool bAny = false;
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        bAny = bAny || (object->bSelected && Differs(*object, nCode, nArg, bAtStart));
    if (!bAny)
        return;
    engine.RecordStep();
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
    {
        if (!object->bSelected)
            continue;
        (bAtStart ? object->nStartCode : object->nEndCode) = nCode;
        (bAtStart ? object->nStartArg : object->nEndArg) = nArg;
        // ApplyCodes runs on each selected object only after both its code and argument are set.
        object->ApplyCodes();
    }
    CSelection::DesignChanged(context, engine);
}
// The thread sewing at stitch nStitch of the design.
int ColorAt(const CFigoraEngine& engine, const std::vector<STITCH_PT>& stitches, int nStitch)
{
    // Walks from the first stitch up to nStitch inclusive and keeps the colour of the last
    // colour-change stitch met; with none, the engine's first colour stands. Example: changes to
    // colour 3 at stitch 10 and to 5 at stitch 20 give 3 for stitch 15. nStitch must be below
    // stitches.size().
    int nColor = engine.FirstColor();
    for (int i = 0; i <= nStitch; ++i)
        nColor = get_pos_big(stitches[static_cast<size_t>(i)]) == StitchFlags::BIG_COLOR_CHANGE
                     ? get_pos_color(stitches[static_cast<size_t>(i)])
                     : nColor;
    return nColor;
}

void InsertCodes(MYCDC& context, CFigoraEngine& engine, const CList<CODE_OBJ>& records, int nWhere)
{
    const int nCurrent = context.nCurStitch;
    const std::vector<STITCH_PT> stitches = engine.DesignStitches();
    size_t nObject = 0, nOffset = 0;
    // Nothing happens for an empty record list, a negative current stitch, a stitch Locate cannot
    // place in an object, or a fixed object.
    if (records.IsEmpty() || nCurrent < 0 || !engine.Locate(nCurrent, nObject, nOffset) ||
        engine.Objects()[nObject]->IsFixed())
        return;
    const int nColors = context.pSelPalList != nullptr ? static_cast<int>(context.pSelPalList->GetCount()) : 0;
    const CCodeInsertion insertion(records, nWhere, ColorAt(engine, stitches, nCurrent), nColors);
    if (!insertion.IsValid())
        return;
    engine.RecordStep();
    CDesignObject& object = *engine.Objects()[nObject];
    // The stitch before the current one, or the current stitch itself when it is the first.
    const STITCH_PT& previous = stitches[static_cast<size_t>(nCurrent > 0 ? nCurrent - 1 : nCurrent)];
    // The current stitch index is advanced by the count Apply returns.
    context.nCurStitch += static_cast<int>(insertion.Apply(object.stitches, nOffset, previous));
    object.bStitchesKept = true;
    CSelection::DesignChanged(context, engine);
    PostEngineMessage(context, WM_DRAW_SELCHANGE, SELCHANGE_CURRENT_STITCH, 0);
}
}  // namespace

void SetFunctionCode_Draw(MYCDC* pContext, CList<CODE_OBJ>& records, const unsigned char& byWhere)
{
    CFigoraEngine* pEngine = CFigoraEngine::Of(pContext);
    if (pEngine == nullptr)
        return;
    try
    {
        InsertCodes(*pContext, *pEngine, records, byWhere);
    }
    catch (...)
    {
    }
}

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
