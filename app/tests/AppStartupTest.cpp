// Steps of the application object driven one by one in this process: the OLE step and its message,
// the routing of every message box into the program's own box, the File > Open dialog, filter and choice,
// and bringing a window to the front.
#include "AppIds.h"
#include "CAMessageBoxEx.h"
#include "CFileOptionDlg.h"
#include "COwnFileDlg.h"
#include "CTessaloomApp.h"
#include "FileDialogIds.h"
#include "GLOBE_PARA.h"
#include "Libora.h"
#include "Localisation.h"
#include "TestSupport.h"
#include "MessageBoxIds.h"
#include "SampleFiles.h"
#include "UnitScale.h"

#include <dlgs.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Stands in for theApp while a test runs; records message boxes instead of showing them.
class CStepApp : public CTessaloomApp
{
public:
    using CTessaloomApp::StartOle;

    // With m_bRecordBoxes set, the prompt and style are kept, the count goes up, and IDOK comes
    // back as if OK were pressed, so no window appears. With it cleared, the call goes to the base
    // class and a real box is shown, as the AppMessageBox test needs.
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override
    {
        if (!m_bRecordBoxes)
            return CTessaloomApp::DoMessageBox(lpszPrompt, nType, nIDPrompt);
        // Only the latest box's text and style are kept, because each call overwrites them; tests
        // use m_nBoxes to tell how many boxes came.
        m_strPrompt = lpszPrompt;
        m_nType = nType;
        ++m_nBoxes;
        return IDOK;
    }

    // Notes what File > Open hands over instead of opening it.
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override
    {
        // Each path is kept together with g_GlobePara.byConvertToOutlines as it stood at that
        // moment. A test can then see what the options dialog left in the global for that file,
        // and returning nullptr means no document is made.
        m_opened.push_back(lpszFileName);
        m_convertFlags.push_back(g_GlobePara.byConvertToOutlines);
        return nullptr;
    }

    // Setting m_bOleFails makes InitOle report failure, so StartOle's failure path runs without
    // OLE really failing.
    BOOL m_bOleFails = FALSE;
    BOOL m_bRecordBoxes = TRUE;
    std::wstring m_strPrompt;
    // Starts at 0xFFFF, whose low four bits are 0xF and not MB_OK (0). A check of m_nType against
    // MB_OK therefore passes only if a recorded box wrote it.
    UINT m_nType = 0xFFFF;
    int m_nBoxes = 0;
    std::vector<std::wstring> m_opened;
    std::vector<BYTE> m_convertFlags;

protected:
    BOOL InitOle() override { return m_bOleFails ? FALSE : CTessaloomApp::InitOle(); }
};

// Presses the first button of the program's message box of this thread once it shows, and notes its text.
std::wstring g_strBoxText;
// Timer callback that runs from the message loop of the modal box while it waits. FindWindowW with
// class "#32770" finds a top-level dialog-class window. The thread check ignores dialogs of other
// threads, so the timer keeps firing until this thread's box is up. The timer is killed before the
// press so that it acts only once.
void CALLBACK PressBoxButton(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    const HWND hBox = ::FindWindowW(L"#32770", nullptr);
    if (hBox == nullptr || ::GetWindowThreadProcessId(hBox, nullptr) != ::GetCurrentThreadId())
        return;
    ::KillTimer(nullptr, nTimer);
    // The text is read into 256 characters at most; a longer prompt would be cut and fail the
    // comparison.
    wchar_t szText[256] = {};
    ::GetDlgItemTextW(hBox, IDC_MESSAGEBOX_TEXT, szText, 256);
    g_strBoxText = szText;
    ::PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(6, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hBox, 6)));
}
}  // namespace

// Both globals are first set to other values, so the checks prove that constructing the app writes
// 1.0 and 0 rather than finding them already there.
TEST(AppConstruction, SetsTheProgramWideDefaults)
{
    g_dUnitScale = 0.1;
    g_GlobePara.byConvertToOutlines = 1;
    CStepApp app;
    EXPECT_EQ(g_dUnitScale, 1.0);
    EXPECT_EQ(g_GlobePara.byConvertToOutlines, 0);
    EXPECT_EQ(app.m_pInternet, nullptr);
    EXPECT_TRUE(app.m_strFileVersion.IsEmpty());
}

