// The sewing simulation: play, pause, stop and next colour, the marker and colour strip of the slow-show bar, and
// the command that shows or hides that bar.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "Basora.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the view drives the bars the frame owns
#include "CShowBar.h"
#include "Figora.h"
#include "StitchEditIds.h"
#include "resource.h"

namespace
{
const int MARKER_START = 2;
const int MARKER_SPAN = 476;
const int STATE_STOPPED = 0;
const int STATE_PAUSED = 1;
const int STATE_PLAYING = 2;
const int STATE_NEXT_COLOR = 3;
const int SLOWSHOW_FLAG = 13;  // the slow-show bar's visibility flag in g_GlobePara
}  // namespace

void CTessaloomView::OnSlowPlay()
{
    // A replay that is on, playing or paused, goes on as it is.
    if (m_pMyCDC == nullptr || m_pMyCDC->bSlowShow)
        return;
    m_pMyCDC->nSlowShowState = m_bSlowPause ? STATE_PAUSED : STATE_PLAYING;
    m_pMyCDC->nSlowShowRedraw = 0;
    if (m_nSlowShowCmd == SIM_RUNNING)
        m_nSlowShowCmd = SIM_RESUME;
    else
    {
        CancelOtherObjSelected_Draw(m_pMyCDC);
        m_nSlowShowCmd = SIM_START;
    }
    m_bSlowPlay = 1;
    m_pMyCDC->bSlowShow = 1;
}

void CTessaloomView::OnUpdateSlowPlay(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bSlowPlay ? 1 : 0);
}

void CTessaloomView::OnSlowPause()
{
    if (m_pMyCDC == nullptr)
        return;
    m_bSlowPause = m_bSlowPause ? 0 : 1;
    m_pMyCDC->nSlowShowState = m_bSlowPause ? STATE_PAUSED : STATE_PLAYING;
}

void CTessaloomView::OnUpdateSlowPause(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bSlowPause ? 1 : 0);
}

void CTessaloomView::OnSlowNextColor()
{
    if (m_pMyCDC == nullptr)
        return;
    const int nState = m_pMyCDC->nSlowShowState;
    const int nRedraw = m_pMyCDC->nSlowShowRedraw;
    if (nState == STATE_PAUSED || nState == STATE_PLAYING)
    {
        m_pMyCDC->nSlowShowState = STATE_NEXT_COLOR;
        m_pMyCDC->nSlowShowRedraw = 0;
        CEngineCall call(this, m_pMyCDC);
        call.Prepare();
        call.SetCursor(call.ClientCursor());
        SlowShowMoveStep_Draw(m_pMyCDC, m_pShowBar != nullptr ? m_pShowBar->GetSpeed() : 0);
        UpdateSlowShowMarker(m_pMyCDC, -1);
        if (nRedraw == 1)
            Invalidate_Draw(m_pMyCDC);
    }
    m_pMyCDC->nSlowShowState = nState;
    m_pMyCDC->nSlowShowRedraw = nRedraw;
}

void CTessaloomView::OnViewSlowShowBar()
{
    int& nFlag = g_GlobePara.nToolbar[SLOWSHOW_FLAG];
    nFlag = nFlag ? 0 : 1;
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SendMessage(WM_BARS_RECORD, BARS_RESTORE, 0);
    OnBarToggled(ID_VIEW_SLOWSHOW, 0);
}

void CTessaloomView::OnUpdateViewSlowShowBar(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(g_GlobePara.nToolbar[SLOWSHOW_FLAG] ? 1 : 0);
}

void CTessaloomView::OnSlowStop()
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    m_pMyCDC->nSlowShowState = STATE_STOPPED;
    m_pMyCDC->bSlowShow = 0;
    m_nSlowShowCmd = SIM_STOP;  // the control timer kills the step timer on its next tick
    Invalidate_Draw(m_pMyCDC);
    UpdateSlowShowMarker(m_pMyCDC, 0);
    m_bSlowPlay = 0;
    m_bSlowPause = 0;
}

void CTessaloomView::UpdateSlowShowMarker(MYCDC* pContext, int nMode)
{
    int nPixel;
    switch (nMode)
    {
    case -1:
        if (pContext->nSlowShowPos > pContext->nStitchCount)
        {
            OnSlowStop();
            return;
        }
        if (pContext->nStitchCount <= 1)
            return;
        {
            // In 64 bits: the product passes the int range after about 4.5 million stitches.
            long long nProduct = static_cast<long long>(pContext->nSlowShowPos) * MARKER_SPAN;
            double dPixel = static_cast<double>(nProduct) / pContext->nStitchCount;
            nPixel = DoubleToLong(dPixel);
        }
        break;
    case 0:
        nPixel = MARKER_START;
        break;
    default:
        return;
    }
    if (m_pShowBar != nullptr)
        m_pShowBar->ShowMarkerAt(nPixel);
}

void CTessaloomView::LoadSlowShowColors(MYCDC* pContext)
{
    CList<SLOW_COLOR> colors(10);
    GetSlowShowColorList_Draw(pContext, colors);
    if (m_pShowBar != nullptr)
        m_pShowBar->ShowColors(colors);
}
