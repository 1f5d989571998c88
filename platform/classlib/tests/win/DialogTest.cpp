// Dialogs from resources: data exchange both ways, validation failures, modal runs through the
// test hook, and modeless pre-translation (runs alone: failures move the keyboard focus, and the pointer clicks).
#include "AfxStringSource.h"
#include "ClassLibWinRes.h"
#include "MessagePump.h"
#include "ModalScript.h"
#include "RealInput.h"
#include "TestApp.h"
#include "WinTestsRes.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Each member starts at a value the tests read back from its control, several at a type's limit:
// -32768 is the least short, 255 the largest BYTE, 4294967295 the largest DWORD.
class CExchangeDlg : public CDialog
{
public:
    CExchangeDlg() : CDialog(IDD_EXCHANGE) {}

    int m_nInt = -42;
    UINT m_nUint = 4000000000u;
    long m_nLong = -7;
    DWORD m_dwDword = 4294967295u;
    short m_nShort = -32768;
    BYTE m_nByte = 255;
    float m_fFloat = 0.1f;
    // One third never ends in decimal, so its loaded text shows how many significant digits are
    // written: 15.
    double m_dDouble = 1.0 / 3.0;
    CString m_strText = L"绣花";
    int m_nCheck = BST_CHECKED;
    // Radio index 1, so the second button of the IDC_RADIO_A group is checked.
    int m_nRadio = 1;
    // -1 leaves the one-button IDC_SINGLE group unchecked.
    int m_nSingle = -1;
    int m_nListIndex = 2;
    // A prefix of the second string added in OnInitDialog; the loading test expects that item
    // selected.
    CString m_strCombo = L"绿";
    bool m_bRangeCheck = false;
    bool m_bSaveOnLeaving = false;  // leaving IDC_DOUBLE saves the dialog, as a live-editing dialog does
    int m_nTextChanges = 0;

protected:
    // The strings go in before the base call, which the loading test expects to have filled the
    // controls already: an empty list would give no index 2 and no prefix match.
    BOOL OnInitDialog() override
    {
        const LPCWSTR colours[] = {L"红色", L"绿色", L"蓝色"};
        for (LPCWSTR psz : colours)
        {
            SendDlgItemMessage(IDC_LIST_COMBO, CB_ADDSTRING, 0, (LPARAM)psz);
            SendDlgItemMessage(IDC_EDIT_COMBO, CB_ADDSTRING, 0, (LPARAM)psz);
        }
        return CDialog::OnInitDialog();
    }
    // Fields are exchanged in this order; when a save refuses one, the ones after it, such as
    // IDC_TEXT after IDC_DOUBLE, are not read.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_INT, m_nInt);
        DDX_Text(pDX, IDC_UINT, m_nUint);
        DDX_Text(pDX, IDC_LONG, m_nLong);
        DDX_Text(pDX, IDC_DWORD, m_dwDword);
        DDX_Text(pDX, IDC_SHORT, m_nShort);
        DDX_Text(pDX, IDC_BYTE, m_nByte);
        DDX_Text(pDX, IDC_FLOAT, m_fFloat);
        DDX_Text(pDX, IDC_DOUBLE, m_dDouble);
        // Checks the value DDX_Text just read for IDC_DOUBLE against 0 to 200 inclusive.
        if (m_bRangeCheck)
            DDV_MinMaxDouble(pDX, m_dDouble, 0, 200);
        DDX_Text(pDX, IDC_TEXT, m_strText);
        DDX_Check(pDX, IDC_CHECK, m_nCheck);
        DDX_Radio(pDX, IDC_RADIO_A, m_nRadio);
        DDX_Radio(pDX, IDC_SINGLE, m_nSingle);
        DDX_CBIndex(pDX, IDC_LIST_COMBO, m_nListIndex);
        DDX_CBString(pDX, IDC_EDIT_COMBO, m_strCombo);
    }
    afx_msg void OnTextChange() { m_nTextChanges++; }
    // With m_bSaveOnLeaving set, losing the focus from IDC_DOUBLE saves the whole dialog, so a bad
    // number there is refused on a focus change.
    afx_msg void OnDoubleLeft()
    {
        if (m_bSaveOnLeaving)
            UpdateData(TRUE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CExchangeDlg, CDialog)
    ON_EN_CHANGE(IDC_TEXT, &CExchangeDlg::OnTextChange)
    ON_EN_KILLFOCUS(IDC_DOUBLE, &CExchangeDlg::OnDoubleLeft)
END_MESSAGE_MAP()

CString TextOf(CWnd& wnd, int nID)
{
    CString str;
    wnd.GetDlgItemText(nID, str);
    return str;
}

bool IsChecked(CWnd& wnd, int nID)
{
    // An indeterminate button counts as unchecked.
    return wnd.IsDlgButtonChecked(nID) == BST_CHECKED;
}

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // m_messages collects the texts of the layer's message boxes; each test starts with it
        // empty.
        TheTestApp().m_messages.clear();
        ASSERT_TRUE(m_dlg.Create(IDD_EXCHANGE));
        m_dlg.ShowWindow(SW_SHOW);
        // Brought to the front so the focus and click checks act on this dialog.
        m_dlg.SetForegroundWindow();
    }
    void TearDown() override { m_dlg.DestroyWindow(); }

    CExchangeDlg m_dlg;
};
}  // namespace

