#pragma once
// Sequin editing (tool mode 20): a click selects the topmost sequin object under the cursor alone, a click on
// anything else clears the selection; there are no drags.
#include "MYCDC.h"

class CDesign;

class CSequinEditTool
{
public:
    enum { TOOL_MODE = 20 };

    static bool IsActive(const MYCDC& context) { return context.nToolMode == TOOL_MODE && context.nInsertType == -1; }

    void OnClick(MYCDC& context, CDesign& design) const;
};
