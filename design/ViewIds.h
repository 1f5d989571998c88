#pragma once
// The design view: its right-button menus, their own commands and the view's status and print texts.

// Right-button menus: the object menu ("righttip"), node types, sequin editing.
#define IDR_VIEW_RIGHTTIP 146
#define IDR_VIEW_NODE 157
#define IDR_VIEW_SEQUIN 158

// "popFunction": function codes at the selection's start (menu order 7006, 7005, 7007-7022; BLANK to CUTTER_DOWN
// is the range).
#define IDR_VIEW_FUNCTION 156
#define ID_POPFUNC_BLANK 7005
#define ID_POPFUNC_NORMAL 7006
#define ID_POPFUNC_TRIM 7007
#define ID_POPFUNC_TRIM_JUMP 7008
#define ID_POPFUNC_JUMP 7009
#define ID_POPFUNC_STOP 7010
#define ID_POPFUNC_TWO_STOPS 7011
#define ID_POPFUNC_EMPTY_STITCH 7012
#define ID_POPFUNC_EMPTY_JUMP 7013
#define ID_POPFUNC_CUTTER_ON 7014
#define ID_POPFUNC_CUTTER_OFF 7015
#define ID_POPFUNC_COLOR_CHANGE 7016
#define ID_POPFUNC_SEQUIN_ON 7017
#define ID_POPFUNC_SEQUIN_OFF 7018
#define ID_POPFUNC_SLOW 7019
#define ID_POPFUNC_FAST 7020
#define ID_POPFUNC_SEQUIN 7021
#define ID_POPFUNC_CUTTER_DOWN 7022

// Paste variants of the object menu.
#define ID_PASTE_OFFSET 7174
#define ID_PASTE_STITCH_CENTER 7175
#define ID_PASTE_STITCH_START 7176

// Node types of the reshape tool's menu.
#define ID_NODE_CORNER 7169
#define ID_NODE_SMOOTH 7170
#define ID_NODE_SYMMETRIC 7172
#define ID_NODE_LINE 7173

// Status texts of the engine's notifications.
#define IDS_STATUS_MAX_STEP 6071
#define IDS_STATUS_STEP_JUMP 6072
#define IDS_STATUS_END_INPUT 6073
#define IDS_STATUS_POINT_ON_EDGE 6074
#define IDS_STATUS_POINT_ON_OUTLINE 6075
#define IDS_STATUS_DIRECTION_POINT 6076
#define IDS_STATUS_BOUND_POINT 6077
#define IDS_STATUS_RUN_TO 6515
#define IDS_STATUS_STITCH_UNIT 6516
#define IDS_BAD_STITCH_ROW 6632
#define IDS_STATUS_COPY_TOOL 6961  // %s: the copy tool's name
#define IDS_STATUS_STRETCH_TOOL 6962

// Work-sheet captions of the print job.

// Help commands.
#define IDS_MANUAL_MISSING 6902       // %1: the manual's full path
#define IDS_MANUAL_NOT_OPENED 6903    // %1: the manual's full path; the shell could not open it
#define IDS_HOME_PAGE_NOT_SET 6904
#define IDS_HOME_PAGE_NOT_OPENED 6905 // %1: the address

// Shaping commands.
#define IDS_SHAPE_NO_OUTLINE 6960  // a shaping command made no outline

// A command the engine refused because of the design area: new objects it would place, or a change of objects.
#define IDS_PLACE_BEYOND_AREA 6971
#define IDS_CHANGE_BEYOND_AREA 6972
