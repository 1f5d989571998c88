/*
 * Wires the test view and frame into command routing and builds the fixture that every bar test
 * starts from: a shown 900 x 700 frame whose active view fills the client area. The view answers
 * most bar commands and their update requests. The frame answers one command and can replace any
 * tool tip text. TearDown destroys the frame and removes the registry tree that SetUp pointed the
 * profile at.
 */
#include "BarsFixture.h"

const wchar_t* const kTestRegistryKey = L"SorvaneTests-Bars";

// Both dialog-bar buttons share OnBarButton, and the disabled one is then switched off by its
// update handler. ID_CMD_UNHANDLED and IDC_BAR_ORPHAN_BUTTON appear in neither map, so nothing
// here enables them.
BEGIN_MESSAGE_MAP(CBarsView, CView)
    ON_COMMAND(ID_CMD_HANDLED, &CBarsView::OnHandled)
    ON_COMMAND(ID_CMD_CHECKED, &CBarsView::OnChecked)
    ON_UPDATE_COMMAND_UI(ID_CMD_CHECKED, &CBarsView::OnUpdateChecked)
    ON_COMMAND(ID_CMD_DISABLED, &CBarsView::OnDisabled)
    ON_UPDATE_COMMAND_UI(ID_CMD_DISABLED, &CBarsView::OnUpdateDisabled)
    ON_COMMAND(IDC_BAR_VIEW_BUTTON, &CBarsView::OnBarButton)
    ON_COMMAND(IDC_BAR_DISABLED_BUTTON, &CBarsView::OnBarButton)
    ON_UPDATE_COMMAND_UI(IDC_BAR_DISABLED_BUTTON, &CBarsView::OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_UPDATED, &CBarsView::OnUpdateIndicator)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CBarsFrame, CFrameWnd)
    ON_COMMAND(ID_CMD_FRAME, &CBarsFrame::OnFrameCommand)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CBarsFrame::OnOwnToolTip)
END_MESSAGE_MAP()

BOOL CBarsFrame::OnOwnToolTip(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
    // With no text of its own, the frame falls back to its standard tool tip lookup.
    if (m_strOwnTip.empty())
        return CFrameWnd::OnToolTipText(nID, pNMHDR, pResult);
    // lstrcpynW copies at most 79 characters plus the terminator into the 80-character szText
    // buffer, so longer text is cut short.
    lstrcpynW(reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->szText, m_strOwnTip.c_str(), 80);
    *pResult = 0;
    // TRUE marks the notification as handled, so the standard lookup does not run after it.
    return TRUE;
}

void BarsTest::SetUp()
{
    // Anything the profile stores lands under the test key, which TearDown deletes.
    CProfileStore::GetAppProfile().SetRegistryKey(kTestRegistryKey, L"BarsTest");
    m_pFrame = new CBarsFrame;
    ASSERT_TRUE(m_pFrame->Create(NULL, L"Bars", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700)));
    m_pView = new CBarsView;
    // AFX_IDW_PANE_FIRST makes the frame's layout size the view to the client area left by the
    // bars, so the 10 x 10 rectangle does not last.
    ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame, AFX_IDW_PANE_FIRST));
    // The view must be active for commands and idle updates to be routed to its handlers.
    m_pFrame->SetActiveView(m_pView, FALSE);
    m_pFrame->ShowWindow(SW_SHOWNORMAL);
    Pump();
}

void BarsTest::TearDown()
{
    // A test may already have destroyed the frame, and calling DestroyWindow without a window
    // would fail.
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->DestroyWindow();
    // Only after the frame is gone is the whole key removed, so no test sees settings that another
    // one stored.
    Pump();
    ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kTestRegistryKey).c_str());
}

void BarsTest::CreateToolBar(CToolBar& bar, UINT nID, UINT nResource, DWORD dwSide, DWORD dwDockSides)
{
    // dwSide adds the bar's starting edge, for example CBRS_TOP, to the common toolbar styles.
    ASSERT_TRUE(bar.CreateEx(m_pFrame, TBSTYLE_FLAT,
                             WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC |
                                 CBRS_BORDER_3D | dwSide,
                             CRect(0, 0, 0, 0), nID));
    ASSERT_TRUE(bar.LoadToolBar(nResource));
    bar.EnableDocking(dwDockSides);
    // This runs again for every toolbar, and DockingTest checks that the repeats create no further
    // dock bars.
    m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
}

void BarsTest::IdleUpdate()
{
    // A wParam of TRUE asks for items that have no handler to be disabled, which the orphan-button
    // check relies on.
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
}

CRect BarsTest::WindowRectInFrame(CWnd* pWnd) const
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    // The rectangle moves from screen coordinates to the frame's client coordinates, so it
    // compares directly with the client rectangle, whose origin is 0,0.
    m_pFrame->ScreenToClient(&rect);
    return rect;
}
