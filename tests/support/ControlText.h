#pragma once
// What a control shows, read back, and a combo entry chosen as the user's choice announces it.
#include "ClassLib.h"

#include <string>
#include <vector>

CString TextOf(const CWnd& window);
// The chosen entry's text; empty with nothing chosen.
CString SelectedText(CComboBox& list);
std::vector<std::wstring> Entries(CComboBox& list);
// Chooses the entry and tells the parent with CBN_SELCHANGE, as a choice by the user does.
void Choose(CComboBox& list, int nEntry);
