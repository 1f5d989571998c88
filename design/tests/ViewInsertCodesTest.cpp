// 插入 > 插入功能码...: the insertion dialog's order list and the records it builds, driven as a user does, and the
// stitches the codes give in a design in stitch editing, with the stitch list following.
#include "CSelCOLOR.h"
#include "CStitchInsert.h"
#include "CStitchListDlg.h"
#include "Figora.h"
#include "FunctionCode.h"
#include "Needlora.h"
#include "StitchEditIds.h"
#include "StitchFlags.h"
#include "ViewDialogsFixture.h"
#include "resource.h"

#include <functional>
#include <string>

namespace
{

struct Record
{
    int nCode, nArg, nCount, nWhere;
    bool operator==(const Record& other) const
    {
        return nCode == other.nCode && nArg == other.nArg && nCount == other.nCount && nWhere == other.nWhere;
    }
};

std::ostream& operator<<(std::ostream& out, const Record& r)
{
    return out << "(" << r.nCode << ", " << r.nArg << ", " << r.nCount << ", " << r.nWhere << ")";
}

class ViewInsertCodesTest : public ViewDialogsFixture
{
protected:
    static bool IsPicker(HWND hWnd)
    {
        wchar_t szCaption[32] = L"";
        ::GetWindowTextW(hWnd, szCaption, 32);
        return std::wstring(szCaption) == L"选择颜色";
    }

    // The insertion dialog's steps, then OK; the colour picker, when it opens, picks nCell (or is cancelled).
    void Script(std::function<void(HWND)> steps, int nCell = -1, const wchar_t* pszPicture = nullptr)
    {
        m_hook.m_onIdle = [=](const AFX_MODAL_INFO& info) {
            // The colour picker is handled first, so a colour change's nested picker is answered
            // before the insertion dialog's steps run again.
            if (IsPicker(info.hWnd))
            {
                if (nCell < 0)
                {
                    ::SendMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
                    return;
                }
                // Clicks the centre of the picker's cell nCell with a button down then up, as a
                // user would, before confirming with OK.
                const CPoint point = CSelCOLOR::CellRect(nCell).CenterPoint();
                ::SendMessageW(info.hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
                ::SendMessageW(info.hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
                ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
                return;
            }
            // A null steps leaves the insertion dialog as it opened and presses OK at once.
            if (steps)
                steps(info.hWnd);
            if (pszPicture != nullptr)
                SaveScreenshot(info.hWnd, pszPicture);
            ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
        };
    }

    // The function list holds the codes in their order, so a code is its entry.
    static void Select(HWND hDlg, UINT nID, int nIndex)
    {
        // LB_SETCURSEL does not notify the parent, so LBN_SELCHANGE is sent by hand for the dialog
        // to react as it would to a user's click.
        HWND hList = ::GetDlgItem(hDlg, nID);
        ::SendMessageW(hList, LB_SETCURSEL, nIndex, 0);
        ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nID, LBN_SELCHANGE), (LPARAM)hList);
    }

