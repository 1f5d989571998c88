#pragma once
// Property sheets in tests: one run modally through a script hook and driven while it is up, its tabs and buttons
// read, its OK and Cancel clicked as a click gives them, and text typed into a field and left.
#include "CScriptHook.h"
#include "ClassLib.h"

#include <functional>
#include <string>
#include <vector>

// Runs the sheet on page nPage; drive gets it open, in front and with its queue handled, and must close it.
INT_PTR RunSheet(CScriptHook& hook, CPropertySheet& sheet, int nPage, const std::function<void()>& drive);
HWND SheetButton(CPropertySheet& sheet, int nID);
HWND SheetTabs(CPropertySheet& sheet);
std::vector<std::wstring> SheetTabTitles(CPropertySheet& sheet);
// Up with a current page: closing leaves none.
bool IsSheetOpen(CPropertySheet& sheet);
// A click gives the button the focus before it reports itself.
void PressButton(HWND hButton);
// Types the text into the field and leaves it for the sheet's tab control.
void TypeAndLeave(CPropertySheet& sheet, CWnd& field, const wchar_t* pszText);
