// The stitch-type host "针法" and its stitch pages: a page never shown stores exactly what it loaded, the lists by
// object type, what each page shows and stores, its enabling rules, the bounds of every numeric field, the
// auto-spacing table, the effects button, and a picture of every page.
#include "AppMessages.h"
#include "ArchiveBytes.h"
#include "CObjParaSheet.h"
#include "CPatterndlg.h"
#include "CRecordingApp.h"
#include "FieldRefusal.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "MotifsIds.h"
#include "ParameterArchive.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "ModalPageFixture.h"
#include "TestSupport.h"
#include "UnitScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Lets gtest print a CString in a failed comparison as quoted text.
void PrintTo(const CString& strText, std::ostream* pStream)
{
    *pStream << '"' << CStringA(strText).GetString() << '"';
}

namespace
{
// Unit scales for g_dUnitScale; a shown length is millimetres times the scale, so 1.6 mm shows
// 0.16 in centimetres and 25.4 mm shows 1.0 in inches.
const double INCH = 1.0 / 25.4;
const double CENTIMETRE = 0.1;
const double MILLIMETRE = 1.0;

Bytes FillBytes(STITCH_FILL& fill)
{
    // Every comparison passes the same argument, so two records that serialise to the same bytes
    // agree in every member, lists included.
    return StoreToBytes([&](CArchive& ar) { SerializeStitchFill(ar, fill, 1.6); });
}

// A record whose lengths do not survive a trip through the centimetre or inch factor and back, every sub-record
// filled, the ones no page edits included.
STITCH_FILL OddFill()
{
    STITCH_FILL f;
    // Members not set below keep the defaults this call gives them.
    Default_STITCH_PARA(nullptr, f);
    // Brace lists fill a sub-record's members in declaration order.
    f.run = {7, 2.7, 1, 0.72, 0.07, 1, 17, 4, 2.8, 0.33};
    f.satin.byCarried = 1;
    f.satin.dSpacing = 0.43;
    f.satin.dCarried16 = 0.037;
    for (int k = 0; k < STITCH_SATIN::AUTO_ROWS; ++k)
    {
        f.satin.dAutoLength[k] = 0.3 + 0.73 * k;
        f.satin.dAutoSpacing[k] = 0.57 - 0.017 * k;
    }
    for (int k = 0; k < STITCH_SATIN::THREAD_TYPES; ++k)
        f.satin.dThreadOffset[k] = -0.07 + 0.033 * k;
    f.satin.byInterval = 7;
    f.satin.byRepeat = 5;
    f.satin.byTip = 1;
    f.satin.byOverlap = 3;
    f.satin.bAutoSplit = 1;
    f.satin.dSplitLength = 6.9;
    f.satin.dSplitRandom = 0.37;
    f.tatami.byOffsetType = 1;
    f.tatami.dSpacing = 0.43;
    f.tatami.dLength = 3.7;
    f.tatami.dMinSpacing = 0.28;
    f.tatami.byTip = 2;
    f.tatami.dCarried40 = 0.57;
    f.tatami.dOffsetA = 0.33;
    f.tatami.dOffsetB = 0.71;
    f.tatami.dSplitAngle = 37.0;
    f.tatami.byPatternCount = 3;
    f.tatami.dPattern[0] = 0.1;
    f.tatami.dPattern[1] = 0.37;
    f.tatami.dPattern[2] = 1.0;
    f.tatami.dRandom = 0.15;
    f.eChar = {9, 6.3, 12, 1};
    f.ringer = {3, {1.1, 2.2, 3.3, 4.4, 5.5}};
    f.grid = {2, 0.43, 2.7, 0, 73.0};
    f.spiral = {4, 1.7, 2.7, 3.7, 1, 4.7, 5.7};
    f.snake = {5, 0.9, 1.9, -7, 2.9, 3.9};
    f.motif.dWidth = 5.3;
    f.motif.lstPoint.AddTail(su_dPOINT{1.5, -2.25});
    f.texture.dSizeX = 7.7;
    f.texture.lstPoint.AddTail(su_dPOINT{-3.5, 4.25});
    f.line = {6, 1.63, 2.7};
    f.contour = {8, 0.63, 4.3, 0.27, 0.43, 1, 0, 0.83, 0.13};
    f.towel = {2, 0.43, 3.7, 0.53};
    f.linkAfter = {1, 2.7, 6.3, 2, 5.3, 2, 0.7, 1, 1, 0.8, 0};
    f.linkInside = {0, 1.3, 7.3, 1, 4.3, 1, 0.3, 0, 2, 0.9, 1};
    f.byStitchType = STITCH_FILL::CODE_SATIN;
    return f;
}

// A user's choice in a drop-down list: the selection, then its notification to the list's owner.
void Click(CWnd& page, int nID)
{
    // BM_CLICK makes the button act as if the user had clicked it, and Pump delivers the
    // notifications that follow before the caller checks the page.
    page.GetDlgItem(nID)->SendMessage(BM_CLICK);
    Pump();
}

bool Enabled(CWnd& page, int nID)
{
    return page.GetDlgItem(nID)->IsWindowEnabled() != FALSE;
}

// The object sheet with only its stitch-type page, as the view builds it for an object type.
struct FillSheet
{
    FillSheet(int nObjType, const STITCH_FILL& fill) : sheet(L"对象属性", nullptr, 0)
    {
        // Only the stitch-type page is left, so it is page 0 when the sheet runs.
        sheet.RemovePage(&sheet.m_pageSpecial);
        sheet.RemovePage(&sheet.m_pageLinkLine);
        sheet.RemovePage(&sheet.m_pageGeneral);
        // The object type is set before the record, the same order in every test that builds a
        // sheet.
        host.SetObjType(nObjType);
        host.SetPara(fill);
    }

