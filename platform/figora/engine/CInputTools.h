#pragma once
// Routes the view's input calls to the tool that the context's insert type and tool mode name: the insert
// tools, the select tool, reshaping (points first, the select tool elsewhere), polygon select, measuring and the
// angle line, start and end points, guide lines, stitch and sequin editing, box zoom, the copy tools placed with the mouse, splitting outlines (tool mode 11) and the envelope
// handles (tool modes 15-17). Every mouse move also reports the cursor position and keeps the cross-hair
// (display switch 9) under the cursor.
#include "CBoxZoomTool.h"
#include "CEnvelopeTool.h"
#include "CGuideLineTool.h"
#include "CHeadTailTool.h"
#include "CInsertTool.h"
#include "CMultiCopyTool.h"
#include "CPolygonSelectTool.h"
#include "CReshapeTool.h"
#include "CRubberLineTool.h"
#include "CSelectionTool.h"
#include "CSequinEditTool.h"
#include "CSplitTool.h"
#include "CStitchEditTool.h"

class CInputTools
{
public:
    enum { CROSS_HAIR_SWITCH = 9 };

    void OnButtonDown(MYCDC& context, CDesign& design);
    void OnButtonUp(MYCDC& context, CDesign& design);
    void OnDoubleClick(MYCDC& context, CDesign& design);
    // The creating button (the left one, the right with bSwapButtons) places points, the other one curve points;
    // the right button also ends a drag of the left button.
    void OnRightButtonDown(MYCDC& context, CDesign& design);
    void OnKeyDown(MYCDC& context, CDesign& design);
    // What a press started and its release would finish is dropped (a move, a resize, a rubber band or line, a
    // box, a cut line, a guide line); the clicks an input or a polygon has taken stay.
    void CancelDrag(MYCDC& context);
    void OnChar(MYCDC& context) { insert.OnChar(context); }
    int OnMouseMove(MYCDC& context, CDesign& design);
    int CursorType(MYCDC& context, CDesign& design) const;
    // The cross-hair and every tool's drag feedback, drawn again after a repaint of the design.
    void RestoreFeedback(MYCDC& context) const;

    CInsertTool insert;
    CSelectionTool selection;
    CReshapeTool reshape;
    CPolygonSelectTool polygon;
    CRubberLineTool rubberLine;
    CHeadTailTool headTail;
    CGuideLineTool guideLine;
    CStitchEditTool stitchEdit;
    CSequinEditTool sequinEdit;
    CBoxZoomTool boxZoom;
    CMultiCopyTool multiCopy;
    CEnvelopeTool envelope;
    CSplitTool split;

private:
    void Create(MYCDC& context, bool bCurve);
    void EndAll(MYCDC& context);
    void ReportPosition(MYCDC& context) const;
    void TrackCrossHair(MYCDC& context);

    CXorFeedback m_crossHair{CXorFeedback::ON_WINDOW};
};
