#pragma once
// HWND -> CWnd maps: permanent objects (bound by the program) and temporary ones (made by
// FromHandle for windows without an object, freed at idle time).
#include "ClassLibWin.h"

namespace WndHandleMap
{
CWnd* LookupPermanent(HWND hWnd);
void SetPermanent(HWND hWnd, CWnd* pWnd);
void RemovePermanent(HWND hWnd);
// The permanent object, else a temporary one (created on first use).
CWnd* FromHandle(HWND hWnd);
void DeleteTemporaries();
int TemporaryCount();
}  // namespace WndHandleMap