    CObjParaSheet sheet;
    // Declared after sheet, so the reference binds to a page that is already constructed; swapping
    // the two members would bind it to an object not yet built.
    CFillStitch& host = sheet.m_pageFillStitch;
};

// The window the host's 效果 asks.
class CEffectsRequests : public CWnd
{
public:
    // A hidden 1 x 1 popup gives the host a real window to send its effects request to; the
    // destructor removes it.
    CEffectsRequests() { CreateEx(0, AfxGetDefaultWndClass(), L"", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0); }
    ~CEffectsRequests() override { DestroyWindow(); }
    std::vector<LPARAM> m_codes;

protected:
    afx_msg LRESULT OnOpenEffects(WPARAM, LPARAM lParam)
    {
        // Each request's lParam is kept in order, so a test can check both which code was asked
        // and how often.
        m_codes.push_back(lParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEffectsRequests, CWnd)
    ON_MESSAGE(WM_OPEN_EFFECTS, &CEffectsRequests::OnOpenEffects)
END_MESSAGE_MAP()

class StitchPagesTest : public ModalPageFixture<>
{
protected:
    // Runs the sheet modally through the fixture's hook, calls drive inside the running sheet and
    // returns the sheet's result.
    INT_PTR Run(FillSheet& fill, const std::function<void()>& drive) { return RunSheet(m_hook, fill.sheet, 0, drive); }
};
}  // namespace

TEST_F(StitchPagesTest, ANeverShownHostStoresExactlyWhatItLoadedInEveryUnit)
{
    const STITCH_FILL fresh = DefaultRecord<STITCH_FILL>();
    // The odd lengths in OddFill do not survive a trip through the centimetre or inch factor and
    // back, so a host that passed unshown values through its fields would fail here in those
    // units.
    for (double dUnit : {MILLIMETRE, CENTIMETRE, INCH})
    {
        g_dUnitScale = dUnit;
        for (int nObjType :
             {ObjectKind::TYPE_NONE, ObjectKind::TYPE_RUN_LINE, ObjectKind::TYPE_CENTRE_SATIN, ObjectKind::TYPE_FILL,
              ObjectKind::TYPE_BRANCH, ObjectKind::TYPE_OTHER_TEXT, ObjectKind::TYPE_APPLIQUE})
        {
            STITCH_FILL odd = OddFill();
            // Run lines and branches load a run code, every other type a satin code.
            const bool bRun = nObjType == ObjectKind::TYPE_RUN_LINE || nObjType == ObjectKind::TYPE_BRANCH;
            odd.byStitchType = bRun ? STITCH_FILL::CODE_RUN : STITCH_FILL::CODE_SATIN;
            CFillStitch host;
            host.SetObjType(nObjType);
            host.SetPara(odd);
            // What the host stores starts from the defaults; the rest (ringer, spiral, snake, motif, texture,
            // links) is never touched.
            STITCH_FILL stored = OddFill();
            // CODE_NONE cannot survive unless GetPara writes the stitch code itself.
            stored.byStitchType = STITCH_FILL::CODE_NONE;
            // Each sub-record reset to defaults here must be written back by GetPara from what the
            // host loaded, or the bytes differ from odd: with no object type that is every
            // page-backed sub-record, otherwise the run for run types and the satin for the rest.
            if (nObjType == ObjectKind::TYPE_NONE || bRun)
                stored.run = fresh.run;
            if (nObjType == ObjectKind::TYPE_NONE || !bRun)
                stored.satin = fresh.satin;
            if (nObjType == ObjectKind::TYPE_NONE)
            {
                stored.tatami = fresh.tatami;
                stored.eChar = fresh.eChar;
                stored.contour = fresh.contour;
                stored.grid = fresh.grid;
                stored.line = fresh.line;
                stored.towel = fresh.towel;
            }
            host.GetPara(stored);
            // Comparing serialised bytes checks every member at once, those no page edits
            // included.
            EXPECT_EQ(FillBytes(odd), FillBytes(stored)) << "unit " << dUnit << ", object type " << nObjType;
        }
    }
}

TEST_F(StitchPagesTest, ConversionsIntoAndOutOfThePages)
{
    CStitchSatinDlg satin;
    // A percentage shown as 37 is stored as the fraction 0.37.
    satin.m_fields.Shown(IDC_SATIN_SPLIT_RANDOM) = 37.0;
    STITCH_SATIN satinRecord;
    satin.GetPara(satinRecord);
    EXPECT_DOUBLE_EQ(0.37, satinRecord.dSplitRandom);

    CStitchTatamiDlg tatami;
    STITCH_TATAMI tatamiRecord = DefaultRecord<STITCH_FILL>().tatami;
    // The record holds the pattern as percentages 0 to 100; GetPara gives back the fractions 0 to
    // 1.0.
    const double PATTERN[] = {0, 20, 40, 60, 80, 100};
    tatamiRecord.byPatternCount = 6;
    std::copy(PATTERN, PATTERN + 6, tatamiRecord.dPattern);
    tatami.SetPara(tatamiRecord);
    tatami.m_fields.Shown(IDC_TATAMI_RANDOM) = 15.0;
    tatami.GetPara(tatamiRecord);
    EXPECT_EQ(6, tatamiRecord.byPatternCount);
    EXPECT_EQ((std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1.0}),
              std::vector<double>(tatamiRecord.dPattern, tatamiRecord.dPattern + 6));
    EXPECT_DOUBLE_EQ(0.15, tatamiRecord.dRandom);
    // Only values above 1 are percentages; a pattern of more than sixteen offsets keeps sixteen.
    tatamiRecord.byPatternCount = 20;
    tatamiRecord.dPattern[0] = 50.0;
    tatamiRecord.dPattern[1] = 1.0;
    tatami.SetPara(tatamiRecord);
    tatami.GetPara(tatamiRecord);
    EXPECT_EQ(16, tatamiRecord.byPatternCount);
    EXPECT_EQ(0.5, tatamiRecord.dPattern[0]);
    EXPECT_EQ(1.0, tatamiRecord.dPattern[1]);

    CRepeatRunDlg run;
    STITCH_RUN runRecord;
    run.m_fields.Shown(IDC_RUN_SPACING) = 25.0;
    // The interval count is a byte, so 300 is stored as 255.
    run.m_fields.Shown(IDC_RUN_INTERVAL) = 300;
    run.GetPara(runRecord);
    EXPECT_DOUBLE_EQ(0.25, runRecord.dSpacing);
    EXPECT_EQ(255, runRecord.byIntervalCount);

    // In centimetres the shown 0.16 is stored as 0.16 / 0.1 = 1.6 mm.
    g_dUnitScale = CENTIMETRE;
    CStitchLineDlg line;
    line.m_fields.Shown(IDC_LINE_SPACING) = 0.16;
    STITCH_LINE lineRecord;
    line.GetPara(lineRecord);
    EXPECT_DOUBLE_EQ(1.6, lineRecord.dSpacing);

    g_dUnitScale = INCH;
    CAutoSpace table;
    STITCH_SATIN inches = DefaultRecord<STITCH_FILL>().satin;
    // 25.4 mm is one inch, so the table shows 1.0 and, left unedited, gives back exactly 25.4.
    inches.dAutoLength[3] = 25.4;
    table.SetTable(inches);
    EXPECT_DOUBLE_EQ(1.0, table.m_fields.Shown(CAutoSpace::LengthId(3)));
    table.GetTable(satinRecord);
    EXPECT_EQ(25.4, satinRecord.dAutoLength[3]);

