/*
 * Looks up a thread colour by walking the context's palette for the entry whose position index
 * matches.
 */
#include "PaletteLookup.h"

bool GetColorByIndex(MYCDC* pContext, COLORREF* pOut, int nIndex)
{
    const CList<COLOR_SELPAL>* pPalette = pContext != nullptr ? pContext->pSelPalList : nullptr;
    if (pPalette == nullptr || pPalette->IsEmpty())
        return false;
    const int nCount = static_cast<int>(pPalette->GetCount());
    // Only positive indices wrap: with 5 entries, index 7 becomes 2, and its low byte is then
    // matched against byPosIndex, not against the list order.
    if (nIndex >= nCount && nIndex > 0)
        nIndex %= nCount;
    const BYTE byIndex = static_cast<BYTE>(nIndex & 0xFF);
    for (POSITION pos = pPalette->GetHeadPosition(); pos != nullptr;)
    {
        const COLOR_SELPAL& entry = pPalette->GetNext(pos);
        if (entry.byPosIndex == byIndex)
        {
            *pOut = RGB(entry.byRed, entry.byGreen, entry.byBlue);
            return true;
        }
    }
    return false;
}
