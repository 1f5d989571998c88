// The stitch-effect pages and their sheet: what each page loads and stores in every display unit, the pages'
// own rules when shown, the sheet's tabs, its OK filter and its exclusion, and a picture of every page.
#include "AppMessages.h"
#include "CEffectSheet.h"
#include "CRecordingApp.h"
#include "EffectsIds.h"
#include "ModalPageFixture.h"
#include "TestSupport.h"
#include "UnitScale.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Writes a CString between double quotes, converted to narrow text by CStringA, so a printed value
// shows where it starts and ends, even when it is empty.
void PrintTo(const CString& strText, std::ostream* pStream)
{
    *pStream << '"' << CStringA(strText).GetString() << '"';
}

namespace
{
// Display-unit factors for g_dUnitScale: a stored length in millimetres is multiplied by the
// factor to give the shown number. For example, 7.0 mm shows as 7.0 / 25.4 ≈ 0.2756 in, and 6.3 mm
// shows as 0.63 cm.
const double INCH = 1.0 / 25.4;
const double CENTIMETRE = 0.1;
const double MILLIMETRE = 1.0;

// Precondition: the page's window exists and nID names a combo box on it. The static_cast does not
// check the control's class.
CComboBox& ListOf(CWnd& page, UINT nID)
{
    return *static_cast<CComboBox*>(page.GetDlgItem(static_cast<int>(nID)));
}

// Every field of each sub-record, for comparing two records.
std::vector<double> Fields(const EFFECT_AUTOJUMP& r)
{
    // Flags and byte-sized choices are widened to double so that every field of a record lands in
    // one vector. EXPECT_EQ on two such vectors then compares all the fields at once, exactly and
    // in this order.
    return {double(r.bOn), r.dMaxLength, r.dJumpLength, double(r.byDirection)};
}
std::vector<double> Fields(const EFFECT_SHORT& r)
{
    std::vector<double> fields = {double(r.bOn), double(r.byMethod), r.dRatio, double(r.byCount)};
    // All FRACTIONS slots are appended, so a change in any single fraction shows up in the
    // comparison.
    fields.insert(fields.end(), r.dFraction, r.dFraction + EFFECT_SHORT::FRACTIONS);
    return fields;
}
std::vector<double> Fields(const EFFECT_COMPENSATE& r)
{
    return {double(r.bOn), double(r.bySide), r.dValue};
}
std::vector<double> Fields(const EFFECT_UNDERLAY& r)
{
    // Twenty-one values, one per field; the expected vector in the defaults test follows this same
    // order.
    return {double(r.bOn),     r.dMarginX,          double(r.bEdgeRun),  r.dEdgeLength,    r.dEdgeInset,
            double(r.bTatami), double(r.byGapType), r.dTatamiSpacing,    r.dTatamiLength,  r.dTatamiAngle,
            double(r.bZigzag), double(r.byZigzagType), r.dZigzagSpacing, r.dZigzagLength,  double(r.bGrid),
            double(r.byGridRule), r.dGridAngle,     r.dGridSpacing,      double(r.bVertical), r.dVerticalLength,
            double(r.byVerticalCount)};
}
std::vector<double> Fields(const EFFECT_CORNER& r)
{
    return {double(r.bOn), double(r.bBevel), r.dBevelAngle, r.dBevelOverlap, double(r.bCap),
            r.dCapAngle,   r.dCapOverlap,    r.dMaxLength};
}
std::vector<double> Fields(const EFFECT_SAWTOOTH& r)
{
    return {double(r.bOn), double(r.bySide), double(r.byLevel), r.dRange};
}
std::vector<double> Fields(const EFFECT_GRADIENT& r)
{
    return {double(r.bOn), double(r.byPattern), r.dMaxSpacing, r.dMinSpacing};
}
std::vector<double> Fields(const EFFECT_SPHERE& r)
{
    std::vector<double> fields = {double(r.bOn), double(r.byKind)};
    // Each point adds x and then y, in list order, so two records compare equal only when they
    // have the same points in the same order.
    for (POSITION pos = r.lstPoint.GetHeadPosition(); pos != nullptr;)
    {
        const su_dPOINT& point = r.lstPoint.GetNext(pos);
        fields.push_back(point.x);
        fields.push_back(point.y);
    }
    return fields;
}
std::vector<double> Fields(const EFFECT_CHENILLE& r)
{
    std::vector<double> fields = {double(r.bOn), double(r.byKind), r.dFillOffset, double(r.byDirection),
                                  r.dLoopStep,   r.dChainStep};
    // Each offset adds four values: the before kind and value, then the after kind and value.
    for (int k = 0; k < EFFECT_CHENILLE::OFFSETS; ++k)
        fields.insert(fields.end(), {double(r.byBeforeKind[k]), r.dBeforeValue[k], double(r.byAfterKind[k]),
                                     r.dAfterValue[k]});
    return fields;
}

// A record whose lengths do not survive a trip through the centimetre or inch factor and back.
STITCH_EFFECT OddRecord()
{
    // Each of the nine sub-records compared by the round-trip test is filled here. Fields not set,
    // such as the chenille's byDirection, keep whatever STITCH_EFFECT's construction gives them.
    STITCH_EFFECT r;
    r.autoJump = {1, 12.1, 0.85, 1};
    r.shortStitch.bOn = 1;
    r.shortStitch.byMethod = 1;
    r.shortStitch.dRatio = 0.07;
    r.shortStitch.byCount = 3;
    for (int k = 0; k < EFFECT_SHORT::FRACTIONS; ++k)
        r.shortStitch.dFraction[k] = 0.5 + 0.0317 * k;
    r.compensate = {1, 2, 0.18};
    // The last value, 7, is the vertical-line count that the one-byte count test expects the field
    // to show after loading.
    r.underlay = {1, 0.8, 1, 2.8, 0.72, 1, 2, 3.0, 0.4, 33.0, 1, 1, 0.18, 0.85, 1, 1, 17.0, 2.8, 1, 0.72, 7};
    r.corner = {1, 1, 61.0, 0.18, 1, 33.0, 0.72, 12.1};
    r.sawtooth = {1, 1, 7, 0.18};
    r.gradient = {1, 5, 2.8, 0.72};
    r.sphere.bOn = 1;
    r.sphere.byKind = 2;
    // A single point with a negative y, so the sphere's list is not empty and the sign of its
    // values is compared too.
    r.sphere.lstPoint.AddTail(su_dPOINT{1.5, -2.25});
    r.chenille.bOn = 1;
    r.chenille.byKind = 1;
    r.chenille.dFillOffset = 3.3;
    r.chenille.dLoopStep = 23.0;
    r.chenille.dChainStep = 7.0;
    // For k = 0, 1, 2 the before kinds are 0, 1, 2 and the after kinds 2, 1, 0, with values 0.7,
    // 1.4, 2.1 and 1.1, 2.2, 3.3. The loop step 23.0 is a whole number of tenths, which the towel
    // page stores unchanged.
    for (int k = 0; k < EFFECT_CHENILLE::OFFSETS; ++k)
    {
        r.chenille.byBeforeKind[k] = BYTE(k);
        r.chenille.dBeforeValue[k] = 0.7 * (k + 1);
        r.chenille.byAfterKind[k] = BYTE(2 - k);
        r.chenille.dAfterValue[k] = 1.1 * (k + 1);
    }
    return r;
}

// Loads a page with a sub-record and stores it into a fresh one.
template <class TPage, class TRecord>
TRecord RoundTrip(const TRecord& loaded)
{
    // The page's window is never created, so only SetPara and GetPara run. The test using this
    // helper requires the record to come back field for field identical in every display unit.
    TPage page;
    page.SetPara(loaded);
    TRecord stored;
    page.GetPara(stored);
    return stored;
}

template <class TPage, class TRecord>
TRecord Constructed()
{
    // Nothing is loaded, so GetPara hands back whatever the page holds from its constructor; the
    // defaults test reads those values through this helper.
    TPage page;
    TRecord stored;
    page.GetPara(stored);
    return stored;
}

class EffectPagesTest : public ModalPageFixture<>
{
protected:
    // Runs the sheet on page nPage; drive gets it open and must close it.
    INT_PTR Run(CPropertySheet& sheet, int nPage, const std::function<void()>& drive)
    {
        // Chooses the page the sheet opens on; it is set before DoModal creates any window.
        sheet.SetActivePage(nPage);
        // The hook calls this while the modal loop is idle. Any modal window that is not a sheet
        // is left alone, so drive acts only on the sheet.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalSheet)
                return;
            ::SetForegroundWindow(info.hWnd);
            // Pending messages are handled before drive runs, so the sheet and its first page are
            // fully shown when drive acts.
            Pump();
            drive();
        };
        // Returns DoModal's result, which is IDOK or IDCANCEL in these tests, once drive has
        // closed the sheet.
        return sheet.DoModal();
    }


