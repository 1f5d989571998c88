#pragma once
// Resource ids of the small dialogs of the design view's commands: selecting by colour and by input type.

// Select by colour.
#define IDD_SELECT_BY_COLOR 306
#define IDC_SELECT_COLOR_LABEL 1091
#define IDC_SELECT_COLOR_LIST 1092

// Select by input type: the list and its pictures, one per input method.
#define IDD_SELECT_BY_INPUT 307
#define IDC_SELECT_INPUT_LABEL 1096
#define IDC_SELECT_INPUT_LIST 1097
#define IDB_INPUT_METHODS 576
