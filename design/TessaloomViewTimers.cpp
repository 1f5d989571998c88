// The design view's two timers: the control timer carries out the sewing simulation's start, resume and stop
// requests; the step timer advances the simulation while it plays.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "CShowBar.h"
#include "Figora.h"

namespace
{
const int STATE_PLAYING = 2;
const int MAX_TIMER_TRIES = 1000;
}  // namespace

void CTessaloomView::OnTimer(UINT_PTR nIDEvent)
{
    // Without a context there is nothing to drive: the message ends here.
    if (m_pMyCDC == nullptr)
        return;
    if (nIDEvent == m_nControlTimer)
        OnControlTimer();
    else if (nIDEvent == m_nStepTimer)
        OnStepTimer();
    CScrollView::OnTimer(nIDEvent);
}

void CTessaloomView::OnStepTimer()
{
    CEngineCall call(this, m_pMyCDC);
    call.Prepare();
    call.SetCursor(call.ClientCursor());
    if (m_pMyCDC->nSlowShowState != STATE_PLAYING)
        return;
    SlowShowMoveStep_Draw(m_pMyCDC, m_pShowBar != nullptr ? m_pShowBar->GetSpeed() : 0);
    UpdateSlowShowMarker(m_pMyCDC, -1);
}

void CTessaloomView::OnControlTimer()
{
    switch (m_nSlowShowCmd)
    {
    case SIM_STOP:
    {
        CEngineCall call(this, m_pMyCDC);
        call.Prepare();
        KillTimer(m_nStepTimer);
        m_nSlowShowCmd = SIM_IDLE;
        UpdateSlowShowMarker(m_pMyCDC, 0);
        break;
    }
    case SIM_START:
        if (m_pMyCDC->bSlowShow)
        {
            CEngineCall call(this, m_pMyCDC);
            call.Prepare();
            InitStitchObjsSlowShow_Draw(m_pMyCDC, true);
            LoadSlowShowColors(m_pMyCDC);
            StartStepTimer();
            m_nSlowShowCmd = SIM_RUNNING;
        }
        break;
    case SIM_RESUME:
        if (m_pMyCDC->bSlowShow)
        {
            CEngineCall call(this, m_pMyCDC);
            call.Prepare();
            KillTimer(m_nStepTimer);
            InitStitchObjsSlowShow_Draw(m_pMyCDC, false);
            StartStepTimer();
            m_nSlowShowCmd = SIM_RUNNING;
        }
        break;
    default:
        break;
    }
}

void CTessaloomView::StartStepTimer()
{
    // The control timer's id is never taken over: setting it again would replace that timer.
    m_nStepTimer = FIRST_STEP_TIMER;
    for (int nTry = 0; nTry < MAX_TIMER_TRIES; ++nTry, ++m_nStepTimer)
        if (m_nStepTimer != m_nControlTimer && SetTimer(m_nStepTimer, STEP_PERIOD, NULL) != 0)
            return;
}
