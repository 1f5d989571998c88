// Start and end points: the dialog's load and store over the context, the dialog as a user sees it, and the
// view's command placing the points in a design that keeps them through undo, saving and reopening.
#include "CRecordingApp.h"
#include "CSetEmbPointDlg.h"
#include "Figora.h"
#include "StitchEditIds.h"
#include "UnitScale.h"
#include "ViewDialogsFixture.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace
{
// Adds three helpers for the start and end tests: drawing a small design, running
// ID_TOOL_START_END through its modal dialog, and reading the stitches out of the view's context.
class ViewStartEndTest : public ViewDialogsFixture
{
protected:
    // Draws one auto-stitched line through three clicks and finishes it with Enter, then goes back
    // to the select tool. The later tests need this design to have stitches; one of them asserts
    // more than ten.
    void DrawDesign()
    {
        Command(ID_TOOL_AUTO_STITCH);
        for (CPoint point : {CPoint(100, 100), CPoint(400, 120), CPoint(420, 300)})
            Click(m_pView, point);
        Key(m_pView, VK_RETURN);
        Pump();
        Command(ID_TOOL_SELECT);
    }

    // The command through the dialog: the test's steps on the open dialog, then OK or Cancel.
    void RunCommand(std::function<void(HWND)> steps, UINT nEnd = IDOK)
    {
        // The hook fires once the modal dialog is idle, which happens inside Command below. The
        // lambda captures by copy, so it keeps its own copy of steps for the whole modal loop.
        // With steps empty, the dialog is closed as it loaded, after nEnd is sent.
        m_hook.m_onIdle = [=](const AFX_MODAL_INFO& info) {
            if (steps)
                steps(info.hWnd);
            ::SendMessageW(info.hWnd, WM_COMMAND, nEnd, 0);
        };
        // Command returns only after the dialog has ended. Pump then handles what the view posted
        // on the way out.
        Command(ID_TOOL_START_END);
        Pump();
    }

    // BM_CLICK goes through the dialog's own click handlers, so controls are enabled and disabled
    // as they would be after a user's click.
    static void ClickItem(HWND hDialog, UINT nID) { ::SendMessageW(::GetDlgItem(hDialog, nID), BM_CLICK, 0, 0); }

    // A third state, BST_INDETERMINATE, counts as not checked here.
    static bool Checked(HWND hDialog, UINT nID) { return ::IsDlgButtonChecked(hDialog, nID) == BST_CHECKED; }

    // GetStitchInfoToList_Draw rebuilds the context's stitch list before it is copied. The vector
    // keeps the list order, so index 0 is the first stitch.
    std::vector<STITCH_PT> Stitches()
    {
        MYCDC& dc = Context(m_pView);
        GetStitchInfoToList_Draw(&dc);
        std::vector<STITCH_PT> stitches;
        for (POSITION pos = dc.pStitchList->GetHeadPosition(); pos != nullptr;)
            stitches.push_back(dc.pStitchList->GetNext(pos));
        return stitches;
    }

};

// The seven context fields that LoadHeadTail reads and SaveHeadTail writes. They are listed in
// Put's order, so a case can give them as one brace list.
struct Settings
{
    int nTwo, nHead, nTail;
    double hx, hy, tx, ty;
};

// Copies each field to its context member one to one: nTwo to HeadTailTwo, hx and hy to the head
// offsets, tx and ty to the tail offsets.
void Put(MYCDC& dc, const Settings& s)
{
    dc.HeadTailTwo = s.nTwo;
    dc.HeadPos = s.nHead;
    dc.TailPos = s.nTail;
    dc.HeadOffsetX = s.hx;
    dc.HeadOffsetY = s.hy;
    dc.TailOffsetX = s.tx;
    dc.TailOffsetY = s.ty;
}
}  // namespace