    // A click gives the button the focus before it reports itself.
    static void Click(HWND hButton)
    {
        ::SetFocus(hButton);
        ::SendMessageW(hButton, BM_CLICK, 0, 0);
        // Pump runs the messages the click caused, so the caller sees their effect as soon as
        // Click returns.
        Pump();
    }
    static void ClickOk(CPropertySheet& sheet) { Click(SheetButton(sheet, IDOK)); }

    // Types a text into a field and leaves it for a neutral control of the sheet.
    static void Enter(CPropertySheet& sheet, CWnd& field, const wchar_t* pszText)
    {
        // The field gets the focus before its text changes, so the later move to the sheet's tab
        // strip is a real loss of focus for the field, which is when the tests check or keep the
        // typed text. The tab strip is used because focusing it neither presses a button nor
        // changes the page.
        field.SetFocus();
        field.SetWindowText(pszText);
        ::SetFocus(SheetTabs(sheet));
        Pump();
    }
};
}  // namespace

TEST_F(EffectPagesTest, ConstructedPagesHoldTheDefaults)
{
    const EFFECT_SHORT shortStitch = Constructed<CEffectShort, EFFECT_SHORT>();
    // Fifteen expected fractions. The loop reads FRACTIONS of them and compares doubles exactly,
    // so the page's defaults must be these very literals.
    const double TRIANGLE[] = {0.80, 0.85, 0.72, 0.70, 0.90, 0.70, 0.70, 0.90, 0.80, 0.70, 0.70, 0.87, 0.65, 0.83, 0.70};
    for (int k = 0; k < EFFECT_SHORT::FRACTIONS; ++k)
        EXPECT_EQ(TRIANGLE[k], shortStitch.dFraction[k]) << "fraction " << k;
    EXPECT_EQ(2, shortStitch.byCount);
    EXPECT_EQ(0.5, shortStitch.dRatio);
    const EFFECT_AUTOJUMP autoJump = Constructed<CEffectAutoJump, EFFECT_AUTOJUMP>();
    // Auto jump starts off, with maximum 12.1, jump 7.0 and direction 0; direction 0 is the
    // slanted radio in the direction test below.
    EXPECT_EQ((std::vector<double>{0, 12.1, 7.0, 0}), Fields(autoJump));
    EXPECT_EQ((std::vector<double>{0, 0, 0.18}), Fields(Constructed<CEffectCompensate, EFFECT_COMPENSATE>()));
    EXPECT_EQ((std::vector<double>{0, 0, 2, 1.0}), Fields(Constructed<CEffectSawtooth, EFFECT_SAWTOOTH>()));
    EXPECT_EQ((std::vector<double>{0, 0, 75, 0.5, 0, 45, 0.5, 8.0}), Fields(Constructed<CEffectAngle, EFFECT_CORNER>()));
    EXPECT_EQ((std::vector<double>{0, 0, 2.0, 0.4}), Fields(Constructed<CEffectDegrade, EFFECT_GRADIENT>()));
    const EFFECT_UNDERLAY underlay = Constructed<CEffectUnderlay, EFFECT_UNDERLAY>();
    EXPECT_EQ((std::vector<double>{0, 0.8, 0, 4.0, 0.8, 0, 0, 3.0, 4.0, 90, 0, 0, 3.0, 4.0, 0, 2, 0, 4.0, 0, 4.0, 1}),
              Fields(underlay));
    // The sphere starts off, with kind 0 and no points.
    EXPECT_EQ((std::vector<double>{0, 0}), Fields(Constructed<CEffectSolid, EFFECT_SPHERE>()));
    const EFFECT_CHENILLE chenille = Constructed<CEffectTowel, EFFECT_CHENILLE>();
    EXPECT_EQ(2, chenille.byKind);
    EXPECT_EQ(2.8, chenille.dFillOffset);
    EXPECT_EQ(20.0, chenille.dLoopStep);
    EXPECT_EQ(30.0, chenille.dChainStep);
    // The before set's kinds 1, 2, 1 are all nonzero, which is why every towel offset field starts
    // enabled in PicturesOfEveryPage; the second value, 3.6, is the one that page shows.
    EXPECT_EQ((std::vector<int>{1, 2, 1}),
              (std::vector<int>{chenille.byBeforeKind[0], chenille.byBeforeKind[1], chenille.byBeforeKind[2]}));
    EXPECT_EQ((std::vector<double>{0, 3.6, 1.8}),
              (std::vector<double>{chenille.dBeforeValue[0], chenille.dBeforeValue[1], chenille.dBeforeValue[2]}));
}

