#pragma once
// Stitch editing (tool mode 10): a click makes the nearest stitch within reach the current stitch, the arrow
// keys step it, and the current stitch can be deleted from its object.
#include "InputTool.h"
#include "MYCDC.h"

class CDesign;

class CStitchEditTool
{
public:
    static bool IsActive(const MYCDC& context)
    {
        return context.nToolMode == InputTool::MODE_EDIT_STITCHES && context.nInsertType == InputTool::INSERT_NONE;
    }

    void OnClick(MYCDC& context, CDesign& design) const;
    // Left and Up one stitch back, Right and Down one forward.
    void OnKey(MYCDC& context, CDesign& design) const;
    // Removes the current stitch from its object's own stitches (kept as hand edits, one undo step); a stitch of
    // no object and an object's only stitch stay. False when nothing was removed.
    static bool DeleteCurrent(MYCDC& context, CDesign& design);
    // The code fields of the context (nCode, nCode2, nCodeArg, nStitchKind) from the current stitch, the
    // status pane told (group 2 sub-state 4) and the windows told the current stitch moved; false when the
    // design has no such stitch.
    static bool ShowCurrent(MYCDC& context, const CDesign& design);
    // ShowCurrent, then the design sewn up to the current stitch is asked for.
    static void ShowRunToCurrent(MYCDC& context, CDesign& design);
};
