// The object property sheet and its general, link-line and special pages: a page never shown stores exactly what
// it loaded, the sheet's tabs and command filter, the size sync of the general page, the link-line and applique
// rules, the compound-fill direction rule, the bounds of every numeric field, and a picture of every page.
#include "ArchiveBytes.h"
#include "CMachineSheet.h"
#include "CObjParaSheet.h"
#include "COptionSheet.h"
#include "CPrintSheet.h"
#include "CRecordingApp.h"
#include "FieldRefusal.h"
#include "ParameterArchive.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "StitchesIds.h"
#include "StoreArchive.h"
#include "ModalPageFixture.h"
#include "TestSupport.h"
#include "UnitScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

// Prints a CString in quotes, converted through CStringA, for the failure messages of comparisons
// on CString values.
void PrintTo(const CString& strText, std::ostream* pStream)
{
    *pStream << '"' << CStringA(strText).GetString() << '"';
}

namespace
{
// Factors from millimetres to the shown unit, assigned to g_dUnitScale. At CENTIMETRE a 0.43 mm
// star spacing shows as 0.04, and at INCH a 2.5 mm placement length shows as 0.10.
const double INCH = 1.0 / 25.4;
const double CENTIMETRE = 0.1;
const double MILLIMETRE = 1.0;

// Serializes a draw state so two states compare byte for byte, with every serialized field
// counted, not only the fields a test names.
Bytes StateBytes(DRAW_STATE& state)
{
    return StoreToBytes([&](CArchive& ar) { SerializeDrawState(ar, state); });
}

// Serializes a fill record the same way, so both link-line records are compared whole.
Bytes FillBytes(STITCH_FILL& fill)
{
    return StoreToBytes([&](CArchive& ar) { SerializeStitchFill(ar, fill, 1.6); });
}

// Flattens the general record into doubles, with the integer fields widened and three of the
// bound's coordinates taken, so one EXPECT_EQ covers them all.
std::vector<double> Fields(const OBJ_COMMON& c)
{
    return {c.dX,       c.dY,      c.dCarried16, c.dWidth,  c.dHeight,          c.dScaleX,
            c.dScaleY,  double(c.nTransform),    c.dRotate, c.dMirror,          c.dSkew,
            double(c.nSkewAxis), c.rcBound.ptLow.x, c.rcBound.ptHigh.y, c.rcBound.ptCenter.x, double(c.byFlag)};
}

// A general record with values off round figures (12.7 mm, 20.3 mm, a 0.5 scale) and a skew
// transform. A page that rewrites any of these on store is caught.
OBJ_COMMON OddCommon()
{
    OBJ_COMMON c;
    c.dX = 12.7;
    c.dY = -3.3;
    c.dWidth = 40.0;
    c.dHeight = 20.3;
    c.dScaleX = 0.5;
    c.dScaleY = 1.0;
    c.nTransform = OBJ_COMMON::TRANSFORM_SKEW;
    c.dRotate = 33.0;
    c.dMirror = 17.0;
    c.dSkew = 21.0;
    c.nSkewAxis = 1;
    c.rcBound.ptLow = {127.0, -33.0};
    c.rcBound.ptHigh = {527.0, 170.0};
    c.rcBound.ptCenter = {327.0, 68.5};
    c.byFlag = 7;
    return c;
}

// The odd record with the size a case opens the 通用 page with.
OBJ_COMMON OddCommonSized(double dWidth, double dHeight)
{
    OBJ_COMMON c = OddCommon();
    c.dWidth = dWidth;
    c.dHeight = dHeight;
    return c;
}

// The 通用 page's size fields in the order the cases give what they show: width, width %, height, height %.
const UINT SIZE_FIELDS[] = {IDC_GENERAL_WIDTH, IDC_GENERAL_WIDTH_PERCENT, IDC_GENERAL_HEIGHT,
                            IDC_GENERAL_HEIGHT_PERCENT};

// Lengths that do not survive a trip through the centimetre or inch factor and back.
DRAW_STATE OddState()
{
    // Starts from the defaults, so the parts a test resets to DefaultRecord differ from these odd
    // values.
    DRAW_STATE s = DefaultRecord<DRAW_STATE>();
    s.nColorIndex = 3;
    s.center = {3.3, 0.37, 0.63, 17.3};
    s.byCompoundDir = 2;
    s.enchase = {1, 2.7, -1.3, 2, 2, 1.7, 0.3, 2.0, 3, 3.3, 0.6, 0.4, 2.9, 4, 3.1, 0.7, 0.3, 1, 4.3, 0.65, 0.35, 7.3, 0.7};
    s.dStarSpacing = 0.43;
    s.fontInfo.dHeight = 13.3;
    s.fontInfo.dCharSpace = 7.0;
    s.fontInfo.strFontName = L"Tahoma";
    // The character list is given one entry, so an empty list cannot hide a page that drops it.
    s.fontInfo.lstChar.AddTail(L"A");
    return s;
}

// The two link records differ from each other at every position, so a page that stores one record
// into the other is caught.
STITCH_FILL OddLinks()
{
    STITCH_FILL f = DefaultRecord<STITCH_FILL>();
    f.linkAfter = {1, 2.7, 6.3, 2, 5.3, 2, 0.7, 1, 1, 0.8, 0};
    f.linkInside = {0, 1.3, 7.3, 1, 4.3, 1, 0.3, 0, 2, 0.9, 1};
    return f;
}

// A click on a tab of the sheet, as the mouse gives it: the sheet hears of it from its tab control.
void ClickTab(CPropertySheet& sheet, int nTab)
{
    const HWND hTabs = SheetTabs(sheet);
    RECT rect = {};
    ::SendMessageW(hTabs, TCM_GETITEMRECT, nTab, reinterpret_cast<LPARAM>(&rect));
    // The centre of the tab's rectangle, as TCM_GETITEMRECT gives it in the tab control's client
    // coordinates, packed as the point of the mouse messages.
    const LPARAM lPoint = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    ::SendMessageW(hTabs, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    ::SendMessageW(hTabs, WM_LBUTTONUP, 0, lPoint);
    Pump();
}

void Click(CWnd& page, int nID)
{
    // BM_CLICK makes the button act as if it were clicked, so the page's BN_CLICKED handler runs
    // as it does under the mouse.
    page.GetDlgItem(nID)->SendMessage(BM_CLICK);
    Pump();
}

bool Enabled(CWnd& page, int nID)
{
    return page.GetDlgItem(nID)->IsWindowEnabled() != FALSE;
}

bool Checked(CWnd& page, int nID)
{
    // Only BST_CHECKED counts; an indeterminate box reads as unchecked.
    return page.IsDlgButtonChecked(nID) == BST_CHECKED;
}

// Types into a field as the keyboard does, leaving the focus in it.
void Type(CWnd& field, const wchar_t* pszText)
{
    // The focus comes first so the page sees a focused field. SetWindowText raises EN_CHANGE as
    // keystrokes would, but replaces the whole text at once.
    field.SetFocus();
    field.SetWindowText(pszText);
    Pump();
}

// The object sheet with the pages an object type keeps, as the view builds it.
struct ObjectSheet
{
    // Bit flags for the pages to keep. With all four kept, the tabs run general, link line,
    // stitch, special.
    enum { GENERAL = 1, LINK = 2, FILL = 4, SPECIAL = 8 };

    // The object type reaches the fill and special pages before any removal. Removal shifts the
    // tab indices: without the general page the special page is tab 2, and with all four kept it
    // is tab 3.
    ObjectSheet(unsigned pages, int nObjType) : sheet(L"对象属性", nullptr, 0)
    {
        sheet.m_pageFillStitch.SetObjType(nObjType);
        sheet.m_pageSpecial.SetObjType(nObjType);
        if (!(pages & SPECIAL))
            sheet.RemovePage(&sheet.m_pageSpecial);
        if (!(pages & FILL))
            sheet.RemovePage(&sheet.m_pageFillStitch);
        if (!(pages & LINK))
            sheet.RemovePage(&sheet.m_pageLinkLine);
        if (!(pages & GENERAL))
            sheet.RemovePage(&sheet.m_pageGeneral);
    }

    CObjParaSheet sheet;
    // These references are declared after sheet, so they bind to pages that are already
    // constructed. Moving them above sheet would bind them to a member not yet built.
    CGeneralDlg& general = sheet.m_pageGeneral;
    CLinkLineDlg& link = sheet.m_pageLinkLine;
    CObjectSpecialPage& special = sheet.m_pageSpecial;
};

class SheetPagesTest : public ModalPageFixture<>
{
protected:
    // Opens the sheet modally on tab nPage through the fixture's hook, runs drive inside it, and
    // returns the result code the tests compare with IDOK or IDCANCEL.
    INT_PTR Run(ObjectSheet& s, int nPage, const std::function<void()>& drive)
    {
        return RunSheet(m_hook, s.sheet, nPage, drive);
    }
    // Presses the sheet's own buttons, so the pages' checks on leaving run as they do for a user.
    static void Ok(ObjectSheet& s) { PressButton(SheetButton(s.sheet, IDOK)); }
    static void Cancel(ObjectSheet& s) { PressButton(SheetButton(s.sheet, IDCANCEL)); }
};
}  // namespace

TEST_F(SheetPagesTest, NeverShownPagesStoreExactlyWhatTheyLoadedInEveryUnit)
{
    // Each unit is tried, because a length converted to centimetres or inches and back can round;
    // OddCommon and OddState are chosen so that it would.
    for (double dUnit : {MILLIMETRE, CENTIMETRE, INCH})
    {
        // The global scale is set before the pages are built. The loop leaves it at INCH.
        g_dUnitScale = dUnit;
        CGeneralDlg general;
        general.SetPara(OddCommon());
        OBJ_COMMON common;
        // The page never had a window, so this is the stored-record path alone; every field must
        // come back unchanged.
        general.GetPara(common);
        EXPECT_EQ(Fields(OddCommon()), Fields(common)) << dUnit;

        CLinkLineDlg link;
        STITCH_FILL links = OddLinks();
        link.SetPara(links);
        // The target starts from the defaults, not from the loaded record, so only a GetPara that
        // writes both link records makes the bytes match.
        STITCH_FILL storedLinks = DefaultRecord<STITCH_FILL>();
        link.GetPara(storedLinks);
        EXPECT_EQ(FillBytes(links), FillBytes(storedLinks)) << dUnit;

        for (int nObjType : {ObjectKind::TYPE_NONE, ObjectKind::TYPE_CENTRE_SATIN, ObjectKind::TYPE_FILL,
                             ObjectKind::TYPE_STAR, ObjectKind::TYPE_TEXT, ObjectKind::TYPE_APPLIQUE})
        {
            DRAW_STATE odd = OddState();
            CObjectSpecialPage special;
            special.SetObjType(nObjType);
            special.SetPara(odd);
            DRAW_STATE stored = OddState();
            DRAW_STATE fresh = DefaultRecord<DRAW_STATE>();
            // Each part the page's type covers is reset to its default in stored. GetPara must
            // then write back the loaded odd value for the bytes to match odd. TYPE_NONE covers
            // all five parts.
            if (nObjType == ObjectKind::TYPE_NONE || nObjType == ObjectKind::TYPE_CENTRE_SATIN)
                stored.center = fresh.center;
            if (nObjType == ObjectKind::TYPE_NONE || nObjType == ObjectKind::TYPE_FILL)
                stored.byCompoundDir = fresh.byCompoundDir;
            if (nObjType == ObjectKind::TYPE_NONE || nObjType == ObjectKind::TYPE_APPLIQUE)
                stored.enchase = fresh.enchase;
            if (nObjType == ObjectKind::TYPE_NONE || nObjType == ObjectKind::TYPE_STAR)
                stored.dStarSpacing = fresh.dStarSpacing;
            if (nObjType == ObjectKind::TYPE_NONE || nObjType == ObjectKind::TYPE_TEXT)
                COPY_STITCH_PARA(fresh.fontInfo, stored.fontInfo);
            special.GetPara(stored);
            EXPECT_EQ(StateBytes(odd), StateBytes(stored)) << dUnit << ", object type " << nObjType;
        }
    }
    // A star stores its spacing alone; the rest of the state is not touched.
    CObjectSpecialPage star;
    // A star page loaded with defaults and stored over the odd state changes only dStarSpacing, to
    // the default. With the odd spacing put back, the bytes equal OddState.
    star.SetObjType(ObjectKind::TYPE_STAR);
    star.SetPara(DefaultRecord<DRAW_STATE>());
    DRAW_STATE odd = OddState();
    star.GetPara(odd);
    EXPECT_EQ(DefaultRecord<DRAW_STATE>().dStarSpacing, odd.dStarSpacing);
    odd.dStarSpacing = OddState().dStarSpacing;
    DRAW_STATE expected = OddState();
    EXPECT_EQ(StateBytes(expected), StateBytes(odd));
}

TEST_F(SheetPagesTest, SheetsHaveNoApplyTheirTabsAndPassOnlyClicks)
{
    // Object type -1, which the special page answers with all five input kinds.
    ObjectSheet s(ObjectSheet::GENERAL | ObjectSheet::LINK | ObjectSheet::FILL | ObjectSheet::SPECIAL, -1);
    s.general.SetPara(OddCommon());
    // Checked before the sheet opens: the flag is set when the sheet is constructed.
    EXPECT_TRUE(s.sheet.m_psh.dwFlags & PSH_NOAPPLYNOW);
    const INT_PTR nResult = Run(s, 0, [&] {
        EXPECT_EQ(CString(L"对象属性"), TextOf(s.sheet));
        EXPECT_EQ((std::vector<std::wstring>{L"通用", L"连接线", L"针法", L"特殊"}), SheetTabTitles(s.sheet));
        const int APPLY_BUTTON = 0x3021;
        CWnd* pApply = s.sheet.GetDlgItem(APPLY_BUTTON);
        // An Apply button may exist in the sheet, but it must stay hidden.
        EXPECT_TRUE(pApply == nullptr || !pApply->IsWindowVisible());
        // The default key's command and Cancel's with the focus in a text field are swallowed.
        s.general.m_fields.Edit(IDC_GENERAL_WIDTH).SetFocus();
        s.sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                            reinterpret_cast<LPARAM>(SheetButton(s.sheet, IDOK)));
        s.sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                            reinterpret_cast<LPARAM>(SheetButton(s.sheet, IDCANCEL)));
        // Handles what the commands posted before checking that the sheet is still open.
        Pump();
        EXPECT_TRUE(IsSheetOpen(s.sheet));
        Cancel(s);
    });
    EXPECT_EQ(IDCANCEL, nResult);

    // The other sheets rest on the same base; their pages come with their commands.
    CMachineSheet machine(L"机器属性", nullptr, 0);
    // The options sheet is built with an empty caption; only its base class and flag are checked.
    COptionSheet options(L"", nullptr, 0);
    CPrintSheet design(L"花样设计属性", nullptr, 0);
    for (CPropertySheet* pSheet : std::initializer_list<CPropertySheet*>{&machine, &options, &design})
    {
        EXPECT_TRUE(pSheet->IsKindOf(RUNTIME_CLASS(CBaseSheet)));
        EXPECT_TRUE(pSheet->m_psh.dwFlags & PSH_NOAPPLYNOW);
    }
}