TEST_F(EffectPagesTest, APageNeverShownStoresExactlyWhatItLoadedInEveryUnit)
{
    const STITCH_EFFECT odd = OddRecord();
    // The same loaded record goes through every unit. Since no window exists, no page may pass its
    // lengths through the unit factor and back, where 12.1 / 25.4 * 25.4 need not give 12.1
    // exactly.
    for (double dUnit : {MILLIMETRE, CENTIMETRE, INCH})
    {
        // Sets the global factor that the pages read; this test leaves it at the inch factor when
        // the loop ends.
        g_dUnitScale = dUnit;
        EXPECT_EQ(Fields(odd.autoJump), Fields(RoundTrip<CEffectAutoJump>(odd.autoJump))) << dUnit;
        EXPECT_EQ(Fields(odd.shortStitch), Fields(RoundTrip<CEffectShort>(odd.shortStitch))) << dUnit;
        EXPECT_EQ(Fields(odd.compensate), Fields(RoundTrip<CEffectCompensate>(odd.compensate))) << dUnit;
        EXPECT_EQ(Fields(odd.underlay), Fields(RoundTrip<CEffectUnderlay>(odd.underlay))) << dUnit;
        EXPECT_EQ(Fields(odd.corner), Fields(RoundTrip<CEffectAngle>(odd.corner))) << dUnit;
        EXPECT_EQ(Fields(odd.sawtooth), Fields(RoundTrip<CEffectSawtooth>(odd.sawtooth))) << dUnit;
        EXPECT_EQ(Fields(odd.gradient), Fields(RoundTrip<CEffectDegrade>(odd.gradient))) << dUnit;
        EXPECT_EQ(Fields(odd.sphere), Fields(RoundTrip<CEffectSolid>(odd.sphere))) << dUnit;
        EXPECT_EQ(Fields(odd.chenille), Fields(RoundTrip<CEffectTowel>(odd.chenille))) << dUnit;
    }
}

TEST_F(EffectPagesTest, ConversionsIntoThePagesAndCountsThatNeverWrap)
{
    g_dUnitScale = INCH;
    CEffectAutoJump autoJump;
    autoJump.SetPara({1, 12.1, 7.0, 0});
    // At the inch factor, 7.0 mm shows as 7.0 / 25.4 ≈ 0.2756. The factor is then put back to
    // millimetres, so the percent, count and step checks below are not scaled.
    EXPECT_DOUBLE_EQ(7.0 / 25.4, autoJump.m_fields.Shown(IDC_AUTOJUMP_JUMP));
    g_dUnitScale = MILLIMETRE;

    CEffectShort shortStitch;
    EFFECT_SHORT shortRecord = OddRecord().shortStitch;
    shortRecord.dFraction[1] = 0.85;
    shortStitch.SetPara(shortRecord);
    // Fractions show as percentages: a stored 0.85 shows as 85.
    EXPECT_DOUBLE_EQ(85.0, shortStitch.m_fields.Shown(IDC_SHORT_FIRST + 1));
    // The count stored from m_nCount is held to the range 1 through 5: 9 stores 5, 0 and -3 store
    // 1, and 4 stays 4.
    for (const auto& count : {std::pair<int, int>{9, 5}, {0, 1}, {-3, 1}, {4, 4}})
    {
        shortStitch.m_nCount = count.first;
        shortStitch.GetPara(shortRecord);
        EXPECT_EQ(count.second, shortRecord.byCount) << count.first;
    }

    CEffectUnderlay underlay;
    EFFECT_UNDERLAY underlayRecord;
    // The shown vertical count is held to one byte: 300 stores 255, -1 stores 0, and 3 stays 3.
    for (const auto& count : {std::pair<double, int>{300, 255}, {-1, 0}, {3, 3}})
    {
        underlay.m_fields.Shown(IDC_UNDERLAY_VERTICAL_COUNT) = count.first;
        underlay.GetPara(underlayRecord);
        EXPECT_EQ(count.second, underlayRecord.byVerticalCount) << count.first;
    }

    CEffectSawtooth sawtooth;
    EFFECT_SAWTOOTH sawtoothRecord;
    // A shown level of 10 stores as the byte 10, with no unit factor applied.
    sawtooth.m_fields.Shown(IDC_SAWTOOTH_LEVEL) = 10.0;
    sawtooth.GetPara(sawtoothRecord);
    EXPECT_EQ(10, sawtoothRecord.byLevel);

    // The chenille steps are tenths of a millimetre in the record and millimetres on the page.
    for (const auto& step : {std::pair<double, double>{25.0, 25.0}, {23.0, 23.0}, {25.9, 25.0}, {300.0, 255.0}})
    {
        EFFECT_CHENILLE chenille;
        chenille.dLoopStep = step.first;
        chenille.dChainStep = 30.0;
        CEffectTowel towel;
        towel.SetPara(chenille);
        EXPECT_DOUBLE_EQ(step.first / 10.0, towel.m_fields.Shown(IDC_TOWEL_LOOP_STEP));
        EFFECT_CHENILLE stored;
        towel.GetPara(stored);
        EXPECT_EQ(step.second, stored.dLoopStep) << step.first;
        EXPECT_EQ(30.0, stored.dChainStep);
    }
}

