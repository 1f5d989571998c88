#pragma once
// Driving the system's Explorer-style dialogs: the open and save dialogs' file list, the folder browser.
#include "ClassLib.h"

// The first window of this class among the descendants; NULL when there is none.
HWND FindDescendant(HWND hParent, LPCWSTR pszClass);
// Selects the file whose shown name starts with pszName in an Explorer dialog's file list.
bool SelectExplorerFile(HWND hExplorer, LPCWSTR pszName);
// The name box of an open or save dialog: the edit of its combo box (the plain edit in the older layout).
HWND ExplorerNameField(HWND hExplorer);
// Types the name into the name box key by key and presses Enter there; the key is handled as the dialog's own loop
// handles it, and the dialog has dealt with it (accepted or refused the name) when this returns.
void ConfirmExplorerName(HWND hExplorer, const CString& strName);
// The text of the name box.
CString ExplorerName(HWND hExplorer);
// Selects a folder in the shell's folder browser; its tree fills itself lazily, so the selection is asked for
// until the tree shows it (at most five seconds).
bool SelectBrowserFolder(HWND hBrowser, const CString& strFolder);
