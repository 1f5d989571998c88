// Message maps, creation, reflection, command routing and the handle map, on real windows.
#include "CMessageRecorder.h"
#include "MessagePump.h"
#include "ModalScript.h"
#include "TestApp.h"
#include "WinTestsRes.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Formats into a 256-character buffer; longer results are cut to 255 characters.
std::wstring Format(LPCWSTR pszFormat, ...)
{
    wchar_t sz[256];
    va_list args;
    va_start(args, pszFormat);
    _vsnwprintf(sz, 255, pszFormat, args);
    va_end(args);
    // _vsnwprintf does not terminate a string it had to cut, so the last slot is set here.
    sz[255] = 0;
    return sz;
}

// A window of a class the program registered with DefWindowProc, as the main frame's class is.
LPCWSTR DefProcClass()
{
    // Registered once, on the first call; later calls return the same class name.
    static LPCWSTR s_pszClass = [] {
        WNDCLASSW wc{};
        // CS_DBLCLKS makes the class receive double-click messages.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = ::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(NULL);
        wc.lpszClassName = L"SorvaneTestDefProc";
        ::RegisterClassW(&wc);
        return wc.lpszClassName;
    }();
    return s_pszClass;
}

// Each range is inclusive: commands 200 to 248, and control clicks 300 to 347, which covers the
// fixture's button 320.
const UINT ID_SINGLE = 100;
const UINT ID_RANGE_FIRST = 200;
const UINT ID_RANGE_LAST = 248;
const UINT ID_RADIO_FIRST = 300;
const UINT ID_RADIO_LAST = 347;
const UINT ID_LIST = 500;
// A private message above WM_APP, handled through ON_MESSAGE.
const UINT WM_PRIVATE = WM_APP + 5;

// Records the messages its window procedure gets and each handler call with its decoded arguments.
class CRecordingWnd : public CWnd
{
public:
    // Filled in WindowProc before dispatch, so it holds every message the window gets, handled or
    // not.
    CMessageRecorder m_received;
    std::vector<std::wstring> m_calls;
    // Returned from OnCreate; -1 refuses the creation.
    int m_nCreateResult = 0;
    LPVOID m_lpCreateParams = NULL;
    // Returned by OnCtlColor so the tests can compare the result with this handle; deleted with
    // the object.
    HBRUSH m_hBrush = ::CreateSolidBrush(RGB(1, 2, 3));

    ~CRecordingWnd() override { ::DeleteObject(m_hBrush); }

    // Empty string when nothing was called.
    std::wstring Last() const { return m_calls.empty() ? L"" : m_calls.back(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_received.Add(m_hWnd, message, wParam, lParam);
        // The base WindowProc dispatches through the message map, so recording does not stop the
        // handlers.
        return CWnd::WindowProc(message, wParam, lParam);
    }

    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        // The last argument of CreateEx arrives here; the fixture passes &m_nParam.
        m_lpCreateParams = lpcs->lpCreateParams;
        m_calls.push_back(L"create");
        return m_nCreateResult;
    }
    // Each handler pushes exactly one entry, which the tests check per message.
    afx_msg void OnSize(UINT nType, int cx, int cy) { m_calls.push_back(Format(L"size %u %d %d", nType, cx, cy)); }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { m_calls.push_back(Format(L"timer %u", (unsigned)nIDEvent)); }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_calls.push_back(Format(L"keydown %u %u %u", nChar, nRepCnt, nFlags));
    }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_calls.push_back(Format(L"char %u %u %u", nChar, nRepCnt, nFlags));
    }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        m_calls.push_back(Format(L"lbuttondown %u %ld %ld", nFlags, point.x, point.y));
    }
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point)
    {
        m_calls.push_back(Format(L"rbuttonup %u %ld %ld", nFlags, point.x, point.y));
    }
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
    {
        m_calls.push_back(Format(L"wheel %u %d %ld %ld", nFlags, zDelta, pt.x, pt.y));
        // TRUE becomes the result of WM_MOUSEWHEEL.
        return TRUE;
    }
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        // 1 when the message came from a scroll bar control, 0 for the window's own scroll bar.
        m_calls.push_back(Format(L"hscroll %u %u %d", nSBCode, nPos, pScrollBar != NULL));
    }
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos)
    {
        // 1 when the menu is asked for over this window itself.
        m_calls.push_back(Format(L"context %d %ld %ld", pWnd == this, pos.x, pos.y));
    }
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) { m_calls.push_back(Format(L"show %d %u", bShow, nStatus)); }
    afx_msg void OnCaptureChanged(CWnd* pWnd)
    {
        // -1 when no window gained the capture.
        m_calls.push_back(Format(L"capturechanged %d", pWnd != NULL ? pWnd->GetDlgCtrlID() : -1));
    }
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        m_calls.push_back(Format(L"erase %d", pDC != NULL && pDC->GetSafeHdc() != NULL));
        return TRUE;
    }
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd* pWnd, UINT nCtlColor)
    {
        // nCtlColor is the CTLCOLOR_ kind: CTLCOLOR_EDIT is 1 and CTLCOLOR_STATIC 6.
        m_calls.push_back(Format(L"ctlcolor %u %d", nCtlColor, pWnd != NULL));
        return m_hBrush;
    }
    afx_msg void OnSingle() { m_calls.push_back(L"single"); }
    afx_msg void OnRange(UINT nID) { m_calls.push_back(Format(L"range %u", nID)); }
    afx_msg void OnRadio(UINT nID) { m_calls.push_back(Format(L"radio %u", nID)); }
    afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult)
    {
        // The 7 written through pResult becomes the result of WM_NOTIFY.
        m_calls.push_back(Format(L"click %u", (unsigned)pNMHDR->idFrom));
        *pResult = 7;
    }
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
    {
        // nID is the sender's id, 7 in the test; TRUE marks the request handled.
        m_calls.push_back(Format(L"tip %u %d", nID, pNMHDR->code == TTN_NEEDTEXTW));
        *pResult = 0;
        return TRUE;
    }
    afx_msg LRESULT OnPrivate(WPARAM wParam, LPARAM lParam)
    {
        m_calls.push_back(Format(L"private %u %d", (unsigned)wParam, (int)lParam));
        // Returned to SendMessage unchanged.
        return 1234;
    }
    DECLARE_MESSAGE_MAP()
};

