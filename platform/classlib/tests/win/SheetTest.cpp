// Property sheets run modally through the test hook: pages, activation, apply and cancel order.
#include "ControlsFit.h"
#include "ModalScript.h"
#include "TestApp.h"
#include "WinTestsRes.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::wstring>;

// A page that logs its exchanges and the sheet's calls, by its number.
class CLoggingPage : public CPropertyPage
{
public:
    // The log is held by reference, so it must outlive the page. Each entry is the event name
    // followed by this page's number.
    CLoggingPage(UINT nIDTemplate, int nNumber, Log& log, UINT nIDCaption = 0)
        : CPropertyPage(nIDTemplate, nIDCaption), m_nNumber(nNumber), m_log(log)
    {
    }

    CString m_strText;
    // Each OnApply made while this is positive returns FALSE and counts it down. With 1, the first
    // OK is refused and the second goes through.
    int m_nRefuseApply = 0;  // so many OKs are refused

    void OnOK() override { Add(L"ok"); }
    void OnCancel() override { Add(L"cancel"); }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Logs "load" when the controls are filled from m_strText and "save" when IDC_PAGE_EDIT is
        // read back into it.
        Add(pDX->m_bSaveAndValidate ? L"save" : L"load");
        DDX_Text(pDX, IDC_PAGE_EDIT, m_strText);
    }
    BOOL OnApply() override
    {
        Add(L"apply");
        // Refusing here makes the sheet stay open; the base OnApply runs only once the count is
        // spent.
        if (m_nRefuseApply > 0)
        {
            m_nRefuseApply--;
            return FALSE;
        }
        return CPropertyPage::OnApply();
    }
    afx_msg void OnDestroy()
    {
        Add(L"destroy");
        CPropertyPage::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()

private:
    // For example, Add(L"apply") on page 2 logs "apply 2".
    void Add(LPCWSTR pszEvent) { m_log.push_back(std::wstring(pszEvent) + L" " + std::to_wstring(m_nNumber)); }

    int m_nNumber;
    Log& m_log;
};

BEGIN_MESSAGE_MAP(CLoggingPage, CPropertyPage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

class CTestSheet : public CPropertySheet
{
public:
    // PSH_NOAPPLYNOW hides the Apply button, which the first test checks.
    CTestSheet() : CPropertySheet(IDS_SHEET_TITLE) { m_psh.dwFlags |= PSH_NOAPPLYNOW; }

    int m_nPrivate = 0;

protected:
    afx_msg LRESULT OnPrivate(WPARAM wParam, LPARAM)
    {
        // The value is kept so the test can see that the message went through CTestSheet's own
        // message map.
        m_nPrivate = (int)wParam;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// The first test sends this straight to the sheet to reach OnPrivate.
const UINT WM_SHEET_PRIVATE = 34023;

BEGIN_MESSAGE_MAP(CTestSheet, CPropertySheet)
    ON_MESSAGE(WM_SHEET_PRIVATE, &CTestSheet::OnPrivate)
END_MESSAGE_MAP()

class SheetTest : public ::testing::Test
{
protected:
    // Members are built in declaration order: m_log before the pages that bind to it, and the
    // sheet last. The sheet is therefore destroyed first.
    SheetTest()
        : m_one(IDD_PAGE_ONE, 1, m_log), m_two(IDD_PAGE_TWO, 2, m_log, IDS_PAGE_TWO_TITLE),
          m_three(IDD_PAGE_THREE, 3, m_log)
    {
        // Adding order gives the indices 0, 1 and 2 that SetActivePage and RemovePage use.
        m_sheet.AddPage(&m_one);
        m_sheet.AddPage(&m_two);
        m_sheet.AddPage(&m_three);
    }

    // Presses a sheet button the way a click does (the command from the button).
    void Press(int nID)
    {
        // The button's handle goes in lParam as a real click's would. GetDlgItem needs the sheet's
        // window, so call this only inside a step.
        m_sheet.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)m_sheet.GetDlgItem(nID)->m_hWnd);
    }
    // A nonzero current-page handle is taken to mean the sheet has not ended.
    bool IsOpen() { return m_sheet.SendMessage(PSM_GETCURRENTPAGEHWND) != 0; }

    Log m_log;
    CLoggingPage m_one;
    CLoggingPage m_two;
    CLoggingPage m_three;
    CTestSheet m_sheet;
};
}  // namespace