TEST_F(SheetPagesTest, GeneralPageSyncsSizeAndPercentages)
{
    struct Case
    {
        const char* pszName;
        double dWidth;
        double dHeight;
        bool bKeepRatio;
        UINT nEdited;
        const wchar_t* pszTyped;
        // What the four fields show afterwards: width, width %, height, height %.
        const wchar_t* pszShown[4];
        double dStoredWidth;
    } cases[] = {
        {"free width", 40.0, 20.0, false, IDC_GENERAL_WIDTH, L"60", {L"60", L"150.0", L"20.00", L"100.0"}, 60.0},
        {"kept ratio", 20.0, 10.0, true, IDC_GENERAL_WIDTH, L"30", {L"30", L"150.0", L"15.00", L"150.0"}, 30.0},
        {"percentage", 40.0, 20.0, true, IDC_GENERAL_HEIGHT_PERCENT, L"50", {L"20.00", L"50.0", L"10.00", L"50"}, 20.0},
        {"point typed", 40.0, 20.0, false, IDC_GENERAL_WIDTH, L"12.", {L"12.", L"100.0", L"20.00", L"100.0"}, 12.0},
        {"emptied", 40.0, 20.0, false, IDC_GENERAL_WIDTH, L"", {L"", L"100.0", L"20.00", L"100.0"}, 40.0},
        {"a line", 40.0, 0.0, false, IDC_GENERAL_WIDTH, L"50", {L"50", L"125.0", L"0.01", L"100.0"}, 50.0},
    };
    // Worked cases. A 40×20 record with 60 typed shows 150.0 % and keeps 20.00. With the ratio
    // kept, 20×10 with 30 typed makes the height 15.00. A height of 50 % on 40×20 gives 20.00 and
    // 10.00. "12." leaves the percentage at 100.0. A zero height with 50 typed shows 125.0 % and a
    // height of 0.01.
    for (const Case& c : cases)
    {
        // A sheet with only the general page, so the page is tab 0.
        ObjectSheet s(ObjectSheet::GENERAL, 13);
        const OBJ_COMMON loaded = OddCommonSized(c.dWidth, c.dHeight);
        s.general.SetPara(loaded);
        const INT_PTR nResult = Run(s, 0, [&] {
            // Both percentages open at 100.0 whatever the loaded size, because they are relative
            // to the size the page opened with.
            EXPECT_EQ(CString(L"100.0"), TextOf(s.general.m_fields.Edit(IDC_GENERAL_WIDTH_PERCENT))) << c.pszName;
            EXPECT_EQ(CString(L"100.0"), TextOf(s.general.m_fields.Edit(IDC_GENERAL_HEIGHT_PERCENT))) << c.pszName;
            // Keeping the ratio is offered only for a nonzero height. The "a line" case, with a
            // height of 0, has it greyed.
            EXPECT_EQ(c.dHeight > 0.0, Enabled(s.general, IDC_GENERAL_KEEP_RATIO)) << c.pszName;
            if (c.bKeepRatio)
                Click(s.general, IDC_GENERAL_KEEP_RATIO);
            Type(*s.general.GetDlgItem(c.nEdited), c.pszTyped);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(CString(c.pszShown[k]), TextOf(*s.general.GetDlgItem(SIZE_FIELDS[k])))
                    << c.pszName << " " << k;
            // The emptied case types 40 back before OK, so the stored width is the loaded 40.
            if (c.pszTyped[0] == L'\0')
                Type(*s.general.GetDlgItem(c.nEdited), L"40");
            Ok(s);
        });
        ASSERT_EQ(IDOK, nResult) << c.pszName;
        OBJ_COMMON stored;
        s.general.GetPara(stored);
        EXPECT_DOUBLE_EQ(c.dStoredWidth, stored.dWidth) << c.pszName;
        // Fields the page does not show, or shows without being edited, must come back as loaded.
        EXPECT_EQ(loaded.rcBound.ptHigh.x, stored.rcBound.ptHigh.x) << c.pszName;
        EXPECT_EQ(loaded.byFlag, stored.byFlag) << c.pszName;
        EXPECT_EQ(loaded.dX, stored.dX) << c.pszName << ": looked at, not changed";
        // A zero height must not let a division leave an infinite value or a NaN anywhere in the
        // stored record.
        for (double dValue : Fields(stored))
            EXPECT_TRUE(std::isfinite(dValue)) << c.pszName;
    }
}