TEST_F(DialogTest, LoadingWritesEachTypeInItsFormat)
{
    struct Case
    {
        int nID;
        LPCWSTR pszText;
    };
    // Each control with the text loading wrote into it; the float 0.1 appears as "0.1" while one
    // third shows 15 digits.
    const Case cases[] = {
        {IDC_INT, L"-42"},        {IDC_UINT, L"4000000000"}, {IDC_LONG, L"-7"},
        {IDC_DWORD, L"4294967295"}, {IDC_SHORT, L"-32768"},    {IDC_BYTE, L"255"},
        {IDC_FLOAT, L"0.1"},      {IDC_DOUBLE, L"0.333333333333333"}, {IDC_TEXT, L"绣花"},
        {IDC_EDIT_COMBO, L"绿色"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.pszText), TextOf(m_dlg, c.nID)) << c.nID;
    // A double 0.1 also loads as "0.1", without the trailing digits of its binary value.
    m_dlg.m_dDouble = 0.1;
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(CString(L"0.1"), TextOf(m_dlg, IDC_DOUBLE));

    EXPECT_TRUE(IsChecked(m_dlg, IDC_CHECK));
    EXPECT_FALSE(IsChecked(m_dlg, IDC_RADIO_A));
    EXPECT_TRUE(IsChecked(m_dlg, IDC_RADIO_B));
    EXPECT_FALSE(IsChecked(m_dlg, IDC_SINGLE));
    EXPECT_EQ(2, (int)m_dlg.SendDlgItemMessage(IDC_LIST_COMBO, CB_GETCURSEL));
    // Item 1 is the first colour starting with the member's text.
    EXPECT_EQ(1, (int)m_dlg.SendDlgItemMessage(IDC_EDIT_COMBO, CB_GETCURSEL)) << "selected by prefix";
}

TEST_F(DialogTest, SavingReadsTheWholeTextOfEachType)
{
    struct Case
    {
        int nID;
        LPCWSTR pszText;
    };
    // Spaces around a number, a plus sign and an exponent are all accepted; the text field keeps
    // its spaces as typed.
    const Case cases[] = {
        {IDC_INT, L" 17 "},   {IDC_UINT, L"0"},     {IDC_LONG, L"+2147483647"}, {IDC_DWORD, L"12"},
        {IDC_SHORT, L"32767"}, {IDC_BYTE, L" 0"},    {IDC_FLOAT, L"2.5e3"},      {IDC_DOUBLE, L"-0.125 "},
        {IDC_TEXT, L" 刺绣 "}, {IDC_EDIT_COMBO, L"黄色"},
    };
    for (const Case& c : cases)
        m_dlg.SetDlgItemText(c.nID, c.pszText);
    m_dlg.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
    // C is the third button of its group, saved as index 2.
    m_dlg.CheckRadioButton(IDC_RADIO_A, IDC_RADIO_C, IDC_RADIO_C);
    m_dlg.CheckDlgButton(IDC_SINGLE, BST_CHECKED);
    m_dlg.SendDlgItemMessage(IDC_LIST_COMBO, CB_SETCURSEL, 0);

    ASSERT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(17, m_dlg.m_nInt);
    EXPECT_EQ(0u, m_dlg.m_nUint);
    EXPECT_EQ(2147483647L, m_dlg.m_nLong);
    EXPECT_EQ(12u, m_dlg.m_dwDword);
    EXPECT_EQ(32767, m_dlg.m_nShort);
    EXPECT_EQ(0, m_dlg.m_nByte);
    EXPECT_EQ(2500.0f, m_dlg.m_fFloat);
    EXPECT_EQ(-0.125, m_dlg.m_dDouble);
    EXPECT_EQ(CString(L" 刺绣 "), m_dlg.m_strText);
    EXPECT_EQ(BST_UNCHECKED, m_dlg.m_nCheck);
    EXPECT_EQ(2, m_dlg.m_nRadio);
    EXPECT_EQ(0, m_dlg.m_nSingle) << "a one-button group checked";
    EXPECT_EQ(0, m_dlg.m_nListIndex);
    EXPECT_EQ(CString(L"黄色"), m_dlg.m_strCombo);
    // No refusal was shown while saving.
    EXPECT_TRUE(TheTestApp().m_messages.empty());
}

