// The view's stitch effects: the effect sheet by stitch type and object type (driven through the modal hook and
// read back from the working record and the engine), the effect buttons and the check and enable tables, and
// every numeric field of the pages out of range.
#include "AppMessages.h"
#include "EffectsIds.h"
#include "EngineMessages.h"
#include "FieldRefusal.h"
#include "Figora.h"
#include "Needlora.h"
#include "ViewEffectsFixture.h"
#include "resource.h"

namespace
{
// The ten page titles in the order the sheet shows them when every page applies: auto jump, short
// stitch, compensation, underlay, smart corner, sawtooth, gradient, flexible split, sequins,
// rhinestones. The tests use these positions as page indices, so 3 is the underlay page, 4 the
// smart-corner page and 5 the sawtooth page. The satin with nothing selected and the centre-line
// satin must show exactly this list.
const std::vector<std::wstring> ALL_TEN = {L"自动跳针", L"短针步",   L"收缩补偿", L"自动下缝", L"智能拐角",
                                           L"锯齿边线", L"渐变填充", L"柔性分割", L"亮片",     L"镶钻"};

// Each test gets a fresh view from NewView. The helpers put that view into a known working state
// before the effect sheet or the buttons are driven.
class ViewEffectsTest : public ViewEffectsFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so the fixture's frame exists before NewView builds a view in
        // it.
        ViewEffectsFixture::SetUp();
        m_pView = NewView();
        // A null view stops the test here, before any helper dereferences it.
        ASSERT_NE(m_pView, nullptr);
    }

    // The working state of "nothing selected" with the stitch type and object type given.
    void WorkOn(int nCode, int nObjType)
    {
        // Other objects are deselected, and then WM_DRAW_SELCHANGE lets the view see the empty
        // selection. Only after that is the working code set, so the code is applied to the
        // nothing-selected state that the assert confirms.
        CancelOtherObjSelected_Draw(&Context(m_pView));
        m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
        ASSERT_FALSE(HasSelection(m_pView));
        // SetWorkingCode takes the object type first and the stitch code second, the reverse of
        // WorkOn's parameter order.
        SetWorkingCode(m_pView, nObjType, nCode);
    }

    // The checks of buttons nFirst up to nEnd.
    std::vector<int> Checks(int nFirst, int nEnd) const
    {
        // Buttons are read over the half-open range from nFirst up to but not including nEnd, as 1
        // for checked and 0 for not. For example, Checks(9, 15) gives six entries for the buttons
        // 9 to 14, and the result compares directly with a vector<int> literal.
        std::vector<int> checks;
        for (int i = nFirst; i < nEnd; ++i)
            checks.push_back(ToolButtonChecked(m_pView, i) ? 1 : 0);
        return checks;
    }

    // Set in SetUp and used by every helper and test; it is null only before SetUp has run.
    CTessaloomView* m_pView = nullptr;
};

// Whether command 33064 is enabled, as a menu or bar would ask.
class CEnableProbe : public CCmdUI
{
public:
    // m_nID is the command id that CCmdUI::DoUpdate routes to the view's update handler.
    explicit CEnableProbe(UINT nID) { m_nID = nID; }
    void Enable(BOOL bOn) override
    {
        // The base call still runs, so DoUpdate sees that Enable was called and does not apply its
        // own default for a command without a handler.
        CCmdUI::Enable(bOn);
        m_bEnabled = bOn;
    }
    // Starts TRUE, so the probe reads disabled only if something called Enable(FALSE).
    BOOL m_bEnabled = TRUE;
};
}  // namespace

