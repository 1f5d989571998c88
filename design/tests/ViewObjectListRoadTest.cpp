// A new user's road through the colour-object window, with real keys and pointer: Shift+L opens it beside a
// design of six satin columns in three colours; a click selects in the design, a drag sews a column first, the
// list's menu locks and hides it, Ctrl+Z and Ctrl+Y in the list undo and redo, 按颜色... selects a colour, and
// a save keeps it all.
#include "CFigoraEngine.h"
#include "CRecordingApp.h"
#include "CRunByColorDlg.h"
#include "CSelectByInput.h"
#include "COBJReSortDlg.h"
#include "CommandDialogsIds.h"
#include "Figora.h"
#include "ImageStrip.h"
#include "ObjListIds.h"
#include "ObjectInfoRecords.h"
#include "ViewEffectsFixture.h"
#include "resource.h"

#include <algorithm>
#include <cmath>

namespace
{
const int COLOURS[6] = {0, 0, 1, 1, 2, 2};
const int LENGTHS[6] = {160, 180, 200, 220, 300, 240};  // client pixels; each column of its own length

int LineMiddle(int nLine)
{
    return nLine * CEmbView::LINE + CEmbView::HEADER + 18;
}

class ViewObjectListRoadTest : public ViewEffectsFixture
{
protected:
    CEmbView& List(CTessaloomView* pView) { return pView->ObjectListWindow().List(); }
    static POINT OnScreen(CEmbView& list, CPoint at)
    {
        CPoint point = at - list.GetScrollPosition();
        list.ClientToScreen(&point);
        return point;
    }
    static CPoint Cell(int nLine) { return CPoint(58, LineMiddle(nLine)); }
    // The input-type icon a line shows is image nImage of the strip.
    static bool ShowsIcon(CEmbView& list, int nLine, UINT nStrip, int nImage)
    {
        list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        CImageList images;
        if (!LoadImageStrip(images, nStrip, 25, RGB(192, 192, 192)))
            return false;
        CPictureDC expected(25, 25);
        expected.FillSolidRect(0, 0, 25, 25, CEmbView::BACKGROUND);
        images.Draw(&expected, nImage, CPoint(0, 0), ILD_TRANSPARENT);
        CClientDC dc(&list);
        const CPoint at = CPoint(116 + (40 - 25) / 2, LineMiddle(nLine) - 18 + (36 - 25) / 2) - list.GetScrollPosition();
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 25; ++x)
                if (dc.GetPixel(at.x + x, at.y + y) != expected.GetPixel(x, y))
                    return false;
        return true;
    }
    // Right-clicks the list at the point and chooses the menu's item with the keys (a picture of the menu taken
    // first when asked for).
    void ChooseFromMenu(CEmbView& list, CPoint at, UINT nItem, const wchar_t* pszScreenshot = nullptr)
    {
        if (pszScreenshot != nullptr)
        {
            MenuVisit look;
            look.onShown = [&](HWND hMenu) { SaveScreenshot(hMenu, pszScreenshot); };
            OpenMenu(list, at, look);
        }
        MenuVisit visit;
        const UINT items[] = {ID_OBJLIST_PROPERTIES, ID_OBJLIST_SELECT_ALL, ID_OBJLIST_COMBINE, ID_OBJLIST_UNCOMBINE,
                              ID_OBJLIST_GROUP,      ID_OBJLIST_UNGROUP,    ID_OBJLIST_LOCK,    ID_OBJLIST_UNLOCK,
                              ID_OBJLIST_SHOW,       ID_OBJLIST_HIDE,       ID_OBJLIST_RESORT};
        visit.nChoose = static_cast<int>(std::find(std::begin(items), std::end(items), nItem) - std::begin(items));
        OpenMenu(list, at, visit);
        for (size_t i = 0; i < visit.ids.size(); ++i)
            if (visit.ids[i] == nItem)
            {
                EXPECT_FALSE(visit.greyed[i]);
            }
    }
    void OpenMenu(CEmbView& list, CPoint at, MenuVisit& visit)
    {
        CMenuDismisser dismisser(visit);
        ClickAt(OnScreen(list, at), true);
        for (int nWait = 0; nWait < 200 && !visit.bSeen; ++nWait)
            CScriptHook::PumpMessages(10);
        CScriptHook::PumpMessages(100);
        Pump();
        EXPECT_TRUE(visit.bSeen);
    }
    // Runs a modal dialog the command opens: the picture, then the script, which closes it.
    void RunDialog(const std::function<void()>& command, const wchar_t* pszScreenshot,
                   const std::function<void(HWND)>& script)
    {
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            SaveScreenshot(info.hWnd, pszScreenshot);
            script(info.hWnd);
        };
        AfxSetModalHook(&m_hook);
        command();
        AfxSetModalHook(nullptr);
        m_hook.m_onIdle = nullptr;
        EXPECT_FALSE(m_hook.m_bTimedOut);
        Pump();
    }
    static void SelectRecordsOf(MYCDC& dc, std::initializer_list<int> selected)
    {
        GetObjInfoToList_Draw(&dc);
        std::vector<OBJ_INFO*> records = ObjectInfoRecords(&dc);
        for (size_t i = 0; i < records.size(); ++i)
            records[i]->bySelected = std::find(selected.begin(), selected.end(), static_cast<int>(i)) != selected.end();
        InfoVECTORObjSelected_Draw(&dc);
        Pump();
    }
    static std::vector<COLORREF> FirstColours(MYCDC& dc)
    {
        std::vector<COLORREF> out;
        GetObjInfoToList_Draw(&dc);
        for (const OBJ_INFO* pRecord : ObjectInfoRecords(&dc))
            out.push_back(pRecord->lstColor.GetHead().crColor);
        return out;
    }
    // The middle of an object in the view's client area.
    static CPoint CentreOnScreen(const MYCDC& dc, const CDesignObject& object)
    {
        double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
        bool bAny = false;
        object.Widen(dLeft, dTop, dRight, dBottom, bAny);
        return CPoint(static_cast<int>(((dLeft + dRight) / 2 - dc.ptOrigin.x) * dc.dZoom),
                      static_cast<int>(((dTop + dBottom) / 2 - dc.ptOrigin.y) * dc.dZoom));
    }
    // The columns' lengths in sewing order, in millimetres.
    static std::vector<int> Lengths(MYCDC& dc)
    {
        std::vector<int> out;
        for (const auto& object : CFigoraEngine::Of(&dc)->Objects())
        {
            double dLeft = 1e9, dRight = -1e9;
            for (const STITCH_PT& stitch : object->stitches)
            {
                dLeft = std::min(dLeft, stitch.x);
                dRight = std::max(dRight, stitch.x);
            }
            out.push_back(static_cast<int>(std::lround((dRight - dLeft) / 10.0)));
        }
        return out;
    }
};
}  // namespace

