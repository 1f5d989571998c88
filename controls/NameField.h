#pragma once
// A name the user types for the store (a library item, a style, a font family, a colourway) is checked in its
// dialog, before anything is stored.
#include "ClassLib.h"

// True when control nID of dialog holds a name the store takes: not empty, at most MAX_NAME_LENGTH characters, and
// none of pTaken (the names the library holds already, where a name may not replace one). Otherwise a message names
// the field and says what a name needs, and the field takes the focus with its text selected; the dialog stays
// open.
bool ConfirmName(CWnd& dialog, UINT nID, const CStringList* pTaken = nullptr);
