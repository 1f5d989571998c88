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

// WM_PROPBAR_PAGE (mode, sub-mode): the objects the property bar shows for; the sub-mode is the place of the stitch
// type in that mode's list, a tatami taking one place for each offset type.
enum PropBarMode : int {
    PROPBAR_DEFAULTS = 0,  // the defaults for new objects, and the selections no other mode takes
    PROPBAR_MANUAL = 1,
    PROPBAR_RUN_LINE = 2,
    PROPBAR_COLUMN = 3,  // the satin columns
    PROPBAR_FILL = 4,
    PROPBAR_BRANCH = 5,
    PROPBAR_APPLIQUE = 6,
    PROPBAR_STAR = 7,
    PROPBAR_TEXT = 8,
    PROPBAR_OUTLINES = 9  // outlines, picture editing and the stitch types a selection's page does not list
};

// WM_TOOL_PARAMS (kind, code): what the parameter command sent next edits. A stitch-type button's kind with its
// stitch code (STITCH_FILL::Code) picks the stitch type; TOOL_PARAM_SHEET_PAGE with a page of the object sheet
// opens the sheet there; an effect button's index with code 0 picks the effect sheet's page.
enum ToolParamKind : int {
    TOOL_PARAM_SATIN = 1,
    TOOL_PARAM_TATAMI = 2,
    TOOL_PARAM_E = 3,
    TOOL_PARAM_CONTOUR = 4,
    TOOL_PARAM_GRID = 5,
    TOOL_PARAM_MOTIF = 6,
    TOOL_PARAM_TEXTURE = 7,
    TOOL_PARAM_LINE = 8,
    TOOL_PARAM_SHEET_PAGE = 9,
    TOOL_PARAM_TOWEL = 10
};
// The object sheet's page of the stitch types, after the general and link-line pages.
const int TOOL_PARAM_FILL_PAGE = 2;

// WM_BARS_RECORD (wParam): note which bars are shown, or show them as noted.
enum BarsRecord : int { BARS_NOTE = 0, BARS_RESTORE = 1 };
// WM_BARS_SHOWHIDE and WM_RULERS_SHOWHIDE (lParam): the bars as noted (the rulers) shown, or all hidden.
enum ShowHide : int { SHOW_BARS = 0, HIDE_BARS = 1 };
// WM_FUNCCODE_BUTTON (wParam): the property bar's code button whose picture shows the code (lParam).
enum CodeButton : int { START_CODE_BUTTON = 0, END_CODE_BUTTON = 1 };
// WM_LANGUAGE_CHANGED (wParam): the shortcuts' key names alone, or every text of the frame.
enum LanguageChange : int { LANGUAGE_KEYS = 0, LANGUAGE_ALL = 1 };
