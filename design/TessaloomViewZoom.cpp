// Zoom, scrolling and the view commands: each window keeps its own zoom and origin, which its engine calls carry in
// the context (CEngineCall); the engine changes them there, and the window mirrors them into its scroll bars and
// rulers.
#include "CTessaloomView.h"

#include "CChildFrame.h"  // reaches into app/: the view moves its design window's rulers
#include "CEngineCall.h"
#include "Figora.h"
#include "InputTool.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
const int BUSY = 2;
const double ZOOM_MAX = 200.0;
const double ZOOM_MIN = 0.05;
const double TRUE_SIZE_TOLERANCE = 1e-6;
const double TENTHS_PER_INCH = 254.0;  // logical units (0.1 mm) per inch
}  // namespace

bool CTessaloomView::ZoomGateOpen(bool bZoom) const
{
    if (m_pMyCDC == nullptr || m_pMyCDC->nBusy == BUSY || m_pMyCDC->nInputStep > 0)
        return false;
    return !bZoom || m_pMyCDC->nInsertType != InputTool::INSERT_TEXT;
}

void CTessaloomView::SaveZoom()
{
    m_pMyCDC->dOldZoom = m_pMyCDC->dZoom;
    m_pMyCDC->ptOldOrigin = m_pMyCDC->ptOrigin;
}

void CTessaloomView::ApplyZoom(CEngineCall& call, bool bAdjustOrigin)
{
    if (bAdjustOrigin)
    {
        call.Prepare();  // the centre kept is this window's, whatever size another window gave the context
        SetCurZoomPos_Draw(m_pMyCDC, false);
    }
    MirrorZoomToWindow();
    call.Prepare();
    call.SetMouse(call.ClientCursor());
    RepaintThisWindow();
}

void CTessaloomView::SetScrollRanges()
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_DISABLENOSCROLL;
    info.nMax = static_cast<int>(m_pMyCDC->dZoom * SCROLL_EXTENT);
    SetScrollInfo(SB_HORZ, &info, TRUE);
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CTessaloomView::OnSize(UINT nType, int cx, int cy)
{
    // The class library sizes the bars for the design area at zoom 1; they cover it at the window's zoom.
    CScrollView::OnSize(nType, cx, cy);
    if (m_pMyCDC == nullptr)
        return;
    // Outside an engine call the context keeps the size of the window it serves.
    if (m_pMyCDC->pWnd == this && m_pMyCDC->pDC == nullptr)
        m_pMyCDC->rcClient = CRect(0, 0, cx, cy);
    CEngineCall call(this, m_pMyCDC);
    MirrorZoomToWindow();
}

void CTessaloomView::OnViewZoom1To1()
{
    if (!ZoomGateOpen(true))
        return;
    CEngineCall call(this, m_pMyCDC);
    if (std::fabs(m_pMyCDC->dZoom * TENTHS_PER_INCH - m_pMyCDC->dResolution) < TRUE_SIZE_TOLERANCE)
        return;
    ShowTrueSize(call);
}

void CTessaloomView::ShowTrueSize(CEngineCall& call)
{
    SaveZoom();
    m_pMyCDC->dZoom = m_pMyCDC->dResolution / TENTHS_PER_INCH;
    ApplyZoom(call, true);
}

void CTessaloomView::OnUpdateViewZoom1To1(CCmdUI*)
{
}

void CTessaloomView::OnViewZoomIn()
{
    if (!ZoomGateOpen(true))
        return;
    CEngineCall call(this, m_pMyCDC);
    if (m_pMyCDC->dZoom * 2 > ZOOM_MAX)
        return;
    SaveZoom();
    m_pMyCDC->dZoom *= 2;
    ApplyZoom(call, true);
}

void CTessaloomView::OnViewZoomOut()
{
    if (!ZoomGateOpen(true))
        return;
    CEngineCall call(this, m_pMyCDC);
    if (m_pMyCDC->dZoom / 2 < ZOOM_MIN)
        return;
    SaveZoom();
    m_pMyCDC->dZoom /= 2;
    ApplyZoom(call, true);
}

