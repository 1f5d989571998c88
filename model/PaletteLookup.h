#pragma once
// Thread colours by colour index, from the palette of the design context.
#include "MYCDC.h"

// The 24-bit colour of the palette entry whose position index is the low byte of nIndex; an index at or above
// the number of entries wraps around first. False, with *pOut unchanged, when no entry matches.
bool GetColorByIndex(MYCDC* pContext, COLORREF* pOut, int nIndex);
