// The view's gates and input handlers, checked against what reaches the engine: the context fields the view
// writes just before each engine call, and the engine's own answer (an insert tool's input step).
#include "ViewFixture.h"

#include "CChildFrame.h"
#include "Figora.h"
#include "InputTool.h"
#include "resource.h"

#include <functional>

namespace
{
// A client point well inside the view, used wherever a press or move just has to land in the
// drawing area.
const CPoint INSIDE(200, 150);
// A sentinel that no key code takes. A key that reaches the engine overwrites nKey, so nKey still
// equal to this proves the key was held back.
const int UNTOUCHED_KEY = -77;

// A scroll request the view sends itself, with its SB_ code.
ExpectedMessage Scroll(UINT message, UINT nCode)
{
    // The high word of wParam is zero, and the WParam flag asks the recorder to match wParam as
    // well as the message.
    return {message, Msg::Sent | Msg::WParam, MAKEWPARAM(nCode, 0)};
}

class ViewInputTest : public ViewFixture
{
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
        // Every test reads and writes the engine context through Context(m_pView), so it must
        // exist from the start.
        ASSERT_NE(m_pView->EngineContext(), nullptr);
    }

    // A press that reaches the engine starts a run line's input.
    bool PressReachesEngine()
    {
        // A run-line insert is set and the cursor preset to (-1, -1). The press counts as having
        // reached the engine when the engine wrote another cursor x or raised the input step above
        // zero.
        MYCDC& dc = Context(m_pView);
        dc.nInsertType = InputTool::INSERT_RUN_LINE;
        dc.ptCursor.x = dc.ptCursor.y = -1.0;
        Press(m_pView, INSIDE);
        return dc.ptCursor.x != -1.0 || dc.nInputStep > 0;
    }

    CTessaloomView* m_pView = nullptr;
};
}  // namespace

TEST_F(ViewInputTest, MouseGateAndReadyFlagHoldButtonsBack)
{
    struct Case
    {
        int nMouseGate;
        BYTE bInit;
        bool bReaches;
    } cases[] = {{0, 1, true}, {2, 1, true}, {1, 1, false}, {0, 0, false}};
    for (const Case& c : cases)
    {
        MYCDC& dc = Context(m_pView);
        dc.nMouseGate = c.nMouseGate;
        dc.bInit = c.bInit;
        EXPECT_EQ(PressReachesEngine(), c.bReaches) << "gate " << c.nMouseGate << " ready " << int(c.bInit);
        EXPECT_EQ(m_pView->IsLeftButtonDown(), c.bReaches);
        // Gate and ready flag are restored before the release. Esc (27) then goes straight to the
        // engine to cancel any run line begun, so the next case starts with no input pending. A
        // null pDC shows that this call left no device context behind.
        dc.bInit = 1;
        dc.nMouseGate = 0;
        Release(m_pView, INSIDE);
        dc.nKey = 27;
        OnKeyDown_Draw(&dc);
        EXPECT_EQ(dc.pDC, nullptr);
    }
}

TEST_F(ViewInputTest, RightPressDuringDragIsARelease)
{
    // Counts and closes any menu that opens. A right press while the left button is down must end
    // the drag without showing a context menu.
    CMenuDismisser menus;
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = InputTool::INSERT_NONE;
    Press(m_pView, INSIDE);
    ASSERT_TRUE(m_pView->IsLeftButtonDown());
    // wParam carries both button flags, as a real right press during a left drag would.
    m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON | MK_LBUTTON, MAKELPARAM(INSIDE.x, INSIDE.y));
    Pump();
    EXPECT_FALSE(m_pView->IsLeftButtonDown());
    EXPECT_EQ(menus.MenusSeen(), 0);
    EXPECT_EQ(dc.pDC, nullptr);
}

TEST_F(ViewInputTest, SecondLeftPressWithoutReleaseIsARelease)
{
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = InputTool::INSERT_RUN_LINE;
    Press(m_pView, INSIDE);
    // The step reached after the first press. A second press elsewhere without a release must end
    // the drag and add no point.
    const int nStep = dc.nInputStep;
    ASSERT_TRUE(m_pView->IsLeftButtonDown());
    Press(m_pView, INSIDE + CPoint(40, 0));
    EXPECT_FALSE(m_pView->IsLeftButtonDown());
    EXPECT_EQ(dc.nInputStep, nStep) << "the second press added no point";
}

