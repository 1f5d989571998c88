// The thread-management window against a real thread library in a program folder of the test's own: pages,
// gaps, finding, colourways, the add-thread dialog through its modal loop, and what the library holds afterwards.
#include "AppMessages.h"
#include "CColorWayDlg.h"
#include "CRecordingApp.h"
#include "CTessaloomView.h"
#include "Libora.h"
#include "Localisation.h"
#include "TestSupport.h"
#include "ThreadLibraryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// Records the two colourway notifications instead of handing them to the base view, so tests can
// check what the window sent; every other message goes to CTessaloomView as usual.
class CRecordingView : public CTessaloomView
{
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_closed;
    // One entry per WM_COLORWAY_APPLY, in order of arrival; sending thread 2 to the palette is
    // expected to arrive as (0, 2).
    std::vector<std::pair<WPARAM, LPARAM>> m_applied;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Returning 0 here, without calling the base, keeps the base view from acting on these two
        // messages.
        if (message == WM_COLORWAY_CLOSED || message == WM_COLORWAY_APPLY)
        {
            (message == WM_COLORWAY_CLOSED ? m_closed : m_applied).emplace_back(wParam, lParam);
            return 0;
        }
        return CTessaloomView::WindowProc(message, wParam, lParam);
    }
};

// The red, green and blue fields of the system colour dialog (its own control ids).
const int COLOR_DIALOG_RED = 706;
const int COLOR_DIALOG_GREEN = 707;
const int COLOR_DIALOG_BLUE = 708;

// Loads the expected message text from the string resources by id, so expectations follow the
// resource text instead of a copy of it.
CString Text(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

class ColorWayDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Messages and queued answers live on the shared test application, so they are cleared
        // here to keep one test's leftovers out of the next.
        TestApp().m_messages.clear();
        TestApp().m_answers.clear();
        m_pFrame = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        m_pView = new CRecordingView;
        // AFX_IDW_PANE_FIRST makes the view the frame's pane; the frame must already exist because
        // the view is its child.
        ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame,
                                    AFX_IDW_PANE_FIRST));
        m_pFrame->ShowWindow(SW_SHOWNORMAL);
        // From here on, every DoModal run inside the test goes through m_hook until TearDown
        // removes it.
        AfxSetModalHook(&m_hook);
    }

    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        // The hook sets m_bTimedOut when a modal loop was still open after the script, which would
        // have blocked the test.
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        // The dialog goes before the frame that is its parent; m_dlg is a member, so only its
        // window is destroyed here.
        if (m_dlg.GetSafeHwnd() != NULL)
            m_dlg.DestroyWindow();
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
        // Answers queued but never asked for must not reach the next test.
        TestApp().m_answers.clear();
    }

    // The window as the frame makes it, over the library as the test filled it, shown and bound to the view.
    void Open()
    {
        // The library is set before Create, as in every test here.
        m_dlg.SetThreadLibrary(&m_library.Settings());
        ASSERT_TRUE(m_dlg.Create(CColorWayDlg::IDD, m_pFrame));
        // The view is a plain member set after Create, so a test can set it to nullptr to see the
        // window without a view.
        m_dlg.m_pView = m_pView;
        m_dlg.SetWindowPos(NULL, 20, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_dlg.ShowWindow(SW_SHOW);
        // Pump handles pending messages, so the test reads controls only after the window has
        // processed showing and painting.
        Pump();
    }

    // SetCurSel sends no notification, so CBN_SELCHANGE is sent by hand. An unlisted name makes
    // FindStringExact return CB_ERR, SetCurSel then returns CB_ERR, and the assertion stops the
    // test.
    void Choose(LPCWSTR pszName)
    {
        CComboBox& combo = m_dlg.m_ColorwayCombo;
        ASSERT_GE(combo.SetCurSel(combo.FindStringExact(-1, pszName)), 0) << CStringA(pszName).GetString();
        m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COLORWAY_COMBO, CBN_SELCHANGE), (LPARAM)combo.m_hWnd);
        Pump();
    }

    // Sets only the combo's edit text, with no notification; the add and delete buttons act on
    // this text rather than on the selection.
    void TypeName(LPCWSTR pszName) { m_dlg.m_ColorwayCombo.SetWindowText(pszName); }

    // A click on an enabled button, as the button reports it; false for a disabled one.
    bool Press(UINT nID)
    {
        // A missing control and a disabled one both give false, so EXPECT_TRUE(Press(...)) fails
        // in either case.
        CWnd* pButton = m_dlg.GetDlgItem(nID);
        if (pButton == NULL || !pButton->IsWindowEnabled())
            return false;
        // The handler runs inside this SendMessage, including any modal dialog it opens, which the
        // hook then drives.
        m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)pButton->m_hWnd);
        Pump();
        return true;
    }

    // GetDlgItem's result is not checked, so nID must be a control of the window.
    bool Enabled(UINT nID) { return m_dlg.GetDlgItem(nID)->IsWindowEnabled() != FALSE; }

    CString Shown(UINT nID)
    {
        CString strText;
        m_dlg.GetDlgItemText(nID, strText);
        return strText;
    }

    // Reads the current page's cells up to the first unused one or CELLS. These are thread numbers
    // in the colourway, not codes: a full page gives 42, and the last page of 85 threads gives
    // {85}.
    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (int i = 0; i < CColorItemWnd::CELLS && m_dlg.m_ColorGrid.Cell(i).bInUse; ++i)
            numbers.push_back(m_dlg.m_ColorGrid.Cell(i).nColorNum);
        return numbers;
    }

    std::vector<CString> Names()
    {
        std::vector<CString> names;
        CComboBox& combo = m_dlg.m_ColorwayCombo;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString strName;
            combo.GetLBText(i, strName);
            names.push_back(strName);
        }
        return names;
    }

    // The combo's own name list; tests compare it with Names() to check that the list and the
    // combo stay in step after adds and deletes.
    std::vector<CString> ListedNames()
    {
        std::vector<CString> names;
        for (POSITION pos = m_dlg.m_ColorwayCombo.m_NameList.GetHeadPosition(); pos != NULL;)
            names.push_back(m_dlg.m_ColorwayCombo.m_NameList.GetNext(pos));
        return names;
    }

    // The message boxes shown since the last call.
    std::vector<std::wstring> TakeMessages()
    {
        std::vector<std::wstring> messages;
        // Swapping empties the application's list, so each call returns only the messages shown
        // since the previous call.
        messages.swap(TestApp().m_messages);
        return messages;
    }

    // The one expected message, as its resource text in a wide string.
    static std::vector<std::wstring> One(UINT nID) { return {std::wstring(Text(nID))}; }

    // Declared before m_dlg, so it is built first and destroyed last; the pointer the dialog holds
    // to its Settings() stays valid for the dialog's whole life.
    CThreadLibraryFolder m_library;
    CScriptHook m_hook;
    CFrameWnd* m_pFrame = nullptr;
    CRecordingView* m_pView = nullptr;
    CColorWayDlg m_dlg;
};
}  // namespace

