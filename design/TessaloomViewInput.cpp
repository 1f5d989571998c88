// The design view's mouse, key and wheel input: gates, the engine calls and the view's own side effects.
#include "CTessaloomView.h"

#include "CChildFrame.h"  // reaches into app/: the view moves its design window's rulers
#include "CEngineCall.h"
#include "Figora.h"
#include "InputTool.h"
#include "resource.h"

namespace
{
// Compared with the nChar of key messages, where these numbers are the virtual-key codes of Esc,
// Enter and Space.
const int KEY_ESCAPE = 27;
const int KEY_ENTER = 13;
const int KEY_SPACE = 32;
const int CROSS_HAIR_SWITCH = 3;  // among the high display switches

// Scroll requests and the cursor step of the eight auto-scroll directions; -1 sends nothing.
struct AutoScrollStep
{
    int nHorz;
    int nVert;
    int dx;
    int dy;
};
// Indexed by the direction that OnMouseMove_Draw returns. The cursor steps against the scroll so
// it stays over the same design point. For example, entry 4 sends SB_LINELEFT and SB_LINEUP, then
// moves the cursor by AUTOSCROLL_STEP right and down.
const AutoScrollStep AUTO_SCROLL[8] = {
    {SB_LINELEFT, -1, +1, 0},           {SB_LINERIGHT, -1, -1, 0},        {-1, SB_LINEUP, 0, +1},
    {-1, SB_LINEDOWN, 0, -1},           {SB_LINELEFT, SB_LINEUP, +1, +1}, {SB_LINERIGHT, SB_LINEUP, -1, +1},
    {SB_LINERIGHT, SB_LINEDOWN, -1, -1}, {SB_LINELEFT, SB_LINEDOWN, +1, -1}};

// Any nonzero value in that switch counts as on.
bool CrossHairOn(const MYCDC& context)
{
    return context.nDisplaySwitchHigh[CROSS_HAIR_SWITCH] != 0;
}
}  // namespace

// Every key and mouse gate builds on this test: there must be a context, and its bInit must be
// set.
bool CTessaloomView::InputGateOpen() const
{
    return m_pMyCDC != nullptr && m_pMyCDC->bInit != 0;
}

// Inside one engine call, the context is prepared and given the client point before the engine
// handler reads it. The call ends when this method returns.
void CTessaloomView::CallEngineAt(CPoint point, void (*pfnCall)(MYCDC*))
{
    CEngineCall call(this, m_pMyCDC);
    call.Prepare();
    call.SetCursor(point);
    pfnCall(m_pMyCDC);
}

// Only gate values 0 and 2 let mouse presses through to the engine. Callers still pass the message
// on to CScrollView.
bool CTessaloomView::MouseGateOpen() const
{
    return InputGateOpen() && (m_pMyCDC->nMouseGate == 0 || m_pMyCDC->nMouseGate == 2);
}

BOOL CTessaloomView::OnEraseBkgnd(CDC*)
{
    // The engine paints the whole client area.
    return TRUE;
}

// A shape outside the table changes neither the cursor nor m_nCursorType. TrackMouse reuses the
// remembered shape while the button is held.
void CTessaloomView::SetViewCursor(int nShape)
{
    static const LPCTSTR CURSORS[] = {IDC_ARROW, IDC_SIZENS, IDC_SIZEWE, IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEALL};
    if (nShape < 0 || nShape >= static_cast<int>(sizeof(CURSORS) / sizeof(CURSORS[0])))
        return;
    ::SetCursor(::LoadCursor(NULL, CURSORS[nShape]));
    m_nCursorType = nShape;
}

void CTessaloomView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pMyCDC == nullptr)
        return;
    if (MouseGateOpen())
        CallEngineAt(point, OnLButtonDblClk_Draw);
    CScrollView::OnLButtonDblClk(nFlags, point);
}

