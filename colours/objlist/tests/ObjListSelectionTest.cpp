// Selecting in the list with the mouse, re-ordering by dragging, the context menu's states and commands, and the
// keys, read back from the engine.
#include "CFigoraEngine.h"
#include "CRecordingApp.h"
#include "CommandIds.h"
#include "Figora.h"
#include "ObjListFixture.h"
#include "ObjListIds.h"
#include "ObjectInfoRecords.h"

#include <map>
#include <numeric>

namespace
{
int LineTop(int nLine)
{
    return nLine * CEmbView::LINE + CEmbView::HEADER;
}

// Objects 0-7 red (one open block, lines 0-7), 8 blue (line 8), 9-10 red (lines 9-10).
class ObjListSelection : public ObjListFixture
{
public:
    void SetUp() override
    {
        ObjListFixture::SetUp();
        AddMany(8, RED_INDEX);
        Add(Spec{{BLUE_INDEX}});
        AddMany(2, RED_INDEX);
        Open();
    }
    void TearDown() override
    {
        HoldControl(false);
        ObjListFixture::TearDown();
    }
    static std::vector<bool> Only(std::initializer_list<int> objects)
    {
        std::vector<bool> out(11, false);
        for (int nObject : objects)
            out[nObject] = true;
        return out;
    }
    static std::vector<bool> Range(int nFirst, int nLast)
    {
        std::vector<bool> out(11, false);
        for (int i = nFirst; i <= nLast; ++i)
            out[i] = true;
        return out;
    }
    bool LocateEnabled() { return m_dlg.GetDlgItem(IDC_OBJLIST_LOCATE)->IsWindowEnabled() != FALSE; }
    // Presses on the line's picture at dy below its top, moves by nMove and releases there.
    void DragBy(int nLine, int dy, int nMove)
    {
        const CPoint press(58, LineTop(nLine) + dy), to(58, LineTop(nLine) + dy + nMove);
        Press(press);
        MoveTo(to);
        Release(to);
        Paint();
    }
    static std::vector<int> Identity() { std::vector<int> out(11); std::iota(out.begin(), out.end(), 0); return out; }
};
}  // namespace

TEST_F(ObjListSelection, ClicksSelectInTheDesign)
{
    Click(CellOf(2));
    EXPECT_EQ(Selected(), Only({2})) << "a plain click on an unselected picture";
    EXPECT_TRUE(LocateEnabled());

    // A press on one of three selected objects keeps them for a drag; the release narrows to it.
    SelectRecords({1, 2, 3});
    Refresh();
    Press(CellOf(2));
    EXPECT_EQ(Selected(), Only({1, 2, 3}));
    Release(CellOf(2));
    EXPECT_EQ(Selected(), Only({2}));

    Click(CellOf(3));
    Click(CellOf(7), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(Selected(), Range(3, 7)) << "Shift selects from the anchor";
    Click(CellOf(1), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(Selected(), Range(1, 3));

    Click(CellOf(2));
    Click(CellOf(4), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(Selected(), Only({2, 4}));
    Click(CellOf(2), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(Selected(), Only({4})) << "Ctrl takes a selected one away";
    Click(CellOf(6), MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(Selected(), Range(4, 6)) << "the object Ctrl added is the anchor";

    Click(SwatchOf(0));
    EXPECT_EQ(Selected(), Range(0, 7)) << "the swatch selects its block";
    Click(SwatchOf(9), MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(Selected(), Only({0, 1, 2, 3, 4, 5, 6, 7, 9, 10})) << "with Ctrl it adds the block";

    Click(CPoint(150, LineTop(3) + 5));  // beside the picture: nothing there
    EXPECT_EQ(Selected(), Only({}));
    EXPECT_FALSE(LocateEnabled()) << "定位 greys with the selection gone";
}

// The design view builds the rows again after every change of the design; the window paints later. A click in
// between meets the rows as they now are: the blue object moved up to line 3 is found there.
TEST_F(ObjListSelection, AClickBetweenARebuildAndThePaintMeetsTheNewRows)
{
    SelectRecords({8});
    OnLoc_To_Draw(&m_context, ObjectInfoRecords(&m_context)[3]->posObject, true);
    GetObjInfoToList_Draw(&m_context);
    List().AskScrollToSelection();
    List().RefreshRows(&m_context, true);
    const size_t nMessages = TestApp().m_messages.size();
    Press(SwatchOf(3));
    Release(SwatchOf(3));
    EXPECT_EQ(Selected(), Only({3})) << "the swatch of the blue block, now on line 3";
    Press(CellOf(9));
    Release(CellOf(9));
    EXPECT_EQ(Selected(), Only({9}));
    EXPECT_EQ(TestApp().m_messages.size(), nMessages);
}

TEST_F(ObjListSelection, DraggingReordersTheDesign)
{
    Click(CellOf(8));
    DragBy(8, 25, 15);
    EXPECT_EQ(Order(), Identity()) << "15 pixels start no drag";
    EXPECT_EQ(Selected(), Only({9})) << "the release picks the object under it";
    Click(CellOf(8));
    DragBy(8, 25, 16);  // onto line 9, below: after object 9
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10}));

    // Up onto line 2: before object 2.
    DragBy(9, 18, -7 * CEmbView::LINE);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 8, 2, 3, 4, 5, 6, 7, 9, 10}));

    // Onto a selected object: nothing.
    Click(CellOf(3));
    Click(CellOf(4), MK_LBUTTON | MK_CONTROL);
    DragBy(3, 18, CEmbView::LINE);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 8, 2, 3, 4, 5, 6, 7, 9, 10}));

    // Above the first line: before the first object; below the last: after the last.
    Click(CellOf(5));
    const CPoint press = CellOf(5), top(58, 10);
    Press(press);
    MoveTo(top);
    Release(top);
    EXPECT_EQ(Order(), (std::vector<int>{4, 0, 1, 8, 2, 3, 5, 6, 7, 9, 10}));
    Paint();
    const CPoint bottom(58, LineTop(List().LineCount()) + 10);
    Press(CellOf(0));
    MoveTo(bottom);
    Release(bottom);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 8, 2, 3, 5, 6, 7, 9, 10, 4}));
}

