// File > 打印 through Ctrl+P with the print dialog answered by the class library's modal hook: print to file on
// the test printer, the pages of the work sheet, what the job hides and gives back, Cancel, and the command
// greyed without stitches. The work sheet of ten colour blocks stays as work-sheet.ps in the test's folder for
// the rendering step that follows (render_work_sheet.py).
#include "ViewFixture.h"

#include "AppMessages.h"
#include "CChildFrame.h"
#include "CRecordingApp.h"
#include "CTopToolbar.h"
#include "ClassLibFrameRes.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "resource.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace
{
const wchar_t TEST_PRINTER[] = L"Sorvane Test Printer";
const int RULER_SWITCH = 6;     // the rulers' entry of g_DisplaySwitches
const int STANDARD_FLAG = 0;    // the standard toolbar's visibility flag

std::wstring ProgramBinFolder()
{
    wchar_t szPath[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    const std::wstring strPath = szPath;
    return strPath.substr(0, strPath.rfind(L'\\'));
}

std::wstring WorkingFolder()
{
    wchar_t szFolder[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, szFolder);
    return szFolder;
}

// The printer's names with the output file as the port, as the print dialog returns them.
HGLOBAL MakeDevNames(const std::wstring& strOutput)
{
    const std::wstring parts[3] = {L"WINSPOOL", TEST_PRINTER, strOutput};
    size_t nChars = sizeof(DEVNAMES) / sizeof(wchar_t);
    WORD offsets[3];
    for (int i = 0; i < 3; i++)
    {
        offsets[i] = static_cast<WORD>(nChars);
        nChars += parts[i].size() + 1;
    }
    HGLOBAL hNames = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nChars * sizeof(wchar_t));
    DEVNAMES* pNames = static_cast<DEVNAMES*>(::GlobalLock(hNames));
    pNames->wDriverOffset = offsets[0];
    pNames->wDeviceOffset = offsets[1];
    pNames->wOutputOffset = offsets[2];
    for (int i = 0; i < 3; i++)
        wcscpy(reinterpret_cast<wchar_t*>(pNames) + offsets[i], parts[i].c_str());
    ::GlobalUnlock(hNames);
    return hNames;
}

std::string ReadFile(const std::wstring& strPath)
{
    std::ifstream in(strPath.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t nCount = 0;
    for (size_t pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1))
        nCount++;
    return nCount;
}

bool Shown(CWnd& wnd)
{
    return wnd.GetSafeHwnd() != nullptr && (wnd.GetStyle() & WS_VISIBLE) != 0;
}

// What the screen looks like at one moment of the job.
struct Look
{
    bool bStandardBar = false;
    bool bStatusBar = false;
    bool bPropertyBar = false;
    bool bColorBar = false;
    bool bRulers = false;
    bool bChildMaximised = false;
    BYTE bPrinting = 0;
};

// Calls the function once when the print status window shows its first page number.
class CPageWatch
{
public:
    explicit CPageWatch(std::function<void()> onPage) : m_onPage(std::move(onPage))
    {
        s_pWatch = this;
        m_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId());
    }
    ~CPageWatch()
    {
        ::UnhookWindowsHookEx(m_hHook);
        s_pWatch = nullptr;
    }
    int m_nPages = 0;

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (nCode == HC_ACTION && s_pWatch != nullptr && pMsg->message == WM_SETTEXT &&
            ::GetDlgCtrlID(pMsg->hwnd) == IDC_CLF_PRINT_PAGE && s_pWatch->m_nPages++ == 0)
            s_pWatch->m_onPage();
        return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
    }

    static CPageWatch* s_pWatch;
    std::function<void()> m_onPage;
    HHOOK m_hHook;
};
CPageWatch* CPageWatch::s_pWatch = nullptr;