TEST_F(ViewInputTest, OnlyEscReachesTheEngineDuringADrag)
{
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = InputTool::INSERT_NONE;
    Press(m_pView, INSIDE);
    ASSERT_TRUE(m_pView->IsLeftButtonDown());
    // Letters, Enter and Space go down and up while the left button is held; none may reach the
    // engine. The key-up lParam 0xC0000001 has the previous-state and transition bits set and a
    // repeat count of 1.
    for (UINT nKey : {UINT('A'), UINT(VK_RETURN), UINT(VK_SPACE), UINT('Z')})
    {
        dc.nKey = UNTOUCHED_KEY;
        m_pView->SendMessage(WM_KEYDOWN, nKey, 1);
        m_pView->SendMessage(WM_KEYUP, nKey, 0xC0000001);
        EXPECT_EQ(dc.nKey, UNTOUCHED_KEY) << nKey;
    }
    // Esc is the one key let through during a drag, and it arrives as 27.
    m_pView->SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(dc.nKey, 27);
    Release(m_pView, INSIDE);
}

TEST_F(ViewInputTest, ShortcutsParkedFromPressToReleaseWithoutInsertTool)
{
    MYCDC& dc = Context(m_pView);
    // With no insert tool, a press parks the frame's accelerators and the release gives them back.
    dc.nInsertType = InputTool::INSERT_NONE;
    ASSERT_EQ(m_pFrame->GetParkedAccelerators(), nullptr);
    Press(m_pView, INSIDE);
    EXPECT_NE(m_pFrame->GetParkedAccelerators(), nullptr);
    Release(m_pView, INSIDE);
    EXPECT_EQ(m_pFrame->GetParkedAccelerators(), nullptr);

    // The measuring tool: an active tool whose drag the engine does not report as input.
    dc.nInsertType = InputTool::INSERT_MEASURE;
    Press(m_pView, INSIDE);
    EXPECT_EQ(m_pFrame->GetParkedAccelerators(), nullptr) << "an active tool keeps the shortcuts";
    Release(m_pView, INSIDE);
}

TEST_F(ViewInputTest, SpaceAndEnterSwitchTools)
{
    // With insert type 8 Space repeats the last outline tool, with 7 Enter does. Type 13 sends
    // auto stitch on Space and manual stitch on Enter. Types -1 and 0 send nothing for either key.
    struct Case
    {
        int nInsertType;
        UINT nOutlineTool;  // the last outline tool started
        UINT nKey;
        UINT nCommand;  // 0: none
    } cases[] = {
        {8, ID_TOOL_COMPOUND_FILL, VK_SPACE, ID_TOOL_COMPOUND_FILL},
        {8, ID_TOOL_POLYLINE, VK_SPACE, ID_TOOL_POLYLINE},
        {7, ID_TOOL_COMPOUND_FILL, VK_SPACE, 0},
        {13, ID_TOOL_COMPOUND_FILL, VK_SPACE, ID_TOOL_AUTO_STITCH},
        {7, ID_TOOL_ELLIPSE, VK_RETURN, ID_TOOL_ELLIPSE},
        {8, ID_TOOL_ELLIPSE, VK_RETURN, 0},
        {13, ID_TOOL_COMPOUND_FILL, VK_RETURN, ID_TOOL_MANUAL_STITCH},
        {-1, ID_TOOL_COMPOUND_FILL, VK_SPACE, 0},
        {0, ID_TOOL_COMPOUND_FILL, VK_RETURN, 0},
    };
    MYCDC& dc = Context(m_pView);
    // Before any outline tool Space starts the first, 对边.
    dc.nInsertType = InputTool::INSERT_RUN_LINE;
    {
        // The recorder notes only WM_COMMAND sent to the view. Before any outline tool has been
        // started, Space must send ID_TOOL_OPPOSITE_SIDES.
        CMessageRecorder recorder(m_pView->m_hWnd, {WM_COMMAND});
        m_pView->SendMessage(WM_KEYDOWN, VK_SPACE, 1);
        EXPECT_TRUE(recorder.Matches({{WM_COMMAND, Msg::Sent | Msg::WParam, ID_TOOL_OPPOSITE_SIDES}}));
    }
    for (const Case& c : cases)
    {
        // Sending the outline tool's command first makes it the last outline tool started. The
        // insert type is written afterwards, so the case's value is the one the key meets.
        m_pView->SendMessage(WM_COMMAND, c.nOutlineTool, 0);
        dc.nInsertType = c.nInsertType;
        MessageSequence expected;
        // A case with command 0 expects an empty sequence: the key must send no command at all.
        if (c.nCommand != 0)
            expected.push_back({WM_COMMAND, Msg::Sent | Msg::WParam, c.nCommand});
        {
            CMessageRecorder recorder(m_pView->m_hWnd, {WM_COMMAND});
            m_pView->SendMessage(WM_KEYDOWN, c.nKey, 1);
            EXPECT_TRUE(recorder.Matches(expected))
                << "insert " << c.nInsertType << " outline tool " << c.nOutlineTool << " key " << c.nKey;
        }
        // Esc through the engine after each case, so no tool input carries into the next.
        dc.nKey = 27;
        OnKeyDown_Draw(&dc);
    }
}