// The mouse taken away in the middle of a drag (a dialog's WM_CANCELMODE, another window): no row moves, and the
// release that comes after neither moves nor picks.
TEST_F(ObjListSelection, ADragWhoseMouseIsTakenAwayMovesNothing)
{
    struct Case
    {
        const char* name;
        void (*take)(ObjListSelection&);
    } cases[] = {
        {"WM_CANCELMODE", [](ObjListSelection& t) { t.List().SendMessage(WM_CANCELMODE, 0, 0); }},
        {"another window", [](ObjListSelection& t) { ::SetCapture(t.m_dlg.GetSafeHwnd()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Click(CellOf(8));
        const CPoint to(58, LineTop(10) + 10);
        Press(CellOf(8));
        MoveTo(to);
        c.take(*this);
        EXPECT_NE(::GetCapture(), List().GetSafeHwnd());
        Release(to);
        ::ReleaseCapture();
        Paint();
        EXPECT_EQ(Order(), Identity());
        EXPECT_EQ(Selected(), Only({8}));
    }
}

TEST_F(ObjListSelection, TheMenuOffersWhatTheSelectionAllows)
{
    const UINT items[] = {ID_OBJLIST_PROPERTIES, ID_OBJLIST_SELECT_ALL, ID_OBJLIST_COMBINE, ID_OBJLIST_UNCOMBINE,
                          ID_OBJLIST_GROUP,      ID_OBJLIST_UNGROUP,    ID_OBJLIST_LOCK,    ID_OBJLIST_UNLOCK,
                          ID_OBJLIST_SHOW,       ID_OBJLIST_HIDE,       ID_OBJLIST_RESORT};
    // Object 11 is an outline, not a stitch object.
    Add(Spec{{GREEN_INDEX}, InputTool::INSERT_RECTANGLE});
    Publish();
    struct Case
    {
        const char* pszSelection;
        std::function<void()> select;
        std::vector<UINT> enabled;
    } cases[] = {
        {"nothing", [this] { SelectRecords({}); }, {ID_OBJLIST_SELECT_ALL}},
        {"a locked outline",
         [this] {
             SelectRecords({11});
             OnEdit_Lock_Draw(&m_context);
         },
         {ID_OBJLIST_SELECT_ALL, ID_OBJLIST_UNLOCK}},
        {"one object", [this] { SelectRecords({2}); },
         {ID_OBJLIST_PROPERTIES, ID_OBJLIST_SELECT_ALL, ID_OBJLIST_GROUP, ID_OBJLIST_LOCK, ID_OBJLIST_HIDE, ID_OBJLIST_RESORT}},
        {"two objects, one locked",
         [this] {
             SelectRecords({2});
             OnEdit_Lock_Draw(&m_context);
             SelectRecords({2, 3});
         },
         {ID_OBJLIST_PROPERTIES, ID_OBJLIST_SELECT_ALL, ID_OBJLIST_COMBINE, ID_OBJLIST_GROUP, ID_OBJLIST_LOCK,
          ID_OBJLIST_UNLOCK, ID_OBJLIST_HIDE, ID_OBJLIST_RESORT}},
        {"a combination and a hidden object in a group",
         [this] {
             SelectRecords({4, 5});
             OnEdit_Combine_Draw(&m_context);
             SelectRecords({4, 6});
             OnEdit_Group_Draw(&m_context);
             SelectRecords({6});
             OnEdit_Hide_Draw(&m_context, nullptr, false);
             SelectRecords({4, 6});
         },
         {ID_OBJLIST_PROPERTIES, ID_OBJLIST_SELECT_ALL, ID_OBJLIST_COMBINE, ID_OBJLIST_UNCOMBINE, ID_OBJLIST_GROUP,
          ID_OBJLIST_UNGROUP, ID_OBJLIST_LOCK, ID_OBJLIST_SHOW, ID_OBJLIST_HIDE, ID_OBJLIST_RESORT}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszSelection);
        c.select();
        Refresh();
        MenuVisit visit;
        {
            CMenuDismisser dismisser(visit);
            const CPoint at = CPoint(150, LineTop(1)) - List().GetScrollPosition();
            List().SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        }
        ASSERT_TRUE(visit.bSeen);
        std::map<UINT, bool> greyed;
        for (size_t i = 0; i < visit.ids.size(); ++i)
            greyed[visit.ids[i]] = visit.greyed[i];
        for (UINT nItem : items)
        {
            const bool bEnabled = std::find(c.enabled.begin(), c.enabled.end(), nItem) != c.enabled.end();
            EXPECT_EQ(greyed.count(nItem), 1u) << nItem;
            EXPECT_EQ(greyed[nItem], !bEnabled) << "item " << nItem;
        }
    }
}

TEST_F(ObjListSelection, MenuCommandsAndKeysReachTheDesignView)
{
    const std::pair<UINT, UINT> forwarded[] = {
        {ID_OBJLIST_PROPERTIES, ID_OBJECT_PROPERTIES}, {ID_OBJLIST_COMBINE, ID_ARRANGE_COMBINE},
        {ID_OBJLIST_UNCOMBINE, ID_ARRANGE_UNCOMBINE},  {ID_OBJLIST_GROUP, ID_ARRANGE_GROUP},
        {ID_OBJLIST_UNGROUP, ID_ARRANGE_UNGROUP},      {ID_OBJLIST_LOCK, ID_ARRANGE_LOCK},
        {ID_OBJLIST_UNLOCK, ID_ARRANGE_UNLOCK},        {ID_OBJLIST_SHOW, ID_ARRANGE_SHOW},
        {ID_OBJLIST_HIDE, ID_ARRANGE_HIDE}};
    // A selection that offers every one of them (a menu command that is greyed does not run): a locked object,
    // a combination and a hidden object in a group.
    SelectRecords({2});
    OnEdit_Lock_Draw(&m_context);
    SelectRecords({4, 5});
    OnEdit_Combine_Draw(&m_context);
    SelectRecords({4, 6});
    OnEdit_Group_Draw(&m_context);
    SelectRecords({6});
    OnEdit_Hide_Draw(&m_context, nullptr, false);
    SelectRecords({2, 4, 6});
    Refresh();
    const std::vector<bool> all(10, true);  // the combination is one object
    for (const auto& [nItem, nCommand] : forwarded)
    {
        m_view.m_commands.clear();
        List().SendMessage(WM_COMMAND, nItem, 0);
        EXPECT_EQ(m_view.m_commands, std::vector<UINT>{nCommand}) << nItem;
    }
    m_view.m_commands.clear();
    List().SendMessage(WM_COMMAND, ID_OBJLIST_SELECT_ALL, 0);
    EXPECT_EQ(Selected(), all);
    EXPECT_TRUE(m_view.m_commands.empty()) << "select all is the list's own";

    // Keys: each reaches the view once, whether the list or a button of the window has the focus.
    const struct
    {
        UINT nKey;
        bool bControl;
        UINT nCommand;
    } keys[] = {{VK_DELETE, false, ID_DELETE}, {'Z', true, ID_UNDO}, {'Y', true, ID_REDO}, {'C', true, ID_COPY}};
    for (HWND hFocus : {List().m_hWnd, m_dlg.GetDlgItem(IDC_OBJLIST_NARROW)->m_hWnd})
        for (const auto& key : keys)
        {
            SCOPED_TRACE(testing::Message() << "key " << key.nKey << (hFocus == List().m_hWnd ? " in the list" : " on a button"));
            m_view.m_commands.clear();
            HoldControl(key.bControl);
            ::PostMessageW(hFocus, WM_KEYDOWN, key.nKey, 1);
            Pump();
            HoldControl(false);
            EXPECT_EQ(m_view.m_commands, std::vector<UINT>{key.nCommand});
        }
    CancelOtherObjSelected_Draw(&m_context);
    HoldControl(true);
    List().SendMessage(WM_KEYDOWN, 'A', 1);
    HoldControl(false);
    EXPECT_EQ(Selected(), all) << "Ctrl+A selects everything";

    // A press in the list ends an insert tool.
    m_context.nInsertType = 8;
    m_view.m_commands.clear();
    Click(CellOf(1));
    EXPECT_EQ(m_view.m_commands, std::vector<UINT>{ID_TOOL_SELECT});
}
