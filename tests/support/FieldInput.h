#pragma once
// A user's correction of a field with real input (programs marked SERIAL): a click into it, its text selected with
// the keys, the new text typed; and what a refusal leaves in a field.
#include "ClassLib.h"

void ClickAndRetype(CWnd& field, const wchar_t* pszText);
// The field's whole text is selected.
bool IsAllSelected(CWnd& field);
