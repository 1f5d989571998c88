// The child frame in a small MDI program: the program's main frame, the design template with CChildFrame and a
// view that records what it is sent. Language files go into the test program's own "language" folder, the option
// store into a temporary one.
#include "AppIds.h"
#include "AppMessages.h"
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "DocumentIds.h"
#include "EngineMessages.h"
#include "GLOBE_PARA.h"
#include "LiboraTest.h"
#include "CRecordingApp.h"
#include "Localisation.h"
#include "TestSupport.h"
#include "ToolbarIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
const UINT ID_FIRST_FILE = ID_LANGUAGE_FIRST_FILE;
const UINT ID_MENU_CLOSE = ID_FILE_CLOSE;  // 文件 > 关闭 of menu 128
const UINT ID_MENU_EXIT = ID_APP_EXIT;     // 文件 > 退出 of menus 127 and 128
const int kRulerSwitch = 6;
const UINT kBarIDs[] = {IDR_BAR_STANDARD, IDR_BAR_DISPLAY, IDR_BAR_COLOR};

const wchar_t kEnglish[] = L"[Language]\r\nLanguage=1033\r\nDescription=English\r\n"
                           L"[String]\r\n6121=Standard\r\n6127=Display\r\n6134=Colour bar\r\n"
                           L"[127]\r\n|0=File\r\n57665=Exit\r\n"
                           L"[128]\r\n|0=File\r\n57602=Close\r\n57665=Exit\r\n";