TEST_F(EffectPagesTest, SheetHasTenTabsNoApplyAndItsCaption)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    // The flag is set by the constructor itself, before DoModal runs.
    EXPECT_TRUE(sheet.m_psh.dwFlags & PSH_NOAPPLYNOW);
    const INT_PTR nResult = Run(sheet, 0, [&] {
        EXPECT_EQ(CString(L"针迹效果"), TextOf(sheet));
        CWnd* pTabs = CWnd::FromHandle(SheetTabs(sheet));
        ASSERT_NE(nullptr, pTabs);
        // Tab titles in page order. The tests use these indices: 0 auto jump, 1 short stitch, 2
        // compensation, 3 underlay, 4 corner, 5 sawtooth, 6 gradient, 7 flexible split, 8 sequin,
        // 9 rhinestone. The sphere and towel pages have no tab.
        const wchar_t* titles[] = {L"自动跳针", L"短针步",   L"收缩补偿", L"自动下缝",
                                   L"智能拐角", L"锯齿边线", L"渐变填充", L"柔性分割", L"亮片", L"镶钻"};
        ASSERT_EQ(10, pTabs->SendMessage(TCM_GETITEMCOUNT));
        for (int i = 0; i < 10; ++i)
        {
            wchar_t szText[64] = {};
            TCITEMW item = {};
            item.mask = TCIF_TEXT;
            item.pszText = szText;
            item.cchTextMax = 64;
            pTabs->SendMessage(TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
            EXPECT_EQ(std::wstring(titles[i]), szText);
        }
        const int APPLY_BUTTON = 0x3021;  // the Apply button of Windows' sheets
        CWnd* pApply = sheet.GetDlgItem(APPLY_BUTTON);
        // Passes whether the sheet has no Apply button at all or keeps a hidden one.
        EXPECT_TRUE(pApply == nullptr || !pApply->IsWindowVisible());
        // The default key's command and Cancel's with the focus in a text field are swallowed.
        sheet.m_pageAutoJump.m_fields.Edit(IDC_AUTOJUMP_MAX).SetFocus();
        // Both commands are sent as WM_COMMAND rather than clicked, so the focus stays in the
        // maximum-length field while the sheet handles them.
        sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(SheetButton(sheet, IDOK)));
        sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                          reinterpret_cast<LPARAM>(SheetButton(sheet, IDCANCEL)));
        // Lets anything posted by those commands run before the sheet is checked for being open.
        Pump();
        EXPECT_TRUE(IsSheetOpen(sheet));
        // A real click on Cancel does close the sheet, so DoModal returns IDCANCEL.
        Click(SheetButton(sheet, IDCANCEL));
    });
    EXPECT_EQ(IDCANCEL, nResult);
}

TEST_F(EffectPagesTest, FieldsShowTheDisplayUnitAndAVisitChangesNothing)
{
    // dLoaded is the stored length in millimetres, pszShown is the field's text in the case's
    // unit, and dStored is the length expected after OK.
    struct Case
    {
        double dUnit;
        double dLoaded;
        const wchar_t* pszShown;
        const wchar_t* pszTyped;  // nullptr: the field is only looked at
        double dStored;
    } cases[] = {{INCH, 7.0, L"0.27", nullptr, 7.0},  // 0.2756 in: the largest 0.0x the field takes
                 {INCH, 7.0, L"0.27", L"0.20", 5.08},
                 {CENTIMETRE, 6.3, L"0.63", nullptr, 6.3},
                 {CENTIMETRE, 6.3, L"0.63", L"0.5", 5.0}};
    // Worked numbers: a typed 0.20 in stores 0.20 × 25.4 = 5.08 mm, and a typed 0.5 cm stores 5.0
    // mm. An untouched 0.27 in must still store the loaded 7.0, not 0.27 × 25.4 = 6.858.
    for (const Case& c : cases)
    {
        g_dUnitScale = c.dUnit;
        CEffectSheet sheet(L"针迹效果", nullptr, 0);
        EFFECT_AUTOJUMP loaded = {1, 12.1, c.dLoaded, 0};
        sheet.m_pageAutoJump.SetPara(loaded);
        const INT_PTR nResult = Run(sheet, 0, [&] {
            CGeneralEdit& field = sheet.m_pageAutoJump.m_fields.Edit(IDC_AUTOJUMP_JUMP);
            EXPECT_EQ(CString(c.pszShown), TextOf(field));
            if (c.pszTyped != nullptr)
                Enter(sheet, field, c.pszTyped);
            // Leaving page 0 for the underlay page and coming back must not replace the loaded
            // length with one read back from the rounded text.
            sheet.SetActivePage(3);
            sheet.SetActivePage(0);
            ClickOk(sheet);
        });
        ASSERT_EQ(IDOK, nResult);
        EFFECT_AUTOJUMP stored;
        sheet.m_pageAutoJump.GetPara(stored);
        EXPECT_DOUBLE_EQ(c.dStored, stored.dJumpLength) << CStringA(c.pszShown).GetString();
        if (c.pszTyped == nullptr)
        {
            // When nothing was typed, the whole record, not just the jump length, must match what
            // was loaded.
            EXPECT_EQ(Fields(loaded), Fields(stored)) << "exactly";
        }
    }
}

TEST_F(EffectPagesTest, CompensationInCentimetresKeepsItsNegativeBound)
{
    g_dUnitScale = CENTIMETRE;
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    // At the centimetre factor, -5.0 mm shows as -0.50, which is exactly the field's lower bound.
    // OK must accept it and store -5.0 unchanged.
    sheet.m_pageCompensate.SetPara({1, 2, -5.0});
    const INT_PTR nResult = Run(sheet, 2, [&] {
        CEffectCompensate& page = sheet.m_pageCompensate;
        EXPECT_EQ(CString(L"-0.50"), TextOf(page.m_fields.Edit(IDC_COMPENSATE_VALUE)));
        // The bounds are in centimetres here, so they are compared with a tolerance rather than
        // exactly.
        EXPECT_NEAR(-0.5, page.m_fields.Edit(IDC_COMPENSATE_VALUE).GetMin(), 0.00001);
        EXPECT_NEAR(0.5, page.m_fields.Edit(IDC_COMPENSATE_VALUE).GetMax(), 0.00001);
        CComboBox& side = *static_cast<CComboBox*>(page.GetDlgItem(IDC_COMPENSATE_SIDE));
        // Side 2 selects the third entry of the list.
        EXPECT_EQ(2, side.GetCurSel());
        CString strSide;
        side.GetLBText(side.GetCurSel(), strSide);
        EXPECT_EQ(CString(L"B边"), strSide);
        ClickOk(sheet);
    });
    ASSERT_EQ(IDOK, nResult);
    EFFECT_COMPENSATE stored;
    sheet.m_pageCompensate.GetPara(stored);
    EXPECT_EQ(-5.0, stored.dValue);
    EXPECT_EQ(2, stored.bySide);
}