void CTessaloomView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_pMyCDC == nullptr)
        return;
    // A property-bar field typed in commits to the selection it was typed for, before the click selects anew.
    if (GetFocus() != this)
        SetFocus();
    if (!MouseGateOpen())
    {
        CScrollView::OnLButtonDown(nFlags, point);
        return;
    }
    // A running slow show is stopped before the press reaches the engine.
    if (m_pMyCDC->bSlowShow)
        OnSlowStop();
    if (!m_bMouseInside)
        OnDrawCursor(0, 0);
    if (m_bLButtonDown)
    {
        // Its release went elsewhere (outside the window): this press ends the drag instead.
        OnLButtonUp(nFlags, point);
        return;
    }
    // Accelerators are held back only when no insert tool is active. EndPress restores them under
    // the same test.
    if (m_pMyCDC->nInsertType == InputTool::INSERT_NONE)
        SuspendFrameAccelerators(TRUE);
    // Whatever the tool, the release comes here: over the scroll bars, beyond the window.
    m_drag.Take(*this);
    {
        CEngineCall call(this, m_pMyCDC);
        call.Prepare();
        call.SetCursor(point);
        // Set before OnLButtonDown_Draw runs. From here until EndPress, the key handlers,
        // TrackMouse and OnRButtonDown treat the view as dragging.
        m_bLButtonDown = 1;
        if (m_pMyCDC->nInsertType == InputTool::INSERT_GUIDE_LINE)
        {
            call.SetMouse(point);
            // With the guide-line tool and the cross hair on, clearing both flags makes the next
            // move go through EnterClientArea again.
            if (CrossHairOn(*m_pMyCDC))
            {
                m_bMouseInside = 0;
                m_pMyCDC->bCrossDrawn = 0;
            }
        }
        OnLButtonDown_Draw(m_pMyCDC);
    }
    CScrollView::OnLButtonDown(nFlags, point);
}

void CTessaloomView::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_pMyCDC == nullptr)
        return;
    // The drag hold is released even when the gate is closed, so a press that took it never keeps
    // it.
    m_drag.Release();
    if (MouseGateOpen())
    {
        // The flag is cleared and the accelerators restored before the engine sees the release.
        EndPress();
        CallEngineAt(point, OnLButtonUp_Draw);
        if (m_pMyCDC->nToolMode == InputTool::MODE_BOX_ZOOM)
        {
            // The box has just been drawn: the engine changed the zoom and origin.
            {
                // The inner block ends this engine call before OnEditSelectNone runs.
                CEngineCall call(this, m_pMyCDC);
                MirrorZoomToWindow();
            }
            OnEditSelectNone();
        }
    }
    CScrollView::OnLButtonUp(nFlags, point);
}

void CTessaloomView::EndPress()
{
    if (m_pMyCDC->nInsertType == InputTool::INSERT_NONE)
        SuspendFrameAccelerators(FALSE);
    m_bLButtonDown = 0;
}

void CTessaloomView::OnCaptureChanged(CWnd* pWnd)
{
    // A dialog, a menu or another program took the mouse in the middle of a drag: the drag is dropped, as Esc drops
    // it, and the keys work again.
    if (m_drag.Lost(pWnd) && m_pMyCDC != nullptr && m_bLButtonDown)
    {
        // Cleared before the engine cancels, so later moves no longer keep the drag's cursor
        // shape.
        EndPress();
        CEngineCall call(this, m_pMyCDC);
        call.Prepare();
        CancelDrag_Draw(m_pMyCDC);
    }
    CScrollView::OnCaptureChanged(pWnd);
}

void CTessaloomView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_pMyCDC == nullptr)
        return;
    // A right press during a left drag only ends the drag, as a release would. The engine and the
    // base class never see the right press.
    if (m_bLButtonDown)
    {
        OnLButtonUp(nFlags, point);
        return;
    }
    // The context menu takes precedence. The engine gets the right press only when ShowContextMenu
    // returns false.
    if (MouseGateOpen() && !ShowContextMenu(nFlags, point))
        CallEngineAt(point, OnRButtonDown_Draw);
    CScrollView::OnRButtonDown(nFlags, point);
}

void CTessaloomView::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (m_pMyCDC == nullptr)
        return;
    if (MouseGateOpen())
        CallEngineAt(point, OnRButtonUp_Draw);
    CScrollView::OnRButtonUp(nFlags, point);
}