// Each case loads a context into the dialog's members and checks them. It then stores them into a
// second context and compares that with the input, so the test covers both directions.
TEST_F(ViewStartEndTest, LoadAndSaveAreInverses)
{
    MYCDC dc;
    // The expectations map positions to grid indices one lower: position 3 opens as grid 2, 7 as
    // 6, and 9 as 8. Positions -3 and -1 open on grid 4, and the all-zero case opens as choice 2.
    const struct
    {
        const char* pszName;
        Settings in;
        double dUnit;
        std::function<void(CSetEmbPointDlg&)> check;
    } cases[] = {
        {"first and last in one position opens on the design grid", {0, -3, 0, 0, 0, 0, 0}, 1.0,
         [](CSetEmbPointDlg& d) {
             EXPECT_EQ(d.m_bTwoPositions, 0);
             EXPECT_EQ(d.m_nOneChoice, 3);
             EXPECT_EQ(d.m_nOneGrid, 4);
         }},
        {"first stitch in two positions opens on the design grids", {1, -1, 0, 0, 0, 0, 0}, 1.0,
         [](CSetEmbPointDlg& d) {
             EXPECT_EQ(d.m_nTwoChoice, 2);
             EXPECT_EQ(d.m_nHeadGrid, 4);
             EXPECT_EQ(d.m_nTailGrid, 4);
         }},
        {"negative offsets: magnitude and the left or up arrow", {1, 3, 7, -2.5, -2.5, 1.5, -0.0}, 1.0,
         [](CSetEmbPointDlg& d) {
             EXPECT_EQ(d.m_nHeadGrid, 2);
             EXPECT_EQ(d.m_nTailGrid, 6);
             EXPECT_DOUBLE_EQ(d.m_dHeadX, 2.5);
             EXPECT_EQ(d.m_bHeadXPlus, 0);
             EXPECT_EQ(d.m_bHeadYPlus, 0);
             EXPECT_EQ(d.m_bTailXPlus, 1);
             EXPECT_EQ(d.m_bTailYPlus, 1);  // -0 is the down arrow
         }},
        {"display unit inch", {0, 9, 0, 25.4, 0, 0, 0}, 1 / 25.4,
         [](CSetEmbPointDlg& d) {
             // The offset is stored in millimetres and shown in the display unit: 25.4 × (1/25.4)
             // = 1.0 inch.
             EXPECT_NEAR(d.m_dOneX, 1.0, 1e-12);
             EXPECT_EQ(d.m_nOneGrid, 8);
         }},
        {"user point", {0, 0, 0, 0, 0, 0, 0}, 1.0, [](CSetEmbPointDlg& d) { EXPECT_EQ(d.m_nOneChoice, 2); }},
    };
    for (const auto& c : cases)
    {
        // g_dUnitScale is global and is set for every case. A case therefore never sees the unit
        // that the case before it used.
        g_dUnitScale = c.dUnit;
        Put(dc, c.in);
        // Non-zero values make it visible that LoadHeadTail clears HeadPoint.x and TailPoint.y.
        dc.HeadPoint.x = dc.TailPoint.y = 5;
        CSetEmbPointDlg dlg(nullptr);
        dlg.SetDrawContext(&dc);
        dlg.LoadHeadTail();
        EXPECT_EQ(dc.HeadPoint.x, 0) << c.pszName;
        EXPECT_EQ(dc.TailPoint.y, 0) << c.pszName;
        c.check(dlg);
        MYCDC stored;
        // The 99s and zero offsets act as markers. Every value the save writes replaces them, and
        // a TailPos still at 99 proves the save left the end alone.
        Put(stored, {c.in.nTwo, 99, 99, 0, 0, 0, 0});
        dlg.SetDrawContext(&stored);
        dlg.SaveHeadTail();
        // The first stitch alone has no two-position form, first and last no one-position form: both come back
        // as the grid's default, position 5.
        const bool bGridless = (c.in.nTwo == 1 && c.in.nHead == -1) || (c.in.nTwo == 0 && c.in.nHead == -3);
        EXPECT_EQ(stored.HeadPos, bGridless ? 5 : c.in.nHead) << c.pszName;
        EXPECT_NEAR(stored.HeadOffsetX, c.in.hx, 1e-12) << c.pszName;
        EXPECT_NEAR(stored.HeadOffsetY, c.in.hy, 1e-12) << c.pszName;
        // The tail offsets and position are compared only in two-position mode.
        if (c.in.nTwo)
        {
            EXPECT_NEAR(stored.TailOffsetX, c.in.tx, 1e-12) << c.pszName;
            EXPECT_EQ(stored.TailPos, bGridless ? 5 : c.in.nTail) << c.pszName;
        }
        else
            EXPECT_EQ(stored.TailPos, 99) << "one position leaves the end alone: " << c.pszName;
    }
}