TEST_F(ViewInputTest, SpaceWaitsForTheInputStepAndPictureEdit)
{
    MYCDC& dc = Context(m_pView);
    const struct
    {
        UINT nKey;
        int nInputStep;
        int bPictureEdit;
    } cases[] = {{VK_SPACE, 1, 0}, {VK_RETURN, 0, 1}};
    for (const auto& c : cases)
    {
        dc.nInsertType = 13;
        dc.nInputStep = c.nInputStep;
        dc.bPictureEdit = c.bPictureEdit;
        {
            CMessageRecorder recorder(m_pView->m_hWnd, {WM_COMMAND});
            m_pView->SendMessage(WM_KEYDOWN, c.nKey, 1);
            EXPECT_TRUE(recorder.Matches({})) << "key " << c.nKey;
        }
        // Step and picture editing are cleared before Esc, so the next case starts from the plain
        // insert type.
        dc.nInputStep = 0;
        dc.bPictureEdit = 0;
        Key(m_pView, VK_ESCAPE);
    }
}

TEST_F(ViewInputTest, AutoScrollDirectionsScrollAndMoveTheCursor)
{
    CRect rect;
    m_pView->GetClientRect(&rect);
    // A point 2 pixels from a client edge lies in the zone where a drag asks for auto-scroll.
    const int w = rect.Width(), h = rect.Height(), EDGE = 2;
    // Where the drag comes: near an edge or corner the engine asks for the scroll of that direction.
    struct Case
    {
        CPoint point;
        MessageSequence scrolls;
        int dx;
        int dy;
    } cases[] = {
        {{EDGE, h / 2}, {Scroll(WM_HSCROLL, SB_LINELEFT)}, 50, 0},
        {{w - EDGE, h / 2}, {Scroll(WM_HSCROLL, SB_LINERIGHT)}, -50, 0},
        {{w / 2, EDGE}, {Scroll(WM_VSCROLL, SB_LINEUP)}, 0, 50},
        {{w / 2, h - EDGE}, {Scroll(WM_VSCROLL, SB_LINEDOWN)}, 0, -50},
        {{EDGE, EDGE}, {Scroll(WM_HSCROLL, SB_LINELEFT), Scroll(WM_VSCROLL, SB_LINEUP)}, 50, 50},
        {{w - EDGE, EDGE}, {Scroll(WM_HSCROLL, SB_LINERIGHT), Scroll(WM_VSCROLL, SB_LINEUP)}, -50, 50},
        {{w - EDGE, h - EDGE}, {Scroll(WM_HSCROLL, SB_LINERIGHT), Scroll(WM_VSCROLL, SB_LINEDOWN)}, -50, -50},
        {{EDGE, h - EDGE}, {Scroll(WM_HSCROLL, SB_LINELEFT), Scroll(WM_VSCROLL, SB_LINEDOWN)}, 50, -50},
        {{w / 2, h / 2}, {}, 0, 0},
    };
    // A rubber band from the middle, with the select tool.
    m_pView->SendMessage(WM_COMMAND, ID_TOOL_SELECT, 0);
    const CPoint middle(w / 2, h / 2);
    Move(m_pView, middle);
    // A press in the middle with the select tool starts a rubber band that stays held through
    // every case, each move carrying MK_LBUTTON.
    Press(m_pView, middle);
    for (const Case& c : cases)
    {
        ::SetCursorPos(400, 400);
        // The real cursor is put at screen (400, 400) before each move. Its shift is then measured
        // from a known place, whatever client point the synthetic move names.
        CPoint before;
        ::GetCursorPos(&before);
        {
            CMessageRecorder recorder(m_pView->m_hWnd, {WM_HSCROLL, WM_VSCROLL});
            Move(m_pView, c.point, MK_LBUTTON);
            EXPECT_TRUE(recorder.Matches(c.scrolls)) << "at " << c.point.x << ", " << c.point.y;
        }
        CPoint after;
        ::GetCursorPos(&after);
        EXPECT_EQ(after.x - before.x, c.dx) << "at " << c.point.x << ", " << c.point.y;
        EXPECT_EQ(after.y - before.y, c.dy) << "at " << c.point.x << ", " << c.point.y;
    }
    Release(m_pView, middle);
}

