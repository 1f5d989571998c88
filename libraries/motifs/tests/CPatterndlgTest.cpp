// The standard-pattern editor run modally under Wine: the preview's drags, the offset count, the modify value,
// insert, overwrite, delete and use, each read back from the dialog and from the "Standard" library.
#include "AppMessages.h"
#include "CPatterndlg.h"
#include "CRecordingApp.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "MotifsIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
class PatterndlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points the store at this test's own scratch folder, so patterns written by one test do
        // not reach the next.
        LiboraTest_SetProgramFolder(m_store.Path());
        AfxSetModalHook(&m_hook);
        // Recorded message boxes and queued answers are cleared, so each test sees only its own.
        TestApp().m_messages.clear();
        TestApp().m_answers.clear();
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut);
    }

    // Runs the editor; drive works on it and closes it.
    INT_PTR Run(CPatterndlg& dialog, const std::function<void(CPatterndlg&)>& drive)
    {
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            // Only idle time of a modal dialog runs drive; other modal kinds are skipped.
            if (info.nKind != afxModalDialog)
                return;
            // Queued messages are handled first, so the dialog is fully shown before it is driven.
            Pump();
            // drive is expected to close the dialog: each test ends its lambda with IDCANCEL or
            // with an accepting button.
            drive(dialog);
        };
        const INT_PTR nResult = dialog.DoModal();
        m_hook.m_onIdle = nullptr;
        return nResult;
    }
    static void Press(CDialog& dialog, int nID)
    {
        // Sends BN_CLICKED carrying the button's own HWND, as a real click's notification does.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), LPARAM(::GetDlgItem(dialog.m_hWnd, nID)));
    }
    // Text into a field, then the field left as a user leaves it.
    static void TypeAndLeave(CDialog& dialog, int nID, const wchar_t* pszText)
    {
        dialog.SetDlgItemText(nID, pszText);
        // EN_KILLFOCUS is what the dialog treats as leaving the field; the focus itself is not
        // moved.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, EN_KILLFOCUS), LPARAM(::GetDlgItem(dialog.m_hWnd, nID)));
    }
    static void Drag(CPatternWnd& wnd, int nColumn, int dy)
    {
        // Drags from the column's centre straight down by dy (a negative dy drags up), with the
        // button held throughout.
        const CPoint start = wnd.GetColumnRect(nColumn).CenterPoint();
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
        wnd.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x, start.y + dy));
        wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(start.x, start.y + dy));
    }
    static std::vector<std::wstring> Rows(CPatterndlg& dialog)
    {
        std::vector<std::wstring> rows;
        // Column 1 holds each row's offset text.
        for (int i = 0; i < dialog.m_List.GetItemCount(); ++i)
            rows.push_back(dialog.m_List.GetItemText(i, 1).GetString());
        return rows;
    }
    static void AddPattern(const wchar_t* pszName, std::vector<BYTE> bytes)
    {
        // Patterns are stored with a spacing of 0.5, which the open-on-current test reads back as
        // m_dSpacing.
        ASSERT_EQ(0, AddPatternToLib_Export(L"Standard", pszName, long(bytes.size()), bytes.data(), 0.5));
    }
    static std::vector<BYTE> Stored(const wchar_t* pszName)
    {
        long nLength = 0;
        BYTE* pBuffer = nullptr;
        double dSpacing = 0.0;
        // An unreadable name gives an empty vector, which compares unequal to any stored bytes.
        if (ReadPatternFromLib_Export(L"Standard", pszName, nLength, pBuffer, dSpacing) != 0)
            return {};
        std::vector<BYTE> bytes(pBuffer, pBuffer + nLength);
        delete[] pBuffer;
        return bytes;
    }
    static std::vector<std::wstring> Names()
    {
        CStringList names;
        GetPatternEnum_Export(L"Standard", names);
        std::vector<std::wstring> result;
        for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
            result.push_back(names.GetNext(pos).GetString());
        return result;
    }

    CScratchFolder m_store;
    CScriptHook m_hook;
};
}  // namespace