// A page holds 42 threads, so the page count is the thread count divided by 42, rounded up: 42
// gives 1, 43 gives 2, 84 gives 2, 85 gives 3 and 0 gives 0.
TEST_F(ColorWayDlgTest, PagesOfFortyTwoThreads)
{
    const struct
    {
        LPCWSTR pszName;
        int nThreads;
        int nPages;
    } cases[] = {{L"c42", 42, 1}, {L"c43", 43, 2}, {L"c84", 84, 2}, {L"c85", 85, 3}, {L"c0", 0, 0}};
    // Code ranges start 100 apart (1000, 1100, 1200, 1300, 1400), so no two colourways share a
    // code.
    int nCode = 1000;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(m_library.AddColorway(c.pszName));
        ASSERT_TRUE(m_library.AddThreads(c.pszName, nCode, c.nThreads));
        nCode += 100;
    }
    Open();
    // Index 0 is the colourway listed first, Colorway1.tdb, not c42.
    EXPECT_EQ(m_dlg.GetChosenColorway(), 0) << "the first colourway at the start";
    for (const auto& c : cases)
    {
        Choose(c.pszName);
        EXPECT_EQ(m_dlg.GetPageCount(), c.nPages) << CStringA(c.pszName).GetString();
        // Choosing a colourway opens its page 1, so Next is enabled only when there is a second
        // page and Prev never is.
        EXPECT_EQ(Enabled(IDC_COLORWAY_NEXT), c.nPages >= 2) << CStringA(c.pszName).GetString();
        EXPECT_FALSE(Enabled(IDC_COLORWAY_PREV));
        EXPECT_EQ(Numbers().size(), static_cast<size_t>(std::min(c.nThreads, 42)));
    }
    // Page 3 of 85 threads holds only thread 85, because 85 - 2 × 42 = 1.
    Choose(L"c85");
    EXPECT_TRUE(Press(IDC_COLORWAY_NEXT));
    EXPECT_TRUE(Press(IDC_COLORWAY_NEXT));
    EXPECT_EQ(m_dlg.GetCurPage(), 3);
    EXPECT_EQ(Numbers(), std::vector<int>{85});
    EXPECT_FALSE(Enabled(IDC_COLORWAY_NEXT));
    EXPECT_TRUE(Press(IDC_COLORWAY_PREV));
    EXPECT_EQ(m_dlg.GetCurPage(), 2);
    // Page 2 starts with thread 42 + 1 = 43.
    EXPECT_EQ(Numbers().front(), 43);
    EXPECT_TRUE(Enabled(IDC_COLORWAY_NEXT));
    EXPECT_TRUE(Enabled(IDC_COLORWAY_PREV));
}