// ON_NOTIFY_EX_RANGE over 0 to 0xFFFF takes tooltip text requests from every control id.
BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_HSCROLL()
    ON_WM_CONTEXTMENU()
    ON_WM_SHOWWINDOW()
    ON_WM_CAPTURECHANGED()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_COMMAND(ID_SINGLE, &CRecordingWnd::OnSingle)
    ON_COMMAND_RANGE(ID_RANGE_FIRST, ID_RANGE_LAST, &CRecordingWnd::OnRange)
    ON_CONTROL_RANGE(BN_CLICKED, ID_RADIO_FIRST, ID_RADIO_LAST, &CRecordingWnd::OnRadio)
    ON_NOTIFY(NM_CLICK, ID_LIST, &CRecordingWnd::OnListClick)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CRecordingWnd::OnToolTipText)
    ON_MESSAGE(WM_PRIVATE, &CRecordingWnd::OnPrivate)
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window's class has DefWindowProc as its procedure, and the creation test expects its
        // messages still to reach the object; &m_nParam goes along as the creation parameter.
        ASSERT_TRUE(m_wnd.CreateEx(0, DefProcClass(), L"记录", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, NULL, NULL,
                                   &m_nParam));
        // A hidden button with no C++ object and id 320; its creation sends m_wnd a
        // WM_PARENTNOTIFY.
        m_hChild = ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD, 0, 0, 10, 10, m_wnd.m_hWnd,
                                     (HMENU)(UINT_PTR)320, NULL, NULL);
    }
    void TearDown() override { m_wnd.DestroyWindow(); }

    int m_nParam = 5;
    CRecordingWnd m_wnd;
    HWND m_hChild = NULL;
};
}  // namespace

TEST_F(MessageMapTest, WindowOfADefWindowProcClassGetsItsCreationMessages)
{
    // Optional marks messages Windows may or may not send; WParam compares the wParam too.
    EXPECT_TRUE(m_wnd.m_received.Matches({
        {WM_GETMINMAXINFO, Msg::Sent | Msg::Optional},
        {WM_NCCREATE, Msg::Sent},
        {WM_NCCALCSIZE, Msg::Sent | Msg::WParam | Msg::Optional, FALSE},
        {WM_CREATE, Msg::Sent},
        {WM_PARENTNOTIFY, Msg::Sent | Msg::WParam, MAKEWPARAM(WM_CREATE, 320)},  // the fixture's button
    }));
    ASSERT_FALSE(m_wnd.m_calls.empty());
    EXPECT_EQ(L"create", m_wnd.m_calls.front());
    EXPECT_EQ(&m_nParam, m_wnd.m_lpCreateParams);
    // CreateEx put the object in the permanent map.
    EXPECT_EQ(&m_wnd, CWnd::FromHandlePermanent(m_wnd.m_hWnd));
}

