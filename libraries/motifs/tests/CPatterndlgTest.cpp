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
        LiboraTest_SetProgramFolder(m_store.Path());
        AfxSetModalHook(&m_hook);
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
            if (info.nKind != afxModalDialog)
                return;
            Pump();
            drive(dialog);
        };
        const INT_PTR nResult = dialog.DoModal();
        m_hook.m_onIdle = nullptr;
        return nResult;
    }
    static void Press(CDialog& dialog, int nID)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), LPARAM(::GetDlgItem(dialog.m_hWnd, nID)));
    }
    // Text into a field, then the field left as a user leaves it.
    static void TypeAndLeave(CDialog& dialog, int nID, const wchar_t* pszText)
    {
        dialog.SetDlgItemText(nID, pszText);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, EN_KILLFOCUS), LPARAM(::GetDlgItem(dialog.m_hWnd, nID)));
    }
    static void Drag(CPatternWnd& wnd, int nColumn, int dy)
    {
        const CPoint start = wnd.GetColumnRect(nColumn).CenterPoint();
        wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
        wnd.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x, start.y + dy));
        wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(start.x, start.y + dy));
    }
    static std::vector<std::wstring> Rows(CPatterndlg& dialog)
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < dialog.m_List.GetItemCount(); ++i)
            rows.push_back(dialog.m_List.GetItemText(i, 1).GetString());
        return rows;
    }
    static void AddPattern(const wchar_t* pszName, std::vector<BYTE> bytes)
    {
        ASSERT_EQ(0, AddPatternToLib_Export(L"Standard", pszName, long(bytes.size()), bytes.data(), 0.5));
    }
    static std::vector<BYTE> Stored(const wchar_t* pszName)
    {
        long nLength = 0;
        BYTE* pBuffer = nullptr;
        double dSpacing = 0.0;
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
        ASSERT_EQ(wnd.GetPeriod(), 4);
        const int nHalf = (wnd.GetColumnRect(1).Height() - 6) / 2;
        Drag(wnd, 5, nHalf / 4);
        for (int k : {1, 5, 9, 13})
            EXPECT_EQ(wnd.GetOffsetPixels(k), nHalf / 4) << k;
        for (int k : {0, 2, 4, 6})
            EXPECT_EQ(wnd.GetOffsetPixels(k), 0) << k;
        EXPECT_NEAR(d.m_Offsets[1], 25.0, 100.0 / nHalf);
        EXPECT_EQ(Rows(d)[1], std::wstring(d.m_List.GetItemText(1, 1).GetString()));
        EXPECT_NE(Rows(d)[1], L"0.0");
        SaveScreenshot(d.m_hWnd, L"standard_pattern");
        // Past the top: raised by whole halves into 0 .. half.
        Drag(wnd, 2, -(nHalf + nHalf / 2));
        EXPECT_EQ(wnd.GetOffsetPixels(2), nHalf - nHalf / 2);
        EXPECT_EQ(wnd.GetOffsetPixels(14), nHalf - nHalf / 2);
        // A column sent past the period is refused.
        d.SendMessage(WM_PATTERN_OFFSET, 7, 3);
        EXPECT_EQ(d.m_Offsets.GetSize(), 4);
        // 100 % shows as 0.
        wnd.SetOffset(3, 100.0);
        EXPECT_EQ(wnd.GetOffsetPixels(3), 0);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}