TEST_F(ViewInputTest, EveryHandlerLeavesNoDeviceContext)
{
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = InputTool::INSERT_RUN_LINE;
    // Each handler the view has is run once while a run-line insert is active. After each one, pDC
    // must be null.
    const UINT messages[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                             WM_RBUTTONUP, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_MOUSEWHEEL, WM_NCMOUSEMOVE};
    for (UINT nMessage : messages)
    {
        // Key messages carry 'A', the wheel turns one notch down (-120) in the high word, and the
        // rest get zero.
        WPARAM wParam = nMessage == WM_KEYDOWN || nMessage == WM_KEYUP || nMessage == WM_CHAR ? 'A' : 0;
        if (nMessage == WM_MOUSEWHEEL)
            wParam = MAKEWPARAM(0, -120);
        m_pView->SendMessage(nMessage, wParam, MAKELPARAM(INSIDE.x, INSIDE.y));
        EXPECT_EQ(dc.pDC, nullptr) << "message " << nMessage;
    }
    // Esc ends the run-line input the press and double-click started.
    m_pView->SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(dc.pDC, nullptr);
}

TEST_F(ViewInputTest, MouseMovesLeakNoGdiObjects)
{
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = InputTool::INSERT_NONE;
    // Twenty moves and a Pump come first, so any GDI objects the first moves create already exist
    // when the count is taken.
    for (int i = 0; i < 20; ++i)
        Move(m_pView, INSIDE + CPoint(i, i));
    Pump();
    const DWORD dwBefore = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
    // A thousand moves spread over a 200 × 150 pixel area must leave the process's GDI object
    // count exactly unchanged.
    for (int i = 0; i < 1000; ++i)
        Move(m_pView, INSIDE + CPoint(i % 200, (i * 7) % 150));
    Pump();
    EXPECT_EQ(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), dwBefore);
    EXPECT_EQ(dc.pDC, nullptr);
}

TEST_F(ViewInputTest, MouseMovesTrackTheCursorInLogicalUnits)
{
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = InputTool::INSERT_NONE;
    // Without the cross-hair, whose mark the engine keeps drawing on every move it is handed.
    dc.nDisplaySwitchHigh[3] = 0;
    Move(m_pView, INSIDE);
    // Two moves, so the view counts the mouse as inside before the measured one.
    Move(m_pView, INSIDE + CPoint(10, 0));
    ASSERT_TRUE(m_pView->IsMouseInside());
    const double dFirst = dc.ptMouse.x;
    Move(m_pView, INSIDE + CPoint(110, 0));
    // 100 pixels of movement equal 100 / dZoom logical units; at zoom 2 that is 50.
    EXPECT_NEAR(dc.ptMouse.x - dFirst, 100 / dc.dZoom, 1e-6);
    EXPECT_EQ(dc.ptCursor.x, dc.ptMouse.x);
    // A non-client move on the caption tells the view the mouse has left its client area.
    m_pView->SendMessage(WM_NCMOUSEMOVE, HTCAPTION, 0);
    // The move it sends runs the entry branch, which only takes the old mark away this time.
    EXPECT_FALSE(m_pView->IsMouseInside());
    Move(m_pView, INSIDE);
    EXPECT_TRUE(m_pView->IsMouseInside()) << "the next move comes in";
}