TEST_F(MessageMapTest, RefusedCreationLeavesTheObjectFreeForANewWindow)
{
    CRecordingWnd wnd;
    // OnCreate's -1 makes CreateEx fail.
    wnd.m_nCreateResult = -1;
    EXPECT_FALSE(wnd.CreateEx(0, DefProcClass(), L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_EQ(NULL, wnd.m_hWnd);
    wnd.m_nCreateResult = 0;
    // NULL selects the layer's own class.
    ASSERT_TRUE(wnd.CreateEx(0, NULL, L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    HWND hFirst = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(NULL, wnd.m_hWnd);
    // Destroying the window took it out of the permanent map.
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(hFirst));
    ASSERT_TRUE(wnd.CreateEx(0, NULL, L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(wnd.m_hWnd));
}

TEST_F(MessageMapTest, EachHandlerFamilyGetsItsDecodedArguments)
{
    // Fields hwndFrom, idFrom, code: a click from the button under ID_LIST.
    NMHDR click{m_hChild, ID_LIST, (UINT)NM_CLICK};
    NMTTDISPINFOW tip{};
    tip.hdr = NMHDR{m_hChild, 7, TTN_NEEDTEXTW};
    // A real DC, for the erase and colour messages, released after the loop.
    HDC hDC = ::GetDC(m_wnd.m_hWnd);
    struct Case
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::wstring call;
        LRESULT result;
    };
    // Expected decodings: 0x014B0003 is repeat count 3 with flags 0x14B, 331; the character is
    // 32483 with repeat 1 and flags 30; MAKELPARAM(-5, 7) keeps x negative; a scroll bar handle of
    // 0 prints 0; notification code 1 still reaches the range handler.
    const Case cases[] = {
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(300, 200), L"size 2 300 200", 0},
        {WM_TIMER, 77, 0, L"timer 77", 0},
        {WM_KEYDOWN, VK_LEFT, 0x014B0003, L"keydown 37 3 331", 0},
        {WM_CHAR, L'绣', 0x001E0001, L"char 32483 1 30", 0},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 7), L"lbuttondown 1 -5 7", 0},
        {WM_RBUTTONUP, MK_SHIFT, MAKELPARAM(40, -3), L"rbuttonup 4 40 -3", 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -120), MAKELPARAM(100, 50), L"wheel 8 -120 100 50", TRUE},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 42), 0, L"hscroll 5 42 0", 0},
        {WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), (LPARAM)m_hChild, L"hscroll 1 0 1", 0},
        {WM_CONTEXTMENU, (WPARAM)m_wnd.m_hWnd, MAKELPARAM(10, 20), L"context 1 10 20", 0},
        {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, L"show 1 3", 0},
        {WM_CAPTURECHANGED, 0, (LPARAM)m_hChild, L"capturechanged 320", 0},
        {WM_CAPTURECHANGED, 0, 0, L"capturechanged -1", 0},
        {WM_ERASEBKGND, (WPARAM)hDC, 0, L"erase 1", TRUE},
        {WM_CTLCOLOREDIT, (WPARAM)hDC, (LPARAM)m_hChild, L"ctlcolor 1 1", (LRESULT)m_wnd.m_hBrush},
        {WM_CTLCOLORSTATIC, (WPARAM)hDC, (LPARAM)m_hChild, L"ctlcolor 6 1", (LRESULT)m_wnd.m_hBrush},
        {WM_COMMAND, ID_SINGLE, 0, L"single", 0},
        {WM_COMMAND, MAKEWPARAM(ID_RANGE_FIRST, 1), 0, L"range 200", 0},
        {WM_COMMAND, ID_RANGE_LAST, 0, L"range 248", 0},
        {WM_COMMAND, MAKEWPARAM(320, BN_CLICKED), (LPARAM)m_hChild, L"radio 320", 0},
        {WM_NOTIFY, ID_LIST, (LPARAM)&click, L"click 500", 7},
        {WM_NOTIFY, 7, (LPARAM)&tip, L"tip 7 1", 0},
        {WM_PRIVATE, 3, -4, L"private 3 -4", 1234},
    };
    for (const Case& c : cases)
    {
        m_wnd.m_calls.clear();
        // SendMessage returns what the handler left as the result.
        LRESULT lResult = m_wnd.SendMessage(c.message, c.wParam, c.lParam);
        EXPECT_EQ(c.call, m_wnd.Last()) << "message 0x" << std::hex << c.message;
        EXPECT_EQ(1u, m_wnd.m_calls.size()) << "message 0x" << std::hex << c.message;
        EXPECT_EQ(c.result, lResult) << "message 0x" << std::hex << c.message;
    }
    ::ReleaseDC(m_wnd.m_hWnd, hDC);
}

TEST_F(MessageMapTest, IdsOutsideTheRangesReachNoHandler)
{
    // One id below and one above the command range, and a double click, not a click, from a radio
    // id.
    const WPARAM commands[] = {ID_RANGE_FIRST - 1, ID_RANGE_LAST + 1, MAKEWPARAM(ID_RADIO_FIRST, BN_DOUBLECLICKED)};
    for (WPARAM wParam : commands)
    {
        m_wnd.m_calls.clear();
        // A nonzero high word is a control notification, so it comes with the child's handle.
        m_wnd.SendMessage(WM_COMMAND, wParam, HIWORD(wParam) ? (LPARAM)m_hChild : 0);
        EXPECT_TRUE(m_wnd.m_calls.empty()) << wParam;
    }
}

// --- reflection ---------------------------------------------------------------------------------