TEST_F(ViewEffectsTest, NothingSelectedChangesOnlyTheDefaultsAndTheNextSatinCarriesThem)
{
    // A reference to the view's drawing context, which holds the default fill and effect records.
    MYCDC& dc = Context(m_pView);
    WorkOn(STITCH_FILL::CODE_SATIN, ObjectKind::TYPE_NONE);
    // The fill is copied so the test can show that the sheet leaves the default stitch type alone.
    const STITCH_FILL fillBefore = *dc.pDefStitchFill;
    std::vector<std::wstring> tabs;
    // RunEffectSheet drives the modal sheet through the given lambda and returns whether a sheet
    // opened. It returns false for a greyed command, as the test on stitch types without effect
    // pages shows.
    ASSERT_TRUE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) {
        tabs = SheetTabTitles(sheet);
        // Page 3 is underlay and page 4 is smart corner. Each on box is clicked once, so each
        // switch goes from off to on, which is what the later expectations of 1 require.
        sheet.SetActivePage(3);
        sheet.m_pageUnderlay.GetDlgItem(IDC_UNDERLAY_ON)->SendMessage(BM_CLICK);
        sheet.SetActivePage(4);
        sheet.m_pageAngle.GetDlgItem(IDC_ANGLE_ON)->SendMessage(BM_CLICK);
        Click(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(ALL_TEN, tabs);
    EXPECT_EQ(1, dc.pDefStitchEffect->underlay.bOn);
    EXPECT_EQ(1, dc.pDefStitchEffect->corner.bOn) << "a page the user saw stores, with nothing selected too";
    EXPECT_EQ(fillBefore.byStitchType, dc.pDefStitchFill->byStitchType);
    EXPECT_TRUE(ToolButtonChecked(m_pView, CTessaloomView::EFFECT_UNDERLAY)) << "the underlay button follows";

    // A column drawn after OK takes the changed defaults, so its own record has the underlay
    // switch on.
    DrawSatinRails(m_pView, CPoint(120, 120));
    ASSERT_TRUE(HasSelection(m_pView));
    EXPECT_EQ(1, SelectedEffect(m_pView).underlay.bOn);
}

TEST_F(ViewEffectsTest, ASelectedColumnIsStitchedAgainAndItsCornerRecordUntouched)
{
    DrawSatinRails(m_pView, CPoint(120, 120));
    ASSERT_TRUE(HasSelection(m_pView));
    ASSERT_EQ(ObjectKind::TYPE_SATIN_RAILS, m_pView->WorkingObjectType());
    MYCDC& dc = Context(m_pView);
    // The satin-rails sheet has no smart-corner tab (see the nine titles below), so the corner
    // sub-record is snapshotted to show that OK does not write it.
    const EFFECT_CORNER cornerBefore = SelectedEffect(m_pView).corner;
    const STITCH_EFFECT defaultsBefore = *dc.pDefStitchEffect;
    std::vector<std::wstring> tabs;
    ASSERT_TRUE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) {
        tabs = SheetTabTitles(sheet);
        sheet.SetActivePage(2);
        sheet.m_pageCompensate.GetDlgItem(IDC_COMPENSATE_ON)->SendMessage(BM_CLICK);
        // The value field takes the focus before its text is set, as it would when a user types
        // into it.
        sheet.m_pageCompensate.m_fields.Edit(IDC_COMPENSATE_VALUE).SetFocus();
        sheet.m_pageCompensate.m_fields.Edit(IDC_COMPENSATE_VALUE).SetWindowText(L"0.5");
        Click(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ((std::vector<std::wstring>{L"自动跳针", L"短针步", L"收缩补偿", L"自动下缝", L"锯齿边线", L"渐变填充",
                                         L"柔性分割", L"亮片", L"镶钻"}),
              tabs);
    const STITCH_EFFECT after = SelectedEffect(m_pView);
    EXPECT_EQ(1, after.compensate.bOn);
    // 0.5 is exact in binary, so an exact comparison of the stored double is sound.
    EXPECT_EQ(0.5, after.compensate.dValue);
    EXPECT_EQ(cornerBefore.bOn, after.corner.bOn);
    EXPECT_EQ(cornerBefore.dMaxLength, after.corner.dMaxLength);
    EXPECT_EQ(defaultsBefore.compensate.bOn, dc.pDefStitchEffect->compensate.bOn) << "the defaults stay";
    // The flag is read from the context. OK on a selected object sets it, whereas with nothing
    // selected only the defaults change.
    EXPECT_TRUE(GetObjModifiedFlag(&dc)) << "the column was stitched again";
}

TEST_F(ViewEffectsTest, PagesNotLoadedKeepTheirSubRecords)
{
    // A manual-stitch object of the run code: only the auto-jump page, and sequins, rhinestones and flexible
    // split keep what they held.
    WorkOn(STITCH_FILL::CODE_RUN, ObjectKind::TYPE_MANUAL);
    // ChangeWorkingRecords edits the working records of the given object type. Auto jump is set
    // off so that the single click in the sheet turns it on, and the other values are distinct
    // markers that only an untouched sub-record keeps.
    ChangeWorkingRecords(m_pView, ObjectKind::TYPE_MANUAL, [](STITCH_FILL&, STITCH_EFFECT& e) {
        e.sequin.dMinStitch = 5.5;
        e.sequin.bOn = 1;
        e.rhinestone.bOn = 1;
        e.texture.byType = 3;
        e.texture.dSizeX = 12.5;
        e.autoJump.bOn = 0;
    });
    // A reference, not a copy, so the checks after the sheet closes read what OK stored.
    const STITCH_EFFECT& effect = m_pView->WorkingEffect();
    std::vector<std::wstring> tabs;
    ASSERT_TRUE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) {
        tabs = SheetTabTitles(sheet);
        sheet.m_pageAutoJump.GetDlgItem(IDC_AUTOJUMP_ON)->SendMessage(BM_CLICK);
        Click(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ((std::vector<std::wstring>{L"自动跳针"}), tabs);
    EXPECT_EQ(1, effect.autoJump.bOn);
    EXPECT_EQ(5.5, effect.sequin.dMinStitch);
    EXPECT_EQ(1, effect.sequin.bOn);
    EXPECT_EQ(1, effect.rhinestone.bOn);
    EXPECT_EQ(3, effect.texture.byType);
    EXPECT_EQ(12.5, effect.texture.dSizeX);

    // A motif object keeps its distortion points.
    WorkOn(STITCH_FILL::CODE_MOTIF, ObjectKind::TYPE_RUN_LINE);
    ChangeWorkingRecords(m_pView, ObjectKind::TYPE_RUN_LINE, [](STITCH_FILL&, STITCH_EFFECT& e) {
        e.sphere.bOn = 1;
        // One point is added, so a sheet that rebuilt the list would change its count of 1 or its
        // head x of 3.0.
        e.sphere.lstPoint.AddTail(su_dPOINT{3.0, 4.0});
    });
    ASSERT_TRUE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) {
        tabs = SheetTabTitles(sheet);
        Click(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ((std::vector<std::wstring>{L"自动跳针"}), tabs);
    EXPECT_EQ(1, effect.sphere.bOn);
    ASSERT_EQ(1, effect.sphere.lstPoint.GetCount());
    EXPECT_EQ(3.0, effect.sphere.lstPoint.GetHead().x);
}

TEST_F(ViewEffectsTest, ContourShowsFourPagesAndMovesTheRememberedPage)
{
    WorkOn(STITCH_FILL::CODE_CONTOUR, ObjectKind::TYPE_FILL);
    // The asserts pin the remembered page each message leaves: wParam 6 gives page 5, which is
    // sawtooth in the full list.
    m_pView->SendMessage(WM_TOOL_PARAMS, 6, 0);
    ASSERT_EQ(5, m_pView->EffectSheetPage());
    const STITCH_EFFECT& effect = m_pView->WorkingEffect();
    const STITCH_EFFECT before = effect;
    std::vector<std::wstring> tabs;
    int nOpenedOn = -1;
    ASSERT_TRUE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) {
        tabs = SheetTabTitles(sheet);
        nOpenedOn = sheet.GetActiveIndex();
        // The on box of each of the four contour pages is clicked in tab order, so each of the
        // four switches flips.
        for (int i = 0; i < 4; ++i)
        {
            sheet.SetActivePage(i);
            // The ids follow the contour sheet's tab order: auto jump, short, compensation,
            // sawtooth.
            const int ON_BOXES[] = {IDC_AUTOJUMP_ON, IDC_SHORT_ON, IDC_COMPENSATE_ON, IDC_SAWTOOTH_ON};
            sheet.GetActivePage()->GetDlgItem(ON_BOXES[i])->SendMessage(BM_CLICK);
        }
        Click(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ((std::vector<std::wstring>{L"自动跳针", L"短针步", L"收缩补偿", L"锯齿边线"}), tabs);
    // The remembered page 5, sawtooth, is the contour sheet's fourth tab, so the sheet opens on
    // index 3, and the view then remembers 3.
    EXPECT_EQ(3, nOpenedOn);
    EXPECT_EQ(3, m_pView->EffectSheetPage()) << "the view keeps the moved page";
    EXPECT_NE(before.autoJump.bOn, effect.autoJump.bOn);
    EXPECT_NE(before.shortStitch.bOn, effect.shortStitch.bOn);
    EXPECT_NE(before.compensate.bOn, effect.compensate.bOn);
    EXPECT_NE(before.sawtooth.bOn, effect.sawtooth.bOn);
    // Underlay has no tab here, so its switch must not flip.
    EXPECT_EQ(before.underlay.bOn, effect.underlay.bOn);

    // A remembered page beyond the sheet's tabs opens the first.
    WorkOn(STITCH_FILL::CODE_LINE, ObjectKind::TYPE_FILL_INNER);
    // wParam 8 leaves page 6. The line code on a run line shows fewer tabs than that, so the sheet
    // that opens next must fall back to the first tab.
    m_pView->SendMessage(WM_TOOL_PARAMS, 8, 0);
    ASSERT_EQ(6, m_pView->EffectSheetPage());
    WorkOn(STITCH_FILL::CODE_LINE, ObjectKind::TYPE_RUN_LINE);
    ASSERT_TRUE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) {
        nOpenedOn = sheet.GetActiveIndex();
        Click(SheetButton(sheet, IDCANCEL));
    }));
    EXPECT_EQ(0, nOpenedOn);
}

TEST_F(ViewEffectsTest, StitchTypesWithoutEffectPagesGreyTheCommand)
{
    // These stitch codes, with no object type, have no effect pages. For each one the command must
    // read disabled and the sheet must not open at all.
    for (int nCode : {0, 14, 15})
    {
        WorkOn(nCode, -1);
        CEnableProbe probe(ID_STITCH_EFFECTS);
        // TRUE for bDisableIfNoHndler, so a command with no update handler would also read as
        // disabled.
        probe.DoUpdate(m_pView, TRUE);
        EXPECT_FALSE(probe.m_bEnabled) << nCode;
        EXPECT_FALSE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) { Click(SheetButton(sheet, IDCANCEL)); }));
    }
    WorkOn(STITCH_FILL::CODE_SATIN, ObjectKind::TYPE_NONE);
    CEnableProbe probe(ID_STITCH_EFFECTS);
    probe.DoUpdate(m_pView, TRUE);
    EXPECT_TRUE(probe.m_bEnabled);
}

