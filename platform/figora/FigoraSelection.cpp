/*
 * Handles selection commands, each run through EngineCall. They republish the selection and
 * request a repaint, clear object and image selections, and read the selection's bounding box.
 * They also step the selection to the next or previous object, either replacing it or adding to
 * it. A step or a clear announces only when something changed.
 */
#include "Figora.h"

#include "CImageScope.h"
#include "CObjectInfoList.h"
#include "CSelection.h"
#include "EngineCall.h"
#include "Needlora.h"

namespace
{
// The object after the last selected one (bForward) or before the first, wrapping round; the first or last
// object without a selection. -1 for an empty design.
int Neighbour(const CFigoraEngine& engine, bool bForward)
{
    const int nCount = static_cast<int>(engine.Objects().size());
    if (nCount == 0)
        return -1;
    int nFirst = -1, nLast = -1;
    for (int i = 0; i < nCount; ++i)
        if (engine.Objects()[i]->bSelected)
        {
            nFirst = nFirst < 0 ? i : nFirst;
            nLast = i;
        }
    if (nFirst < 0)
        return bForward ? 0 : nCount - 1;
    // With 5 objects and objects 1 to 3 selected, forward gives (3+1)%5 = 4 and backward gives
    // (1+5-1)%5 = 0. With only object 4 selected, forward wraps to 0.
    return bForward ? (nLast + 1) % nCount : (nFirst + nCount - 1) % nCount;
}

void StepSelection(MYCDC* pContext, bool bForward, bool bAdd)
{
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) {
        const int nNext = Neighbour(engine, bForward);
        if (nNext < 0)
            return;
        // Taken before any change: adding a neighbour that is already selected announces nothing.
        // Replacing the selection relies on SelectOnly's own report instead.
        bool bChanged = !engine.Objects()[nNext]->bSelected;
        if (bAdd)
            engine.Objects()[nNext]->bSelected = true;
        else
            bChanged = CSelection::SelectOnly(engine, static_cast<size_t>(nNext));
        if (bChanged)
            CSelection::Announce(context, engine);
    });
}

void Refresh(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        CSelection::Publish(context, engine);
        CSelection::RequestRepaint(context);
    });
}
}  // namespace

void SetSelectedBoundRect_Draw(MYCDC* pContext)
{
    Refresh(pContext);
}

void SetSelectedBoundRectEx_Draw(MYCDC* pContext)
{
    Refresh(pContext);
}

void SetSelectedObj_Sunken(MYCDC* pContext)
{
    Refresh(pContext);
}

void CancelOtherObjSelected_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        // Images are cleared on their own line so they are cleared even when the object selection
        // also clears; inside the || they would be skipped.
        const bool bImages = CImageScope::ClearAll(engine);
        if (CSelection::Clear(engine) || bImages)
            CSelection::Announce(context, engine);
    });
}

bool InfoVECTORObjSelected_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) {
        const bool bAny = CObjectInfoList::TakeSelection(context, engine);
        CSelection::Publish(context, engine);
        CSelection::RequestRepaint(context);
        return bAny;
    });
}

void GetSelectedBoundRect_Draw(MYCDC* pContext, su_dRECT& rect)
{
    // Applied first, so the rectangle keeps whatever this sets when Box finds nothing.
    OffSetData(rect);
    EngineCall(pContext, [&](MYCDC&, CFigoraEngine& engine) {
        double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
        if (!CSelection::Box(engine, dLeft, dTop, dRight, dBottom))
            return;
        rect.ptLow.x = dLeft;
        rect.ptLow.y = dTop;
        rect.ptHigh.x = dRight;
        rect.ptHigh.y = dBottom;
        rect.ptCenter.x = (dLeft + dRight) / 2;
        rect.ptCenter.y = (dTop + dBottom) / 2;
    });
}

void SelTheNextObj_Draw(MYCDC* pContext)
{
    StepSelection(pContext, true, false);
}

void SelThePrevObj_Draw(MYCDC* pContext)
{
    StepSelection(pContext, false, false);
}

void SelAndNextObj_Draw(MYCDC* pContext)
{
    StepSelection(pContext, true, true);
}

void SelAndPrevObj_Draw(MYCDC* pContext)
{
    StepSelection(pContext, false, true);
}