// A size or percentage worked out from what was typed shows as it is: a percentage reaches as far as its size does
// (1500 mm on a 75 mm wide fill is 2000.0 %, taken), and a size worked out beyond its bounds (a height of 3000 mm
// with 等比) is refused at 确定 as a typed one is.
TEST_F(SheetPagesTest, GeneralPageShowsWorkedOutFiguresAsTheyAre)
{
    struct Case
    {
        const char* pszName;
        double dWidth;
        double dHeight;
        bool bKeepRatio;
        // What the four fields show after 1500 in the width: width, width %, height, height %.
        const wchar_t* pszShown[4];
        UINT nRefused;  // 0: 确定 takes it
    } cases[] = {
        {"等比", 75.0, 40.0, true, {L"1500", L"2000.0", L"800.00", L"2000.0"}, 0},
        {"without 等比", 75.0, 40.0, false, {L"1500", L"2000.0", L"40.00", L"100.0"}, 0},
        {"等比, 2400 %", 62.5, 40.0, true, {L"1500", L"2400.0", L"960.00", L"2400.0"}, 0},
        {"等比, 3000 mm high", 20.0, 40.0, true, {L"1500", L"7500.0", L"3000.00", L"7500.0"}, IDC_GENERAL_HEIGHT},
    };
    // Worked cases. 1500 on 75 mm is 2000.0 %; with the ratio kept, the 40 mm height becomes
    // 800.00. On 62.5 mm, 1500 is 2400.0 % and the height 960.00. On 20 mm, 1500 is 7500.0 %, and
    // the kept height of 3000.00 lies beyond 2000.00, so OK refuses the height field.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        ObjectSheet s(ObjectSheet::GENERAL, 13);
        s.general.SetPara(OddCommonSized(c.dWidth, c.dHeight));
        const INT_PTR nResult = Run(s, 0, [&] {
            if (c.bKeepRatio)
                Click(s.general, IDC_GENERAL_KEEP_RATIO);
            Type(*s.general.GetDlgItem(IDC_GENERAL_WIDTH), L"1500");
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(CString(c.pszShown[k]), TextOf(*s.general.GetDlgItem(SIZE_FIELDS[k]))) << k;
            // Only the first case saves a picture.
            if (&c == &cases[0])
                SaveScreenshot(s.sheet.m_hWnd, L"general-page-worked-out-2000-percent");
            // Clicks that rewrite the fields keep the figures.
            Click(s.general, IDC_GENERAL_KEEP_RATIO);
            Click(s.general, IDC_GENERAL_KEEP_RATIO);
            for (int k = 1; k < 4; ++k)
                EXPECT_EQ(CString(c.pszShown[k]), TextOf(*s.general.GetDlgItem(SIZE_FIELDS[k]))) << k;
            // Cleared so that only the messages raised by this OK are compared.
            TestApp().m_messages.clear();
            Ok(s);
            // An accepted OK has already closed the sheet, so there is nothing left to drive.
            if (c.nRefused == 0)
                return;
            EXPECT_TRUE(IsSheetOpen(s.sheet)) << "确定 refused";
            EXPECT_EQ(std::vector<std::wstring>{L"高度：请输入一个介于 0.01 和 2000.00 之间的数字。"},
                      TestApp().m_messages);
            // The refusal puts the focus into the field whose worked-out value is out of bounds,
            // not into the width that was typed.
            EXPECT_EQ(&s.general.m_fields.Edit(c.nRefused), CWnd::GetFocus());
            Cancel(s);
        });
        ASSERT_EQ(c.nRefused == 0 ? IDOK : IDCANCEL, nResult);
        if (c.nRefused != 0)
            continue;
        OBJ_COMMON stored;
        s.general.GetPara(stored);
        EXPECT_DOUBLE_EQ(1500.0, stored.dWidth);
    }
}