    CStitchECharDlg eChar;
    // The shown count 12 goes into the byte byRunCount.
    eChar.m_fields.Shown(IDC_ECHAR_COUNT) = 12.0;
    STITCH_ECHAR eRecord;
    eChar.GetPara(eRecord);
    EXPECT_EQ(12, eRecord.byRunCount);
}

TEST_F(StitchPagesTest, ListsByObjectTypeAndWhatOkStores)
{
    const std::vector<std::wstring> ALL = {L"平针",   L"平包针", L"榻榻米", L"E字针",  L"周线针",
                                           L"格子针", L"主题针", L"纹理针", L"直线针", L"毛巾绣"};
    struct Case
    {
        int nObjType;
        // Codes seen in these cases: 1 run, 3 satin, 4 tatami, 5 E stitch, 7 grid, 12 line, 13
        // contour.
        int nCode;  // loaded
        std::vector<std::wstring> entries;
        int nSelected;
        int nChoose;  // -1: left as it is
        int nStoredCode;
    } cases[] = {
        {1, 3, {L"平针", L"主题针"}, 0, -1, 1},
        {2, 1, {L"平包针", L"榻榻米", L"E字针", L"周线针", L"纹理针", L"直线针"}, 0, -1, 3},
        {3, 13, {L"平包针", L"榻榻米", L"E字针", L"周线针", L"纹理针", L"直线针"}, 3, -1, 13},
        {5, 7, {L"平包针", L"榻榻米", L"E字针", L"主题针", L"纹理针", L"格子针", L"毛巾绣"}, 5, -1, 7},
        {8, 3, {L"平针"}, 0, -1, 1},
        {9, 12, {L"平针", L"平包针", L"榻榻米", L"E字针", L"纹理针", L"直线针"}, 5, -1, 12},
        {16, 5, {L"平包针", L"E字针"}, 1, -1, 5},
        {-1, 3, ALL, 1, 2, 4},
    };
    for (const Case& c : cases)
    {
        STITCH_FILL loaded = OddFill();
        loaded.byStitchType = static_cast<BYTE>(c.nCode);
        FillSheet fill(c.nObjType, loaded);
        const INT_PTR nResult = Run(fill, [&] {
            EXPECT_EQ(c.entries, Entries(fill.host.m_listStitchType)) << "object type " << c.nObjType;
            EXPECT_EQ(c.nSelected, fill.host.m_listStitchType.GetCurSel()) << "object type " << c.nObjType;
            if (c.nChoose >= 0)
                Choose(fill.host.m_listStitchType, c.nChoose);
            // OK is pressed by its button, so the sheet's own OK handling runs.
            PressButton(SheetButton(fill.sheet, IDOK));
        });
        ASSERT_EQ(IDOK, nResult);
        // stored starts from the same record as loaded, so only the stitch code can differ.
        STITCH_FILL stored = OddFill();
        fill.host.GetPara(stored);
        EXPECT_EQ(c.nStoredCode, stored.byStitchType) << "object type " << c.nObjType;
    }

    // Type 2 with a run: the satin page is chosen and stores. Type 8 with satin: the run page stores.
    STITCH_FILL loaded = DefaultRecord<STITCH_FILL>();
    loaded.byStitchType = STITCH_FILL::CODE_RUN;
    // The host is never shown here: with a code that its type's list lacks, GetPara still stores
    // the first entry's code and that page's field values.
    FillSheet column(2, loaded);
    column.host.m_pageSatin.m_fields.Shown(IDC_SATIN_SPACING) = 0.8;
    STITCH_FILL stored = loaded;
    column.host.GetPara(stored);
    EXPECT_EQ(STITCH_FILL::CODE_SATIN, stored.byStitchType);
    EXPECT_EQ(0.8, stored.satin.dSpacing);
    loaded.byStitchType = STITCH_FILL::CODE_SATIN;
    FillSheet branches(8, loaded);
    branches.host.m_pageRun.m_fields.Shown(IDC_RUN_LENGTH) = 3.3;
    branches.host.GetPara(stored);
    EXPECT_EQ(STITCH_FILL::CODE_RUN, stored.byStitchType);
    EXPECT_EQ(3.3, stored.run.dLength);
}

TEST_F(StitchPagesTest, EffectsButtonAsksForTheChosenStitchType)
{
    CEffectsRequests view;
    struct Case
    {
        int nObjType;
        int nCode;
        bool bEnabled;
        int nChoose;  // then chosen, -1: none
        bool bEnabledAfter;
    } cases[] = {
        {2, 3, true, -1, true},    // satin asks for 3
        {5, 10, true, -1, true},   // motif asks for 10
        {10, 12, false, 1, true},  // line greys it on a text, satin brings it back
        {5, 14, false, 0, true},   // towel has no effect page
        {-1, 12, true, -1, true},  // the line greys it only on columns and texts
    };
    for (const Case& c : cases)
    {
        STITCH_FILL loaded = DefaultRecord<STITCH_FILL>();
        loaded.byStitchType = static_cast<BYTE>(c.nCode);
        FillSheet fill(c.nObjType, loaded);
        // SetView gives the host the window its effects button sends to.
        fill.host.SetView(&view);
        // Each case starts with no requests recorded.
        view.m_codes.clear();
        Run(fill, [&] {
            CWnd& button = *fill.host.GetDlgItem(IDC_FILL_STITCH_EFFECTS);
            EXPECT_EQ(c.bEnabled, button.IsWindowEnabled() != FALSE) << c.nObjType << "/" << c.nCode;
            if (c.nChoose >= 0)
            {
                Choose(fill.host.m_listStitchType, c.nChoose);
                EXPECT_EQ(c.bEnabledAfter, button.IsWindowEnabled() != FALSE) << c.nObjType << "/" << c.nCode;
            }
            // A greyed button cannot be pressed, so those cases send no request.
            if (button.IsWindowEnabled())
                PressButton(button.m_hWnd);
            PressButton(SheetButton(fill.sheet, IDCANCEL));
        });
        // The code expected is the one for the entry selected when the sheet closed, entries
        // chosen during the run included.
        const int nAsked = fill.host.CodeOfEntry(fill.host.GetSelectedEntry());
        if (c.bEnabledAfter)
        {
            // Exactly one request with that code; the case where towel is loaded checks only after
            // satin has been chosen.
            EXPECT_EQ(std::vector<LPARAM>{nAsked}, view.m_codes) << c.nObjType << "/" << c.nCode;
        }
    }
}

TEST_F(StitchPagesTest, PagesShowTheirRecordsAndStoreTheUsersChoices)
{
    // Lengths are shown in centimetres for this whole test.
    g_dUnitScale = CENTIMETRE;
    STITCH_FILL loaded = OddFill();
    loaded.satin.byRepeat = 5;
    loaded.run.byBackForth = 3;
    loaded.run.byRepeatType = 0;
    loaded.line.dEdgeLength = 2.0;
    loaded.satin.byOverlap = 12;  // beyond the field's bound
    FillSheet fill(-1, loaded);
    const INT_PTR nResult = Run(fill, [&] {
        CFillStitch& host = fill.host;
        Choose(host.m_listStitchType, 1);
        CStitchSatinDlg& satin = host.m_pageSatin;
        EXPECT_TRUE(satin.IsWindowVisible());
        CComboBox& repeat = *static_cast<CComboBox*>(satin.GetDlgItem(IDC_SATIN_REPEAT));
        EXPECT_EQ(CString(L"5"), SelectedText(repeat));
        // The overlap field shows its bound, 9, for the loaded 12; since the field is never
        // edited, 12 is what comes back.
        EXPECT_EQ(CString(L"9"), TextOf(satin.m_fields.Edit(IDC_SATIN_OVERLAP)));
        // Entry 4 of the repeat list; the checks after OK expect byRepeat 9.
        Choose(repeat, 4);
        // The loaded byTip of 1 shows as the sharp radio; clicking IDC_SATIN_TIP clears it, and 0
        // is stored.
        EXPECT_EQ(BST_CHECKED, satin.IsDlgButtonChecked(IDC_SATIN_SHARP));
        Click(satin, IDC_SATIN_TIP);
        EXPECT_EQ(BST_UNCHECKED, satin.IsDlgButtonChecked(IDC_SATIN_SHARP));

        Choose(host.m_listStitchType, 0);
        EXPECT_FALSE(satin.IsWindowVisible());
        CRepeatRunDlg& run = host.m_pageRun;
        EXPECT_TRUE(run.IsWindowVisible());
        EXPECT_EQ(CString(L"3"), SelectedText(run, IDC_RUN_BACK_FORTH));
        // 0, the default record's count (the line sewn once), is an entry as 1 to 9 are.
        const std::vector<std::wstring> counts = Entries(*static_cast<CComboBox*>(run.GetDlgItem(IDC_RUN_BACK_FORTH)));
        EXPECT_EQ((std::vector<std::wstring>{L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9"}), counts);
        // 17 is the interval count set in OddFill's run.
        EXPECT_EQ(CString(L"17"), TextOf(*run.GetDlgItem(IDC_RUN_INTERVAL)));
        Choose(run, IDC_RUN_REPEAT_TYPE, 1);
        // The back-and-forth list starts at "0", so entry 5 stores 5.
        Choose(run, IDC_RUN_BACK_FORTH, 5);
        // The interval count takes three digits; left empty it counts as 0, without a message.
        CWnd& interval = *run.GetDlgItem(IDC_RUN_INTERVAL);
        interval.SetFocus();
        interval.SendMessage(EM_SETSEL, 0, -1);
        // Five digits are typed into a selected field; the three-digit limit keeps "123".
        for (const wchar_t* p = L"12345"; *p != L'\0'; ++p)
            interval.SendMessage(WM_CHAR, *p, 1);
        EXPECT_EQ(CString(L"123"), TextOf(*run.GetDlgItem(IDC_RUN_INTERVAL)));

        Choose(host.m_listStitchType, 8);
        // The loaded edge length of 2.0 mm shows as 0.20 cm.
        EXPECT_EQ(CString(L"0.20"), TextOf(host.m_pageLine.m_fields.Edit(IDC_LINE_EDGE)));
        Choose(host.m_listStitchType, 3);
        // OddFill's 6.3 mm E-stitch spacing shows as 0.63 cm; its count is 12.
        EXPECT_EQ(CString(L"0.63"), TextOf(host.m_pageEChar.m_fields.Edit(IDC_ECHAR_SPACING)));
        EXPECT_EQ(CString(L"12"), TextOf(host.m_pageEChar.m_fields.Edit(IDC_ECHAR_COUNT)));
        Choose(host.m_listStitchType, 2);
        // OddFill's tatami offset type is 1, the split line.
        EXPECT_EQ(CString(L"分割线"), SelectedText(host.m_pageTatami, IDC_TATAMI_OFFSET_TYPE));
        PressButton(SheetButton(fill.sheet, IDOK));
    });
    ASSERT_EQ(IDOK, nResult);
    // No field refused its value, so no message was raised.
    EXPECT_TRUE(TestApp().m_messages.empty());
    STITCH_FILL stored = OddFill();
    fill.host.GetPara(stored);
    EXPECT_EQ(STITCH_FILL::CODE_TATAMI, stored.byStitchType);
    EXPECT_EQ(9, stored.satin.byRepeat);
    EXPECT_EQ(0, stored.satin.byTip);
    EXPECT_EQ(1, stored.run.byRepeatType);
    EXPECT_EQ(5, stored.run.byBackForth);
    EXPECT_EQ(123, stored.run.byIntervalCount);
    // Showing a field does not pass its value through the shown text, so 2.0 comes back exact.
    EXPECT_EQ(2.0, stored.line.dEdgeLength) << "looked at, not changed";
    EXPECT_EQ(12, stored.satin.byOverlap) << "shown at its bound, not changed";

    // A record with six E-stitch millimetres shows 0.24 in inches.
    g_dUnitScale = INCH;
    FillSheet inches(-1, loaded);
    Run(inches, [&] {
        Choose(inches.host.m_listStitchType, 3);
        // In inches 6.3 mm is 6.3 / 25.4, about 0.248, shown as 0.25.
        EXPECT_EQ(CString(L"0.25"), TextOf(inches.host.m_pageEChar.m_fields.Edit(IDC_ECHAR_SPACING)));
        PressButton(SheetButton(inches.sheet, IDCANCEL));
    });
    loaded.eChar.dSpacing = 6.0;
    FillSheet six(-1, loaded);
    Run(six, [&] {
        Choose(six.host.m_listStitchType, 3);
        EXPECT_EQ(CString(L"0.24"), TextOf(six.host.m_pageEChar.m_fields.Edit(IDC_ECHAR_SPACING)));
        // The run page's interval field is emptied while another page is showing; OK stores 0
        // without a message.
        six.host.m_pageRun.SetDlgItemText(IDC_RUN_INTERVAL, L"");
        PressButton(SheetButton(six.sheet, IDOK));
    });
    six.host.GetPara(stored);
    // The field only showed 0.24 (6.0 / 25.4 is about 0.236); because it was never edited, 6.0
    // comes back exact.
    EXPECT_EQ(6.0, stored.eChar.dSpacing);
    EXPECT_EQ(0, stored.run.byIntervalCount) << "an empty interval count";
    EXPECT_TRUE(TestApp().m_messages.empty());
}

TEST_F(StitchPagesTest, EnablingRulesFollowTheSwitchesAndDisabledValuesStillStore)
{
    STITCH_FILL loaded = OddFill();
    // Every switch starts off, so each rule begins with its fields greyed.
    loaded.satin.bAutoSplit = 0;
    loaded.run.bVariable = 0;
    loaded.contour.bChord = 0;
    loaded.grid.bSecondLayer = 0;
    loaded.tatami.byOffsetType = 0;
    FillSheet fill(-1, loaded);
    const INT_PTR nResult = Run(fill, [&] {
        CFillStitch& host = fill.host;
        struct Rule
        {
            int nEntry;
            CBasePage* pPage;
            int nSwitch;
            std::vector<int> fields;
        } rules[] = {
            {1, &host.m_pageSatin, IDC_SATIN_AUTO_SPLIT, {IDC_SATIN_SPLIT_LENGTH, IDC_SATIN_SPLIT_RANDOM}},
            {1, &host.m_pageSatin, IDC_SATIN_AUTO_SPACING, {IDC_SATIN_TABLE}},
            {0, &host.m_pageRun, IDC_RUN_VARIABLE, {IDC_RUN_MIN_STEP, IDC_RUN_CHORD}},
            {4, &host.m_pageContour, IDC_CONTOUR_CHORD, {IDC_CONTOUR_CHORD_LENGTH, IDC_CONTOUR_CHORD_HEIGHT}},
            {5, &host.m_pageGrid, IDC_GRID_SECOND, {IDC_GRID_ANGLE}},
        };
        for (Rule& rule : rules)
        {
            Choose(host.m_listStitchType, rule.nEntry);
            // The switch's current state is read, not assumed; the first click flips it and its
            // fields, and the second puts it back as loaded.
            const bool bOn = rule.pPage->IsDlgButtonChecked(rule.nSwitch) == BST_CHECKED;
            for (int nID : rule.fields)
                EXPECT_EQ(bOn, Enabled(*rule.pPage, nID)) << nID;
            Click(*rule.pPage, rule.nSwitch);
            for (int nID : rule.fields)
                EXPECT_EQ(!bOn, Enabled(*rule.pPage, nID)) << nID;
            Click(*rule.pPage, rule.nSwitch);
        }
        // Tatami: the offset type decides which offsets are editable; the pattern waits for its library.
        Choose(host.m_listStitchType, 2);
        CStitchTatamiDlg& tatami = host.m_pageTatami;
        // One row for each offset type: 0 edits offsets A and B, 1 edits the split angle, 2 edits
        // neither, and only type 2 enables the pattern button.
        const std::vector<std::vector<bool>> expected = {{true, true, false}, {false, false, true}, {false, false, false}};
        for (int nType = 0; nType < 3; ++nType)
        {
            Choose(tatami, IDC_TATAMI_OFFSET_TYPE, nType);
            EXPECT_EQ(expected[nType], (std::vector<bool>{Enabled(tatami, IDC_TATAMI_OFFSET_A),
                                                          Enabled(tatami, IDC_TATAMI_OFFSET_B),
                                                          Enabled(tatami, IDC_TATAMI_SPLIT_ANGLE)}))
                << "offset type " << nType;
            EXPECT_EQ(nType == 2, Enabled(tatami, IDC_TATAMI_PATTERN)) << "offset type " << nType;
        }
        // The offset type goes back to 0, so later steps see the first row.
        Choose(tatami, IDC_TATAMI_OFFSET_TYPE, 0);
        // Grid: the needle-point radios follow the rule.
        Choose(host.m_listStitchType, 5);
        // The loaded grid shows the between radio checked; clicking crossings changes the rule
        // stored below to 1.
        EXPECT_EQ(BST_CHECKED, host.m_pageGrid.IsDlgButtonChecked(IDC_GRID_BETWEEN));
        Click(host.m_pageGrid, IDC_GRID_CROSSINGS);
        EXPECT_EQ(BST_UNCHECKED, host.m_pageGrid.IsDlgButtonChecked(IDC_GRID_BETWEEN));
        PressButton(SheetButton(fill.sheet, IDOK));
    });
    ASSERT_EQ(IDOK, nResult);
    STITCH_FILL stored = OddFill();
    fill.host.GetPara(stored);
    // Fields greyed by their switches still store their loaded values, not defaults or zeros.
    EXPECT_EQ(loaded.satin.dSplitLength, stored.satin.dSplitLength);
    EXPECT_EQ(loaded.satin.dSplitRandom, stored.satin.dSplitRandom);
    EXPECT_EQ(0, stored.satin.bAutoSplit);
    EXPECT_EQ(loaded.run.dMinStep, stored.run.dMinStep);
    EXPECT_EQ(loaded.contour.dChordHeight, stored.contour.dChordHeight);
    EXPECT_EQ(1, stored.grid.byRule);
    EXPECT_EQ(0, stored.grid.bSecondLayer);
    EXPECT_EQ(loaded.grid.dAngle, stored.grid.dAngle);
}

// On a region (object types 5 and 6) the satin page greys what only a column can take: the interval count, the
// repeat count and the tip; they keep and store their values. Columns, text and the unknown type keep them on.
TEST_F(StitchPagesTest, SatinPageGreysTheColumnFieldsForRegions)
{
    // The tip group and both tip radios are all greyed together with the interval and repeat
    // fields.
    const int COLUMN_FIELDS[] = {IDC_SATIN_INTERVAL, IDC_SATIN_REPEAT, IDC_SATIN_TIP_GROUP, IDC_SATIN_TIP,
                                 IDC_SATIN_SHARP};
    STITCH_FILL loaded = OddFill();
    for (const int nObjType :
         {ObjectKind::TYPE_FILL, ObjectKind::TYPE_FILL_INNER, ObjectKind::TYPE_CENTRE_SATIN,
          ObjectKind::TYPE_SATIN_RAILS, ObjectKind::TYPE_SATIN_ALTERNATE, ObjectKind::TYPE_TEXT, ObjectKind::TYPE_NONE})
    {
        SCOPED_TRACE(nObjType);
        FillSheet fill(nObjType, loaded);
        // Only the two region types should grey the column fields.
        const bool bRegion = nObjType == ObjectKind::TYPE_FILL || nObjType == ObjectKind::TYPE_FILL_INNER;
        const INT_PTR nResult = Run(fill, [&] {
            CFillStitch& host = fill.host;
            // Satin is entry 1 in the lists of text and the unknown type and entry 0 in the
            // others'.
            Choose(host.m_listStitchType,
                   nObjType == ObjectKind::TYPE_TEXT || nObjType == ObjectKind::TYPE_NONE ? 1 : 0);
            CStitchSatinDlg& satin = host.m_pageSatin;
            for (const int nID : COLUMN_FIELDS)
                EXPECT_EQ(!bRegion, Enabled(satin, nID)) << nID;
            // What a region does take stays as the switches say.
            EXPECT_TRUE(Enabled(satin, IDC_SATIN_SPACING));
            EXPECT_TRUE(Enabled(satin, IDC_SATIN_OVERLAP));
            EXPECT_TRUE(Enabled(satin, IDC_SATIN_AUTO_SPLIT));
            EXPECT_TRUE(Enabled(satin, IDC_SATIN_SPLIT_LENGTH));
            if (nObjType == ObjectKind::TYPE_FILL)
                SaveScreenshot(fill.sheet.m_hWnd, L"StitchSatinRegion");
            PressButton(SheetButton(fill.sheet, IDOK));
        });
        ASSERT_EQ(IDOK, nResult);
        STITCH_FILL stored = OddFill();
        // These are zeroed before GetPara, so equal values show that greyed fields still store
        // what was loaded.
        stored.satin.byInterval = stored.satin.byRepeat = stored.satin.byTip = 0;
        fill.host.GetPara(stored);
        EXPECT_EQ(loaded.satin.byInterval, stored.satin.byInterval);
        EXPECT_EQ(loaded.satin.byRepeat, stored.satin.byRepeat);
        EXPECT_EQ(loaded.satin.byTip, stored.satin.byTip);
    }
}

// The motif page's preview shows the record's motif and frames no cell as chosen (it is no choice), even when
// clicked: an empty record shows an empty cell, not a dotted square.
TEST_F(StitchPagesTest, MotifPreviewShowsTheMotifWithoutAFrame)
{
    // Counts pure black pixels in a fresh capture of the window, so drawing can be compared before
    // and after a click.
    auto blackPixels = [](CWnd& grid) {
        CRect client;
        grid.GetClientRect(&client);
        const std::vector<COLORREF> pixels = FreshPixels(grid.m_hWnd, client);
        return std::count(pixels.begin(), pixels.end(), RGB(0, 0, 0));
    };
    STITCH_FILL loaded = OddFill();
    loaded.byStitchType = STITCH_FILL::CODE_MOTIF;
    for (const bool bRectangle : {false, true})
    {
        SCOPED_TRACE(bRectangle ? "a rectangle" : "no motif");
        loaded.motif.lstPoint.RemoveAll();
        loaded.motif.lstGroup.RemoveAll();
        if (bRectangle)
        {
            // A closed 300 x 200 rectangle in outline units, one group over points 0 to 3.
            for (const POINT corner : {POINT{0, 0}, POINT{300, 0}, POINT{300, 200}, POINT{0, 200}})
            {
                su_dPOINT point{};
                point.x = corner.x;
                point.y = corner.y;
                loaded.motif.lstPoint.AddTail(point);
            }
            GROUP_INDEX group;
            group.nFirst = 0;
            group.nLast = 3;
            group.byClosed = 1;
            loaded.motif.lstGroup.AddTail(group);
        }
        FillSheet fill(5, loaded);
        Run(fill, [&] {
            CVectorWnd& preview = fill.host.m_pageMotif.m_wndMotif;
            EXPECT_EQ(-1, preview.GetCurSel());
            // The rectangle scaled to the cell's 73 pixels across: about 2 x (73 + 49) black pixels, no frame.
            const auto nBlack = blackPixels(preview);
            if (bRectangle)
                EXPECT_NEAR(240, nBlack, 12);
            else
                EXPECT_EQ(0, nBlack);
            CRect client;
            preview.GetClientRect(&client);
            // A press and release a quarter of the way in, where a selectable cell would be
            // chosen.
            preview.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.Width() / 4, client.Height() / 4));
            preview.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.Width() / 4, client.Height() / 4));
            EXPECT_EQ(-1, preview.GetCurSel()) << "a click chooses nothing";
            // The same black count after the click shows no frame was drawn.
            EXPECT_EQ(nBlack, blackPixels(preview));
            SaveScreenshot(fill.sheet.m_hWnd, bRectangle ? L"StitchMotifRectangle" : L"StitchMotifEmpty");
            PressButton(SheetButton(fill.sheet, IDCANCEL));
        });
    }
}

