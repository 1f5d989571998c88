#pragma once
// MessageBoxW under the modal test seam: the hook may answer it, and a watch guards its loop.
#include "ClassLibWin.h"

int ModalMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
