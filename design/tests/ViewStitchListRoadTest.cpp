// A new user's road through stitch editing: a saved design of two colours opened, its stitch list, a stitch
// picked, stepped to, moved, a colour change put in, a stitch deleted, the start placed on the design's centre, a
// sewing simulation played and stopped, and all of it back after saving and reopening.
#include "CSelCOLOR.h"
#include "CStitchListDlg.h"
#include "Figora.h"
#include "FunctionCode.h"
#include "GLOBE_PARA.h"
#include "Needlora.h"
#include "StitchEditIds.h"
#include "ViewDialogsFixture.h"
#include "resource.h"

#include <functional>

namespace
{
class ViewStitchListRoadTest : public ViewDialogsFixture
{
protected:
    void Line(std::initializer_list<CPoint> points)
    {
        Command(ID_TOOL_AUTO_STITCH);
        for (const CPoint& point : points)
            Click(m_pView, point);
        Key(m_pView, VK_RETURN);
        Pump();
        Command(ID_TOOL_SELECT);
    }

    CTessaloomView* SaveAndReopen(const std::wstring& strPath)
    {
        ::DeleteFileW(strPath.c_str());
        CTessaloomDoc* pDoc = m_pView->GetDocument();
        EXPECT_TRUE(pDoc->OnSaveDocument(strPath.c_str()));
        pDoc->OnCloseDocument();
        Pump();
        return OpenView(strPath);
    }

    CVirtCtrl& Grid() { return m_pView->StitchListWindow()->Grid(); }

    void ClickNumber(int nRow, UINT message = WM_LBUTTONDOWN)
    {
        const int y = Grid().HeaderHeight() + (nRow - Grid().GetFirstRow()) * Grid().RowHeight() + 5;
        Grid().SendMessage(message, MK_LBUTTON, MAKELPARAM(10, y));
        if (message == WM_LBUTTONDOWN)
            Grid().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, y));
        Pump();
    }

    void KeyToGrid(UINT nKey)
    {
        Grid().SendMessage(WM_KEYDOWN, nKey, 1);
        Grid().SendMessage(WM_KEYUP, nKey, 0xC0000001);
        Pump();
    }

    std::wstring Cell(int nRow, int nColumn)
    {
        STITCH_ROW row;
        return Grid().GetRow(nRow, row) ? std::wstring(row.strText[nColumn].GetString()) : L"(none)";
    }

    std::vector<STITCH_PT> Stitches()
    {
        MYCDC& dc = Context(m_pView);
        GetStitchInfoToList_Draw(&dc);
        std::vector<STITCH_PT> stitches;
        for (POSITION pos = dc.pStitchList->GetHeadPosition(); pos != nullptr;)
            stitches.push_back(dc.pStitchList->GetNext(pos));
        return stitches;
    }

    void Answer(std::function<void(HWND)> steps)
    {
        m_hook.m_onIdle = [=](const AFX_MODAL_INFO& info) {
            steps(info.hWnd);
            ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
        };
    }

    static void Notify(HWND hDlg, UINT nID, UINT nCode)
    {
        ::SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(nID, nCode), (LPARAM)::GetDlgItem(hDlg, nID));
    }

};
}  // namespace