TEST_F(ViewEffectsTest, CancelStoresNothing)
{
    DrawSatinRails(m_pView, CPoint(120, 120));
    MYCDC& dc = Context(m_pView);
    // The flag is cleared first, so any restitching caused by Cancel would show up at the end.
    SetObjModifiedFlag(&dc, 0);
    const STITCH_EFFECT before = SelectedEffect(m_pView);
    ASSERT_TRUE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) {
        sheet.m_pageAutoJump.GetDlgItem(IDC_AUTOJUMP_ON)->SendMessage(BM_CLICK);
        sheet.SetActivePage(2);
        // A value is typed but never committed, because Cancel follows. The record's compensation
        // value must stay as it was.
        sheet.m_pageCompensate.m_fields.Edit(IDC_COMPENSATE_VALUE).SetWindowText(L"1.5");
        Click(SheetButton(sheet, IDCANCEL));
    }));
    EXPECT_EQ(before.autoJump.bOn, SelectedEffect(m_pView).autoJump.bOn);
    EXPECT_EQ(before.compensate.dValue, SelectedEffect(m_pView).compensate.dValue);
    EXPECT_EQ(before.autoJump.bOn, m_pView->WorkingEffect().autoJump.bOn);
    EXPECT_FALSE(GetObjModifiedFlag(&dc));
}

