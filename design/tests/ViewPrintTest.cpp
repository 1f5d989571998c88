// File > 打印 through Ctrl+P with the print dialog answered by the class library's modal hook: print to file on
// the test printer, the pages of the work sheet, what the job hides and gives back, Cancel, and the command
// greyed without stitches. The work sheet of ten colour blocks stays as work-sheet.ps in the test's folder for
// the rendering step that follows (render_work_sheet.py).
#include "ViewFixture.h"

#include "AppMessages.h"
#include "CChildFrame.h"
#include "CRecordingApp.h"
#include "ClassLibFrameRes.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "PrintAnswer.h"
#include "PrintLook.h"
#include "resource.h"

#include <functional>
#include <string>

namespace
{
// The value read here is kept in SetUp and written back in TearDown, so a test that turns the
// rulers off or on leaves the next test with the setting it found.
const int RULER_SWITCH = 6;     // the rulers' entry of g_DisplaySwitches
const int STANDARD_FLAG = 0;    // the standard toolbar's visibility flag

// If GetCurrentDirectoryW fails, the buffer keeps its empty initial text and the result is an
// empty path.
std::wstring WorkingFolder()
{
    wchar_t szFolder[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, szFolder);
    return szFolder;
}

// Calls the function once when the print status window shows its first page number.
class CPageWatch
{
public:
    // The hook is installed for the calling thread only, so it sees messages sent to the frame's
    // windows on the test thread. Because s_pWatch is static, only one watch can be live at a
    // time; a second one would replace the first one's pointer.
    explicit CPageWatch(std::function<void()> onPage) : m_onPage(std::move(onPage))
    {
        s_pWatch = this;
        m_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
    }
    // Unhooking ends the calls into Hook before the pointer is cleared. The first test puts the
    // watch in its own block so that m_nPages is read while the hook is still installed.
    ~CPageWatch()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pWatch = nullptr;
    }
    // Counts every WM_SETTEXT sent to the page-number control. The first test expects one per
    // printed page, so two pages end at 2.
    int m_nPages = 0;

private:
    // The post-increment tests the count from before this message, so m_onPage runs on the first
    // page text only and later pages just add to the count. The message is always passed on, so
    // the status window still gets its text.
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && s_pWatch != nullptr && pMsg->message == WM_SETTEXT &&
            ::GetDlgCtrlID(pMsg->hwnd) == IDC_CLF_PRINT_PAGE && s_pWatch->m_nPages++ == 0)
            s_pWatch->m_onPage();
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    // The hook procedure receives no instance pointer, so it reaches the live watch through this
    // static.
    static CPageWatch* s_pWatch;
    std::function<void()> m_onPage;
    HHOOK m_hHook;
};
CPageWatch* CPageWatch::s_pWatch = nullptr;

class ViewPrintTest : public ViewFixture
{
public:
    // Runs once before the suite's tests, so the files the print job needs are in the program
    // folder for every test.
    static void SetUpTestSuite()
    {
        ViewFixture::SetUpTestSuite();
        CPrintAnswer::InstallWorkSheetFiles(ProgramFolder());
    }

protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_nRulerSwitch = g_DisplaySwitches[RULER_SWITCH];
        // The print answers are routed through m_hook before the hook is installed. This way the
        // first dialog a test opens is already answered.
        m_print.AnswerThrough(m_hook);
        AfxSetModalHook(&m_hook);
        // Cleared here so that each test's check that the list stays empty covers only messages
        // raised during that test.
        TestApp().m_messages.clear();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override
    {
        // The modal hook is removed before the checks, so no dialog opened during teardown is
        // answered by a test's script. The standard toolbar's flag goes back to 1 because the
        // first test sets it to 0.
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        g_DisplaySwitches[RULER_SWITCH] = m_nRulerSwitch;
        g_GlobePara.nToolbar[STANDARD_FLAG] = 1;
        ViewFixture::TearDown();
    }