TEST_F(SheetPagesTest, GeneralPageOpensWithTheTransformAndReplacesTheScale)
{
    ObjectSheet s(ObjectSheet::GENERAL, 13);
    s.general.SetPara(OddCommon());
    const INT_PTR nResult = Run(s, 0, [&] {
        CGeneralDlg& page = s.general;
        EXPECT_EQ(CString(L"40.00"), TextOf(page.m_fields.Edit(IDC_GENERAL_WIDTH)));
        // nSkewAxis 1 shows as Y轴. Rotate 33 and mirror 17 show with no decimals, and the width
        // with two.
        EXPECT_EQ(CString(L"Y轴"), SelectedText(page, IDC_GENERAL_SKEW_AXIS));
        EXPECT_EQ(CString(L"33"), TextOf(page.m_fields.Edit(IDC_GENERAL_ROTATE)));
        EXPECT_EQ(CString(L"17"), TextOf(page.m_fields.Edit(IDC_GENERAL_MIRROR)));
        const int TRANSFORM_CONTROLS[] = {IDC_GENERAL_SKEW_AXIS, IDC_GENERAL_ROTATE, IDC_GENERAL_MIRROR, IDC_GENERAL_SKEW};
        // One row per transform index 0 to 2, for the skew axis, rotate, mirror and skew controls.
        // Index 0 opens rotate only, 1 opens mirror only, and 2 opens the skew axis and skew.
        const std::vector<std::vector<bool>> expected = {
            {false, true, false, false}, {false, false, true, false}, {true, false, false, true}};
        // The order starts and ends on 2, the loaded skew, so each state is reached from another
        // one.
        for (int nType : {2, 0, 1, 2})
        {
            Choose(page, IDC_GENERAL_TRANSFORM, nType);
            std::vector<bool> enabled;
            for (int nID : TRANSFORM_CONTROLS)
                enabled.push_back(Enabled(page, nID));
            EXPECT_EQ(expected[nType], enabled) << "transform " << nType;
        }
        Ok(s);
    });
    ASSERT_EQ(IDOK, nResult);
    OBJ_COMMON stored;
    s.general.GetPara(stored);
    // The loaded 0.5 scale is replaced by 1.0, while the width keeps the loaded 40.
    EXPECT_EQ(1.0, stored.dScaleX) << "the percentages describe the size the page opened with";
    EXPECT_EQ(40.0, stored.dWidth);
    EXPECT_EQ(OBJ_COMMON::TRANSFORM_SKEW, stored.nTransform);
}

TEST_F(SheetPagesTest, LinkLinePagesFollowTheirListsAndStoreBoth)
{
    // Only the link page is kept, so it is tab 0.
    ObjectSheet s(ObjectSheet::LINK, -1);
    STITCH_FILL loaded = OddLinks();
    // Mode 0 with trim 0 opens the page with jumps and no trim; the start and end lock shapes of 1
    // are meant to check the straight radio.
    loaded.linkAfter.byMode = 0;
    loaded.linkAfter.byTrim = 0;
    loaded.linkAfter.byStartLockShape = 1;
    loaded.linkInside.byEndLockShape = 1;
    s.link.SetPara(loaded);
    const INT_PTR nResult = Run(s, 0, [&] {
        CLinkLineDlg& link = s.link;
        COuterLineDlg& after = link.m_pageOuter;
        CInnerLineDlg& inside = link.m_pageInner;
        EXPECT_EQ((std::vector<std::wstring>{L"对象之后", L"对象内"}), Entries(link.m_listKind));
        EXPECT_TRUE(after.IsWindowVisible());
        EXPECT_FALSE(inside.IsWindowVisible());
        EXPECT_TRUE(Checked(after, IDC_OUTER_START_STRAIGHT));
        EXPECT_FALSE(Checked(after, IDC_OUTER_START_STANDARD));
        // Jumps: only the jump length; running stitches: only the run length; trim off greys its length.
        EXPECT_EQ((std::vector<bool>{false, true, false}),
                  (std::vector<bool>{Enabled(after, IDC_OUTER_RUN_LENGTH), Enabled(after, IDC_OUTER_JUMP_LENGTH),
                                     Enabled(after, IDC_OUTER_TRIM_LENGTH)}));
        Choose(after.m_listMode, 1);
        Choose(after.m_listTrim, 1);
        EXPECT_EQ((std::vector<bool>{true, false, true}),
                  (std::vector<bool>{Enabled(after, IDC_OUTER_RUN_LENGTH), Enabled(after, IDC_OUTER_JUMP_LENGTH),
                                     Enabled(after, IDC_OUTER_TRIM_LENGTH)}));
        // End lock 0 greys the end length and its shape radios; choosing 1 reopens them for the
        // click.
        Choose(after.m_listEndLock, 0);
        EXPECT_FALSE(Enabled(after, IDC_OUTER_END_LENGTH));
        EXPECT_FALSE(Enabled(after, IDC_OUTER_END_STRAIGHT));
        Choose(after.m_listEndLock, 1);
        Click(after, IDC_OUTER_END_STRAIGHT);
        EXPECT_FALSE(Checked(after, IDC_OUTER_END_STANDARD));
        // The jump length's upper bound after the object is 7.0 mm, while inside the object it is
        // 12.1 mm.
        EXPECT_NEAR(7.0, after.m_fields.Edit(IDC_OUTER_JUMP_LENGTH).GetMax(), 0.00001);

        Choose(link.m_listKind, 1);
        EXPECT_FALSE(after.IsWindowVisible());
        EXPECT_TRUE(inside.IsWindowVisible());
        EXPECT_TRUE(Checked(inside, IDC_INNER_END_STRAIGHT));
        EXPECT_NEAR(12.1, inside.m_fields.Edit(IDC_INNER_JUMP_LENGTH).GetMax(), 0.00001);
        // The inside page is edited and then hidden again before OK. The stored mode proves that a
        // page not on show is stored too.
        Choose(inside.m_listMode, 1);
        Choose(link.m_listKind, 0);
        Ok(s);
    });
    ASSERT_EQ(IDOK, nResult);
    STITCH_FILL stored = DefaultRecord<STITCH_FILL>();
    s.link.GetPara(stored);
    EXPECT_EQ(1, stored.linkAfter.byEndLockShape) << "直线 for the end lock after the object";
    EXPECT_EQ(1, stored.linkAfter.byMode);
    EXPECT_EQ(1, stored.linkAfter.byTrim);
    EXPECT_EQ(1, stored.linkInside.byMode) << "the inside page's edit is stored too";
    // The trim length was not edited and must come back as loaded.
    EXPECT_EQ(loaded.linkAfter.dTrimLength, stored.linkAfter.dTrimLength);
}