class ViewPrintTest : public ViewFixture
{
public:
    static void SetUpTestSuite()
    {
        ViewFixture::SetUpTestSuite();
        // The work-sheet template the program ships beside itself, in the tests' program folder.
        const std::wstring strOption = ProgramFolder() + L"\\Option";
        ::CreateDirectoryW(strOption.c_str(), nullptr);
        ::CopyFileW((ProgramBinFolder() + L"\\Option\\Design.cib").c_str(), (strOption + L"\\Design.cib").c_str(),
                    FALSE);
    }

protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_nRulerSwitch = g_DisplaySwitches[RULER_SWITCH];
        m_hook.m_answer = [this](const AFX_MODAL_INFO& info, INT_PTR& nResult) { return AnswerPrint(info, nResult); };
        AfxSetModalHook(&m_hook);
        TestApp().m_messages.clear();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        g_DisplaySwitches[RULER_SWITCH] = m_nRulerSwitch;
        g_GlobePara.nToolbar[STANDARD_FLAG] = 1;
        ViewFixture::TearDown();
    }

    BOOL AnswerPrint(const AFX_MODAL_INFO& info, INT_PTR& nResult)
    {
        CPrintDialog* pPrint = dynamic_cast<CPrintDialog*>(info.pObject);
        if (pPrint == nullptr)
            return FALSE;
        ++m_nPrintDialogs;
        PRINTDLG& pd = pPrint->m_pd;
        m_nMinPage = pd.nMinPage;
        m_nMaxPage = pd.nMaxPage;
        if (m_strPrintFile.empty())
        {
            nResult = IDCANCEL;
            return TRUE;
        }
        if (pd.hDevNames != nullptr)
            ::GlobalFree(pd.hDevNames);
        pd.hDevNames = MakeDevNames(m_strPrintFile);
        pd.hDC = ::CreateDCW(L"WINSPOOL", TEST_PRINTER, nullptr, nullptr);
        pd.Flags |= PD_PRINTTOFILE;
        nResult = pd.hDC != nullptr ? IDOK : IDCANCEL;
        return TRUE;
    }

    // Run lines, each in a colour of its own.
    void DrawColorBlocks(int nBlocks)
    {
        MYCDC& dc = Context(m_pView);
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
    // Ctrl+P through the frame's accelerators, as the keyboard gives it.
    void PressCtrlP()
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        ::SetKeyboardState(keys);
        m_pView->PostMessage(WM_KEYDOWN, 'P', 1);
        Pump();
        keys[VK_CONTROL] = 0;
        ::SetKeyboardState(keys);
    }
    Look LookNow()
    {
        CChildFrame* pChild = m_pView->GetChildFrame();
        Look look;
        look.bStandardBar = Shown(*m_pFrame->GetToolBar(IDR_BAR_STANDARD));
        look.bStatusBar = Shown(m_pFrame->GetStatusBar());
        look.bPropertyBar = Shown(m_pFrame->GetTopToolbar());
        look.bColorBar = Shown(m_pFrame->GetColorBar());
        look.bRulers = Shown(pChild->GetHorizontalRuler()) || Shown(pChild->GetVerticalRuler());
        look.bChildMaximised = pChild->IsZoomed() != FALSE;
        look.bPrinting = Context(m_pView).bPrinting;
        return look;
    }
    CScriptHook m_hook;
    CTessaloomView* m_pView = nullptr;
    std::wstring m_strPrintFile;
    int m_nPrintDialogs = 0;
    WORD m_nMinPage = 0;
    WORD m_nMaxPage = 0;
    int m_nRulerSwitch = 1;
};
}  // namespace