TEST_F(ColorWayDlgTest, ThreadsArePlacedByTheirPlaceAmongTheOthers)
{
    ASSERT_TRUE(m_library.AddColorway(L"gone"));  // leaves an unused slot before the others
    // The slot freed here comes before gaps and fifty in the library.
    ASSERT_EQ(DelThreadGroupFromIndexFile_Export(L"gone"), 1);
    ASSERT_TRUE(m_library.AddColorway(L"gaps"));
    ASSERT_TRUE(m_library.AddThreads(L"gaps", 1001, 4));
    // Thread numbers are not renumbered after a delete: gaps keeps 1, 2 and 4.
    ASSERT_TRUE(m_library.DeleteThread(L"gaps", 3));
    ASSERT_TRUE(m_library.AddColorway(L"fifty"));
    ASSERT_TRUE(m_library.AddThreads(L"fifty", 2001, 50));
    // fifty keeps 49 threads, which fills two pages: 42 and 7.
    ASSERT_TRUE(m_library.DeleteThread(L"fifty", 3));
    Open();
    // The freed slot is not listed, so gaps is at index 1 and fifty at index 2.
    EXPECT_EQ(Names(), (std::vector<CString>{L"Colorway1.tdb", L"gaps", L"fifty"}));

    Choose(L"gaps");
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 4}));

    // Thread 44 of "fifty" is the 43rd there: the first cell of page 2.
    m_dlg.SetDlgItemText(IDC_COLORWAY_FIND_CODE, L"2044");
    // The find leaves gaps and chooses fifty, the colourway holding the code.
    EXPECT_TRUE(Press(IDC_COLORWAY_FIND));
    EXPECT_EQ(m_dlg.GetChosenColorway(), 2);
    EXPECT_EQ(m_dlg.m_ColorwayCombo.GetCurSel(), 2);
    EXPECT_EQ(m_dlg.GetCurPage(), 2);
    EXPECT_EQ(m_dlg.GetPageCount(), 2);
    EXPECT_EQ(m_dlg.m_ColorGrid.GetCurSel(), 0);
    EXPECT_EQ(m_dlg.m_ColorGrid.Cell(0).nColorNum, 44);
    EXPECT_EQ(Shown(IDC_COLORWAY_CURCODE), CString(L"2044"));
    // A thickness of 0.4 is shown with two decimals.
    EXPECT_EQ(Shown(IDC_COLORWAY_THICKNESS), CString(L"0.40"));
    EXPECT_FALSE(Enabled(IDC_COLORWAY_NEXT)) << "the last page";
    EXPECT_TRUE(Enabled(IDC_COLORWAY_PREV));
    SaveScreenshot(m_dlg.m_hWnd, L"ThreadWindowFound");

    // A code that no colourway holds.
    m_dlg.SetDlgItemText(IDC_COLORWAY_FIND_CODE, L"99999");
    EXPECT_TRUE(Press(IDC_COLORWAY_FIND));
    EXPECT_EQ(TakeMessages(), One(IDS_THREAD_NOT_FOUND));
    EXPECT_EQ(m_dlg.GetCurPage(), 2) << "a failed find changes nothing";

    // Going back to page 1 clears the selection and the detail fields.
    EXPECT_TRUE(Press(IDC_COLORWAY_PREV));
    EXPECT_EQ(m_dlg.m_ColorGrid.GetCurSel(), -1) << "paging takes the selection away";
    EXPECT_EQ(Shown(IDC_COLORWAY_CURCODE), CString());
    EXPECT_EQ(Shown(IDC_COLORWAY_RED), CString());
}