TEST_F(EffectPagesTest, TypedCountsLevelsAndPercentagesStoreAsTheRecordHoldsThem)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    EFFECT_SHORT shortRecord = OddRecord().shortStitch;
    // Slot 1 is set to 0.85 so that its field shows the whole number 85.
    shortRecord.dFraction[1] = 0.85;
    sheet.m_pageShort.SetPara(shortRecord);
    EFFECT_UNDERLAY underlayRecord = OddRecord().underlay;
    sheet.m_pageUnderlay.SetPara(underlayRecord);
    const INT_PTR nResult = Run(sheet, 1, [&] {
        CEffectShort& page = sheet.m_pageShort;
        EXPECT_EQ(CString(L"85"), TextOf(page.m_fields.Edit(IDC_SHORT_FIRST + 1)));
        CString strMethod;
        page.m_listMethod.GetLBText(page.m_listMethod.GetCurSel(), strMethod);
        EXPECT_EQ(CString(L"随机自动短针步"), strMethod);
        // The count is set as the list's text rather than selected; storing takes the 4 from that
        // text.
        page.m_listCount.SetWindowText(L"4");
        CGeneralEdit& fraction = page.m_fields.Edit(IDC_SHORT_FIRST + 1);
        // 120 is above the fraction's range of 50 to 100 percent. Leaving the field must neither
        // reject nor change the text; only OK refuses it.
        Enter(sheet, fraction, L"120");
        EXPECT_EQ(CString(L"120"), TextOf(fraction)) << "leaving the field keeps what was typed";
        // A pointer click on OK is refused. The sheet stays open on page 1, shows one message with
        // the field's range, and gives the focus back to the field.
        ClickWithPointer(SheetButton(sheet, IDOK));
        EXPECT_TRUE(IsSheetOpen(sheet)) << "the short-stitch field is out of range: OK refused";
        EXPECT_EQ(1, sheet.GetActiveIndex());
        EXPECT_EQ(std::vector<std::wstring>{L"ID 2 第1针迹：请输入一个介于 50 和 100 之间的数字。"},
                  TestApp().m_messages);
        EXPECT_EQ(&fraction, CWnd::GetFocus());
        // 100 percent is the upper bound and stores as 1.0.
        ClickAndRetype(fraction, L"100");

        sheet.SetActivePage(5);
        // Pages 5 and 3 are visited here for the first time. 255 is the largest vertical count a
        // byte holds, and it must be accepted.
        Enter(sheet, sheet.m_pageSawtooth.m_fields.Edit(IDC_SAWTOOTH_LEVEL), L"10");
        sheet.SetActivePage(3);
        Enter(sheet, sheet.m_pageUnderlay.m_fields.Edit(IDC_UNDERLAY_VERTICAL_COUNT), L"255");
        ClickOk(sheet);
    });
    ASSERT_EQ(IDOK, nResult);
    // After OK, slot 1 stores 100 / 100 = 1.0, with method 1 and count 4, while slot 0 keeps its
    // loaded 0.5.
    sheet.m_pageShort.GetPara(shortRecord);
    EXPECT_EQ(1.0, shortRecord.dFraction[1]);
    EXPECT_EQ(1, shortRecord.byMethod);
    EXPECT_EQ(4, shortRecord.byCount);
    EXPECT_EQ(OddRecord().shortStitch.dFraction[0], shortRecord.dFraction[0]) << "the others as loaded";
    EFFECT_SAWTOOTH sawtooth;
    sheet.m_pageSawtooth.GetPara(sawtooth);
    EXPECT_EQ(10, sawtooth.byLevel);
    sheet.m_pageUnderlay.GetPara(underlayRecord);
    EXPECT_EQ(255, underlayRecord.byVerticalCount);
}

TEST_F(EffectPagesTest, UnderlayVerticalLinesAreACountOfOneByte)
{
    struct Case
    {
        const wchar_t* pszTyped;
        const wchar_t* pszRefusal;  // nullptr: taken
        int nStored;
    } cases[] = {{L"300", L"条数：请输入一个介于 0 和 255 之间的数字。", 0},
                 {L"2.5", nullptr, 3},
                 {L"x", L"条数：请输入一个数字。", 0},
                 {L"", nullptr, 0},
                 {L"0", nullptr, 0},
                 {L"12", nullptr, 12}};
    // In these cases, 300 lies outside 0 to 255 and is refused, and x is refused as not a number.
    // 2.5 is taken and stores 3, so this count rounds where the towel steps truncate. An empty
    // field is taken as 0.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "typed \"" << CStringA(c.pszTyped).GetString() << "\"");
        CEffectSheet sheet(L"针迹效果", nullptr, 0);
        EFFECT_UNDERLAY record = OddRecord().underlay;
        sheet.m_pageUnderlay.SetPara(record);
        // The app records every message it shows; clearing the list leaves only this case's
        // messages.
        TestApp().m_messages.clear();
        const INT_PTR nResult = Run(sheet, 3, [&] {
            CGeneralEdit& lines = sheet.m_pageUnderlay.m_fields.Edit(IDC_UNDERLAY_VERTICAL_COUNT);
            // The loaded count of 7 shows as a plain 7, with no decimals.
            EXPECT_EQ(CString(L"7"), TextOf(lines));
            Enter(sheet, lines, c.pszTyped);
            ClickWithPointer(SheetButton(sheet, IDOK));
            // An accepted OK has already closed the sheet, so drive has nothing left to do.
            if (c.pszRefusal == nullptr)
                return;
            EXPECT_TRUE(IsSheetOpen(sheet));
            EXPECT_EQ(std::vector<std::wstring>{c.pszRefusal}, TestApp().m_messages);
            EXPECT_EQ(&lines, CWnd::GetFocus());
            // A refused case ends with Cancel, so DoModal returns IDCANCEL and nothing is read
            // back from the page.
            Click(SheetButton(sheet, IDCANCEL));
        });
        EXPECT_EQ(c.pszRefusal == nullptr ? IDOK : IDCANCEL, nResult);
        if (c.pszRefusal != nullptr)
            continue;
        EXPECT_TRUE(TestApp().m_messages.empty());
        sheet.m_pageUnderlay.GetPara(record);
        EXPECT_EQ(c.nStored, record.byVerticalCount);
    }
}

