#pragma once
// Sequin editing (tool mode 20): a click selects the topmost sequin object under the cursor alone, a click on
// anything else clears the selection; there are no drags.
#include "InputTool.h"
#include "MYCDC.h"

class CDesign;

class CSequinEditTool
{
public:
    static bool IsActive(const MYCDC& context)
    {
        return context.nToolMode == InputTool::MODE_EDIT_SEQUINS && context.nInsertType == InputTool::INSERT_NONE;
    }

    void OnClick(MYCDC& context, CDesign& design) const;
};
