/*
 * Queries and changes the selection, held as each object's bSelected flag, and tells the view.
 * Selected, First and Count scan the design in list order, and Clear and SelectOnly report whether
 * any flag changed. Publish copies the first selected object's kind, codes and values into the
 * context, which ShowValues, Announce and DesignChanged pass on. Transform checks the map against
 * every movable selected object before it records the undo step or changes anything.
 */
#include "CSelection.h"

#include "CObjectCopies.h"
#include "CObjectHit.h"
#include "DesignArea.h"
#include "EngineMessages.h"
#include "ObjectNames.h"

#include <algorithm>

namespace
{
// Passed with STATUS_SELECTION to WM_DRAW_STATUS to pick the stitch type and values part of the
// pane.
const int STATUS_SELECTION_VALUES = 2;  // group 2 sub-state: the stitch type and its values

// What the status pane shows of the stitch type: the first field of its own record's page and its stitch length,
// 0 where it has none.
struct ShownValues
{
    double dValue;
    double dStep;
};

ShownValues StitchValues(const STITCH_FILL& fill)
{
    const double NONE = 0.0;
    switch (fill.byStitchType)
    {
    case STITCH_FILL::CODE_RUN:
        // A running stitch shows its length in both fields.
        return {fill.run.dLength, fill.run.dLength};
    case STITCH_FILL::CODE_SATIN:
        return {fill.satin.dSpacing, NONE};
    case STITCH_FILL::CODE_TATAMI:
        return {fill.tatami.dSpacing, fill.tatami.dLength};
    case STITCH_FILL::CODE_ECHAR:
        return {fill.eChar.dSpacing, NONE};
    case STITCH_FILL::CODE_GRID:
        return {fill.grid.dSpacing, fill.grid.dLength};
    case STITCH_FILL::CODE_MOTIF:
        return {fill.motif.dWidth, NONE};
    case STITCH_FILL::CODE_TEXTURE:
        return {fill.texture.dStitchSpacing, fill.texture.dStitchLength};
    case STITCH_FILL::CODE_LINE:
        return {fill.line.dSpacing, fill.line.dEdgeLength};
    case STITCH_FILL::CODE_CONTOUR:
        return {fill.contour.dSpacing, fill.contour.dLength};
    case STITCH_FILL::CODE_TOWEL:
        return {fill.towel.dSpacing, fill.towel.dLength};
    default:
        return {NONE, NONE};  // the pane names none of the others
    }
}

}  // namespace

std::vector<CDesignObject*> CSelection::Selected(const CDesign& design)
{
    std::vector<CDesignObject*> out;
    for (const std::unique_ptr<CDesignObject>& object : design.Objects())
        if (object->bSelected)
            out.push_back(object.get());
    return out;
}

CDesignObject* CSelection::First(const CDesign& design)
{
    for (const std::unique_ptr<CDesignObject>& object : design.Objects())
        if (object->bSelected)
            return object.get();
    return nullptr;
}

size_t CSelection::Count(const CDesign& design)
{
    return Selected(design).size();
}

bool CSelection::Box(const CDesign& design, double& dLeft, double& dTop, double& dRight, double& dBottom)
{
    bool bAny = false;
    for (const CDesignObject* pObject : Selected(design))
        if (!pObject->bHidden)
            pObject->Widen(dLeft, dTop, dRight, dBottom, bAny);
    return bAny;
}

int CSelection::TopmostAt(const CDesign& design, const DPoint& point, double dTolerance,
                          bool (*pAccept)(const CDesignObject&))
{
    const auto& objects = design.Objects();
    // Counting down with i-- > 0 visits the last object first without the unsigned index wrapping.
    for (size_t i = objects.size(); i-- > 0;)
        if (!objects[i]->bHidden && (pAccept == nullptr || pAccept(*objects[i])) &&
            CObjectHit::Touches(*objects[i], point, dTolerance))
            return static_cast<int>(i);
    return -1;
}

bool CSelection::Clear(CDesign& design)
{
    bool bChanged = false;
    for (const std::unique_ptr<CDesignObject>& object : design.Objects())
    {
        bChanged = bChanged || object->bSelected;
        object->bSelected = false;
    }
    return bChanged;
}