TEST_F(ViewEffectsTest, RightClickOnAnEffectButtonOpensItsPage)
{
    DrawSatinRails(m_pView, CPoint(120, 120));
    ASSERT_EQ(ObjectKind::TYPE_SATIN_RAILS, m_pView->WorkingObjectType());
    // The bars are refreshed before their enable state is read. The sawtooth button must be
    // enabled for a right click to open anything.
    UpdateBars();
    ASSERT_TRUE(IsButtonEnabled(IDR_BAR_EFFECT, ID_EFFECT_SAWTOOTH));
    std::wstring strOpened;
    int nOpenedOn = -1;
    // This overload first runs the opener, a right click on a bar button, and then drives the
    // sheet that the opener shows.
    ASSERT_TRUE(RunEffectSheet([&] { RightClickButton(IDR_BAR_EFFECT, ID_EFFECT_SAWTOOTH); },
                               [&](CEffectSheet& sheet) {
                                   nOpenedOn = sheet.GetActiveIndex();
                                   // The opened tab's title is read by its active index, so the
                                   // page is identified by name as well as by position.
                                   strOpened = SheetTabTitles(sheet)[nOpenedOn];
                                   Click(SheetButton(sheet, IDCANCEL));
                               }));
    EXPECT_EQ(4, nOpenedOn) << "without the smart-corner page the sawtooth page is the fifth";
    EXPECT_EQ(L"锯齿边线", strOpened);
}

TEST_F(ViewEffectsTest, RightClickOnTheSequinButtonOpensTheSequinTabOfARunLine)
{
    DrawRunLine(m_pView, CPoint(150, 150));
    ASSERT_TRUE(HasSelection(m_pView));
    ASSERT_EQ(ObjectKind::TYPE_RUN_LINE, m_pView->WorkingObjectType());
    UpdateBars();
    std::vector<std::wstring> tabs;
    int nOpenedOn = -1;
    ASSERT_TRUE(RunEffectSheet([&] { RightClickButton(IDR_BAR_EFFECT, ID_EFFECT_SEQUIN); },
                               [&](CEffectSheet& sheet) {
                                   tabs = SheetTabTitles(sheet);
                                   nOpenedOn = sheet.GetActiveIndex();
                                   CEffectSequin& page = sheet.m_pageSequin;
                                   // The scheme list is filled from the design's catalogue, which
                                   // holds 15 entries.
                                   EXPECT_EQ(15, page.m_listSchemes.GetCount()) << "the design's catalogue";
                                   Click(page.GetDlgItem(IDC_SEQUIN_ON)->m_hWnd);
                                   // The third scheme is selected and then added. With the scheme
                                   // that switching sequins on lists, the record ends with two
                                   // schemes, of 1 and 3 devices.
                                   Choose(page.m_listSchemes, 2);
                                   Click(page.GetDlgItem(IDC_SEQUIN_ADD)->m_hWnd);
                                   Click(SheetButton(sheet, IDOK));
                               }));
    EXPECT_EQ((std::vector<std::wstring>{L"自动跳针", L"亮片", L"镶钻"}), tabs);
    EXPECT_EQ(1, nOpenedOn) << "the sequin page, the eighth of all, is the run line's second";
    EXPECT_EQ(1, m_pView->EffectSheetPage());
    const STITCH_EFFECT effect = SelectedEffect(m_pView);
    EXPECT_EQ(1, effect.sequin.bOn);
    ASSERT_EQ(2, effect.sequin.lstScheme.GetCount()) << "A, listed as sequins come on, and the added AB";
    EXPECT_EQ(1, effect.sequin.lstScheme.GetHead()->nDevices);
    EXPECT_EQ(3, effect.sequin.lstScheme.GetTail()->nDevices);
    int nDrops = 0;
    const CList<STITCH_PT>& stitches = *Context(m_pView).pStitchList;
    for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr;)
        nDrops += get_pos_small(stitches.GetNext(pos)) == 11 ? 1 : 0;
    EXPECT_GT(nDrops, 0) << "the line is sewn with sequins";
}

