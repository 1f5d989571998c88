// The design view's side of the thread-colour bar and the slow-show bar, and the hooks that the stitch-type,
// property-bar and library commands fill.
#include "CTessaloomView.h"

#include "Basora.h"
#include "CColorBar.h"
#include "CColorWayDlg.h"
#include "CEngineCall.h"
#include "CShowBar.h"
#include "CTessaloomDoc.h"
#include "Figora.h"
#include "resource.h"

namespace
{
const COLORREF COLOR_BAR_MASK = RGB(0xC0, 0xC0, 0xC0);
const int MARKER_START = 2;
const int MARKER_END = 478;
const int MARKER_SPAN = 476;
const int FIRST_EFFECT = 9;
const int FLEX_SPLIT = 16;

void CopyThreads(const CList<THREAD_PARA>& from, CList<THREAD_PARA>& to)
{
    to.RemoveAll();
    for (POSITION pos = from.GetHeadPosition(); pos != nullptr;)
        to.AddTail(from.GetNext(pos));
}
}  // namespace

void CTessaloomView::RefreshColorBar()
{
    if (m_pColorBar != nullptr && m_bColorBarLinked)
    {
        if (m_pColorBar->m_pView != this)
        {
            m_pColorBar->m_pView = this;
            CopyThreadsToBar();
            int nThreads = static_cast<int>(GetDocument()->m_ThreadList.GetCount());
            if (nThreads > COLOR_SLOTS)
            {
                int nFirst = m_pColorBar->GetFirstIndex();
                m_bPrevOneEnable = m_bFirstEnable = nFirst == 0 ? 0 : 1;
                m_bNextOneEnable = m_bLastEnable = nFirst + COLOR_SLOTS < nThreads ? 1 : 0;
            }
        }
        else
        {
            CopyThreadsFromBar();
        }
        m_pColorBar->SetBitmaps(IDB_COLOR_NORMAL, IDB_COLOR_HOT, IDB_COLOR_DISABLED, COLOR_BAR_MASK);
        EnableFirstSlots(m_pColorBar->GetEndIndex() - m_pColorBar->GetFirstIndex());
    }
    if (m_pColorWayDlg != nullptr && m_pColorWayDlg->m_pView != this)
        m_pColorWayDlg->m_pView = this;
}

void CTessaloomView::ReleaseColorBar()
{
    if (m_pColorBar != nullptr && m_pColorBar->m_pView == this)
        m_pColorBar->m_pView = nullptr;
    if (m_pColorWayDlg != nullptr && m_pColorWayDlg->m_pView == this)
        m_pColorWayDlg->m_pView = nullptr;
    m_bColorBarLinked = 0;
}

void CTessaloomView::CopyThreadsToBar()
{
    if (m_pColorBar == nullptr)
        return;
    CopyThreads(GetDocument()->m_ThreadList, m_pColorBar->m_ThreadList);
    m_pColorBar->RebuildImages();
    EnableFirstSlots(static_cast<int>(m_pColorBar->m_ThreadList.GetCount()) - m_pColorBar->GetFirstIndex());
}

void CTessaloomView::CopyThreadsFromBar()
{
    if (m_pColorBar != nullptr)
        CopyThreads(m_pColorBar->m_ThreadList, GetDocument()->m_ThreadList);
}

void CTessaloomView::CheckColorSlot()
{
    for (int& bCheck : m_bSlotCheck)
        bCheck = 0;
    if (m_nCurColor >= 0 && m_nCurColor < COLOR_SLOTS)
        m_bSlotCheck[m_nCurColor] = 1;
}

void CTessaloomView::SetSlotEnables(int n)
{
    if (n == 0)
    {
        for (int& bEnable : m_bSlotEnable)
            bEnable = 1;
    }
    else if (n >= 1 && n <= COLOR_SLOTS)
    {
        m_bSlotEnable[n - 1] = 0;
    }
}

void CTessaloomView::EnableFirstSlots(int m)
{
    SetSlotEnables(0);
    for (int j = (m < 0 ? 0 : m) + 1; j <= COLOR_SLOTS; ++j)
        SetSlotEnables(j);
}

