// The numeric field, its spin button, the two bases and the field table, in real windows: typing, refusals when a
// dialog or a sheet is confirmed (real clicks and keys), the spin steps and the data exchange.
#include "AfxStringSource.h"
#include "CBaseDlg.h"
#include "CBasePage.h"
#include "CBaseSheet.h"
#include "CFieldTable.h"
#include "CGeneralEdit.h"
#include "CRecordingApp.h"
#include "ClassLibWinRes.h"
#include "GeneralEditTestsRes.h"
#include "Localisation.h"
#include "TempFiles.h"
#include "TestSupport.h"
#include "UnitScale.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Lets gtest print a CString in a failure message as quoted narrow text, converted through
// CStringA.
void PrintTo(const CString& strText, std::ostream* pStream)
{
    *pStream << '"' << CStringA(strText).GetString() << '"';
}

namespace
{
// A field that counts its refusals instead of beeping.
class CCountingEdit : public CGeneralEdit
{
public:
    // Incremented for each refused keystroke; the typing cases compare it with the beeps they
    // expect.
    int m_nBeeps = 0;

protected:
    void Beep() override { ++m_nBeeps; }
};

// The bounds, step, decimals and starting value for one numeric field; with bHasMin false, the
// field is given no minimum.
struct FieldSetup
{
    double dMin;
    double dMax;
    double dStep;
    int nDecimals;
    double dValue;
    bool bHasMin = true;
};

// SetValue comes last, so the value is clamped and formatted by the bounds and decimals that were
// just set.
void Configure(CGeneralEdit& field, const FieldSetup& setup)
{
    // With no minimum set, a minus sign can be typed freely; the last typing case takes "-7" that
    // way.
    if (setup.bHasMin)
        field.SetMin(setup.dMin);
    field.SetMax(setup.dMax);
    field.SetStep(setup.dStep);
    field.SetDecimals(setup.nDecimals);
    field.SetValue(setup.dValue);
}

// WM_CHAR goes straight to the field, so only its character filter is used, whatever window has
// the focus; an lParam of 1 is a repeat count of one.
void Type(CWnd& field, const wchar_t* pszChars)
{
    for (const wchar_t* p = pszChars; *p != L'\0'; ++p)
        field.SendMessage(WM_CHAR, *p, 1);
}

// The field's text selected and replaced by keys, as a user retypes a value.
void Retype(CGeneralEdit& field, const wchar_t* pszKeys)
{
    // The focus and a full selection come first, so the keys replace the whole text instead of
    // inserting at the caret.
    field.SetFocus();
    field.SetSel(0, -1);
    TypeKeys(pszKeys);
}

// The dialog with two numeric fields in place of its placeholders.
class CFieldsDlg : public CBaseDlg
{
public:
    // The setups are kept until OnInitDialog, when the placeholders the fields replace exist.
    CFieldsDlg(const FieldSetup& first, const FieldSetup& second)
        : CBaseDlg(IDD_TEST_FIELDS, nullptr), m_setupFirst(first), m_setupSecond(second)
    {
    }

    CCountingEdit m_first;
    CCountingEdit m_second;

protected:
    BOOL OnInitDialog() override
    {
        CBaseDlg::OnInitDialog();
        // CreateInPlaceOf needs the dialog's controls, so it runs after the base's OnInitDialog;
        // each field is configured right after it is made.
        m_first.CreateInPlaceOf(this, IDC_TEST_FIRST);
        Configure(m_first, m_setupFirst);
        m_second.CreateInPlaceOf(this, IDC_TEST_SECOND);
        Configure(m_second, m_setupSecond);
        return TRUE;
    }

private:
    FieldSetup m_setupFirst;
    FieldSetup m_setupSecond;
};

// A property page with the same two fields on its own members, and one without any.
class CFieldsPage : public CBasePage
{
public:
    // m_dFirst and m_dSecond are declared before m_fields, so they already hold the setups'
    // starting values when the rows that point at them are built.
    CFieldsPage(const FieldSetup& first, const FieldSetup& second)
        : CBasePage(IDD_TEST_PAGE_FIELDS, &m_fields), m_dFirst(first.dValue), m_dSecond(second.dValue),
          m_fields({Row(IDC_TEST_FIRST, &CFieldsPage::m_dFirst, first),
                    Row(IDC_TEST_SECOND, &CFieldsPage::m_dSecond, second)},
                   this)
    {
    }

    // Looked up by id in the table; an id the table does not hold throws std::out_of_range.
    CGeneralEdit& First() { return m_fields.Edit(IDC_TEST_FIRST); }
    CGeneralEdit& Second() { return m_fields.Edit(IDC_TEST_SECOND); }

    double m_dFirst;
    double m_dSecond;
    CFieldTable<CFieldsPage> m_fields;

private:
    // Every page row takes setup.dMin, whatever bHasMin says, so a page's field always has both
    // bounds; the refusal for the second field therefore names two bounds.
    static CFieldTable<CFieldsPage>::Row Row(UINT nID, double CFieldsPage::*pValue, const FieldSetup& setup)
    {
        return CFieldTable<CFieldsPage>::Member(nID, pValue, FieldUnit::Plain, {setup.dMin, setup.dMax}, setup.dStep,
                                                setup.nDecimals);
    }
};

// A second tab without fields: the target of tab clicks and of SetActivePage visits.
class COtherPage : public CBasePage
{
public:
    COtherPage() : CBasePage(IDD_TEST_PAGE_OTHER) {}
};

// A dialog whose two placeholders take the rows of a field table over a small record.
struct RECORD
{
    // Holds the value of rows over a double.
    double dValue;
    // Holds the value of rows over an int, which are rounded and clamped when stored.
    int nWhole;
};
using Fields = CFieldTable<RECORD>;

class CTableDlg : public CBaseDlg
{
public:
    // The base is given the table, and the rows are moved into it; the two-field template is the
    // default.
    explicit CTableDlg(std::vector<Fields::Row> rows, UINT nIDTemplate = IDD_TEST_FIELDS)
        : CBaseDlg(nIDTemplate, nullptr, &m_fields), m_fields(std::move(rows))
    {
    }

