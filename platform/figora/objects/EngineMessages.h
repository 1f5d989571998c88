#pragma once
// The messages the engine sends or posts to the view window of the context; they keep their values below
// WM_USER and go to no other window.
#include "MYCDC.h"

enum EngineMessage : unsigned {
    WM_DRAW_STATUS = 0xd8,
    WM_DRAW_CURSOR = 0xd9,
    WM_DRAW_SLOWSHOW_END = 0xda,
    WM_DRAW_SELCHANGE = 0xdb,
    WM_DRAW_ACCEL = 0xdc,
    WM_DRAW_BADROW = 0xdd,
    WM_DRAW_BEYOND_AREA = 0xde,
    WM_DRAW_CHANGED = 0xdf
};

// wParam of WM_DRAW_BEYOND_AREA: what the command the design area refused would have done, placed new objects or
// changed objects.
enum class AreaRefusal : unsigned { PLACE = 0, CHANGE = 1 };

// wParam of WM_DRAW_SELCHANGE: the selection changed, or only the current stitch moved.
enum SelChangeKind
{
    SELCHANGE_SELECTION = 0,
    SELCHANGE_CURRENT_STITCH = 1
};

// Status groups of WM_DRAW_STATUS.
enum StatusGroup
{
    STATUS_STITCH_COUNT = 0,
    STATUS_POSITION = 1,
    STATUS_SELECTION = 2,
    STATUS_INPUT = 3
};

// Sub-states of STATUS_INPUT: the prompt of the input that runs. An input that ends withdraws its prompt
// (PROMPT_NONE), so the pane never speaks of a tool no longer at work.
enum InputPrompt {
    PROMPT_NONE = 0,
    PROMPT_ENTER_ENDS = 2,
    PROMPT_EDGE_POINT = 3,
    PROMPT_CONTOUR_POINT = 4,
    PROMPT_DIRECTION_POINT = 5,
    PROMPT_BOX_POINT = 6
};

void SendEngineMessage(const MYCDC& context, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// What the design shows changed (its objects, selection, a tool's marks, how it is drawn): the view window repaints
// the area (the whole client area when null) and hears WM_DRAW_CHANGED, for the other windows on the design.
void RepaintDesign(const MYCDC& context, const RECT* pArea = nullptr);
// Only the view window's own zoom or origin changed: it alone repaints.
void RepaintViewWindow(const MYCDC& context);
// For handlers that re-enter the engine or show a box.
void PostEngineMessage(const MYCDC& context, unsigned nMessage, WPARAM wParam, LPARAM lParam);