TEST_F(StitchPagesTest, AutoSpacingTableKeepsOkAndDropsCancel)
{
    for (bool bOk : {true, false})
    {
        STITCH_FILL loaded = DefaultRecord<STITCH_FILL>();
        // The default satin record with byCarried set to 1 is the record loaded in both the OK and
        // the Cancel run.
        loaded.satin.byCarried = 1;
        FillSheet fill(2, loaded);
        CAutoSpace& table = fill.host.m_pageSatin.m_dlgAutoSpace;
        bool bShown = false;
        // The hook runs on each idle of a modal loop: inside the table's dialog it edits and
        // closes the table; at the sheet's idle it opens the table and then presses the sheet's
        // OK.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            ::SetForegroundWindow(info.hWnd);
            Pump();
            if (info.nKind == afxModalDialog)
            {
                bShown = true;
                SaveScreenshot(table.m_hWnd, L"StitchAutoSpace");
                table.m_fields.Edit(CAutoSpace::SpacingId(0)).SetFocus();
                table.m_fields.Edit(CAutoSpace::SpacingId(0)).SetWindowText(L"0.60");
                // Focus moves away from the edited field before the button is pressed, as a user
                // tabbing on would.
                table.m_fields.Edit(CAutoSpace::SpacingId(1)).SetFocus();
                PressButton(::GetDlgItem(table.m_hWnd, bOk ? IDOK : IDCANCEL));
                return;
            }
            PressButton(fill.host.m_pageSatin.GetDlgItem(IDC_SATIN_TABLE)->m_hWnd);
            PressButton(SheetButton(fill.sheet, IDOK));
        };
        const INT_PTR nResult = fill.sheet.DoModal();
        m_hook.m_onIdle = nullptr;
        ASSERT_TRUE(bShown);
        ASSERT_EQ(IDOK, nResult);
        STITCH_FILL stored = loaded;
        fill.host.GetPara(stored);
        // OK keeps the typed 0.60; Cancel leaves the loaded spacing.
        EXPECT_EQ(bOk ? 0.60 : loaded.satin.dAutoSpacing[0], stored.satin.dAutoSpacing[0]) << bOk;
        EXPECT_EQ(loaded.satin.dAutoSpacing[1], stored.satin.dAutoSpacing[1]);
        // With the one edited value put back, the bytes must match the loaded record, so nothing
        // else was touched.
        stored.satin.dAutoSpacing[0] = loaded.satin.dAutoSpacing[0];
        EXPECT_EQ(FillBytes(loaded), FillBytes(stored)) << "nothing else changed";
    }
}