    // Sends BN_CLICKED straight to the dialog; unlike ClickRadio it does not change a button's
    // check state.
    static void Press(HWND hDlg, UINT nID)
    {
        ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, nID));
    }
    // A radio button clicked: it checks itself, then tells the dialog.
    static void ClickRadio(HWND hDlg, UINT nID) { ::SendMessageW(::GetDlgItem(hDlg, nID), BM_CLICK, 0, 0); }

    static bool Enabled(HWND hDlg, UINT nID) { return ::IsWindowEnabled(::GetDlgItem(hDlg, nID)) != FALSE; }

    // Reads each entry's display text in list order, such as "空针(2)" for a component with count 2;
    // entries are read into a 64-character buffer.
    static std::vector<std::wstring> Order(HWND hDlg)
    {
        HWND hList = ::GetDlgItem(hDlg, IDC_INSERT_ORDER);
        std::vector<std::wstring> entries;
        const int nCount = static_cast<int>(::SendMessageW(hList, LB_GETCOUNT, 0, 0));
        for (int i = 0; i < nCount; ++i)
        {
            wchar_t szText[64] = L"";
            ::SendMessageW(hList, LB_GETTEXT, i, (LPARAM)szText);
            entries.push_back(szText);
        }
        return entries;
    }

    // Copies the dialog's built code list in order, mapping byWhere to nWhere so the records
    // compare with operator== and print with operator<<.
    static std::vector<Record> Records(CStitchInsert& dlg)
    {
        std::vector<Record> records;
        for (POSITION pos = dlg.m_CodeList.GetHeadPosition(); pos != nullptr;)
        {
            const CODE_OBJ& code = dlg.m_CodeList.GetNext(pos);
            records.push_back({code.nCode, code.nArg, code.nCount, code.byWhere});
        }
        return records;
    }

    // A design in stitch editing with the current stitch at nStitch.
    void EditStitches(int nStitch)
    {
        // Draws a three-point auto-stitched shape, finishes it with Enter and pumps messages
        // before switching to stitch editing, then sets the current stitch directly in the view
        // context.
        Command(ID_TOOL_AUTO_STITCH);
        for (CPoint point : {CPoint(100, 100), CPoint(400, 120), CPoint(420, 300)})
            Click(m_pView, point);
        Key(m_pView, VK_RETURN);
        Pump();
        Command(ID_TOOL_EDIT_STITCHES);
        Context(m_pView).nCurStitch = nStitch;
    }

    std::vector<STITCH_PT> Stitches()
    {
        // GetStitchInfoToList_Draw is called before the context's stitch list is read, and each
        // stitch is copied out in sewing order.
        MYCDC& dc = Context(m_pView);
        GetStitchInfoToList_Draw(&dc);
        std::vector<STITCH_PT> stitches;
        for (POSITION pos = dc.pStitchList->GetHeadPosition(); pos != nullptr;)
            stitches.push_back(dc.pStitchList->GetNext(pos));
        return stitches;
    }

};
}  // namespace