// A failing InitOle must give exactly one box and make StartOle return FALSE. Masking with 0xF
// keeps only the button-group bits of the style, which must be plain MB_OK.
TEST(AppOleStep, FailureShowsStringHundredAndEnds)
{
    CStepApp app;
    app.m_bOleFails = TRUE;
    EXPECT_FALSE(app.StartOle());
    EXPECT_EQ(app.m_nBoxes, 1);
    EXPECT_EQ(app.m_strPrompt, L"OLE 初始化失败。请确保 OLE 库是正确的版本。");
    EXPECT_EQ(app.m_nType & 0xF, static_cast<UINT>(MB_OK));
}

TEST(AppOleStep, SuccessShowsNothing)
{
    CStepApp app;
    EXPECT_TRUE(app.StartOle());
    EXPECT_EQ(app.m_nBoxes, 0);
}

// Recording is off, so AfxMessageBox reaches the base DoMessageBox. The text is read from
// IDC_MESSAGEBOX_TEXT, so it matches only if the box shown is one with that control holding the
// prompt.
TEST(AppMessageBox, EveryBoxIsTheProgramsOwn)
{
    CStepApp app;
    app.m_bRecordBoxes = FALSE;
    g_strBoxText.clear();
    // A null window with id 0 makes SetTimer return a fresh id, which must be passed back to
    // KillTimer. The 50 ms callback fires inside AfxMessageBox's modal loop.
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 50, PressBoxButton);
    const int nResult = AfxMessageBox(L"不支持的文件格式！", MB_OK);
    ::KillTimer(nullptr, nTimer);
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(g_strBoxText, L"不支持的文件格式！");
}

// Entries come in text|pattern pairs and end with "||", as MFC filter strings need.
TEST(AppOpenFilter, BuiltInTexts)
{
    EXPECT_EQ(std::wstring(CTessaloomApp::BuildOpenFilter()),
              L"Sorvane(*.TSF)|*.tsf|田岛(*.DST)|*.dst|百灵达(*.DSB)|*.dsb|ZSK(*.DSZ)|*.dsz|EDD 设计(*.EDD)|*.edd|"
              L"图案(*.TST)|*.tst|所有文件 (*.*)|*.*||");
}

// Language keys replace texts by number, not by file order. 6102 goes to the DST entry, 6104 to
// DSB and 6103 to DSZ. Entries with no key (EDD, TST, all files) keep their built-in texts, and
// every pattern stays unchanged.
TEST(AppOpenFilter, FourLanguageTextsInOrder)
{
    const std::wstring strFile = TempPath(L"FilterTest.lng");
    ASSERT_TRUE(WriteUnicodeFile(strFile, L"[Language]\r\nLanguage=1033\r\n[String]\r\n6101=Designs\r\n6102=Tajima\r\n"
                                         L"6103=ZSK files\r\n6104=Barudan\r\n"));
    // The language file is read when BuildOpenFilter runs, so the global is cleared right after
    // the call and later tests see built-in texts again.
    wcscpy(g_szLanguageFile, strFile.c_str());
    const std::wstring strFilter(CTessaloomApp::BuildOpenFilter());
    g_szLanguageFile[0] = 0;
    ::DeleteFileW(strFile.c_str());
    EXPECT_EQ(strFilter, L"Designs|*.tsf|Tajima|*.dst|Barudan|*.dsb|ZSK files|*.dsz|EDD 设计(*.EDD)|*.edd|"
                         L"图案(*.TST)|*.tst|所有文件 (*.*)|*.*||");
}

// The cases check both letter cases. TSF and EDD never ask and DST, DSB and DSZ always do, so the
// extension test must ignore case.
TEST(AppOpenChoice, MachineFilesAlwaysAsk)
{
    const struct
    {
        const wchar_t* pszPath;
        BOOL bAsks;
    } cases[] = {
        {L"C:\\d\\a.TSF", FALSE}, {L"C:\\d\\a.tsf", FALSE}, {L"C:\\d\\b.EDD", FALSE}, {L"C:\\d\\c.DST", TRUE},
        {L"C:\\d\\c.DSB", TRUE},  {L"C:\\d\\c.dsz", TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTessaloomApp::AsksOpenOptions(c.pszPath), c.bAsks) << c.pszPath;
}

// Each test starts with m_hWnd created hidden (no WS_VISIBLE) and with m_hOther visible and in the
// foreground, so bringing m_hWnd forward has to both show it and take the foreground.
class BringToFrontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hWnd = ::CreateWindowExW(0, L"STATIC", L"front", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, nullptr,
                                   nullptr, nullptr);
        m_hOther = ::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200,
                                     nullptr, nullptr, nullptr, nullptr);
        ::SetForegroundWindow(m_hOther);
        Pump();
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hWnd);
        ::DestroyWindow(m_hOther);
    }

    CStepApp m_app;
    HWND m_hWnd = nullptr;
    HWND m_hOther = nullptr;
};

