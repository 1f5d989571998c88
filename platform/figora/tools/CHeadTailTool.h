#pragma once
// Placing a user-given start point (insert type -7) or start and end points (-6) with clicks; the last click
// applies the start-and-end settings and ends the tool.
#include "InputTool.h"
#include "MYCDC.h"

class CDesign;

class CHeadTailTool
{
public:
    static bool IsActive(const MYCDC& context)
    {
        return context.nInsertType == InputTool::INSERT_START_AND_END || context.nInsertType == InputTool::INSERT_START;
    }
    // Applies the context's start-and-end settings to the design now.
    static void Apply(MYCDC& context, CDesign& design);

    void OnClick(MYCDC& context, CDesign& design);
    // Ends the input and withdraws its prompt.
    void Drop(MYCDC& context);

private:
    int m_nClicks = 0;
};