// Opens on one position with choice 3. It then checks the radio group, which controls are enabled
// after each choice, the grid layout, the radios' transparency, and the refusal of an out-of-range
// offset. It ends with Cancel, so the context must come back unchanged.
TEST_F(ViewStartEndTest, DialogFollowsTheChoicesAndRefusesAnOffsetOutOfRange)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    Put(dc, {0, -3, 0, 0, 0, 0, 0});
    RunCommand([&](HWND hDlg) {
        EXPECT_TRUE(Checked(hDlg, IDC_SEP_ONE));
        // 一个位置 and 两个位置 are one group: the arrow keys move between them and the tab order stops once.
        const HWND hOne = ::GetDlgItem(hDlg, IDC_SEP_ONE), hTwo = ::GetDlgItem(hDlg, IDC_SEP_TWO);
        // GetNextDlgGroupItem with FALSE walks forward and wraps. Each radio leading to the other
        // means they form one group of two.
        EXPECT_EQ(hTwo, ::GetNextDlgGroupItem(hDlg, hOne, FALSE));
        EXPECT_EQ(hOne, ::GetNextDlgGroupItem(hDlg, hTwo, FALSE));
        // Within a group only the first radio keeps WS_TABSTOP, so Tab stops once.
        EXPECT_FALSE(::GetWindowLongW(hTwo, GWL_STYLE) & WS_TABSTOP);
        EXPECT_TRUE(Checked(hDlg, IDC_SEP_ONE_DESIGN));
        EXPECT_TRUE(Checked(hDlg, IDC_SEP_ONE_GRID_BR)) << "grid index 4";
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_SEP_ONE_GRID_C)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_SEP_HEAD_GRID_C)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_SEP_HEAD_X)));
        EXPECT_TRUE(SaveScreenshot(hDlg, L"StartEndOnePosition"));
        // Both clicks go through the handlers. The two-position grids become enabled, and the
        // one-position grid and its offset fields are disabled.
        ClickItem(hDlg, IDC_SEP_TWO);
        ClickItem(hDlg, IDC_SEP_TWO_DESIGN);
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_SEP_HEAD_GRID_C)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_SEP_ONE_GRID_C)));
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_SEP_ONE_X)));
        ClickItem(hDlg, IDC_SEP_HEAD_GRID_TL);
        ClickItem(hDlg, IDC_SEP_TAIL_X_MINUS);
        EXPECT_TRUE(Checked(hDlg, IDC_SEP_HEAD_GRID_TL));
        EXPECT_TRUE(Checked(hDlg, IDC_SEP_TAIL_X_MINUS));
        EXPECT_FALSE(Checked(hDlg, IDC_SEP_TAIL_X_PLUS));
        ::RedrawWindow(hDlg, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        EXPECT_TRUE(SaveScreenshot(hDlg, L"StartEndTwoPositions"));
        // The grids' radios stand inside their picture, on its corners, edge middles and centre, and let it through:
        // a radio's corner shows the picture beside it, greyed or not.
        const auto rectOf = [&](UINT nID) {
            RECT rc;
            ::GetWindowRect(::GetDlgItem(hDlg, nID), &rc);
            ::MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
            return CRect(rc);
        };
        for (UINT nFirst : {IDC_SEP_ONE_GRID_TL, IDC_SEP_HEAD_GRID_TL, IDC_SEP_TAIL_GRID_TL})
        {
            // The test takes a grid's nine radio IDs as consecutive, row by row from the top left.
            // That makes +4 the centre and +8 the bottom right.
            const CRect tl = rectOf(nFirst), c = rectOf(nFirst + 4), br = rectOf(nFirst + 8);
            const CRect frame = rectOf(nFirst == IDC_SEP_ONE_GRID_TL   ? IDC_SEP_ONE_FRAME
                                       : nFirst == IDC_SEP_HEAD_GRID_TL ? IDC_SEP_HEAD_FRAME
                                                                        : IDC_SEP_TAIL_FRAME);
            // The corner radios sit 6 pixels inside their frame on both axes.
            EXPECT_EQ(CPoint(frame.left + 6, frame.top + 6), tl.TopLeft()) << nFirst;
            EXPECT_EQ(CPoint(frame.right - 6, frame.bottom - 6), br.BottomRight()) << nFirst;
            // One pixel of slack covers rounding when the frame's width or height is odd.
            EXPECT_LE(std::abs(c.CenterPoint().x - frame.CenterPoint().x), 1) << nFirst;
            EXPECT_LE(std::abs(c.CenterPoint().y - frame.CenterPoint().y), 1) << nFirst;
        }
        const struct
        {
            UINT nRadio;
            bool bLeftColumn;  // compared with the picture on its right, else on its left
        } corners[] = {{IDC_SEP_ONE_GRID_TL, true}, {IDC_SEP_ONE_GRID_TC, false}, {IDC_SEP_HEAD_GRID_TL, true},
                       {IDC_SEP_TAIL_GRID_TC, false}};
        for (const auto& corner : corners)
        {
            const CRect rc = rectOf(corner.nRadio);
            // GetDC on the dialog gives client coordinates, which match rectOf's.
            HDC hScreen = ::GetDC(hDlg);
            // A pixel inside the picture's one-pixel border, in the radio's corner and on the same row beside it.
            const COLORREF crCorner = ::GetPixel(hScreen, corner.bLeftColumn ? rc.left + 1 : rc.left, rc.top + 1);
            const COLORREF crBeside = ::GetPixel(hScreen, corner.bLeftColumn ? rc.right + 1 : rc.left - 2, rc.top + 1);
            ::ReleaseDC(hDlg, hScreen);
            // Equal colours show that the radio paints no background of its own. A colour
            // differing from COLOR_BTNFACE shows that the sample hit the picture and not the
            // dialog face.
            EXPECT_EQ(crBeside, crCorner) << corner.nRadio;
            EXPECT_NE(::GetSysColor(COLOR_BTNFACE), crCorner) << corner.nRadio;
        }
        // 201 is out of range: the message, the dialog open, the context untouched.
        ::SetDlgItemTextW(hDlg, IDC_SEP_HEAD_X, L"201");
        // Clearing the list first means the single expected message is this refusal.
        TestApp().m_messages.clear();
        ::SendMessageW(hDlg, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(TestApp().m_messages.size(), 1u);
        // The dialog is still a window, so OK did not end it.
        EXPECT_TRUE(::IsWindow(hDlg));
        // The dialog shows two positions, yet HeadTailTwo is still 0: nothing reaches the context
        // while a field is out of range.
        EXPECT_EQ(dc.HeadTailTwo, 0);
        ::SetDlgItemTextW(hDlg, IDC_SEP_HEAD_X, L"0");
    }, IDCANCEL);
    // Cancel keeps the context as Put left it.
    EXPECT_EQ(dc.HeadTailTwo, 0);
    EXPECT_EQ(dc.HeadPos, -3);
}

