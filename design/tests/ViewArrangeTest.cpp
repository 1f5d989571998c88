// The view's commands of the colour-object window, undo and redo, select all and the arrange menu: when each
// runs, what its menu item shows, and the window's place and visibility.
#include "CFigoraEngine.h"
#include "Figora.h"
#include "ObjectInfoRecords.h"
#include "ViewToolsFixture.h"
#include "resource.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace
{
// The nBusy value the gate cases set to close a command. Idle puts 0 back.
const int BUSY = 2;

class ViewArrangeTest : public ViewToolsFixture
{
protected:
    // Three run lines, none selected.
    void ThreeLines()
    {
        for (int y : {120, 220, 320})
        {
            DrawRunLine(m_pView, CPoint(150, y));
            Command(ID_TOOL_SELECT);
        }
        // Clears any selection left by drawing, so the tests start with nothing selected.
        CancelOtherObjSelected_Draw(&Context(m_pView));
    }
    void Select(std::initializer_list<int> selected)
    {
        MYCDC& dc = Context(m_pView);
        GetObjInfoToList_Draw(&dc);
        std::vector<OBJ_INFO*> records = ObjectInfoRecords(&dc);
        // The tests take record i to be Objects()[i]. For example, Select({0, 2}) selects the
        // first and third lines and clears the second, and Select({}) clears all.
        for (size_t i = 0; i < records.size(); ++i)
            records[i]->bySelected = std::find(selected.begin(), selected.end(), static_cast<int>(i)) != selected.end();
        // The changed flags are written back to the engine, and the pump lets the window catch up.
        InfoVECTORObjSelected_Draw(&dc);
        Pump();
    }
    const std::vector<std::unique_ptr<CDesignObject>>& Objects() { return CFigoraEngine::Of(&Context(m_pView))->Objects(); }
    size_t Selected()
    {
        size_t nCount = 0;
        for (const auto& object : Objects())
            nCount += object->bSelected ? 1 : 0;
        return nCount;
    }
    // Back to no tool, not busy, no input.
    void Idle()
    {
        MYCDC& dc = Context(m_pView);
        dc.nBusy = 0;
        dc.nInputStep = 0;
        // -1 stands for no insert tool. The gate cases set 8 here to close a command.
        dc.nInsertType = -1;
        dc.nToolMode = 0;
    }
};
}  // namespace

TEST_F(ViewArrangeTest, EachCommandRunsOnlyWhereItsGateIsOpen)
{
    ThreeLines();
    MYCDC& dc = Context(m_pView);
    struct Case
    {
        const char* pszCommand;
        std::function<void()> prepare;  // the selection the command acts on
        UINT nCommand;
        std::function<bool()> done;      // whether the command acted
        std::function<void(MYCDC&)> shut;  // the state that closes its gate
    } cases[] = {
        {"combine", [this] { Select({0, 1}); }, ID_ARRANGE_COMBINE, [this] { return Objects()[0]->nCombine != 0; },
         [](MYCDC& c) { c.nInsertType = 8; }},
        {"lock", [this] { Select({1}); }, ID_ARRANGE_LOCK, [this] { return Objects()[1]->bLocked; },
         [](MYCDC& c) { c.nInsertType = 8; }},
        {"hide", [this] { Select({2}); }, ID_ARRANGE_HIDE, [this] { return Objects()[2]->bHidden; },
         [](MYCDC& c) { c.nInsertType = 8; }},
        {"group", [this] { Select({0, 2}); }, ID_ARRANGE_GROUP, [this] { return Objects()[0]->nGroup != 0; },
         [](MYCDC& c) { c.nInsertType = 8; }},
        {"select all", [this] { Select({}); }, ID_SELECT_ALL, [this] { return Selected() == 3; },
         [](MYCDC& c) { c.nBusy = BUSY; }},
        {"select all while an input runs", [this] { Select({}); }, ID_SELECT_ALL, [this] { return Selected() == 3; },
         [](MYCDC& c) { c.nInputStep = 1; }},
        {"select all in stitch editing", [this] { Select({}); }, ID_SELECT_ALL, [this] { return Selected() == 3; },
         [](MYCDC& c) { c.nToolMode = 10; }},
        {"undo", [this] { Select({1}); Command(ID_ARRANGE_LOCK); }, ID_UNDO, [this] { return !Objects()[1]->bLocked; },
         [](MYCDC& c) { c.nBusy = BUSY; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCommand);
        // The shut run comes first. Because a shut command does not act, the objects are left as
        // they were for the open run.
        for (bool bShut : {true, false})
        {
            Idle();
            c.prepare();
            // The undo depth before the command, compared again after undoing it.
            const size_t nSteps = CFigoraEngine::Of(&dc)->UndoCount();
            if (bShut)
                c.shut(dc);
            Command(c.nCommand);
            Pump();
            // A closed gate must stop the command, and an open one must let it act.
            EXPECT_EQ(c.done(), !bShut) << (bShut ? "shut" : "open");
            // An arranging command that acted is undone. This checks that it took one undo step
            // and puts the objects back for the next case. Select all and undo need no undo of
            // their own.
            if (c.done() && c.nCommand != ID_SELECT_ALL && c.nCommand != ID_UNDO)
            {
                Idle();
                Command(ID_UNDO);  // one step back
                EXPECT_EQ(CFigoraEngine::Of(&dc)->UndoCount(), nSteps);
            }
        }
    }
    // Undo and redo run during an insert tool, select all in the second select mode.
    Idle();
    Select({1});
    Command(ID_ARRANGE_LOCK);
    // Insert type 8 closed the arrange commands above, but undo and redo still run under it.
    dc.nInsertType = 8;
    Command(ID_UNDO);
    EXPECT_FALSE(Objects()[1]->bLocked);
    Command(ID_REDO);
    EXPECT_TRUE(Objects()[1]->bLocked);
    Idle();
    // Select all runs in tool mode 2, whereas mode 10 closed it above.
    dc.nToolMode = 2;
    Select({});
    Command(ID_SELECT_ALL);
    EXPECT_EQ(Selected(), 3u);
}

TEST_F(ViewArrangeTest, TheArrangeMenuFollowsTheSelection)
{
    ThreeLines();
    const UINT commands[] = {ID_ARRANGE_COMBINE, ID_ARRANGE_UNCOMBINE, ID_ARRANGE_GROUP, ID_ARRANGE_UNGROUP,
                             ID_ARRANGE_LOCK,    ID_ARRANGE_UNLOCK,    ID_ARRANGE_SHOW,  ID_ARRANGE_HIDE};
    struct Case
    {
        const char* pszSelection;
        std::function<void()> select;
        std::vector<bool> enabled;  // in the order of the commands
    } cases[] = {
        {"nothing", [this] { Select({}); }, {false, false, false, false, false, false, false, false}},
        {"one line", [this] { Select({0}); }, {false, false, true, false, true, false, false, true}},
        {"two lines", [this] { Select({0, 1}); }, {true, false, true, false, true, false, false, true}},
        {"a combination", [this] { Select({0, 1}); Command(ID_ARRANGE_COMBINE); },
         {false, true, true, false, true, false, false, true}},
        {"a group, locked",
         [this] {
             Select({0, 1});
             Command(ID_ARRANGE_GROUP);
             Command(ID_ARRANGE_LOCK);
         },
         {true, true, true, true, true, true, false, true}},
        {"hidden only",
         [this] {
             Select({1});
             Command(ID_ARRANGE_HIDE);
             Select({1});
         },
         {false, false, true, true, true, true, true, false}},
    };
    // The cases run in order on the same three lines, and Select changes only the selection.
    // Combining, grouping, locking and hiding therefore carry over: in "hidden only", ungroup and
    // unlock are still enabled because object 1 is still in the locked group.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszSelection);
        c.select();
        for (size_t i = 0; i < std::size(commands); ++i)
            EXPECT_EQ(StateOf(commands[i]).bEnabled, c.enabled[i]) << "command " << commands[i];
    }
}

