#include "CVirtCtrl.h"

#include "MYCDC.h"

bool CVirtCtrl::SetRowsFrom(MYCDC* pContext)
{
    m_nRows = 0;
    if (pContext != nullptr && pContext->pStitchList != nullptr)
        m_nRows = static_cast<int>(pContext->pStitchList->GetCount());
    return m_nRows > 0;
}

void CVirtCtrl::GotoCurrentStitch(MYCDC* pContext)
{
    if (pContext == nullptr || m_nRows == 0)
        return;
    int nRow = pContext->nCurStitch;
    m_nCurrentRow = nRow < 0 ? 0 : (nRow >= m_nRows ? m_nRows - 1 : nRow);
}