TEST_F(PatterndlgTest, OffsetCountAndModifyValue)
{
    CPatterndlg dialog;
    Run(dialog, [](CPatterndlg& d) {
        struct Case
        {
            const wchar_t* pszTyped;
            int nCount;
        };
        for (const Case& c : {Case{L"6", 6}, Case{L"0", 6}, Case{L"20", 16}, Case{L"4", 4}})
        {
            TypeAndLeave(d, IDC_PATTERN_COUNT, c.pszTyped);
            EXPECT_EQ(d.m_nCount, c.nCount) << c.pszTyped;
            EXPECT_EQ(int(d.m_List.GetItemCount()), c.nCount) << c.pszTyped;
            EXPECT_EQ(d.m_wndPattern.GetPeriod(), c.nCount) << c.pszTyped;
            EXPECT_EQ(int(d.GetDlgItemInt(IDC_PATTERN_COUNT)), c.nCount) << c.pszTyped;
        }
        TypeAndLeave(d, IDC_PATTERN_COUNT, L"6");
        EXPECT_EQ(Rows(d), (std::vector<std::wstring>{L"0.0", L"0.0", L"0.0", L"0.0", L"0.0", L"0.0"}));

        // A row clicked, a value typed: the row, the offset and the preview follow.
        NMITEMACTIVATE click = {};
        click.hdr.hwndFrom = d.m_List.m_hWnd;
        click.hdr.idFrom = IDC_PATTERN_LIST;
        click.hdr.code = NM_CLICK;
        click.iItem = 2;
        d.SendMessage(WM_NOTIFY, IDC_PATTERN_LIST, LPARAM(&click));
        EXPECT_EQ(d.m_nClickedRow, 2);
        TypeAndLeave(d, IDC_PATTERN_MODIFY, L"37.5");
        EXPECT_EQ(d.m_Offsets[2], 37.5);
        EXPECT_EQ(Rows(d)[2], L"37.5");
        // Out of range: the class library's message, nothing stored.
        TestApp().m_messages.clear();
        TypeAndLeave(d, IDC_PATTERN_MODIFY, L"150");
        EXPECT_EQ(TestApp().m_messages.size(), 1u);
        EXPECT_EQ(d.m_Offsets[2], 37.5);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}

TEST_F(PatterndlgTest, InsertOverwriteDeleteAndUse)
{
    AddPattern(L"default", {0, 0});
    CPatterndlg dialog;
    ASSERT_EQ(IDOK, Run(dialog, [](CPatterndlg& d) {
        TypeAndLeave(d, IDC_PATTERN_COUNT, L"2");
        d.m_Offsets[1] = 37.5;
        d.SetDlgItemText(IDC_PATTERN_NEW_NAME, L"p1");
        Press(d, IDC_PATTERN_INSERT);
        EXPECT_EQ(Stored(L"p1"), (std::vector<BYTE>{0, 0, 37, 50}));
        EXPECT_EQ(Names(), (std::vector<std::wstring>{L"default", L"p1"}));
        EXPECT_TRUE(d.GetDlgItem(IDC_PATTERN_DELETE)->IsWindowEnabled());
        // An existing or empty name inserts nothing.
        for (const wchar_t* pszName : {L"p1", L""})
        {
            d.SetDlgItemText(IDC_PATTERN_NEW_NAME, pszName);
            Press(d, IDC_PATTERN_INSERT);
        }
        EXPECT_EQ(Names().size(), 2u);

        d.m_Offsets[1] = 50.0;
        Press(d, IDC_PATTERN_OVERWRITE);
        EXPECT_EQ(Stored(L"p1"), (std::vector<BYTE>{0, 0, 50, 0}));

        // Delete: No keeps it; Yes removes it and resets the editor.
        TestApp().m_answers = {IDNO};
        Press(d, IDC_PATTERN_DELETE);
        EXPECT_EQ(Names().size(), 2u);
        TestApp().m_answers = {IDYES};
        Press(d, IDC_PATTERN_DELETE);
        EXPECT_EQ(Names(), std::vector<std::wstring>{L"default"});
        EXPECT_EQ(d.m_nCount, 1);
        EXPECT_EQ(d.m_nSel, -1);
        EXPECT_EQ(d.m_comboName.GetCount(), 1);

        d.m_comboName.SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PATTERN_NAME, CBN_SELCHANGE), LPARAM(d.m_comboName.m_hWnd));
        EXPECT_FALSE(d.GetDlgItem(IDC_PATTERN_DELETE)->IsWindowEnabled());
        Press(d, IDC_PATTERN_USE);
    }));
    EXPECT_EQ(dialog.m_nCountOut, 1);
    EXPECT_EQ(dialog.m_strNameOut, CString(L"default"));
    CString strCurrent;
    ReadCurNameFromLib_Export(strCurrent);
    EXPECT_EQ(strCurrent, CString(L"default"));
}

TEST_F(PatterndlgTest, OpensOnTheCurrentPatternAndARefusedDeleteKeepsTheEntry)
{
    AddPattern(L"a", {10, 0, 20, 0});
    AddPattern(L"b", {0, 0, 25, 0, 50, 0, 75, 0, 100, 0, 0, 0});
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
        EXPECT_EQ(d.m_comboName.GetCount(), 2);
        EXPECT_EQ(d.m_nCount, 6);
        d.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
}
