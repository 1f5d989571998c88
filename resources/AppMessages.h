#pragma once
// The program's private window messages. The values are the interface between frame, views, bars and
// dialogs (and, for WM_HANDOVER_FILE, between two instances): they never change.
#include <windows.h>

enum : UINT
{
    WM_HANDOVER_FILE = WM_USER,         // wParam: global string atom naming a file; lParam 0
    WM_COLORCELL_CLICKED = 2000,
    WM_COLORWAY_CHECKCODE = 2001,
    WM_COLORWAY_ADDTHREAD = 2002,
    WM_COLORWAY_CLOSED = 2003,
    WM_COLORWAY_APPLY = 2004,
    WM_VIEW_NOOP = 2005,
    WM_PATTERN_OFFSET = 2006,
    WM_VECTOR_CELL = 2007,
    WM_BARS_SHOWHIDE = 3003,
    WM_ZOOM_FIT = 34001,
    WM_STITCH_MOVE_REQUEST = 34002,
    WM_FUNCCODE_BUTTON = 34003,
    WM_STITCH_RCLICK = 34006,
    WM_STITCH_MOVE = 34008,
    WM_BAR_TOGGLED = 34009,
    WM_LANGUAGE_CHANGED = 34010,
    WM_BARS_RECORD = 34011,
    WM_STARTCODE_MENU = 34012,
    WM_ENDCODE_MENU = 34013,
    WM_STATUS_TEXT = 34014,
    WM_POPUP_AT_CURSOR = 34015,
    WM_PROPBAR_PAGE = 34016,
    WM_RULERS_SHOWHIDE = 34017,
    WM_TOOL_PARAMS = 34018,
    WM_GRID_SETTINGS = 34020,
    WM_RULER_CLICK = 34021,
    WM_OPEN_EFFECTS = 34022,
    WM_EFFECT_EXCLUSIVE = 34023,
    WM_SHORTCUTS_IN_FORCE = 34024,  // to the main frame; returns the HACCEL in force (parked or active)
    WM_SHORTCUTS_CHANGED = 34025,   // to the main frame: the user's table in the store changed
};