    Fields m_fields;
};

// From 1 to 90 in whole steps with no decimals, starting at 5: a positive minimum, so typing is
// filtered to digits only.
const FieldSetup PERCENT_FIELD = {1.0, 90.0, 1.0, 0, 5.0};
// From 0 to 10 in steps of 0.01 with two decimals, starting at 1: a minimum of 0, so typing is
// range-checked.
const FieldSetup LENGTH_FIELD = {0.0, 10.0, 0.01, 2, 1.0};

class GeneralEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The modal hook lets scripted actions run inside sheets and message boxes.
        AfxSetModalHook(&m_hook);
        // Cleared so that each test sees only its own refusals.
        TestApp().m_messages.clear();
        // Refusals are shown as the user sees them, and closed with Enter.
        TestApp().m_bShowBoxes = true;
        m_hook.m_bEnterOnMessageBoxes = true;
    }
    void TearDown() override
    {
        // The unit scale is reset because the field-table cases change it; a timed-out hook means
        // a modal window never closed.
        g_dUnitScale = 1.0;
        TestApp().m_bShowBoxes = false;
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a sheet or a message was left open";
    }

    // Runs a sheet of a page with the two fields and a second page; drive gets the sheet open on the first.
    INT_PTR RunSheet(CFieldsPage& page, const std::function<void(CPropertySheet&)>& drive)
    {
        COtherPage other;
        CBaseSheet sheet(L"数值", nullptr, 0);
        sheet.AddPage(&page);
        sheet.AddPage(&other);
        // When the sheet's modal loop goes idle, the sheet is brought to the front and messages
        // are pumped before drive runs, so that real clicks and keys reach it. drive must close
        // the sheet.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            // Idle calls from other modal loops, such as message boxes, are ignored; the hook
            // closes those with Enter.
            if (info.nKind != afxModalSheet)
                return;
            ::SetForegroundWindow(info.hWnd);
            Pump();
            drive(sheet);
        };
        const INT_PTR nResult = sheet.DoModal();
        // Cleared because the handler captures sheet and other, which end with this call.
        m_hook.m_onIdle = nullptr;
        return nResult;
    }

    // A modeless dialog of the two fields, shown in front.
    static void Show(CDialog& dlg)
    {
        // The dialog is shown and brought to the front so that pointer clicks and key presses
        // reach it.
        dlg.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(dlg.m_hWnd);
        Pump();
    }

    CScriptHook m_hook;
};
}  // namespace

TEST_F(GeneralEditTest, TypingFilterFollowsTheMinimum)
{
    // Each case gives the text and caret before typing, the characters typed, the text after, and
    // the beeps the refusals make. A digit before "-5" would make "3-5", which is not a number, so
    // it is refused with a beep.
    struct Case
    {
        FieldSetup setup;
        const wchar_t* pszText;
        int nCaret;
        const wchar_t* pszTyped;
        const wchar_t* pszResult;
        int nBeeps;
    } cases[] = {
        // A positive minimum: digits and one point, no range check while typing.
        {PERCENT_FIELD, L"", 0, L"a", L"", 1},
        {PERCENT_FIELD, L"", 0, L"-", L"", 1},
        {PERCENT_FIELD, L"", 0, L"95", L"95", 0},
        {PERCENT_FIELD, L"", 0, L".", L"", 1},
        // A minimum of 0 or below: the text the character makes must stay a number in range; a minus sign needs a
        // negative minimum.
        {LENGTH_FIELD, L"", 0, L"-", L"", 1},
        {LENGTH_FIELD, L"-", 1, L"5", L"-", 0},
        {LENGTH_FIELD, L"", 0, L"11", L"1", 0},
        {LENGTH_FIELD, L"1.5", 3, L".", L"1.5", 1},
        {LENGTH_FIELD, L"1.5", 3, L"9", L"1.59", 0},
        {{-10.0, 10.0, 1.0, 0, 0.0}, L"-5", 0, L"3", L"-5", 1},
        {{-10.0, 10.0, 1.0, 0, 0.0}, L"-5", 0, L"-", L"-5", 1},
        {{-10.0, 10.0, 1.0, 0, 0.0}, L"5", 1, L"x", L"5", 1},
        {{0.0, 50.0, 1.0, 0, 0.0, false}, L"", 0, L"-7", L"-7", 0},
    };
    // Each case gets a new dialog, so the text and the beep count start fresh.
    for (const Case& c : cases)
    {
        CFieldsDlg dlg(c.setup, LENGTH_FIELD);
        ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
        dlg.m_first.SetWindowText(c.pszText);
        // An empty selection at nCaret, so the typed characters go in there.
        dlg.m_first.SetSel(c.nCaret, c.nCaret);
        Type(dlg.m_first, c.pszTyped);
        EXPECT_EQ(CString(c.pszResult), TextOf(dlg.m_first)) << "typed " << CStringA(c.pszTyped).GetString();
        EXPECT_EQ(c.nBeeps, dlg.m_first.m_nBeeps) << "typed " << CStringA(c.pszTyped).GetString();
        dlg.DestroyWindow();
    }
}

TEST_F(GeneralEditTest, SetValueClampsFormatsAndNeverWritesMinusZero)
{
    CFieldsDlg dlg(PERCENT_FIELD, LENGTH_FIELD);
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    // 2.999 at two decimals rounds to 3.00, and 2.5 at none to 3. -1 and 11 clamp to the bounds 0
    // and 10. -0.000001 clamps to 0 and is written 0.00, without a sign.
    struct Case
    {
        int nDecimals;
        double dValue;
        const wchar_t* pszText;
    } cases[] = {{2, 2.999, L"3.00"}, {0, 2.5, L"3"}, {1, 0.25, L"0.3"}, {2, -1.0, L"0.00"},
                 {2, 11.0, L"10.00"}, {2, -0.000001, L"0.00"}, {3, 1.5, L""}};
    for (const Case& c : cases)
    {
        // The decimals are set before each value, so every SetValue formats with the current
        // count.
        dlg.m_second.SetDecimals(c.nDecimals);
        dlg.m_second.SetValue(c.dValue);
        EXPECT_EQ(CString(c.pszText), TextOf(dlg.m_second)) << c.dValue << " with " << c.nDecimals;
    }
    dlg.m_first.SetValue(7);
    EXPECT_EQ(CString(L"7"), TextOf(dlg.m_first));
    dlg.DestroyWindow();
}

