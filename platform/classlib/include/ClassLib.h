#pragma once
// The whole class-library layer: the window-less core, windows and dialogs, GDI, menus and controls.
#include "ClassLibCore.h"
#if __has_include("ClassLibWin.h")
#include "ClassLibWin.h"
#endif
#if __has_include("ClassLibGdi.h")
#include "ClassLibGdi.h"
#endif
#if __has_include("ClassLibFrame.h")
#include "ClassLibFrame.h"
#endif