TEST_F(EffectPagesTest, UnderlayGreysTheKindsThatAreOff)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    // Only the grid kind is switched on, while the underlay's own bOn stays 0; gap type 2 is
    // stored for the tatami kind, which is off.
    EFFECT_UNDERLAY record = Constructed<CEffectUnderlay, EFFECT_UNDERLAY>();
    record.bGrid = 1;
    record.byGapType = 2;
    sheet.m_pageUnderlay.SetPara(record);
    const int KIND_CONTROLS[] = {IDC_UNDERLAY_EDGE_LENGTH,    IDC_UNDERLAY_EDGE_INSET,     IDC_UNDERLAY_TATAMI_ANGLE,
                                 IDC_UNDERLAY_TATAMI_LENGTH,  IDC_UNDERLAY_TATAMI_SPACING, IDC_UNDERLAY_GAP_TYPE,
                                 IDC_UNDERLAY_ZIGZAG_SPACING, IDC_UNDERLAY_ZIGZAG_LENGTH,  IDC_UNDERLAY_ZIGZAG_TYPE,
                                 IDC_UNDERLAY_GRID_ANGLE,     IDC_UNDERLAY_GRID_SPACING,   IDC_UNDERLAY_GRID_RULE,
                                 IDC_UNDERLAY_VERTICAL_LENGTH, IDC_UNDERLAY_VERTICAL_COUNT};
    const INT_PTR nResult = Run(sheet, 3, [&] {
        CEffectUnderlay& page = sheet.m_pageUnderlay;
        std::vector<int> enabled;
        for (int nID : KIND_CONTROLS)
            if (page.GetDlgItem(nID)->IsWindowEnabled())
                enabled.push_back(nID);
        // Only the grid's three controls are enabled: each kind's controls follow that kind's own
        // box, not the underlay's on box.
        EXPECT_EQ((std::vector<int>{IDC_UNDERLAY_GRID_ANGLE, IDC_UNDERLAY_GRID_SPACING, IDC_UNDERLAY_GRID_RULE}), enabled);
        // The on box, the margin, and the edge and tatami boxes stay enabled even while the
        // underlay itself is off.
        for (int nID : {IDC_UNDERLAY_ON, IDC_UNDERLAY_MARGIN, IDC_UNDERLAY_EDGE, IDC_UNDERLAY_TATAMI})
            EXPECT_TRUE(page.GetDlgItem(nID)->IsWindowEnabled()) << nID;
        EXPECT_EQ(2, ListOf(page, IDC_UNDERLAY_GRID_RULE).GetCurSel());
        // Switching the tatami underlay on enables its controls, its list showing the stored gap type.
        page.GetDlgItem(IDC_UNDERLAY_TATAMI)->SendMessage(BM_CLICK);
        for (int nID : {IDC_UNDERLAY_TATAMI_ANGLE, IDC_UNDERLAY_TATAMI_LENGTH, IDC_UNDERLAY_TATAMI_SPACING,
                        IDC_UNDERLAY_GAP_TYPE})
            EXPECT_TRUE(page.GetDlgItem(nID)->IsWindowEnabled()) << nID;
        // The gap-type list shows the stored 2, although tatami was off when the record was
        // loaded.
        EXPECT_EQ(2, ListOf(page, IDC_UNDERLAY_GAP_TYPE).GetCurSel());
        // A second click switches tatami off again, so the record stored on OK must equal the
        // loaded one.
        page.GetDlgItem(IDC_UNDERLAY_TATAMI)->SendMessage(BM_CLICK);
        EXPECT_FALSE(page.GetDlgItem(IDC_UNDERLAY_TATAMI_ANGLE)->IsWindowEnabled());
        ClickOk(sheet);
    });
    ASSERT_EQ(IDOK, nResult);
    EFFECT_UNDERLAY stored;
    sheet.m_pageUnderlay.GetPara(stored);
    EXPECT_EQ(Fields(record), Fields(stored)) << "the visit changed nothing";
}

TEST_F(EffectPagesTest, JumpDirectionKeepsTheTypedLengthAndGradientShowsItsPattern)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    // The gradient is loaded with pattern 7, a maximum spacing of 2.0, and a minimum of 10.0 that
    // is larger than the maximum.
    sheet.m_pageDegrade.SetPara({1, 7, 2.0, 10.0});
    const INT_PTR nResult = Run(sheet, 0, [&] {
        CEffectAutoJump& jump = sheet.m_pageAutoJump;
        // The default direction, 0, checks the slanted radio.
        EXPECT_EQ(BST_CHECKED, jump.IsDlgButtonChecked(IDC_AUTOJUMP_SLANT));
        jump.m_fields.Edit(IDC_AUTOJUMP_JUMP).SetFocus();
        // The text is set while the field keeps the focus, so it is the radio click that follows
        // which takes the focus away; the field must still hold 5.5 afterwards.
        jump.m_fields.Edit(IDC_AUTOJUMP_JUMP).SetWindowText(L"5.5");
        jump.GetDlgItem(IDC_AUTOJUMP_STRAIGHT)->SendMessage(BM_CLICK);
        EXPECT_EQ(CString(L"5.5"), TextOf(jump.m_fields.Edit(IDC_AUTOJUMP_JUMP)));
        EXPECT_EQ(BST_CHECKED, jump.IsDlgButtonChecked(IDC_AUTOJUMP_STRAIGHT));
        EXPECT_EQ(BST_UNCHECKED, jump.IsDlgButtonChecked(IDC_AUTOJUMP_SLANT));

        sheet.SetActivePage(6);
        CEffectDegrade& degrade = sheet.m_pageDegrade;
        // Of the PATTERNS radios, only radio 7 is checked, matching the loaded pattern.
        for (int k = 0; k < CEffectDegrade::PATTERNS; ++k)
            EXPECT_EQ(k == 7 ? BST_CHECKED : BST_UNCHECKED, degrade.IsDlgButtonChecked(IDC_DEGRADE_FIRST + k)) << k;
        degrade.GetDlgItem(IDC_DEGRADE_FIRST + 2)->SendMessage(BM_CLICK);
        // The pattern is kept as one state under the first radio's ID. Clicking radio 2 sets that
        // state to 2 and unchecks the last radio.
        EXPECT_EQ(2, degrade.m_fields.State(IDC_DEGRADE_FIRST));
        EXPECT_EQ(BST_UNCHECKED, degrade.IsDlgButtonChecked(IDC_DEGRADE_LAST));
        ClickOk(sheet);
    });
    ASSERT_EQ(IDOK, nResult);
    EFFECT_AUTOJUMP jump;
    sheet.m_pageAutoJump.GetPara(jump);
    EXPECT_EQ(5.5, jump.dJumpLength);
    // The straight radio stores direction 1.
    EXPECT_EQ(1, jump.byDirection);
    EFFECT_GRADIENT gradient;
    sheet.m_pageDegrade.GetPara(gradient);
    EXPECT_EQ(2, gradient.byPattern);
    EXPECT_EQ(2.0, gradient.dMaxSpacing);
    EXPECT_EQ(10.0, gradient.dMinSpacing) << "the minimum is not compared with the maximum";
}