class CTestDoc : public CDocument
{
    DECLARE_DYNCREATE(CTestDoc)
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

class CRecordingView : public CView
{
    DECLARE_DYNCREATE(CRecordingView)
public:
    std::vector<UINT> m_messages;

protected:
    void OnDraw(CDC*) override {}
    afx_msg LRESULT OnSelChange(WPARAM, LPARAM)
    {
        m_messages.push_back(WM_DRAW_SELCHANGE);
        return 0;
    }
    afx_msg LRESULT OnCursor(WPARAM, LPARAM)
    {
        m_messages.push_back(WM_DRAW_CURSOR);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRecordingView, CView)
BEGIN_MESSAGE_MAP(CRecordingView, CView)
    ON_MESSAGE(WM_DRAW_SELCHANGE, &CRecordingView::OnSelChange)
    ON_MESSAGE(WM_DRAW_CURSOR, &CRecordingView::OnCursor)
END_MESSAGE_MAP()

std::wstring LanguageFolder()
{
    wchar_t szPath[MAX_PATH] = L"";
    ::GetModuleFileNameW(NULL, szPath, MAX_PATH);
    std::wstring strPath(szPath);
    return strPath.substr(0, strPath.rfind(L'\\')) + L"\\language";
}

void WriteLanguageFile(const std::wstring& strPath, const wchar_t* pszText)
{
    ASSERT_TRUE(WriteUnicodeFile(strPath, pszText));
    ::WritePrivateProfileStringW(NULL, NULL, NULL, strPath.c_str());
}

void RemoveFile(const std::wstring& strPath)
{
    ::WritePrivateProfileStringW(NULL, NULL, NULL, strPath.c_str());
    ::DeleteFileW(strPath.c_str());
}

std::wstring MenuText(HMENU hMenu, UINT nID)
{
    wchar_t szText[256] = L"";
    ::GetMenuStringW(hMenu, nID, szText, 256, MF_BYCOMMAND);
    return szText;
}

std::wstring WindowText(CWnd& wnd)
{
    CString strText;
    wnd.GetWindowText(strText);
    return static_cast<LPCWSTR>(strText);
}

// At least one change was told, and every one with this wParam.
bool AllAre(const std::vector<WPARAM>& changes, WPARAM wParam)
{
    return !changes.empty() && std::all_of(changes.begin(), changes.end(), [wParam](WPARAM w) { return w == wParam; });
}

}  // namespace

class ChildFrameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g_hResModule = ::GetModuleHandleW(NULL);
        RegisterFrameClass(MAIN_WINDOW_CLASS);
        // Only this suite's language file is listed; a folder that was there is put back after.
        ::MoveFileW(LanguageFolder().c_str(), SavedFolder().c_str());
        ::CreateDirectoryW(LanguageFolder().c_str(), nullptr);
        s_pTemplate = new CMultiDocTemplate(IDR_DESIGNTYPE, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CChildFrame),
                                            RUNTIME_CLASS(CRecordingView));
        TestApp().AddDocTemplate(s_pTemplate);
    }

    static void TearDownTestSuite()
    {
        RemoveFile(LanguageFolder() + L"\\childframe-english.lng");
        RemoveFile(LanguageFolder() + L"\\Language.ini");
        ::RemoveDirectoryW(LanguageFolder().c_str());
        ::MoveFileW(SavedFolder().c_str(), LanguageFolder().c_str());
    }

    static std::wstring SavedFolder() { return LanguageFolder() + L".childframe-saved"; }

    void SetUp() override
    {
        RemoveFile(LanguageFolder() + L"\\Language.ini");
        WriteLanguageFile(LanguageFolder() + L"\\childframe-english.lng", kEnglish);
        g_szLanguageFile[0] = L'\0';
        g_nCheckedLanguageId = ID_LANGUAGE_BUILTIN;
        g_DisplaySwitches[kRulerSwitch] = 1;
        for (int& nFlag : g_GlobePara.nToolbar)
            nFlag = 1;
        LiboraTest_SetProgramFolder(TempFolder(L"SorvaneChildFrameStore").c_str());
        m_pFrame = new CMainFrame;
        TestApp().m_pMainWnd = m_pFrame;
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        m_pFrame->ShowLaidOut();
        m_pFrameMessages.reset(new CMessageRecorder(m_pFrame->m_hWnd, {WM_LANGUAGE_CHANGED, WM_MENUSELECT}));
        Pump();
    }

    void TearDown() override
    {
        TestApp().CloseAllDocuments(FALSE);
        m_pFrameMessages.reset();
        g_szLanguageFile[0] = L'\0';
        if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
            m_pFrame->DestroyWindow();
        TestApp().m_pMainWnd = nullptr;
        LiboraTest_SetProgramFolder(NULL);
        g_DisplaySwitches[kRulerSwitch] = 0;
        Pump();
    }

    CChildFrame* OpenDesign()
    {
        CDocument* pDoc = s_pTemplate->OpenDocumentFile(nullptr);
        Pump();
        if (pDoc == nullptr)
            return nullptr;
        POSITION pos = pDoc->GetFirstViewPosition();
        return static_cast<CChildFrame*>(pDoc->GetNextView(pos)->GetParentFrame());
    }

    CRecordingView* ViewOf(CChildFrame* pChild) { return static_cast<CRecordingView*>(pChild->GetActiveView()); }

    void Choose(UINT nID)
    {
        m_pFrame->SendMessage(WM_COMMAND, nID, 0);
        Pump();
    }

    HMENU CurrentMenu() const { return ::GetMenu(m_pFrame->m_hWnd); }

    // The main frame's toolbars by id.
    std::map<UINT, CControlBar*> Toolbars() const
    {
        std::map<UINT, CControlBar*> bars;
        for (POSITION pos = m_pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;)
        {
            CControlBar* pBar = static_cast<CControlBar*>(m_pFrame->m_listControlBars.GetNext(pos));
            if (pBar->IsKindOf(RUNTIME_CLASS(CToolBar)))
                bars[pBar->GetDlgCtrlID()] = pBar;
        }
        return bars;
    }

    void ExpectTexts(const wchar_t* pszExit, const wchar_t* pszClose, const std::vector<std::wstring>& titles)
    {
        EXPECT_EQ(MenuText(m_pFrame->m_hMenuDefault, ID_MENU_EXIT), pszExit);
        EXPECT_EQ(MenuText(CurrentMenu(), ID_MENU_CLOSE), pszClose);
        std::map<UINT, CControlBar*> bars = Toolbars();
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_EQ(bars.count(kBarIDs[i]), 1u) << kBarIDs[i];
            EXPECT_EQ(WindowText(*bars[kBarIDs[i]]), titles[i]) << kBarIDs[i];
        }
    }

    // What the main frame was told since the last Clear, by wParam.
    std::vector<WPARAM> Changes() const { return m_pFrameMessages->WParams(WM_LANGUAGE_CHANGED); }
    std::vector<WPARAM> MenuSelects() const { return m_pFrameMessages->WParams(WM_MENUSELECT); }

    static CMultiDocTemplate* s_pTemplate;
    CMainFrame* m_pFrame = nullptr;
    std::unique_ptr<CMessageRecorder> m_pFrameMessages;
};

