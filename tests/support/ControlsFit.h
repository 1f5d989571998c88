#pragma once
// Whether a window's controls show whole: each visible control within its parent's client area and its text within
// the control, measured in the control's own font (Chinese labels are cut silently otherwise).
#include <windows.h>

#include <string>
#include <vector>

// The visible controls directly or indirectly inside the window.
int VisibleControls(HWND hWindow);
// One line for each visible control that is cut: "id 1023 \"标签\": text 88x14 px in 60x14", empty when all show whole.
std::vector<std::wstring> CutControls(HWND hWindow);
// The window is open and shows controls, each whole; its picture is saved under the name for a look by eye.
void ExpectShownWhole(HWND hWindow, const wchar_t* pszName);
