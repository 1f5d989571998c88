/*
 * Moves design objects into and out of font-character library items. FromSelection shifts the
 * item's flattened box so its top-left sits at the origin. Insert shifts the box to the visible
 * centre, builds objects through MakeObject and adds them as one undo step.
 */
#include "CFontCharacter.h"

#include "CSelection.h"
#include "CVectorImport.h"

CLibraryItem CFontCharacter::FromSelection(const std::vector<const CDesignObject*>& selected)
{
    CLibraryItem item = CLibraryItem::FromSelection(selected);
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    // An item with no points is returned unmoved.
    if (item.Bounds(dLeft, dTop, dRight, dBottom))
        item.Offset(-dLeft, -dTop);
    return item;
}

std::unique_ptr<CDesignObject> CFontCharacter::MakeObject(const MYCDC& context, const CDesign& design, int nType)
{
    auto object = CDesignObject::WithDefaults(nType, context);
    object->state.nColorIndex = design.nThreadColor;
    // Codes corrected as the drawing tools correct them: a line runs, a region is no run or satin.
    BYTE& byCode = object->fill.byStitchType;
    if (nType == CDesignObject::TYPE_RUN_LINE)
        byCode = STITCH_FILL::CODE_RUN;
    else if (byCode == STITCH_FILL::CODE_RUN || byCode == STITCH_FILL::CODE_SATIN)
        byCode = STITCH_FILL::CODE_TATAMI;
    object->bSelected = true;
    return object;
}

bool CFontCharacter::Insert(MYCDC& context, CDesign& design, const CLibraryItem& item)
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    if (!item.Bounds(dLeft, dTop, dRight, dBottom))
        return false;
    const DPoint centre = CVectorImport::VisibleCentre(context);
    CLibraryItem placed = item.WithinFlatBudget();
    // The offset moves the box's centre onto the visible centre: a box (0,0)-(10,20) and a centre
    // (100,50) give an offset of (95,40).
    placed.Offset(centre.x - (dLeft + dRight) / 2, centre.y - (dTop + dBottom) / 2);
    ObjectList made;
    std::unique_ptr<CDesignObject> fill;
    for (const CLibraryItem::Group& group : placed.groups)
    {
        // Groups with fewer than two points cannot form a contour and are skipped.
        if (group.points.size() < 2)
            continue;
        if (group.bClosed)
        {
            if (!fill)
                fill = MakeObject(context, design, CDesignObject::TYPE_FILL);
            fill->contours.push_back(group.points);
            continue;
        }
        std::unique_ptr<CDesignObject> line = MakeObject(context, design, CDesignObject::TYPE_RUN_LINE);
        line->contours.push_back(group.points);
        made.push_back(std::move(line));
    }
    // The fill goes to the front, so it is restitched and appended before the run lines.
    if (fill)
        made.insert(made.begin(), std::move(fill));
    if (made.empty())
        return false;
    // The undo step is recorded only once there is something to add, and before any change is
    // made.
    design.RecordStep();
    CSelection::Clear(design);
    for (std::unique_ptr<CDesignObject>& object : made)
    {
        design.Restitch(*object);
        design.Append(std::move(object));
    }
    CSelection::DesignChanged(context, design);
    CSelection::Announce(context, design);
    return true;
}