// Every field refuses a value beyond its bounds at one click on OK, naming itself and its range, keeps what was
// typed and takes a correction typed after a click back into it.
TEST_F(StitchPagesTest, EveryFieldKeepsItsBoundsAndOneOkRefusesAValueBeyondThem)
{
    g_dUnitScale = CENTIMETRE;
    STITCH_FILL loaded = OddFill();
    // Every switch is on, so each dependent field is enabled and can be typed into.
    loaded.run.bVariable = 1;
    loaded.satin.bAutoSplit = 1;
    loaded.contour.bChord = 1;
    loaded.grid.bSecondLayer = 1;
    FillSheet fill(-1, loaded);
    CFillStitch& host = fill.host;
    struct Field
    {
        int nEntry;
        CBasePage* pPage;
        UINT nID;
        // Example: run length 0.01 to 2.55 cm is 0.1 to 25.5 mm in the record.
        double dLow;  // the bounds as the field shows them, lengths in centimetres
        double dHigh;
        int nDecimals;
        int nOffsetType;  // the tatami offset type the field needs, -1 any
    } fields[] = {
        {0, &host.m_pageRun, IDC_RUN_LENGTH, 0.01, 2.55, 2, -1},
        {0, &host.m_pageRun, IDC_RUN_MIN_STEP, 0.01, 2.55, 2, -1},
        {0, &host.m_pageRun, IDC_RUN_CHORD, 0.01, 0.50, 2, -1},
        {0, &host.m_pageRun, IDC_RUN_SWING, 0.01, 1.71, 2, -1},
        {0, &host.m_pageRun, IDC_RUN_SPACING, 0.0, 100.0, 0, -1},
        {1, &host.m_pageSatin, IDC_SATIN_SPACING, 0.01, 5.01, 2, -1},
        {1, &host.m_pageSatin, IDC_SATIN_OVERLAP, 0.0, 9.0, 0, -1},
        {1, &host.m_pageSatin, IDC_SATIN_INTERVAL, 0.0, 50.0, 0, -1},
        {1, &host.m_pageSatin, IDC_SATIN_SPLIT_LENGTH, 0.01, 1.51, 2, -1},
        {1, &host.m_pageSatin, IDC_SATIN_SPLIT_RANDOM, 0.0, 100.0, 0, -1},
        {2, &host.m_pageTatami, IDC_TATAMI_SPACING, 0.01, 5.01, 2, -1},
        {2, &host.m_pageTatami, IDC_TATAMI_LENGTH, 0.01, 2.55, 2, -1},
        {2, &host.m_pageTatami, IDC_TATAMI_MIN_SPACING, 0.01, 2.55, 2, -1},
        {2, &host.m_pageTatami, IDC_TATAMI_RANDOM, 0.0, 100.0, 0, -1},
        {2, &host.m_pageTatami, IDC_TATAMI_OFFSET_A, 0.00, 1.00, 2, 0},
        {2, &host.m_pageTatami, IDC_TATAMI_OFFSET_B, 0.00, 1.00, 2, 0},
        {2, &host.m_pageTatami, IDC_TATAMI_SPLIT_ANGLE, 15.0, 165.0, 0, 1},
        {3, &host.m_pageEChar, IDC_ECHAR_SPACING, 0.01, 5.00, 2, -1},
        {3, &host.m_pageEChar, IDC_ECHAR_COUNT, 1.0, 100.0, 0, -1},
        {4, &host.m_pageContour, IDC_CONTOUR_LENGTH, 0.01, 1.51, 2, -1},
        {4, &host.m_pageContour, IDC_CONTOUR_SPACING, 0.01, 2.51, 2, -1},
        {4, &host.m_pageContour, IDC_CONTOUR_OFFSET, 0.00, 1.00, 2, -1},
        {4, &host.m_pageContour, IDC_CONTOUR_RANDOM, 0.0, 100.0, 0, -1},
        {4, &host.m_pageContour, IDC_CONTOUR_CHORD_LENGTH, 0.01, 1.51, 2, -1},
        {4, &host.m_pageContour, IDC_CONTOUR_CHORD_HEIGHT, 0.01, 0.50, 2, -1},
        {5, &host.m_pageGrid, IDC_GRID_SPACING, 0.01, 0.75, 2, -1},
        {5, &host.m_pageGrid, IDC_GRID_LENGTH, 0.01, 1.51, 2, -1},
        {5, &host.m_pageGrid, IDC_GRID_ANGLE, 15.0, 165.0, 0, -1},
        {6, &host.m_pageMotif, IDC_MOTIF_WIDTH, 0.01, 10.00, 2, -1},
        {6, &host.m_pageMotif, IDC_MOTIF_HEIGHT, 0.01, 10.00, 2, -1},
        {6, &host.m_pageMotif, IDC_MOTIF_COL_SPACING, 0.01, 20.00, 2, -1},
        {6, &host.m_pageMotif, IDC_MOTIF_ROW_SPACING, 0.01, 20.00, 2, -1},
        {6, &host.m_pageMotif, IDC_MOTIF_COL_OFFSET, 0.00, 1.00, 2, -1},
        {6, &host.m_pageMotif, IDC_MOTIF_ROW_OFFSET, 0.00, 1.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_SIZE_X, 0.01, 10.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_SIZE_Y, 0.01, 10.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_COL_SPACING, 0.01, 20.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_COL_OFFSET, 0.00, 20.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_ROW_SPACING, 0.01, 20.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_ROW_OFFSET, 0.00, 20.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_STITCH_SPACING, 0.01, 5.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_STITCH_LENGTH, 0.01, 2.55, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_MIN_STEP, 0.01, 2.55, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_OFFSET, 0.00, 1.00, 2, -1},
        {7, &host.m_pageTexture, IDC_TEXTURE_RANDOM, 0.0, 100.0, 0, -1},
        {8, &host.m_pageLine, IDC_LINE_SPACING, 0.09, 0.23, 2, -1},
        {8, &host.m_pageLine, IDC_LINE_EDGE, 0.01, 1.51, 2, -1},
        {9, &host.m_pageTowel, IDC_TOWEL_SPACING, 0.01, 0.75, 2, -1},
        {9, &host.m_pageTowel, IDC_TOWEL_LENGTH, 0.01, 1.51, 2, -1},
        {9, &host.m_pageTowel, IDC_TOWEL_RUN, 0.01, 0.75, 2, -1},
    };
    const INT_PTR nResult = Run(fill, [&] {
        for (const Field& field : fields)
        {
            Choose(host.m_listStitchType, field.nEntry);
            // Tatami's offset and angle fields are enabled only under their offset type, so it is
            // set first.
            if (field.nOffsetType >= 0)
                Choose(host.m_pageTatami, IDC_TATAMI_OFFSET_TYPE, field.nOffsetType);
            CGeneralEdit& edit = *static_cast<CGeneralEdit*>(field.pPage->GetDlgItem(field.nID));
            EXPECT_EQ(field.nDecimals, edit.GetDecimals()) << field.nID;
            EXPECT_NEAR(field.dLow, edit.GetMin(), 0.00001) << field.nID;
            EXPECT_NEAR(field.dHigh, edit.GetMax(), 0.00001) << field.nID;
            // One above the top, and 0 as well when the lowest allowed value is above zero.
            std::vector<double> beyond = {field.dHigh + 1.0};
            if (field.dLow > 0.0)
                beyond.push_back(0.0);
            for (double dTyped : beyond)
            {
                SCOPED_TRACE(testing::Message() << field.nID << " " << dTyped);
                CString strTyped;
                strTyped.Format(L"%g", dTyped);
                ExpectOkRefuses(fill.sheet, edit, strTyped);
            }
            // Typing the top bound itself must be accepted after the refusals, and Confirm must
            // report the field valid.
            ClickAndRetype(edit, edit.FormatValue(field.dHigh));
            EXPECT_TRUE(edit.Confirm()) << field.nID;
        }
        PressButton(SheetButton(fill.sheet, IDCANCEL));
    });
    // The run ends by cancelling, so no refused value reaches a record.
    EXPECT_EQ(IDCANCEL, nResult);
}