TEST_F(SheetPagesTest, SpecialPageOffersTheInputTypesOfTheObject)
{
    struct Case
    {
        int nObjType;
        std::vector<std::wstring> entries;
    } cases[] = {
        {-1, {L"中心输入", L"复合填针", L"镶绣", L"星形", L"文字"}},
        {2, {L"中心输入"}},
        {10, {L"文字"}},
        {5, {L"复合填针"}},
        {7, {L"星形"}},
        {16, {L"镶绣"}},
    };
    for (const Case& c : cases)
    {
        ObjectSheet s(ObjectSheet::SPECIAL, c.nObjType);
        // Set before SetPara, so the 0.43 mm star spacing shows as 0.04 in centimetres.
        g_dUnitScale = CENTIMETRE;
        s.special.SetPara(OddState());
        const INT_PTR nResult = Run(s, 0, [&] {
            CObjectSpecialPage& special = s.special;
            EXPECT_EQ(c.entries, Entries(special.m_listKind)) << c.nObjType;
            CBasePage* pages[] = {&special.m_pageCenter, &special.m_pageSunken, &special.m_pageEnchase,
                                  &special.m_pageStar, &special.m_pageFont};
            std::vector<bool> shown;
            for (CBasePage* pPage : pages)
                shown.push_back(pPage->GetSafeHwnd() != nullptr && pPage->IsWindowVisible());
            // The index into pages of the one page on show: a fill shows the compound-fill page,
            // an applique the applique page, a star the star page and a text the font page. Any
            // other type, -1 included, shows the centre page.
            const int nShown = c.nObjType == ObjectKind::TYPE_FILL       ? 1
                               : c.nObjType == ObjectKind::TYPE_APPLIQUE ? 2
                               : c.nObjType == ObjectKind::TYPE_STAR     ? 3
                               : c.nObjType == ObjectKind::TYPE_TEXT     ? 4
                                                                         : 0;
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(k == nShown, shown[k]) << c.nObjType << " page " << k;
            if (c.nObjType == ObjectKind::TYPE_STAR)
            {
                EXPECT_EQ(CString(L"0.04"), TextOf(special.m_pageStar.m_fields.Edit(IDC_STAR_SPACING)));
            }
            if (c.nObjType == ObjectKind::TYPE_NONE)
            {
                // With all kinds offered, entry 2 (镶绣) hides the centre page and shows the
                // applique page.
                Choose(special.m_listKind, 2);
                EXPECT_FALSE(special.m_pageCenter.IsWindowVisible());
                EXPECT_TRUE(special.m_pageEnchase.IsWindowVisible());
            }
            Ok(s);
        });
        ASSERT_EQ(IDOK, nResult);
    }
}

TEST_F(SheetPagesTest, CompoundFillDirectionFollowsTheStitchType)
{
    for (bool bTatami : {false, true})
    {
        // Type 5, the type whose special page offers only 复合填针. Without the general page the
        // special page is tab 2 and the stitch page is tab 1.
        ObjectSheet s(ObjectSheet::LINK | ObjectSheet::FILL | ObjectSheet::SPECIAL, 5);
        STITCH_FILL fill = DefaultRecord<STITCH_FILL>();
        fill.byStitchType = bTatami ? STITCH_FILL::CODE_TATAMI : STITCH_FILL::CODE_SATIN;
        s.sheet.m_pageFillStitch.SetPara(fill);
        DRAW_STATE state = DefaultRecord<DRAW_STATE>();
        // A wave is loaded, so the satin case shows the fallback to straight and the tatami case
        // shows the wave kept.
        state.byCompoundDir = DRAW_STATE::DIRECTION_WAVE;
        s.special.SetPara(state);
        const INT_PTR nResult = Run(s, 2, [&] {
            CSunkenDlg& sunken = s.special.m_pageSunken;
            EXPECT_EQ(bTatami, Enabled(sunken, IDC_SUNKEN_CURVE)) << bTatami;
            EXPECT_EQ(bTatami, Checked(sunken, IDC_SUNKEN_WAVE)) << bTatami;
            EXPECT_EQ(!bTatami, Checked(sunken, IDC_SUNKEN_STRAIGHT)) << bTatami;
            if (!bTatami)
            {
                // Tatami chosen on the stitch-type page enables the choice again.
                ClickTab(s.sheet, 1);
                // Entry 1 of the stitch-type list, tatami as the comment above has it, switches
                // the direction back on. Entry 0 below switches it off again.
                Choose(s.sheet.m_pageFillStitch.m_listStitchType, 1);
                ClickTab(s.sheet, 2);
                // The tab click really moved to the special page, so the enabled state checked
                // next is the one the page shows.
                EXPECT_EQ(2, s.sheet.GetActiveIndex());
                EXPECT_TRUE(Enabled(sunken, IDC_SUNKEN_CURVE));
                ClickTab(s.sheet, 1);
                Choose(s.sheet.m_pageFillStitch.m_listStitchType, 0);
                ClickTab(s.sheet, 2);
                EXPECT_FALSE(Enabled(sunken, IDC_SUNKEN_CURVE));
            }
            Ok(s);
        });
        ASSERT_EQ(IDOK, nResult);
        DRAW_STATE stored = DefaultRecord<DRAW_STATE>();
        s.special.GetPara(stored);
        // Satin stores straight even after the choice was reopened, because it was switched off
        // again before OK.
        EXPECT_EQ(bTatami ? DRAW_STATE::DIRECTION_WAVE : DRAW_STATE::DIRECTION_STRAIGHT, stored.byCompoundDir);
    }
}

