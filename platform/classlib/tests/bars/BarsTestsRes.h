#pragma once
// Resource ids of the control-bar tests.

// Toolbar resources (type 241) and their bitmaps.
#define IDR_TB_MAIN 301
#define IDR_TB_SECOND 302
#define IDR_TB_THIRD 303
#define IDR_TB_LEFT 304
#define IDR_TB_BAD_VERSION 310
#define IDR_TB_TRUNCATED 311
#define IDR_TB_NO_BITMAP 312
#define IDR_TB_EMPTY 313

// Commands of the toolbars.
#define ID_CMD_HANDLED 40001   // the view handles it
#define ID_CMD_CHECKED 40002   // the view checks it
#define ID_CMD_DISABLED 40003  // the view disables it
#define ID_CMD_UNHANDLED 40004 // nobody handles it
#define ID_CMD_FRAME 40005     // only the frame handles it
#define ID_CMD_SECOND_A 40011
#define ID_CMD_SECOND_B 40012
#define ID_CMD_THIRD_A 40021
#define ID_CMD_THIRD_B 40022
#define ID_CMD_THIRD_C 40023
#define ID_CMD_LEFT_A 40031
#define ID_CMD_LEFT_B 40032

// Status-bar indicators: runs of "A" of 8 and 40 letters.
#define ID_INDICATOR_SHORT 41001
#define ID_INDICATOR_LONG 41002
#define ID_INDICATOR_UPDATED 41003  // the view sets its text at idle time

// The dialog bar's template (a pop-up template on purpose) and its buttons.
#define IDD_TEST_DIALOGBAR 400
#define IDC_BAR_VIEW_BUTTON 2391     // handled by the view
#define IDC_BAR_ORPHAN_BUTTON 2392   // handled by nobody
#define IDC_BAR_DISABLED_BUTTON 2393 // the view disables it
#define IDC_BAR_EDIT 2394

// Bar ids.
#define ID_BAR_MAIN 131
#define ID_BAR_SECOND 132
#define ID_BAR_THIRD 133
#define ID_BAR_LEFT 139
#define ID_BAR_LEFT2 140
#define ID_BAR_DIALOG 391
