// Command states as the frame's bars and the keys meet them: every button of the display, stitch-editing, input
// and shape-tool bars works again on a design made or opened after the last one closed, and a greyed command given
// by its key, as a menu command or by its button changes nothing.
#include "ArchiveBytes.h"
#include "CFigoraEngine.h"
#include "CTopToolbar.h"
#include "Figora.h"
#include "InputTool.h"
#include "ParameterArchive.h"
#include "ToolbarIds.h"
#include "ViewToolsFixture.h"
#include "resource.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// This version is passed to both serialisers, so the before and after records are stored the same
// way and compared byte for byte.
const double RECORD_VERSION = 1.6;

class ViewCommandStatesTest : public ViewToolsFixture
{
protected:
    // 文件 > 关闭 on the only design.
    void CloseDesign()
    {
        // Both the document's and the engine's modified flags are cleared, so the close sees an
        // unchanged design.
        m_pView->GetDocument()->SetModifiedFlag(FALSE);
        SetObjModifiedFlag(&Context(m_pView), 0);
        m_pFrame->SendMessage(WM_COMMAND, ID_FILE_CLOSE, 0);
        Pump();
        // The view's window goes with the design, so the pointer is dropped.
        m_pView = nullptr;
    }

    CTessaloomView* ActiveView()
    {
        CMDIChildWnd* pChild = m_pFrame->MDIGetActive();
        // Null when no MDI child is active, as after the last design has closed.
        return pChild != nullptr ? static_cast<CTessaloomView*>(pChild->GetActiveView()) : nullptr;
    }

    // The buttons of a bar that the idle update left greyed.
    std::vector<UINT> GreyedButtons(UINT nBarID)
    {
        std::vector<UINT> greyed;
        CToolBarCtrl& bar = Bar(nBarID).GetToolBarCtrl();
        for (int i = 0; i < bar.GetButtonCount(); ++i)
        {
            TBBUTTON button = {};
            bar.GetButton(i, &button);
            // Separators carry no command and are skipped.
            if ((button.fsStyle & TBSTYLE_SEP) != 0)
                continue;
            const LRESULT nState = bar.SendMessage(TB_GETSTATE, static_cast<WPARAM>(button.idCommand));
            if ((nState & TBSTATE_ENABLED) == 0)
                greyed.push_back(static_cast<UINT>(button.idCommand));
        }
        return greyed;
    }

    // What a greyed command must leave alone: the design with its undo steps and objects, the view's working
    // records and the property bar.
    struct Snapshot
    {
        size_t nUndo;
        int nStitches;
        std::vector<int> objects;  // per object: kind, stitch type, selected, locked, hidden
        Bytes fill;
        Bytes effect;
        std::vector<std::wstring> bar;  // the shown fields' texts
    };

    static void ExpectSame(const Snapshot& before, const Snapshot& after)
    {
        EXPECT_EQ(before.nUndo, after.nUndo) << "undo steps";
        EXPECT_EQ(before.nStitches, after.nStitches) << "stitches";
        EXPECT_EQ(before.objects, after.objects) << "objects";
        EXPECT_TRUE(before.fill == after.fill) << "the working stitch record";
        EXPECT_TRUE(before.effect == after.effect) << "the working effect record";
        EXPECT_EQ(before.bar, after.bar) << "the property bar";
    }

    Snapshot Take()
    {
        MYCDC& dc = Context(m_pView);
        Snapshot shot;
        CFigoraEngine& engine = *CFigoraEngine::Of(&dc);
        shot.nUndo = engine.UndoCount();
        shot.nStitches = dc.nStitchCount;
        // Five values are stored per object in a fixed order. A change to any field of any object,
        // or to the object count, makes the vectors differ.
        for (const auto& object : engine.Objects())
            shot.objects.insert(shot.objects.end(), {static_cast<int>(object->Type()), object->fill.byStitchType,
                                                     object->bSelected, object->bLocked, object->bHidden});
        STITCH_FILL fill = m_pView->WorkingFill();
        STITCH_EFFECT effect = m_pView->WorkingEffect();
        shot.fill = StoreToBytes([&](CArchive& ar) { SerializeStitchFill(ar, fill, RECORD_VERSION); });
        shot.effect = StoreToBytes([&](CArchive& ar) { SerializeStitchEffect(ar, effect, RECORD_VERSION); });
        CTopToolbar& bar = m_pFrame->GetTopToolbar();
        // Only the top toolbar's visible children count, each as "id:text" with its text capped at
        // 127 characters. A field that is shown, hidden or retyped therefore changes the list.
        for (HWND hField = ::GetWindow(bar.m_hWnd, GW_CHILD); hField != nullptr;
             hField = ::GetWindow(hField, GW_HWNDNEXT))
        {
            if (!::IsWindowVisible(hField))
                continue;
            wchar_t szText[128] = {};
            ::GetWindowTextW(hField, szText, 128);
            shot.bar.push_back(std::to_wstring(::GetDlgCtrlID(hField)) + L":" + szText);
        }
        return shot;
    }
};
}  // namespace