TEST_F(SheetPagesTest, AppliqueKeepsItsSetsAndRatioPairs)
{
    // Inches, so rounding of the shown figures is visible: 2.5 mm shows as 0.10 in.
    g_dUnitScale = INCH;
    DRAW_STATE loaded = OddState();
    ENCHASE_PARA& e = loaded.enchase;
    e.byTackDown = CEnchaseDlg::TACK_ECHAR;
    e.dECharSpacing = 2.0;
    e.byECharCount = 3;
    e.dECharInner = 0.6;
    e.dECharOuter = 0.6;
    e.dZigzagInner = 0.7;
    e.dZigzagOuter = 0.3;
    e.dCoverInward = 0.6;
    e.dCoverOutward = 0.6;
    e.dPlaceLength = 2.5;
    e.byTackFrameOut = 5;
    ObjectSheet s(ObjectSheet::SPECIAL, 16);
    s.special.SetPara(loaded);
    const INT_PTR nResult = Run(s, 0, [&] {
        CEnchaseDlg& page = s.special.m_pageEnchase;
        auto text = [&](UINT nID) { return TextOf(*page.GetDlgItem(nID)); };
        EXPECT_EQ(CString(L"0.10"), text(IDC_ENCHASE_PLACE_LENGTH));
        EXPECT_EQ(CString(L"0.60"), text(IDC_ENCHASE_INNER));
        // The outer share shows as 1 minus the inner one (0.40), not the loaded 0.6; the cover
        // pair follows the same rule.
        EXPECT_EQ(CString(L"0.40"), text(IDC_ENCHASE_OUTER));
        EXPECT_EQ(CString(L"0.60"), text(IDC_ENCHASE_COVER_INWARD));
        EXPECT_EQ(CString(L"0.40"), text(IDC_ENCHASE_COVER_OUTWARD));
        EXPECT_TRUE(Checked(page, IDC_ENCHASE_TACK_COLOR));
        // The E-stitch is loaded, so the second label reads 平针数目.
        EXPECT_EQ(CString(L"平针数目"), text(IDC_ENCHASE_LABEL2));
        // What each tack-down stitch shows: labels, which fields are open, and the bounds of the first two.
        struct Look
        {
            const wchar_t* pszLabels[2];
            bool bFirstTwo;
            bool bSet;
            double dMax2;
        } looks[] = {{{L"间距", L"记数"}, false, false, 50.0},
                     {{L"长度", L"偏移"}, true, false, 1.18},  // 30 mm in inches, rounded down
                     {{L"间距", L"平针数目"}, true, true, 50.0},
                     {{L"间距", L"记数"}, true, true, 50.0}};
        // The order ends on 2, the loaded E-stitch, so the typing below goes into its set.
        for (int nStitch : {3, 1, 0, 2})
        {
            Choose(page.m_listTackDown, nStitch);
            // looks is indexed by the tack-down stitch. For the run stitch, the second value's
            // bound is 30 mm in inches, rounded down to 1.18.
            const Look& look = looks[nStitch];
            EXPECT_EQ(CString(look.pszLabels[0]), text(IDC_ENCHASE_LABEL1)) << nStitch;
            EXPECT_EQ(CString(look.pszLabels[1]), text(IDC_ENCHASE_LABEL2)) << nStitch;
            EXPECT_EQ(look.bFirstTwo, Enabled(page, IDC_ENCHASE_VALUE1)) << nStitch;
            EXPECT_EQ(look.bSet, Enabled(page, IDC_ENCHASE_WIDTH)) << nStitch;
            EXPECT_EQ(look.bSet, Enabled(page, IDC_ENCHASE_OUTER)) << nStitch;
            if (look.bFirstTwo)
            {
                EXPECT_NEAR(look.dMax2, static_cast<CGeneralEdit*>(page.GetDlgItem(IDC_ENCHASE_VALUE2))->GetMax(),
                            0.00001)
                    << nStitch;
            }
            if (nStitch == 3)
            {
                // The zigzag shows its own pair (0.7/0.3), not the E-stitch's 0.60/0.40.
                EXPECT_EQ(CString(L"0.30"), text(IDC_ENCHASE_OUTER));
            }
        }
        // Typed into the E-stitch set, kept there while another stitch is shown.
        Type(*page.GetDlgItem(IDC_ENCHASE_VALUE2), L"7");
        Type(*page.GetDlgItem(IDC_ENCHASE_INNER), L"0.65");
        EXPECT_EQ(CString(L"0.35"), text(IDC_ENCHASE_OUTER));
        Choose(page.m_listTackDown, 1);
        Choose(page.m_listTackDown, 2);
        EXPECT_EQ(CString(L"7"), text(IDC_ENCHASE_VALUE2));
        EXPECT_EQ(CString(L"0.65"), text(IDC_ENCHASE_INNER));
        Ok(s);
    });
    ASSERT_EQ(IDOK, nResult);
    DRAW_STATE stored = OddState();
    s.special.GetPara(stored);
    EXPECT_EQ(7, stored.enchase.byECharCount);
    EXPECT_DOUBLE_EQ(0.65, stored.enchase.dECharInner);
    EXPECT_DOUBLE_EQ(0.35, stored.enchase.dECharOuter);
    // The zigzag's 0.7 and 0.3 already add up to 1, so they are stored as loaded.
    EXPECT_EQ(0.7, stored.enchase.dZigzagInner) << "the zigzag pair adds up already";
    EXPECT_EQ(0.3, stored.enchase.dZigzagOuter);
    // The outward cover share is stored as shown (1 − 0.6), not as the loaded 0.6.
    EXPECT_EQ(0.4, stored.enchase.dCoverOutward);
    // The placement length shows as 0.10 in, but the stored value stays 2.5 mm and is not rounded.
    EXPECT_EQ(2.5, stored.enchase.dPlaceLength) << "shown as 0.10 in and not raised";
    EXPECT_EQ(1, stored.enchase.byTackFrameOut);
    EXPECT_EQ(2.0, stored.enchase.dECharSpacing);
}

