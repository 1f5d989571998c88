/*
 * Exported calls that change or report the selection: stepping to the next or previous shown
 * object, clearing it, taking it from the object information list, and reading its bounding box.
 * Changes go through CObjectScope or CSelection. Only a real change is announced with
 * CSelection::Announce; otherwise Refresh publishes the selection and repaints the design. The
 * three SetSelected and Sunken calls all do the same refresh.
 */
#include "Figora.h"

#include "CImageScope.h"
#include "CObjectInfoList.h"
#include "CObjectScope.h"
#include "CSelection.h"
#include "EngineCall.h"
#include "EngineMessages.h"
#include "Needlora.h"

namespace
{
// The shown object after the last selected one (bForward) or before the first, wrapping round; the first or
// last shown object without a selection. -1 when none is shown.
int Neighbour(const CFigoraEngine& engine, bool bForward)
{
    const auto& objects = engine.Objects();
    const int nCount = static_cast<int>(objects.size());
    int nFirst = -1, nLast = -1;
    for (int i = 0; i < nCount; ++i)
        if (objects[i]->bSelected)
        {
            nFirst = nFirst < 0 ? i : nFirst;
            nLast = i;
        }
    // Start one place before the first candidate. Without a selection, forward starts at the last
    // index so the first step wraps to 0, and backward starts at 0 so it wraps to the last.
    int nNext = nFirst < 0 ? (bForward ? nCount - 1 : 0) : (bForward ? nLast : nFirst);
    // With no objects the loop never runs, so the modulo below never divides by zero.
    for (int nStep = 0; nStep < nCount; ++nStep)
    {
        // Adding nCount - 1 steps back one place without going negative. Example: with nCount 5,
        // backward from 0 gives 4 and forward from 4 gives 0. In nCount steps every object is
        // tried once, the starting one last.
        nNext = (nNext + (bForward ? 1 : nCount - 1)) % nCount;
        if (!objects[nNext]->bHidden)
            return nNext;
    }
    return -1;
}

void StepSelection(MYCDC* pContext, bool bForward, bool bAdd)
{
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) {
        const int nNext = Neighbour(engine, bForward);
        if (nNext < 0)
            return;
        CObjectScope scope(engine);
        // Taken before the change: in add mode the step is a change only if the neighbour was not
        // already selected.
        bool bChanged = !scope.IsSelected(static_cast<size_t>(nNext));
        // Adding keeps the rest of the selection; otherwise SelectOnly's own answer says whether
        // anything changed.
        if (bAdd)
            scope.SetSelected(static_cast<size_t>(nNext), true);
        else
            bChanged = scope.SelectOnly(static_cast<size_t>(nNext));
        if (bChanged)
            CSelection::Announce(context, engine);
    });
}

void Refresh(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        CSelection::Publish(context, engine);
        RepaintDesign(context);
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
        // Kept on its own line so the || below cannot skip clearing the images when objects were
        // deselected.
        const bool bImages = CImageScope::ClearAll(engine);
        if (CSelection::Clear(engine) || bImages)
            CSelection::Announce(context, engine);
    });
}

bool InfoVECTORObjSelected_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) {
        // A copy taken before TakeSelection, to tell whether it changed anything; the comparison
        // also takes the order into account.
        const std::vector<CDesignObject*> before = CSelection::Selected(engine);
        const bool bAny = CObjectInfoList::TakeSelection(context, engine);
        if (CSelection::Selected(engine) != before)
            CSelection::Announce(context, engine);  // the view's records and bars follow the new selection
        else
        {
            CSelection::Publish(context, engine);
            RepaintDesign(context);
        }
        return bAny;
    });
}

void GetSelectedBoundRect_Draw(MYCDC* pContext, su_dRECT& rect)
{
    // Done before anything else, so this is what the caller gets back when there is no engine or
    // no box.
    OffSetData(rect);
    EngineCall(pContext, [&](MYCDC&, CFigoraEngine& engine) {
        double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
        if (!CSelection::Box(engine, dLeft, dTop, dRight, dBottom))
            return;
        rect.ptLow.x = dLeft;
        rect.ptLow.y = dTop;
        rect.ptHigh.x = dRight;
        rect.ptHigh.y = dBottom;
        // The centre is the midpoint: a box from 2 to 10 across and 4 to 8 down gives (6, 6).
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

// The And variants add the neighbour to the selection instead of replacing it.
void SelAndNextObj_Draw(MYCDC* pContext)
{
    StepSelection(pContext, true, true);
}

void SelAndPrevObj_Draw(MYCDC* pContext)
{
    StepSelection(pContext, false, true);
}