TEST_F(GeneralEditTest, ReplacementKeepsIdPlaceAndTabOrderAndAddsSpin)
{
    // A plain base dialog records the placeholder's rectangle before any replacement, for
    // comparison.
    CBaseDlg plain(IDD_TEST_FIELDS, nullptr);
    ASSERT_TRUE(plain.Create(IDD_TEST_FIELDS));
    CRect rectPlaceholder;
    plain.GetDlgItem(IDC_TEST_FIRST)->GetWindowRect(&rectPlaceholder);
    plain.DestroyWindow();

    CFieldsDlg dlg(PERCENT_FIELD, LENGTH_FIELD);
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    // The field takes the placeholder's id, and GetDlgItem maps that id to the field object.
    EXPECT_EQ(IDC_TEST_FIRST, dlg.m_first.GetDlgCtrlID());
    EXPECT_EQ(&dlg.m_first, dlg.GetDlgItem(IDC_TEST_FIRST));
    CRect rectField, rectSpin;
    dlg.m_first.GetWindowRect(&rectField);
    dlg.m_first.m_Spin.GetWindowRect(&rectSpin);
    EXPECT_EQ(rectPlaceholder.left, rectField.left);
    EXPECT_EQ(rectPlaceholder.top, rectField.top);
    EXPECT_EQ(rectPlaceholder.bottom, rectField.bottom);
    // The spin button ends where the placeholder ended, within 2 pixels, and the field is
    // shortened to leave it room.
    EXPECT_NEAR(rectPlaceholder.right, rectSpin.right, 2) << "the spin button takes the field's right end (over its border)";
    EXPECT_LE(rectField.right, rectSpin.left + 2);
    // Every spin has the same id, which the notifications sent below rely on.
    EXPECT_EQ(CGeneralEdit::SPIN_ID, dlg.m_first.m_Spin.GetDlgCtrlID());
    EXPECT_EQ(dlg.m_first.m_hWnd, reinterpret_cast<HWND>(dlg.m_first.m_Spin.SendMessage(UDM_GETBUDDY)));
    EXPECT_EQ(dlg.m_second.m_Spin.GetDlgCtrlID(), dlg.m_first.m_Spin.GetDlgCtrlID()) << "every spin has id 203";
    // For a dialog's children, GW_HWNDPREV gives the previous window in the tab order, which here
    // is the control before the placeholder.
    EXPECT_EQ(dlg.GetDlgItem(IDC_TEST_BEFORE)->m_hWnd, ::GetWindow(dlg.m_first.m_hWnd, GW_HWNDPREV))
        << "the field keeps the placeholder's place in the tab order";
    UDACCEL accel[4] = {};
    ASSERT_EQ(4, dlg.m_first.m_Spin.SendMessage(UDM_GETACCEL, 4, reinterpret_cast<LPARAM>(accel)));
    // After 0, 1, 2 and 3 seconds of holding, the spin steps 1, 10, 50 and 100 at a time; these
    // are the deltas the held-arrow cases send.
    const UDACCEL expected[4] = {{0, 1}, {1, 10}, {2, 50}, {3, 100}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expected[i].nSec, accel[i].nSec);
        EXPECT_EQ(expected[i].nInc, accel[i].nInc);
    }
    // Shown and pumped so the screenshot shows painted controls.
    dlg.ShowWindow(SW_SHOW);
    Pump();
    SaveScreenshot(dlg.m_hWnd, L"GeneralEditFields");
    dlg.DestroyWindow();
}

