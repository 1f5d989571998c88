#pragma once
// Driving the system's Explorer-style dialogs: the open and save dialogs' file list, the folder browser.
#include "ClassLib.h"

// The first window of this class among the descendants; NULL when there is none.
HWND FindDescendant(HWND hParent, LPCWSTR pszClass);
// Selects the file whose shown name starts with pszName in an Explorer dialog's file list.
bool SelectExplorerFile(HWND hExplorer, LPCWSTR pszName);
// Selects a folder in the shell's folder browser; its tree fills itself lazily, so the selection is asked for
// until the tree shows it (at most five seconds).
bool SelectBrowserFolder(HWND hBrowser, const CString& strFolder);