TEST_F(DialogTest, RadioGroupWithNothingCheckedSavesMinusOne)
{
    // An id of 0 checks none of the group, so all three end unchecked.
    m_dlg.CheckRadioButton(IDC_RADIO_A, IDC_RADIO_C, 0);
    m_dlg.CheckDlgButton(IDC_SINGLE, BST_UNCHECKED);
    // Any value other than -1 shows whether the save wrote the member.
    m_dlg.m_nSingle = 5;
    ASSERT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(-1, m_dlg.m_nRadio);
    EXPECT_EQ(-1, m_dlg.m_nSingle);
    // Loading index 0 checks the first button and unchecks the others.
    m_dlg.m_nRadio = 0;
    m_dlg.UpdateData(FALSE);
    EXPECT_TRUE(IsChecked(m_dlg, IDC_RADIO_A));
    EXPECT_FALSE(IsChecked(m_dlg, IDC_RADIO_B));
}

TEST_F(DialogTest, TextNotFoundInTheComboGoesIntoItsEditPart)
{
    m_dlg.m_strCombo = L"黄";
    m_dlg.UpdateData(FALSE);
    // No item starts with the text, so nothing is selected and the text sits in the edit part.
    EXPECT_EQ(CB_ERR, (int)m_dlg.SendDlgItemMessage(IDC_EDIT_COMBO, CB_GETCURSEL));
    EXPECT_EQ(CString(L"黄"), TextOf(m_dlg, IDC_EDIT_COMBO));
}

TEST_F(DialogTest, UnreadableNumberStopsTheExchangeAtItsField)
{
    const std::wstring kInteger = L"请输入一个整数。";
    const std::wstring kNumber = L"请输入一个数字。";
    const std::wstring kWidth = L"宽度：请输入一个数字。";  // the field after a label is named by it
    struct Case
    {
        int nID;
        LPCWSTR pszText;
        std::wstring message;
    };
    // Each text is refused: trailing letters, empty, a lone sign, overflow (2147483648 is one past
    // the largest int), hex, a sign on an unsigned, 40000 past a short, 1e39 past the largest
    // float, and for the double also "inf" and two points; BYTE has its own range message.
    const Case cases[] = {
        {IDC_INT, L"12a", kInteger},   {IDC_INT, L"", kInteger},       {IDC_INT, L"-", kInteger},
        {IDC_INT, L"1e999", kInteger}, {IDC_INT, L"2147483648", kInteger}, {IDC_INT, L"0x10", kInteger},
        {IDC_UINT, L"-1", kInteger},   {IDC_SHORT, L"40000", kInteger},
        {IDC_BYTE, L"256", L"请输入 0 到 255 之间的整数。"},
        {IDC_FLOAT, L"1e39", kNumber},
        {IDC_DOUBLE, L"12a", kWidth},  {IDC_DOUBLE, L"", kWidth},      {IDC_DOUBLE, L"-", kWidth},
        {IDC_DOUBLE, L"1e999", kWidth}, {IDC_DOUBLE, L"inf", kWidth},  {IDC_DOUBLE, L"1.5.2", kWidth},
    };
    for (const Case& c : cases)
    {
        // Reloads the good values so that only c.nID holds bad text and every field before it
        // saves.
        m_dlg.UpdateData(FALSE);
        // Member and control of IDC_TEXT now differ, so any read of IDC_TEXT after the bad field
        // would show.
        m_dlg.m_strText = L"未变";
        m_dlg.SetDlgItemText(IDC_TEXT, L"不应保存");
        m_dlg.SetDlgItemText(c.nID, c.pszText);
        TheTestApp().m_messages.clear();

        EXPECT_FALSE(m_dlg.UpdateData(TRUE)) << c.pszText;
        EXPECT_EQ(std::vector<std::wstring>{c.message}, TheTestApp().m_messages) << c.pszText;
        // The refused field takes the focus.
        EXPECT_EQ(m_dlg.GetDlgItem(c.nID)->m_hWnd, ::GetFocus()) << c.pszText;
        EXPECT_EQ(CString(L"未变"), m_dlg.m_strText) << c.pszText << ": later fields keep their values";
    }
}