// A fresh app has no m_pMainWnd, so a null argument leaves no window to bring forward and the call
// returns FALSE.
TEST_F(BringToFrontTest, NoWindowIsRefused)
{
    EXPECT_FALSE(m_app.BringToFront(nullptr));
}

TEST_F(BringToFrontTest, HiddenWindowIsShownAndComesForward)
{
    CWnd* pWnd = CWnd::FromHandle(m_hWnd);
    EXPECT_TRUE(m_app.BringToFront(pWnd));
    Pump();
    EXPECT_TRUE(::IsWindowVisible(m_hWnd));
    EXPECT_EQ(::GetForegroundWindow(), m_hWnd);
}

// Passing null makes BringToFront fall back on m_pMainWnd, which must be restored from iconic. The
// pointer is cleared before TearDown destroys the window, so m_app holds no CWnd for a dead
// handle.
TEST_F(BringToFrontTest, MinimisedWindowIsRestored)
{
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::SetForegroundWindow(m_hWnd);
    ::ShowWindow(m_hWnd, SW_MINIMIZE);
    Pump();
    ASSERT_TRUE(::IsIconic(m_hWnd));
    m_app.m_pMainWnd = CWnd::FromHandle(m_hWnd);
    EXPECT_TRUE(m_app.BringToFront(nullptr));
    m_app.m_pMainWnd = nullptr;
    Pump();
    EXPECT_FALSE(::IsIconic(m_hWnd));
    EXPECT_EQ(::GetForegroundWindow(), m_hWnd);
}

// The popup is owned by m_hWnd and was its active window. Asking for the owner must hand the
// foreground to that popup and not to the owner beneath it.
TEST_F(BringToFrontTest, OpenModalDialogComesFirst)
{
    ::ShowWindow(m_hWnd, SW_SHOW);
    const HWND hPopup = ::CreateWindowExW(0, L"STATIC", L"dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 60, 200,
                                          100, m_hWnd, nullptr, nullptr, nullptr);
    ::SetActiveWindow(hPopup);
    ::SetForegroundWindow(m_hOther);
    Pump();
    EXPECT_TRUE(m_app.BringToFront(CWnd::FromHandle(m_hWnd)));
    Pump();
    EXPECT_EQ(::GetForegroundWindow(), hPopup);
    ::DestroyWindow(hPopup);
}

// The fixture calls CoInitialize for the common file dialog and installs the modal hook that
// drives every dialog through m_onIdle. It saves g_GlobePara, because OnFileOpen and the tests
// change it, and restores it after each test.
class FileOpenTest : public ::testing::Test
{
protected:
    // NO_OPTIONS means no options dialog is expected. OPTIONS_OK leaves the default radio and
    // presses OK. The two OUTLINES kinds tick the outlines radio and then close with Cancel or the
    // close box.
    enum OptionsClose { NO_OPTIONS, OPTIONS_OK, OPTIONS_OUTLINES_CANCEL, OPTIONS_OUTLINES_CLOSE_BOX };

    void SetUp() override
    {
        ::CoInitialize(nullptr);
        AfxSetModalHook(&m_hook);
        m_saved = g_GlobePara;
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        g_GlobePara = m_saved;
        ::CoUninitialize();
    }

    // Creates an empty file of that name in the scratch folder and returns its full path.
    std::wstring Touch(const wchar_t* pszName)
    {
        return m_folder.Write(pszName, {}).GetString();
    }