// Every field refuses a value beyond its bounds at one click on OK, naming itself and its range, keeps what was
// typed and takes a correction typed after a click back into it.
TEST_F(SheetPagesTest, EveryFieldKeepsItsBoundsAndOneOkRefusesAValueBeyondThem)
{
    // Centimetres, the unit the bounds in fields are written in.
    g_dUnitScale = CENTIMETRE;
    ObjectSheet s(ObjectSheet::GENERAL | ObjectSheet::LINK | ObjectSheet::SPECIAL, -1);
    s.general.SetPara(OddCommon());
    STITCH_FILL links = OddLinks();
    // Trim, start lock and end lock are switched on, so their length fields are enabled and can be
    // typed into.
    links.linkAfter.byTrim = links.linkInside.byTrim = 1;
    links.linkAfter.byStartLock = links.linkInside.byStartLock = 1;
    links.linkAfter.byEndLock = links.linkInside.byEndLock = 1;
    s.link.SetPara(links);
    DRAW_STATE state = OddState();
    // Loaded with the run stitch; each applique row that needs another stitch chooses it through
    // nMode.
    state.enchase.byTackDown = CEnchaseDlg::TACK_RUN;
    s.special.SetPara(state);
    struct Field
    {
        int nPage;   // the tab
        int nKind;   // the link kind or special input type to show, -1 none
        int nMode;   // the link mode, or the applique's tack-down stitch, the field needs; -1 any
        UINT nID;
        double dLow;  // the bounds as the field shows them, lengths in centimetres
        double dHigh;
        int nDecimals;
    } fields[] = {
        {0, -1, -1, IDC_GENERAL_WIDTH, 0.01, 200.00, 2},
        {0, -1, -1, IDC_GENERAL_WIDTH_PERCENT, 0.0, 5000.0, 1},  // 0.001-200 cm on 4 cm
        {0, -1, -1, IDC_GENERAL_HEIGHT, 0.01, 200.00, 2},
        {0, -1, -1, IDC_GENERAL_HEIGHT_PERCENT, 0.0, 9852.2, 1},  // on 2.03 cm
        {0, -1, -1, IDC_GENERAL_X, -100.00, 100.00, 2},
        {0, -1, -1, IDC_GENERAL_Y, -100.00, 100.00, 2},
        {0, -1, -1, IDC_GENERAL_SKEW, 0.0, 180.0, 0},
        {1, 0, 1, IDC_OUTER_RUN_LENGTH, 0.03, 1.21, 2},
        {1, 0, 0, IDC_OUTER_JUMP_LENGTH, 0.03, 0.70, 2},
        {1, 0, -1, IDC_OUTER_TRIM_LENGTH, 0.01, 15.00, 2},
        {1, 0, -1, IDC_OUTER_START_LENGTH, 0.01, 0.99, 2},
        {1, 0, -1, IDC_OUTER_END_LENGTH, 0.01, 0.99, 2},
        {1, 1, 1, IDC_INNER_RUN_LENGTH, 0.01, 1.21, 2},
        {1, 1, 0, IDC_INNER_JUMP_LENGTH, 0.01, 1.21, 2},
        {1, 1, -1, IDC_INNER_TRIM_LENGTH, 0.01, 1.21, 2},
        {1, 1, -1, IDC_INNER_START_LENGTH, 0.01, 1.21, 2},
        {1, 1, -1, IDC_INNER_END_LENGTH, 0.01, 1.21, 2},
        {2, 0, -1, IDC_CENTER_WIDTH, 0.01, 20.00, 2},
        {2, 0, -1, IDC_CENTER_OFFSET, 0.00, 1.00, 2},
        {2, 0, -1, IDC_CENTER_CORNER, 0.00, 1.00, 2},
        {2, 0, -1, IDC_CENTER_TIP, 1.00, 90.00, 2},
        {2, 3, -1, IDC_STAR_SPACING, 0.01, 20.00, 2},
        {2, 2, -1, IDC_ENCHASE_PLACE_LENGTH, 0.01, 2.55, 2},
        {2, 2, -1, IDC_ENCHASE_PLACE_OFFSET, -3.00, 3.00, 2},
        {2, 2, 1, IDC_ENCHASE_VALUE1, 0.01, 2.55, 2},
        {2, 2, 1, IDC_ENCHASE_VALUE2, -3.00, 3.00, 2},
        {2, 2, 2, IDC_ENCHASE_VALUE1, 0.01, 5.00, 2},
        {2, 2, 2, IDC_ENCHASE_VALUE2, 1.0, 50.0, 0},
        {2, 2, 3, IDC_ENCHASE_WIDTH, 0.01, 9.96, 2},
        {2, 2, 3, IDC_ENCHASE_INNER, 0.00, 1.00, 2},
        {2, 2, 3, IDC_ENCHASE_OUTER, 0.00, 1.00, 2},
        {2, 2, -1, IDC_ENCHASE_COVER_WIDTH, 0.01, 10.00, 2},
        {2, 2, -1, IDC_ENCHASE_COVER_INWARD, 0.00, 1.00, 2},
        {2, 2, -1, IDC_ENCHASE_COVER_OUTWARD, 0.00, 1.00, 2},
        {2, 2, -1, IDC_ENCHASE_FRAME_X, 0.00, 100.00, 2},
        {2, 2, -1, IDC_ENCHASE_FRAME_Y, 0.00, 100.00, 2},
    };
    const INT_PTR nResult = Run(s, 0, [&] {
        for (const Field& field : fields)
        {
            // The tab switch is handled before the field's owner page is looked up.
            s.sheet.SetActivePage(field.nPage);
            Pump();
            CWnd* pOwner = &s.general;
            if (field.nPage == 1)
            {
                Choose(s.link.m_listKind, field.nKind);
                CLinkLinePage& page = field.nKind == 0 ? static_cast<CLinkLinePage&>(s.link.m_pageOuter)
                                                       : static_cast<CLinkLinePage&>(s.link.m_pageInner);
                if (field.nMode >= 0)
                    Choose(page.m_listMode, field.nMode);
                pOwner = &page;
            }
            else if (field.nPage == 2)
            {
                Choose(s.special.m_listKind, field.nKind);
                // Indexed by the special kind: 0 centre, 1 compound fill, 2 applique, 3 star.
                CBasePage* pages[] = {&s.special.m_pageCenter, &s.special.m_pageSunken, &s.special.m_pageEnchase,
                                      &s.special.m_pageStar};
                pOwner = pages[field.nKind];
                if (field.nMode >= 0)
                    Choose(s.special.m_pageEnchase.m_listTackDown, field.nMode);
            }
            CGeneralEdit& edit = *static_cast<CGeneralEdit*>(pOwner->GetDlgItem(field.nID));
            EXPECT_EQ(field.nDecimals, edit.GetDecimals()) << field.nID;
            EXPECT_NEAR(field.dLow, edit.GetMin(), 0.00001) << field.nID;
            EXPECT_NEAR(field.dHigh, edit.GetMax(), 0.00001) << field.nID;
            // Typed values beyond the bounds: always the upper bound plus 1, and 0 as well when
            // the lower bound lies above zero. The width, for example, tries 201 and 0.
            std::vector<double> beyond = {field.dHigh + 1.0};
            if (field.dLow > 0.0)
                beyond.push_back(0.0);
            for (double dTyped : beyond)
            {
                SCOPED_TRACE(testing::Message() << field.nID << " " << dTyped);
                CString strTyped;
                // %g writes 201, not 201.000000, as a user would type it.
                strTyped.Format(L"%g", dTyped);
                ExpectOkRefuses(s.sheet, edit, strTyped);
            }
            // The upper bound typed back must be taken. This also leaves a valid value behind
            // before the next field's OK is tried.
            ClickAndRetype(edit, edit.FormatValue(field.dHigh));
            EXPECT_TRUE(edit.Confirm()) << field.nID;
        }
        // The centre width of 250 mm is refused; an offset ratio of 1.00 is accepted and 1.01 is not.
        g_dUnitScale = MILLIMETRE;
        Cancel(s);
    });
    EXPECT_EQ(IDCANCEL, nResult);
}

