// The design view's printing: the class library's print loop with the print library (Pagora) drawing the work
// sheet. During the job the design window is maximised, the bars and rulers are hidden and the engine paints
// nothing into the printed page; afterwards everything is as it was.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CChildFrame.h"  // reaches into app/: the job hides and gives back the design window's rulers
#include "CEngineCall.h"
#include "Figora.h"
#include "MYCDC.h"
#include "Pagora.h"

void CTessaloomView::OnUpdateFilePrint(CCmdUI* pCmdUI)
{
    // A design without stitches has no work sheet.
    pCmdUI->Enable(m_pMyCDC != nullptr && m_pMyCDC->nStitchCount > 0);
}

BOOL CTessaloomView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (m_pMyCDC == nullptr || !GetStitchInfoToList_Draw(m_pMyCDC))
        return FALSE;
    {
        CEngineCall call(this, m_pMyCDC);
        m_PrintPara.m_pCDC = m_pMyCDC;
        MyPreparePrinting(m_pMyCDC->pDC, pInfo, &m_PrintPara);
        pInfo->SetMaxPage(static_cast<UINT>(m_PrintPara.m_nPages));
    }
    if (DoPreparePrinting(pInfo))
        return TRUE;
    // Cancelled: what the preparation made goes now, not with the next job.
    MyEndPrinting(&m_PrintPara);
    return FALSE;
}

// Maximised through the MDI client, which alone keeps the caption in the menu bar; a placement set on a
// maximised child would move it and bare its caption, so only a window that was not maximised keeps one to
// go back to.
void CTessaloomView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CChildFrame* pChild = GetChildFrame();
    m_PrintChildPlacement.length = sizeof(m_PrintChildPlacement);
    if (pChild != nullptr && !pChild->IsZoomed() && pChild->GetWindowPlacement(&m_PrintChildPlacement))
        pChild->MDIMaximize();
    else
        m_PrintChildPlacement.length = 0;
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(WM_BARS_SHOWHIDE, 0, HIDE_BARS);
    if (CChildFrame* pChild = GetChildFrame())
        pChild->SendMessage(WM_RULERS_SHOWHIDE, 0, HIDE_BARS);
    if (m_PrintPara.m_pCDC != nullptr)
        m_PrintPara.m_pCDC->bPrinting = 1;
    MyBeginPrinting(pDC, pInfo, &m_PrintPara);
}

void CTessaloomView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    m_PrintPara.m_nCurPage = static_cast<int>(pInfo->m_nCurPage);
    MyPrint(pDC, pInfo, &m_PrintPara);
    CScrollView::OnPrint(pDC, pInfo);
}

void CTessaloomView::OnEndPrinting(CDC*, CPrintInfo*)
{
    MyEndPrinting(&m_PrintPara);
    if (m_PrintPara.m_pCDC != nullptr)
        m_PrintPara.m_pCDC->bPrinting = 0;
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->SendMessage(WM_BARS_SHOWHIDE, 0, SHOW_BARS);
    CChildFrame* pChild = GetChildFrame();
    if (pChild == nullptr)
        return;
    // The rulers come back only where their switch shows them.
    pChild->ApplyRulerSwitch();
    if (m_PrintChildPlacement.length == sizeof(m_PrintChildPlacement))
    {
        pChild->MDIRestore();
        pChild->SetWindowPlacement(&m_PrintChildPlacement);
    }
    m_PrintChildPlacement.length = 0;
}