TEST_F(ColorWayDlgTest, DeletingAThread)
{
    ASSERT_TRUE(m_library.AddColorway(L"five"));
    ASSERT_TRUE(m_library.AddThreads(L"five", 3001, 43));
    Open();
    Choose(L"five");
    // With no cell selected, the delete only asks for a selection.
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE_THREAD));
    EXPECT_EQ(TakeMessages(), One(IDS_THREAD_SELECT_TO_DELETE));

    m_dlg.m_ColorGrid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 30));  // cell 1, thread 2
    Pump();
    EXPECT_EQ(Shown(IDC_COLORWAY_CURCODE), CString(L"3002"));
    // The confirmation takes this queued IDCANCEL, so all 43 threads remain, on two pages.
    TestApp().m_answers.push_back(IDCANCEL);
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE_THREAD));
    EXPECT_EQ(TakeMessages(), One(IDS_THREAD_DELETE_CONFIRM));
    EXPECT_EQ(m_dlg.GetPageCount(), 2);

    // The cancel kept the selection, so this press reaches the confirmation again, and this time
    // thread 2 is removed.
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE_THREAD));
    EXPECT_EQ(TakeMessages(), One(IDS_THREAD_DELETE_CONFIRM));
    EXPECT_EQ(m_dlg.GetPageCount(), 1) << "42 threads left";
    EXPECT_FALSE(Enabled(IDC_COLORWAY_NEXT));
    EXPECT_EQ(Numbers().size(), 42u);
    // Thread 2 is gone and cell 1 now shows thread 3, since numbers are kept.
    EXPECT_EQ(Numbers()[1], 3);
    EXPECT_EQ(m_dlg.m_ColorGrid.GetCurSel(), -1);
    // Counts the threads in the library file itself, not in the window.
    THREAD_PARA five = m_library.Record(L"five");
    EXPECT_EQ(GetThreadItemCount_Export(&five), 42);
}

TEST_F(ColorWayDlgTest, ColourwaysAddedAndDeletedByName)
{
    Open();
    // A 50-character name is refused as too long and a 49-character one is accepted.
    const CString str49(L'方', 49), str50(L'方', 50);
    const struct
    {
        CString strName;
        std::vector<std::wstring> messages;
    } cases[] = {{str50, One(IDS_COLORWAY_NAME_TOO_LONG)},
                 {L"Colorway1.tdb", One(IDS_COLORWAY_NAME_EXISTS)},
                 {L"", One(IDS_COLORWAY_NAME_EMPTY)},
                 {str49, {}},
                 {L"Red2", {}},
                 {L"Red", {}}};
    for (const auto& c : cases)
    {
        TypeName(c.strName);
        EXPECT_TRUE(Press(IDC_COLORWAY_ADD));
        EXPECT_EQ(TakeMessages(), c.messages) << CStringA(c.strName).GetString();
    }
    // Refused names are absent, and accepted ones are added in the order they were added.
    EXPECT_EQ(Names(), (std::vector<CString>{L"Colorway1.tdb", str49, L"Red2", L"Red"}));
    EXPECT_EQ(ListedNames(), Names());
    EXPECT_EQ(m_dlg.GetChosenColorway(), 3) << "the new colourway is chosen";
    // The new colourway has no threads: no pages, and both page buttons disabled.
    EXPECT_EQ(m_dlg.GetPageCount(), 0);
    EXPECT_FALSE(Enabled(IDC_COLORWAY_NEXT));
    EXPECT_FALSE(Enabled(IDC_COLORWAY_PREV));

    Choose(L"Red2");
    // Red2 stays chosen while "Red" is typed, so the delete goes by the typed name.
    TypeName(L"Red");
    TestApp().m_answers.push_back(IDCANCEL);
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE));
    EXPECT_EQ(TakeMessages(), One(IDS_COLORWAY_DELETE_CONFIRM));
    EXPECT_EQ(Names().size(), 4u) << "cancelled";
    TypeName(L"Red");
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE));
    EXPECT_EQ(Names(), (std::vector<CString>{L"Colorway1.tdb", str49, L"Red2"}));
    EXPECT_EQ(ListedNames(), Names());
    // Removing Red at index 3 leaves Red2 at index 2 still chosen.
    EXPECT_EQ(m_dlg.GetChosenColorway(), 2) << "Red2 stays chosen";

    // Discards the confirmation of the second attempt, which deleted Red with no answer queued.
    TakeMessages();
    TypeName(L"Red2");
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE));
    EXPECT_EQ(TakeMessages(), One(IDS_COLORWAY_DELETE_CONFIRM));
    // Colorway1.tdb, now chosen again, holds 20 threads: one page.
    EXPECT_EQ(m_dlg.GetChosenColorway(), 0) << "the chosen colourway gone, the first is chosen";
    EXPECT_EQ(m_dlg.GetPageCount(), 1);
    EXPECT_EQ(Numbers().size(), 20u);

    TypeName(L"nobody");
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE));
    EXPECT_TRUE(TakeMessages().empty()) << "a name not listed asks nothing";

    // A second reader of the library sees what the window wrote; no temporary file is left.
    CColorWayCB reader;
    reader.SetThreadLibrary(&m_library.Settings());
    // A separate combo reads the names from the library file, not from the window.
    ASSERT_TRUE(reader.LoadColorwayNames());
    EXPECT_EQ(reader.m_NameList.GetCount(), 2);
    EXPECT_NE(reader.m_NameList.Find(str49), nullptr);
    EXPECT_EQ(reader.m_NameList.Find(L"Red2"), nullptr);
    WIN32_FIND_DATAW found;
    // No file with the .libora-tmp extension may remain in the thread folder.
    HANDLE hFind = ::FindFirstFileW(m_library.ThreadFolder() + L"\\*.libora-tmp", &found);
    EXPECT_EQ(hFind, INVALID_HANDLE_VALUE);
    if (hFind != INVALID_HANDLE_VALUE)
        ::FindClose(hFind);
}