// Maps an insert kind to the command that restarts that outline tool. Any other kind gives 0,
// which callers skip.
UINT CTessaloomView::OutlineToolCommand(int nKind)
{
    switch (nKind)
    {
    case InputTool::INSERT_POLYLINE:
        return ID_TOOL_POLYLINE;
    case InputTool::INSERT_ELLIPSE:
        return ID_TOOL_ELLIPSE;
    case InputTool::INSERT_RECTANGLE:
        return ID_TOOL_RECTANGLE;
    case InputTool::INSERT_TEXT:
        return ID_TOOL_TEXT;
    case InputTool::INSERT_BRANCH:
        return ID_TOOL_BRANCH;
    case InputTool::INSERT_SATIN_ALTERNATE:
        return ID_TOOL_OPPOSITE_SIDES;
    case InputTool::INSERT_SATIN_RAILS:
        return ID_TOOL_DOUBLE_SIDES;
    case InputTool::INSERT_CENTRE_SATIN:
        return ID_TOOL_CENTRE_LINE;
    case InputTool::INSERT_FILL:
        return ID_TOOL_COMPOUND_FILL;
    case InputTool::INSERT_STAR:
        return ID_TOOL_STAR;
    case InputTool::INSERT_FILL_INNER:
        return ID_TOOL_RING;
    case InputTool::INSERT_APPLIQUE:
        return ID_TOOL_INLAY;
    default: return 0;
    }
}

// Acts only with an insert tool active, no picture edit and input step 0. From the run-line tool,
// Space returns to the outline tool in m_nOutlineKind. From manual stitch it does nothing. From
// any other tool it switches to auto stitch. The result is always 0.
int CTessaloomView::HandleSpaceKey(UINT nChar)
{
    if (nChar != KEY_SPACE || m_pMyCDC->bPictureEdit || m_pMyCDC->nInsertType <= 0 || m_pMyCDC->nInputStep != 0)
        return 0;
    UINT nCommand = 0;
    if (m_pMyCDC->nInsertType == InputTool::INSERT_RUN_LINE)
        nCommand = OutlineToolCommand(m_nOutlineKind);
    else if (m_pMyCDC->nInsertType != InputTool::INSERT_MANUAL_STITCH)
        nCommand = ID_TOOL_AUTO_STITCH;
    if (nCommand != 0)
        SendMessage(WM_COMMAND, nCommand, 0);
    return 0;
}

// Same guard as Space. From manual stitch, Enter returns to the outline tool. From the run line it
// does nothing. Any other tool switches to manual stitch.
int CTessaloomView::HandleEnterKey(UINT nChar)
{
    if (nChar != KEY_ENTER || m_pMyCDC->bPictureEdit || m_pMyCDC->nInsertType <= 0 || m_pMyCDC->nInputStep != 0)
        return 0;
    UINT nCommand = 0;
    if (m_pMyCDC->nInsertType == InputTool::INSERT_MANUAL_STITCH)
        nCommand = OutlineToolCommand(m_nOutlineKind);
    else if (m_pMyCDC->nInsertType != InputTool::INSERT_RUN_LINE)
        nCommand = ID_TOOL_MANUAL_STITCH;
    if (nCommand != 0)
        SendMessage(WM_COMMAND, nCommand, 0);
    return 0;
}

