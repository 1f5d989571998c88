/*
 * Test fixture that runs the program's real main frame with a view that records messages. SetUp
 * points the profile store at a test registry key and a temporary program folder, shows every
 * toolbar and connects CRecordingView to the fixture's recorder. Start creates and lays out the
 * frame, OpenDesign opens one design document in an MDI child, and Close and Restart take the
 * frame down again. The remaining helpers find bars and check where they lie. TearDown closes the
 * frame and removes the registry key, the accelerator file and the active language.
 */
#include "MainFrameFixture.h"

#include "AppIds.h"
#include "AppMessages.h"
#include "CRecordingApp.h"
#include "CTessaloomDoc.h"
#include "DocumentIds.h"
#include "LiboraTest.h"
#include "Localisation.h"
#include "resource.h"

#include <climits>

namespace
{
// The key is deleted under HKEY_CURRENT_USER\Software in TearDown.
const wchar_t kRegistryKey[] = L"SorvaneTests-Toolbars";
}  // namespace

IMPLEMENT_DYNCREATE(CRecordingView, CView)
BEGIN_MESSAGE_MAP(CRecordingView, CView)
    ON_COMMAND(ID_VIEW_ZOOM_1TO1, &CRecordingView::OnZoomOne)
END_MESSAGE_MAP()

CMessageRecorder* CRecordingView::s_pReceived = nullptr;
int CRecordingView::s_nZoomOneCommands = 0;

LRESULT CRecordingView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The listed messages are recorded while a recorder is set and always return 0, so the view
    // never acts on them. A WM_COMMAND sent to the view's own window therefore does not reach the
    // message map; commands routed from the frame through MFC's command routing do not pass this
    // way.
    switch (message)
    {
    case WM_COMMAND:
    case WM_TOOL_PARAMS:
    case WM_GRID_SETTINGS:
    case WM_BAR_TOGGLED:
    case WM_NCMOUSEMOVE:
        if (s_pReceived != nullptr)
            s_pReceived->Add(m_hWnd, message, wParam, lParam);
        return 0;
    default:
        return CView::WindowProc(message, wParam, lParam);
    }
}

void MainFrameFixture::SetUp()
{
    CProfileStore::GetAppProfile().SetRegistryKey(kRegistryKey, L"ToolbarsTest");
    RegisterFrameClass(MAIN_WINDOW_CLASS);
    // Each toolbar flag is set, so every bar starts shown.
    for (int& nFlag : g_GlobePara.nToolbar)
        nFlag = 1;
    m_strStore = TempFolder(L"SorvaneMainFrameStore").c_str();
    LiboraTest_SetProgramFolder(m_strStore);
    ::DeleteFileW(m_strStore + L"\\Store\\Accelerators.opt");
    CRecordingView::s_pReceived = &m_viewReceived;
    CRecordingView::s_nZoomOneCommands = 0;
}

void MainFrameFixture::TearDown()
{
    Close();
    CRecordingView::s_pReceived = nullptr;
    ::DeleteFileW(m_strStore + L"\\Store\\Accelerators.opt");
    LiboraTest_SetProgramFolder(NULL);
    g_szLanguageFile[0] = L'\0';
    ::RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kRegistryKey).c_str());
}

void MainFrameFixture::Start()
{
    m_pMain = new CMainFrame;
    TestApp().m_pMainWnd = m_pMain;
    ASSERT_TRUE(m_pMain->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    m_pMain->ShowLaidOut();
    Pump();
}

void MainFrameFixture::Close()
{
    if (m_pMain == nullptr)
        return;
    if (m_pMain->GetSafeHwnd() != NULL)
        m_pMain->SendMessage(WM_CLOSE);
    Pump();
    // m_pMainWnd is cleared only while it still points at this frame.
    if (TestApp().m_pMainWnd == m_pMain)
        TestApp().m_pMainWnd = nullptr;
    m_pMain = nullptr;
    m_pView = nullptr;
}

void MainFrameFixture::Restart()
{
    Close();
    Start();
}

void MainFrameFixture::OpenDesign(BOOL bMaximised)
{
    // The template is made and added to the application only once for all tests, so repeated calls
    // do not register it again.
    static CMultiDocTemplate* s_pTemplate = nullptr;
    if (s_pTemplate == nullptr)
    {
        s_pTemplate = new CMultiDocTemplate(IDR_DESIGNTYPE, RUNTIME_CLASS(CTessaloomDoc), RUNTIME_CLASS(CMDIChildWnd),
                                            RUNTIME_CLASS(CRecordingView));
        TestApp().AddDocTemplate(s_pTemplate);
    }
    ASSERT_NE(nullptr, s_pTemplate->OpenDocumentFile(NULL));
    Pump();
    CMDIChildWnd* pChild = m_pMain->MDIGetActive();
    ASSERT_NE(nullptr, pChild);
    if (bMaximised)
        m_pMain->MDIMaximize(pChild);
    else
        m_pMain->MDIRestore(pChild);
    Pump();
    m_pView = static_cast<CRecordingView*>(pChild->GetActiveView());
    ASSERT_NE(nullptr, m_pView);
    // Messages from opening and sizing are discarded, so the checks see only later ones.
    m_viewReceived.Clear();
}

CControlBar& MainFrameFixture::Bar(UINT nID)
{
    if (nID == IDR_BAR_SLOWSHOW)
        return m_pMain->GetShowBar();
    if (nID == IDR_BAR_COLOR)
        return m_pMain->GetColorBar();
    return *m_pMain->GetToolBar(nID);
}

CRect MainFrameFixture::WindowRectInFrame(CWnd* pFrame, CWnd* pWnd)
{
    CRect rect;
    pWnd->GetWindowRect(&rect);
    pFrame->ScreenToClient(&rect);
    return rect;
}

void MainFrameFixture::ExpectRow(std::initializer_list<UINT> ids)
{
    int nLeft = INT_MIN;
    for (UINT nID : ids)
    {
        // Each bar must have the first bar's top, and its left must be greater than the previous
        // bar's left, in the order given.
        EXPECT_EQ(RectOf(*ids.begin()).top, RectOf(nID).top) << nID;
        EXPECT_GT(RectOf(nID).left, nLeft) << nID;
        nLeft = RectOf(nID).left;
    }
}

void MainFrameFixture::ExpectColumn(std::initializer_list<UINT> ids)
{
    int nTop = INT_MIN;
    for (UINT nID : ids)
    {
        // Each bar must have the first bar's left, and its top must be greater than the previous
        // bar's top, in the order given.
        EXPECT_EQ(RectOf(*ids.begin()).left, RectOf(nID).left) << nID;
        EXPECT_GT(RectOf(nID).top, nTop) << nID;
        nTop = RectOf(nID).top;
    }
}

void MainFrameFixture::RightClick(UINT nBarID, UINT nCommand)
{
    CToolBar& bar = static_cast<CToolBar&>(Bar(nBarID));
    CRect rect;
    ASSERT_TRUE(bar.GetToolBarCtrl().GetItemRect(bar.CommandToIndex(nCommand), &rect));
    ::PostMessageW(bar.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    Pump();
}
