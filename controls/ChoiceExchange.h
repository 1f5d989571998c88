#pragma once
// The exchange of the option rows of a field table: a drop-down list by entry or by item data, and a group of
// radio buttons. Loading shows the value's entry or button (none for a value without one); saving takes the one
// chosen, and keeps the value while none is, so a visit never changes a value the control cannot show.
#include "ClassLib.h"

// A drop-down list by the index of its entries.
void DDX_Choice(CDataExchange* pDX, int nIDC, int& nValue);
// A drop-down list by the item data of its entries.
void DDX_ChoiceData(CDataExchange* pDX, int nIDC, int& nValue);
// A group of radio buttons from nIDC on, by the index of the button.
void DDX_RadioChoice(CDataExchange* pDX, int nIDC, int& nValue);