TEST_F(StitchPagesTest, MotifAndTexturePagesKeepTheirRecordsAndOutlines)
{
    STITCH_FILL loaded = OddFill();
    loaded.motif.byKind = 0;
    loaded.motif.dColOffset = 0.3;
    loaded.motif.dRowOffset = 0.7;
    loaded.motif.lstPoint.RemoveAll();
    loaded.motif.lstGroup.RemoveAll();
    su_dPOINT corner;
    // A two-point outline from x 0 to 400, one group over both points.
    for (double x : {0.0, 400.0})
    {
        corner.x = x;
        loaded.motif.lstPoint.AddTail(corner);
    }
    GROUP_INDEX group;
    group.nFirst = 0;
    group.nLast = 1;
    loaded.motif.lstGroup.AddTail(group);
    loaded.texture.dRandom = 0.2;
    loaded.texture.dColSpacing = 4.5;
    loaded.texture.dColOffset = 1.5;
    loaded.texture.dRowSpacing = 6.5;
    loaded.texture.dRowOffset = 2.5;
    FillSheet fill(-1, loaded);
    const INT_PTR nResult = Run(fill, [&] {
        CFillStitch& host = fill.host;
        Choose(host.m_listStitchType, 6);
        CMotifDlg& motif = host.m_pageMotif;
        EXPECT_EQ(CString(L"0.30"), TextOf(motif.m_fields.Edit(IDC_MOTIF_COL_OFFSET)));
        EXPECT_EQ(CString(L"0.70"), TextOf(motif.m_fields.Edit(IDC_MOTIF_ROW_OFFSET)));
        EXPECT_EQ(motif.m_wndMotif.GetItemCount(), 1);
        // Density entry 3 is shown as 上升 and stored as 3.
        Choose(motif, IDC_MOTIF_DENSITY, 3);
        Choose(motif, IDC_MOTIF_FIREWORK, 1);
        EXPECT_EQ(CString(L"上升"), SelectedText(motif, IDC_MOTIF_DENSITY));
        // Without a design context 选择 opens nothing.
        Click(motif, IDC_MOTIF_CHOOSE);
        Choose(host.m_listStitchType, 7);
        CStitchTextureDlg& texture = host.m_pageTexture;
        // The texture's 0.2 randomness shows as the percentage 20.
        EXPECT_EQ(CString(L"20"), TextOf(texture.m_fields.Edit(IDC_TEXTURE_RANDOM)));
        EXPECT_EQ(texture.m_wndTexture.GetItemCount(), 1);
        // The third type radio stores byType 2.
        Click(texture, IDC_TEXTURE_TYPE_ALL);
        PressButton(SheetButton(fill.sheet, IDOK));
    });
    ASSERT_EQ(IDOK, nResult);
    STITCH_FILL stored = OddFill();
    fill.host.GetPara(stored);
    EXPECT_EQ(0.3, stored.motif.dColOffset);
    EXPECT_EQ(0.7, stored.motif.dRowOffset);
    EXPECT_EQ(3, stored.motif.byDensity);
    EXPECT_EQ(1, stored.motif.byFirework);
    ASSERT_EQ(2, stored.motif.lstPoint.GetCount());
    // Outline coordinates are not converted by the unit scale, so 400 comes back unchanged.
    EXPECT_EQ(400.0, stored.motif.lstPoint.GetTail().x) << "the outline keeps its own scale";
    EXPECT_EQ(0.2, stored.texture.dRandom);
    EXPECT_EQ(2, stored.texture.byType);
    EXPECT_EQ(4.5, stored.texture.dColSpacing);
    EXPECT_EQ(1.5, stored.texture.dColOffset);
    EXPECT_EQ(6.5, stored.texture.dRowSpacing);
    EXPECT_EQ(2.5, stored.texture.dRowOffset);

    // Kind 1 shows no thumbnail and keeps its lists.
    loaded.motif.byKind = 1;
    // Kind 1 shows no thumbnail, yet its point list must still come back whole.
    FillSheet kindOne(-1, loaded);
    Run(kindOne, [&] {
        Choose(kindOne.host.m_listStitchType, 6);
        EXPECT_EQ(kindOne.host.m_pageMotif.m_wndMotif.GetItemCount(), 0);
        PressButton(SheetButton(kindOne.sheet, IDOK));
    });
    kindOne.host.GetPara(stored);
    EXPECT_EQ(1, stored.motif.byKind);
    EXPECT_EQ(2, stored.motif.lstPoint.GetCount());
}