TEST_F(ViewCommandStatesTest, EveryToolButtonWorksOnADesignMadeOrOpenedAfterTheLastClosed)
{
    CScratchFolder folder;
    const CString strPath = folder.PathOf(L"start.tsf");
    // The design is saved first, so the second road has a file to open after the design is closed.
    ASSERT_TRUE(m_pView->GetDocument()->DoSave(strPath, TRUE));
    struct Road
    {
        const char* pszName;
        std::function<void()> open;
    } roads[] = {
        {"文件 > 新建", [] { AfxGetApp()->OnFileNew(); }},  // what the program's application maps 新建 to
        {"a .tsf opened", [&] { OpenView(strPath.GetString()); }},
    };
    const UINT bars[] = {IDR_BAR_DISPLAY, IDR_BAR_STITCHEDIT, IDR_BAR_INPUT, IDR_BAR_SHAPETOOLS};
    // A button of each bar whose click shows on the button itself: a switch turns over, a tool becomes current.
    const std::pair<UINT, UINT> clicked[] = {{IDR_BAR_DISPLAY, ID_DISPLAY_GRID},
                                             {IDR_BAR_STITCHEDIT, ID_TOOL_POLY_SELECT},
                                             {IDR_BAR_INPUT, ID_TOOL_OPPOSITE_SIDES},
                                             {IDR_BAR_SHAPETOOLS, ID_TOOL_RECTANGLE}};
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.pszName);
        CloseDesign();
        ASSERT_EQ(ActiveView(), nullptr);
        // An idle update with no design open runs the bars' update handlers in that empty state
        // before a design arrives.
        IdleUpdate();
        road.open();
        Pump();
        m_pView = ActiveView();
        ASSERT_NE(m_pView, nullptr);
        IdleUpdate();
        for (UINT nBar : bars)
            EXPECT_EQ(std::vector<UINT>(), GreyedButtons(nBar)) << "greyed on bar " << nBar;
        for (const auto& button : clicked)
        {
            const bool bChecked = ButtonChecked(button.first, button.second);
            ASSERT_TRUE(ClickButton(button.first, button.second));
            IdleUpdate();
            // The click must flip the button's checked state in either direction, which shows the
            // command ran on this design.
            EXPECT_NE(bChecked, ButtonChecked(button.first, button.second)) << "a click on button " << button.second;
        }
        EXPECT_EQ(InputTool::INSERT_RECTANGLE, Context(m_pView).nInsertType) << "矩形 starts its tool";
        // The grid is toggled back and the select tool made current, so the next road starts from
        // the same bar states.
        ClickButton(IDR_BAR_DISPLAY, ID_DISPLAY_GRID);
        Command(ID_TOOL_SELECT);
    }
}

TEST_F(ViewCommandStatesTest, GreyedCommandsGivenByKeyMenuOrButtonChangeNothing)
{
    // The pressed keys are copied into the returned action. It puts the frame in front and focus
    // on the view first, so the keys reach the view. One key is pressed alone; two are pressed as
    // a combination.
    auto keys = [this](std::initializer_list<WORD> pressed) {
        std::vector<WORD> held(pressed);
        return [this, held] {
            ::SetForegroundWindow(m_pFrame->m_hWnd);
            m_pView->SetFocus();
            Pump();
            if (held.size() == 1)
                PressKey(held[0]);
            else
                PressKeys({held[0], held[1]});
        };
    };
    // The command is posted like a menu choice, so the frame's own command routing decides whether
    // a greyed command runs.
    auto menu = [this](UINT nCommand) { return [this, nCommand] { m_pFrame->PostMessage(WM_COMMAND, nCommand, 0); }; };
    auto button = [this](UINT nBarID, UINT nCommand) {
        return [this, nBarID, nCommand] {
            EXPECT_FALSE(ButtonEnabled(nBarID, nCommand)) << "the button reads greyed";
            // The click must land, since the button is on its bar, yet change nothing.
            EXPECT_TRUE(ClickButton(nBarID, nCommand)) << "the button is on its bar";
        };
    };
    // A fresh one each time, so that a row that wrongly ran leaves the next row its own run line.
    int nRunLines = 0;
    // Row n draws at y 100 + 20*n: 100, 120, 140 and on.
    auto runLine = [&] { DrawRunLine(m_pView, CPoint(150, 100 + 20 * nRunLines++)); };
    auto selectNothing = [this] {
        Command(ID_TOOL_SELECT);
        CancelOtherObjSelected_Draw(&Context(m_pView));
        Pump();
    };
    struct Case
    {
        const char* pszName;
        std::function<void()> prepare;
        UINT nCommand;
        std::function<void()> give;
    } cases[] = {
        {"Shift+M on a run line", runLine, ID_STITCHTYPE_TATAMI, keys({VK_SHIFT, 'M'})},
        {"U on a run line", runLine, ID_EFFECT_UNDERLAY, keys({'U'})},
        {"榻榻米 from the menu on a run line", runLine, ID_STITCHTYPE_TATAMI, menu(ID_STITCHTYPE_TATAMI)},
        {"自动下缝 from the menu on a run line", runLine, ID_EFFECT_UNDERLAY, menu(ID_EFFECT_UNDERLAY)},
        {"榻榻米's button on a run line", runLine, ID_STITCHTYPE_TATAMI, button(IDR_BAR_STITCHTYPE, ID_STITCHTYPE_TATAMI)},
        {"自动下缝's button on a run line", runLine, ID_EFFECT_UNDERLAY, button(IDR_BAR_EFFECT, ID_EFFECT_UNDERLAY)},
        {"锁定 with nothing selected", selectNothing, ID_ARRANGE_LOCK, menu(ID_ARRANGE_LOCK)},
        {"左对齐 with nothing selected", selectNothing, ID_ALIGN_LEFT, menu(ID_ALIGN_LEFT)},
        {"左对齐's button with nothing selected", [] {}, ID_ALIGN_LEFT, button(IDR_BAR_ALIGN, ID_ALIGN_LEFT)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        c.prepare();
        IdleUpdate();
        // The case only tests something if the command's update state is disabled after the
        // preparation.
        ASSERT_FALSE(StateOf(c.nCommand).bEnabled) << "the command is greyed here";
        const Snapshot before = Take();
        // The snapshot is taken after the idle update and before the command. A pump and an idle
        // update follow, so anything the command queued or changed shows in the second snapshot.
        c.give();
        Pump();
        IdleUpdate();
        ExpectSame(before, Take());
    }
}
