// The view's object property sheet and stitch-type buttons: the pages by object kind, the ways a user opens the
// sheet, what OK and Cancel leave in the selection and the defaults, the fill page's 效果, and the stitch-type
// bar's enables, checks, keys, page messages and right click.
#include "AppMessages.h"
#include "EngineMessages.h"
#include "EffectsIds.h"
#include "Figora.h"
#include "PropBarIds.h"
#include "SheetsIds.h"
#include "StitchesIds.h"
#include "ViewSheetsFixture.h"
#include "resource.h"

#include <string>
#include <vector>

namespace
{
const UINT STITCH_BUTTONS[] = {ID_STITCHTYPE_SATIN,   ID_STITCHTYPE_TATAMI,  ID_STITCHTYPE_E,
                               ID_STITCHTYPE_OUTLINE, ID_STITCHTYPE_GRID,    ID_STITCHTYPE_MOTIF,
                               ID_STITCHTYPE_TEXTURE, ID_STITCHTYPE_STRAIGHT, ID_STITCHTYPE_TOWEL};

// Each test gets its own view from NewView; the helpers below open the object sheet through
// RunObjectSheet and read back the view's working records and the selection.
class ViewSheetsTest : public ViewSheetsFixture
{
protected:
    void SetUp() override
    {
        // The fixture's own setup runs before a view is asked for, and the fatal assertion after
        // it keeps a test body from running without a view.
        ViewSheetsFixture::SetUp();
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
    }

    // The titles of the sheet the command opens (Cancel closes it); empty when none opened.
    std::vector<std::wstring> TabsOf(const std::function<void()>& command)
    {
        // Stays empty when the sheet callback never runs, so a command that opens no sheet
        // compares equal to an empty list.
        std::vector<std::wstring> tabs;
        RunObjectSheet(command, [&](CObjParaSheet& sheet) {
            tabs = SheetTabTitles(sheet);
            // Cancel, so neither the selection nor the defaults change between cases that share
            // the view.
            Click(SheetButton(sheet, IDCANCEL));
        });
        return tabs;
    }
    std::vector<std::wstring> Tabs()
    {
        return TabsOf([this] { m_pView->SendMessage(WM_COMMAND, ID_OBJECT_PROPERTIES, 0); });
    }

    // Sent as WM_COMMAND with a zero lParam, so the view sees it as a menu command with no control
    // behind it.
    void Command(UINT nID) { m_pView->SendMessage(WM_COMMAND, nID, 0); }
    STITCH_FILL SelectedFill()
    {
        // The out-parameters are filled by GetObjProperty_Draw; only the fill is returned.
        int nType = -1;
        DRAW_STATE state;
        STITCH_FILL fill;
        STITCH_EFFECT effect;
        // EXPECT rather than ASSERT: a failed read is recorded but the function still returns the
        // fill, which may then be unset.
        EXPECT_TRUE(GetObjProperty_Draw(&Context(m_pView), nType, state, fill, effect));
        return fill;
    }

    // Set in SetUp and not owned by the fixture.
    CTessaloomView* m_pView = nullptr;
};
}  // namespace