TEST_F(ViewEffectsTest, EffectButtonsSwitchAndFollowTheSelection)
{
    DrawSatinRails(m_pView, CPoint(120, 120));
    UpdateBars();
    // These are the effects that are not mutually exclusive. On satin rails all of them are
    // enabled except smart corner, matching the missing corner tab.
    const UINT SEVEN[] = {ID_EFFECT_AUTO_JUMP, ID_EFFECT_SHORT_STITCH, ID_EFFECT_PULL_COMP, ID_EFFECT_UNDERLAY,
                          ID_EFFECT_SMART_CORNER, ID_EFFECT_SAWTOOTH, ID_EFFECT_GRADIENT};
    for (UINT nID : SEVEN)
        EXPECT_EQ(nID != ID_EFFECT_SMART_CORNER, IsButtonEnabled(IDR_BAR_EFFECT, nID)) << nID;
    const UINT EXCLUSIVE[] = {ID_EFFECT_FLEXIBLE_SPLIT, ID_EFFECT_SEQUIN, ID_EFFECT_RHINESTONE};
    for (UINT nID : EXCLUSIVE)
        EXPECT_TRUE(IsButtonEnabled(IDR_BAR_EFFECT, nID)) << nID;

    // Flexible split, sequins and rhinestones: switching one on switches the other two off.
    for (UINT nID : {ID_EFFECT_FLEXIBLE_SPLIT, ID_EFFECT_RHINESTONE, ID_EFFECT_SEQUIN})
    {
        // The command goes to the frame and is routed to the view. Pump lets it finish, and
        // UpdateBars then refreshes the checks.
        m_pFrame->SendMessage(WM_COMMAND, nID, 0);
        Pump();
        UpdateBars();
        const STITCH_EFFECT effect = SelectedEffect(m_pView);
        // The order is texture, sequin, rhinestone, matching EXCLUSIVE. For rhinestones the
        // expected vector is {0, 0, 1}.
        const std::vector<int> expected = {nID == ID_EFFECT_FLEXIBLE_SPLIT, nID == ID_EFFECT_SEQUIN,
                                           nID == ID_EFFECT_RHINESTONE};
        EXPECT_EQ(expected, (std::vector<int>{effect.texture.bOn, effect.sequin.bOn, effect.rhinestone.bOn}))
            << nID;
        for (UINT nOther : EXCLUSIVE)
            EXPECT_EQ(nOther == nID, IsButtonChecked(IDR_BAR_EFFECT, nOther)) << nID << " " << nOther;
    }
    m_pFrame->SendMessage(WM_COMMAND, ID_EFFECT_SEQUIN, 0);
    Pump();
    EXPECT_EQ(0, SelectedEffect(m_pView).sequin.bOn) << "the checked button switches its effect off";

    // Whatever underlay started as, one command flips it and a second restores it. The check must
    // follow each time.
    const BYTE bBefore = SelectedEffect(m_pView).underlay.bOn;
    m_pFrame->SendMessage(WM_COMMAND, ID_EFFECT_UNDERLAY, 0);
    Pump();
    UpdateBars();
    EXPECT_NE(bBefore, SelectedEffect(m_pView).underlay.bOn);
    EXPECT_EQ(bBefore == 0, IsButtonChecked(IDR_BAR_EFFECT, ID_EFFECT_UNDERLAY));
    m_pFrame->SendMessage(WM_COMMAND, ID_EFFECT_UNDERLAY, 0);
    Pump();
    UpdateBars();
    EXPECT_EQ(bBefore, SelectedEffect(m_pView).underlay.bOn) << "twice: back as it was";
    EXPECT_EQ(bBefore != 0, IsButtonChecked(IDR_BAR_EFFECT, ID_EFFECT_UNDERLAY));

    // With nothing selected a button changes only its byte of the defaults.
    MYCDC& dc = Context(m_pView);
    WorkOn(STITCH_FILL::CODE_SATIN, ObjectKind::TYPE_NONE);
    const STITCH_EFFECT defaults = *dc.pDefStitchEffect;
    // SendMessage is synchronous, so the default record can be read at once without a Pump.
    m_pFrame->SendMessage(WM_COMMAND, ID_EFFECT_SAWTOOTH, 0);
    EXPECT_NE(defaults.sawtooth.bOn, dc.pDefStitchEffect->sawtooth.bOn);
    // Only the on switch changes; the sawtooth range and the other effects keep their values.
    EXPECT_EQ(defaults.sawtooth.dRange, dc.pDefStitchEffect->sawtooth.dRange);
    EXPECT_EQ(defaults.underlay.bOn, dc.pDefStitchEffect->underlay.bOn);

    // Manual stitches (object type 0) offer only the automatic jump of the seven.
    SetWorkingCode(m_pView, ObjectKind::TYPE_MANUAL, m_pView->WorkingFill().byStitchType);
    ShowWorkingRecords(m_pView);
    UpdateBars();
    for (UINT nID : SEVEN)
        EXPECT_EQ(nID == ID_EFFECT_AUTO_JUMP, IsButtonEnabled(IDR_BAR_EFFECT, nID)) << nID;
}