namespace
{
// A spin control that may refuse steps itself.
class CRefusingSpin : public CWnd
{
public:
    // Refuses by default.
    bool m_bRefuse = true;
    int m_nSeen = 0;

protected:
    // A nonzero result refuses the step; the up-down control then keeps its position.
    afx_msg void OnDeltaPos(NMHDR*, LRESULT* pResult)
    {
        m_nSeen++;
        *pResult = m_bRefuse ? 1 : 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Reflected to the control itself, so the dialog's ON_NOTIFY for IDC_SPIN does not run.
BEGIN_MESSAGE_MAP(CRefusingSpin, CWnd)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, &CRefusingSpin::OnDeltaPos)
END_MESSAGE_MAP()

// An edit that handles its own change notifications, and may let the parent see them too.
class CReflectingEdit : public CWnd
{
public:
    BOOL m_bPassOn = FALSE;
    int m_nChanges = 0;

protected:
    // Returning TRUE keeps the notification from the parent; FALSE lets the parent's ON_EN_CHANGE
    // run too.
    afx_msg BOOL OnChange()
    {
        m_nChanges++;
        return !m_bPassOn;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingEdit, CWnd)
    ON_CONTROL_REFLECT_EX(EN_CHANGE, &CReflectingEdit::OnChange)
END_MESSAGE_MAP()

class CReflectionDlg : public CDialog
{
public:
    CReflectionDlg() : CDialog(IDD_EXCHANGE) {}
    CRefusingSpin m_spin;
    CReflectingEdit m_edit;
    int m_nParentDeltas = 0;
    int m_nParentChanges = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Subclassing both controls makes their reflected handlers active.
        DDX_Control(pDX, IDC_SPIN, m_spin);
        DDX_Control(pDX, IDC_TEXT, m_edit);
    }
    afx_msg void OnDeltaPos(NMHDR*, LRESULT*) { m_nParentDeltas++; }
    afx_msg void OnTextChange() { m_nParentChanges++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectionDlg, CDialog)
    ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, &CReflectionDlg::OnDeltaPos)
    ON_EN_CHANGE(IDC_TEXT, &CReflectionDlg::OnTextChange)
END_MESSAGE_MAP()

// A click on the spin's upper arrow, as the mouse gives it.
void ClickUpArrow(HWND hSpin)
{
    RECT rc;
    ::GetClientRect(hSpin, &rc);
    // The horizontal middle, a quarter down: in the upper half, where a vertical spin has its up
    // arrow.
    LPARAM lPoint = MAKELPARAM(rc.right / 2, rc.bottom / 4);
    ::SendMessageW(hSpin, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    ::SendMessageW(hSpin, WM_LBUTTONUP, 0, lPoint);
}
}  // namespace

TEST(Reflection, SpinStepRefusedByTheControlStaysUnchangedAndTheParentNeverSeesIt)
{
    CReflectionDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    HWND hSpin = dlg.m_spin.m_hWnd;
    ::SendMessageW(hSpin, UDM_SETRANGE32, 0, 100);
    ::SendMessageW(hSpin, UDM_SETPOS32, 0, 50);
    struct Case
    {
        bool bRefuse;
        int nPos;
    };
    // Refused at 50 stays 50, allowed moves to 51, refused again stays 51.
    const Case cases[] = {{true, 50}, {false, 51}, {true, 51}};
    int nSeen = 0;
    for (const Case& c : cases)
    {
        dlg.m_spin.m_bRefuse = c.bRefuse;
        ClickUpArrow(hSpin);
        // Every click reaches the spin, refused or not.
        EXPECT_EQ(++nSeen, dlg.m_spin.m_nSeen);
        EXPECT_EQ(c.nPos, (int)::SendMessageW(hSpin, UDM_GETPOS32, 0, 0)) << "refuse " << c.bRefuse;
    }
    EXPECT_EQ(0, dlg.m_nParentDeltas);
    dlg.DestroyWindow();
}

TEST(Reflection, ControlNotificationReachesTheParentOnlyWhenTheControlPassesItOn)
{
    CReflectionDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    dlg.m_edit.m_bPassOn = FALSE;
    // SetWindowText raises EN_CHANGE; here the edit keeps it to itself.
    dlg.m_edit.SetWindowText(L"一");
    EXPECT_EQ(1, dlg.m_edit.m_nChanges);
    EXPECT_EQ(0, dlg.m_nParentChanges);
    dlg.m_edit.m_bPassOn = TRUE;
    dlg.m_edit.SetWindowText(L"二");
    EXPECT_EQ(2, dlg.m_edit.m_nChanges);
    EXPECT_EQ(1, dlg.m_nParentChanges);
    dlg.DestroyWindow();
}

// --- command routing and menus ------------------------------------------------------------------

namespace
{
const UINT ID_DLG_COMMAND = 0x8E01;
const UINT ID_DLG_GREYED = 0x8E02;
const UINT ID_DLG_CHECKED = 0x8E03;
// Posted among the keys so it runs while the popup is open.
const UINT WM_PROBE_MENU = WM_APP + 9;

class CRoutingDlg : public CDialog
{
public:
    CRoutingDlg() : CDialog(IDD_EXCHANGE) {}
    int m_nDialogCommands = 0;
    HMENU m_hPopup = NULL;
    std::vector<UINT> m_states;  // GetMenuState of each popup item, read while the popup is open

protected:
    afx_msg void OnDialogCommand() { m_nDialogCommands++; }
    afx_msg void OnUpdateGreyed(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    // Runs inside the menu loop, after the update handlers set the items' states.
    afx_msg LRESULT OnProbeMenu(WPARAM, LPARAM)
    {
        for (int i = 0; i < ::GetMenuItemCount(m_hPopup); i++)
            m_states.push_back(::GetMenuState(m_hPopup, i, MF_BYPOSITION));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRoutingDlg, CDialog)
    ON_COMMAND(ID_DLG_COMMAND, &CRoutingDlg::OnDialogCommand)
    ON_COMMAND(ID_DLG_GREYED, &CRoutingDlg::OnDialogCommand)
    ON_UPDATE_COMMAND_UI(ID_DLG_GREYED, &CRoutingDlg::OnUpdateGreyed)
    ON_UPDATE_COMMAND_UI(ID_DLG_CHECKED, &CRoutingDlg::OnUpdateChecked)
    ON_MESSAGE(WM_PROBE_MENU, &CRoutingDlg::OnProbeMenu)
END_MESSAGE_MAP()

// Tracks the popup over the dialog, driven by keys posted before the menu loop reads them.
void TrackWithKeys(CRoutingDlg& dlg, std::initializer_list<UINT> messages)
{
    for (UINT vk : messages)
    {
        // WM_PROBE_MENU travels in the same list so its place among the keys is kept.
        if (vk == WM_PROBE_MENU)
            dlg.PostMessage(WM_PROBE_MENU);
        else
            dlg.PostMessage(WM_KEYDOWN, vk, 0);
    }
    RECT rc;
    dlg.GetWindowRect(&rc);
    ::TrackPopupMenu(dlg.m_hPopup, TPM_LEFTALIGN, rc.left + 10, rc.top + 10, 0, dlg.m_hWnd, NULL);
    Pump();
}
}  // namespace

TEST(CommandRouting, PopupCommandsReachTheDialogOrElseTheApplication)
{
    CRoutingDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    dlg.ShowWindow(SW_SHOW);
    dlg.m_hPopup = ::CreatePopupMenu();
    ::AppendMenuW(dlg.m_hPopup, MF_STRING, ID_DLG_COMMAND, L"对话框命令");
    ::AppendMenuW(dlg.m_hPopup, MF_STRING, ID_APP_ONLY, L"程序命令");
    int nAppBefore = TheTestApp().m_nAppOnlyCommands;

    // One Down picks the first item, the dialog's own command.
    TrackWithKeys(dlg, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(1, dlg.m_nDialogCommands);
    EXPECT_EQ(nAppBefore, TheTestApp().m_nAppOnlyCommands);

    // The second item's command has no handler in the dialog and is expected to reach the
    // application.
    TrackWithKeys(dlg, {VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_EQ(1, dlg.m_nDialogCommands);
    EXPECT_EQ(nAppBefore + 1, TheTestApp().m_nAppOnlyCommands);

    ::DestroyMenu(dlg.m_hPopup);
    dlg.DestroyWindow();
}

TEST(CommandRouting, UpdateHandlersGreyAndCheckPopupItemsAlongTheRouting)
{
    CRoutingDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    dlg.ShowWindow(SW_SHOW);
    dlg.m_hPopup = ::CreatePopupMenu();
    ::AppendMenuW(dlg.m_hPopup, MF_STRING | MF_CHECKED, ID_DLG_COMMAND, L"无更新");
    ::AppendMenuW(dlg.m_hPopup, MF_STRING, ID_DLG_GREYED, L"灰色");
    ::AppendMenuW(dlg.m_hPopup, MF_STRING, ID_DLG_CHECKED, L"选中");
    ::AppendMenuW(dlg.m_hPopup, MF_STRING, ID_APP_ONLY, L"程序选中");

    // Probes the states with the popup open, then Escape closes it without a command.
    TrackWithKeys(dlg, {WM_PROBE_MENU, VK_ESCAPE});
    ASSERT_EQ(4u, dlg.m_states.size());
    // The item was checked when appended and nothing updates it.
    EXPECT_EQ((UINT)MF_CHECKED, dlg.m_states[0] & (MF_CHECKED | MF_GRAYED)) << "no update handler: left as it was";
    EXPECT_EQ((UINT)MF_GRAYED, dlg.m_states[1] & (MF_CHECKED | MF_GRAYED));
    EXPECT_EQ((UINT)MF_CHECKED, dlg.m_states[2] & (MF_CHECKED | MF_GRAYED));
    // ID_APP_ONLY's update handler belongs to the application.
    EXPECT_EQ((UINT)MF_CHECKED, dlg.m_states[3] & (MF_CHECKED | MF_GRAYED)) << "the application's update handler";

    ::DestroyMenu(dlg.m_hPopup);
    dlg.DestroyWindow();
}

TEST(CommandRouting, GreyedCommandsFromMenusAndKeysDoNotRunWhileControlsStillReport)
{
    CRoutingDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    // A greyed command sent without a control handle does not run, from a menu or a key; one
    // without an update handler runs.
    struct Case
    {
        const char* pszSource;
        UINT nID;
        WORD wCode;  // 0 from a menu, 1 from an accelerator
        int nRuns;
    } cases[] = {
        {"menu", ID_DLG_GREYED, 0, 0},
        {"key", ID_DLG_GREYED, 1, 0},
        {"menu, no update handler", ID_DLG_COMMAND, 0, 1},
        {"key, no update handler", ID_DLG_COMMAND, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszSource);
        dlg.m_nDialogCommands = 0;
        // lParam 0: a menu or accelerator, not a control.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, c.wCode), 0);
        EXPECT_EQ(c.nRuns, dlg.m_nDialogCommands);
    }
    // A button with the greyed command's id is a control: its click is its own business.
    HWND hButton = ::CreateWindowW(L"BUTTON", L"按钮", WS_CHILD | BS_PUSHBUTTON, 0, 0, 40, 20, dlg.m_hWnd,
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(ID_DLG_GREYED)), NULL, NULL);
    dlg.m_nDialogCommands = 0;
    ::SendMessageW(hButton, BM_CLICK, 0, 0);
    EXPECT_EQ(1, dlg.m_nDialogCommands);
    dlg.DestroyWindow();
}

namespace
{
const UINT ID_CHECKS_AND_RUNS = 0x8E10;
const UINT ID_CHECKS_ONLY = 0x8E11;
const UINT ID_GREYED_AND_RUNS = 0x8E12;
const UINT ID_RUNS_ONLY = 0x8E13;
const UINT ID_NOTHING = 0x8E14;

// The five ids cover the combinations: update only, command only, both with a check or a grey, and
// neither.
class CUpdateTarget : public CCmdTarget
{
protected:
    afx_msg void OnRun() {}
    afx_msg void OnUpdateCheck(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    afx_msg void OnUpdateGrey(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CUpdateTarget, CCmdTarget)
    ON_COMMAND(ID_CHECKS_AND_RUNS, &CUpdateTarget::OnRun)
    ON_UPDATE_COMMAND_UI(ID_CHECKS_AND_RUNS, &CUpdateTarget::OnUpdateCheck)
    ON_UPDATE_COMMAND_UI(ID_CHECKS_ONLY, &CUpdateTarget::OnUpdateCheck)
    ON_COMMAND(ID_GREYED_AND_RUNS, &CUpdateTarget::OnRun)
    ON_UPDATE_COMMAND_UI(ID_GREYED_AND_RUNS, &CUpdateTarget::OnUpdateGrey)
    ON_COMMAND(ID_RUNS_ONLY, &CUpdateTarget::OnRun)
END_MESSAGE_MAP()

// An item's state as an update pass leaves it: -1 where nothing set it.
class CItemState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        // Calls the base so the usual enable bookkeeping still runs, then records the value.
        CCmdUI::Enable(bOn);
        m_nEnabled = bOn ? 1 : 0;
    }
    // Only records; no menu item or control stands behind it.
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    int m_nEnabled = -1;
    int m_nCheck = -1;
};
}  // namespace

TEST(CommandRouting, AnUpdateThatOnlyChecksLeavesTheItemToTheCommandHandler)
{
    CUpdateTarget target;
    // With bDisableIfNoHandler, an item without a command handler is disabled even when its update
    // handler checks it: ID_CHECKS_ONLY gives 0 and 1, while ID_CHECKS_AND_RUNS stays enabled.
    struct Case
    {
        UINT nID;
        int nEnabled;  // with bDisableIfNoHandler
        int nCheck;
    } cases[] = {
        {ID_CHECKS_AND_RUNS, 1, 1}, {ID_CHECKS_ONLY, 0, 1}, {ID_GREYED_AND_RUNS, 0, -1},
        {ID_RUNS_ONLY, 1, -1},      {ID_NOTHING, 0, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nID);
        CItemState automatic;
        automatic.m_nID = c.nID;
        // TRUE disables an item that has no command handler.
        automatic.DoUpdate(&target, TRUE);
        EXPECT_EQ(c.nEnabled, automatic.m_nEnabled);
        EXPECT_EQ(c.nCheck, automatic.m_nCheck);
        CItemState plain;
        plain.m_nID = c.nID;
        plain.DoUpdate(&target, FALSE);
        // With FALSE only an explicit Enable call sets it, so only the greyed id has 0.
        EXPECT_EQ(c.nID == ID_GREYED_AND_RUNS ? 0 : -1, plain.m_nEnabled) << "only the handlers set it";
    }
}

namespace
{
class COwnerDrawnMenu : public CMenu
{
public:
    std::vector<ULONG_PTR> m_measured;
    std::vector<ULONG_PTR> m_drawn;
    void MeasureItem(LPMEASUREITEMSTRUCT lpmis) override
    {
        m_measured.push_back(lpmis->itemData);
        lpmis->itemWidth = 40;
        lpmis->itemHeight = 16;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpdis) override { m_drawn.push_back(lpdis->itemData); }
};
}  // namespace

TEST_F(MessageMapTest, OwnerDrawnMenuItemsReachTheMenuObjectHoldingThem)
{
    COwnerDrawnMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    // The string argument carries the item data 0x1234.
    popup.AppendMenu(MF_OWNERDRAW, 900, reinterpret_cast<LPCTSTR>(0x1234));
    // MEASUREITEMSTRUCT holds only the item id and data, no menu handle, so the popup is announced
    // first, as Windows does before showing it.
    m_wnd.SendMessage(WM_INITMENUPOPUP, (WPARAM)popup.m_hMenu, 0);
    // Fields CtlType, CtlID, itemID, itemWidth, itemHeight, itemData.
    MEASUREITEMSTRUCT mis{ODT_MENU, 0, 900, 0, 0, 0x1234};
    m_wnd.SendMessage(WM_MEASUREITEM, 0, (LPARAM)&mis);
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_MENU;
    dis.itemID = 900;
    dis.hwndItem = reinterpret_cast<HWND>(popup.m_hMenu);
    dis.itemData = 0x1234;
    m_wnd.SendMessage(WM_DRAWITEM, 0, (LPARAM)&dis);
    EXPECT_EQ(std::vector<ULONG_PTR>{0x1234}, popup.m_measured);
    EXPECT_EQ(std::vector<ULONG_PTR>{0x1234}, popup.m_drawn);
    // The width MeasureItem set comes back in the struct.
    EXPECT_EQ(40u, mis.itemWidth);
}

// --- the mouse through a drag ---------------------------------------------------------------------

namespace
{
// Holds the mouse from a press to its release, as the program's dragging windows do, and counts the drags it lost.
class CDraggingWnd : public CWnd
{
public:
    CDragCapture m_drag;
    int m_nLost = 0;

protected:
    afx_msg void OnLButtonDown(UINT, CPoint) { m_drag.Take(*this); }
    afx_msg void OnLButtonUp(UINT, CPoint) { m_drag.Release(); }
    // Counts a drag only when m_drag reports the change as a loss; the base handler still runs.
    afx_msg void OnCaptureChanged(CWnd* pWnd)
    {
        if (m_drag.Lost(pWnd))
            ++m_nLost;
        CWnd::OnCaptureChanged(pWnd);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDraggingWnd, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()
}  // namespace

TEST_F(MessageMapTest, ADragHoldsTheMouseToItsReleaseAndKnowsWhenTheMouseWasTakenAway)
{
    // Only the drag's own release and a second press leave no loss, and the second press keeps the
    // mouse held; taking, cancelling, disabling or releasing elsewhere each count one lost drag.
    struct Case
    {
        const char* pszName;
        void (*act)(CDraggingWnd& wnd, HWND hOther);
        bool bHeld;
        int nLost;
    } cases[] = {
        {"its own release", [](CDraggingWnd& wnd, HWND) { wnd.SendMessage(WM_LBUTTONUP, 0, 0); }, false, 0},
        {"the second press of a double click",
         [](CDraggingWnd& wnd, HWND) { wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0); }, true, 0},
        {"another window takes the mouse", [](CDraggingWnd&, HWND hOther) { ::SetCapture(hOther); }, false, 1},
        {"WM_CANCELMODE, as a menu or dialog comes up",
         [](CDraggingWnd& wnd, HWND) { wnd.SendMessage(WM_CANCELMODE, 0, 0); }, false, 1},
        {"disabled, as a modal dialog disables its owner", [](CDraggingWnd& wnd, HWND) { wnd.EnableWindow(FALSE); },
         false, 1},
        {"the capture released elsewhere", [](CDraggingWnd&, HWND) { ::ReleaseCapture(); }, false, 1},
    };
    for (const Case& c : cases)
    {
        // A fresh window for each case, so m_nLost starts at 0.
        CDraggingWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, NULL, L"", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, NULL, NULL));
        // The press takes the mouse before each action.
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
        ASSERT_EQ(wnd.m_hWnd, ::GetCapture()) << c.pszName;
        c.act(wnd, m_wnd.m_hWnd);
        EXPECT_EQ(c.bHeld, wnd.m_drag.IsHeld()) << c.pszName;
        EXPECT_EQ(c.bHeld, ::GetCapture() == wnd.m_hWnd) << c.pszName;
        EXPECT_EQ(c.nLost, wnd.m_nLost) << c.pszName;
        // Released both ways so no capture outlives the case.
        wnd.m_drag.Release();
        ::ReleaseCapture();
        wnd.DestroyWindow();
    }
}

// --- handle map ---------------------------------------------------------------------------------

TEST_F(MessageMapTest, WindowsWithoutAnObjectGetTemporaryOnesUntilIdleTime)
{
    CWinApp& app = TheTestApp();
    // Idle work at count 1 frees the temporary objects, so the test starts with none.
    app.OnIdle(1);
    ASSERT_EQ(0, CWnd::GetTempMapCount());
    CWnd* pTemp = CWnd::FromHandle(m_hChild);
    ASSERT_NE(nullptr, pTemp);
    EXPECT_EQ(m_hChild, pTemp->m_hWnd);
    EXPECT_EQ(pTemp, CWnd::FromHandle(m_hChild)) << "one object per window until idle time";
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(m_hChild));
    // GetParent returns m_wnd's permanent object rather than a new temporary one.
    EXPECT_EQ(&m_wnd, pTemp->GetParent()) << "the permanent object wins";
    EXPECT_EQ(1, CWnd::GetTempMapCount());
    // TRUE at count 0 asks for another idle pass.
    EXPECT_TRUE(app.OnIdle(0)) << "more idle work to do";
    // At count 1 the temporary objects go and there is no more to do.
    EXPECT_FALSE(app.OnIdle(1));
    EXPECT_EQ(0, CWnd::GetTempMapCount());
    EXPECT_TRUE(::IsWindow(m_hChild)) << "freeing the object leaves the window";
}

TEST_F(MessageMapTest, AttachedWindowIsPermanentUntilDetached)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.Attach(m_hChild));
    EXPECT_EQ(&wnd, CWnd::FromHandle(m_hChild));
    // A second CWnd may not attach a handle another object already holds.
    EXPECT_FALSE(CWnd().Attach(m_hChild)) << "one object per window";
    EXPECT_EQ(m_hChild, wnd.Detach());
    EXPECT_EQ(NULL, CWnd::FromHandlePermanent(m_hChild));
    EXPECT_TRUE(::IsWindow(m_hChild));
}

// --- exceptions ---------------------------------------------------------------------------------

namespace
{
class CThrowingWnd : public CWnd
{
public:
    bool m_bLayerException = true;

protected:
    afx_msg LRESULT OnThrow(WPARAM, LPARAM)
    {
        // A layer exception; the other branch throws one the layer does not know.
        if (m_bLayerException)
            AfxThrowNotSupportedException();
        throw std::runtime_error("not a layer exception");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_MESSAGE(WM_PRIVATE, &CThrowingWnd::OnThrow)
END_MESSAGE_MAP()

bool TakeQuitMessage()
{
    MSG msg;
    // PM_REMOVE takes the WM_QUIT out, so it cannot end a later message loop in the test run.
    return ::PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
}
}  // namespace

TEST(Exceptions, NoExceptionLeavesAWindowProcedure)
{
    CThrowingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, L"", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    CTestApp& app = TheTestApp();

    app.m_messages.clear();
    // The exception is caught inside the window procedure and SendMessage returns 0.
    EXPECT_EQ(0, wnd.SendMessage(WM_PRIVATE));
    ASSERT_EQ(1u, app.m_messages.size());
    EXPECT_EQ(L"不支持该操作。", app.m_messages[0]);
    EXPECT_FALSE(TakeQuitMessage()) << "a layer exception is reported and the program goes on";

    // Anything else: reported once, then the program ends through its message loop.
    wnd.m_bLayerException = false;
    app.m_messages.clear();
    wnd.SendMessage(WM_PRIVATE);
    // Sent twice but reported once.
    wnd.SendMessage(WM_PRIVATE);
    ASSERT_EQ(1u, app.m_messages.size());
    EXPECT_EQ(L"发生内部错误，程序将结束。", app.m_messages[0]);
    EXPECT_TRUE(TakeQuitMessage());
    wnd.DestroyWindow();
}

// --- the application object ---------------------------------------------------------------------

namespace
{
class CStartApp : public CWinApp
{
public:
    using CWinApp::CWinApp;
    BOOL m_bStart = FALSE;
    std::vector<std::wstring> m_calls;