// A language file's texts reach the window's refusals.
TEST_F(ColorWayDlgTest, RefusalsSpeakTheLanguageFile)
{
    CScratchFolder language;
    const CString strFile = language.PathOf(L"other.lng");
    // The file's [String] section gives replacement texts by number; the test expects them for the
    // duplicate-name and empty-name refusals.
    ASSERT_TRUE(WriteUnicodeFile(strFile.GetString(), L"[String]\r\n6161=Name taken\r\n6942=Name missing\r\n"));
    // The global language path is set before the window is opened.
    wcscpy(g_szLanguageFile, strFile);
    Open();
    const struct
    {
        const wchar_t* pszName;
        const wchar_t* pszMessage;
    } cases[] = {{L"Colorway1.tdb", L"Name taken"}, {L"", L"Name missing"}};
    for (const auto& c : cases)
    {
        TypeName(c.pszName);
        EXPECT_TRUE(Press(IDC_COLORWAY_ADD));
        EXPECT_EQ(TakeMessages(), std::vector<std::wstring>{c.pszMessage}) << CStringA(c.pszName).GetString();
    }
    g_szLanguageFile[0] = L'\0';
}

TEST_F(ColorWayDlgTest, ALibraryThatCannotBeWrittenIsReportedAndKept)
{
    ASSERT_TRUE(m_library.AddColorway(L"kept"));
    Open();
    // With the library file read-only, every write below fails; the folder's destructor sets the
    // attribute back to normal.
    ASSERT_TRUE(::SetFileAttributesW(m_library.LibraryFile(), FILE_ATTRIBUTE_READONLY));
    // The size is read first so it can be compared afterwards; shareDenyNone keeps this read from
    // blocking the window.
    CFile before(m_library.LibraryFile(), CFile::modeRead | CFile::shareDenyNone);
    const ULONGLONG nSize = before.GetLength();
    before.Close();

    TypeName(L"new");
    EXPECT_TRUE(Press(IDC_COLORWAY_ADD));
    EXPECT_EQ(TakeMessages(), One(IDS_COLORWAY_NOT_ADDED));
    EXPECT_EQ(Names(), (std::vector<CString>{L"Colorway1.tdb", L"kept"}));

    TypeName(L"kept");
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE));
    // The delete still asks first, then reports that the write failed and leaves the list as it
    // was.
    EXPECT_EQ(TakeMessages(), (std::vector<std::wstring>{std::wstring(Text(IDS_COLORWAY_DELETE_CONFIRM)),
                                                          std::wstring(Text(IDS_COLORWAY_NOT_DELETED))}));
    EXPECT_EQ(Names(), (std::vector<CString>{L"Colorway1.tdb", L"kept"}));
    EXPECT_EQ(ListedNames(), Names());

    Choose(L"Colorway1.tdb");
    m_dlg.m_ColorGrid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    // A thread of Colorway1.tdb is selected; the confirmation goes ahead with no answer queued,
    // and the failed write is reported.
    EXPECT_TRUE(Press(IDC_COLORWAY_DELETE_THREAD));
    EXPECT_EQ(TakeMessages(), (std::vector<std::wstring>{std::wstring(Text(IDS_THREAD_DELETE_CONFIRM)),
                                                          std::wstring(Text(IDS_THREAD_DELETE_FAILED))}));
    EXPECT_EQ(Numbers().size(), 20u);
    CFile after(m_library.LibraryFile(), CFile::modeRead | CFile::shareDenyNone);
    // The same size shows that none of the three failed actions changed the file.
    EXPECT_EQ(after.GetLength(), nSize);
}