TEST_F(ViewSheetsTest, TheObjectKindDecidesThePages)
{
    const std::vector<std::wstring> NONE;
    struct Case
    {
        const char* pszWhat;
        UINT nTool;  // with nothing selected; 0: the select tool
        std::vector<std::wstring> tabs;
    } cases[] = {
        {"compound fill tool", ID_TOOL_COMPOUND_FILL, {L"连接线", L"针法", L"特殊"}},
        {"rectangle tool: no page, no sheet", ID_TOOL_RECTANGLE, NONE},
        {"star tool", ID_TOOL_STAR, {L"连接线", L"特殊"}},
        {"manual stitches", ID_TOOL_MANUAL_STITCH, {L"连接线"}},
        {"text: the lettering on the special page", ID_TOOL_TEXT, {L"连接线", L"针法", L"特殊"}},
        {"double edge", ID_TOOL_DOUBLE_SIDES, {L"连接线", L"针法"}},
        {"no tool", ID_TOOL_SELECT, {L"连接线", L"针法", L"特殊"}},
    };
    // The cases run in order on one view; each one switches tool first, so nothing is left over
    // from the case before.
    for (const Case& c : cases)
    {
        Command(c.nTool);
        EXPECT_EQ(c.tabs, Tabs()) << c.pszWhat;
    }
    // A selected rectangle: only the general page. A satin column: general, link and stitch type.
    Command(ID_TOOL_RECTANGLE);
    // The two clicks are the opposite corners, (100, 100) and (200, 160).
    Click(m_pView, CPoint(100, 100));
    Click(m_pView, CPoint(200, 160));
    // Ends the tool's input so that the rectangle becomes the selection the sheet is opened for.
    EndTool(m_pView);
    ASSERT_TRUE(HasSelection(m_pView));
    EXPECT_EQ(std::vector<std::wstring>{L"通用"}, Tabs());
    DrawSatinRails(m_pView, CPoint(120, 250));
    EXPECT_EQ((std::vector<std::wstring>{L"通用", L"连接线", L"针法"}), Tabs());
    // Busy, or in the middle of an input: nothing.
    Context(m_pView).nBusy = 2;
    // With nBusy nonzero no sheet opens at all, so the list stays empty.
    EXPECT_EQ(NONE, Tabs());
    // Put back so that the view is not left busy.
    Context(m_pView).nBusy = 0;
}

TEST_F(ViewSheetsTest, KeyMenuAndPropertyBarOpenTheSheet)
{
    Command(ID_TOOL_SELECT);
    const std::vector<std::wstring> ALL = {L"连接线", L"针法", L"特殊"};
    // Key A through the frame's shortcuts.
    EXPECT_EQ(ALL, TabsOf([this] {
                  // The key is posted rather than sent so that it goes through the message loop,
                  // where the frame's shortcuts can translate it; Pump then delivers it.
                  m_pView->SetFocus();
                  ::PostMessageW(m_pView->m_hWnd, WM_KEYDOWN, 'A', 0);
                  Pump();
              }));
    // The property bar's button, as a click reports it.
    CWnd* pButton = m_pFrame->GetTopToolbar().GetDlgItem(IDC_PROPBAR_PROPERTIES);
    ASSERT_NE(nullptr, pButton);
    // Runs the bars' update pass so the button's enabled state reflects the current view.
    UpdateBars();
    EXPECT_TRUE(pButton->IsWindowEnabled());
    // A nonzero BM_GETIMAGE result shows that the button carries a bitmap.
    EXPECT_NE(nullptr, reinterpret_cast<HBITMAP>(pButton->SendMessage(BM_GETIMAGE, IMAGE_BITMAP)));
    // BM_CLICK makes the button send its notification exactly as a mouse click would.
    EXPECT_EQ(ALL, TabsOf([pButton] { pButton->SendMessage(BM_CLICK); }));
    // The design window's object menu with nothing selected and nothing copied: its one item.
    ClearSystemClipboard();
    // visit collects the ids of the menu items shown, and nChoose = 0 picks the first of them.
    MenuVisit visit;
    visit.nChoose = 0;
    std::vector<std::wstring> tabs;
    {
        // The dismisser is only active inside this block, so it is gone before the checks below.
        CMenuDismisser menus(visit);
        tabs = TabsOf([this] {
            m_pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(300, 300));
            Pump();
        });
    }
    // Asserted so that ids[0] is never read from an empty list.
    ASSERT_FALSE(visit.ids.empty());
    EXPECT_EQ(UINT(ID_OBJECT_PROPERTIES), visit.ids[0]);
    EXPECT_EQ(ALL, tabs);
}