void CTessaloomView::OnSlowStop()
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    m_pMyCDC->nSlowShowState = 0;
    m_pMyCDC->bSlowShow = 0;
    m_nSlowShowCmd = -1;  // the control timer kills the step timer on its next tick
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
    case 1:
        nPixel = MARKER_END;
        break;
    default:
        return;
    }
    if (m_pShowBar != nullptr)
        m_pShowBar->m_wndShow.SetMarkerPos(nPixel);
}

void CTessaloomView::LoadSlowShowColors(MYCDC* pContext)
{
    CList<SLOW_COLOR> colors(10);
    GetSlowShowColorList_Draw(pContext, colors);
    if (m_pShowBar != nullptr)
        m_pShowBar->m_wndShow.SetColorList(colors);
}

void CTessaloomView::RefreshConversionState()
{
    if (m_pMyCDC == nullptr)
        return;
    bool bStates[EXCH_STATES] = {};
    GetExchState(m_pMyCDC, bStates);
    for (int i = 0; i < EXCH_STATES; ++i)
        m_ExchState[i] = bStates[i] ? 1 : 0;
}

void CTessaloomView::RefreshPropertyBar()
{
    RefreshPropertyFields();
}

void CTessaloomView::RefreshPropertyFields()
{
}

void CTessaloomView::SetStitchTypeCheck(int nIndex)
{
    for (int i = 0; i < TOOL_BUTTONS; ++i)
        m_bToolCheck[i] = m_bToolEnable[i] = 0;
    if (nIndex >= 0 && nIndex < FIRST_EFFECT)
        m_bToolCheck[nIndex] = 1;
}

namespace
{
// Flexible split, sequin and rhinestone exclude each other.
void SetEffectCheck(int* pChecks, int nIndex, int nValue)
{
    pChecks[nIndex] = nValue;
    if (nIndex >= FLEX_SPLIT && nValue != 0)
        for (int i = FLEX_SPLIT; i < FLEX_SPLIT + 3; ++i)
            if (i != nIndex)
                pChecks[i] = 0;
}
}  // namespace

void CTessaloomView::SetAutoJumpCheck(int nValue) { SetEffectCheck(m_bToolCheck, 9, nValue); }
void CTessaloomView::SetShortStitchCheck(int nValue) { SetEffectCheck(m_bToolCheck, 10, nValue); }
void CTessaloomView::SetCompensationCheck(int nValue) { SetEffectCheck(m_bToolCheck, 11, nValue); }
void CTessaloomView::SetUnderlayCheck(int nValue) { SetEffectCheck(m_bToolCheck, 12, nValue); }
void CTessaloomView::SetSmartCornerCheck(int nValue) { SetEffectCheck(m_bToolCheck, 13, nValue); }
void CTessaloomView::SetSawtoothCheck(int nValue) { SetEffectCheck(m_bToolCheck, 14, nValue); }
void CTessaloomView::SetGradientCheck(int nValue) { SetEffectCheck(m_bToolCheck, 15, nValue); }
void CTessaloomView::SetFlexSplitCheck(int nValue) { SetEffectCheck(m_bToolCheck, 16, nValue); }
void CTessaloomView::SetSequinCheck(int nValue) { SetEffectCheck(m_bToolCheck, 17, nValue); }
void CTessaloomView::SetRhinestoneCheck(int nValue) { SetEffectCheck(m_bToolCheck, 18, nValue); }

// The sequin and rhinestone device loaders arrive with the sequin libraries.
void CTessaloomView::LoadSequinDevices() {}
void CTessaloomView::LoadRhinestoneDevices() {}

void CTessaloomView::OnEditSelectNone()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->nToolMode != 1)
        return;
    UINT nCommand = m_nSavedToolMode == 3 ? ID_TOOL_RESHAPE
                    : m_nSavedToolMode == 10 ? ID_TOOL_EDIT_STITCHES
                                             : ID_TOOL_SELECT;
    SendMessage(WM_COMMAND, nCommand, 0);
}
