#pragma once
// New objects made from others: copies of the selection, shifted or mapped, and their entry into the design.
#include "CDesign.h"
#include "CPolyline.h"
#include "DesignArea.h"

#include <functional>

class CObjectCopies
{
public:
    typedef std::function<DPoint(const DPoint&)> Map;

    // Copies of the selected objects, in their order.
    static ObjectList OfSelection(const CDesign& design);
    // Every outline point and stitch of the objects mapped (stitches mapped, not made again), and the fill angle
    // turned with them.
    static void Apply(CDesignObject& object, const Map& map);
    // The fill angle turned, mirrored or slanted as the map takes the rows' direction at the object's middle, so
    // that the rows stay where they were on the object; call before the object's points are mapped.
    static void TurnFillAngle(CDesignObject& object, const Map& map);
    static void Apply(ObjectList& objects, const Map& map);
    // Whether the object's points stay finite and within the files' reach (10 m) under the map, which is affine,
    // so that a saved design always reads back.
    static bool StaysUsable(const CDesignObject& object, const Map& map);
    static void Shift(ObjectList& objects, double dx, double dy);
    // The rectangle around the objects' outlines and stitches; false when they hold none.
    static bool Box(const ObjectList& objects, double& dLeft, double& dTop, double& dRight, double& dBottom);
    enum Selected
    {
        SELECT_COPIES,
        KEEP_SELECTION  // a tool that goes on copying the same objects
    };
    // One undo step: the copies, visible, unlocked and grouped and combined among themselves only, go into the
    // design before object nAt (the end for the object count) and become the selection, or leave it as it was.
    // Nothing (false) for none, when one of them lies beyond the files' reach, or when they would leave the design
    // area further than source, the box of what they were made from, does (the view is told).
    static bool Insert(MYCDC& context, CDesign& design, ObjectList copies, size_t nAt, const AreaBox& source,
                       Selected selected = SELECT_COPIES);
    // The box of the objects' outlines and stitches, for Insert's source.
    static AreaBox Extent(const ObjectList& objects);
    // After a change of the objects: sound numbers, the design's lists, the view told of the selection.
    static void Changed(MYCDC& context, CDesign& design);
};