TEST_F(ViewInsertCodesTest, TheOrderListAndTheRecordsItGives)
{
    CStitchInsert dlg(nullptr);  // no context: the engine gets nothing
    Script([](HWND hDlg) {
        // With no function chosen, neither adding button is enabled and the position radio starts
        // on 'after'.
        EXPECT_FALSE(Enabled(hDlg, IDC_INSERT_BEFORE));
        EXPECT_FALSE(Enabled(hDlg, IDC_INSERT_ADD));
        EXPECT_EQ(::IsDlgButtonChecked(hDlg, IDC_INSERT_AT_AFTER), BST_CHECKED);
        // 剪线 goes on the stitch.
        Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::TRIM);
        // Choosing the trim code forces the 'on' position and greys all three position radios.
        EXPECT_EQ(::IsDlgButtonChecked(hDlg, IDC_INSERT_AT_ON), BST_CHECKED);
        for (UINT nID : {IDC_INSERT_AT_BEFORE, IDC_INSERT_AT_ON, IDC_INSERT_AT_AFTER})
            EXPECT_FALSE(Enabled(hDlg, nID));
        // 空针 before the function twice, then removed one at a time.
        Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::STOP);
        EXPECT_TRUE(Enabled(hDlg, IDC_INSERT_AT_BEFORE));
        // Component 0 is 空针 and component 1 is 空跳, as the order texts below show.
        Select(hDlg, IDC_INSERT_COMPONENTS, 0);
        EXPECT_TRUE(Enabled(hDlg, IDC_INSERT_BEFORE));
        Press(hDlg, IDC_INSERT_BEFORE);
        Press(hDlg, IDC_INSERT_BEFORE);
        // Two presses of 'before' merge into one entry with its count shown: 空针(2) ahead of 功能.
        EXPECT_EQ(Order(hDlg), (std::vector<std::wstring>{L"空针(2)", L"功能"}));
        Select(hDlg, IDC_INSERT_ORDER, 0);
        EXPECT_TRUE(Enabled(hDlg, IDC_INSERT_REMOVE));
        // Once an order entry is selected, remove is enabled and 'before' is not.
        EXPECT_FALSE(Enabled(hDlg, IDC_INSERT_BEFORE));
        // Each remove lowers the count by one: 空针(2) becomes 空针, and a second remove drops the
        // entry.
        Press(hDlg, IDC_INSERT_REMOVE);
        EXPECT_EQ(Order(hDlg), (std::vector<std::wstring>{L"空针", L"功能"}));
        Press(hDlg, IDC_INSERT_REMOVE);
        EXPECT_EQ(Order(hDlg), (std::vector<std::wstring>{L"功能"}));
        // Another function starts the order afresh.
        Select(hDlg, IDC_INSERT_ORDER, 0);
        Press(hDlg, IDC_INSERT_AFTER);
        EXPECT_EQ(Order(hDlg).size(), 2u);
        Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::COLOR_CHANGE);
        EXPECT_EQ(Order(hDlg), (std::vector<std::wstring>{L"功能"}));
        // 空跳, 功能, 空针(3) for a colour change.
        Select(hDlg, IDC_INSERT_COMPONENTS, 1);
        Press(hDlg, IDC_INSERT_BEFORE);
        Select(hDlg, IDC_INSERT_COMPONENTS, 0);
        Press(hDlg, IDC_INSERT_AFTER);
        // Index 2 is the 空针 entry after 功能; two presses of add raise its count from 1 to 3.
        Select(hDlg, IDC_INSERT_ORDER, 2);
        Press(hDlg, IDC_INSERT_ADD);
        Press(hDlg, IDC_INSERT_ADD);
        EXPECT_EQ(Order(hDlg), (std::vector<std::wstring>{L"空跳", L"功能", L"空针(3)"}));
    }, 4, L"InsertFunction");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Only the colour change takes an argument: cell 4 from the picker gives nArg 4, while the
    // components carry -1.
    EXPECT_EQ(Records(dlg), (std::vector<Record>{{FunctionCode::EMPTY_JUMP, -1, 1, FunctionCode::BEFORE},
                                                 {FunctionCode::COLOR_CHANGE, 4, 1, FunctionCode::ON},
                                                 {FunctionCode::EMPTY_STITCH, -1, 3, FunctionCode::AFTER}}));

    CStitchInsert cancelled(nullptr);
    Script([](HWND hDlg) { Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::COLOR_CHANGE); }, -1);
    EXPECT_EQ(cancelled.DoModal(), IDOK);
    // A cancelled picker leaves nArg at -1 but the colour change is still recorded 'on' the
    // stitch.
    EXPECT_EQ(Records(cancelled), (std::vector<Record>{{FunctionCode::COLOR_CHANGE, -1, 1, FunctionCode::ON}}))
        << "a cancelled picker still changes colour";
    // m_nInsertPos keeps its default of 'after' even though the record says 'on'.
    EXPECT_EQ(cancelled.m_nInsertPos, FunctionCode::AFTER);

    CStitchInsert nothing(nullptr);
    // With no steps, OK is pressed at once and the dialog builds no records.
    Script(nullptr);
    EXPECT_EQ(nothing.DoModal(), IDOK);
    EXPECT_TRUE(Records(nothing).empty()) << "no function chosen";
}