TEST_F(PatterndlgTest, DragsMoveAColumnWithItsRepeatsAndWrap)
{
    CPatterndlg dialog;
    Run(dialog, [](CPatterndlg& d) {
        CPatternWnd& wnd = d.m_wndPattern;
        // A fresh dialog starts from the default count of 4, which is the preview's period.
        ASSERT_EQ(wnd.GetPeriod(), 4);
        // nHalf is half the column height less a 6-pixel margin, so a drag of nHalf / 4 is
        // expected to be a quarter, 25 %.
        const int nHalf = (wnd.GetColumnRect(1).Height() - 6) / 2;
        // Column 5 is row 1 of a period of 4, so columns 1, 5, 9 and 13 move together while the
        // others stay at 0.
        Drag(wnd, 5, nHalf / 4);
        for (int k : {1, 5, 9, 13})
            EXPECT_EQ(wnd.GetOffsetPixels(k), nHalf / 4) << k;
        for (int k : {0, 2, 4, 6})
            EXPECT_EQ(wnd.GetOffsetPixels(k), 0) << k;
        // The tolerance is one pixel's worth of percent, 100 / nHalf.
        EXPECT_NEAR(d.m_Offsets[1], 25.0, 100.0 / nHalf);
        EXPECT_EQ(Rows(d)[1], std::wstring(d.m_List.GetItemText(1, 1).GetString()));
        EXPECT_NE(Rows(d)[1], L"0.0");
        SaveScreenshot(d.m_hWnd, L"standard_pattern");
        // Past the top: raised by whole halves into 0 .. half.
        Drag(wnd, 2, -(nHalf + nHalf / 2));
        // A drag of one and a half halves upwards is raised by one whole half into range, ending
        // at nHalf - nHalf / 2; with nHalf 41 that is 21. Column 14 is row 2 as well.
        EXPECT_EQ(wnd.GetOffsetPixels(2), nHalf - nHalf / 2);
        EXPECT_EQ(wnd.GetOffsetPixels(14), nHalf - nHalf / 2);
        // The mouse taken away in the middle of a drag (a dialog coming up): the column stays, and so does its row.
        const std::wstring row3 = Rows(d)[3];
        const CPoint start = wnd.GetColumnRect(3).CenterPoint(), to(start.x, start.y + nHalf / 4);
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
        wnd.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        // WM_CANCELMODE in the middle of a drag must release the capture and drop the drag, so the
        // button-up that follows changes nothing.
        wnd.SendMessage(WM_CANCELMODE, 0, 0);
        EXPECT_EQ(::GetCapture(), nullptr);
        wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        EXPECT_EQ(wnd.GetOffsetPixels(3), 0);
        EXPECT_EQ(Rows(d)[3], row3);
        // A column sent past the period is refused.
        d.SendMessage(WM_PATTERN_OFFSET, 7, 3);
        EXPECT_EQ(d.m_Offsets.GetSize(), 4);
        // 100 % shows as 0.
        wnd.SetOffset(3, 100.0);
        EXPECT_EQ(wnd.GetOffsetPixels(3), 0);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}

// A count or value that fits is taken on leaving its field; any other stays as typed, without a word, until 使用所选
// refuses it once, naming the field and the values that fit; nothing is used then.
TEST_F(PatterndlgTest, OffsetCountAndModifyValue)
{
    CPatterndlg dialog;
    Run(dialog, [](CPatterndlg& d) {
        const std::wstring count = L"偏移数目：请输入一个介于 1 和 16 之间的数字。";
        const std::wstring modify = L"修改值：偏移是一针长度的百分比。\n请输入一个介于 0.0 和 100.0 之间的数字。";
        struct Case
        {
            int nField;
            const wchar_t* pszTyped;
            int nCount;            // the period afterwards
            std::wstring refusal;  // at 使用所选
        } cases[] = {
            {IDC_PATTERN_COUNT, L"6", 6, L""},       {IDC_PATTERN_COUNT, L"0", 6, count},
            {IDC_PATTERN_COUNT, L"999", 6, count},   {IDC_PATTERN_COUNT, L"16", 16, L""},
            {IDC_PATTERN_COUNT, L"4", 4, L""},       {IDC_PATTERN_MODIFY, L"150", 4, modify},
            {IDC_PATTERN_MODIFY, L"100.1", 4, modify},
        };
        // The cases run in order on one dialog, so nCount is the period earlier cases left. The
        // refused counts 0 and 999 keep the 6 of the first case, and the modify cases run with the
        // 4 set just before them.
        for (const Case& c : cases)
        {
            SCOPED_TRACE(CStringA(c.pszTyped).GetString());
            TestApp().m_messages.clear();
            TypeAndLeave(d, c.nField, c.pszTyped);
            // Leaving a field never shows a message, whether the value fits or not.
            EXPECT_TRUE(TestApp().m_messages.empty()) << "nothing said on leaving";
            EXPECT_EQ(d.m_nCount, c.nCount);
            EXPECT_EQ(int(d.m_List.GetItemCount()), c.nCount);
            EXPECT_EQ(d.m_wndPattern.GetPeriod(), c.nCount);
            // The field keeps the typed text even when the value is refused, so that 使用所选 can name
            // the field.
            EXPECT_EQ(TextOf(*d.GetDlgItem(c.nField)), CString(c.pszTyped)) << "what was typed stays";
            if (c.refusal.empty())
                continue;
            Press(d, IDC_PATTERN_USE);
            EXPECT_TRUE(::IsWindowVisible(d.m_hWnd)) << "使用所选 refused";
            EXPECT_EQ(TestApp().m_messages, std::vector<std::wstring>{c.refusal});
            EXPECT_EQ(TextOf(*d.GetDlgItem(c.nField)), CString(c.pszTyped));
            // The focus goes back to the refused field.
            EXPECT_EQ(::GetFocus(), d.GetDlgItem(c.nField)->m_hWnd);
            if (c.nField == IDC_PATTERN_MODIFY)
                SaveScreenshot(d.m_hWnd, L"standard_pattern_refused");
            // A fitting value is put back without leaving the field, so the next case is not
            // refused because of this one.
            d.GetDlgItem(c.nField)->SetWindowText(c.nField == IDC_PATTERN_COUNT ? L"6" : L"0");
        }
        // The count is left at 6 again, and all six offsets, still 0, show as "0.0" rows.
        TypeAndLeave(d, IDC_PATTERN_COUNT, L"6");
        EXPECT_EQ(Rows(d), (std::vector<std::wstring>{L"0.0", L"0.0", L"0.0", L"0.0", L"0.0", L"0.0"}));

        // A row clicked, a value typed: the row, the offset and the preview follow.
        NMITEMACTIVATE click = {};
        click.hdr.hwndFrom = d.m_List.m_hWnd;
        click.hdr.idFrom = IDC_PATTERN_LIST;
        click.hdr.code = NM_CLICK;
        click.iItem = 2;
        // An NM_CLICK on row 2 picks the row that the modify field edits.
        d.SendMessage(WM_NOTIFY, IDC_PATTERN_LIST, LPARAM(&click));
        EXPECT_EQ(d.m_nClickedRow, 2);
        TypeAndLeave(d, IDC_PATTERN_MODIFY, L"37.5");
        EXPECT_EQ(d.m_Offsets[2], 37.5);
        EXPECT_EQ(Rows(d)[2], L"37.5");
        // Beyond 100: nothing stored.
        TypeAndLeave(d, IDC_PATTERN_MODIFY, L"150");
        EXPECT_EQ(d.m_Offsets[2], 37.5);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}

// With every field taken but no pattern chosen, 使用所选 says what is missing and the dialog stays.
TEST_F(PatterndlgTest, UseWithNoPatternChosenSaysSo)
{
    CPatterndlg dialog;
    EXPECT_EQ(IDCANCEL, Run(dialog, [](CPatterndlg& d) {
        // No pattern was added, so the name combo has no selection.
        ASSERT_EQ(d.m_comboName.GetCurSel(), -1);
        Press(d, IDC_PATTERN_USE);
        EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
        EXPECT_EQ(TestApp().m_messages, std::vector<std::wstring>{L"图案名称：请先选择一个图案。"});
        // The focus goes to the combo that the message names.
        EXPECT_EQ(::GetFocus(), d.m_comboName.m_hWnd);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    }));
}

TEST_F(PatterndlgTest, InsertOverwriteDeleteAndUse)
{
    // One pattern with a single zero offset, so the library holds "default" before the editor
    // opens.
    AddPattern(L"default", {0, 0});
    CPatterndlg dialog;
    ASSERT_EQ(IDOK, Run(dialog, [](CPatterndlg& d) {
        TypeAndLeave(d, IDC_PATTERN_COUNT, L"2");
        // The offset is set straight in m_Offsets, leaving the list alone; inserting encodes what
        // m_Offsets holds.
        d.m_Offsets[1] = 37.5;
        d.SetDlgItemText(IDC_PATTERN_NEW_NAME, L"p1");
        Press(d, IDC_PATTERN_INSERT);
        // Each offset is stored as a pair of whole part and hundredths: 0 gives 0, 0 and 37.5
        // gives 37, 50.
        EXPECT_EQ(Stored(L"p1"), (std::vector<BYTE>{0, 0, 37, 50}));
        EXPECT_EQ(Names(), (std::vector<std::wstring>{L"default", L"p1"}));
        // After the insert, 删除 is enabled.
        EXPECT_TRUE(d.GetDlgItem(IDC_PATTERN_DELETE)->IsWindowEnabled());
        // An existing or empty name inserts nothing and says why; the name stays in its field.
        const std::pair<const wchar_t*, const wchar_t*> refused[] = {
            {L"p1", L"新图案名称：已有这个名称，请换一个名称。"},
            {L"", L"新图案名称：请输入一个名称，最多 255 个字符。"},
        };
        for (const auto& [pszName, pszMessage] : refused)
        {
            TestApp().m_messages.clear();
            d.SetDlgItemText(IDC_PATTERN_NEW_NAME, pszName);
            Press(d, IDC_PATTERN_INSERT);
            EXPECT_EQ(TestApp().m_messages, std::vector<std::wstring>{pszMessage});
            EXPECT_EQ(TextOf(*d.GetDlgItem(IDC_PATTERN_NEW_NAME)), CString(pszName));
        }
        // Neither refusal added a pattern.
        EXPECT_EQ(Names().size(), 2u);

        d.m_Offsets[1] = 50.0;
        // Overwriting stores the current offsets under the chosen pattern, p1: 50.0 gives 50, 0.
        Press(d, IDC_PATTERN_OVERWRITE);
        EXPECT_EQ(Stored(L"p1"), (std::vector<BYTE>{0, 0, 50, 0}));

        // Delete: No keeps it; Yes removes it and resets the editor.
        TestApp().m_answers = {IDNO};
        Press(d, IDC_PATTERN_DELETE);
        EXPECT_EQ(Names().size(), 2u);
        TestApp().m_answers = {IDYES};
        Press(d, IDC_PATTERN_DELETE);
        EXPECT_EQ(Names(), std::vector<std::wstring>{L"default"});
        // After the delete the editor falls back to a single offset with no selection, and the
        // combo lists only "default".
        EXPECT_EQ(d.m_nCount, 1);
        EXPECT_EQ(d.m_nSel, -1);
        EXPECT_EQ(d.m_comboName.GetCount(), 1);

        d.m_comboName.SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PATTERN_NAME, CBN_SELCHANGE), LPARAM(d.m_comboName.m_hWnd));
        // With the first entry chosen, 删除 is disabled.
        EXPECT_FALSE(d.GetDlgItem(IDC_PATTERN_DELETE)->IsWindowEnabled());
        Press(d, IDC_PATTERN_USE);
    }));
    // 使用所选 copied the count and the name out and made "default" the library's current item.
    EXPECT_EQ(dialog.m_nCountOut, 1);
    EXPECT_EQ(dialog.m_strNameOut, CString(L"default"));
    CString strCurrent;
    ReadCurNameFromLib_Export(strCurrent);
    EXPECT_EQ(strCurrent, CString(L"default"));
}

TEST_F(PatterndlgTest, OpensOnTheCurrentPatternAndARefusedDeleteKeepsTheEntry)
{
    AddPattern(L"a", {10, 0, 20, 0});
    // Six pairs, so six offsets; the fifth is 100, 0, shown as "100.0".
    AddPattern(L"b", {0, 0, 25, 0, 50, 0, 75, 0, 100, 0, 0, 0});
    // Makes "b" the current item, which the editor opens on at combo index 1.
    AddNewItemToLib_Export(L"Standard", L"b");
    CPatterndlg dialog;
    Run(dialog, [](CPatterndlg& d) {
        EXPECT_EQ(d.m_comboName.GetCurSel(), 1);
        EXPECT_EQ(d.m_nCount, 6);
        EXPECT_EQ(d.m_dSpacing, 0.5);
        EXPECT_EQ(Rows(d)[4], L"100.0");
        // Another writer removed the pattern: the store refuses, the entry stays.
        DelPatternFromLib_Export(L"Standard", L"b");
        TestApp().m_answers = {IDYES};
        Press(d, IDC_PATTERN_DELETE);
        // The store's refusal leaves both the combo's entries and the loaded pattern as they were.
        EXPECT_EQ(d.m_comboName.GetCount(), 2);
        EXPECT_EQ(d.m_nCount, 6);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}