TEST_F(ViewInputTest, WheelScrollsAndClampsAtTheTop)
{
    CRect rectWindow;
    m_pView->GetWindowRect(&rectWindow);
    const CPoint middle = rectWindow.CenterPoint();
    MYCDC& dc = Context(m_pView);
    m_pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    // WM_MOUSEWHEEL carries screen coordinates, hence the window rectangle's centre. One notch
    // down (-120) from the top scrolls 200 positions and moves the origin by 200 / dZoom units.
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(middle.x, middle.y));
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), 200);
    EXPECT_NEAR(dc.ptOrigin.y, 200 / dc.dZoom, 1e-6);
    // Three notches up (+360) would go 600 positions back from 200; the position stops at 0.
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 360), MAKELPARAM(middle.x, middle.y));
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), 0) << "stops at the top";
    for (int i = 0; i < 10; ++i)
        m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(middle.x, middle.y));
    const int nDown = m_pView->GetScrollPos(SB_VERT);
    // After ten notches down, half a notch up (60) is expected to scroll back by one page,
    // m_pageDev.cy, and no further than zero.
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 60), MAKELPARAM(middle.x, middle.y));
    const int nPage = m_pView->m_pageDev.cy;
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), nDown > nPage ? nDown - nPage : 0) << "half a notch up: a page";
    m_pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    const int nHorz = m_pView->GetScrollPos(SB_HORZ);
    // Five pixels above the window's bottom is the horizontal strip, where a notch scrolls
    // sideways by 200. Five pixels in from both right and bottom is the corner, where nothing
    // scrolls.
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(middle.x, rectWindow.bottom - 5));
    EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), nHorz + 200) << "the bottom strip scrolls sideways";
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(rectWindow.right - 5, rectWindow.bottom - 5));
    EXPECT_EQ(m_pView->GetScrollPos(SB_HORZ), nHorz + 200) << "the corner does nothing";
    // With Shift or Ctrl held, the wheel must leave the vertical position at the top where SB_TOP
    // put it.
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(middle.x, middle.y));
    m_pView->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -120), MAKELPARAM(middle.x, middle.y));
    EXPECT_EQ(m_pView->GetScrollPos(SB_VERT), 0) << "Shift and Ctrl do nothing";
    EXPECT_EQ(dc.pDC, nullptr);
}

TEST_F(ViewInputTest, BoxZoomAppliesOnReleaseAndReturnsToTheSavedTool)
{
    MYCDC& dc = Context(m_pView);
    dc.nInsertType = InputTool::INSERT_NONE;
    // Mode 3 is set as the tool to return to. The zoom-box command switches to mode 1 and must
    // remember the 3.
    dc.nToolMode = 3;
    m_pView->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_BOX, 0);
    ASSERT_EQ(dc.nToolMode, 1);
    const double dZoom = dc.dZoom;
    Move(m_pView, CPoint(100, 100));
    Press(m_pView, CPoint(100, 100));
    // A 100 × 80 pixel box is smaller than the window, so applying it on release makes the zoom
    // larger.
    Move(m_pView, CPoint(200, 180), MK_LBUTTON);
    Release(m_pView, CPoint(200, 180));
    Pump();
    EXPECT_GT(dc.dZoom, dZoom) << "a box smaller than the window zooms in";
    EXPECT_EQ(dc.nToolMode, 3) << "back to the reshape tool";
    int nMin = 0, nMax = 0;
    m_pView->GetScrollRange(SB_VERT, &nMin, &nMax);
    // The vertical scroll range's maximum is the zoom times SCROLL_EXTENT, truncated to int by the
    // cast.
    EXPECT_EQ(nMax, static_cast<int>(dc.dZoom * CTessaloomView::SCROLL_EXTENT));
    EXPECT_EQ(dc.pDC, nullptr);
    // Back to mode 0 so nothing after this test inherits the reshape tool.
    dc.nToolMode = 0;
}

