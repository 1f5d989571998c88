#pragma once
// Resource ids of the stitch-editing windows: the slow-show bar's progress strip and speed slider, and the two
// buttons of its toolbar resource whose places they take.
#define ID_SLOWSHOW_PROGRESS 32931
#define ID_SLOWSHOW_SPEED 32936
#define IDC_SHOW_STRIP 33117
#define IDC_SHOW_SPEED 33118