// Each string holds one character per button, with 1 for enabled. For example, object type 0 with
// code 1 expects "000000000" (no stitch-type button) and "1000000011" (auto jump, sequins and
// rhinestones only).
TEST_F(ViewEffectsTest, EnableTableByObjectTypeAndStitchType)
{
    // Stitch-type buttons: satin, tatami, E, contour, grid, motif, texture, line, towel. Effects: auto jump,
    // short, compensation, underlay, corner, sawtooth, gradient, flexible split, sequins, rhinestones.
    struct Case
    {
        int nObjType;
        int nCode;
        const char* pszStitchTypes;
        const char* pszEffects;
    } cases[] = {
        {-1, 3, "111111111", "1111111111"}, {-1, 11, "111111111", "1111111100"}, {-1, 13, "111111111", "1110010000"},
        {-1, 6, "111111111", "0000000000"}, {0, 1, "000000000", "1000000011"},  {1, 10, "000001000", "1000000000"},
        {2, 3, "111100110", "1111111111"},  {3, 3, "111100110", "1111011111"},  {4, 11, "111100110", "1111011100"},
        {5, 4, "111011101", "1011011011"},  {6, 11, "111011101", "1011011000"}, {8, 3, "000000000", "1000000000"},
        {9, 3, "111000110", "1110010111"},  {10, 4, "111000110", "1110010100"}, {12, 3, "000000000", "0000000000"},
        {16, 5, "101000000", "1000000000"}, {20, 3, "000000000", "0000000000"},
    };
    for (const Case& c : cases)
    {
        // First an outline, which enables no button, so that each case's enables are its own (a code without a
        // check case only adds enables).
        SetWorkingCode(m_pView, ObjectKind::TYPE_POLYLINE, STITCH_FILL::CODE_SATIN);
        ShowWorkingRecords(m_pView);
        SetWorkingCode(m_pView, c.nObjType, c.nCode);
        ShowWorkingRecords(m_pView);
        std::string strStitchTypes, strEffects;
        // Buttons 0 to 8 are the nine stitch types and 9 to 18 the ten effects, in the order
        // listed above.
        for (int i = 0; i < 9; ++i)
            strStitchTypes += ToolButtonEnabled(m_pView, i) ? '1' : '0';
        for (int i = 9; i < 19; ++i)
            strEffects += ToolButtonEnabled(m_pView, i) ? '1' : '0';
        // The object type and code are streamed with each failure, so a wrong row can be found in
        // the table.
        EXPECT_EQ(c.pszStitchTypes, strStitchTypes) << "type " << c.nObjType << " code " << c.nCode;
        EXPECT_EQ(c.pszEffects, strEffects) << "type " << c.nObjType << " code " << c.nCode;
    }

    // Backdrop editing leaves every flag as it is.
    Context(m_pView).bPictureEdit = 1;
    SetWorkingCode(m_pView, ObjectKind::TYPE_NONE, m_pView->WorkingFill().byStitchType);
    ShowWorkingRecords(m_pView);
    for (int i = 0; i < CTessaloomView::TOOL_BUTTONS; ++i)
        EXPECT_FALSE(ToolButtonEnabled(m_pView, i)) << i;
    Context(m_pView).bPictureEdit = 0;
}