namespace
{
// A fill in the middle of the view, the select tool, nothing selected; its box read back from the engine.
class ViewDragTest : public ViewInputTest
{
protected:
    void SetUp() override
    {
        ViewInputTest::SetUp();
        // Four clicks outline a 200-pixel square from (200, 150) to (400, 350). Its centre, (300,
        // 250), is where the drag tests press.
        DrawClicked(m_pView, InputTool::INSERT_FILL, {{200, 150}, {400, 150}, {400, 350}, {200, 350}});
        Key(m_pView, VK_RETURN);  // no further outline: the fill is made
        m_pView->SendMessage(WM_COMMAND, ID_TOOL_SELECT, 0);
        // Cleared so each test begins with nothing selected.
        CancelOtherObjSelected_Draw(&Context(m_pView));
        Pump();
    }
    // Select All is used so GetObjCommon_Draw can read the fill's box. The selection is cleared
    // again only if nothing was selected before; otherwise everything stays selected afterwards.
    OBJ_COMMON Box()
    {
        MYCDC& dc = Context(m_pView);
        const bool bSelected = IsSelSomeObjs(&dc);
        m_pView->SendMessage(WM_COMMAND, ID_SELECT_ALL, 0);
        OBJ_COMMON common;
        EXPECT_TRUE(GetObjCommon_Draw(&dc, common));
        if (!bSelected)
            CancelOtherObjSelected_Draw(&dc);
        return common;
    }
    // Only dX and dY are compared, and exactly, so any move of the fill makes them differ.
    static bool SameBox(const OBJ_COMMON& a, const OBJ_COMMON& b) { return a.dX == b.dX && a.dY == b.dY; }
    // The press ended: no drag, the mouse free, the frame's shortcuts back.
    void ExpectPressOver(const char* pszCase)
    {
        EXPECT_FALSE(m_pView->IsLeftButtonDown()) << pszCase;
        EXPECT_EQ(::GetCapture(), nullptr) << pszCase;
        EXPECT_EQ(m_pFrame->GetParkedAccelerators(), nullptr) << pszCase;
    }
    // Turns a client point into a screen point for the helpers that drive the real pointer.
    CPoint OnScreen(CPoint client) const
    {
        m_pView->ClientToScreen(&client);
        return client;
    }
};
}  // namespace

// Every tool's press holds the mouse until its release.
TEST_F(ViewInputTest, EveryToolsPressHoldsTheMouseToItsRelease)
{
    struct Case
    {
        const char* pszTool;
        int nInsertType;
        int nToolMode;
    } cases[] = {{"select", InputTool::INSERT_NONE, InputTool::MODE_SELECT},
                 {"box zoom", InputTool::INSERT_NONE, InputTool::MODE_BOX_ZOOM},
                 {"reshape", InputTool::INSERT_NONE, InputTool::MODE_RESHAPE},
                 {"split", InputTool::INSERT_NONE, InputTool::MODE_SPLIT},
                 {"stretch copy", InputTool::INSERT_NONE, InputTool::MODE_STRETCH_COPY},
                 {"envelope", InputTool::INSERT_NONE, InputTool::MODE_ENVELOPE_WAVE},
                 {"measure", InputTool::INSERT_MEASURE, InputTool::MODE_SELECT},
                 {"angle line", InputTool::INSERT_ANGLE_LINE, InputTool::MODE_ANGLE_LINE},
                 {"guide line", InputTool::INSERT_GUIDE_LINE, InputTool::MODE_SELECT},
                 {"compound fill", InputTool::INSERT_FILL, InputTool::MODE_SELECT}};
    MYCDC& dc = Context(m_pView);
    for (const Case& c : cases)
    {
        dc.nInsertType = c.nInsertType;
        dc.nToolMode = c.nToolMode;
        Press(m_pView, INSIDE);
        // Capture must belong to the view right after the press and be gone after the release, for
        // each tool and mode pairing.
        EXPECT_EQ(::GetCapture(), m_pView->m_hWnd) << c.pszTool;
        Move(m_pView, INSIDE + CPoint(30, 20), MK_LBUTTON);
        Release(m_pView, INSIDE + CPoint(30, 20));
        EXPECT_EQ(::GetCapture(), nullptr) << c.pszTool;
        dc.nKey = 15;
        OnKeyDown_Draw(&dc);
    }
    // Insert type and mode go back to the select tool after the loop.
    dc.nInsertType = InputTool::INSERT_NONE;
    dc.nToolMode = InputTool::MODE_SELECT;
}