TEST_F(SheetPagesTest, CentreInputTakesItsRangesExactly)
{
    struct Case
    {
        UINT nID;
        const wchar_t* pszTyped;
        bool bAccepted;
    } cases[] = {{IDC_CENTER_WIDTH, L"250", false}, {IDC_CENTER_WIDTH, L"200", true},
                 {IDC_CENTER_OFFSET, L"1.01", false}, {IDC_CENTER_OFFSET, L"1.00", true},
                 {IDC_CENTER_TIP, L"0.99", false}, {IDC_CENTER_TIP, L"90.00", true}};
    for (const Case& c : cases)
    {
        ObjectSheet s(ObjectSheet::SPECIAL, 2);
        s.special.SetPara(OddState());
        bool bClosedAtOnce = false;
        Run(s, 0, [&] {
            TypeAndLeave(s.sheet, *s.special.m_pageCenter.GetDlgItem(c.nID), c.pszTyped);
            Ok(s);
            // A value that is taken closes the sheet at the first OK; a refused one leaves the
            // sheet open, and Cancel closes it.
            bClosedAtOnce = !IsSheetOpen(s.sheet);
            if (!bClosedAtOnce)
                Cancel(s);
        });
        EXPECT_EQ(c.bAccepted, bClosedAtOnce) << c.nID << " " << CStringA(c.pszTyped).GetString();
    }
}

TEST_F(SheetPagesTest, PicturesOfEveryTabAndEmbeddedPage)
{
    ObjectSheet s(ObjectSheet::GENERAL | ObjectSheet::LINK | ObjectSheet::FILL | ObjectSheet::SPECIAL, -1);
    s.general.SetPara(OddCommon());
    s.link.SetPara(OddLinks());
    s.special.SetPara(OddState());
    Run(s, 0, [&] {
        ExpectShownWhole(s.sheet.m_hWnd, L"SheetGeneral");
        s.sheet.SetActivePage(1);
        Pump();
        ExpectShownWhole(s.sheet.m_hWnd, L"SheetLinkAfter");
        Choose(s.link.m_listKind, 1);
        ExpectShownWhole(s.sheet.m_hWnd, L"SheetLinkInside");
        // Tab 3, because all four pages are kept.
        s.sheet.SetActivePage(3);
        Pump();
        const wchar_t* names[] = {L"SheetSpecialCentre", L"SheetSpecialCompoundFill", L"SheetSpecialApplique",
                                  L"SheetSpecialStar"};
        for (int nKind = 0; nKind < 4; ++nKind)
        {
            Choose(s.special.m_listKind, nKind);
            ExpectShownWhole(s.sheet.m_hWnd, names[nKind]);
        }
        // The applique page is put in front before its four tack-down stitches are pictured.
        Choose(s.special.m_listKind, 2);
        const wchar_t* tackDowns[] = {L"SheetAppliqueNone", L"SheetAppliqueRun", L"SheetAppliqueEChar",
                                      L"SheetAppliqueZigzag"};
        for (int nStitch = 0; nStitch < 4; ++nStitch)
        {
            Choose(s.special.m_pageEnchase.m_listTackDown, nStitch);
            ExpectShownWhole(s.sheet.m_hWnd, tackDowns[nStitch]);
        }
        Cancel(s);
    });
}

// Typed key by key, the field being typed in keeps what is typed and its caret; only the other fields follow.
TEST_F(SheetPagesTest, FieldsThatFollowEachOtherKeepTheOneTypedKeyByKey)
{
    const auto typeKeys = [](CWnd& field, const wchar_t* pszKeys) {
        field.SetFocus();
        // Selects the whole text, so the first character replaces it, as typing over a selection
        // does.
        field.SendMessage(EM_SETSEL, 0, -1);
        for (const wchar_t* p = pszKeys; *p != L'\0'; ++p)
            field.SendMessage(WM_CHAR, *p, 1);
        Pump();
    };
    // The end of the selection. After typing it equals the caret position.
    const auto caret = [](CWnd& field) {
        DWORD nStart = 0, nEnd = 0;
        field.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
        return nEnd;
    };
    struct GeneralCase
    {
        const char* pszName;
        bool bKeepRatio;
        UINT nEdited;
        const wchar_t* pszKeys;
        const wchar_t* pszShown[4];  // width, width %, height, height %
    } cases[] = {
        {"width, ratio kept", true, IDC_GENERAL_WIDTH, L"60", {L"60", L"150.0", L"30.00", L"150.0"}},
        {"width, free", false, IDC_GENERAL_WIDTH, L"60.6", {L"60.6", L"151.5", L"20.00", L"100.0"}},
        {"height %, ratio kept", true, IDC_GENERAL_HEIGHT_PERCENT, L"150", {L"60.00", L"150.0", L"30.00", L"150"}},
    };
    // Worked cases on 40×20. With the ratio kept, a width of 60 makes 150.0 % and a height of
    // 30.00. Free, 60.6 is 151.5 %. A height of 150 % with the ratio kept gives 60.00 and 30.00.
    for (const GeneralCase& c : cases)
    {
        ObjectSheet s(ObjectSheet::GENERAL, 13);
        s.general.SetPara(OddCommonSized(40.0, 20.0));
        Run(s, 0, [&] {
            if (c.bKeepRatio)
                Click(s.general, IDC_GENERAL_KEEP_RATIO);
            CWnd& field = *s.general.GetDlgItem(c.nEdited);
            typeKeys(field, c.pszKeys);
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(CString(c.pszShown[k]), TextOf(*s.general.GetDlgItem(SIZE_FIELDS[k])))
                    << c.pszName << " " << k;
            // The caret stays after the last key; rewriting the other fields must not move it or
            // reformat the field being typed.
            EXPECT_EQ(caret(field), std::wcslen(c.pszKeys)) << c.pszName;
            Cancel(s);
        });
    }

    // The applique's ratio pair: the inner share typed, the outer one follows.
    DRAW_STATE loaded = OddState();
    // The E-stitch opens the inner and outer share fields, so the inner one can be typed into.
    loaded.enchase.byTackDown = CEnchaseDlg::TACK_ECHAR;
    ObjectSheet s(ObjectSheet::SPECIAL, 16);
    s.special.SetPara(loaded);
    Run(s, 0, [&] {
        CEnchaseDlg& page = s.special.m_pageEnchase;
        CWnd& inner = *page.GetDlgItem(IDC_ENCHASE_INNER);
        typeKeys(inner, L"0.65");
        EXPECT_EQ(CString(L"0.65"), TextOf(inner));
        EXPECT_EQ(CString(L"0.35"), TextOf(*page.GetDlgItem(IDC_ENCHASE_OUTER)));
        // The caret is after the fourth character of "0.65", while the outer field changes to
        // 0.35.
        EXPECT_EQ(caret(inner), 4u);
        Cancel(s);
    });
}