TEST_F(ViewEffectsTest, CheckTableFollowsTheRecord)
{
    // auto jump is set to 2 and underlay to 1. This shows that a check needs the value 1 exactly
    // for auto jump, and the page's presence for underlay.
    ChangeWorkingRecords(m_pView, ObjectKind::TYPE_NONE, [](STITCH_FILL& fill, STITCH_EFFECT& effect) {
        effect.shortStitch.bOn = 1;
        effect.compensate.bOn = 0;
        effect.sawtooth.bOn = 1;
        effect.underlay.bOn = 1;
        effect.autoJump.bOn = 2;
        fill.byStitchType = STITCH_FILL::CODE_CONTOUR;
    });
    ShowWorkingRecords(m_pView);
    EXPECT_TRUE(ToolButtonChecked(m_pView, CTessaloomView::BUTTON_CONTOUR)) << "the contour button";
    // The entries are auto jump, short, compensation, underlay, corner and sawtooth. Only short
    // and sawtooth read checked.
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0, 0, 1}), Checks(9, 15))
        << "auto jump checks only at 1; underlay does not belong to the contour";

    // Of flexible split, sequins and rhinestones the last one on stays checked; rhinestones at any non-zero.
    ChangeWorkingRecords(m_pView, ObjectKind::TYPE_NONE, [](STITCH_FILL& fill, STITCH_EFFECT& effect) {
        // texture and sequin are both set to 1 by the chained assignment, and rhinestones to 2.
        effect.texture.bOn = effect.sequin.bOn = 1;
        effect.rhinestone.bOn = 2;
        fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    });
    ShowWorkingRecords(m_pView);
    EXPECT_TRUE(ToolButtonChecked(m_pView, CTessaloomView::BUTTON_TATAMI));
    // The entries are flexible split, sequins and rhinestones. Only rhinestones read checked, even
    // though its value is 2.
    EXPECT_EQ((std::vector<int>{0, 0, 1}), Checks(16, 19));

    // A code without a case keeps the flags, but for the auto-jump check, and only adds enables.
    ChangeWorkingRecords(m_pView, ObjectKind::TYPE_NONE, [](STITCH_FILL& fill, STITCH_EFFECT& effect) {
        fill.byStitchType = STITCH_FILL::CODE_RINGER;
        effect.autoJump.bOn = 1;
    });
    ShowWorkingRecords(m_pView);
    EXPECT_TRUE(ToolButtonChecked(m_pView, CTessaloomView::BUTTON_TATAMI)) << "kept";
    // Auto jump, now 1, becomes checked, while the tatami check from before stays.
    EXPECT_TRUE(ToolButtonChecked(m_pView, CTessaloomView::EFFECT_AUTO_JUMP));
}

