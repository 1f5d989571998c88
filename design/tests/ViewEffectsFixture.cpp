/*
 * Drives the real frame and design view for the effect tests: tool commands and synthetic clicks
 * and keys draw objects, the modal hook hands any effect sheet that opens to a caller's callback,
 * and the toolbars are read after a forced idle update. SetUp installs the hook and TearDown
 * removes it, failing the test if the hook timed out, so each drive callback must close its sheet.
 * Each drawing helper ends with EndTool, which leaves the context's insert type at -1.
 */
#include "ViewEffectsFixture.h"

#include "Figora.h"
#include "InputTool.h"
#include "resource.h"

namespace
{
// Key code EndTool stores in the context before calling OnKeyDown_Draw.
const int KEY_END_TOOL = 15;
}  // namespace

void ViewEffectsFixture::SetUp()
{
    ViewFixture::SetUp();
    AfxSetModalHook(&m_hook);
}

void ViewEffectsFixture::TearDown()
{
    AfxSetModalHook(nullptr);
    // Checked after the hook is detached, so no further idle callback can change it.
    EXPECT_FALSE(m_hook.m_bTimedOut) << "a sheet was left open";
    ViewFixture::TearDown();
}

bool ViewEffectsFixture::RunEffectSheet(const std::function<void()>& command,
                                        const std::function<void(CEffectSheet&)>& drive)
{
    bool bShown = false;
    // Only a modal sheet whose object is a CEffectSheet is handed to drive; other modal windows
    // are left alone.
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        if (info.nKind != afxModalSheet || info.pObject == nullptr || !info.pObject->IsKindOf(RUNTIME_CLASS(CEffectSheet)))
            return;
        bShown = true;
        ::SetForegroundWindow(info.hWnd);
        // Lets the sheet process its pending messages before drive works its controls.
        Pump();
        drive(*static_cast<CEffectSheet*>(info.pObject));
    };
    // The sheet's modal loop runs inside command, so drive is called from within this call.
    command();
    Pump();
    // Cleared before returning, since the lambda holds references to this frame's locals.
    m_hook.m_onIdle = nullptr;
    return bShown;
}

bool ViewEffectsFixture::RunEffectSheet(CTessaloomView* pView, const std::function<void(CEffectSheet&)>& drive)
{
    return RunEffectSheet([pView] { pView->SendMessage(WM_COMMAND, ID_STITCH_EFFECTS, 0); }, drive);
}

void ViewEffectsFixture::Click(CTessaloomView* pView, CPoint point)
{
    Move(pView, point);
    Press(pView, point);
    Release(pView, point);
    Pump();
}

void ViewEffectsFixture::EndTool(CTessaloomView* pView)
{
    MYCDC& dc = Context(pView);
    dc.nKey = KEY_END_TOOL;
    OnKeyDown_Draw(&dc);
    // Resets the insert type so the next helper starts with no tool active.
    dc.nInsertType = -1;
    Pump();
}

void ViewEffectsFixture::DrawSatinRails(CTessaloomView* pView, CPoint start, int nLength, int nWidth)
{
    pView->SendMessage(WM_COMMAND, ID_TOOL_DOUBLE_SIDES, 0);
    // On failure ASSERT_EQ returns from this helper, and nothing is drawn.
    ASSERT_EQ(Context(pView).nInsertType, InputTool::INSERT_SATIN_RAILS);
    for (int nRail = 0; nRail < 2; ++nRail)
    {
        // Rail B lies nWidth below rail A; with the defaults, from start+(0,40) to start+(240,40).
        const CPoint offset(0, nRail * nWidth);
        Click(pView, start + offset);
        Click(pView, start + offset + CPoint(nLength, 0));
        Key(pView, VK_RETURN);
        Pump();
    }
    EndTool(pView);
}

void ViewEffectsFixture::DrawSatinRungs(CTessaloomView* pView, CPoint start, int nLength, int nWidth)
{
    pView->SendMessage(WM_COMMAND, ID_TOOL_OPPOSITE_SIDES, 0);
    // Rungs at x = 0, nLength/2 and nLength, for example 0, 150 and 300, each running from y to
    // y+nWidth.
    for (int x : {0, nLength / 2, nLength})
    {
        Click(pView, start + CPoint(x, 0));
        Click(pView, start + CPoint(x, nWidth));
    }
    Key(pView, VK_RETURN);
    Pump();
    EndTool(pView);
}

void ViewEffectsFixture::DrawRegion(CTessaloomView* pView, const std::vector<std::vector<CPoint>>& outlines)
{
    pView->SendMessage(WM_COMMAND, ID_TOOL_COMPOUND_FILL, 0);
    for (const std::vector<CPoint>& outline : outlines)
    {
        for (const CPoint& point : outline)
            Click(pView, point);
        Key(pView, VK_RETURN);
        Pump();
    }
    // This Enter, after the last outline's own Enter, ends the compound fill.
    Key(pView, VK_RETURN);
    Pump();
    EndTool(pView);
}

void ViewEffectsFixture::DrawCentreSatin(CTessaloomView* pView, std::initializer_list<CPoint> points)
{
    // The insert type is set directly because no menu command is sent for this tool.
    Context(pView).nInsertType = InputTool::INSERT_CENTRE_SATIN;
    for (const CPoint& point : points)
        Click(pView, point);
    Key(pView, VK_RETURN);
    Pump();
    EndTool(pView);
}

STITCH_EFFECT ViewEffectsFixture::SelectedEffect(CTessaloomView* pView)
{
    int nType = -1;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    EXPECT_TRUE(GetObjProperty_Draw(&Context(pView), nType, state, fill, effect));
    return effect;
}

void ViewEffectsFixture::UpdateBars()
{
    // The frame first, then every descendant, so each toolbar refreshes its buttons' enabled and
    // checked states.
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    m_pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

bool ViewEffectsFixture::IsButtonEnabled(UINT nBar, UINT nCommand)
{
    return m_pFrame->GetToolBar(nBar)->GetToolBarCtrl().IsButtonEnabled(static_cast<int>(nCommand)) != FALSE;
}

bool ViewEffectsFixture::IsButtonChecked(UINT nBar, UINT nCommand)
{
    return m_pFrame->GetToolBar(nBar)->GetToolBarCtrl().IsButtonChecked(static_cast<int>(nCommand)) != FALSE;
}

void ViewEffectsFixture::RightClickButton(UINT nBar, UINT nCommand)
{
    CToolBar& bar = *m_pFrame->GetToolBar(nBar);
    CRect rect;
    ASSERT_TRUE(bar.GetToolBarCtrl().GetItemRect(bar.CommandToIndex(nCommand), &rect));
    ::PostMessageW(bar.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
}

void ViewEffectsFixture::Click(HWND hButton)
{
    ::SetFocus(hButton);
    ::SendMessageW(hButton, BM_CLICK, 0, 0);
    Pump();
}
