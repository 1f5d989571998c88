#pragma once
// What a control shows, read back; a combo entry chosen and a list row clicked as the user's choice announces
// them; a dialog's field typed into and left.
#include "ClassLib.h"

#include <string>
#include <vector>

CString TextOf(const CWnd& window);
// The chosen entry's text; empty with nothing chosen.
CString SelectedText(CComboBox& list);
// The same for the drop-down list nID of the parent.
CString SelectedText(CWnd& parent, int nID);
std::vector<std::wstring> Entries(CComboBox& list);
std::vector<std::wstring> Entries(CListBox& list);
// Chooses the entry and tells the parent with CBN_SELCHANGE, as a choice by the user does.
void Choose(CComboBox& list, int nEntry);
// The same for the drop-down list nID of the parent.
void Choose(CWnd& parent, int nID, int nEntry);
// A row of the list view nListID clicked, as the list reports it to its parent with NM_CLICK.
void ClickListRow(CWnd& parent, int nListID, int nRow);
// Types the text into the dialog's field nID and leaves it for the dialog's Cancel button.
void TypeAndLeave(CDialog& dialog, int nID, const wchar_t* pszText);