    // File > Open with the last path chosen in the file dialog; the options dialog, when it comes,
    // is closed the given way. The kinds of dialog seen are returned in order.
    std::vector<std::string> RunOpen(CStepApp& app, const std::wstring& strPath, bool bFileOk, OptionsClose close)
    {
        std::vector<std::string> seen;
        // The dialog starts on strLastOpenPath, so OK in the file dialog opens that very file
        // without typing.
        g_GlobePara.strLastOpenPath = strPath.c_str();
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(COwnFileDlg)))
            {
                seen.push_back("file");
                ::PostMessageW(info.hWnd, WM_COMMAND, bFileOk ? IDOK : IDCANCEL, 0);
            }
            else if (info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(CFileOptionDlg)))
            {
                seen.push_back("options");
                // The outlines radio is ticked even when the dialog is then cancelled or closed.
                // The cases expect byConvertToOutlines to be 1 afterwards, so the radio choice
                // must reach the global whichever way the dialog closes.
                if (close != OPTIONS_OK)
                    ::CheckRadioButton(info.hWnd, IDC_OPTION_SEGMENTS, IDC_OPTION_OUTLINES, IDC_OPTION_OUTLINES);
                if (close == OPTIONS_OUTLINES_CLOSE_BOX)
                    ::PostMessageW(info.hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
                else
                    ::PostMessageW(info.hWnd, WM_COMMAND, close == OPTIONS_OK ? IDOK : IDCANCEL, 0);
            }
            else
            {
                seen.push_back("other");
            }
        };
        app.OnFileOpen();
        return seen;
    }

    CScriptHook m_hook;
    CScratchFolder m_folder{_T("SorvaneFileOpen")};
    GLOBE_PARA m_saved;
};

// In every case the file is opened exactly once. Only DST, DSB and DSZ bring the options dialog,
// and the convert flag follows the radio: 0 for OK with the default, 1 after ticking outlines and
// cancelling or closing.
TEST_F(FileOpenTest, DesignsOpenAtOnceMachineFilesAlwaysAsk)
{
    const struct
    {
        const wchar_t* pszName;
        OptionsClose close;
        BYTE byConvert;
    } cases[] = {
        {L"a.TSF", NO_OPTIONS, 0},
        {L"b.EDD", NO_OPTIONS, 0},
        {L"c.DST", OPTIONS_OK, 0},
        {L"d.DSB", OPTIONS_OUTLINES_CANCEL, 1},
        {L"e.DSZ", OPTIONS_OUTLINES_CLOSE_BOX, 1},
    };
    for (const auto& c : cases)
    {
        CStepApp app;
        // Reset each round because an earlier case may have left the flag at 1.
        g_GlobePara.byConvertToOutlines = 0;
        const std::wstring strPath = Touch(c.pszName);
        const std::vector<std::string> seen = RunOpen(app, strPath, true, c.close);
        const std::vector<std::string> expected =
            c.close == NO_OPTIONS ? std::vector<std::string>{"file"} : std::vector<std::string>{"file", "options"};
        // Builds a narrow string from the five characters of each name, all of which are plain
        // ASCII, for the failure message.
        EXPECT_EQ(seen, expected) << std::string(c.pszName, c.pszName + 5);
        ASSERT_EQ(app.m_opened.size(), 1u);
        EXPECT_EQ(app.m_opened[0], strPath);
        EXPECT_EQ(app.m_convertFlags[0], c.byConvert) << std::string(c.pszName, c.pszName + 5);
    }
}

// The first run cancels the file dialog: no options dialog comes, nothing opens and the stored
// data keeps the old path. The second run presses OK in both dialogs, which must store the chosen
// path and the options as 1 and 0, replacing the earlier 0 and 1.
TEST_F(FileOpenTest, OkStoresTheChoiceCancelStoresNothing)
{
    // A machine file: previewing a native design makes a scratch document, which reads the stored states back.
    const std::wstring strPath = Touch(L"stored.dst");
    OPTIONTSF_DATA before;
    before.strLastPath = L"C:\\before\\x.tsf";
    before.nOption1 = 0;
    before.nOption2 = 1;
    ASSERT_EQ(WriteOptionTsfData_Export(before), 0);

    CStepApp app;
    g_GlobePara.byPreview = 1;
    g_GlobePara.byDesignInfo = 0;
    EXPECT_EQ(RunOpen(app, strPath, false, OPTIONS_OK), std::vector<std::string>{"file"});
    EXPECT_TRUE(app.m_opened.empty());
    OPTIONTSF_DATA after;
    ASSERT_EQ(ReadOptionTsfData_Export(after), 0);
    EXPECT_EQ(std::wstring(after.strLastPath), L"C:\\before\\x.tsf");

    RunOpen(app, strPath, true, OPTIONS_OK);
    ASSERT_EQ(ReadOptionTsfData_Export(after), 0);
    EXPECT_EQ(std::wstring(after.strLastPath), strPath);
    EXPECT_EQ(after.nOption1, 1);
    EXPECT_EQ(after.nOption2, 0);
    EXPECT_EQ(app.m_opened, std::vector<std::wstring>{strPath});
}

