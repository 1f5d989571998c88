/*
 * Counts the context's colour-object rows, zero when there is no list; the scroll height is 36
 * pixels a row plus 25.
 */
#include "CEmbView.h"

#include "MYCDC.h"

void CEmbView::RefreshRows(MYCDC* pContext, int)
{
    m_nRows = 0;
    if (pContext != nullptr && pContext->pColorObjList != nullptr)
        m_nRows = static_cast<int>(pContext->pColorObjList->GetCount());
    m_nScrollHeight = m_nRows * ROW_HEIGHT + HEIGHT_MARGIN;
}