TEST_F(ViewInsertCodesTest, CodesChangeTheStitchesAndTheListFollows)
{
    EditStitches(6);
    MYCDC& dc = Context(m_pView);
    // The insert-function command is enabled while stitch editing is active.
    EXPECT_TRUE(StateOf(ID_INSERT_FUNCTION_CODE).bEnabled);
    Command(ID_VIEW_STITCHLIST);
    CVirtCtrl& grid = m_pView->StitchListWindow()->Grid();
    // Stitch count of the plain design, the baseline for what each code adds.
    const size_t nPlain = Stitches().size();

    // 剪线 on stitch 6: small code 4 on it, no stitch more.
    Script([](HWND hDlg) { Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::TRIM); });
    Command(ID_INSERT_FUNCTION_CODE);
    Pump();
    std::vector<STITCH_PT> stitches = Stitches();
    // A trim adds no stitch: it only sets the small flag on stitch 6, and column 4 of the grid's
    // row names it.
    ASSERT_EQ(stitches.size(), nPlain);
    EXPECT_EQ(get_pos_small(stitches[6]), StitchFlags::SMALL_TRIM);
    STITCH_ROW row;
    ASSERT_TRUE(grid.GetRow(6, row));
    EXPECT_EQ(std::wstring(row.strText[4].GetString()), L"剪线");
    // The grid's 清除功能 takes it off again; the row shows what the engine did.
    m_pView->StitchListWindow()->SendMessage(WM_COMMAND, ID_GRID_CLEAR_FUNCTION, 0);
    Pump();
    EXPECT_EQ(get_pos_small(Stitches()[6]), StitchFlags::SMALL_NONE);
    ASSERT_TRUE(grid.GetRow(6, row));
    EXPECT_TRUE(row.strText[4].IsEmpty());
    Script([](HWND hDlg) { Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::TRIM); });
    // The grid's own insert command opens the same dialog, so the Script set just above drives it.
    m_pView->StitchListWindow()->SendMessage(WM_COMMAND, ID_GRID_INSERT_FUNCTION, 0);
    Pump();
    EXPECT_EQ(get_pos_small(Stitches()[6]), StitchFlags::SMALL_TRIM) << "the grid's 插入功能 is the same dialog";

    // 两个停针 after: one stop stitch of no length more.
    dc.nCurStitch = 10;
    Script([](HWND hDlg) { Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::TWO_STOPS); });
    Command(ID_INSERT_FUNCTION_CODE);
    Pump();
    stitches = Stitches();
    // Two stops add at least one stitch, and at least one stitch carries the big stop flag.
    ASSERT_GE(stitches.size(), nPlain + 1);
    int nStops = 0;
    for (const STITCH_PT& stitch : stitches)
        nStops += get_pos_big(stitch) == StitchFlags::BIG_STOP ? 1 : 0;
    EXPECT_GE(nStops, 1);

    // 正常 on the stitch with 空针(3) after it: three stitches of no length; the grid's rows follow the count.
    const size_t nBefore = stitches.size();
    dc.nCurStitch = 3;
    Script([](HWND hDlg) {
        Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::NORMAL);
        // The 'on' radio is clicked so the normal code sits on stitch 3 with its component after
        // it.
        ClickRadio(hDlg, IDC_INSERT_AT_ON);
        Select(hDlg, IDC_INSERT_COMPONENTS, 0);
        Press(hDlg, IDC_INSERT_AFTER);
        // The order now reads 功能 then 空针, so index 1 is the 空针 whose count goes from 1 to 3.
        Select(hDlg, IDC_INSERT_ORDER, 1);
        Press(hDlg, IDC_INSERT_ADD);
        Press(hDlg, IDC_INSERT_ADD);
    });
    Command(ID_INSERT_FUNCTION_CODE);
    Pump();
    stitches = Stitches();
    ASSERT_EQ(stitches.size(), nBefore + 3);
    // The three new stitches follow stitch 3 at its exact coordinates, so they have no length.
    for (int i = 4; i <= 6; ++i)
    {
        EXPECT_EQ(stitches[i].x, stitches[3].x) << i;
        EXPECT_EQ(stitches[i].y, stitches[3].y) << i;
    }
    EXPECT_EQ(grid.GetRowCount(), static_cast<int>(stitches.size()));

    // 换色 with cell 3, after the current stitch: the new row after it reads 换色(3).
    dc.nCurStitch = 20;
    // Picker cell 2 is shown in the new row as 换色(3).
    Script([](HWND hDlg) { Select(hDlg, IDC_INSERT_FUNCTIONS, FunctionCode::COLOR_CHANGE); }, 2);
    Command(ID_INSERT_FUNCTION_CODE);
    Pump();
    // The current stitch stays at 20, and the inserted code appears in the row after it, row 21.
    EXPECT_EQ(dc.nCurStitch, 20);
    ASSERT_TRUE(grid.GetRow(21, row));
    EXPECT_EQ(std::wstring(row.strText[4].GetString()), L"换色(3)");

    // Outside stitch editing the command is greyed and does nothing.
    Command(ID_TOOL_SELECT);
    EXPECT_FALSE(StateOf(ID_INSERT_FUNCTION_CODE).bEnabled);
    bool bOpened = false;
    // Replaces the scripted handler with one that records any modal window opening and cancels it,
    // so a wrongly opened dialog cannot block the test.
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        bOpened = true;
        ::SendMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
    };
    Command(ID_INSERT_FUNCTION_CODE);
    EXPECT_FALSE(bOpened);
}