// Every numeric field of the eight pages: a value above its maximum and one below its minimum are refused at one
// click on OK, naming the field and its bounds, and stay in the field; Cancel then leaves the object's record as it
// was.
TEST_F(ViewEffectsTest, EveryNumericFieldOutOfRange)
{
    DrawCentreSatin(m_pView, {CPoint(120, 200), CPoint(360, 200)});
    ASSERT_EQ(ObjectKind::TYPE_CENTRE_SATIN, m_pView->WorkingObjectType()) << "a centre-line satin shows all ten pages";
    // Every underlay kind on, so that each field can take the focus.
    ChangeWorkingRecords(m_pView, m_pView->WorkingObjectType(), [](STITCH_FILL&, STITCH_EFFECT& working) {
        // With every underlay kind on, each underlay field is active and can take the focus in the
        // loop below.
        working.underlay.bEdgeRun = working.underlay.bTatami = working.underlay.bZigzag = 1;
        working.underlay.bGrid = working.underlay.bVertical = 1;
    });
    int nType = 0;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    // The selected object's property is read, its fill and effect are replaced by the working
    // records, and the result is written back. This way the object's own record holds the underlay
    // switches before the snapshot.
    ASSERT_TRUE(GetObjProperty_Draw(&Context(m_pView), nType, state, fill, effect));
    fill = m_pView->WorkingFill();
    effect = m_pView->WorkingEffect();
    SetObjProperty_Draw(&Context(m_pView), nType, state, fill, effect);
    const STITCH_EFFECT before = SelectedEffect(m_pView);

    struct Row
    {
        int nPage;
        int nID;
        const wchar_t* pszMax;
        const wchar_t* pszMin;
    };
    // Each row gives the page, the field id, and the field's maximum and minimum as the field
    // formats them. The formatting carries the field's decimals: for example "12.10" for a length
    // but "180" for an angle.
    std::vector<Row> rows = {
        {0, IDC_AUTOJUMP_MAX, L"12.10", L"0.30"},          {0, IDC_AUTOJUMP_JUMP, L"7.00", L"0.30"},
        {1, IDC_SHORT_RATIO, L"0.50", L"0.01"},            {2, IDC_COMPENSATE_VALUE, L"5.00", L"-5.00"},
        {3, IDC_UNDERLAY_MARGIN, L"10.00", L"0.01"},       {3, IDC_UNDERLAY_EDGE_LENGTH, L"25.10", L"0.01"},
        {3, IDC_UNDERLAY_EDGE_INSET, L"10.00", L"0.01"},   {3, IDC_UNDERLAY_TATAMI_SPACING, L"200.00", L"0.10"},
        {3, IDC_UNDERLAY_TATAMI_LENGTH, L"25.10", L"0.10"}, {3, IDC_UNDERLAY_TATAMI_ANGLE, L"180", L"0"},
        {3, IDC_UNDERLAY_ZIGZAG_SPACING, L"200.00", L"0.10"}, {3, IDC_UNDERLAY_ZIGZAG_LENGTH, L"25.10", L"0.10"},
        {3, IDC_UNDERLAY_GRID_ANGLE, L"180", L"0"},         {3, IDC_UNDERLAY_GRID_SPACING, L"200.00", L"0.10"},
        {3, IDC_UNDERLAY_VERTICAL_LENGTH, L"25.10", L"0.00"}, {4, IDC_ANGLE_BEVEL_ANGLE, L"90", L"1"},
        {4, IDC_ANGLE_BEVEL_OVERLAP, L"25.10", L"0.10"},    {4, IDC_ANGLE_CAP_ANGLE, L"90", L"1"},
        {4, IDC_ANGLE_CAP_OVERLAP, L"25.10", L"0.00"},      {4, IDC_ANGLE_MAX_LENGTH, L"50.10", L"0.50"},
        {5, IDC_SAWTOOTH_LEVEL, L"10", L"0"},               {5, IDC_SAWTOOTH_RANGE, L"25.10", L"0.10"},
        {6, IDC_DEGRADE_MAX, L"50.10", L"0.10"},            {6, IDC_DEGRADE_MIN, L"10.00", L"0.10"},
        {7, IDC_SPLIT_SIZE_X, L"200.00", L"0.10"},          {7, IDC_SPLIT_SIZE_Y, L"200.00", L"0.10"},
        {7, IDC_SPLIT_ROTATION, L"180", L"0"},              {7, IDC_SPLIT_INDENT, L"100", L"0"},
        {7, IDC_SPLIT_ROW_SPACING, L"20.00", L"0.00"},      {7, IDC_SPLIT_COL_SPACING, L"20.00", L"0.00"},
        {7, IDC_SPLIT_ROW_OFFSET, L"20.00", L"0.00"},       {7, IDC_SPLIT_COL_OFFSET, L"20.00", L"0.00"},
        {8, IDC_SEQUIN_MIN, L"6.00", L"0.10"},              {8, IDC_SEQUIN_FLAT, L"6.00", L"2.00"},
        {8, IDC_SEQUIN_MAX, L"16.70", L"0.10"},
    };
    // Each short-stitch fraction field has bounds from 50 to 100. The record's dFraction[14] is
    // compared at the end.
    for (int k = 0; k < EFFECT_SHORT::FRACTIONS; ++k)
        rows.push_back({1, IDC_SHORT_FIRST + k, L"100", L"50"});

    ASSERT_TRUE(RunEffectSheet(m_pView, [&](CEffectSheet& sheet) {
        ASSERT_EQ(ALL_TEN, SheetTabTitles(sheet));
        for (const Row& row : rows)
        {
            sheet.SetActivePage(row.nPage);
            // The pump lets the newly active page create and show its controls before GetDlgItem
            // looks them up.
            Pump();
            SCOPED_TRACE(testing::Message() << "field " << row.nID);
            // The cast requires every listed id to be a CGeneralEdit on the active page.
            CGeneralEdit& field = *static_cast<CGeneralEdit*>(sheet.GetActivePage()->GetDlgItem(row.nID));
            EXPECT_EQ(CString(row.pszMax), field.FormatValue(field.GetMax()));
            EXPECT_EQ(CString(row.pszMin), field.FormatValue(field.GetMin()));
            // 9999 is above every listed maximum (the largest is 200.00), and -9999 is below every
            // minimum (the smallest is -5.00).
            for (const wchar_t* pszTyped : {L"9999", L"-9999"})
            {
                ExpectOkRefuses(sheet, field, pszTyped);
                // If the sheet closed, OK took the value. No page is left to drive, so the lambda
                // returns at once.
                if (!IsSheetOpen(sheet))
                    return;
            }
            // The field is left at its maximum, which is in range. On the next row's OK, only that
            // row's field is out of range.
            ClickAndRetype(field, row.pszMax);
        }
        Click(SheetButton(sheet, IDCANCEL));
    }));
    const STITCH_EFFECT after = SelectedEffect(m_pView);
    EXPECT_EQ(before.autoJump.dJumpLength, after.autoJump.dJumpLength);
    EXPECT_EQ(before.compensate.dValue, after.compensate.dValue);
    EXPECT_EQ(before.underlay.dGridSpacing, after.underlay.dGridSpacing);
    EXPECT_EQ(before.corner.dMaxLength, after.corner.dMaxLength);
    // Index 14 requires EFFECT_SHORT::FRACTIONS to be at least 15.
    EXPECT_EQ(before.shortStitch.dFraction[14], after.shortStitch.dFraction[14]);
    EXPECT_EQ(before.gradient.dMinSpacing, after.gradient.dMinSpacing);
    EXPECT_EQ(before.texture.dSizeX, after.texture.dSizeX);
    EXPECT_EQ(before.texture.dColOffset, after.texture.dColOffset);
    EXPECT_EQ(before.sequin.dFlatStitch, after.sequin.dFlatStitch);
}
