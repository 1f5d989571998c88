#pragma once
// The whole class-library layer: the window-less core and the window half.
#include "ClassLibCore.h"
#if __has_include("ClassLibWin.h")
#include "ClassLibWin.h"
#endif