// 选择图案 on the tatami page: a pattern of six offsets 0-100 % chosen in the editor becomes the page's six
// fractions 0-1.0; the editor cancelled changes nothing.
TEST_F(StitchPagesTest, TatamiPageTakesTheChosenPattern)
{
    CScratchFolder store;
    // The library is written into a scratch folder made the program folder, so the
    // standard-pattern editor reads this test's pattern.
    LiboraTest_SetProgramFolder(store.Path());
    std::vector<BYTE> six = {0, 0, 20, 0, 40, 0, 60, 0, 80, 0, 100, 0};
    ASSERT_EQ(0, AddPatternToLib_Export(L"Standard", L"six", long(six.size()), six.data(), 0.4));
    // The pattern is both added to the "Standard" library and registered as an item of it.
    AddNewItemToLib_Export(L"Standard", L"six");
    STITCH_FILL loaded = OddFill();
    loaded.tatami.byOffsetType = 2;
    // Two offsets loaded, so the count shows whether the editor's choice was taken.
    loaded.tatami.byPatternCount = 2;
    FillSheet fill(-1, loaded);
    CScriptHook editor;
    const INT_PTR nResult = Run(fill, [&] {
        Choose(fill.host.m_listStitchType, 2);
        CStitchTatamiDlg& tatami = fill.host.m_pageTatami;
        // Cancel first, which must leave the loaded two; then the use button, which must give six.
        for (const int nButton : {IDCANCEL, IDC_PATTERN_USE})
        {
            editor.m_onIdle = [&](const AFX_MODAL_INFO& info) {
                Pump();
                CDialog& dialog = *static_cast<CDialog*>(info.pObject);
                // The button is pressed by a BN_CLICKED command carrying the button's own window,
                // as a real click would send.
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), LPARAM(::GetDlgItem(dialog.m_hWnd, nButton)));
            };
            // The editor runs its own modal loop under the editor hook; the fixture's hook is put
            // back afterwards so the sheet can still be driven.
            AfxSetModalHook(&editor);
            tatami.GetDlgItem(IDC_TATAMI_PATTERN)->SendMessage(BM_CLICK);
            AfxSetModalHook(&m_hook);
            EXPECT_EQ(tatami.m_nPatternCount, nButton == IDCANCEL ? 2 : 6);
        }
        PressButton(SheetButton(fill.sheet, IDOK));
    });
    // The program folder is reset before any assertion can end the test.
    LiboraTest_SetProgramFolder(nullptr);
    ASSERT_EQ(IDOK, nResult);
    // The editor hook finished its script without timing out.
    EXPECT_FALSE(editor.m_bTimedOut);
    STITCH_FILL stored = OddFill();
    fill.host.GetPara(stored);
    ASSERT_EQ(6, stored.tatami.byPatternCount);
    // The six shown offsets of 0 to 100 % are stored as k x 0.2.
    for (int k = 0; k < 6; ++k)
        EXPECT_DOUBLE_EQ(0.2 * k, stored.tatami.dPattern[k]) << k;
}

TEST_F(StitchPagesTest, PicturesOfEveryStitchPage)
{
    STITCH_FILL loaded = OddFill();
    // Auto split is on, so the satin picture shows the split fields enabled.
    loaded.satin.bAutoSplit = 1;
    FillSheet fill(-1, loaded);
    const wchar_t* names[] = {L"StitchRun",     L"StitchSatin", L"StitchTatami", L"StitchEChar",   L"StitchContour",
                              L"StitchGrid",    L"StitchMotif", L"StitchTexture", L"StitchLine",   L"StitchTowel"};
    Run(fill, [&] {
        // The ten entries of the unknown type's list, each named in order by names.
        for (int nEntry = 0; nEntry < 10; ++nEntry)
        {
            Choose(fill.host.m_listStitchType, nEntry);
            ExpectShownWhole(fill.sheet.m_hWnd, names[nEntry]);
        }
        PressButton(SheetButton(fill.sheet, IDCANCEL));
    });
}