// A drag of the fill released with the real pointer anywhere (over the view's own scroll bars, the ruler, the frame's
// status bar) ends there: the fill is dropped, the keys work, and the next click moves nothing.
TEST_F(ViewDragTest, ADragReleasedAnywhereEndsThere)
{
    struct Case
    {
        const char* pszWhere;
        // Each point is computed when its case runs, from the current window rectangles.
        std::function<CPoint()> where;  // screen point
    } cases[] = {
        {"the view's vertical scroll bar",
         [this] {
             CRect rect;
             m_pView->GetWindowRect(&rect);
             // Half the system scroll-bar width in from the window's right edge lands on the
             // middle of the vertical scroll bar.
             return CPoint(rect.right - ::GetSystemMetrics(SM_CXVSCROLL) / 2, rect.top + 250);
         }},
        {"the view's horizontal scroll bar",
         [this] {
             CRect rect;
             m_pView->GetWindowRect(&rect);
             return CPoint(rect.left + 450, rect.bottom - ::GetSystemMetrics(SM_CYHSCROLL) / 2);
         }},
        {"the ruler",
         [this] {
             // The ruler belongs to the view's child frame, so it is reached through the parent
             // frame.
             CVornRulerBar& ruler = static_cast<CChildFrame*>(m_pView->GetParentFrame())->GetHorizontalRuler();
             CRect rect;
             ruler.GetWindowRect(&rect);
             return CPoint(rect.left + 450, rect.CenterPoint().y);
         }},
        {"the status bar",
         [this] {
             CRect rect;
             m_pFrame->GetStatusBar().GetWindowRect(&rect);
             return CPoint(rect.left + 450, rect.CenterPoint().y);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszWhere);
        const MYCDC& dc = Context(m_pView);
        const double dZoom = dc.dZoom, x = dc.ptOrigin.x, y = dc.ptOrigin.y;
        const OBJ_COMMON before = Box();
        // The drag starts at the fill's centre, turned into screen coordinates, and ends at the
        // case's point through the real pointer.
        DragWithPointerQueued(OnScreen(CPoint(300, 250)), c.where());
        Pump();
        ExpectPressOver(c.pszWhere);
        const OBJ_COMMON dropped = Box();
        EXPECT_FALSE(SameBox(dropped, before)) << "the fill is dropped where the drag ended";
        // A click at (40, 40), outside the fill, must not move the dropped fill.
        ClickAt(OnScreen(CPoint(40, 40)));
        Pump();
        EXPECT_TRUE(SameBox(Box(), dropped)) << "the next click moves nothing";
        // Undo reverses the drop. GoBackTo restores the zoom and origin saved at the case's start
        // in case the release scrolled the view, so every case starts from the same box and view.
        m_pView->SendMessage(WM_COMMAND, ID_UNDO, 0);
        GoBackTo(m_pView, dZoom, x, y);
        CancelOtherObjSelected_Draw(&Context(m_pView));
        Pump();
        EXPECT_TRUE(SameBox(Box(), before));
    }
}

// The mouse taken away in the middle of a drag (a dialog or menu coming up, another window, the frame disabled by a
// modal dialog): the drag is dropped as Esc drops it, and neither the late release nor the next click moves the
// fill.
TEST_F(ViewDragTest, ADragWhoseMouseIsTakenAwayIsDropped)
{
    struct Case
    {
        const char* pszHow;
        std::function<void()> take;
    } cases[] = {
        {"WM_CANCELMODE", [this] { m_pView->SendMessage(WM_CANCELMODE, 0, 0); }},
        {"another window takes the mouse", [this] { m_pFrame->GetStatusBar().SetCapture(); }},
        {"the frame disabled by a modal dialog",
         [this] {
             m_pFrame->EnableWindow(FALSE);
             m_pFrame->EnableWindow(TRUE);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszHow);
        const OBJ_COMMON before = Box();
        const CPoint from(300, 250), to(380, 300);
        Move(m_pView, from);
        Press(m_pView, from);
        Move(m_pView, to, MK_LBUTTON);
        // The view must hold the capture before the mouse is taken away.
        ASSERT_EQ(::GetCapture(), m_pView->m_hWnd);
        c.take();
        ::ReleaseCapture();
        // ReleaseCapture just before this clears a capture the status bar may have taken. The
        // press must already count as over.
        ExpectPressOver(c.pszHow);
        // The late release at the drag's end must not drop the fill, and neither must the click
        // that follows.
        Release(m_pView, to);
        EXPECT_TRUE(SameBox(Box(), before)) << "the late release drops nothing";
        Press(m_pView, CPoint(40, 40));
        Release(m_pView, CPoint(40, 40));
        EXPECT_TRUE(SameBox(Box(), before)) << "nor does the next click";
        ExpectPressOver(c.pszHow);
    }
}