TEST_F(ColorWayDlgTest, AddThreadChecksEveryFieldBeforeStoring)
{
    ASSERT_TRUE(m_library.AddColorway(L"mine"));
    // Codes 5001 to 5045: 45 threads, on two pages.
    ASSERT_TRUE(m_library.AddThreads(L"mine", 5001, 45));
    Open();
    Choose(L"mine");
    const struct
    {
        LPCWSTR pszFields[6];  // code, type, thickness, red, green, blue
        std::vector<std::wstring> messages;
    } refused[] = {
        {{L"5001", L"A", L"0.35", L"255", L"0", L"0"}, One(IDS_THREAD_CODE_EXISTS)},
        {{L"9001", L"", L"0.35", L"255", L"0", L"0"}, One(IDS_THREAD_TYPE_EMPTY)},
        {{L"9001", L"A", L"0", L"255", L"0", L"0"}, One(IDS_THREAD_THICKNESS_NOT_POSITIVE)},
        {{L"9001", L"A", L"-1", L"255", L"0", L"0"}, One(IDS_THREAD_THICKNESS_NOT_POSITIVE)},
        {{L"-7", L"A", L"0.35", L"255", L"0", L"0"}, One(IDS_THREAD_CODE_NEGATIVE)},
    };
    // Control ids in the same order as pszFields, so fill can pair them by index.
    const UINT FIELDS[6] = {IDC_COLORADD_CODE,     IDC_COLORADD_TYPE,      IDC_COLORADD_THICKNESS,
                            IDC_COLORADD_CARD_RED, IDC_COLORADD_CARD_GREEN, IDC_COLORADD_CARD_BLUE};
    auto fill = [&](HWND hDialog, const LPCWSTR* pszFields) {
        for (int i = 0; i < 6; ++i)
            ::SetDlgItemTextW(hDialog, FIELDS[i], pszFields[i]);
    };
    // Read once before the dialog opens and then used to count the stored threads after each
    // attempt.
    THREAD_PARA mine = m_library.Record(L"mine");
    bool bDriven = false;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        // A failed ASSERT here returns only from this lambda, not from the test.
        ASSERT_EQ(info.nKind, afxModalDialog);
        bDriven = true;
        for (const auto& c : refused)
        {
            fill(info.hWnd, c.pszFields);
            ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
            EXPECT_EQ(TakeMessages(), c.messages) << CStringA(c.pszFields[0]).GetString();
            // Each refusal leaves the store unchanged and keeps the dialog open for the next
            // entry.
            EXPECT_EQ(GetThreadItemCount_Export(&mine), 45) << "nothing stored";
            EXPECT_TRUE(::IsWindowVisible(info.hWnd)) << "the dialog stays";
        }
        // 256 is one past the 0 to 255 range of a colour channel.
        const LPCWSTR pszTooRed[6] = {L"9001", L"A", L"0.35", L"256", L"0", L"0"};
        fill(info.hWnd, pszTooRed);
        ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(TakeMessages().size(), 1u) << "red 256 is refused";
        EXPECT_EQ(GetThreadItemCount_Export(&mine), 45);

        // The one valid entry; after its OK the dialog closes and Press returns.
        const LPCWSTR pszGood[6] = {L"9001", L"A", L"0.35", L"255", L"0", L"0"};
        fill(info.hWnd, pszGood);
        ::UpdateWindow(info.hWnd);
        SaveScreenshot(info.hWnd, L"AddThreadDialog");
        ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(TakeMessages().empty());
    };
    EXPECT_TRUE(Press(IDC_COLORWAY_ADD_THREAD));
    // Shows that the dialog was really opened and driven, not skipped.
    EXPECT_TRUE(bDriven);
    EXPECT_EQ(GetThreadItemCount_Export(&mine), 46) << "stored once";
    // The 46th thread: page 2, cell 3, framed, with its details.
    EXPECT_EQ(m_dlg.GetCurPage(), 2);
    EXPECT_EQ(m_dlg.GetPageCount(), 2);
    // The 46th thread is 46 - 42 = 4th on page 2, which is cell index 3.
    EXPECT_EQ(m_dlg.m_ColorGrid.GetCurSel(), 3);
    EXPECT_EQ(m_dlg.m_ColorGrid.Cell(3).crColor, RGB(255, 0, 0));
    EXPECT_EQ(Shown(IDC_COLORWAY_CURCODE), CString(L"9001"));
    EXPECT_EQ(Shown(IDC_COLORWAY_CURTYPE), CString(L"A"));
    EXPECT_EQ(Shown(IDC_COLORWAY_THICKNESS), CString(L"0.35"));
    EXPECT_EQ(Shown(IDC_COLORWAY_RED), CString(L"255"));
    // Forces a full repaint so the screenshot shows the final state.
    m_dlg.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(m_dlg.m_hWnd, L"ThreadWindowAdded");
}