TEST_F(EffectPagesTest, SwitchingOneExclusiveEffectOnSwitchesTheOthersOff)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    // The split, sequin and rhinestone pages share one rule: switching one on switches the other
    // two off. The test also drives this rule through WM_EFFECT_EXCLUSIVE sent straight to the
    // sheet.
    CEffectTexture& split = sheet.m_pageTexture;
    CEffectSequin& sequin = sheet.m_pageSequin;
    CEffectRhinestone& rhinestone = sheet.m_pageRhinestone;
    const INT_PTR nResult = Run(sheet, 7, [&] {
        split.GetDlgItem(IDC_SPLIT_ON)->SendMessage(BM_CLICK);
        EXPECT_TRUE(split.IsOn());
        // The rhinestone page has not been shown yet. Its state is set without any message, so
        // only the rule can clear it.
        rhinestone.m_fields.State(IDC_RHINESTONE_ON) = 1;
        sheet.SetActivePage(8);
        sequin.GetDlgItem(IDC_SEQUIN_ON)->SendMessage(BM_CLICK);
        EXPECT_TRUE(sequin.IsOn());
        EXPECT_FALSE(split.IsOn());
        EXPECT_FALSE(rhinestone.IsOn());
        // The split page has been shown and its window exists, so its checkbox must be unchecked
        // as well as its state cleared.
        EXPECT_EQ(BST_UNCHECKED, split.IsDlgButtonChecked(IDC_SPLIT_ON)) << "a shown page's box too";
        // Switching one off sends nothing.
        rhinestone.m_fields.State(IDC_RHINESTONE_ON) = 1;
        // With rhinestone set on again, this click switches the sequins off, and the rhinestone
        // must stay on.
        sequin.GetDlgItem(IDC_SEQUIN_ON)->SendMessage(BM_CLICK);
        EXPECT_FALSE(sequin.IsOn());
        EXPECT_TRUE(rhinestone.IsOn());
        // Any other number changes nothing.
        sheet.SendMessage(WM_EFFECT_EXCLUSIVE, IDD_EFFECT_DEGRADE, 0);
        EXPECT_TRUE(rhinestone.IsOn());
        // The WPARAM is a page's dialog ID. The gradient's ID above belongs to none of the three
        // pages and changed nothing. The sequin's ID switches the rhinestone off even though the
        // sequin page is off at this point.
        sheet.SendMessage(WM_EFFECT_EXCLUSIVE, IDD_EFFECT_SEQUIN, 0);
        EXPECT_FALSE(rhinestone.IsOn());
        // The rhinestone box switches the sequins off.
        sequin.GetDlgItem(IDC_SEQUIN_ON)->SendMessage(BM_CLICK);
        // The sequins were switched back on just above. The rhinestone's own box is now clicked
        // on, which must clear them.
        sheet.SetActivePage(9);
        rhinestone.GetDlgItem(IDC_RHINESTONE_ON)->SendMessage(BM_CLICK);
        EXPECT_TRUE(rhinestone.IsOn());
        EXPECT_FALSE(sequin.IsOn());
        EXPECT_EQ(BST_UNCHECKED, sequin.IsDlgButtonChecked(IDC_SEQUIN_ON));
        // The flexible split switched on switches both off.
        sequin.m_fields.State(IDC_SEQUIN_ON) = 1;
        // With rhinestone on from its click, the sequin state is also set on without the rule, so
        // the split click must clear both.
        sheet.SetActivePage(7);
        split.GetDlgItem(IDC_SPLIT_ON)->SendMessage(BM_CLICK);
        EXPECT_FALSE(sequin.IsOn());
        EXPECT_FALSE(rhinestone.IsOn());
        // Switching the split off again leaves all three off before OK.
        split.GetDlgItem(IDC_SPLIT_ON)->SendMessage(BM_CLICK);
        ClickOk(sheet);
    });
    ASSERT_EQ(IDOK, nResult);
    // Storing on OK must not switch any of the three back on.
    EXPECT_FALSE(split.IsOn()) << "leaving the shown page set nothing on again";
    EXPECT_FALSE(sequin.IsOn());
    EXPECT_FALSE(rhinestone.IsOn());
}

