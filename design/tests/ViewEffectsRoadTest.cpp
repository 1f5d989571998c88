// A new user's road through the stitch effects, with real pointer clicks on the sheet's OK: a satin column gets
// underlay from 针迹 > 针迹效果..., pull compensation from a right click on the effect bar, keeps both through a
// save and reopen, and the defaults carry them to the next column; U on new objects sews their underlay.
#include "EffectsIds.h"
#include "Figora.h"
#include "Needlora.h"
#include "ViewEffectsFixture.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
const double LOGIC_PER_MM = 10.0;

// The satin's rungs: its stitches across the column (the rails run along x), median length in millimetres.
double MedianRung(MYCDC& dc)
{
    std::vector<double> rungs;
    if (dc.pStitchList == nullptr)
        return 0.0;
    const STITCH_PT* pLast = nullptr;
    for (POSITION pos = dc.pStitchList->GetHeadPosition(); pos != nullptr;)
    {
        const STITCH_PT& stitch = dc.pStitchList->GetNext(pos);
        if (pLast != nullptr && get_pos_run(stitch) != 1)
        {
            const double dx = stitch.x - pLast->x, dy = stitch.y - pLast->y;
            if (std::fabs(dx) < 0.1 * std::fabs(dy))
                rungs.push_back(std::hypot(dx, dy) / LOGIC_PER_MM);
        }
        pLast = &stitch;
    }
    if (rungs.empty())
        return 0.0;
    std::sort(rungs.begin(), rungs.end());
    return rungs[rungs.size() / 2];
}

std::vector<double> EffectFields(const STITCH_EFFECT& e)
{
    return {double(e.autoJump.bOn),  e.autoJump.dJumpLength, double(e.shortStitch.bOn), double(e.compensate.bOn),
            e.compensate.dValue,     double(e.underlay.bOn), double(e.underlay.bEdgeRun), double(e.underlay.bZigzag),
            e.underlay.dEdgeLength,  double(e.corner.bOn),   double(e.sawtooth.bOn),    e.sawtooth.dRange,
            double(e.gradient.bOn),  e.gradient.dMaxSpacing};
}

class ViewEffectsRoadTest : public ViewEffectsFixture
{
protected:
    // What the user sees of a page's check box.
    static bool Checked(CPropertyPage& page, int nID) { return page.IsDlgButtonChecked(nID) == BST_CHECKED; }
};
}  // namespace