// Places the first stitch on the centre of the design's box. It checks the modified flag, the
// offsets in units, and that both the stitches and the settings survive saving and reopening.
TEST_F(ViewStartEndTest, PlacedPointsGoIntoTheDesignUndoAndFile)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    const std::vector<STITCH_PT> plain = Stitches();
    ASSERT_GT(plain.size(), 10u);
    // The box is the minimum and maximum of all stitch coordinates, seeded from the first stitch.
    double dLeft = plain[0].x, dRight = dLeft, dTop = plain[0].y, dBottom = dTop;
    for (const STITCH_PT& s : plain)
    {
        dLeft = std::min(dLeft, s.x);
        dRight = std::max(dRight, s.x);
        dTop = std::min(dTop, s.y);
        dBottom = std::max(dBottom, s.y);
    }

    // Position in design, centre, no offset: the first stitch on the box centre.
    Put(dc, {0, -1, 0, 0, 0, 0, 0});
    // Cleared here, so the later check proves that the command set the flag.
    SetObjModifiedFlag(&dc, 0);
    RunCommand([](HWND hDlg) {
        ClickItem(hDlg, IDC_SEP_ONE_DESIGN);
        ClickItem(hDlg, IDC_SEP_ONE_GRID_C);
    });
    // The design-centre choice is stored as HeadPos 9. The undo test below reuses that value.
    EXPECT_EQ(dc.HeadPos, 9);
    std::vector<STITCH_PT> placed = Stitches();
    // Placing the start adds exactly one stitch, and it becomes the first.
    ASSERT_EQ(placed.size(), plain.size() + 1);
    EXPECT_NEAR(placed[0].x, (dLeft + dRight) / 2, 0.5);
    EXPECT_NEAR(placed[0].y, (dTop + dBottom) / 2, 0.5);
    EXPECT_TRUE(GetObjModifiedFlag(&dc));
    const STITCH_PT centre = placed[0];

    // Offsets 2 and -3 mm: 20 and -30 units from there. Reopened, the dialog shows the stored choice.
    RunCommand([](HWND hDlg) {
        EXPECT_TRUE(Checked(hDlg, IDC_SEP_ONE_GRID_C));
        ::SetDlgItemTextW(hDlg, IDC_SEP_ONE_X, L"2");
        ::SetDlgItemTextW(hDlg, IDC_SEP_ONE_Y, L"3");
        ClickItem(hDlg, IDC_SEP_ONE_Y_MINUS);
    });
    placed = Stitches();
    EXPECT_NEAR(placed[0].x - centre.x, 20, 1e-9);
    EXPECT_NEAR(placed[0].y - centre.y, -30, 1e-9);

    // Saved and reopened: the stitches and the settings.
    const std::wstring strPath = ProgramFolder() + L"\\start-end.tsf";
    ::DeleteFileW(strPath.c_str());
    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strPath.c_str()));
    // The old document is closed and its messages are handled before OpenView, and m_pView is
    // replaced with the reopened view.
    m_pView->GetDocument()->OnCloseDocument();
    Pump();
    m_pView = OpenView(strPath);
    ASSERT_NE(m_pView, nullptr);
    MYCDC& reopened = Context(m_pView);
    const std::vector<STITCH_PT> loaded = Stitches();
    ASSERT_EQ(loaded.size(), placed.size());
    // Exact equality: the file keeps the coordinates without rounding.
    EXPECT_EQ(loaded[0].x, placed[0].x);
    EXPECT_EQ(loaded[0].y, placed[0].y);
    EXPECT_EQ(reopened.HeadPos, 9);
    // The offset is kept in millimetres, with its sign.
    EXPECT_DOUBLE_EQ(reopened.HeadOffsetY, -3.0);
}