// A name typed into 打开 is read by its own extension whatever type the list shows: a design typed while DST is
// chosen opens at once as a design, a DST typed under 所有文件 still asks for the stitch-file options.
TEST_F(FileOpenTest, TheTypedNamesExtensionDecidesWhateverTypeIsChosen)
{
    const struct
    {
        const wchar_t* pszTyped;
        // Index 1 is the DST entry and 6 is all files, going by the list that the test checks.
        int nType;  // the entry of the types list chosen before typing (0-based)
        std::vector<std::string> seen;
    } cases[] = {
        {L"typed.tsf", 1, {"file"}},
        {L"typed.TSF", 1, {"file"}},
        {L"other.dst", 6, {"file", "options"}},
        {L"typed.edd", 1, {"file"}},
    };
    const std::wstring strLast = Touch(L"last.dst");
    for (const wchar_t* pszName : {L"typed.tsf", L"other.dst", L"typed.edd"})
        Touch(pszName);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(CStringA(c.pszTyped).GetString());
        CStepApp app;
        std::vector<std::string> seen;
        std::vector<std::wstring> types;
        g_GlobePara.strLastOpenPath = strLast.c_str();
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(CFileOptionDlg)))
            {
                seen.push_back("options");
                ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
                return;
            }
            seen.push_back("file");
            // cmb1 is the file-type combo and cmb13 the file-name box of the common dialog.
            // CB_SETCURSEL does not notify the parent, so CBN_SELCHANGE is sent by hand to make
            // the dialog take the new type.
            const HWND hTypes = ::GetDlgItem(info.hWnd, cmb1);
            for (int i = 0, n = int(::SendMessageW(hTypes, CB_GETCOUNT, 0, 0)); i < n; ++i)
            {
                wchar_t szType[128] = L"";
                ::SendMessageW(hTypes, CB_GETLBTEXT, i, LPARAM(szType));
                types.push_back(szType);
            }
            ::SendMessageW(hTypes, CB_SETCURSEL, c.nType, 0);
            ::SendMessageW(info.hWnd, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), LPARAM(hTypes));
            ::SendMessageW(info.hWnd, CDM_SETCONTROLTEXT, cmb13, LPARAM(c.pszTyped));
            // The screenshot is saved only for the first case, a TSF typed while DST is chosen.
            if (&c == &cases[0])
                SaveScreenshot(info.hWnd, L"file-open-typed-under-dst");
            ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
        };
        app.OnFileOpen();
        m_hook.m_onIdle = nullptr;
        EXPECT_EQ(c.seen, seen);
        ASSERT_EQ(1u, app.m_opened.size());
        // Compared without case, so typed.TSF matches the path of typed.tsf on disk.
        EXPECT_EQ(0, _wcsicmp(m_folder.PathOf(c.pszTyped).GetString(), app.m_opened[0].c_str()))
            << CStringA(app.m_opened[0].c_str()).GetString();
        // No language file is set, so each round the list must hold the seven built-in texts in
        // order.
        EXPECT_EQ((std::vector<std::wstring>{L"Sorvane(*.TSF)", L"田岛(*.DST)", L"百灵达(*.DSB)", L"ZSK(*.DSZ)",
                                             L"EDD 设计(*.EDD)", L"图案(*.TST)", L"所有文件 (*.*)"}),
                  types);
    }
}