TEST_F(ViewStitchListRoadTest, PickStepMoveCodesDeleteStartSimulateAndKeep)
{
    // A design of two colours, saved and opened as a user's file.
    Line({CPoint(80, 80), CPoint(420, 90), CPoint(440, 300)});
    SetThreadColor_Draw(&Context(m_pView), 1);
    Line({CPoint(80, 360), CPoint(420, 380)});
    const std::wstring strPath = ProgramFolder() + L"\\stitch-road.tsf";
    m_pView = SaveAndReopen(strPath);
    ASSERT_NE(m_pView, nullptr);
    MYCDC* pDC = &Context(m_pView);

    // 1. Shift+J, number 6: the run to stitch 6.
    Command(ID_VIEW_STITCHLIST);
    ASSERT_TRUE(m_pView->StitchListWindow()->IsWindowVisible());
    ClickNumber(5);
    EXPECT_EQ(Pane(ID_INDICATOR_PROMPT), CString(L"针迹运行到第 6 针"));

    // 2. Down twice, a double-click on the number, x 1.00: the row and the design show the move.
    KeyToGrid(VK_DOWN);
    KeyToGrid(VK_DOWN);
    ASSERT_EQ(pDC->nCurStitch, 7);
    Answer([](HWND hDlg) { ::SetDlgItemTextW(hDlg, IDC_STITCHMOVE_X, L"1.00"); });
    ClickNumber(7, WM_LBUTTONDBLCLK);
    EXPECT_EQ(Cell(7, 1), L"1.00");
    std::vector<STITCH_PT> stitches = Stitches();
    EXPECT_DOUBLE_EQ(stitches[7].x, stitches[6].x + 10);
    const STITCH_PT moved = stitches[7];

    // 3. 插入 > 插入功能码..., 换色, OK, cell #3: the new row reads 换色(3).
    m_hook.m_onIdle = [](const AFX_MODAL_INFO& info) {
        wchar_t szCaption[32] = L"";
        ::GetWindowTextW(info.hWnd, szCaption, 32);
        if (std::wstring(szCaption) == L"选择颜色")
        {
            const CPoint point = CSelCOLOR::CellRect(2).CenterPoint();
            ::SendMessageW(info.hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
            ::SendMessageW(info.hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        }
        else
        {
            HWND hList = ::GetDlgItem(info.hWnd, IDC_INSERT_FUNCTIONS);
            ::SendMessageW(hList, LB_SETCURSEL, FunctionCode::COLOR_CHANGE, 0);  // the list holds the codes in order
            Notify(info.hWnd, IDC_INSERT_FUNCTIONS, LBN_SELCHANGE);
        }
        ::SendMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    Command(ID_INSERT_FUNCTION_CODE);
    Pump();
    EXPECT_EQ(Cell(8, 4), L"换色(3)");

    // 4. Delete removes a stitch; 针迹 > 开始结束..., 设计中的位置, centre: the first row is that point.
    const int nCount = pDC->nStitchCount;
    ClickNumber(12);
    KeyToGrid(VK_DELETE);
    EXPECT_EQ(pDC->nStitchCount, nCount - 1);
    Answer([](HWND hDlg) {
        for (UINT nID : {IDC_SEP_ONE, IDC_SEP_ONE_DESIGN, IDC_SEP_ONE_GRID_C})
            ::SendMessageW(::GetDlgItem(hDlg, nID), BM_CLICK, 0, 0);
    });
    Command(ID_TOOL_START_END);
    Pump();
    EXPECT_EQ(pDC->nStitchCount, nCount);
    EXPECT_EQ(Grid().GetRowCount(), nCount);
    const STITCH_PT start = Stitches()[0];

    // 5. D, 播放, then 停止.
    if (!g_GlobePara.nToolbar[13])
        Command(ID_VIEW_SLOWSHOW);
    Command(ID_SLOW_PLAY);
    for (int i = 0; i < 30; ++i)
    {
        Pump();
        ::Sleep(10);
    }
    Command(ID_SLOW_STOP);
    Pump();
    EXPECT_EQ(pDC->bSlowShow, 0);
    m_pView->StitchListWindow()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(m_pView->StitchListWindow()->m_hWnd, L"StitchListRoad");

    // 6. Saved and reopened: the code, the moved stitch and the start as left.
    const std::vector<STITCH_PT> before = Stitches();
    m_pView = SaveAndReopen(strPath);
    ASSERT_NE(m_pView, nullptr);
    const std::vector<STITCH_PT> after = Stitches();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[0].x, start.x);
    EXPECT_EQ(after[0].y, start.y);
    int nMoved = 0, nColourChanges = 0;
    for (size_t i = 0; i < after.size(); ++i)
    {
        nMoved += after[i].x == moved.x && after[i].y == moved.y ? 1 : 0;
        nColourChanges += get_pos_big(after[i]) == 3 && get_pos_color(after[i]) == 2 ? 1 : 0;
        EXPECT_EQ(get_pos_big(after[i]), get_pos_big(before[i])) << i;
    }
    EXPECT_GE(nMoved, 1);
    EXPECT_EQ(nColourChanges, 1);
    EXPECT_EQ(Context(m_pView).HeadPos, 9);
}
