#pragma once
// The names of a stitch's machine codes (StitchFlags) in the two places that show them: the status bar's pane of
// the current stitch and the stitch list's function column. They name the embroidery's start and end, a stop and a
// colour change each with a string of their own (起绣点 in the status bar, 起绣 in the list), which language files
// translate apart; only the status bar names a sewn stitch and an empty stitch.
#include "CString.h"

enum class CodeTextPlace { STATUS_BAR, STITCH_LIST };

// A large code's name, a colour change's followed by the new colour's number counted from 1; empty for a code
// without one.
CString BigCodeText(int nCode, int nColourIndex, CodeTextPlace place);
// A small code's name, without the devices of a stone or a sequin; empty for a code without one.
CString SmallCodeText(int nCode);
// A run code's name; empty for a code without one in that place.
CString RunCodeText(int nRun, CodeTextPlace place);