// File > Open is the previewing dialog with its child template, whatever the file dialog's style would drop.
TEST_F(FileOpenTest, TheDialogShowsThePreviewAndTheDesignInformation)
{
    const std::wstring strPath = m_folder.Write(L"square.dst", MakeSquareDst()).GetString();
    CStepApp app;
    g_GlobePara.strLastOpenPath = strPath.c_str();
    g_GlobePara.byPreview = 1;
    g_GlobePara.byDesignInfo = 1;
    bool bSeen = false;
    // A failing ASSERT leaves only the lambda it is in. Keeping the checks in their own lambda
    // means the outer one still posts IDCANCEL and the dialog closes.
    auto inspect = [&](const AFX_MODAL_INFO& info) {
        ASSERT_TRUE(info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(COwnFileDlg)));
        bSeen = true;
        COwnFileDlg& dlg = *static_cast<COwnFileDlg*>(info.pObject);
        // The child template's window belongs to the COwnFileDlg object, and its parent is the
        // common dialog frame given in info.hWnd.
        ASSERT_NE(dlg.GetSafeHwnd(), nullptr) << "the child template is the dialog object's window";
        EXPECT_EQ(::GetParent(dlg.m_hWnd), info.hWnd);
        for (int nID : {IDC_PREVIEW_CHECK, IDC_PREVIEW_INFO_CHECK, IDC_PREVIEW_FRAME, IDC_PREVIEW_PATH,
                        IDC_PREVIEW_WIDTH, IDC_PREVIEW_HEIGHT, IDC_PREVIEW_COLORS, IDC_PREVIEW_STITCHES})
        {
            CWnd* pControl = dlg.GetDlgItem(nID);
            EXPECT_TRUE(pControl != nullptr && pControl->IsWindowVisible()) << nID;
        }
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_PREVIEW_CHECK), static_cast<UINT>(BST_CHECKED));
        ASSERT_TRUE(SelectExplorerFile(info.hWnd, L"square"));
        CString strStitches;
        dlg.GetDlgItemText(IDC_PREVIEW_STITCHES, strStitches);
        // Once the file is selected, the preview shows its stitch count, which the test expects to
        // be 6 for this file.
        EXPECT_EQ(strStitches, CString(L"6"));
        SaveScreenshot(info.hWnd, L"file-open-preview");
    };
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        inspect(info);
        ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
    };
    app.OnFileOpen();
    EXPECT_TRUE(bSeen);
    EXPECT_TRUE(app.m_opened.empty());
}

// The ticks a user leaves in 打开 are there the next time it opens in the same run, with no new design in between.
TEST_F(FileOpenTest, TheTicksOfPreviewAndDesignInformationAreKept)
{
    // Both ticks start cleared in g_GlobePara. The first opening shows them clear and clicks both,
    // and the second opening of the same run must show both ticked. OK is pressed each time, so
    // the file opens twice.
    const std::wstring strPath = Touch(L"ticks.tsf");
    CStepApp app;
    g_GlobePara.strLastOpenPath = strPath.c_str();
    g_GlobePara.byPreview = 0;
    g_GlobePara.byDesignInfo = 0;
    struct Shown
    {
        UINT nPreview;
        UINT nInfo;
    };
    std::vector<Shown> shown;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        ASSERT_TRUE(info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(COwnFileDlg)))
            << info.nKind << " " << CStringA(info.lpszText).GetString();
        COwnFileDlg& dlg = *static_cast<COwnFileDlg*>(info.pObject);
        shown.push_back({dlg.IsDlgButtonChecked(IDC_PREVIEW_CHECK), dlg.IsDlgButtonChecked(IDC_PREVIEW_INFO_CHECK)});
        // The boxes are clicked only on the first opening; BM_CLICK toggles each one from cleared
        // to ticked.
        if (shown.size() == 1)
            for (int nID : {IDC_PREVIEW_CHECK, IDC_PREVIEW_INFO_CHECK})
                ::SendMessageW(dlg.GetDlgItem(nID)->m_hWnd, BM_CLICK, 0, 0);
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    app.OnFileOpen();
    app.OnFileOpen();
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(static_cast<UINT>(BST_UNCHECKED), shown[0].nPreview);
    EXPECT_EQ(static_cast<UINT>(BST_CHECKED), shown[1].nPreview);
    EXPECT_EQ(static_cast<UINT>(BST_CHECKED), shown[1].nInfo);
    EXPECT_EQ(app.m_opened, (std::vector<std::wstring>{strPath, strPath}));
}