TEST_F(DialogTest, RangeCheckNamesTheFieldAndShowsTheBoundsAsLoadingWritesThem)
{
    m_dlg.m_bRangeCheck = true;
    // 250 is past the upper bound 200.
    m_dlg.SetDlgItemText(IDC_DOUBLE, L"250");
    EXPECT_FALSE(m_dlg.UpdateData(TRUE));
    // The bounds appear as "0" and "200", the way loading writes doubles.
    EXPECT_EQ(std::vector<std::wstring>{L"宽度：请输入一个介于 0 和 200 之间的数字。"}, TheTestApp().m_messages);
    EXPECT_EQ(m_dlg.GetDlgItem(IDC_DOUBLE)->m_hWnd, ::GetFocus());
    // The bound itself is accepted.
    m_dlg.SetDlgItemText(IDC_DOUBLE, L"200");
    EXPECT_TRUE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(200.0, m_dlg.m_dDouble);
}

namespace
{
// A source that knows some of the refusals' texts, as a language file would.
BOOL AFXAPI EnglishRefusals(UINT nID, CString& rString)
{
    // %1 and %2 take the label and the message, or the two bounds; FALSE for any other id leaves
    // that text to the built-in tables.
    switch (nID)
    {
    case IDS_CLW_FIELD_PROMPT:
        rString = L"%1: %2";
        return TRUE;
    case IDS_CLW_RANGE:
        rString = L"enter a number from %1 to %2.";
        return TRUE;
    case IDS_CLW_PARSE_INT:
        rString = L"enter a whole number.";
        return TRUE;
    default:
        return FALSE;
    }
}
}  // namespace

TEST_F(DialogTest, RefusalsTakeTheTextsOfTheInstalledStringSourceAndTheTablesForTheRest)
{
    // The range refusal joins the source's prompt and range texts with the label's own text; the
    // int refusal comes wholly from the source, the byte one wholly from the tables.
    const struct
    {
        int nID;
        LPCWSTR pszText;
        LPCWSTR pszMessage;
    } cases[] = {
        {IDC_DOUBLE, L"250", L"宽度: enter a number from 0 to 200."},
        {IDC_INT, L"12a", L"enter a whole number."},
        {IDC_BYTE, L"256", L"请输入 0 到 255 之间的整数。"},  // a text the source does not know
    };
    m_dlg.m_bRangeCheck = true;
    // AfxSetStringSource returns the source it replaces, so the later call both restores the
    // previous one and hands back EnglishRefusals.
    const AFX_STRING_SOURCE pfnPrevious = AfxSetStringSource(&EnglishRefusals);
    for (const auto& c : cases)
    {
        m_dlg.UpdateData(FALSE);
        m_dlg.SetDlgItemText(c.nID, c.pszText);
        TheTestApp().m_messages.clear();
        EXPECT_FALSE(m_dlg.UpdateData(TRUE)) << c.pszText;
        EXPECT_EQ(std::vector<std::wstring>{c.pszMessage}, TheTestApp().m_messages) << c.pszText;
    }
    EXPECT_EQ(&EnglishRefusals, AfxSetStringSource(pfnPrevious));

    // A valid byte, so the double, with its range check still on, is the first field refused.
    m_dlg.SetDlgItemText(IDC_BYTE, L"255");
    m_dlg.SetDlgItemText(IDC_DOUBLE, L"250");
    TheTestApp().m_messages.clear();
    EXPECT_FALSE(m_dlg.UpdateData(TRUE));
    EXPECT_EQ(std::vector<std::wstring>{L"宽度：请输入一个介于 0 和 200 之间的数字。"}, TheTestApp().m_messages)
        << "without the source, the tables' texts again";
}

