#pragma once
// The window class a program registers at start-up for its main frame (DefWindowProc, double clicks, the arrow
// cursor), registered once for the frames tests make.
#include <windows.h>

void RegisterFrameClass(LPCWSTR pszClassName);
