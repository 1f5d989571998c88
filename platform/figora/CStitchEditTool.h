#pragma once
// Stitch editing (tool mode 10): a click makes the nearest stitch within reach the current stitch and shows
// it in the status bar.
#include "MYCDC.h"

class CFigoraEngine;

class CStitchEditTool
{
public:
    enum { TOOL_MODE = 10 };

    static bool IsActive(const MYCDC& context) { return context.nToolMode == TOOL_MODE && context.nInsertType == -1; }

    void OnClick(MYCDC& context, const CFigoraEngine& engine) const;
    // The code fields of the context (nCode, nCode2, nCodeArg, nStitchKind) from the current stitch, and the
    // status pane told (group 2 sub-state 4); false when the design has no such stitch.
    static bool ShowCurrent(MYCDC& context, const CFigoraEngine& engine);
};