TEST_F(SheetTest, PagesAndControlsFindTheirCppParents)
{
    // Removed before DoModal, page 3 never gets a window, which is checked after the run.
    m_sheet.RemovePage(&m_three);
    EXPECT_EQ(2, m_sheet.GetPageCount());
    CString strTabTwo;
    TheModalScript().Expect([&](const AFX_MODAL_INFO& info) {
        EXPECT_EQ(afxModalSheet, info.nKind);
        // FromHandlePermanent confirms that the running HWND is attached to m_sheet itself.
        EXPECT_EQ(&m_sheet, CWnd::FromHandlePermanent(info.hWnd));
        CWnd* pEdit = m_one.GetDlgItem(IDC_PAGE_EDIT);
        EXPECT_EQ(&m_one, pEdit->GetParent());
        CWnd* pSheet = m_one.GetParent();
        EXPECT_EQ(&m_sheet, pSheet);
        EXPECT_TRUE(pSheet->IsKindOf(RUNTIME_CLASS(CPropertySheet)));
        EXPECT_TRUE(m_one.IsKindOf(RUNTIME_CLASS(CPropertyPage)));
        HWND hApply = ::GetDlgItem(info.hWnd, 0x3021);
        EXPECT_TRUE(hApply == NULL || !::IsWindowVisible(hApply)) << "PSH_NOAPPLYNOW: no Apply button";
        EXPECT_EQ(0, m_sheet.GetActiveIndex());
        EXPECT_EQ(&m_one, m_sheet.GetActivePage());
        // SendMessage runs OnPrivate at once, so m_nPrivate is 366 before Cancel is pressed.
        m_sheet.SendMessage(WM_SHEET_PRIVATE, 366);
        Press(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, m_sheet.DoModal());
    EXPECT_EQ(366, m_sheet.m_nPrivate);
    EXPECT_EQ(NULL, m_three.m_hWnd);
    // Only page 1 was ever shown, so only it loaded. Its cancel comes before its window is
    // destroyed.
    EXPECT_EQ(Log({L"load 1", L"cancel 1", L"destroy 1"}), m_log);
}

TEST_F(SheetTest, ActivationReloadsAPageExceptTheFirstTimeAndLeavingSavesIt)
{
    // Removes m_three by index.
    m_sheet.RemovePage(2);
    m_one.m_strText = L"初值";
    CString strShown;
    TheModalScript().Expect([&](const AFX_MODAL_INFO&) {
        // This typed text is saved into m_strText when page 1 is left, then overwritten below.
        m_one.SetDlgItemText(IDC_PAGE_EDIT, L"用户输入");
        // Leaving page 1 saves it. Page 2, shown for the first time, only loads.
        m_sheet.SetActivePage(1);
        m_log.push_back(L"--");
        m_one.m_strText = L"程序改值";
        // Returning reloads page 1 from m_strText, so the edit shows the program's value rather
        // than the typed one.
        m_sheet.SetActivePage(&m_one);
        m_one.GetDlgItemText(IDC_PAGE_EDIT, strShown);
        m_log.push_back(L"--");
        Press(IDOK);
    });
    EXPECT_EQ(IDOK, m_sheet.DoModal());
    EXPECT_EQ(CString(L"程序改值"), strShown);
    EXPECT_EQ(Log({L"load 1",                              // initialisation only, no reload
                   L"save 1", L"load 2", L"--",             // leaving page 1; page 2 initialised
                   L"save 2", L"load 1", L"--",             // coming back reloads page 1
                   L"save 1", L"apply 1", L"ok 1", L"apply 2", L"ok 2",  // OK: leave, then every created page
                   L"destroy 1", L"destroy 2"}),
              m_log);
}

TEST_F(SheetTest, RefusedApplyKeepsTheSheetOpenUntilTheNextOk)
{
    m_sheet.RemovePage(&m_three);
    // Only page 2's first apply is refused.
    m_two.m_nRefuseApply = 1;
    bool bOpenAfterFirstOk = false;
    TheModalScript().Expect([&](const AFX_MODAL_INFO&) {
        // Visiting page 2 creates its window; otherwise OK would not apply it and the refusal
        // would never happen.
        m_sheet.SetActivePage(1);
        m_sheet.SetActivePage(0);
        Press(IDOK);
        // Read between the two OKs: the refused apply must leave the sheet open.
        bOpenAfterFirstOk = IsOpen();
        Press(IDOK);
    });
    EXPECT_EQ(IDOK, m_sheet.DoModal());
    EXPECT_TRUE(bOpenAfterFirstOk);
    // Two applies on page 2: the refused one and the accepted one.
    EXPECT_EQ(2, std::count(m_log.begin(), m_log.end(), L"apply 2"));
}

TEST_F(SheetTest, CancelReachesEveryCreatedPageBeforeAnyWindowIsDestroyed)
{
    TheModalScript().Expect([&](const AFX_MODAL_INFO&) {
        m_sheet.SetActivePage(2);
        // Cleared so the log holds only what Cancel sets off.
        m_log.clear();
        Press(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, m_sheet.DoModal());
    // The first two entries are the cancels, in no fixed order, so they are sorted before
    // comparing.
    Log cancels(m_log.begin(), m_log.begin() + 2);
    std::sort(cancels.begin(), cancels.end());
    EXPECT_EQ(Log({L"cancel 1", L"cancel 3"}), cancels) << "page 2 was never created";
    EXPECT_EQ(Log({L"destroy 1", L"destroy 3"}), Log(m_log.begin() + 2, m_log.end()));
}

TEST_F(SheetTest, PagesKeepTheirValuesAfterTheSheetAndOkOnAGonePageIsHarmless)
{
    TheModalScript().Expect([&](const AFX_MODAL_INFO&) {
        m_one.SetDlgItemText(IDC_PAGE_EDIT, L"保留");
        Press(IDOK);
    });
    EXPECT_EQ(IDOK, m_sheet.DoModal());
    // The text saved on OK stays in the page object after its window is gone.
    EXPECT_EQ(CString(L"保留"), m_one.m_strText);
    EXPECT_EQ(NULL, m_one.m_hWnd);
    m_log.clear();
    // With no window, OnOK only logs.
    m_one.OnOK();
    EXPECT_EQ(Log({L"ok 1"}), m_log);
}

TEST_F(SheetTest, PagesRemovedWhileRunningAndTitlesAreHonoured)
{
    CString strCaption, strTab;
    int nCountWhileRunning = 0;
    TheModalScript().Expect([&](const AFX_MODAL_INFO& info) {
        m_sheet.GetWindowText(strCaption);
        // Tab index 1 is page 2, whose caption comes from IDS_PAGE_TWO_TITLE.
        HWND hTab = (HWND)m_sheet.SendMessage(PSM_GETTABCONTROL);
        WCHAR szTab[32] = L"";
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = szTab;
        item.cchTextMax = 32;
        ::SendMessageW(hTab, TCM_GETITEMW, 1, (LPARAM)&item);
        strTab = szTab;
        // Removing a page while the sheet runs drops its tab, leaving 2 of the 3.
        m_sheet.RemovePage(0);
        nCountWhileRunning = (int)::SendMessageW(hTab, TCM_GETITEMCOUNT, 0, 0);
        m_sheet.SetTitle(L"新标题");
        // The caption is read again from the live window so that it reflects SetTitle.
        CWnd::FromHandle(info.hWnd)->GetWindowText(strCaption);
        Press(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, m_sheet.DoModal());
    EXPECT_EQ(CString(L"新标题"), strCaption);
    EXPECT_EQ(CString(L"参数"), strTab) << "PSP_USETITLE from the caption string";
    EXPECT_EQ(2, nCountWhileRunning);
    EXPECT_EQ(2, m_sheet.GetPageCount());
}

// Windows sizes the page area in the sheet's font; a page whose template names another font, smaller or larger,
// narrower or wider, still gets room for its controls as its own font lays them out.
TEST_F(SheetTest, APageInAnyFontHasRoomForItsControls)
{
    struct Case
    {
        UINT nTemplate;
        const wchar_t* pszName;
    } cases[] = {
        {IDD_FONT_PAGE_SONG_9, L"sheet-font-song-9"},
        {IDD_FONT_PAGE_SONG_12, L"sheet-font-song-12"},
        {IDD_FONT_PAGE_TAHOMA_8, L"sheet-font-tahoma-8"},
        {IDD_FONT_PAGE_COURIER_11, L"sheet-font-courier-11"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nTemplate);
        CPropertyPage page(c.nTemplate);
        // Declared after page, so the sheet is destroyed before the page it holds.
        CPropertySheet sheet(IDS_SHEET_TITLE);
        sheet.AddPage(&page);
        TheModalScript().Expect([&](const AFX_MODAL_INFO&) {
            // 200 by 100 dialog units are converted with the page's own font, giving the pixel
            // room its template asks for.
            CRect rcNeeded(0, 0, 200, 100);
            ::MapDialogRect(page.m_hWnd, &rcNeeded);
            CRect rcPage;
            page.GetClientRect(&rcPage);
            EXPECT_GE(rcPage.Width(), rcNeeded.Width());
            EXPECT_GE(rcPage.Height(), rcNeeded.Height());
            ExpectShownWhole(sheet.m_hWnd, c.pszName);
            // Same command as Press, written out because this sheet is not the fixture's.
            sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)sheet.GetDlgItem(IDCANCEL)->m_hWnd);
        });
        EXPECT_EQ(IDCANCEL, sheet.DoModal());
    }
}