void CTessaloomView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pMyCDC == nullptr)
        return;
    // During a drag only Esc reaches the engine.
    if (!InputGateOpen() || (m_bLButtonDown && nChar != KEY_ESCAPE))
    {
        CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // Each handler ignores keys other than its own. SendMessage runs the tool command before the
    // engine receives the key below.
    HandleSpaceKey(nChar);
    HandleEnterKey(nChar);
    if (m_pMyCDC->bSlowShow)
        OnSlowStop();
    {
        CEngineCall call(this, m_pMyCDC);
        call.Prepare();
        call.SetCursor(call.ClientCursor());
        m_pMyCDC->nKey = static_cast<int>(nChar);
        OnKeyDown_Draw(m_pMyCDC);
        // The high bit of GetKeyState, read as a negative number, means Shift is held: Shift+Z
        // zooms out, Z alone zooms in. This happens after the engine has seen the key, still
        // inside the same call.
        if (nChar == 'Z')
        {
            if (::GetKeyState(VK_SHIFT) < 0)
                OnViewZoomOut();
            else
                OnViewZoomIn();
        }
    }
    CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CTessaloomView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pMyCDC == nullptr)
        return;
    // Mirrors OnKeyDown's gate: during a drag, only the release of Esc reaches the engine.
    if (InputGateOpen() && (!m_bLButtonDown || nChar == KEY_ESCAPE))
    {
        CEngineCall call(this, m_pMyCDC);
        call.Prepare();
        call.SetCursor(call.ClientCursor());
        m_pMyCDC->nKey = static_cast<int>(nChar);
        OnKeyUp_Draw(m_pMyCDC);
    }
    CScrollView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CTessaloomView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_pMyCDC == nullptr)
        return;
    {
        // Unlike the key handlers, there is no gate or Prepare here: every character reaches the
        // engine once a context exists.
        CEngineCall call(this, m_pMyCDC);
        m_pMyCDC->nKey = static_cast<int>(nChar);
        OnChar_Draw(m_pMyCDC);
    }
    CScrollView::OnChar(nChar, nRepCnt, nFlags);
}

void CTessaloomView::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_pMyCDC == nullptr)
        return;
    CWnd* pTop = GetTopLevelParent();
    // The engine sees moves only while the top-level window is active and the context is
    // initialised. The base class still gets every move.
    if (pTop == nullptr || ::GetActiveWindow() != pTop->m_hWnd || !m_pMyCDC->bInit)
    {
        CScrollView::OnMouseMove(nFlags, point);
        return;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    // The ruler marks follow only points inside the client area.
    if (rectClient.PtInRect(point))
        if (CChildFrame* pChild = GetChildFrame())
            pChild->MoveRulerMarks(point.x, point.y);
    {
        CEngineCall call(this, m_pMyCDC);
        call.Prepare();
        // EnterClientArea may set m_bMouseInside, so tracking can start on the same move. When a
        // stale mark was still drawn, this move only clears it, and tracking starts with the next
        // one.
        if (!m_bMouseInside)
            EnterClientArea(call, point);
        if (m_bMouseInside)
            TrackMouse(call, point);
    }
    CScrollView::OnMouseMove(nFlags, point);
}

void CTessaloomView::EnterClientArea(CEngineCall& call, CPoint point)
{
    if (m_pMyCDC->bCrossDrawn)
    {
        // The mark left from before goes first; the next move comes in.
        m_pMyCDC->bCrossDrawn = 0;
        if (m_pMyCDC->nInsertType == InputTool::INSERT_GUIDE_LINE || CrossHairOn(*m_pMyCDC) ||
            m_pMyCDC->nToolMode == InputTool::MODE_SELECT_GUIDES)
            OnMouseMove_Draw(m_pMyCDC);
        return;
    }
    // The entry point is kept in logical coordinates for the engine.
    su_dPOINT logic = call.ToLogic(point);
    m_pMyCDC->ptEnter.x = logic.x;
    m_pMyCDC->ptEnter.y = logic.y;
    if (m_pMyCDC->nInsertType == InputTool::INSERT_GUIDE_LINE)
    {
        m_pMyCDC->bCrossDrawn = 1;
        OnMouseMove_Draw(m_pMyCDC);
    }
    else if (CrossHairOn(*m_pMyCDC))
    {
        call.SetMouse(point);
        OnMouseMove_Draw(m_pMyCDC);
    }
    m_pMyCDC->bCrossDrawn = 1;
    m_bMouseInside = 1;
}

void CTessaloomView::TrackMouse(CEngineCall& call, CPoint point)
{
    call.SetMouse(point);
    // Copies the point that SetMouse has just converted.
    m_pMyCDC->ptCursor.x = m_pMyCDC->ptMouse.x;
    m_pMyCDC->ptCursor.y = m_pMyCDC->ptMouse.y;
    // The shape stays during a drag.
    SetViewCursor(m_bLButtonDown ? m_nCursorType : GetCursorType_Draw(m_pMyCDC));
    // A negative result means the cursor asks for no scrolling.
    int nDirection = OnMouseMove_Draw(m_pMyCDC);
    if (nDirection >= 0)
        AutoScroll(nDirection);
}

