#pragma once
// The copy tools placed with the mouse. Multi-copy (tool modes 4-8) takes its counts from InitACFirstMove_Draw;
// without them a click does nothing. 4: the click sets the spacing (cursor minus the selection's top-left) and
// adds (rows + 1) x (columns + 1) - 1 copies, columns to the right, rows downwards; 5: the same, copies in odd
// columns mirrored left-right and in odd rows top-bottom. 8: the click sets the centre: the selection and its
// copies stand at rows equal steps on the circle through the selection's centre, moved; 6: moved and turned by
// their angle; 7: as 6, every second one mirrored about its radius. Stretch copy (mode 9): a drag from inside
// the selection's box shows copies edge to edge along the drag's longer axis, as many whole ones as it covers;
// the release adds them. Moves preview the copies' boxes (XOR); each placing is one undo step and the tool
// stays. The copies join the design unselected, so every placing copies the selection the tool started on, never
// the copies it made. Esc ends the tool (during a stretch drag only the drag).
#include "CXorFeedback.h"
#include "InputTool.h"
#include "MYCDC.h"

#include <functional>
#include <vector>

class CDesign;

class CMultiCopyTool
{
public:
    static bool IsActive(const MYCDC& context)
    {
        return context.nInsertType == InputTool::INSERT_NONE && context.nToolMode >= InputTool::MODE_MATRIX_OFFSET &&
               context.nToolMode <= InputTool::MODE_STRETCH_COPY;
    }

    // The counts of the next placings; Uninit drops them.
    void Init(int nRows, int nColumns);
    void Uninit(MYCDC& context);

    void OnButtonDown(MYCDC& context, CDesign& design);
    int OnMouseMove(MYCDC& context, CDesign& design);
    void OnButtonUp(MYCDC& context, CDesign& design);
    void Cancel(MYCDC& context);
    bool IsStretching() const { return m_bStretching; }
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    struct Box
    {
        double dLeft, dTop, dRight, dBottom;
    };
    typedef std::function<DPoint(const DPoint&)> Map;
    // The map of each copy for the cursor in the tool mode; empty without counts or a selection.
    std::vector<Map> Placings(const MYCDC& context, const Box& box) const;
    void Place(MYCDC& context, CDesign& design, const std::vector<Map>& maps);

    bool m_bArmed = false;
    int m_nRows = 0;
    int m_nColumns = 0;
    bool m_bStretching = false;
    DPoint m_press;
    CXorFeedback m_feedback;
};