TEST_F(ViewArrangeTest, ShiftLPutsTheWindowOnTheViewsCornerAndItFollowsTheView)
{
    CObjColorDlg& window = m_pView->ObjectListWindow();
    Command(ID_VIEW_COLOR_OBJ_LIST);
    // With no objects, Shift+L creates no window.
    EXPECT_EQ(window.GetSafeHwnd(), nullptr) << "an empty design has nothing to list";

    ThreeLines();
    // The window's top-right corner must match the view's client top-right corner, both in screen
    // coordinates.
    const auto onCorner = [this, &window]() {
        CRect rectWindow, rectView;
        window.GetWindowRect(&rectWindow);
        m_pView->GetClientRect(&rectView);
        m_pView->ClientToScreen(&rectView);
        return rectWindow.right == rectView.right && rectWindow.top == rectView.top;
    };
    Command(ID_VIEW_COLOR_OBJ_LIST);
    ASSERT_NE(window.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_TRUE(onCorner());
    EXPECT_TRUE(window.IsShown());
    EXPECT_EQ(window.List().RowCount(), 1);

    // Another design window hides it, coming back shows it; after closing it stays hidden until Shift+L.
    CTessaloomView* pOther = NewView();
    ASSERT_NE(pOther, nullptr);
    EXPECT_FALSE(window.IsWindowVisible());
    Activate(m_pView);
    EXPECT_TRUE(window.IsWindowVisible());
    // Closed by hand, the window stays hidden through later activations until the command shows it
    // again.
    window.SendMessage(WM_CLOSE);
    Activate(pOther);
    Activate(m_pView);
    EXPECT_FALSE(window.IsWindowVisible());
    // Moved away first, so the check below shows the command puts it back on the corner.
    window.SetWindowPos(nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Command(ID_VIEW_COLOR_OBJ_LIST);
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_TRUE(onCorner()) << "whatever its last place";

    // A change in the design reaches the list, a move of the selection included.
    Select({0});
    Pump();
    // Selecting object 0 in the view shows up as one selected number in the list.
    EXPECT_EQ(window.List().SelectedNumbers().GetCount(), 1);
    DrawRunLine(m_pView, CPoint(150, 420));
    Command(ID_TOOL_SELECT);
    // The window and its children are repainted at once, before the four lines are counted.
    window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(window.List().LineCount(), 4);
}
