/*
 * Yes-or-no questions about the current selection, each answered by counting the selected objects
 * that pass a test and comparing the count with one or two. CountSelected runs the test over the
 * pointers CSelection gives, inside EngineCall, with zero passed as its fallback value.
 * IsSelMoreObjs alone counts through CObjectUnits instead.
 */
#include "Figora.h"

#include "CObjectUnits.h"
#include "CSelection.h"
#include "EngineCall.h"

#include <algorithm>

namespace
{
// How many selected objects pass the test.
template <class TTest>
size_t CountSelected(MYCDC* pContext, TTest test)
{
    return EngineCall(pContext, size_t(0), [&](MYCDC&, CFigoraEngine& engine) {
        const std::vector<CDesignObject*> selected = CSelection::Selected(engine);
        // count_if gives a signed difference type; the cast turns it back to size_t, and it is
        // never negative here.
        return static_cast<size_t>(std::count_if(selected.begin(), selected.end(), test));
    });
}

bool Any(const CDesignObject*)
{
    return true;
}

bool IsVectorObject(const CDesignObject* pObject)
{
    return pObject->IsVector();
}
}  // namespace

bool IsSelSomeObjs(MYCDC* pContext)
{
    return CountSelected(pContext, Any) >= 1;
}

// A combination counts as one object.
bool IsSelMoreObjs(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC&, CFigoraEngine& engine) {
        return CObjectUnits::SelectedCount(engine.Objects()) >= 2;
    });
}

bool IsSelSomeVectorgraph(MYCDC* pContext)
{
    return CountSelected(pContext, IsVectorObject) >= 1;
}

bool IsSelMoreVectorgraph(MYCDC* pContext)
{
    // Unlike IsSelMoreObjs, each selected object counts here, so two vector outlines in one
    // combination already give true.
    return CountSelected(pContext, IsVectorObject) >= 2;
}

bool IsSelFillObj(MYCDC* pContext)
{
    // A fill here is a vector outline that encloses a region, not a stitched fill.
    return CountSelected(pContext, [](const CDesignObject* p) { return p->IsVector() && p->IsRegion(); }) >= 1;
}

bool IsSelHoleObj(MYCDC* pContext)
{
    return CountSelected(pContext, [](const CDesignObject* p) {
               // A fill has holes only with more than one contour; an inner fill counts whatever
               // its contours.
               return (p->Type() == CDesignObject::TYPE_FILL && p->contours.size() > 1) ||
                      p->Type() == CDesignObject::TYPE_FILL_INNER;
           }) >= 1;
}

bool IsSelStitchObj(MYCDC* pContext)
{
    // Anything that is not a vector outline counts as a stitch object.
    return CountSelected(pContext, [](const CDesignObject* p) { return !p->IsVector(); }) >= 1;
}

bool IsSelSequinObj(MYCDC* pContext)
{
    return CountSelected(pContext, [](const CDesignObject* p) { return p->effect.sequin.bOn != 0; }) >= 1;
}

bool IsSelCombineObj(MYCDC* pContext)
{
    return CountSelected(pContext, [](const CDesignObject* p) { return p->nCombine != 0; }) >= 1;
}

bool IsSelGroupObj(MYCDC* pContext)
{
    return CountSelected(pContext, [](const CDesignObject* p) { return p->nGroup != 0; }) >= 1;
}

bool IsLockObj(MYCDC* pContext)
{
    return CountSelected(pContext, [](const CDesignObject* p) { return p->bLocked; }) >= 1;
}

bool IsHideObj(MYCDC* pContext)
{
    return CountSelected(pContext, [](const CDesignObject* p) { return p->bHidden; }) >= 1;
}

bool IsShowObj(MYCDC* pContext)
{
    return CountSelected(pContext, [](const CDesignObject* p) { return !p->bHidden; }) >= 1;
}

bool IsReferenceObj(MYCDC* pContext)
{
    return CountSelected(pContext, [](const CDesignObject* p) { return p->bReference; }) >= 1;
}