TEST_F(ViewPrintTest, TenColourBlocksPrintTwoPagesWithTheBarsAndRulersHiddenMeanwhile)
{
    DrawColorBlocks(10);
    ASSERT_GT(Context(m_pView).nStitchCount, 0);
    // Before: the standard toolbar hidden by its flag, the rulers on, the design window not maximised.
    g_GlobePara.nToolbar[STANDARD_FLAG] = 0;
    m_pFrame->ShowControlBar(m_pFrame->GetToolBar(IDR_BAR_STANDARD), FALSE, FALSE);
    g_DisplaySwitches[RULER_SWITCH] = 1;
    m_pView->GetChildFrame()->ApplyRulerSwitch();
    static_cast<CMDIChildWnd*>(m_pView->GetParentFrame())->MDIRestore();
    Pump();
    const Look before = LookNow();
    ASSERT_FALSE(before.bChildMaximised);

    m_strPrintFile = WorkingFolder() + L"\\work-sheet.ps";
    ::DeleteFileW(m_strPrintFile.c_str());
    Look during;
    {
        CPageWatch watch([&] { during = LookNow(); });
        PressCtrlP();
        EXPECT_EQ(watch.m_nPages, 2);
    }
    EXPECT_EQ(m_nPrintDialogs, 1);
    EXPECT_EQ(m_nMinPage, 1);
    EXPECT_EQ(m_nMaxPage, 2) << "ten colour blocks take two pages";
    const std::string ps = ReadFile(m_strPrintFile);
    ASSERT_GE(ps.size(), 4u);
    EXPECT_EQ(ps.substr(0, 4), "%!PS");
    EXPECT_EQ(CountOf(ps, "%%Page:"), 2u);

    EXPECT_FALSE(during.bStandardBar || during.bStatusBar || during.bPropertyBar || during.bColorBar);
    EXPECT_FALSE(during.bRulers);
    EXPECT_TRUE(during.bChildMaximised);
    EXPECT_EQ(during.bPrinting, 1);

    const Look after = LookNow();
    EXPECT_FALSE(after.bStandardBar) << "the bars come back by their flags";
    EXPECT_TRUE(after.bStatusBar && after.bPropertyBar && after.bColorBar);
    EXPECT_TRUE(after.bRulers);
    EXPECT_FALSE(after.bChildMaximised) << "the design window as it was";
    EXPECT_EQ(after.bPrinting, 0);
    EXPECT_TRUE(TestApp().m_messages.empty());
    SaveScreenshot(m_pFrame->m_hWnd, L"print-after-job");
}

TEST_F(ViewPrintTest, RulersSwitchedOffStayHiddenAfterTheJob)
{
    DrawColorBlocks(2);
    g_DisplaySwitches[RULER_SWITCH] = 0;
    m_pView->GetChildFrame()->ApplyRulerSwitch();
    CScratchFolder folder(_T("print"));
    m_strPrintFile = folder.PathOf(_T("two.ps")).GetString();
    PressCtrlP();
    EXPECT_EQ(m_nMaxPage, 1);
    EXPECT_EQ(CountOf(ReadFile(m_strPrintFile), "%%Page:"), 1u);
    EXPECT_FALSE(LookNow().bRulers);
    EXPECT_TRUE(LookNow().bChildMaximised) << "maximised before, maximised after";
}

TEST_F(ViewPrintTest, CancelInTheDialogPrintsNothingAndTouchesNoBar)
{
    DrawColorBlocks(2);
    CMessageRecorder frame(m_pFrame->m_hWnd, {WM_BARS_SHOWHIDE});
    CMessageRecorder child(m_pView->GetParentFrame()->m_hWnd, {WM_RULERS_SHOWHIDE});
    m_strPrintFile.clear();
    PressCtrlP();
    EXPECT_EQ(m_nPrintDialogs, 1);
    EXPECT_EQ(frame.Count(WM_BARS_SHOWHIDE), 0);
    EXPECT_EQ(child.Count(WM_RULERS_SHOWHIDE), 0);
    EXPECT_EQ(Context(m_pView).bPrinting, 0);
    EXPECT_TRUE(TestApp().m_messages.empty());
}

TEST_F(ViewPrintTest, AnEmptyDesignHasPrintGreyed)
{
    CMenu* pMenu = m_pFrame->GetMenu();
    ASSERT_NE(pMenu, nullptr);
    auto printState = [&] {
        const HMENU hFile = CChildFrame::FindPopupHolding(pMenu->GetSafeHmenu(), ID_FILE_PRINT);
        m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), 0);
        return pMenu->GetMenuState(ID_FILE_PRINT, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED);
    };
    EXPECT_NE(printState(), 0u);
    PressCtrlP();
    EXPECT_EQ(m_nPrintDialogs, 0) << "nothing to print, no dialog";
    DrawColorBlocks(1);
    EXPECT_EQ(printState(), 0u);
}