    // Run lines, each in a colour of its own.
    void DrawColorBlocks(int nBlocks)
    {
        MYCDC& dc = Context(m_pView);
        // Each block cancels the previous selection and takes thread colour i. Its end point moves
        // by 25 and 10 per block, so block 9 of ten ends at (265, 150).
        for (int i = 0; i < nBlocks; ++i)
        {
            CancelOtherObjSelected_Draw(&dc);
            SetThreadColor_Draw(&dc, i);
            DrawRunLine(m_pView, CPoint(40 + 25 * i, 60 + 10 * i));
        }
        dc.nKey = 15;
        OnKeyDown_Draw(&dc);
        dc.nInsertType = -1;
        Pump();
    }
    void PressCtrlP() { CPrintAnswer::PressCtrlP(*m_pView); }
    PrintLook LookNow() { return PrintLook::Of(*m_pFrame, *m_pView); }

    CScriptHook m_hook;
    CPrintAnswer m_print;
    CTessaloomView* m_pView = nullptr;
    int m_nRulerSwitch = 1;
};
}  // namespace

TEST_F(ViewPrintTest, TenColourBlocksPrintTwoPagesWithTheBarsAndRulersHiddenMeanwhile)
{
    DrawColorBlocks(10);
    // Print is greyed without stitches, as the last test shows, so the job needs a drawn design.
    ASSERT_GT(Context(m_pView).nStitchCount, 0);
    // Before: the standard toolbar hidden by its flag, the rulers on, the design window not maximised.
    g_GlobePara.nToolbar[STANDARD_FLAG] = 0;
    // The bar is hidden along with its flag, so the check after the job can show that the bars
    // return according to their flags rather than all at once.
    m_pFrame->ShowControlBar(m_pFrame->GetToolBar(IDR_BAR_STANDARD), FALSE, FALSE);
    g_DisplaySwitches[RULER_SWITCH] = 1;
    dynamic_cast<CChildFrame*>(m_pView->GetParentFrame())->ApplyRulerSwitch();
    // Restored first so that seeing the window maximised during the job proves the job itself
    // maximised it.
    static_cast<CMDIChildWnd*>(m_pView->GetParentFrame())->MDIRestore();
    Pump();
    const PrintLook before = LookNow();
    ASSERT_FALSE(before.bChildMaximised);

    m_print.m_strOutput = WorkingFolder() + L"\\work-sheet.ps";
    ::DeleteFileW(m_print.m_strOutput.c_str());
    PrintLook during;
    {
        // Takes the look of the frame at the first page, while the job is still running.
        CPageWatch watch([&] { during = LookNow(); });
        PressCtrlP();
        EXPECT_EQ(watch.m_nPages, 2);
    }
    EXPECT_EQ(m_print.m_nDialogs, 1);
    EXPECT_EQ(m_print.m_nFileDialogs, 1) << "打印到文件 asks for the file";
    EXPECT_EQ(m_print.m_nMinPage, 1);
    EXPECT_EQ(m_print.m_nMaxPage, 2) << "ten colour blocks take two pages";
    const std::string ps = m_print.Output();
    ASSERT_GE(ps.size(), 4u);
    EXPECT_EQ(ps.substr(0, 4), "%!PS");
    // Two page entries in the PostScript agree with the page range of 1 to 2 that the dialog
    // offered.
    EXPECT_EQ(CPrintAnswer::PageEntries(ps), 2u);

    EXPECT_FALSE(during.bStandardBar || during.bStatusBar || during.bPropertyBar || during.bColorBar);
    EXPECT_FALSE(during.bRulers);
    EXPECT_TRUE(during.bChildMaximised);
    EXPECT_EQ(during.bPrinting, 1);

    const PrintLook after = LookNow();
    EXPECT_FALSE(after.bStandardBar) << "the bars come back by their flags";
    EXPECT_TRUE(after.bStatusBar && after.bPropertyBar && after.bColorBar);
    EXPECT_TRUE(after.bRulers);
    EXPECT_FALSE(after.bChildMaximised) << "the design window as it was";
    // The restored design window keeps the rectangle it had before the job, not just its restored
    // state.
    EXPECT_EQ(after.rcChild, before.rcChild);
    EXPECT_EQ(after.bPrinting, 0);
    EXPECT_TRUE(TestApp().m_messages.empty());
    SaveScreenshot(m_pFrame->m_hWnd, L"print-after-job");
}