    BOOL InitInstance() override
    {
        m_calls.push_back(L"init");
        // Posts the quit first, so Run's loop ends at once with exit code 5.
        if (m_bStart)
            ::PostQuitMessage(5);
        return m_bStart;
    }
    int ExitInstance() override
    {
        m_calls.push_back(L"exit");
        return CWinApp::ExitInstance();
    }
};
}  // namespace

TEST(Application, StartUpRunsExitInstanceAlsoWhenInitInstanceFails)
{
    struct Case
    {
        BOOL bStart;
        int nExitCode;
    };
    // FALSE fails start-up and AfxWinMain returns 0; TRUE runs and returns the posted 5.
    const Case cases[] = {{FALSE, 0}, {TRUE, 5}};
    for (const Case& c : cases)
    {
        // Constructing the application makes it the current one; once it is destroyed, the test
        // application is current again.
        CStartApp app(L"启动");
        app.m_bStart = c.bStart;
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_EQ(c.nExitCode, AfxWinMain(::GetModuleHandleW(NULL), NULL, const_cast<LPWSTR>(L""), SW_SHOW));
        EXPECT_EQ((std::vector<std::wstring>{L"init", L"exit"}), app.m_calls);
    }
    EXPECT_EQ(&TheTestApp(), AfxGetApp());
}

TEST(Application, NameComesFromTheProgramsStringTableElseItsFileName)
{
    // Without a name, m_pszAppName comes from the string table and m_pszExeName from the program's
    // file name.
    CStartApp app;
    EXPECT_STREQ(L"绣花测试程序", app.m_pszAppName);
    EXPECT_STREQ(L"ClassLibWinMessageTest", app.m_pszExeName);
    EXPECT_STREQ(L"窗口测试", TheTestApp().m_pszAppName) << "a name given to the constructor wins";
}

TEST(Application, MessageBoxesOfTheLayerEndInTheApplicationObject)
{
    CTestApp& app = TheTestApp();
    app.m_messages.clear();
    // The answer each recorded message box returns; set back to IDOK for later tests.
    app.m_nAnswer = IDNO;
    EXPECT_EQ(IDNO, AfxMessageBox(L"保存吗？", MB_YESNO));
    // A string id is loaded into its text before being recorded.
    EXPECT_EQ(IDNO, AfxMessageBox(IDS_SHEET_TITLE, MB_YESNO));
    app.m_nAnswer = IDOK;
    EXPECT_EQ((std::vector<std::wstring>{L"保存吗？", L"对象属性"}), app.m_messages);
}

TEST(Application, DefaultMessageBoxIsCaptionedWithTheApplicationName)
{
    CString strCaption, strText;
    AFX_MODAL_INFO seen{};
    // The callback reads the real box's caption and answers it by sending the No button's command
    // with its handle.
    TheModalScript().Expect([&](const AFX_MODAL_INFO& info) {
        seen = info;
        CWnd::FromHandle(info.hWnd)->GetWindowText(strCaption);
        ::SendMessageW(info.hWnd, WM_COMMAND, IDNO, (LPARAM)::GetDlgItem(info.hWnd, IDNO));
    });
    // Calls the base DoMessageBox, not the test application's override, so a real box opens.
    EXPECT_EQ(IDNO, TheTestApp().CWinApp::DoMessageBox(L"覆盖文件吗？", MB_YESNO, 0));
    EXPECT_EQ(afxModalMessageBox, seen.nKind);
    EXPECT_STREQ(L"覆盖文件吗？", seen.lpszText);
    EXPECT_EQ(CString(L"窗口测试"), strCaption);
}
