#pragma once
// Pictures of windows for a look by eye: PNG files in the folder that SORVANE_SCREENSHOTS names (nothing is
// written when it is not set). scripts/test.sh points it at build/screenshots.
#include <windows.h>

// Writes the window, redrawn, to "<folder>\<name>.png": as it painted itself with its children, whatever lies over
// it (tests run side by side on one screen), and only the part on the screen (a maximised window reaches past it).
// False when a picture was asked for and none was written (no such window, none of it on the screen, a failed write).
bool SaveScreenshot(HWND hWnd, LPCWSTR pszName);
