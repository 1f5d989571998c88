#pragma once
// The 2 x 2 m design area the view scrolls over (0 to MYCDC::DESIGN_AREA logical units on both axes). What an edit
// makes of the selection stays inside it, and what already reaches beyond one of its edges goes no further there:
// the view's dialogs offer only such values, and the engine refuses the others as well.
struct AreaBox
{
    double dLeft, dTop, dRight, dBottom;
};

// Whether after, made from what lay in before, keeps to the area.
bool StaysInDesignArea(const AreaBox& before, const AreaBox& after);