void CTessaloomView::AutoScroll(int nDirection)
{
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    // A direction of 8 or more scrolls nothing. The cursor is set back to where it is, and the
    // window is still repainted.
    if (nDirection < 8)
    {
        const AutoScrollStep& step = AUTO_SCROLL[nDirection];
        if (step.nHorz >= 0)
            SendMessage(WM_HSCROLL, MAKEWPARAM(step.nHorz, 0), 0);
        if (step.nVert >= 0)
            SendMessage(WM_VSCROLL, MAKEWPARAM(step.nVert, 0), 0);
        // One scroll line: the cursor stays over the same design point.
        ptCursor.x += step.dx * AUTOSCROLL_STEP;
        ptCursor.y += step.dy * AUTOSCROLL_STEP;
    }
    ::SetCursorPos(ptCursor.x, ptCursor.y);
    RepaintThisWindow();
}

void CTessaloomView::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    if (m_pMyCDC == nullptr)
        return;
    // On reaching the non-client area, the view forgets that the mouse was inside. It then sends a
    // move at client (0,0), so OnMouseMove goes through EnterClientArea for the mark.
    if (m_bMouseInside)
    {
        m_bMouseInside = 0;
        SendMessage(WM_MOUSEMOVE, 0, 0);
    }
    CScrollView::OnNcMouseMove(nHitTest, point);
}

int CTessaloomView::WheelDistance(int nSteps, short zDelta, bool bVertical)
{
    // A step count of -1 scrolls one device page: back when the wheel turns forward (zDelta > 0),
    // on otherwise.
    if (nSteps == -1)
    {
        int nPage = bVertical ? m_pageDev.cy : m_pageDev.cx;
        return zDelta > 0 ? -nPage : nPage;
    }
    int nBar = bVertical ? SB_VERT : SB_HORZ;
    int nPos = GetScrollPos(nBar);
    int nLimit = GetScrollLimit(nBar);
    // Each step is 100 units, kept within the bar's range. For example, 2 steps at position 950
    // with limit 1000 give 200, cut to 50.
    int nDistance = nSteps * 100;
    if (nDistance < -nPos)
        nDistance = -nPos;
    if (nDistance > nLimit - nPos)
        nDistance = nLimit - nPos;
    return nDistance;
}

BOOL CTessaloomView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (m_pMyCDC == nullptr || (nFlags & (MK_SHIFT | MK_CONTROL)) != 0)
        return FALSE;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // Points left of, above or below the window are refused. The view then reports the wheel as
    // unhandled.
    if (pt.x < rectWindow.left || pt.y < rectWindow.top || pt.y > rectWindow.bottom)
        return FALSE;
    // MulDiv rounds the result. One forward notch (zDelta 120) gives -2 steps, which is 200 units
    // up.
    int nSteps = ::MulDiv(-zDelta, 2, 120);
    // Within WHEEL_STRIP of the bottom edge, the wheel scrolls horizontally instead.
    bool bVertical = pt.y <= rectWindow.bottom - WHEEL_STRIP;
    // The bottom strip scrolls sideways; its right-hand corner does nothing.
    if (!bVertical && pt.x >= rectWindow.right - WHEEL_STRIP)
        return FALSE;
    int nDistance = WheelDistance(nSteps, zDelta, bVertical);
    BOOL bScrolled = OnScrollBy(bVertical ? CSize(0, nDistance) : CSize(nDistance, 0), TRUE);
    // When nothing scrolled, the engine is not touched and no repaint happens.
    if (!bScrolled)
        return FALSE;
    CEngineCall call(this, m_pMyCDC);
    // The new scroll origin is taken before Prepare. The engine's mouse point is then reset from
    // the cursor, so it matches the moved design.
    TakeScrollOrigin();
    call.Prepare();
    call.SetMouse(call.ClientCursor());
    RepaintThisWindow();
    return TRUE;
}