TEST_F(EffectPagesTest, FlexibleSplitPageKeepsItsRecordAndOutline)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    FILL_PARA_TEXTRUE loaded = Constructed<CEffectTexture, FILL_PARA_TEXTRUE>();
    // An indent of 0.5 shows as 50, a percentage; type 3 checks the last type radio.
    loaded.dIndent = 0.5;
    loaded.byType = 3;
    su_dPOINT point;
    // Builds the three points (0,0), (500,300) and (500,300), then one closed group over points 0
    // to 2.
    for (double x : {0.0, 500.0, 500.0})
    {
        point.x = x;
        point.y = x == 0.0 ? 0.0 : 300.0;
        loaded.lstPoint.AddTail(point);
    }
    GROUP_INDEX group;
    group.nFirst = 0;
    group.nLast = 2;
    group.byClosed = 1;
    loaded.lstGroup.AddTail(group);
    sheet.m_pageTexture.SetPara(loaded);
    const INT_PTR nResult = Run(sheet, 7, [&] {
        CEffectTexture& split = sheet.m_pageTexture;
        EXPECT_EQ(CString(L"50"), TextOf(split.m_fields.Edit(IDC_SPLIT_INDENT)));
        EXPECT_EQ(BST_CHECKED, split.IsDlgButtonChecked(IDC_SPLIT_LAST));
        // The one group gives one entry in the shape list.
        EXPECT_EQ(split.m_wndShape.GetItemCount(), 1);
        // Without a design context 选择 opens nothing.
        split.GetDlgItem(IDC_SPLIT_CHOOSE)->SendMessage(BM_CLICK);
        // Picks type 1.
        split.GetDlgItem(IDC_SPLIT_FIRST + 1)->SendMessage(BM_CLICK);
        SaveScreenshot(sheet.m_hWnd, L"EffectTexture");
        ClickOk(sheet);
    });
    ASSERT_EQ(IDOK, nResult);
    // The stored record must hold the indent 0.5, the newly picked type 1, the three points with x
    // = 500 unscaled, and the group still closed.
    FILL_PARA_TEXTRUE stored;
    sheet.m_pageTexture.GetPara(stored);
    EXPECT_EQ(0.5, stored.dIndent);
    EXPECT_EQ(1, stored.byType);
    ASSERT_EQ(3, stored.lstPoint.GetCount());
    EXPECT_EQ(500.0, stored.lstPoint.GetTail().x) << "the outline keeps its own scale";
    EXPECT_EQ(1, stored.lstGroup.GetHead().byClosed);
    EXPECT_TRUE(sheet.m_pageTexture.m_points.IsEmpty()) << "the outline moved into the record";
}

TEST_F(EffectPagesTest, PicturesOfEveryPage)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    const wchar_t* names[] = {L"EffectAutoJump", L"EffectShort",    L"EffectCompensate", L"EffectUnderlay",
                              L"EffectAngle",    L"EffectSawtooth", L"EffectDegrade"};
    EFFECT_UNDERLAY underlay = Constructed<CEffectUnderlay, EFFECT_UNDERLAY>();
    // Underlay, edge run and zigzag are switched on so the picture shows those controls enabled.
    underlay.bOn = underlay.bEdgeRun = underlay.bZigzag = 1;
    sheet.m_pageUnderlay.SetPara(underlay);
    Run(sheet, 0, [&] {
        // Pictures the first seven tabs. Each SetActivePage is followed by Pump, so the page is
        // drawn before its screenshot.
        for (int i = 0; i < 7; ++i)
        {
            sheet.SetActivePage(i);
            Pump();
            SaveScreenshot(sheet.m_hWnd, names[i]);
        }
        Click(SheetButton(sheet, IDCANCEL));
    });

    // The two pages the sheet never shows, in a sheet of their own.
    CEffectSheet never(L"针迹效果", nullptr, 0);
    // The sheet named never only owns the sphere and towel pages and is not run itself. Its pages
    // are added to this plain sheet so they get windows.
    CPropertySheet test(L"不显示的页");
    test.AddPage(&never.m_pageSolid);
    test.AddPage(&never.m_pageTowel);
    Run(test, 0, [&] {
        SaveScreenshot(test.m_hWnd, L"EffectSolid");
        test.SetActivePage(1);
        Pump();
        SaveScreenshot(test.m_hWnd, L"EffectTowel");
        // Choosing a kind for an offset enables its value, which shows the chosen set's value.
        CEffectTowel& towel = never.m_pageTowel;
        for (int k = 0; k < CEffectTowel::OFFSETS; ++k)
            EXPECT_TRUE(towel.m_offsetFields.Edit(IDC_TOWEL_OFFSET1 + k).IsWindowEnabled())
                << "before the fill every offset has a kind";
        // The second offset shows the default before value of 3.6.
        EXPECT_EQ(CString(L"3.6"), TextOf(towel.m_offsetFields.Edit(IDC_TOWEL_OFFSET1 + 1)));
        // SetCurSel sends no CBN_SELCHANGE, so the notification is sent by hand to run the page's
        // handler. Fill position 1 brings up the after set, whose kinds are all none.
        towel.m_listFillPosition.SetCurSel(1);
        towel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TOWEL_FILL_POSITION, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(towel.m_listFillPosition.m_hWnd));
        for (int k = 0; k < CEffectTowel::OFFSETS; ++k)
            EXPECT_FALSE(towel.m_offsetFields.Edit(IDC_TOWEL_OFFSET1 + k).IsWindowEnabled())
                << "after the fill every kind is none";
        // Kind 1 for the third offset enables that offset's field, which is sent the same
        // hand-made notification.
        ListOf(towel, IDC_TOWEL_OFFSET_KIND3).SetCurSel(1);
        towel.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TOWEL_OFFSET_KIND3, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(ListOf(towel, IDC_TOWEL_OFFSET_KIND3).m_hWnd));
        EXPECT_TRUE(towel.m_offsetFields.Edit(IDC_TOWEL_OFFSET1 + 2).IsWindowEnabled());
        Click(SheetButton(test, IDOK));
    });
    // Read back from the page: the third after kind is 1 from the list, the before set keeps kind
    // 1 and value 3.6, and every after value equals the constructed default, since none was typed.
    EFFECT_CHENILLE chenille;
    never.m_pageTowel.GetPara(chenille);
    EXPECT_EQ(1, chenille.byAfterKind[2]);
    EXPECT_EQ(1, chenille.byBeforeKind[0]) << "the set shown before keeps its kinds";
    EXPECT_EQ(3.6, chenille.dBeforeValue[1]);
    const EFFECT_CHENILLE defaults = Constructed<CEffectTowel, EFFECT_CHENILLE>();
    for (int k = 0; k < CEffectTowel::OFFSETS; ++k)
        EXPECT_EQ(defaults.dAfterValue[k], chenille.dAfterValue[k]) << "the set shown after stores its values as loaded " << k;
}