// A click on another control takes the focus from a field whose handler saves the dialog: inside that mouse press
// the refusal is not told (a message box there would run while the pressed control holds the mouse) and the focus
// stays where the click put it. The click on OK, which comes on a release, tells it; leaving the field with the
// keyboard tells it too.
TEST_F(DialogTest, ARefusalInsideAMousePressWaitsForTheClickThatConfirms)
{
    // Makes the handler save on every focus loss from IDC_DOUBLE.
    m_dlg.m_bSaveOnLeaving = true;
    CWnd& field = *m_dlg.GetDlgItem(IDC_DOUBLE);
    field.SetFocus();
    m_dlg.SetDlgItemText(IDC_DOUBLE, L"12a");
    // A check box and another edit are clicked in turn; the field gets the focus back before each
    // click.
    for (int nClicked : {IDC_CHECK, IDC_TEXT})
    {
        field.SetFocus();
        ClickWithPointer(m_dlg.GetDlgItem(nClicked)->m_hWnd);
        EXPECT_TRUE(TheTestApp().m_messages.empty()) << nClicked;
        EXPECT_EQ(m_dlg.GetDlgItem(nClicked)->m_hWnd, ::GetFocus()) << nClicked << ": the click keeps the focus";
        // No control is left holding the mouse after the click.
        EXPECT_EQ(nullptr, ::GetCapture()) << nClicked;
    }
    // OK confirms on the release, so this refusal is told and OK is refused.
    ClickWithPointer(m_dlg.GetDlgItem(IDOK)->m_hWnd);
    EXPECT_EQ(std::vector<std::wstring>{L"宽度：请输入一个数字。"}, TheTestApp().m_messages);
    EXPECT_TRUE(m_dlg.IsWindowVisible()) << "OK refused";
    EXPECT_EQ(field.m_hWnd, ::GetFocus());
    // The whole three-character text "12a" is selected, from 0 to 3.
    EXPECT_EQ(MAKELONG(0, 3), (DWORD)field.SendMessage(EM_GETSEL)) << "the text selected";
    PressKey(VK_TAB);
    // The second message is the refusal caused by Tab; the focus is put back on the field.
    EXPECT_EQ(2u, TheTestApp().m_messages.size()) << "leaving with the keyboard tells at once";
    EXPECT_EQ(field.m_hWnd, ::GetFocus());
    // Reset so the focus loss while TearDown destroys the dialog does not save it again.
    m_dlg.m_bSaveOnLeaving = false;
}

TEST_F(DialogTest, ChangeNotificationsOfTheExchangeItselfAreNotDispatched)
{
    m_dlg.m_nTextChanges = 0;
    m_dlg.m_strText = L"新文字";
    // Writing through the exchange raises no counted change even though the text differs.
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(CString(L"新文字"), TextOf(m_dlg, IDC_TEXT));
    EXPECT_EQ(0, m_dlg.m_nTextChanges);
    // A change made outside the exchange is dispatched.
    m_dlg.SetDlgItemText(IDC_TEXT, L"用户输入");
    EXPECT_EQ(1, m_dlg.m_nTextChanges);
    m_dlg.UpdateData(FALSE);
    EXPECT_EQ(1, m_dlg.m_nTextChanges);
}

// --- modal runs ---------------------------------------------------------------------------------