TEST_F(GeneralEditTest, SpinStepsByTheStepWithinTheBounds)
{
    // The first field runs from 0 to 1 in steps of 0.01 and starts at 0.99; the second runs from 0
    // to 10 in whole steps and starts at 1.
    CFieldsDlg dlg({0.0, 1.0, 0.01, 2, 0.99}, {0.0, 10.0, 1.0, 0, 1.0});
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    // The up arrow key reaches the spin button through its buddy.
    dlg.m_first.SendMessage(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(CString(L"1.00"), TextOf(dlg.m_first));
    dlg.m_first.SendMessage(WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(CString(L"1.00"), TextOf(dlg.m_first)) << "1.01 is above the maximum: refused whole";
    dlg.m_first.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(CString(L"0.99"), TextOf(dlg.m_first));

    // Held arrows: the accelerated deltas move that many steps, and a step past a bound is refused.
    struct Case
    {
        int nDelta;
        const wchar_t* pszBefore;
        const wchar_t* pszAfter;
        // A nonzero result to UDN_DELTAPOS tells the up-down control to cancel the change.
        LRESULT nResult;
    } cases[] = {{-1, L"1", L"2", 0},  {-10, L"0", L"10", 0}, {10, L"10", L"0", 0},
                 {-50, L"0", L"0", 1}, {-100, L"5", L"5", 1}, {1, L"0", L"0", 1}};
    // A negative delta steps up: -1 takes 1 to 2, and -10 takes 0 to 10. -50 from 0 and -100 from
    // 5 would pass 10, and +1 from 0 would go below 0, so those are refused with 1 and the text
    // stays.
    for (const Case& c : cases)
    {
        // The text is written directly; the step starts from whatever the text holds.
        dlg.m_second.SetWindowText(c.pszBefore);
        NMUPDOWN notify = {};
        // Built as the spin itself would send it, and sent to the dialog, the spin's parent.
        notify.hdr.hwndFrom = dlg.m_second.m_Spin.m_hWnd;
        notify.hdr.idFrom = CGeneralEdit::SPIN_ID;
        notify.hdr.code = UDN_DELTAPOS;
        notify.iDelta = c.nDelta;
        EXPECT_EQ(c.nResult, dlg.SendMessage(WM_NOTIFY, CGeneralEdit::SPIN_ID, reinterpret_cast<LPARAM>(&notify)));
        EXPECT_EQ(CString(c.pszAfter), TextOf(dlg.m_second)) << "delta " << c.nDelta;
    }

    // A greyed field's arrows are greyed with it, so it cannot be stepped.
    dlg.m_second.EnableWindow(FALSE);
    EXPECT_FALSE(dlg.m_second.m_Spin.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_first.m_Spin.IsWindowEnabled());
    dlg.m_second.EnableWindow(TRUE);
    EXPECT_TRUE(dlg.m_second.m_Spin.IsWindowEnabled());
    dlg.DestroyWindow();

    // The step's text is cut after the decimals, not rounded.
    EXPECT_EQ(CString(L"2"), CGeneralEdit::SpinText(2.999, 0));
    EXPECT_EQ(CString(L"2.99"), CGeneralEdit::SpinText(2.999, 2));
    EXPECT_EQ(CString(L"0.05"), CGeneralEdit::SpinText(0.05, 2));
    EXPECT_EQ(CString(L"-0.5"), CGeneralEdit::SpinText(-0.5, 1));
    EXPECT_EQ(CString(L"0.00"), CGeneralEdit::SpinText(0.0, 2));
    EXPECT_EQ(CString(L"123456789000"), CGeneralEdit::SpinText(123456789012.0, 0)) << "ten significant digits";
}

// What the user types stays until the dialog is confirmed: erasing leaves the text as erased.
TEST_F(GeneralEditTest, BackspaceAndDeleteLeaveTheTextAsTyped)
{
    // A minimum of 10 and a value of 15: erasing to "1", which is below the minimum, or to nothing
    // is left alone, because only a confirmation checks the value.
    CFieldsDlg dlg({10.0, 90.0, 1.0, 0, 15.0}, LENGTH_FIELD);
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    Show(dlg);
    dlg.m_first.SetFocus();
    PressKey(VK_END);
    PressKey(VK_BACK);
    EXPECT_EQ(CString(L"1"), TextOf(dlg.m_first));
    PressKey(VK_BACK);
    EXPECT_EQ(CString(L""), TextOf(dlg.m_first));
    // "950" is above 90, but the positive-minimum filter does no range check while typing; Home
    // then Delete leaves "50".
    TypeKeys(L"950");
    PressKey(VK_HOME);
    PressKey(VK_DELETE);
    EXPECT_EQ(CString(L"50"), TextOf(dlg.m_first));
    EXPECT_TRUE(TestApp().m_messages.empty());
    dlg.DestroyWindow();
}

// The road of a user: a value out of range, a click on OK, the message closed with Enter, a click back into the
// field and the correction typed; only OK checks, and a field the user cannot change is not checked.
TEST_F(GeneralEditTest, OkInADialogRefusesAFieldNamingItAndTheFieldKeepsTheTypingAndTheKeys)
{
    // The second field has only a maximum of 10, so its refusals name just that bound.
    CFieldsDlg dlg(PERCENT_FIELD, {0.0, 10.0, 0.01, 2, 1.0, false});
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    Show(dlg);
    Retype(dlg.m_first, L"95");
    const HWND hOk = dlg.GetDlgItem(IDOK)->m_hWnd;
    ClickWithPointer(hOk);
    ASSERT_EQ(1u, TestApp().m_messages.size());
    // A field with a label of its own is named first, followed by its range.
    EXPECT_EQ(L"第一：请输入一个介于 1 和 90 之间的数字。", TestApp().m_messages[0]);
    EXPECT_EQ(UINT(MB_ICONEXCLAMATION), TestApp().m_nLastType & MB_ICONMASK);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "the dialog stays open";
    EXPECT_EQ(CString(L"95"), TextOf(dlg.m_first)) << "what was typed stays";
    EXPECT_EQ(&dlg.m_first, CWnd::GetFocus());
    EXPECT_TRUE(IsAllSelected(dlg.m_first));
    // No window keeps the mouse capture after the message box; if one did, the next click would go
    // to it.
    EXPECT_EQ(nullptr, ::GetCapture()) << "no control keeps the mouse";
    // Moving to another control runs no check.
    ClickWithPointer(dlg.GetDlgItem(IDC_TEST_BUTTON)->m_hWnd);
    EXPECT_EQ(1u, TestApp().m_messages.size()) << "leaving the field checks nothing";
    ClickAndRetype(dlg.m_first, L"42");
    EXPECT_EQ(CString(L"42"), TextOf(dlg.m_first)) << "the keys reach the field";

    // A field without a label of its own says only its range, or that it wants a number.
    dlg.m_second.SetWindowText(L"12");  // pasted: typing could not get past 10
    ClickWithPointer(hOk);
    ASSERT_EQ(2u, TestApp().m_messages.size());
    EXPECT_EQ(L"请输入一个不大于 10.00 的数字。", TestApp().m_messages[1]);
    EXPECT_EQ(&dlg.m_second, CWnd::GetFocus());
    // A minus sign alone is no number, so the message only asks for a number.
    dlg.m_second.SetWindowText(L"-");
    ClickWithPointer(hOk);
    ASSERT_EQ(3u, TestApp().m_messages.size());
    EXPECT_EQ(L"请输入一个数字。", TestApp().m_messages[2]);
    // A disabled field is skipped by the check, so this OK closes the dialog.
    dlg.m_second.EnableWindow(FALSE);
    ClickWithPointer(hOk);
    EXPECT_EQ(3u, TestApp().m_messages.size()) << "a greyed field is not the user's to mend";
    EXPECT_FALSE(dlg.IsWindowVisible()) << "OK went through";
    dlg.DestroyWindow();
}

// One OK with a value out of range: the message names the field and its range, the field keeps what was typed,
// selected, with the focus, the sheet stays open and nothing is stored. A second OK does not take a bound the
// user never typed; the next OK with a good value closes the sheet.
TEST_F(GeneralEditTest, OneOkInASheetRefusesNamingTheFieldAndTheNextGoodOkCloses)
{
    CFieldsPage page(PERCENT_FIELD, LENGTH_FIELD);
    // OK is refused for 95, and the value stored stays 5. A second OK is refused again instead of
    // storing the bound 90. After 42 is retyped, OK closes the sheet.
    const INT_PTR nResult = RunSheet(page, [&](CPropertySheet& sheet) {
        Retype(page.First(), L"95");
        ClickWithPointer(SheetButton(sheet, IDOK));
        EXPECT_TRUE(IsSheetOpen(sheet));
        EXPECT_EQ(std::vector<std::wstring>{L"第一：请输入一个介于 1 和 90 之间的数字。"}, TestApp().m_messages);
        EXPECT_EQ(CString(L"95"), TextOf(page.First()));
        EXPECT_EQ(&page.First(), CWnd::GetFocus());
        EXPECT_TRUE(IsAllSelected(page.First()));
        EXPECT_DOUBLE_EQ(5.0, page.m_dFirst) << "nothing is stored";
        SaveScreenshot(sheet.m_hWnd, L"GeneralEditSheetRefusal");
        ClickWithPointer(SheetButton(sheet, IDOK));
        EXPECT_TRUE(IsSheetOpen(sheet)) << "the second OK is refused too";
        EXPECT_EQ(2u, TestApp().m_messages.size());
        ClickAndRetype(page.First(), L"42");
        ClickWithPointer(SheetButton(sheet, IDOK));
        // Cancel as a fallback, so the sheet never stays open; the IDOK check below then fails.
        if (IsSheetOpen(sheet))
            PressButton(SheetButton(sheet, IDCANCEL));
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_DOUBLE_EQ(42.0, page.m_dFirst);
}

// Enter in a sheet's field neither closes the sheet nor stores anything, whatever the field holds.
TEST_F(GeneralEditTest, EnterInASheetsFieldLeavesItOpenAndStoresNothing)
{
    CFieldsPage page(PERCENT_FIELD, LENGTH_FIELD);
    const double dBefore = page.m_dFirst;
    bool bOpenAfterEnter = false;
    const INT_PTR nResult = RunSheet(page, [&](CPropertySheet& sheet) {
        // "95" is out of range and "42" is in range; Enter follows each, and neither closes the
        // sheet or shows a message.
        for (const wchar_t* pszTyped : {L"95", L"42"})
        {
            page.First().SetFocus();
            page.First().SetSel(0, -1);
            TypeKeys(pszTyped);
            PressKey(VK_RETURN);
        }
        // Recorded before Cancel so the check outside the sheet can report it.
        bOpenAfterEnter = IsSheetOpen(sheet);
        EXPECT_TRUE(TestApp().m_messages.empty());
        if (bOpenAfterEnter)
            PressButton(SheetButton(sheet, IDCANCEL));
    });
    EXPECT_TRUE(bOpenAfterEnter);
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_DOUBLE_EQ(dBefore, page.m_dFirst);
}

TEST_F(GeneralEditTest, AnotherTabIsRefusedWhileAFieldIsOutOfRange)
{
    CFieldsPage page(PERCENT_FIELD, LENGTH_FIELD);
    const INT_PTR nResult = RunSheet(page, [&](CPropertySheet& sheet) {
        // Gets the tab's rectangle in the tab control's coordinates, maps its two corners to the
        // screen, and clicks its centre.
        const auto clickTab = [&](int nTab) {
            CRect rect;
            ::SendMessageW(SheetTabs(sheet), TCM_GETITEMRECT, nTab, reinterpret_cast<LPARAM>(&rect));
            ::MapWindowPoints(SheetTabs(sheet), nullptr, reinterpret_cast<POINT*>(&rect), 2);
            ClickAt(rect.CenterPoint());
        };
        // 0 is below the minimum of 1, so changing tabs is refused and the first page stays
        // active.
        Retype(page.First(), L"0");
        clickTab(1);
        EXPECT_EQ(0, sheet.GetActiveIndex());
        EXPECT_EQ(std::vector<std::wstring>{L"第一：请输入一个介于 1 和 90 之间的数字。"}, TestApp().m_messages);
        EXPECT_EQ(CString(L"0"), TextOf(page.First()));
        EXPECT_EQ(&page.First(), CWnd::GetFocus());
        EXPECT_EQ(nullptr, ::GetCapture());
        EXPECT_DOUBLE_EQ(5.0, page.m_dFirst) << "nothing is stored";
        // 7 is in range, so the next tab click goes through.
        ClickAndRetype(page.First(), L"7");
        clickTab(1);
        EXPECT_EQ(1, sheet.GetActiveIndex());
        ClickWithPointer(SheetButton(sheet, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, nResult);
}

TEST_F(GeneralEditTest, TwoFieldsOutOfRangeAreRefusedInTurn)
{
    CFieldsPage page(PERCENT_FIELD, LENGTH_FIELD);
    const INT_PTR nResult = RunSheet(page, [&](CPropertySheet& sheet) {
        page.First().SetWindowText(L"95");
        page.Second().SetWindowText(L"12");  // pasted: typing could not get past 10
        // Only the first out-of-range field is refused and takes the focus. After it is mended,
        // the next OK refuses the second field.
        ClickWithPointer(SheetButton(sheet, IDOK));
        EXPECT_EQ(&page.First(), CWnd::GetFocus());
        ClickAndRetype(page.First(), L"9");
        ClickWithPointer(SheetButton(sheet, IDOK));
        EXPECT_TRUE(IsSheetOpen(sheet));
        // The second field has the focus with "12" selected, so typing 7 replaces the whole text.
        EXPECT_EQ(&page.Second(), CWnd::GetFocus());
        EXPECT_EQ(CString(L"12"), TextOf(page.Second()));
        TypeKeys(L"7");
        ClickWithPointer(SheetButton(sheet, IDOK));
        if (IsSheetOpen(sheet))
            PressButton(SheetButton(sheet, IDCANCEL));
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ((std::vector<std::wstring>{L"第一：请输入一个介于 1 和 90 之间的数字。",
                                         L"请输入一个介于 0.00 和 10.00 之间的数字。"}),
              TestApp().m_messages);
    EXPECT_DOUBLE_EQ(9.0, page.m_dFirst);
    EXPECT_DOUBLE_EQ(7.0, page.m_dSecond);
}

// A minus sign alone, a point alone or nothing is no number, not a zero.
TEST_F(GeneralEditTest, AFieldWithoutANumberIsRefusedAsNone)
{
    // Each text gets a new page, and the messages are cleared each time. The refusal asks for a
    // number, not for a range, and "3" then stores.
    for (const wchar_t* pszText : {L"", L"-.", L".", L"-"})
    {
        TestApp().m_messages.clear();
        CFieldsPage page(LENGTH_FIELD, PERCENT_FIELD);
        const INT_PTR nResult = RunSheet(page, [&](CPropertySheet& sheet) {
            page.First().SetWindowText(pszText);
            ClickWithPointer(SheetButton(sheet, IDOK));
            EXPECT_TRUE(IsSheetOpen(sheet));
            EXPECT_EQ(CString(pszText), TextOf(page.First()));
            ClickAndRetype(page.First(), L"3");
            ClickWithPointer(SheetButton(sheet, IDOK));
            if (IsSheetOpen(sheet))
                PressButton(SheetButton(sheet, IDCANCEL));
        });
        EXPECT_EQ(IDOK, nResult);
        EXPECT_EQ(std::vector<std::wstring>{L"第一：请输入一个数字。"}, TestApp().m_messages)
            << "from " << CStringA(pszText).GetString();
        EXPECT_EQ(3.0, page.m_dFirst);
    }
}

TEST_F(GeneralEditTest, CancelChecksNothingAndStoresNothing)
{
    CFieldsPage page(PERCENT_FIELD, LENGTH_FIELD);
    const INT_PTR nResult = RunSheet(page, [&](CPropertySheet& sheet) {
        Retype(page.First(), L"95");
        ClickWithPointer(SheetButton(sheet, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_TRUE(TestApp().m_messages.empty());
    // The page records the cancel in m_bCancelled, and the value is not stored.
    EXPECT_EQ(1, page.m_bCancelled);
    EXPECT_DOUBLE_EQ(5.0, page.m_dFirst);
}

TEST_F(GeneralEditTest, AVisitChangesNothingAndTypedTextIsParsed)
{
    // 7 mm in inches is about 0.2756; the field's bounds are 0.3 mm and 7 mm in inches.
    const double dInches = 7.0 / 25.4;
    struct Case
    {
        const wchar_t* pszTyped;  // nullptr: not edited
        double dStored;
    } cases[] = {{nullptr, dInches}, {L"0.20", 0.2}, {L"0.2x", 0.2}};
    for (const Case& c : cases)
    {
        CFieldsPage page({0.3 / 25.4, 7.0 / 25.4, 0.01, 2, dInches}, LENGTH_FIELD);
        const INT_PTR nResult = RunSheet(page, [&](CPropertySheet& sheet) {
            EXPECT_EQ(CString(L"0.27"), TextOf(page.First())) << "7 mm is 0.2756 in: the largest 0.0x it takes";
            if (c.pszTyped != nullptr)
                page.First().SetWindowText(c.pszTyped);
            // Leaving the page and coming back before OK stores nothing that was not typed.
            sheet.SetActivePage(1);
            sheet.SetActivePage(0);
            PressButton(SheetButton(sheet, IDOK));
        });
        EXPECT_EQ(IDOK, nResult);
        EXPECT_EQ(c.dStored, page.m_dFirst) << (c.pszTyped != nullptr ? "typed" : "not edited");
    }
}

// In inches 0.3-7 mm is 0.0118-0.2756: shown with two decimals the range must read as bounds the field takes,
// 0.02 and 0.27, not 0.01 and 0.28 (which it would refuse).
TEST_F(GeneralEditTest, TheBoundsARefusalShowsAreTakenAtTheFieldsDecimals)
{
    // The first field's bounds, 0.0118 and 0.2756, read 0.02 and 0.27 at two decimals, since they
    // are rounded inward. The second field's bounds, 0.5 and 9.6, read 1 and 9 with no decimals.
    CFieldsDlg dlg({0.3 / 25.4, 7.0 / 25.4, 0.01, 2, 0.1}, {0.5, 9.6, 1.0, 0, 3.0});
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    struct Case
    {
        const wchar_t* pszText;
        bool bTaken;
    } cases[] = {{L"0.01", false}, {L"0.02", true}, {L"0.27", true}, {L"0.28", false}};
    for (const Case& c : cases)
    {
        TestApp().m_messages.clear();
        dlg.m_first.SetWindowText(c.pszText);
        // Confirm checks the field directly, without any OK, and shows the refusal.
        EXPECT_EQ(c.bTaken, dlg.m_first.Confirm()) << CStringA(c.pszText).GetString();
        const std::vector<std::wstring> refusal{L"第一：请输入一个介于 0.02 和 0.27 之间的数字。"};
        EXPECT_EQ(c.bTaken ? std::vector<std::wstring>{} : refusal, TestApp().m_messages);
    }
    dlg.m_second.SetWindowText(L"0");
    EXPECT_FALSE(dlg.m_second.Confirm());
    EXPECT_EQ(L"请输入一个介于 1 和 9 之间的数字。", TestApp().m_messages.back()) << "0.5-9.6 with no decimals";
    // A value below the range is shown at 1, the lowest bound the field takes, so Confirm then
    // passes.
    dlg.m_second.SetValue(0.0);
    EXPECT_EQ(CString(L"1"), TextOf(dlg.m_second)) << "a value below shows at the bound it takes";
    EXPECT_TRUE(dlg.m_second.Confirm());
    dlg.DestroyWindow();
}

TEST_F(GeneralEditTest, AFieldTableStoresWhatItsFieldsHoldInTheRecordsTerms)
{
    // Display units per millimetre; a Length row holds millimetres and shows them multiplied by
    // this scale.
    const double MILLIMETRE = 1.0, CENTIMETRE = 0.1, INCH = 1.0 / 25.4;
    const Fields::Row whole = Fields::Member(IDC_TEST_FIRST, &RECORD::nWhole, FieldUnit::Plain, {0.0, 10.0}, 0.1, 1);
    const Fields::Row count = Fields::Member(IDC_TEST_FIRST, &RECORD::dValue, FieldUnit::Count, {0.0, 100.0}, 1.0, 1);
    const Fields::Row plain = Fields::Member(IDC_TEST_FIRST, &RECORD::dValue, FieldUnit::Plain, {0.0, 100.0}, 1.0, 1);
    const Fields::Row length = Fields::Member(IDC_TEST_FIRST, &RECORD::dValue, FieldUnit::Length, {0.3, 7.0}, 0.01, 2);
    // For example, 7.6 stores as 8 in the int, and 12.7 as 10. A Count row rounds 4.6 to 5, while
    // a Plain row keeps 4.6. 7 mm shows as 0.27 in inches and, left alone, stays 7, even at 9.
    // Typing 0.50 in centimetres stores 5 mm.
    struct Case
    {
        const char* pszWhat;
        double dScale;
        Fields::Row row;
        RECORD loaded;
        const wchar_t* pszShown;
        const wchar_t* pszTyped;  // nullptr: left alone
        RECORD stored;
    } cases[] = {
        {"a whole number rounded", MILLIMETRE, whole, {0.0, 3}, L"3.0", L"7.6", {0.0, 8}},
        {"a whole number kept within its range", MILLIMETRE, whole, {0.0, 3}, L"3.0", L"12.7", {0.0, 10}},
        {"a count rounded in the exchange", MILLIMETRE, count, {4.0, 0}, L"4.0", L"4.6", {5.0, 0}},
        {"a plain number as typed", MILLIMETRE, plain, {4.0, 0}, L"4.0", L"4.6", {4.6, 0}},
        {"a length left alone", INCH, length, {7.0, 0}, L"0.27", nullptr, {7.0, 0}},
        {"a length beyond its bound, left alone", INCH, length, {9.0, 0}, L"0.27", nullptr, {9.0, 0}},
        {"a length typed in the display unit", CENTIMETRE, length, {7.0, 0}, L"0.70", L"0.50", {5.0, 0}},
    };
    for (const Case& c : cases)
    {
        // Set before Load and Create so the table converts at this scale; TearDown resets it.
        g_dUnitScale = c.dScale;
        CTableDlg dlg({c.row});
        // Loaded before Create, so the fields are set up from the record's values when the dialog
        // initialises.
        dlg.m_fields.Load(c.loaded);
        ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
        CGeneralEdit& field = dlg.m_fields.Edit(IDC_TEST_FIRST);
        EXPECT_EQ(CString(c.pszShown), TextOf(field)) << c.pszWhat;
        if (c.pszTyped != nullptr)
            field.SetWindowText(c.pszTyped);
        dlg.UpdateData(TRUE);
        // Store writes over a copy of the loaded record, so members the row does not cover keep
        // their values.
        RECORD stored = c.loaded;
        dlg.m_fields.Store(stored);
        EXPECT_EQ(c.stored.dValue, stored.dValue) << c.pszWhat;
        EXPECT_EQ(c.stored.nWhole, stored.nWhole) << c.pszWhat;
        dlg.DestroyWindow();
    }
}

TEST_F(GeneralEditTest, AFieldTableAsksForBoundsAsShownWhenItSetsTheFieldsUp)
{
    double dLimit = 5.0;
    CTableDlg dlg({
        Fields::Member(IDC_TEST_FIRST, &RECORD::dValue, FieldUnit::Plain, {0.0, 100.0}, 1.0, 0).ShownWithin([&] {
            return ValueRange{-dLimit, dLimit};
        }),
        Fields::Member(IDC_TEST_SECOND, &RECORD::nWhole, FieldUnit::Plain, {1.0, HUGE_VAL}, 1.0, 0),
    });
    dlg.m_fields.Load({9.0, 1});
    dLimit = 8.0;
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    CGeneralEdit& first = dlg.m_fields.Edit(IDC_TEST_FIRST);
    EXPECT_NEAR(-8.0, first.GetMin(), 1e-5);
    EXPECT_NEAR(8.0, first.GetMax(), 1e-5);
    // A loaded 9 is beyond 8, so the field shows 8.
    EXPECT_EQ(CString(L"8"), TextOf(first)) << "a value beyond the bounds shows at the bound";
    dLimit = 3.0;
    // ShownRange calls the function again, so it sees the new limit of 3.
    EXPECT_EQ(3.0, dlg.m_fields.ShownRange(IDC_TEST_FIRST).dMax) << "asked again";
    CGeneralEdit& second = dlg.m_fields.Edit(IDC_TEST_SECOND);
    EXPECT_TRUE(second.HasMin());
    EXPECT_FALSE(second.HasMax()) << "an infinite bound is none";
    dlg.DestroyWindow();
}

TEST_F(GeneralEditTest, AFieldTableFindsItsFieldsAndValuesById)
{
    CTableDlg dlg({
        Fields::Member(IDC_TEST_FIRST, &RECORD::dValue, FieldUnit::Plain, {0.0, 10.0}, 1.0, 0),
        Fields::Member(IDC_TEST_SECOND, &RECORD::nWhole, FieldUnit::Plain, {0.0, 10.0}, 1.0, 0),
    });
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    EXPECT_TRUE(dlg.m_fields.Has(IDC_TEST_FIRST));
    EXPECT_TRUE(dlg.m_fields.Has(IDC_TEST_SECOND));
    EXPECT_FALSE(dlg.m_fields.Has(IDC_TEST_BUTTON));
    EXPECT_EQ(dlg.GetDlgItem(IDC_TEST_SECOND), &dlg.m_fields.Edit(IDC_TEST_SECOND));
    EXPECT_THROW(dlg.m_fields.Edit(IDC_TEST_BUTTON), std::out_of_range);
    EXPECT_THROW(dlg.m_fields.Shown(IDC_TEST_BUTTON), std::out_of_range);
    // The value as shown is the one the field exchanges, both ways.
    dlg.m_fields.Shown(IDC_TEST_SECOND) = 6.0;
    dlg.UpdateData(FALSE);
    EXPECT_EQ(CString(L"6"), TextOf(dlg.m_fields.Edit(IDC_TEST_SECOND)));
    dlg.m_fields.Edit(IDC_TEST_FIRST).SetWindowText(L"2");
    dlg.UpdateData(TRUE);
    EXPECT_EQ(2.0, dlg.m_fields.Shown(IDC_TEST_FIRST));
    RECORD stored = {};
    dlg.m_fields.Store(stored);
    EXPECT_EQ(6, stored.nWhole);
    dlg.DestroyWindow();
}

// The option rows over a small record: a check box, a list by entry filled from strings, a list by item data and a
// group of radio buttons.
struct OPTIONS
{
    // A check box's state: any nonzero value shows checked, and 0 or 1 is stored.
    BYTE bFlag;
    // The index of the selected entry in a list filled from strings.
    BYTE byChoice;
    // The item data of the selected entry in a list by item data.
    int nData;
    // The index of the checked button in the radio group.
    int nRadio;
};
using Options = CFieldTable<OPTIONS>;

class COptionsDlg : public CBaseDlg
{
public:
    // The Choice list is filled from three string ids; the ChoiceData list holds entries with the
    // data 1, 3 and 7; the radio group starts at its first button.
    COptionsDlg()
        : CBaseDlg(IDD_TEST_OPTIONS, nullptr, &m_fields),
          m_fields({
              Options::Flag(IDC_TEST_FLAG, &OPTIONS::bFlag),
              Options::Choice(IDC_TEST_CHOICE, &OPTIONS::byChoice,
                              {IDS_TEST_CHOICE_FIRST, IDS_TEST_CHOICE_SECOND, IDS_TEST_CHOICE_THIRD}),
              Options::ChoiceData(IDC_TEST_DATA, &OPTIONS::nData, {{L"1", 1}, {L"3", 3}, {L"7", 7}}),
              Options::Radio(IDC_TEST_RADIO_FIRST, &OPTIONS::nRadio),
          })
    {
    }

    Options m_fields;
};

int Selected(CDialog& dlg, UINT nID)
{
    // Returns CB_ERR when no entry is selected.
    return static_cast<int>(dlg.SendDlgItemMessage(static_cast<int>(nID), CB_GETCURSEL));
}

TEST_F(GeneralEditTest, OptionRowsShowTheRecordAndStoreWhatTheUserChose)
{
    COptionsDlg dlg;
    // Loading choice 2, data 7 and radio 1 selects the third entry of each list and checks the
    // second radio button.
    dlg.m_fields.Load({1, 2, 7, 1});
    ASSERT_TRUE(dlg.Create(IDD_TEST_OPTIONS));
    EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_TEST_FLAG));
    EXPECT_EQ(3, dlg.SendDlgItemMessage(IDC_TEST_CHOICE, CB_GETCOUNT)) << "filled from its strings";
    EXPECT_EQ(2, Selected(dlg, IDC_TEST_CHOICE));
    EXPECT_EQ(2, Selected(dlg, IDC_TEST_DATA)) << "the entry whose data is 7";
    EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_TEST_RADIO_SECOND));
    EXPECT_EQ(BST_UNCHECKED, dlg.IsDlgButtonChecked(IDC_TEST_RADIO_FIRST));

    // BM_CLICK clears the check box and checks the third radio button; the lists move to entry 0
    // and to the entry with data 3.
    dlg.SendDlgItemMessage(IDC_TEST_FLAG, BM_CLICK);
    dlg.SendDlgItemMessage(IDC_TEST_CHOICE, CB_SETCURSEL, 0);
    dlg.SendDlgItemMessage(IDC_TEST_DATA, CB_SETCURSEL, 1);
    dlg.SendDlgItemMessage(IDC_TEST_RADIO_THIRD, BM_CLICK);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(3, dlg.m_fields.State(IDC_TEST_DATA)) << "what the exchange saved";
    OPTIONS stored = {};
    dlg.m_fields.Store(stored);
    EXPECT_EQ(0, stored.bFlag);
    EXPECT_EQ(0, stored.byChoice);
    EXPECT_EQ(3, stored.nData);
    EXPECT_EQ(2, stored.nRadio);
    EXPECT_THROW(dlg.m_fields.State(IDC_TEST_BUTTON), std::out_of_range);
    dlg.DestroyWindow();
}

TEST_F(GeneralEditTest, AVisitKeepsAnOptionValueItsControlCannotShow)
{
    COptionsDlg dlg;
    // None of these values can be shown: flag 2 shows as checked, choice 9 and data 4 select
    // nothing, and radio 5 checks no button. The exchange keeps those values, and only the flag is
    // stored as 1.
    dlg.m_fields.Load({2, 9, 4, 5});
    ASSERT_TRUE(dlg.Create(IDD_TEST_OPTIONS));
    EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_TEST_FLAG)) << "any flag but 0 is on";
    EXPECT_EQ(CB_ERR, Selected(dlg, IDC_TEST_CHOICE));
    EXPECT_EQ(CB_ERR, Selected(dlg, IDC_TEST_DATA));
    for (UINT nID : {IDC_TEST_RADIO_FIRST, IDC_TEST_RADIO_SECOND, IDC_TEST_RADIO_THIRD})
        EXPECT_EQ(BST_UNCHECKED, dlg.IsDlgButtonChecked(nID));
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    OPTIONS stored = {};
    dlg.m_fields.Store(stored);
    EXPECT_EQ(1, stored.bFlag) << "a check box stores 0 or 1";
    EXPECT_EQ(9, stored.byChoice);
    EXPECT_EQ(4, stored.nData);
    EXPECT_EQ(5, stored.nRadio);
    dlg.DestroyWindow();
}

TEST_F(GeneralEditTest, APageSavesItsFieldsWhenDestroyedUnlessCancelled)
{
    // A host window for a modeless page.
    CTableDlg host({});
    ASSERT_TRUE(host.Create(IDD_TEST_FIELDS));
    for (bool bCancelled : {false, true})
    {
        CFieldsPage page(PERCENT_FIELD, LENGTH_FIELD);
        ASSERT_TRUE(page.Create(IDD_TEST_PAGE_FIELDS, &host));
        page.First().SetWindowText(L"42");
        page.m_bCancelled = bCancelled ? 1 : 0;
        // Destroying the page stores what its fields hold, 42, unless m_bCancelled is set; in that
        // case the starting 5 stays.
        page.DestroyWindow();
        EXPECT_DOUBLE_EQ(bCancelled ? PERCENT_FIELD.dValue : 42.0, page.m_dFirst) << bCancelled;
    }
    host.DestroyWindow();
}

// A dialog or page that writes a text and creates a control in its own OnInitDialog, after the base's.
const UINT IDC_TEST_CREATED = 9399;

template <class Base>
class CSelfSetUp : public Base
{
public:
    using Base::Base;
    CStatic m_created;

protected:
    BOOL OnInitDialog() override
    {
        // The base's set-up runs first; then the class writes its own button text and creates a
        // control, which the language file must still reach.
        Base::OnInitDialog();
        this->SetDlgItemText(IDC_TEST_BUTTON, L"自己的");
        m_created.Create(L"新", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 12), this, IDC_TEST_CREATED);
        return TRUE;
    }
};

// The language file's texts and font come last: over what a dialog or page wrote itself, and onto the fields the
// base made and the controls the class created.
class LanguageFileTest : public GeneralEditTest
{
protected:
    void SetUp() override
    {
        GeneralEditTest::SetUp();
        const std::wstring strPath = TempPath(L"sorvane-bases.lng");
        // Two numbered sections, each giving control 9313 a text: the dialog is expected to read
        // "Button" and the page "Page button".
        ASSERT_TRUE(WriteUnicodeFile(strPath, L"[9301]\r\n9313=Button\r\n[9302]\r\n9313=Page button\r\n"));
        wcscpy(g_szLanguageFile, strPath.c_str());
        // A language font for the localised controls; TearDown frees it with DeleteLanguageFont.
        g_hLanguageFont = ::CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"SimSun");
    }
    void TearDown() override
    {
        ::DeleteFileW(g_szLanguageFile);
        // An empty path returns later tests to the built-in language.
        g_szLanguageFile[0] = L'\0';
        DeleteLanguageFont();
        GeneralEditTest::TearDown();
    }

    // Checks the button's text, and checks that the table's field and the static the class created
    // both use the language font.
    static void ExpectLocalised(CWnd& wnd, const wchar_t* pszButton)
    {
        EXPECT_EQ(CString(pszButton), TextOf(*wnd.GetDlgItem(IDC_TEST_BUTTON))) << "over the class's own text";
        for (UINT nID : {UINT(IDC_TEST_FIRST), IDC_TEST_CREATED})
            EXPECT_EQ(reinterpret_cast<LRESULT>(g_hLanguageFont), wnd.SendDlgItemMessage(nID, WM_GETFONT)) << nID;
    }
};

// A refusal a user meets takes the language file's text for its string number, through the string source the
// program installs at start-up; the texts the file leaves out stay the built-in ones.
TEST_F(LanguageFileTest, ARefusalTakesTheFilesTextForItsStringNumber)
{
    // The file is rewritten with a [String] entry that gives the range text with %1 and %2.
    const std::wstring strRange =
        L"[String]\r\n" + std::to_wstring(IDS_CLW_RANGE) + L"=enter a number from %1 to %2.\r\n";
    ASSERT_TRUE(WriteUnicodeFile(g_szLanguageFile, strRange));
    // The previous string source is kept so that it can be put back at the end.
    const AFX_STRING_SOURCE pfnPrevious = AfxSetStringSource(&LanguageStringSource);
    CFieldsDlg dlg(PERCENT_FIELD, {0.0, 10.0, 0.01, 2, 1.0, false});
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    Show(dlg);
    Retype(dlg.m_first, L"95");
    const HWND hOk = dlg.GetDlgItem(IDOK)->m_hWnd;
    ClickWithPointer(hOk);
    ClickAndRetype(dlg.m_first, L"42");
    dlg.m_second.SetWindowText(L"-");
    ClickWithPointer(hOk);
    // The range refusal takes the file's text with 1 and 90; the no-number text is not in the
    // file, so it stays built-in.
    EXPECT_EQ((std::vector<std::wstring>{L"第一：enter a number from 1 to 90.", L"请输入一个数字。"}),
              TestApp().m_messages);
    // Restoring the previous source returns the one that was installed, which confirms that the
    // file's text came through LanguageStringSource.
    EXPECT_EQ(&LanguageStringSource, AfxSetStringSource(pfnPrevious));
    dlg.DestroyWindow();
}

TEST_F(LanguageFileTest, ReachesWhatADialogAndAPageSetUpThemselves)
{
    CSelfSetUp<CTableDlg> dlg(std::vector<Fields::Row>{
        Fields::Member(IDC_TEST_FIRST, &RECORD::dValue, FieldUnit::Plain, {0.0, 10.0}, 1.0, 0)});
    ASSERT_TRUE(dlg.Create(IDD_TEST_FIELDS));
    ExpectLocalised(dlg, L"Button");

    CSelfSetUp<CFieldsPage> page(PERCENT_FIELD, LENGTH_FIELD);
    // The page is checked inside a running sheet and then cancelled.
    RunSheet(page, [&](CPropertySheet& sheet) {
        ExpectLocalised(page, L"Page button");
        PressButton(SheetButton(sheet, IDCANCEL));
    });
    dlg.DestroyWindow();
}