TEST_F(ViewSheetsTest, OkRestitchesTheSelectionAndCancelChangesNothing)
{
    DrawSatinRails(m_pView, CPoint(120, 120), 300, 60);
    ASSERT_EQ(ObjectKind::TYPE_SATIN_RAILS, m_pView->WorkingObjectType());
    MYCDC& dc = Context(m_pView);
    const int nBefore = dc.nStitchCount;
    const STITCH_FILL defaultsBefore = *dc.pDefStitchFill;
    // Returns what RunObjectSheet returns, which the asserts below expect to be true when the
    // sheet opened; nButton picks OK or Cancel.
    auto setSpacing = [&](const wchar_t* pszSpacing, int nButton) {
        return RunObjectSheet(m_pView, [&](CObjParaSheet& sheet) {
            // Index 2 is 针法, since a selected satin column shows 通用, 连接线 and 针法.
            sheet.SetActivePage(2);
            Pump();
            CStitchSatinDlg& satin = sheet.m_pageFillStitch.m_pageSatin;
            // Focus moves to the field before its text changes, as it would when a user types.
            satin.m_fields.Edit(IDC_SATIN_SPACING).SetFocus();
            satin.m_fields.Edit(IDC_SATIN_SPACING).SetWindowText(pszSpacing);
            Click(SheetButton(sheet, nButton));
        });
    };
    ASSERT_TRUE(setSpacing(L"1.20", IDCANCEL));
    EXPECT_EQ(nBefore, dc.nStitchCount);
    // 0.4 is the spacing the column was drawn with, so Cancel must leave it at that value.
    EXPECT_EQ(0.4, SelectedFill().satin.dSpacing);
    EXPECT_EQ(0.4, m_pView->WorkingFill().satin.dSpacing) << "the working record too";
    // Passes unless the object is flagged modified and its stitch count changed as well.
    EXPECT_FALSE(GetObjModifiedFlag(&dc) && nBefore != dc.nStitchCount);
    // Going from 0.4 to 0.8 spaces the satin stitches further apart, hence the lower count
    // expected below.
    ASSERT_TRUE(setSpacing(L"0.80", IDOK));
    EXPECT_EQ(0.8, SelectedFill().satin.dSpacing);
    EXPECT_LT(dc.nStitchCount, nBefore);
    EXPECT_EQ(defaultsBefore.satin.dSpacing, dc.pDefStitchFill->satin.dSpacing) << "the defaults stay";

    // Nothing selected: OK changes the defaults, the chosen stitch type included.
    Command(ID_TOOL_SELECT);
    CancelOtherObjSelected_Draw(&dc);
    // Tells the view that the selection changed after it was cleared directly.
    m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    ASSERT_FALSE(HasSelection(m_pView));
    ASSERT_TRUE(RunObjectSheet(m_pView, [&](CObjParaSheet& sheet) {
        // With nothing selected the tabs are 连接线, 针法 and 特殊, so index 1 is 针法.
        sheet.SetActivePage(1);
        Pump();
        // Entry 2 is the one expected to give CODE_TATAMI in the defaults below.
        Choose(sheet.m_pageFillStitch.m_listStitchType, 2);
        Click(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(STITCH_FILL::CODE_TATAMI, dc.pDefStitchFill->byStitchType);
    EXPECT_TRUE(ToolButtonChecked(m_pView, CTessaloomView::BUTTON_TATAMI)) << "the tatami button follows";
}

TEST_F(ViewSheetsTest, EffectsFromTheFillPageShowTheChosenTypesPages)
{
    DrawCompoundFill(m_pView, CPoint(150, 150), CSize(240, 180));
    ASSERT_EQ(ObjectKind::TYPE_FILL, m_pView->WorkingObjectType());
    // A new compound fill starts as tatami, the code the working record must keep throughout the
    // test.
    const BYTE byCode = m_pView->WorkingFill().byStitchType;
    ASSERT_EQ(STITCH_FILL::CODE_TATAMI, byCode);
    std::vector<std::vector<std::wstring>> effectTabs;
    int nEffectSheets = 0;
    bool bCodeKept = false;
    ASSERT_TRUE(RunObjectSheet(
        [this] { m_pView->SendMessage(WM_COMMAND, ID_OBJECT_PROPERTIES, 0); },
        [&](CObjParaSheet& sheet) {
            sheet.SetActivePage(2);
            Pump();
            CFillStitch& host = sheet.m_pageFillStitch;
            // Entry 2, then entry 0: the first effect sheet is expected to show the E-stitch
            // pages, the second the satin pages.
            for (int nEntry : {2, 0})
            {
                Choose(host.m_listStitchType, nEntry);
                Click(host.GetDlgItem(IDC_FILL_STITCH_EFFECTS)->m_hWnd);
                // Read right after each 效果 click, while the object sheet is still open.
                bCodeKept = m_pView->WorkingFill().byStitchType == byCode;
            }
            Click(SheetButton(sheet, IDCANCEL));
        },
        [&](CEffectSheet& effects) {
            // This third callback runs each time an effect sheet opens, nested inside the object
            // sheet's callback.
            ++nEffectSheets;
            effectTabs.push_back(SheetTabTitles(effects));
            effects.SetActivePage(&effects.m_pageAutoJump);
            // Turning auto jump on and pressing OK puts a change into the effect that the object
            // sheet's Cancel must then undo.
            effects.m_pageAutoJump.GetDlgItem(IDC_AUTOJUMP_ON)->SendMessage(BM_CLICK);
            Click(SheetButton(effects, IDOK));
        }));
    EXPECT_EQ(2, nEffectSheets);
    ASSERT_EQ(2u, effectTabs.size());
    EXPECT_EQ((std::vector<std::wstring>{L"自动跳针", L"亮片", L"镶钻"}), effectTabs[0]) << "E-stitch on a compound fill";
    EXPECT_EQ((std::vector<std::wstring>{L"自动跳针", L"短针步", L"收缩补偿", L"自动下缝", L"锯齿边线", L"渐变填充", L"亮片",
                                         L"镶钻"}),
              effectTabs[1])
        << "satin on a compound fill";
    EXPECT_TRUE(bCodeKept) << "the working code is the object's while the effect sheet is up and after";
    EXPECT_EQ(byCode, m_pView->WorkingFill().byStitchType);
    EXPECT_EQ(SelectedEffect(m_pView).autoJump.bOn, m_pView->WorkingEffect().autoJump.bOn)
        << "the object sheet's Cancel gives back what its 效果 changed";
}

TEST_F(ViewSheetsTest, StitchTypeButtonsFollowTheObjectType)
{
    struct Case
    {
        int nObjType;
        int nCode;
        std::vector<UINT> enabled;
    } cases[] = {
        {-1, 3, std::vector<UINT>(std::begin(STITCH_BUTTONS), std::end(STITCH_BUTTONS))},
        {0, 2, {}},
        {5, 4, {ID_STITCHTYPE_SATIN, ID_STITCHTYPE_TATAMI, ID_STITCHTYPE_E, ID_STITCHTYPE_GRID, ID_STITCHTYPE_MOTIF,
                ID_STITCHTYPE_TEXTURE, ID_STITCHTYPE_TOWEL}},
        {6, 4, {ID_STITCHTYPE_SATIN, ID_STITCHTYPE_TATAMI, ID_STITCHTYPE_E, ID_STITCHTYPE_GRID, ID_STITCHTYPE_MOTIF,
                ID_STITCHTYPE_TEXTURE, ID_STITCHTYPE_TOWEL}},
    };
    for (const Case& c : cases)
    {
        // With nothing selected, the working record alone decides the bar's state.
        ASSERT_FALSE(HasSelection(m_pView));
        SetWorkingCode(m_pView, c.nObjType, c.nCode);
        ShowWorkingRecords(m_pView);
        // The update pass must run after the record changes, or the enables would still show the
        // previous case.
        UpdateBars();
        std::vector<UINT> enabled;
        // Collected in STITCH_BUTTONS order, so each expected list has to follow that order for
        // the vectors to compare equal.
        for (UINT nID : STITCH_BUTTONS)
            if (IsButtonEnabled(IDR_BAR_STITCHTYPE, nID))
                enabled.push_back(nID);
        EXPECT_EQ(c.enabled, enabled) << "object type " << c.nObjType;
    }
    // Type -1 with satin: every effect button that has a command.
    SetWorkingCode(m_pView, ObjectKind::TYPE_NONE, STITCH_FILL::CODE_SATIN);
    ShowWorkingRecords(m_pView);
    UpdateBars();
    // This loop counts on the effect command ids running in one contiguous range from
    // ID_EFFECT_AUTO_JUMP to ID_EFFECT_GRADIENT.
    for (UINT nID = ID_EFFECT_AUTO_JUMP; nID <= ID_EFFECT_GRADIENT; ++nID)
        EXPECT_TRUE(IsButtonEnabled(IDR_BAR_EFFECT, nID)) << nID;
    EXPECT_TRUE(IsButtonChecked(IDR_BAR_STITCHTYPE, ID_STITCHTYPE_SATIN));
}

TEST_F(ViewSheetsTest, AButtonSetsTheStitchTypeAndShowsItsBarPage)
{
    MYCDC& dc = Context(m_pView);
    struct Case
    {
        int nObjType;
        UINT nButton;  // 0: the key instead
        WORD wKey;
        int nOffsetType;
        int nCode;
        int nMode;  // -1: no page message
        int nSubMode;
    } cases[] = {
        {5, ID_STITCHTYPE_TATAMI, 0, 1, STITCH_FILL::CODE_TATAMI, 4, 2},
        {6, ID_STITCHTYPE_TOWEL, 0, 0, STITCH_FILL::CODE_TOWEL, 4, 8},
        {9, ID_STITCHTYPE_TEXTURE, 0, 0, STITCH_FILL::CODE_TEXTURE, 8, 6},
        {16, ID_STITCHTYPE_E, 0, 0, STITCH_FILL::CODE_ECHAR, 6, 1},
        {1, ID_STITCHTYPE_MOTIF, 0, 0, STITCH_FILL::CODE_MOTIF, 2, 1},
        {-1, ID_STITCHTYPE_TATAMI, 0, 3, STITCH_FILL::CODE_TATAMI, -1, 0},
        {-1, 0, 'I', 0, STITCH_FILL::CODE_SATIN, 0, 1},
        {-1, 0, 'M', 0, STITCH_FILL::CODE_TATAMI, 0, 2},
        {-1, 0, 'E', 0, STITCH_FILL::CODE_ECHAR, 0, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "object type " << c.nObjType << ", code " << c.nCode);
        ASSERT_FALSE(HasSelection(m_pView));
        // Each case starts from the run code and its own offset type, so the click or key is the
        // only thing that sets the new code.
        ChangeWorkingRecords(m_pView, c.nObjType, [&c](STITCH_FILL& fill, STITCH_EFFECT&) {
            fill.byStitchType = STITCH_FILL::CODE_RUN;
            fill.tatami.byOffsetType = static_cast<BYTE>(c.nOffsetType);
        });
        ShowWorkingRecords(m_pView);
        UpdateBars();
        // A copy of the defaults with only the code byte replaced, which is all the click or key
        // may change.
        STITCH_FILL expected = *dc.pDefStitchFill;
        expected.byStitchType = static_cast<BYTE>(c.nCode);
        MessageSequence messages;
        // When nMode is negative the sequence stays empty, so Matches then requires that no
        // WM_PROPBAR_PAGE reached the frame.
        if (c.nMode >= 0)
            messages.push_back({WM_PROPBAR_PAGE, Msg::Sent | Msg::WParam | Msg::LParam, static_cast<WPARAM>(c.nMode),
                                c.nSubMode});
        {
            // Records only WM_PROPBAR_PAGE at the frame, and only within this block.
            CMessageRecorder frame(m_pFrame->m_hWnd, {WM_PROPBAR_PAGE});
            if (c.nButton != 0)
            {
                LeftClickButton(IDR_BAR_STITCHTYPE, c.nButton);
            }
            else
            {
                BYTE keys[256] = {};
                ::GetKeyboardState(keys);
                // The high bit 0x80 marks Shift as held, so the view sees Shift plus the letter.
                keys[VK_SHIFT] = 0x80;
                ::SetKeyboardState(keys);
                m_pView->SetFocus();
                ::PostMessageW(m_pView->m_hWnd, WM_KEYDOWN, c.wKey, 0);
                Pump();
                // Shift is released again so that later input is not shifted.
                keys[VK_SHIFT] = 0;
                ::SetKeyboardState(keys);
            }
            EXPECT_TRUE(frame.Matches(messages));
        }
        EXPECT_EQ(c.nCode, m_pView->WorkingFill().byStitchType);
        // Only the default's code byte changed.
        EXPECT_EQ(expected.byStitchType, dc.pDefStitchFill->byStitchType);
        EXPECT_EQ(expected.satin.dSpacing, dc.pDefStitchFill->satin.dSpacing);
        EXPECT_EQ(expected.tatami.byOffsetType, dc.pDefStitchFill->tatami.byOffsetType);
    }
}

TEST_F(ViewSheetsTest, RightClickOnTatamiOpensTheSheetOnItsPage)
{
    DrawCompoundFill(m_pView, CPoint(150, 150), CSize(240, 180));
    // Setting satin first means a tatami entry in the list can only come from the right click.
    Command(ID_STITCHTYPE_SATIN);  // the fill's own stitch type is not the one asked for below
    UpdateBars();
    int nActive = -1;
    CString strChosen;
    ASSERT_TRUE(RunObjectSheet([this] { RightClickButton(IDR_BAR_STITCHTYPE, ID_STITCHTYPE_TATAMI); },
                               [&](CObjParaSheet& sheet) {
                                   nActive = sheet.GetActiveIndex();
                                   CComboBox& list = sheet.m_pageFillStitch.m_listStitchType;
                                   // Guarded so that strChosen stays empty when the list has no
                                   // window or nothing is selected.
                                   if (list.GetSafeHwnd() != nullptr && list.GetCurSel() >= 0)
                                       list.GetLBText(list.GetCurSel(), strChosen);
                                   Click(SheetButton(sheet, IDCANCEL));
                               }));
    // Index 2 is the fill's 针法 page.
    EXPECT_EQ(2, nActive);
    EXPECT_EQ(CString(L"榻榻米"), strChosen);

    int nPage = -1, nStitchType = -1;
    // False because opening the sheet consumed the pending request.
    EXPECT_FALSE(m_pView->ObjectSheetRequest(nPage, nStitchType)) << "the sheet took the request";

    // A remembered page beyond the sheet opens its first page.
    m_pView->SendMessage(WM_TOOL_PARAMS, 9, 9);
    ASSERT_TRUE(m_pView->ObjectSheetRequest(nPage, nStitchType));
    ASSERT_EQ(9, nPage);
    ASSERT_TRUE(RunObjectSheet(m_pView, [&](CObjParaSheet& sheet) {
        nActive = sheet.GetActiveIndex();
        Click(SheetButton(sheet, IDCANCEL));
    }));
    // The requested page 9 is past the sheet's last page, so the sheet opens at index 0.
    EXPECT_EQ(0, nActive);
    // Cleared again once the sheet has opened with it.
    EXPECT_FALSE(m_pView->ObjectSheetRequest(nPage, nStitchType));
}