TEST_F(ViewPrintTest, RulersSwitchedOffStayHiddenAfterTheJob)
{
    // Two blocks fit on one page, so the dialog offers pages 1 to 1 only.
    DrawColorBlocks(2);
    g_DisplaySwitches[RULER_SWITCH] = 0;
    dynamic_cast<CChildFrame*>(m_pView->GetParentFrame())->ApplyRulerSwitch();
    CScratchFolder folder(_T("print"));
    m_print.m_strOutput = folder.PathOf(_T("two.ps")).GetString();
    const PrintLook before = LookNow();
    // The new view starts maximised, the opposite of the first test, so together the two tests
    // cover both states.
    ASSERT_TRUE(before.bChildMaximised);
    PressCtrlP();
    EXPECT_EQ(m_print.m_nMaxPage, 1);
    EXPECT_EQ(CPrintAnswer::PageEntries(m_print.Output()), 1u);
    const PrintLook after = LookNow();
    EXPECT_FALSE(after.bRulers);
    EXPECT_TRUE(after.bChildMaximised) << "maximised before, maximised after";
    EXPECT_EQ(after.rcChild, before.rcChild) << "its caption stays out of sight";
    SaveScreenshot(m_pFrame->m_hWnd, L"print-after-job-maximised");
}

// Cancel in the print dialog, or in the save dialog that 打印到文件 opens after it.
TEST_F(ViewPrintTest, CancelInEitherDialogPrintsNothingAndTouchesNoBar)
{
    DrawColorBlocks(2);
    CScratchFolder folder(_T("print"));
    const std::wstring strNamed = folder.PathOf(_T("named.ps")).GetString();
    // The first pass cancels the print dialog; the second accepts it and cancels the file name
    // that follows.
    for (const bool bInSaveDialog : {false, true})
    {
        SCOPED_TRACE(bInSaveDialog ? "save dialog" : "print dialog");
        CMessageRecorder frame(m_pFrame->m_hWnd, {WM_BARS_SHOWHIDE});
        CMessageRecorder child(m_pView->GetParentFrame()->m_hWnd, {WM_RULERS_SHOWHIDE});
        m_print.m_strOutput = bInSaveDialog ? strNamed : std::wstring();
        m_print.m_bCancelFileName = bInSaveDialog;
        // The counters are reset on each pass so that each pass's expectations count only its own
        // dialogs.
        m_print.m_nDialogs = m_print.m_nFileDialogs = 0;
        PressCtrlP();
        EXPECT_EQ(m_print.m_nDialogs, 1);
        EXPECT_EQ(m_print.m_nFileDialogs, bInSaveDialog ? 1 : 0);
        EXPECT_EQ(::GetFileAttributesW(strNamed.c_str()), INVALID_FILE_ATTRIBUTES);
        // No show/hide message is recorded by the frame or the child, so a cancelled job never hid
        // the bars or rulers and had nothing to bring back.
        EXPECT_EQ(frame.Count(WM_BARS_SHOWHIDE), 0);
        EXPECT_EQ(child.Count(WM_RULERS_SHOWHIDE), 0);
        EXPECT_EQ(Context(m_pView).bPrinting, 0);
        EXPECT_TRUE(TestApp().m_messages.empty());
    }
    // The next job prints as usual.
    m_print.m_bCancelFileName = false;
    // m_strOutput still names named.ps from the second pass, so this job writes that file with its
    // single page.
    PressCtrlP();
    EXPECT_EQ(CPrintAnswer::PageEntries(m_print.Output()), 1u);
}

TEST_F(ViewPrintTest, AnEmptyDesignHasPrintGreyed)
{
    CMenu* pMenu = m_pFrame->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    // WM_INITMENUPOPUP is sent for the popup holding Print so that its update handlers set the
    // state before it is read. A nonzero result means greyed or disabled.
    auto printState = [&] {
        const HMENU hFile = CChildFrame::FindPopupHolding(pMenu->GetSafeHmenu(), ID_FILE_PRINT);
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), 0);
        return pMenu->GetMenuState(ID_FILE_PRINT, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED);
    };
    EXPECT_NE(printState(), 0u);
    // With Print greyed, Ctrl+P opens no dialog.
    PressCtrlP();
    EXPECT_EQ(m_print.m_nDialogs, 0) << "nothing to print, no dialog";
    DrawColorBlocks(1);
    EXPECT_EQ(printState(), 0u);
}