bool CSelection::SelectOnly(CDesign& design, size_t nIndex)
{
    bool bChanged = false;
    const auto& objects = design.Objects();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        // An nIndex past the end deselects everything; the result then says whether anything had
        // been selected.
        bChanged = bChanged || objects[i]->bSelected != (i == nIndex);
        objects[i]->bSelected = i == nIndex;
    }
    return bChanged;
}

void CSelection::Publish(MYCDC& context, const CDesign& design)
{
    const CDesignObject* pObject = First(design);
    // Without a selection the context keeps the fields it had.
    if (pObject == nullptr)
        return;
    context.nObjKind = ObjKindOf(pObject->Type());
    context.nStitchCode = pObject->KeepsStitches() ? -1 : StitchCodeNameOf(pObject->fill.byStitchType);
    context.nStartCode = pObject->nStartCode;
    context.nEndCode = pObject->nEndCode;
    const ShownValues values = StitchValues(pObject->fill);
    context.dStitchValue = values.dValue;
    context.dStepLength = values.dStep;
}

void CSelection::ShowValues(MYCDC& context, const CDesign& design)
{
    if (First(design) != nullptr)
        SendEngineMessage(context, WM_DRAW_STATUS, STATUS_SELECTION, STATUS_SELECTION_VALUES);
}

void CSelection::Announce(MYCDC& context, const CDesign& design)
{
    // The revision goes up first, and the fields are published before the status pane is asked to
    // redraw and the selection change is posted.
    ++context.nRevision;
    Publish(context, design);
    ShowValues(context, design);
    PostEngineMessage(context, WM_DRAW_SELCHANGE, 0, 0);
    RepaintDesign(context);
}

bool CSelection::Transform(MYCDC& context, CDesign& design, const std::function<DPoint(const DPoint&)>& map,
                           bool bRestitch)
{
    std::vector<CDesignObject*> selected = Selected(design);
    // Fixed objects are dropped from the list, not refused; the map goes ahead on the rest.
    selected.erase(std::remove_if(selected.begin(), selected.end(), [](const CDesignObject* p) { return p->IsFixed(); }),
                   selected.end());
    // Every object is checked before anything changes, so a refusal leaves the design as it was.
    if (selected.empty() || !std::all_of(selected.begin(), selected.end(), [&map](const CDesignObject* p) {
            return CObjectCopies::StaysUsable(*p, map);
        }))
        return false;
    // The extents before and after the map are compared as a whole; KeepsToDesignArea tells the
    // view when it refuses.
    CAreaExtent before, after;
    for (const CDesignObject* pObject : selected)
    {
        before.Add(*pObject);
        after.Add(*pObject, map);
    }
    if (!KeepsToDesignArea(context, before.Box(), after.Box(), AreaRefusal::CHANGE))
        return false;
    // Recorded only once all checks pass, so a refused map adds no undo step.
    design.RecordStep();
    for (CDesignObject* pObject : selected)
    {
        CObjectCopies::Apply(*pObject, map);
        // Restitching after the points are mapped makes generated stitches follow the new outline;
        // otherwise Apply has already mapped them.
        if (bRestitch)
            design.Restitch(*pObject);
    }
    DesignChanged(context, design);
    return true;
}

void CSelection::DesignChanged(MYCDC& context, CDesign& design)
{
    design.bModified = true;
    // Taking the count before design.Publish lets the stitch count pane be redrawn only when the
    // count changed.
    const int nOldCount = context.nStitchCount;
    design.Publish(context);
    Publish(context, design);
    if (context.nStitchCount != nOldCount)
        SendEngineMessage(context, WM_DRAW_STATUS, STATUS_STITCH_COUNT, 0);
    RepaintDesign(context);
}

void CSelection::RecordsChanged(MYCDC& context, CDesign& design)
{
    DesignChanged(context, design);
    // DesignChanged republishes the fields but does not redraw the values pane, so that is asked
    // for here.
    ShowValues(context, design);
}