CMultiDocTemplate* ChildFrameTest::s_pTemplate = nullptr;

TEST_F(ChildFrameTest, RulersShowHideByMessage)
{
    CChildFrame* pChild = OpenDesign();
    ASSERT_NE(pChild, nullptr);
    struct Step
    {
        LPARAM lParam;
        BOOL bVisible;
    };
    const Step steps[] = {{1, FALSE}, {2, FALSE}, {0, TRUE}, {2, TRUE}, {1, FALSE}, {0, TRUE}};
    for (const Step& step : steps)
    {
        EXPECT_EQ(pChild->SendMessage(WM_RULERS_SHOWHIDE, 7, step.lParam), 0);
        EXPECT_EQ(pChild->GetVerticalRuler().IsWindowVisible(), step.bVisible) << step.lParam;
        EXPECT_EQ(pChild->GetHorizontalRuler().IsWindowVisible(), step.bVisible) << step.lParam;
        // The view gives way to the rulers along the left and the top edge.
        CRect rcView;
        pChild->GetActiveView()->GetWindowRect(&rcView);
        pChild->ScreenToClient(&rcView);
        const int nEdge = step.bVisible ? CVornRulerBar::THICKNESS : 0;
        EXPECT_EQ(rcView.TopLeft(), CPoint(nEdge, nEdge)) << step.lParam;
    }
}

TEST_F(ChildFrameTest, RulerSwitchDecidesTheFirstVisibility)
{
    struct Case
    {
        int nSwitch;
        BOOL bVisible;
    };
    for (const Case& c : {Case{0, FALSE}, Case{1, TRUE}, Case{2, FALSE}})
    {
        g_DisplaySwitches[kRulerSwitch] = c.nSwitch;
        CChildFrame* pChild = OpenDesign();
        ASSERT_NE(pChild, nullptr);
        EXPECT_EQ(pChild->GetVerticalRuler().IsWindowVisible(), c.bVisible) << c.nSwitch;
        EXPECT_EQ(pChild->GetHorizontalRuler().IsWindowVisible(), c.bVisible) << c.nSwitch;
        EXPECT_EQ(pChild->GetVerticalRuler().GetDlgCtrlID(), CVornRulerBar::ID_RULER);
        EXPECT_EQ(pChild->GetHorizontalRuler().GetDlgCtrlID(), CVornRulerBar::ID_RULER);
    }
}