TEST_F(ViewObjectListRoadTest, SelectReorderLockHideUndoAndKeep)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    CScratchFolder folder;
    const std::wstring strPath = folder.PathOf(L"six.tsf").GetString();
    {
        // The fixture: six satin columns in three colours, saved.
        CTessaloomView* pMaker = NewView();
        ASSERT_NE(pMaker, nullptr);
        MYCDC& dc = Context(pMaker);
        ASSERT_GE(dc.pSelPalList->GetCount(), 3);
        for (int i = 0; i < 6; ++i)
        {
            CancelOtherObjSelected_Draw(&dc);
            SetThreadColor_Draw(&dc, COLOURS[i]);
            DrawSatinRungs(pMaker, CPoint(80, 60 + 70 * i), LENGTHS[i], 30);
        }
        CancelOtherObjSelected_Draw(&dc);
        ASSERT_TRUE(pMaker->GetDocument()->DoSave(strPath.c_str(), TRUE));
        TestApp().CloseAllDocuments(FALSE);
        Pump();
    }
    // 1. The design opened, Shift+L: the window's top-right corner on the view's.
    CTessaloomView* pView = OpenView(strPath);
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    const std::vector<int> made = Lengths(dc);
    ASSERT_EQ(made.size(), 6u);
    const std::vector<int> reordered = {made[4], made[0], made[1], made[2], made[3], made[5]};
    const std::vector<COLORREF> colours = FirstColours(dc);
    PressKeys({VK_SHIFT, 'L'});
    Pump();
    CObjColorDlg& window = pView->ObjectListWindow();
    ASSERT_NE(window.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(window.IsWindowVisible());
    CRect rectWindow, rectView;
    window.GetWindowRect(&rectWindow);
    pView->GetClientRect(&rectView);
    pView->ClientToScreen(&rectView);
    EXPECT_EQ(rectWindow.right, rectView.right);
    EXPECT_EQ(rectWindow.top, rectView.top);
    CEmbView& list = List(pView);
    EXPECT_EQ(list.LineCount(), 6);

    // 2. A click on the third column's picture: it is the design's selection, its stitch type in the status bar.
    ClickAt(OnScreen(list, Cell(2)));
    Pump();
    GetObjInfoToList_Draw(&dc);
    std::vector<OBJ_INFO*> records = ObjectInfoRecords(&dc);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(records[i]->bySelected, i == 2 ? 1 : 0) << i;
    CStatusBar& status = m_pFrame->GetStatusBar();
    const CString strValues = status.GetPaneText(status.CommandToIndex(ID_INDICATOR_VALUES));
    EXPECT_EQ(strValues.Find(L"平包针"), 0) << static_cast<LPCWSTR>(strValues);
    CMDIChildWnd* pChild = static_cast<CMDIFrameWnd*>(m_pFrame)->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->GetActiveView(), pView) << "the list never becomes the frame's view";

    // 3. The fifth column (third colour) dragged onto the first line: sewn first, also in a written DST.
    ClickAt(OnScreen(list, Cell(4)));
    DragWithPointer(OnScreen(list, Cell(4)), OnScreen(list, Cell(0)));
    Pump();
    EXPECT_EQ(Lengths(dc), reordered);
    EXPECT_EQ(FirstColours(dc)[0], colours[4]);
    std::wstring strDst = folder.PathOf(L"SIX.DST").GetString();
    ASSERT_TRUE(WriteTapeFile_Draw(&dc, &strDst[0], static_cast<int>(strDst.size()), 0));
    MYCDC read;
    InitDeviceContext(&read);
    ASSERT_TRUE(ReadTapeFile_Draw(&read, &strDst[0], static_cast<int>(strDst.size()), 0, 0));
    ASSERT_FALSE(Lengths(read).empty());
    EXPECT_NEAR(Lengths(read)[0], made[4], 1) << "the DST's first colour block is the long column";
    UninitDeviceContext(&read);
    list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SaveScreenshot(window.m_hWnd, L"object-list-window");

    // 4. 锁定 from the list's menu: the padlock, and a drag in the design leaves the column where it is.
    ChooseFromMenu(list, Cell(0), ID_OBJLIST_LOCK, L"object-list-menu");
    Pump();
    EXPECT_TRUE(ShowsIcon(list, 0, IDB_OBJLIST_INPUT_LOCKED, 5)) << "对边 with a padlock";
    const double dLeftBefore = CFigoraEngine::Of(&dc)->Objects()[0]->stitches.front().x;
    const CPoint onColumn = CentreOnScreen(dc, *CFigoraEngine::Of(&dc)->Objects()[0]);
    CPoint from = onColumn, to = onColumn + CPoint(80, 0);
    pView->ClientToScreen(&from);
    pView->ClientToScreen(&to);
    DragWithPointer(from, to);
    Pump();
    EXPECT_EQ(CFigoraEngine::Of(&dc)->Objects()[0]->stitches.front().x, dLeftBefore) << "a locked column stays";

    // 5. 隐藏: the hatched padlock, and the column is gone from the design.
    SelectRecordsOf(dc, {0});
    ChooseFromMenu(list, Cell(0), ID_OBJLIST_HIDE);
    Pump();
    EXPECT_TRUE(ShowsIcon(list, 0, IDB_OBJLIST_INPUT_LOCKED_HIDDEN, 5));
    const auto columnShown = [&]() {  // its thread's colour where it lies (the grid and cursor lines cross it)
        const std::vector<COLORREF> pixels =
            Shown(*pView, CRect(onColumn.x - 60, onColumn.y - 8, onColumn.x + 60, onColumn.y + 8));
        return std::count(pixels.begin(), pixels.end(), colours[4]) > 0;
    };
    pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(columnShown());
    SaveScreenshot(m_pFrame->m_hWnd, L"object-list-hidden");

    // 6. Ctrl+Z in the list shows it again and the list follows at once; Ctrl+Y hides it again.
    ClickAt(OnScreen(list, CPoint(150, LineMiddle(3))));  // the focus into the list, on nothing
    PressKeys({VK_CONTROL, 'Z'});
    Pump();
    EXPECT_TRUE(ShowsIcon(list, 0, IDB_OBJLIST_INPUT_LOCKED, 5));
    EXPECT_FALSE(CFigoraEngine::Of(&dc)->Objects()[0]->bHidden);
    pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(columnShown());
    PressKeys({VK_CONTROL, 'Y'});
    Pump();
    EXPECT_TRUE(CFigoraEngine::Of(&dc)->Objects()[0]->bHidden);
    EXPECT_TRUE(ShowsIcon(list, 0, IDB_OBJLIST_INPUT_LOCKED_HIDDEN, 5));

    // 7. The list's 按编号重排顺序... and 编辑 > 选择 > 按输入法类型... looked at and cancelled; 按颜色... picks the
    //    second colour and OK keeps it.
    SelectRecordsOf(dc, {1});
    RunDialog([&] { list.SendMessage(WM_COMMAND, ID_OBJLIST_RESORT, 0); }, L"object-list-resort-road",
              [](HWND hDialog) { ClickWithPointer(::GetDlgItem(hDialog, IDCANCEL)); });
    RunDialog([&] { m_pFrame->SendMessage(WM_COMMAND, ID_SELECT_BY_INPUT, 0); }, L"select-by-input-road",
              [](HWND hDialog) { ClickWithPointer(::GetDlgItem(hDialog, IDCANCEL)); });
    RunDialog([&] { m_pFrame->SendMessage(WM_COMMAND, ID_SELECT_BY_COLOR, 0); }, L"select-by-colour-road",
              [](HWND hDialog) {
                  const HWND hList = ::GetDlgItem(hDialog, IDC_SELECT_COLOR_LIST);
                  ::SendMessageW(hList, CB_SETCURSEL, 1, 0);
                  ::SendMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDC_SELECT_COLOR_LIST, CBN_SELCHANGE),
                                 reinterpret_cast<LPARAM>(hList));
                  ClickWithPointer(::GetDlgItem(hDialog, IDOK));
              });
    GetObjInfoToList_Draw(&dc);
    records = ObjectInfoRecords(&dc);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(records[i]->bySelected, i == 1 || i == 2 ? 1 : 0) << "the first colour's two columns, " << i;

    // 8. Saved and opened again: the order, the lock and the hiding as left.
    ASSERT_TRUE(pView->GetDocument()->DoSave(strPath.c_str(), TRUE));
    TestApp().CloseAllDocuments(FALSE);
    Pump();
    CTessaloomView* pReopened = OpenView(strPath);
    ASSERT_NE(pReopened, nullptr);
    MYCDC& reopened = Context(pReopened);
    EXPECT_EQ(Lengths(reopened), reordered);
    const auto& objects = CFigoraEngine::Of(&reopened)->Objects();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        EXPECT_EQ(objects[i]->bLocked, i == 0) << i;
        EXPECT_EQ(objects[i]->bHidden, i == 0) << i;
    }
}