TEST_F(ViewEffectsRoadTest, UnderlayAndCompensationOnASatinColumn)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);

    // 1. A satin column with 对边, selected as it is drawn, narrow enough for one stitch a rung.
    DrawSatinRungs(pView, CPoint(200, 200), 300, 25);
    ASSERT_TRUE(HasSelection(pView));
    ASSERT_EQ(ObjectKind::TYPE_SATIN_ALTERNATE, pView->WorkingObjectType());
    const int nPlainStitches = dc.nStitchCount;
    const double dPlainRung = MedianRung(dc);
    ASSERT_GT(nPlainStitches, 0);
    SaveScreenshot(m_pFrame->m_hWnd, L"EffectsRoadPlain");

    // 2. 针迹 > 针迹效果...: on 自动下缝 the master box, 周线 and 锯齿, and OK with the pointer.
    ASSERT_TRUE(RunEffectSheet([&] { m_pFrame->SendMessage(WM_COMMAND, ID_STITCH_EFFECTS, 0); },
                               [&](CEffectSheet& sheet) {
                                   sheet.SetActivePage(&sheet.m_pageUnderlay);
                                   Pump();
                                   for (int nID : {IDC_UNDERLAY_ON, IDC_UNDERLAY_EDGE, IDC_UNDERLAY_ZIGZAG})
                                       Click(sheet.m_pageUnderlay.GetDlgItem(nID)->m_hWnd);
                                   ClickWithPointer(SheetButton(sheet, IDOK));
                               }));
    STITCH_EFFECT effect = SelectedEffect(pView);
    EXPECT_EQ(1, effect.underlay.bOn);
    EXPECT_EQ(1, effect.underlay.bEdgeRun);
    EXPECT_EQ(1, effect.underlay.bZigzag);
    const int nUnderlaidStitches = dc.nStitchCount;
    EXPECT_GT(nUnderlaidStitches, nPlainStitches) << "the underlay is sewn";

    // 3. A right click on 收缩补偿 in the effect bar opens that page: 0.5, OK; every rung grows by 0.5 mm.
    UpdateBars();
    ASSERT_TRUE(IsButtonEnabled(IDR_BAR_EFFECT, ID_EFFECT_PULL_COMP));
    std::wstring strPage;
    ASSERT_TRUE(RunEffectSheet([&] { RightClickButton(IDR_BAR_EFFECT, ID_EFFECT_PULL_COMP); },
                               [&](CEffectSheet& sheet) {
                                   strPage = SheetTabTitles(sheet)[sheet.GetActiveIndex()];
                                   CEffectCompensate& page = sheet.m_pageCompensate;
                                   if (!Checked(page, IDC_COMPENSATE_ON))
                                       Click(page.GetDlgItem(IDC_COMPENSATE_ON)->m_hWnd);
                                   page.m_fields.Edit(IDC_COMPENSATE_VALUE).SetFocus();
                                   page.m_fields.Edit(IDC_COMPENSATE_VALUE).SetSel(0, -1);
                                   for (wchar_t ch : std::wstring(L"0.5"))
                                       page.m_fields.Edit(IDC_COMPENSATE_VALUE).SendMessage(WM_CHAR, ch, 1);
                                   ClickWithPointer(SheetButton(sheet, IDOK));
                               }));
    EXPECT_EQ(L"收缩补偿", strPage);
    effect = SelectedEffect(pView);
    EXPECT_EQ(1, effect.compensate.bOn);
    EXPECT_EQ(0.5, effect.compensate.dValue);
    EXPECT_EQ(0, effect.compensate.bySide);
    EXPECT_NEAR(dPlainRung + 0.5, MedianRung(dc), 0.05) << "every rung 0.5 mm longer";
    SaveScreenshot(m_pFrame->m_hWnd, L"EffectsRoadSewn");

    // 4. Reopening the sheet shows what was stored; U switches the underlay off and on again.
    bool bUnderlayShown = false;
    CString strCompensation;
    ASSERT_TRUE(RunEffectSheet(pView, [&](CEffectSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageUnderlay);
        bUnderlayShown = Checked(sheet.m_pageUnderlay, IDC_UNDERLAY_ON) && Checked(sheet.m_pageUnderlay, IDC_UNDERLAY_EDGE) &&
                         Checked(sheet.m_pageUnderlay, IDC_UNDERLAY_ZIGZAG) &&
                         !Checked(sheet.m_pageUnderlay, IDC_UNDERLAY_GRID);
        sheet.SetActivePage(&sheet.m_pageCompensate);
        sheet.m_pageCompensate.m_fields.Edit(IDC_COMPENSATE_VALUE).GetWindowText(strCompensation);
        ClickWithPointer(SheetButton(sheet, IDCANCEL));
    }));
    EXPECT_TRUE(bUnderlayShown);
    EXPECT_EQ(std::wstring(L"0.50"), std::wstring(strCompensation));
    pView->SetFocus();
    const int nWithUnderlay = dc.nStitchCount;
    for (BYTE bExpected : {0, 1})
    {
        pView->PostMessage(WM_KEYDOWN, 'U', 0x00160001);
        pView->PostMessage(WM_KEYUP, 'U', 0xC0160001);
        Pump();
        EXPECT_EQ(bExpected, SelectedEffect(pView).underlay.bOn);
        if (bExpected == 0)
        {
            EXPECT_LT(dc.nStitchCount, nWithUnderlay);
        }
    }
    EXPECT_EQ(nWithUnderlay, dc.nStitchCount);

    // 5. Saved as .tsf and opened again: the same record and the same stitch count.
    CScratchFolder folder;
    const std::wstring strPath = folder.PathOf(L"column.tsf").GetString();
    ASSERT_TRUE(pView->GetDocument()->DoSave(strPath.c_str(), TRUE));
    const std::vector<double> saved = EffectFields(SelectedEffect(pView));
    const int nSavedStitches = dc.nStitchCount;
    CTessaloomView* pReopened = OpenView(strPath);
    ASSERT_NE(pReopened, nullptr);
    ASSERT_NE(pReopened, pView);
    SelTheNextObj_Draw(&Context(pReopened));
    Pump();
    EXPECT_EQ(saved, EffectFields(SelectedEffect(pReopened)));
    EXPECT_EQ(nSavedStitches, Context(pReopened).nStitchCount);
    pReopened->GetParentFrame()->DestroyWindow();
    Pump();

    // 6. With nothing selected, OK changes only the defaults; the next column drawn has the effects.
    Activate(pView);
    dc.nToolMode = 0;
    Click(pView, CPoint(900, 650));
    ASSERT_FALSE(HasSelection(pView));
    ASSERT_TRUE(RunEffectSheet(pView, [&](CEffectSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageSawtooth);
        Pump();
        Click(sheet.m_pageSawtooth.GetDlgItem(IDC_SAWTOOTH_ON)->m_hWnd);
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(1, dc.pDefStitchEffect->sawtooth.bOn);
    SelTheNextObj_Draw(&dc);
    Pump();
    EXPECT_EQ(0, SelectedEffect(pView).sawtooth.bOn) << "the column drawn before keeps its record";
    CancelOtherObjSelected_Draw(&dc);
    const int nBeforeSecond = dc.nStitchCount;
    DrawSatinRungs(pView, CPoint(200, 320), 300, 40);
    effect = SelectedEffect(pView);
    EXPECT_EQ(1, effect.sawtooth.bOn);
    EXPECT_EQ(1, effect.underlay.bOn);
    EXPECT_EQ(0.5, effect.compensate.dValue);
    EXPECT_GT(dc.nStitchCount - nBeforeSecond, nPlainStitches) << "the second column is sewn with its effects";
}

// U on a new object switched on an underlay without a kind, which sewed nothing. Each new object now gets the passes a
// digitiser lays under it, which the count of stitches and the 自动下缝 page show.
TEST_F(ViewEffectsRoadTest, UOnANewRegionColumnAndCentreLineSatinSewsItsUnderlay)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    struct Case
    {
        const char* name;
        std::function<void()> draw;
        std::vector<int> kinds;  // the page's checked kinds
    };
    const Case cases[] = {
        {"region", [&] { DrawRegion(pView, {{{100, 100}, {300, 100}, {300, 260}, {100, 260}}}); },
         {IDC_UNDERLAY_EDGE, IDC_UNDERLAY_TATAMI}},
        {"column", [&] { DrawSatinRails(pView, CPoint(400, 100)); }, {IDC_UNDERLAY_VERTICAL}},
        {"centre-line satin", [&] { DrawCentreSatin(pView, {CPoint(100, 400), CPoint(400, 400), CPoint(400, 550)}); },
         {IDC_UNDERLAY_EDGE}},
    };
    const int KINDS[] = {IDC_UNDERLAY_EDGE, IDC_UNDERLAY_TATAMI, IDC_UNDERLAY_ZIGZAG, IDC_UNDERLAY_GRID,
                         IDC_UNDERLAY_VERTICAL};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.draw();
        ASSERT_TRUE(HasSelection(pView));
        const int nPlain = dc.nStitchCount;
        pView->SetFocus();
        pView->PostMessage(WM_KEYDOWN, 'U', 0x00160001);
        pView->PostMessage(WM_KEYUP, 'U', 0xC0160001);
        Pump();
        UpdateBars();
        EXPECT_TRUE(IsButtonChecked(IDR_BAR_EFFECT, ID_EFFECT_UNDERLAY));
        EXPECT_GT(dc.nStitchCount, nPlain) << "the underlay is sewn";
        std::vector<int> shown;
        bool bOn = false;
        ASSERT_TRUE(RunEffectSheet(pView, [&](CEffectSheet& sheet) {
            sheet.SetActivePage(&sheet.m_pageUnderlay);
            Pump();
            bOn = Checked(sheet.m_pageUnderlay, IDC_UNDERLAY_ON);
            for (int nID : KINDS)
                if (Checked(sheet.m_pageUnderlay, nID))
                    shown.push_back(nID);
            if (&c == &cases[0])
                SaveScreenshot(sheet.m_hWnd, L"underlay-switched-on-region");
            ClickWithPointer(SheetButton(sheet, IDCANCEL));
        }));
        EXPECT_TRUE(bOn);
        EXPECT_EQ(shown, c.kinds);
    }
}