TEST_F(ChildFrameTest, ChoosingALanguageFileRelabelsAndNotifies)
{
    CChildFrame* pChild = OpenDesign();
    ASSERT_NE(pChild, nullptr);
    ASSERT_EQ(g_nLastLanguageId, static_cast<int>(ID_FIRST_FILE));
    ASSERT_EQ(MenuText(CurrentMenu(), ID_FIRST_FILE), L"English");
    m_pFrameMessages->Clear();

    Choose(ID_FIRST_FILE);

    EXPECT_EQ(Changes(), std::vector<WPARAM>{1});
    EXPECT_EQ(ViewOf(pChild)->m_messages, (std::vector<UINT>{WM_DRAW_SELCHANGE, WM_DRAW_CURSOR}));
    ExpectTexts(L"Exit", L"Close", {L"Standard", L"Display", L"Colour bar"});
    std::map<UINT, CControlBar*> bars = Toolbars();
    for (UINT nBar = IDR_BAR_STANDARD; nBar <= IDR_BAR_COLOR; ++nBar)
    {
        ASSERT_EQ(bars.count(nBar), 1u) << nBar;
        const UINT nTitle = IDS_BAR_TITLE_STANDARD + nBar - IDR_BAR_STANDARD;
        EXPECT_EQ(WindowText(*bars[nBar]), static_cast<LPCWSTR>(LoadLanguageStringCopy(nTitle))) << nBar;
    }
    EXPECT_TRUE(::GetMenuState(CurrentMenu(), ID_FIRST_FILE, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(::GetMenuState(CurrentMenu(), ID_LANGUAGE_BUILTIN, MF_BYCOMMAND) & MF_CHECKED);
    // The command's prompt is asked of the main frame, whose status bar shows it.
    EXPECT_EQ(MenuSelects(), std::vector<WPARAM>{ID_FIRST_FILE});
    EXPECT_EQ(::GetPrivateProfileIntW(L"Main", L"Language", -1, (LanguageFolder() + L"\\Language.ini").c_str()), 1033);
}

TEST_F(ChildFrameTest, ChoosingTheCheckedLanguageSendsNothing)
{
    CChildFrame* pChild = OpenDesign();
    ASSERT_NE(pChild, nullptr);
    for (UINT nID : {static_cast<UINT>(ID_LANGUAGE_BUILTIN), ID_FIRST_FILE})
    {
        if (nID == ID_FIRST_FILE)
            Choose(nID);
        m_pFrameMessages->Clear();
        ViewOf(pChild)->m_messages.clear();
        Choose(nID);
        EXPECT_TRUE(Changes().empty()) << nID;
        EXPECT_TRUE(ViewOf(pChild)->m_messages.empty()) << nID;
        EXPECT_TRUE(MenuSelects().empty()) << nID;
    }
}

TEST_F(ChildFrameTest, BackToTheBuiltInLanguageRestoresTheTexts)
{
    CChildFrame* pChild = OpenDesign();
    ASSERT_NE(pChild, nullptr);
    const std::vector<std::wstring> builtInTitles = {
        static_cast<LPCWSTR>(LoadLanguageStringCopy(IDS_BAR_TITLE_STANDARD)),
        static_cast<LPCWSTR>(LoadLanguageStringCopy(IDS_BAR_TITLE_DISPLAY)),
        static_cast<LPCWSTR>(LoadLanguageStringCopy(IDS_BAR_TITLE_COLOR))};
    ASSERT_EQ(builtInTitles[0], L"标准");
    Choose(ID_FIRST_FILE);
    m_pFrameMessages->Clear();
    ViewOf(pChild)->m_messages.clear();

    Choose(ID_LANGUAGE_BUILTIN);

    EXPECT_EQ(Changes(), std::vector<WPARAM>{1});
    EXPECT_EQ(ViewOf(pChild)->m_messages, (std::vector<UINT>{WM_DRAW_SELCHANGE, WM_DRAW_CURSOR}));
    ExpectTexts(L"退出(&X)", L"关闭(&C)", builtInTitles);
    ASSERT_FALSE(MenuSelects().empty());
    EXPECT_EQ(MenuSelects().back(), static_cast<WPARAM>(ID_LANGUAGE_BUILTIN));
    EXPECT_TRUE(::GetMenuState(CurrentMenu(), ID_LANGUAGE_BUILTIN, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(::GetPrivateProfileIntW(L"Main", L"Language", -1, (LanguageFolder() + L"\\Language.ini").c_str()), 0);
}

TEST_F(ChildFrameTest, ActivatingADesignWindowTellsTheFrameTheLanguage)
{
    CChildFrame* pFirst = OpenDesign();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(AllAre(Changes(), 0));

    Choose(ID_FIRST_FILE);
    m_pFrameMessages->Clear();
    CChildFrame* pSecond = OpenDesign();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(AllAre(Changes(), 1));
    // The rebuilt pop-up still holds one file item, checked.
    EXPECT_EQ(g_nLastLanguageId, static_cast<int>(ID_FIRST_FILE));
    EXPECT_TRUE(::GetMenuState(CurrentMenu(), ID_FIRST_FILE, MF_BYCOMMAND) & MF_CHECKED);

    Choose(ID_LANGUAGE_BUILTIN);
    m_pFrameMessages->Clear();
    pFirst->MDIActivate();
    Pump();
    EXPECT_TRUE(AllAre(Changes(), 0));
}

// A file copied into the language folder while the program runs: 帮助 > 语言 lists it as it opens.
TEST_F(ChildFrameTest, ALanguageFileCopiedInIsListedWhenTheMenuOpens)
{
    ASSERT_NE(OpenDesign(), nullptr);
    const HMENU hLanguage = CChildFrame::FindPopupHolding(CurrentMenu(), ID_LANGUAGE_BUILTIN);
    ASSERT_NE(hLanguage, nullptr);
    const std::wstring strGerman = LanguageFolder() + L"\\childframe-german.lng";
    WriteLanguageFile(strGerman, L"[Language]\r\nLanguage=1031\r\nDescription=Deutsch\r\n");
    MenuVisit visit;
    {
        CMenuDismisser dismisser(visit);
        CRect rect;
        m_pFrame->GetWindowRect(&rect);
        ::TrackPopupMenu(hLanguage, TPM_LEFTALIGN, rect.left + 50, rect.top + 50, 0, m_pFrame->m_hWnd, nullptr);
    }
    Pump();
    RemoveFile(strGerman);
    ASSERT_TRUE(visit.bSeen);
    const auto at = std::find(visit.texts.begin(), visit.texts.end(), L"Deutsch");
    ASSERT_NE(at, visit.texts.end()) << "listed as the menu opened";
    const size_t nItem = static_cast<size_t>(at - visit.texts.begin());
    EXPECT_GE(visit.ids[nItem], ID_FIRST_FILE);
    EXPECT_FALSE(visit.greyed[nItem]);
    EXPECT_NE(std::find(visit.texts.begin(), visit.texts.end(), L"English"), visit.texts.end());
}

TEST_F(ChildFrameTest, LanguageItemsAreEnabledAndOthersPassOn)
{
    CChildFrame* pChild = OpenDesign();
    ASSERT_NE(pChild, nullptr);
    const HMENU hLanguage = CChildFrame::FindPopupHolding(CurrentMenu(), ID_LANGUAGE_BUILTIN);
    ASSERT_NE(hLanguage, nullptr);
    ::EnableMenuItem(hLanguage, ID_FIRST_FILE, MF_BYCOMMAND | MF_GRAYED);
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hLanguage), 0);
    EXPECT_FALSE(::GetMenuState(hLanguage, ID_LANGUAGE_BUILTIN, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(::GetMenuState(hLanguage, ID_FIRST_FILE, MF_BYCOMMAND) & MF_GRAYED);

    // Beyond the last file item a command is not a language command.
    m_pFrameMessages->Clear();
    Choose(ID_FIRST_FILE + 1);
    EXPECT_TRUE(Changes().empty());
    EXPECT_TRUE(ViewOf(pChild)->m_messages.empty());
}

TEST_F(ChildFrameTest, Screenshot)
{
    CChildFrame* pChild = OpenDesign();
    ASSERT_NE(pChild, nullptr);
    pChild->MDIMaximize();
    Pump();
    pChild->SetRulerUnit(CVornRulerBar::UNIT_MM);
    pChild->SetRulerScale(0.5);
    pChild->SetHRulerOrigin(5000 - 200);
    pChild->SetVRulerOrigin(5000 - 150);
    pChild->UpdateWindow();
    ::RedrawWindow(m_pFrame->m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pChild->MoveRulerMarks(300, 200);
    Pump();
    EXPECT_TRUE(pChild->GetVerticalRuler().IsWindowVisible());
    SaveScreenshot(m_pFrame->m_hWnd, L"childframe-rulers");
}