TEST_F(ViewStartEndTest, UndoTakesPlacedPointsAwayAndAUserStartWaitsForItsClicks)
{
    DrawDesign();
    MYCDC& dc = Context(m_pView);
    const size_t nPlain = Stitches().size();
    // HeadPos 9 is the design-centre choice, so confirming the dialog unchanged places a stitch
    // straight away.
    Put(dc, {0, 9, 0, 0, 0, 0, 0});
    RunCommand(nullptr);
    EXPECT_EQ(Stitches().size(), nPlain + 1);
    // Undo removes the placed stitch and redo brings it back, with the count checked each time.
    OnEdit_Undo_Draw(&dc);
    EXPECT_EQ(Stitches().size(), nPlain);
    OnEdit_Redo_Draw(&dc);
    EXPECT_EQ(Stitches().size(), nPlain + 1);

    // Each case is a user-point choice (HeadPos 0), in one or two positions. The expected
    // nInsertType is the one left for the clicks to come, and no stitch is placed.
    const struct
    {
        int nTwo;
        int nInsertType;
    } cases[] = {{0, -7}, {1, -6}};
    for (const auto& c : cases)
    {
        // Reset before each run so that the value checked comes from this run.
        dc.nInsertType = -1;
        Put(dc, {c.nTwo, 0, 0, 0, 0, 0, 0});
        RunCommand(nullptr);
        EXPECT_EQ(dc.nInsertType, c.nInsertType) << c.nTwo;
        dc.nKey = 15;
        OnKeyDown_Draw(&dc);
    }
    // Busy or in backdrop editing, nothing opens.
    dc.nInsertType = -1;
    for (int nCase = 0; nCase < 2; ++nCase)
    {
        // Case 0 is busy and case 1 is backdrop editing. Only one of the two is set at a time.
        dc.nBusy = nCase == 0 ? 2 : 0;
        dc.bPictureEdit = nCase == 1 ? 1 : 0;
        bool bOpened = false;
        // The hook only notes whether any modal dialog reached idle, and then cancels it.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            bOpened = true;
            ::SendMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
        };
        Command(ID_TOOL_START_END);
        EXPECT_FALSE(bOpened) << nCase;
    }
    dc.nBusy = 0;
    dc.bPictureEdit = 0;
    // With both flags cleared, the command's update state reports it enabled again.
    EXPECT_TRUE(StateOf(ID_TOOL_START_END).bEnabled);
}