// The list open while the design changes under it: a column's stitch type changed from the 针法 bar, Ctrl+Z and
// Esc in the design, then a click on a colour swatch of the list selects that colour's columns and says nothing;
// the same after Ctrl+Y.
TEST_F(ViewObjectListRoadTest, SwatchClicksAfterUndoAndRedo)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    for (int i = 0; i < 6; ++i)
    {
        CancelOtherObjSelected_Draw(&dc);
        SetThreadColor_Draw(&dc, COLOURS[i]);
        DrawSatinRungs(pView, CPoint(80, 40 + 60 * i), LENGTHS[i], 30);
    }
    CancelOtherObjSelected_Draw(&dc);
    Pump();
    PressKeys({VK_SHIFT, 'L'});
    Pump();
    CEmbView& list = List(pView);
    ASSERT_TRUE(pView->ObjectListWindow().IsWindowVisible());
    ASSERT_EQ(list.RowCount(), 3);
    TestApp().m_messages.clear();
    const auto selected = [&dc]() {
        GetObjInfoToList_Draw(&dc);
        std::vector<int> out;
        const std::vector<OBJ_INFO*> records = ObjectInfoRecords(&dc);
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i]->bySelected != 0)
                out.push_back(static_cast<int>(i));
        return out;
    };
    CToolBar& stitchTypes = *m_pFrame->GetToolBar(IDR_BAR_STITCHTYPE);
    CRect tatami;
    ASSERT_TRUE(stitchTypes.GetToolBarCtrl().GetItemRect(stitchTypes.CommandToIndex(ID_STITCHTYPE_TATAMI), &tatami));
    stitchTypes.ClientToScreen(&tatami);
    const CPoint thirdSwatch(27, LineMiddle(4));  // the third colour's block, after four columns
    for (WORD wKey : {WORD('Z'), WORD('Y')})
    {
        SCOPED_TRACE(wKey == 'Z' ? "after Ctrl+Z" : "after Ctrl+Y");
        // The third column picked in the list, sewn as tatami from the bar.
        ClickAt(OnScreen(list, Cell(2)));
        Pump();
        ASSERT_EQ(selected(), std::vector<int>{2});
        ClickAt(tatami.CenterPoint());
        Pump();
        ASSERT_EQ(CFigoraEngine::Of(&dc)->Objects()[2]->fill.byStitchType, STITCH_FILL::CODE_TATAMI);
        // A click on nothing in the design, then the undo (or the redo after it) and Esc.
        CPoint empty(300, 420);
        pView->ClientToScreen(&empty);
        ClickAt(empty);
        Pump();
        if (wKey == 'Y')
            PressKeys({VK_CONTROL, 'Z'});
        PressKeys({VK_CONTROL, wKey});
        PressKey(VK_ESCAPE);
        Pump();
        ASSERT_EQ(CFigoraEngine::Of(&dc)->Objects()[2]->fill.byStitchType,
                  wKey == 'Z' ? STITCH_FILL::CODE_SATIN : STITCH_FILL::CODE_TATAMI);
        ClickAt(OnScreen(list, thirdSwatch));
        Pump();
        EXPECT_EQ(selected(), (std::vector<int>{4, 5})) << "the swatch's block";
        EXPECT_EQ(std::vector<std::wstring>(TestApp().m_messages.begin(), TestApp().m_messages.end()),
                  std::vector<std::wstring>{});
        TestApp().m_messages.clear();
    }
}
