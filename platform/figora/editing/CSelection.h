#pragma once
// The selection is the objects' selected flags; these helpers query and change it and tell the view.
#include "CDesign.h"
#include "CPolyline.h"

#include <functional>
#include <vector>

class CSelection
{
public:
    static std::vector<CDesignObject*> Selected(const CDesign& design);
    static CDesignObject* First(const CDesign& design);
    static size_t Count(const CDesign& design);
    // The rectangle around the selected objects that are shown; false without one.
    static bool Box(const CDesign& design, double& dLeft, double& dTop, double& dRight, double& dBottom);
    // The topmost shown object (the last sewn) touched at the point that pAccept (when given) takes, -1 for none.
    static int TopmostAt(const CDesign& design, const DPoint& point, double dTolerance,
                         bool (*pAccept)(const CDesignObject&) = nullptr);
    // True when the selection changed.
    static bool Clear(CDesign& design);
    static bool SelectOnly(CDesign& design, size_t nIndex);

    // The context's fields that describe the (first) selected object: kind, stitch type and its values, codes.
    static void Publish(MYCDC& context, const CDesign& design);
    // After a change of the selection: the context's revision and fields, the status pane and WM_DRAW_SELCHANGE.
    static void Announce(MYCDC& context, const CDesign& design);
    // Maps every point of the selected objects that are neither locked nor hidden (one undo step); generated
    // stitches are made again unless bRestitch is false, when they are mapped too. False when none is there, when
    // the map would take one of them beyond the files' reach, or out of the design area (the view is told); nothing
    // then changes.
    static bool Transform(MYCDC& context, CDesign& design, const std::function<DPoint(const DPoint&)>& map,
                          bool bRestitch);
    // The design changed: the stitch list, the selection's fields, the modified flag, the stitch count pane and a
    // repaint.
    static void DesignChanged(MYCDC& context, CDesign& design);
    // The selected objects' records changed: DesignChanged, and the status pane of the stitch type's values.
    static void RecordsChanged(MYCDC& context, CDesign& design);

private:
    // The status pane of the first selected object's stitch type and values; nothing without a selection.
    static void ShowValues(MYCDC& context, const CDesign& design);
};