void CTessaloomView::OnViewZoomFit()
{
    if (!ZoomGateOpen(true))
        return;
    CEngineCall call(this, m_pMyCDC);
    call.Prepare();  // fitted to this window's own client area
    SaveZoom();
    if (SetCurZoomPos_Draw(m_pMyCDC, true))
        ApplyZoom(call, false);
    // Even at true size already: the engine then centres what there is (an empty design its zero point).
    else
        ShowTrueSize(call);
}

void CTessaloomView::OnViewZoomBox()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->nToolMode == InputTool::MODE_BOX_ZOOM || !ZoomGateOpen(false))
        return;
    CEngineCall call(this, m_pMyCDC);
    EndRunningTool();
    m_nSavedToolMode = m_pMyCDC->nToolMode;
    m_pMyCDC->nToolMode = InputTool::MODE_BOX_ZOOM;
    m_pMyCDC->nInsertType = InputTool::INSERT_NONE;
    SaveZoom();
}

void CTessaloomView::OnUpdateViewZoomBox(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && m_pMyCDC->nToolMode == InputTool::MODE_BOX_ZOOM ? 1 : 0);
}

void CTessaloomView::OnViewPrevious()
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    SetCurZoomToOld_Draw(m_pMyCDC);
    MirrorZoomToWindow();
    RepaintThisWindow();
}

void CTessaloomView::OnViewRedraw()
{
    if (m_pMyCDC == nullptr)
        return;
    if (CChildFrame* pChild = GetChildFrame())
        pChild->RedrawRulers();
    RepaintThisWindow();
}

void CTessaloomView::OnSelectNext()
{
    if (ZoomGateOpen(false))
        SelTheNextObj_Draw(m_pMyCDC);
}

void CTessaloomView::OnSelectPrev()
{
    if (ZoomGateOpen(false))
        SelThePrevObj_Draw(m_pMyCDC);
}

void CTessaloomView::OnSelectAndNext()
{
    if (ZoomGateOpen(false))
        SelAndNextObj_Draw(m_pMyCDC);
}

void CTessaloomView::OnSelectAndPrev()
{
    if (ZoomGateOpen(false))
        SelAndPrevObj_Draw(m_pMyCDC);
}

namespace
{
// The new position of one bar for a scroll request; the thumb is read in full, beyond the message's 16 bits.
int RequestedPosition(CWnd& wnd, int nBar, UINT nCode, int nLine, int nPage)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    wnd.GetScrollInfo(nBar, &info, SIF_ALL);
    switch (nCode)
    {
    case SB_LINEUP:
        return info.nPos - nLine;
    case SB_LINEDOWN:
        return info.nPos + nLine;
    case SB_PAGEUP:
        return info.nPos - nPage;
    case SB_PAGEDOWN:
        return info.nPos + nPage;
    case SB_THUMBTRACK:
        return info.nTrackPos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return INT_MAX;
    default:
        return info.nPos;
    }
}
}  // namespace

BOOL CTessaloomView::OnScroll(UINT nScrollCode, UINT, BOOL bDoScroll)
{
    CPoint ptNow(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
    // In 64 bits: the bottom request is the largest int, minus a negative position would overflow.
    long long nX = RequestedPosition(*this, SB_HORZ, LOBYTE(nScrollCode), SCROLL_LINE, SCROLL_PAGE);
    long long nY = RequestedPosition(*this, SB_VERT, HIBYTE(nScrollCode), SCROLL_LINE, SCROLL_PAGE);
    CSize sizeScroll(static_cast<int>(std::min<long long>(nX - ptNow.x, INT_MAX)),
                     static_cast<int>(std::min<long long>(nY - ptNow.y, INT_MAX)));
    BOOL bScrolled = OnScrollBy(sizeScroll, bDoScroll);
    if (bScrolled && bDoScroll && m_pMyCDC != nullptr)
        RepaintThisWindow();
    return bScrolled;
}

void CTessaloomView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    CScrollView::OnHScroll(nSBCode, nPos, pScrollBar);
    TakeScrollOrigin();
    GetClientRect(&m_pMyCDC->rcClient);
    RepaintThisWindow();
}

void CTessaloomView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
    TakeScrollOrigin();
    GetClientRect(&m_pMyCDC->rcClient);
    RepaintThisWindow();
}