TEST_F(ColorWayDlgTest, AddThreadColourDialogAndTheCloseBox)
{
    ASSERT_TRUE(m_library.AddColorway(L"mine"));
    Open();
    Choose(L"mine");
    auto field = [](HWND hDialog, UINT nID) {
        wchar_t szText[64] = L"";
        ::GetDlgItemTextW(hDialog, nID, szText, 64);
        return std::wstring(szText);
    };
    // Forces the swatch to repaint, then reads its centre pixel, so the test sees the colour as it
    // was painted.
    auto swatch = [](HWND hDialog, UINT nID) {
        HWND hSwatch = ::GetDlgItem(hDialog, nID);
        ::RedrawWindow(hSwatch, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        RECT rect;
        ::GetClientRect(hSwatch, &rect);
        HDC hDC = ::GetDC(hSwatch);
        const COLORREF crPixel = ::GetPixel(hDC, rect.right / 2, rect.bottom / 2);
        ::ReleaseDC(hSwatch, hDC);
        return crPixel;
    };
    // The system colour dialog: its red, green and blue fields set, then OK or Cancel.
    UINT nColorAnswer = IDOK;
    // Set again before each Press, so the same hook script drives each of the add dialog's three
    // openings in turn.
    std::function<void(HWND)> driveAdd;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        // The colour dialog is a modal loop nested inside the add dialog's loop; the hook tells
        // the two apart by their kind.
        if (info.nKind == afxModalCommonDialog)
        {
            ::SetDlgItemTextW(info.hWnd, COLOR_DIALOG_RED, L"10");
            ::SetDlgItemTextW(info.hWnd, COLOR_DIALOG_GREEN, L"20");
            ::SetDlgItemTextW(info.hWnd, COLOR_DIALOG_BLUE, L"30");
            ::SendMessageW(info.hWnd, WM_COMMAND, nColorAnswer, (LPARAM)::GetDlgItem(info.hWnd, nColorAnswer));
            return;
        }
        driveAdd(info.hWnd);
    };

    driveAdd = [&](HWND hDialog) {
        ::SetDlgItemTextW(hDialog, IDC_COLORADD_CODE, L"7");
        ::SetDlgItemTextW(hDialog, IDC_COLORADD_TYPE, L"B");
        ::SetDlgItemTextW(hDialog, IDC_COLORADD_THICKNESS, L"1");
        ::SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDC_COLORADD_CARD_BUTTON, BN_CLICKED),
                       (LPARAM)::GetDlgItem(hDialog, IDC_COLORADD_CARD_BUTTON));
        EXPECT_EQ(field(hDialog, IDC_COLORADD_CARD_RED), L"10");
        EXPECT_EQ(field(hDialog, IDC_COLORADD_CARD_GREEN), L"20");
        EXPECT_EQ(field(hDialog, IDC_COLORADD_CARD_BLUE), L"30");
        EXPECT_EQ(swatch(hDialog, IDC_COLORADD_CARD), RGB(10, 20, 30));
        nColorAnswer = IDCANCEL;
        ::SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDC_COLORADD_DESIGN_BUTTON, BN_CLICKED),
                       (LPARAM)::GetDlgItem(hDialog, IDC_COLORADD_DESIGN_BUTTON));
        // The cancelled design colour keeps its starting red of 0.
        EXPECT_EQ(field(hDialog, IDC_COLORADD_DESIGN_RED), L"0") << "Cancel there changes nothing";
        ::SetDlgItemTextW(hDialog, IDC_COLORADD_DESIGN_GREEN, L"200");
        EXPECT_EQ(swatch(hDialog, IDC_COLORADD_DESIGN), RGB(0, 200, 0)) << "typing a design colour shows it";
        ::SendMessageW(hDialog, WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_TRUE(Press(IDC_COLORWAY_ADD_THREAD));

    // Cancel keeps the entries for the next add; the close box resets them.
    std::vector<std::wstring> seen;
    // Runs for the next two openings: it records each field, then closes the dialog with the close
    // box.
    driveAdd = [&](HWND hDialog) {
        for (UINT nID : {IDC_COLORADD_CODE, IDC_COLORADD_TYPE, IDC_COLORADD_THICKNESS, IDC_COLORADD_CARD_RED,
                         IDC_COLORADD_CARD_GREEN, IDC_COLORADD_CARD_BLUE})
            seen.push_back(field(hDialog, nID));
        ::SendMessageW(hDialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    };
    EXPECT_TRUE(Press(IDC_COLORWAY_ADD_THREAD));
    // The earlier Cancel kept every entry, including the chosen colour.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"7", L"B", L"1", L"10", L"20", L"30"}));
    seen.clear();
    EXPECT_TRUE(Press(IDC_COLORWAY_ADD_THREAD));
    // The close box reset every field: code, thickness and colour to 0, and type to empty.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"0", L"", L"0", L"0", L"0", L"0"}));
    THREAD_PARA mine = m_library.Record(L"mine");
    // Neither Cancel nor the close box stored a thread.
    EXPECT_EQ(GetThreadItemCount_Export(&mine), 0);
}

// Create alone leaves the window hidden, with its member controls already attached to the dialog's
// controls.
TEST_F(ColorWayDlgTest, CreatedHiddenWithItsControls)
{
    m_dlg.SetThreadLibrary(&m_library.Settings());
    ASSERT_TRUE(m_dlg.Create(CColorWayDlg::IDD, m_pFrame));
    EXPECT_EQ(m_dlg.GetThreadLibrary(), &m_library.Settings());
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_EQ(m_dlg.m_ColorwayCombo.GetSafeHwnd(), m_dlg.GetDlgItem(IDC_COLORWAY_COMBO)->GetSafeHwnd());
    EXPECT_EQ(m_dlg.m_ColorGrid.GetSafeHwnd(), m_dlg.GetDlgItem(IDC_COLORWAY_GRID)->GetSafeHwnd());
    CString strCaption;
    m_dlg.GetWindowText(strCaption);
    EXPECT_STREQ(strCaption, L"绣线管理");
}

TEST_F(ColorWayDlgTest, CloseAsksTheViewAndPaletteGoesToIt)
{
    Open();
    m_dlg.m_ColorGrid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 30));  // thread 2 of Colorway1.tdb
    EXPECT_TRUE(Press(IDC_COLORWAY_TO_PALETTE));
    ASSERT_EQ(m_pView->m_applied.size(), 1u);
    // One message per press, with 2, the selected thread's number, as its lParam.
    EXPECT_EQ(m_pView->m_applied[0], (std::pair<WPARAM, LPARAM>(0, 2)));

    // With a view set, WM_CLOSE only notifies it; the window stays open and shown.
    m_dlg.SendMessage(WM_CLOSE);
    ASSERT_EQ(m_pView->m_closed.size(), 1u);
    EXPECT_TRUE(::IsWindow(m_dlg.m_hWnd));
    EXPECT_TRUE(m_dlg.IsWindowVisible()) << "the view hides it";

    // Without a view, the palette button does nothing and close hides the window itself, without
    // notifying anyone.
    m_dlg.m_pView = nullptr;
    EXPECT_TRUE(Press(IDC_COLORWAY_TO_PALETTE));
    EXPECT_EQ(m_pView->m_applied.size(), 1u) << "without a view 加入调色板 does nothing";
    m_dlg.SendMessage(WM_CLOSE);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_EQ(m_pView->m_closed.size(), 1u);
}