TEST(ModalDialog, OkWithABadFieldKeepsTheDialogOpenAndTheOwnerDisabled)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, NULL, L"主窗口", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, NULL, NULL));
    CExchangeDlg dlg;
    // The owner of the modal run; DoModal is expected to disable it while the dialog runs.
    dlg.m_pParentWnd = &owner;
    bool bOwnerEnabled = true;
    bool bOpenAfterBadOk = false;
    TheTestApp().m_messages.clear();
    // The callback runs once the dialog is up inside DoModal, and receives the object and the kind
    // of modal run.
    TheModalScript().Expect([&](const AFX_MODAL_INFO& info) {
        EXPECT_EQ(&dlg, info.pObject);
        EXPECT_EQ(afxModalDialog, info.nKind);
        bOwnerEnabled = owner.IsWindowEnabled() != FALSE;
        dlg.SetDlgItemText(IDC_INT, L"12a");
        // 12a cannot be saved, so this OK is refused and the dialog stays open.
        dlg.SendMessage(WM_COMMAND, IDOK);
        bOpenAfterBadOk = dlg.IsWindowVisible() != FALSE;
        dlg.SetDlgItemText(IDC_INT, L"99");
        // Now the save succeeds and OK ends the run, so DoModal returns IDOK with m_nInt 99.
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_FALSE(bOwnerEnabled);
    EXPECT_TRUE(bOpenAfterBadOk);
    // Only the first OK showed a refusal.
    EXPECT_EQ(1u, TheTestApp().m_messages.size());
    EXPECT_EQ(99, dlg.m_nInt);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(NULL, dlg.m_hWnd) << "the window is gone, the object keeps its values";
    owner.DestroyWindow();
}

TEST(ModalDialog, CancelLeavesTheMembersAlone)
{
    CExchangeDlg dlg;
    TheModalScript().Expect([&](const AFX_MODAL_INFO&) {
        dlg.SetDlgItemText(IDC_INT, L"5");
        // Closing counts as cancel: nothing is saved, so m_nInt keeps -42 though the control shows
        // 5.
        dlg.SendMessage(WM_CLOSE);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(-42, dlg.m_nInt);
}

TEST(ModalDialog, DialogLeftOpenFailsWithinTheTimeLimit)
{
    CModalScript& script = TheModalScript();
    // 300 ms before the script gives up on the open dialog; m_bTimeoutExpected marks the timeout
    // as the wanted outcome.
    script.m_dwTimeLimit = 300;
    script.m_bTimeoutExpected = true;
    script.m_nTimeouts = 0;
    script.Expect([](const AFX_MODAL_INFO&) {});
    CExchangeDlg dlg;
    // A run ended by the time limit returns -1.
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(1, script.m_nTimeouts);
    // Puts back 15000 ms and an unexpected timeout for the modal runs that follow.
    script.m_dwTimeLimit = 15000;
    script.m_bTimeoutExpected = false;
}

// --- modeless pre-translation -------------------------------------------------------------------

namespace
{
// Logs the keys the edit control receives.
class CLoggingEdit : public CWnd
{
public:
    // Must be set before any key arrives, since OnKeyDown writes through it.
    std::vector<std::wstring>* m_pLog = nullptr;

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT)
    {
        m_pLog->push_back(L"edit " + std::to_wstring(nChar));
        // Lets the edit's own procedure handle the key as well.
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLoggingEdit, CWnd)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

// Sees the arrow keys before its controls; swallows Down.
class CArrowDlg : public CDialog
{
public:
    CArrowDlg() : CDialog(IDD_MODELESS) {}
    std::vector<std::wstring> m_log;
    CLoggingEdit m_edit;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // VK_LEFT to VK_DOWN is the run 37 to 40 of the four arrow keys.
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam >= VK_LEFT && pMsg->wParam <= VK_DOWN)
        {
            m_log.push_back(L"dialog " + std::to_wstring(pMsg->wParam));
            // TRUE means handled, so Down is never dispatched to the edit.
            if (pMsg->wParam == VK_DOWN)
                return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    // Subclasses the edit to m_edit, so its key messages reach OnKeyDown.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_MODELESS_EDIT, m_edit); }
};
}  // namespace

TEST(ModelessDialog, PreTranslateMessageSeesArrowKeysBeforeTheControl)
{
    CArrowDlg dlg;
    dlg.m_edit.m_pLog = &dlg.m_log;
    ASSERT_TRUE(dlg.Create(IDD_MODELESS));
    EXPECT_EQ(dlg.m_edit.m_hWnd, dlg.GetDlgItem(IDC_MODELESS_EDIT)->m_hWnd);
    const UINT keys[] = {VK_RIGHT, VK_DOWN, VK_LEFT};
    for (UINT vk : keys)
        dlg.m_edit.PostMessage(WM_KEYDOWN, vk, 1);
    Pump();
    // 39 Right and 37 Left reach the dialog and then the edit; 40 Down stops at the dialog.
    EXPECT_EQ((std::vector<std::wstring>{L"dialog 39", L"edit 39", L"dialog 40", L"dialog 37", L"edit 37"}), dlg.m_log);
    dlg.DestroyWindow();
}

TEST(ModelessDialog, OkHidesItAndTheObjectCanCreateItAgain)
{
    CExchangeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_EXCHANGE));
    dlg.ShowWindow(SW_SHOW);
    // OK on a modeless dialog is expected to hide the window, not destroy it.
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_TRUE(dlg.Create(IDD_EXCHANGE)) << "the object is free for a new window";
    dlg.DestroyWindow();
}