// A name too long for the program to write is refused in 打开 itself (Wine's dialog crashed on it); the message is the
// program's own box over the dialog, and the dialog keeps the name for the user to shorten.
TEST_F(FileOpenTest, ANameTooLongToWriteIsRefusedInTheDialog)
{
    // Only 150 letters fits within PATH_LIMIT, as asserted. At 245 letters, recording is off so
    // the real box is shown, is owned by the dialog and is pictured. The other long names are
    // recorded through DoMessageBox.
    for (int nLetters : {150, 245, 300, 1000})
    {
        SCOPED_TRACE(nLetters);
        const std::wstring strName = std::wstring(nLetters, L'o') + L".tsf";
        const std::wstring strPath = m_folder.PathOf(strName.c_str()).GetString();
        const bool bFits = strPath.size() <= CFileDialog::PATH_LIMIT;
        ASSERT_EQ(bFits, nLetters == 150);
        if (bFits)
            Touch(strName.c_str());
        CStepApp app;
        app.m_bRecordBoxes = nLetters != 245;  // one shown for a look
        // none.tsf is never created; it only sets the folder the dialog starts in.
        g_GlobePara.strLastOpenPath = m_folder.PathOf(L"none.tsf");
        std::wstring strBox;
        HWND hBoxOwner = nullptr;
        bool bOpenAfterwards = false;
        CString strKept;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            // The program's own box is recognised by its type. Its text and owner are kept, and
            // IDYES closes it so the file dialog can come back.
            if (dynamic_cast<CAMessageBoxEx*>(info.pObject) != nullptr)
            {
                strBox = std::wstring(TextOf(*CWnd::FromHandle(::GetDlgItem(info.hWnd, IDC_MESSAGEBOX_TEXT))));
                hBoxOwner = ::GetWindow(info.hWnd, GW_OWNER);
                SaveScreenshot(info.hWnd, L"file-open-name-too-long");
                ::PostMessageW(info.hWnd, WM_COMMAND, IDYES, 0);
                return;
            }
            ConfirmExplorerName(info.hWnd, strPath.c_str());
            // A fitting name closes the dialog on confirming, so nothing more is done. A refused
            // name leaves it visible with the name kept, and only then is it cancelled.
            bOpenAfterwards = ::IsWindowVisible(info.hWnd) != FALSE;
            strKept = ExplorerName(info.hWnd);
            if (bOpenAfterwards)
            {
                // A recorded box creates no window, so hBoxOwner stays null for 300 and 1000
                // letters.
                EXPECT_EQ(hBoxOwner, nLetters == 245 ? info.hWnd : nullptr) << "the box is the dialog's";
                ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
            }
        };
        app.OnFileOpen();
        m_hook.m_onIdle = nullptr;
        if (bFits)
        {
            EXPECT_EQ(app.m_opened, std::vector<std::wstring>{strPath});
            EXPECT_EQ(0, app.m_nBoxes);
            continue;
        }
        EXPECT_TRUE(app.m_opened.empty());
        EXPECT_TRUE(bOpenAfterwards);
        EXPECT_EQ(strPath, std::wstring(strKept));
        // The text is taken from the shown box at 245 letters and from the recorded prompt
        // otherwise.
        const std::wstring strMessage = nLetters == 245 ? strBox : app.m_strPrompt;
        EXPECT_EQ(nLetters == 245 ? 0 : 1, app.m_nBoxes);
        EXPECT_NE(std::wstring::npos, strMessage.find(L"最多只能有 255 个字符"))
            << CStringA(strMessage.c_str()).GetString();
        // The message must give the full path's length followed by the characters text.
        EXPECT_NE(std::wstring::npos, strMessage.find(std::to_wstring(strPath.size()) + L" 个字符"));
    }
}

// 打开 comes up centred over the main window, wherever that stands.
TEST_F(FileOpenTest, TheDialogOpensCentredOverTheMainWindow)
{
    // The frame stands away from the screen's centre at 40,20 and is 1100 by 760, so a dialog
    // centred on the screen would fail the one-pixel checks against the frame's centre.
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, L"STATIC", L"frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 20, 1100, 760, nullptr, nullptr));
    ::SetForegroundWindow(frame.m_hWnd);
    ::SetActiveWindow(frame.m_hWnd);
    Pump();
    CStepApp app;
    g_GlobePara.strLastOpenPath = Touch(L"centred.tsf").c_str();
    CRect rcShown;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        ::GetWindowRect(info.hWnd, &rcShown);
        ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
    };
    app.OnFileOpen();
    CRect rcFrame;
    frame.GetWindowRect(&rcFrame);
    EXPECT_NEAR(rcFrame.CenterPoint().x, rcShown.CenterPoint().x, 1);
    EXPECT_NEAR(rcFrame.CenterPoint().y, rcShown.CenterPoint().y, 1);
    frame.DestroyWindow();
}
