#pragma once
// The 2 x 2 m design area the view scrolls over (0 to MYCDC::DESIGN_AREA logical units on both axes). What a command
// makes of the selection, and every object it places, stays inside it, and what already reaches beyond one of its
// edges goes no further there: the view's dialogs offer only such values, the select tool's drags stop at the edges,
// and the engine refuses the rest, telling the view.
#include "CDesignObject.h"
#include "CPolyline.h"
#include "EngineMessages.h"
#include "MYCDC.h"

#include <functional>

struct AreaBox
{
    double dLeft, dTop, dRight, dBottom;
};

// The box around the objects it is given, their outline points and stitches, as they are or mapped point by point.
class CAreaExtent
{
public:
    void Add(const CDesignObject& object);
    void Add(const CDesignObject& object, const std::function<DPoint(const DPoint&)>& map);
    void Add(const AreaBox& box);
    // The box, all zero while empty.
    AreaBox Box() const;

private:
    void Widen(double x, double y);

    AreaBox m_box = {0, 0, 0, 0};
    bool m_bAny = false;
};

// The engine's one check before a command places or changes objects: true when after, made from what lay in before,
// keeps to the area; otherwise the view is told what was refused (WM_DRAW_BEYOND_AREA, posted), and false.
bool KeepsToDesignArea(const MYCDC& context, const AreaBox& before, const AreaBox& after, AreaRefusal refusal);
// Where a box may go, shifted, without leaving the area further than it does: the least and most shift on each
// axis.
AreaBox ShiftRoom(const AreaBox& box);
