// A new user's road through the object property sheet, with real pointer clicks on its OK: a satin column drawn
// with 双边 gets twice its spacing from key A and 针法; a compound fill with a hole gets tatami, a water wave and
// running links inside; both keep their values and stitches through a save and reopen. Then the fields that sew
// on every page family: pull compensation on a grid fill and the underlay's zigzag length and gap type from the
// effect sheet, the satin's interval count and the applique's method from the object sheet. Then the position on
// 通用 in the rulers' sense, and where the sheets and their dialogs open.
#include "CFigoraEngine.h"
#include "EffectsIds.h"
#include "Figora.h"
#include "LetteringIds.h"
#include "Needlora.h"
#include "SheetsIds.h"
#include "StitchesIds.h"
#include "ViewSheetsFixture.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
class ViewSheetsRoadTest : public ViewSheetsFixture
{
protected:
    // A new design window in a frame of 1024 x 768.
    CTessaloomView* Start()
    {
        m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
        Pump();
        return NewView();
    }

    // Opens the object sheet with key A, as the user does, and drives it.
    bool KeyA(CTessaloomView* pView, const std::function<void(CObjParaSheet&)>& drive)
    {
        return RunObjectSheet(
            [pView] {
                pView->SetFocus();
                ::PostMessageW(pView->m_hWnd, WM_KEYDOWN, 'A', 0x001E0001);
                ::PostMessageW(pView->m_hWnd, WM_KEYUP, 'A', 0xC01E0001);
                Pump();
            },
            drive);
    }

    static void Type(CEdit& field, const wchar_t* pszText)
    {
        field.SetFocus();
        field.SetSel(0, -1);
        for (const wchar_t* p = pszText; *p != L'\0'; ++p)
            field.SendMessage(WM_CHAR, *p, 1);
    }

    static CString TextOf(CWnd& window)
    {
        CString strText;
        window.GetWindowText(strText);
        return strText;
    }

    static const CDesignObject& Object(CTessaloomView* pView, size_t nIndex)
    {
        return *CFigoraEngine::Of(&Context(pView))->Objects().at(nIndex);
    }

    // The design's stitches as the view has them.
    static std::vector<STITCH_PT> Stitches(MYCDC& dc)
    {
        std::vector<STITCH_PT> stitches;
        for (POSITION pos = dc.pStitchList != nullptr ? dc.pStitchList->GetHeadPosition() : nullptr; pos != nullptr;)
            stitches.push_back(dc.pStitchList->GetNext(pos));
        return stitches;
    }

    // What the view paints, freshly.
    static std::vector<COLORREF> Painted(CTessaloomView* pView)
    {
        pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        CRect rect;
        pView->GetClientRect(&rect);
        return Shown(*pView, rect);
    }

    // 针迹 > 针迹效果... on the selection, driven and closed with OK.
    bool Effects(CTessaloomView* pView, const std::function<void(CEffectSheet&)>& drive)
    {
        return RunEffectSheet(pView, [&](CEffectSheet& sheet) {
            drive(sheet);
            ClickWithPointer(SheetButton(sheet, IDOK));
        });
    }

    static bool Checked(CWnd& page, int nID) { return page.IsDlgButtonChecked(nID) == BST_CHECKED; }
    static void Check(CWnd& page, int nID)
    {
        if (!Checked(page, nID))
            Click(page.GetDlgItem(nID)->m_hWnd);
    }
};

struct Extent
{
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    explicit Extent(const std::vector<STITCH_PT>& stitches)
    {
        for (const STITCH_PT& stitch : stitches)
        {
            dLeft = std::min(dLeft, stitch.x);
            dRight = std::max(dRight, stitch.x);
            dTop = std::min(dTop, stitch.y);
            dBottom = std::max(dBottom, stitch.y);
        }
    }
};
}  // namespace

TEST_F(ViewSheetsRoadTest, ColumnSpacingAndAWavingFillWithRunningLinks)
{
    CTessaloomView* pView = Start();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);

    // 1. A satin column with 双边, selected as it is drawn, narrow enough for one stitch a rung.
    DrawSatinRails(pView, CPoint(200, 150), 360, 20);
    ASSERT_TRUE(HasSelection(pView));
    ASSERT_EQ(ObjectKind::TYPE_SATIN_RAILS, pView->WorkingObjectType());
    const std::vector<su_dPOINT>& railA = Object(pView, 0).contours.at(0);
    const std::vector<su_dPOINT>& railB = Object(pView, 0).contours.at(1);
    const double dColumn = (std::hypot(railA.back().x - railA.front().x, railA.back().y - railA.front().y) +
                            std::hypot(railB.back().x - railB.front().x, railB.back().y - railB.front().y)) /
                           2.0;
    // Needle points alternate between the rails one spacing apart along the column, the first a jump.
    EXPECT_EQ(static_cast<int>(std::ceil(dColumn / 4.0)) + 1, dc.nStitchCount);

    // 2. Key A, 针法: the spacing 0.40 becomes 0.80, OK with the pointer. The column has half the needle points.
    CString strShown;
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        EXPECT_EQ((std::vector<std::wstring>{L"通用", L"连接线", L"针法"}), SheetTabTitles(sheet));
        sheet.SetActivePage(&sheet.m_pageFillStitch);
        Pump();
        CStitchSatinDlg& satin = sheet.m_pageFillStitch.m_pageSatin;
        strShown = TextOf(satin.m_fields.Edit(IDC_SATIN_SPACING));
        Type(satin.m_fields.Edit(IDC_SATIN_SPACING), L"0.80");
        SaveScreenshot(sheet.m_hWnd, L"SheetsRoadColumnSpacing");
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(CString(L"0.40"), strShown);
    EXPECT_EQ(static_cast<int>(std::ceil(dColumn / 8.0)) + 1, dc.nStitchCount);
    EXPECT_EQ(0.8, Object(pView, 0).fill.satin.dSpacing);
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageFillStitch);
        Pump();
        strShown = TextOf(sheet.m_pageFillStitch.m_pageSatin.m_fields.Edit(IDC_SATIN_SPACING));
        ClickWithPointer(SheetButton(sheet, IDCANCEL));
    }));
    EXPECT_EQ(CString(L"0.80"), strShown) << "reopened";
    SaveScreenshot(m_pFrame->m_hWnd, L"SheetsRoadColumn");

    // 3. A compound fill with a hole: 榻榻米, 特殊 水波, 连接线 对象内 运针; OK with the pointer.
    DrawCompoundFill(pView, CPoint(250, 300), CSize(330, 240));
    ASSERT_EQ(ObjectKind::TYPE_FILL, pView->WorkingObjectType());
    const size_t nFill = 1;
    auto jumpsInside = [&] {
        int nJumps = 0;
        const std::vector<STITCH_PT>& stitches = Object(pView, nFill).stitches;
        for (size_t i = 1; i < stitches.size(); ++i)
            nJumps += get_pos_run(stitches[i]) == 1 ? 1 : 0;
        return nJumps;
    };
    EXPECT_EQ(0, jumpsInside()) << "the rows go round the hole";
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        EXPECT_EQ((std::vector<std::wstring>{L"通用", L"连接线", L"针法", L"特殊"}), SheetTabTitles(sheet));
        sheet.SetActivePage(&sheet.m_pageFillStitch);
        Pump();
        Choose(sheet.m_pageFillStitch.m_listStitchType, 1);
        sheet.SetActivePage(&sheet.m_pageSpecial);
        Pump();
        CSunkenDlg& sunken = sheet.m_pageSpecial.m_pageSunken;
        EXPECT_TRUE(sunken.GetDlgItem(IDC_SUNKEN_WAVE)->IsWindowEnabled());
        Click(sunken.GetDlgItem(IDC_SUNKEN_WAVE)->m_hWnd);
        SaveScreenshot(sheet.m_hWnd, L"SheetsRoadFillDirection");
        sheet.SetActivePage(&sheet.m_pageLinkLine);
        Pump();
        Choose(sheet.m_pageLinkLine.m_listKind, 1);
        Choose(sheet.m_pageLinkLine.m_pageInner.m_listMode, 1);
        SaveScreenshot(sheet.m_hWnd, L"SheetsRoadFillLinks");
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    const CDesignObject& fill = Object(pView, nFill);
    EXPECT_EQ(STITCH_FILL::CODE_TATAMI, fill.fill.byStitchType);
    EXPECT_EQ(DRAW_STATE::DIRECTION_WAVE, fill.state.byCompoundDir);
    EXPECT_EQ(1, fill.fill.linkInside.byMode);
    EXPECT_EQ(0, jumpsInside()) << "the waved rows go round the hole too";
    // The rows wave: along them the needle points climb and fall.
    int nOffRow = 0;
    for (size_t i = 1; i < fill.stitches.size(); ++i)
        nOffRow += std::fabs(fill.stitches[i].y - fill.stitches[i - 1].y) > 5.0 ? 1 : 0;
    EXPECT_GT(nOffRow, 200);
    SaveScreenshot(m_pFrame->m_hWnd, L"SheetsRoadFill");

    // 4. Saved, closed and opened again: the same records and stitch counts.
    CScratchFolder folder;
    const std::wstring strPath = folder.PathOf(L"road.tsf").GetString();
    ASSERT_TRUE(pView->GetDocument()->DoSave(strPath.c_str(), TRUE));
    const int nSaved = dc.nStitchCount;
    const size_t nFillStitches = fill.stitches.size();
    pView->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
    CTessaloomView* pReopened = OpenView(strPath);
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(nSaved, Context(pReopened).nStitchCount);
    const CDesignObject& column = Object(pReopened, 0);
    const CDesignObject& reopenedFill = Object(pReopened, nFill);
    EXPECT_EQ(0.8, column.fill.satin.dSpacing);
    EXPECT_EQ(STITCH_FILL::CODE_TATAMI, reopenedFill.fill.byStitchType);
    EXPECT_EQ(DRAW_STATE::DIRECTION_WAVE, reopenedFill.state.byCompoundDir);
    EXPECT_EQ(1, reopenedFill.fill.linkInside.byMode);
    EXPECT_EQ(nFillStitches, reopenedFill.stitches.size());
    SaveScreenshot(m_pFrame->m_hWnd, L"SheetsRoadReopened");
}

TEST_F(ViewSheetsRoadTest, EffectPagesSewOnAGridAndUnderTheirObjects)
{
    CTessaloomView* pView = Start();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);

    // 1. A compound fill sewn as grid (the stitch-type bar): the effect sheet offers 自动跳针 and 收缩补偿.
    DrawCompoundFill(pView, CPoint(200, 150), CSize(300, 200));
    LeftClickButton(IDR_BAR_STITCHTYPE, ID_STITCHTYPE_GRID);
    ASSERT_EQ(STITCH_FILL::CODE_GRID, Object(pView, 0).fill.byStitchType);
    const Extent plain(Stitches(dc));
    const std::vector<COLORREF> plainPixels = Painted(pView);
    SaveScreenshot(m_pFrame->m_hWnd, L"FieldsRoadGridPlain");
    std::vector<std::wstring> tabs;
    ASSERT_TRUE(Effects(pView, [&](CEffectSheet& sheet) {
        tabs = SheetTabTitles(sheet);
        sheet.SetActivePage(&sheet.m_pageCompensate);
        Pump();
        Check(sheet.m_pageCompensate, IDC_COMPENSATE_ON);
        Type(sheet.m_pageCompensate.m_fields.Edit(IDC_COMPENSATE_VALUE), L"2.0");
        SaveScreenshot(sheet.m_hWnd, L"FieldsRoadGridCompensationPage");
    }));
    EXPECT_EQ((std::vector<std::wstring>{L"自动跳针", L"收缩补偿"}), tabs);
    // Each layer's rows 1 mm longer at each end: the stitches reach 1 mm further on every side.
    const Extent wider(Stitches(dc));
    EXPECT_NEAR(plain.dLeft - 10.0, wider.dLeft, 0.5);
    EXPECT_NEAR(plain.dRight + 10.0, wider.dRight, 0.5);
    EXPECT_NEAR(plain.dTop - 10.0, wider.dTop, 0.5);
    EXPECT_NEAR(plain.dBottom + 10.0, wider.dBottom, 0.5);
    EXPECT_NE(plainPixels, Painted(pView));
    SaveScreenshot(m_pFrame->m_hWnd, L"FieldsRoadGridCompensated");

    // 2. A satin column with a zigzag underlay: its length 1 mm splits the zigzag's stitches.
    CancelOtherObjSelected_Draw(&dc);
    DrawSatinRails(pView, CPoint(200, 450), 300, 60);
    ASSERT_TRUE(Effects(pView, [&](CEffectSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageUnderlay);
        Pump();
        Check(sheet.m_pageUnderlay, IDC_UNDERLAY_ON);
        Check(sheet.m_pageUnderlay, IDC_UNDERLAY_ZIGZAG);
    }));
    const int nZigzag = dc.nStitchCount;
    ASSERT_TRUE(Effects(pView, [&](CEffectSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageUnderlay);
        Pump();
        Type(sheet.m_pageUnderlay.m_fields.Edit(IDC_UNDERLAY_ZIGZAG_LENGTH), L"1.00");
        SaveScreenshot(sheet.m_hWnd, L"FieldsRoadZigzagLengthPage");
    }));
    EXPECT_EQ(1.0, SelectedEffect(pView).underlay.dZigzagLength);
    EXPECT_GT(dc.nStitchCount, nZigzag + 20) << "each zigzag stitch in pieces of at most 1 mm";

    // 3. A region with slanted sides and a tatami underlay in rows: 正方 turns them square.
    CancelOtherObjSelected_Draw(&dc);
    DrawRegion(pView, {{CPoint(600, 120), CPoint(900, 120), CPoint(850, 320), CPoint(650, 320)}});
    ASSERT_TRUE(Effects(pView, [&](CEffectSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageUnderlay);
        Pump();
        Check(sheet.m_pageUnderlay, IDC_UNDERLAY_ON);
        Check(sheet.m_pageUnderlay, IDC_UNDERLAY_TATAMI);
        Type(sheet.m_pageUnderlay.m_fields.Edit(IDC_UNDERLAY_TATAMI_ANGLE), L"0");
    }));
    const std::vector<STITCH_PT> chisel = Object(pView, 2).stitches;
    const std::vector<COLORREF> chiselPixels = Painted(pView);
    SaveScreenshot(m_pFrame->m_hWnd, L"FieldsRoadGapChisel");
    ASSERT_TRUE(Effects(pView, [&](CEffectSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageUnderlay);
        Pump();
        Choose(*static_cast<CComboBox*>(sheet.m_pageUnderlay.GetDlgItem(IDC_UNDERLAY_GAP_TYPE)), 1);
        SaveScreenshot(sheet.m_hWnd, L"FieldsRoadGapTypePage");
    }));
    EXPECT_EQ(1, SelectedEffect(pView).underlay.byGapType);
    const std::vector<STITCH_PT> square = Object(pView, 2).stitches;
    // The turns now run straight across the rows: no stitch of the underlay both climbs and slants but the one on
    // to the top's first row (the top goes on from the underlay without a jump).
    auto slantedTurns = [](const std::vector<STITCH_PT>& stitches) {
        int nSlanted = 0;
        for (size_t i = 1; i < stitches.size() && get_pos_run(stitches[i]) != 1; ++i)
            nSlanted += stitches[i].y != stitches[i - 1].y && std::fabs(stitches[i].x - stitches[i - 1].x) > 1.0 ? 1 : 0;
        return nSlanted;
    };
    EXPECT_GT(slantedTurns(chisel), 4);
    EXPECT_LE(slantedTurns(square), 1);
    EXPECT_NE(chiselPixels, Painted(pView));
    SaveScreenshot(m_pFrame->m_hWnd, L"FieldsRoadGapSquare");
}

TEST_F(ViewSheetsRoadTest, SatinIntervalAndAppliqueMethodSewThroughTheObjectSheet)
{
    CTessaloomView* pView = Start();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);

    // 1. A satin column; 针法 间隔数 2: the same needle points, sewn in two passes.
    DrawSatinRails(pView, CPoint(200, 150), 360, 20);
    const std::vector<STITCH_PT> inOrder = Stitches(dc);
    const std::vector<COLORREF> orderPixels = Painted(pView);
    SaveScreenshot(m_pFrame->m_hWnd, L"FieldsRoadSatinInOrder");
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageFillStitch);
        Pump();
        Type(sheet.m_pageFillStitch.m_pageSatin.m_fields.Edit(IDC_SATIN_INTERVAL), L"2");
        SaveScreenshot(sheet.m_hWnd, L"FieldsRoadSatinIntervalPage");
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(2, Object(pView, 0).fill.satin.byInterval);
    const std::vector<STITCH_PT> passes = Stitches(dc);
    ASSERT_EQ(inOrder.size(), passes.size());
    // The first pass has every second rung: its needle points two spacings apart along the column.
    EXPECT_NEAR(passes[3].x - passes[1].x, 2.0 * (inOrder[3].x - inOrder[1].x), 0.5);
    EXPECT_NE(orderPixels, Painted(pView));
    SaveScreenshot(m_pFrame->m_hWnd, L"FieldsRoadSatinPasses");

    // 2. An applique with no frame-outs; 当场剪线: a stop before the cover, the frame moved out and back.
    CancelOtherObjSelected_Draw(&dc);
    pView->SendMessage(WM_COMMAND, ID_TOOL_INLAY, 0);
    for (const CPoint& point : {CPoint(300, 350), CPoint(600, 350), CPoint(600, 600), CPoint(300, 600)})
        Click(pView, point);
    Key(pView, VK_RETURN);
    Pump();
    EndTool(pView);
    ASSERT_EQ(ObjectKind::TYPE_APPLIQUE, pView->WorkingObjectType());
    auto stops = [&] {
        const std::vector<STITCH_PT>& stitches = Object(pView, 1).stitches;
        return std::count_if(stitches.begin(), stitches.end(), [](const STITCH_PT& p) { return get_pos_big(p) == 15; });
    };
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageSpecial);
        Pump();
        Click(sheet.m_pageSpecial.m_pageEnchase.GetDlgItem(IDC_ENCHASE_PLACE_NONE)->m_hWnd);
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(0, stops());
    const int nPreCut = dc.nStitchCount;
    const std::vector<COLORREF> preCutPixels = Painted(pView);
    SaveScreenshot(m_pFrame->m_hWnd, L"FieldsRoadAppliquePreCut");
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageSpecial);
        Pump();
        Click(sheet.m_pageSpecial.m_pageEnchase.GetDlgItem(IDC_ENCHASE_TRIM)->m_hWnd);
        SaveScreenshot(sheet.m_hWnd, L"FieldsRoadAppliqueMethodPage");
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(1, Object(pView, 1).state.enchase.byMethod);
    EXPECT_EQ(1, stops());
    EXPECT_EQ(nPreCut + 2, dc.nStitchCount) << "the frame moved out and back at the stop";
    EXPECT_NE(preCutPixels, Painted(pView)) << "the stop's code mark and the frame-out's jump";
    SaveScreenshot(m_pFrame->m_hWnd, L"FieldsRoadAppliqueTrimmed");
}

// 通用 shows Y as the rulers and the status bar do (upwards): the top-left corner of a fill reads there as it reads
// under the pointer; typing the value back leaves the fill where it is, and 10 more lifts it by 10 mm.
TEST_F(ViewSheetsRoadTest, TheGeneralPageTakesYInTheRulersSense)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    const CPoint corner(250, 300);
    const CSize size(330, 240);
    DrawCompoundFill(pView, corner, size);
    Move(pView, corner);
    CStatusBar& status = m_pFrame->GetStatusBar();
    const CString strPane = status.GetPaneText(status.CommandToIndex(ID_INDICATOR_POSITION));
    const int nY = strPane.Find(L"Y=");
    ASSERT_GE(nY, 0) << CStringA(strPane).GetString();
    const double dPointerY = _wtof(strPane.Mid(nY + 2));
    ASSERT_GT(dPointerY, 1.0) << "a corner above the design's zero point";

    auto readY = [&](CObjParaSheet& sheet, double& dWidth) {
        CGeneralDlg& page = sheet.m_pageGeneral;
        dWidth = _wtof(TextOf(page.m_fields.Edit(IDC_GENERAL_WIDTH)));
        return TextOf(page.m_fields.Edit(IDC_GENERAL_Y));
    };
    CString strY;
    double dWidth = 0.0;
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        strY = readY(sheet, dWidth);
        SaveScreenshot(sheet.m_hWnd, L"SheetsRoadGeneralY");
        ClickWithPointer(SheetButton(sheet, IDCANCEL));
    }));
    const double dPixel = dWidth / size.cx;
    EXPECT_NEAR(dPointerY, _wtof(strY), dPixel) << CStringA(strY).GetString();

    const std::vector<std::vector<su_dPOINT>> before = Object(pView, 0).contours;
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        Type(sheet.m_pageGeneral.m_fields.Edit(IDC_GENERAL_Y), strY);
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    // In place as far as the page's two decimals tell (read the other way, it would have jumped twice the height).
    const double dShownStep = UserValueToLogic(0.01);
    const std::vector<std::vector<su_dPOINT>>& after = Object(pView, 0).contours;
    ASSERT_EQ(before.size(), after.size());
    for (size_t c = 0; c < before.size(); ++c)
        for (size_t i = 0; i < before[c].size(); ++i)
        {
            EXPECT_NEAR(before[c][i].x, after[c][i].x, dShownStep);
            EXPECT_NEAR(before[c][i].y, after[c][i].y, dShownStep);
        }

    CString strHigher;
    strHigher.Format(L"%.2f", _wtof(strY) + 10.0);
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        Type(sheet.m_pageGeneral.m_fields.Edit(IDC_GENERAL_Y), strHigher);
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    const double dLifted = before[0][0].y - Object(pView, 0).contours[0][0].y;
    EXPECT_NEAR(UserValueToLogic(10.0), dLifted, dShownStep) << "engine y grows downwards";
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        EXPECT_EQ(strHigher, readY(sheet, dWidth));
        ClickWithPointer(SheetButton(sheet, IDCANCEL));
    }));
}

// Sheets and the dialogs they open come up centred over the main frame, wherever the frame stands.
TEST_F(ViewSheetsRoadTest, SheetsAndTheirDialogsOpenCentredOverTheMainFrame)
{
    m_pFrame->SetWindowPos(nullptr, 40, 20, 1100, 760, SWP_NOZORDER);
    Pump();
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    TypeText(pView, CPoint(150, 300), L"Abc");
    ASSERT_TRUE(HasSelection(pView));

    struct Seen
    {
        std::wstring strCaption;
        CRect rect;
    };
    std::vector<Seen> seen;
    auto press = [](CWnd& page, UINT nID) { PressButton(page.GetDlgItem(nID)->m_hWnd); };
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        ::SetForegroundWindow(info.hWnd);
        Pump();
        CWnd& window = *CWnd::FromHandle(info.hWnd);
        Seen shown{std::wstring(TextOf(window)), CRect()};
        window.GetWindowRect(&shown.rect);
        seen.push_back(shown);
        CObject* pObject = info.pObject;
        if (pObject != nullptr && pObject->IsKindOf(RUNTIME_CLASS(CObjParaSheet)))
        {
            CObjParaSheet& sheet = *static_cast<CObjParaSheet*>(pObject);
            sheet.SetActivePage(&sheet.m_pageSpecial);
            Pump();
            for (UINT nID : {IDC_FONT_CONVERT, IDC_FONT_LAYOUT, IDC_FONT_ORDER})
                press(sheet.m_pageSpecial.m_pageFont, nID);
        }
        else if (pObject != nullptr && pObject->IsKindOf(RUNTIME_CLASS(CEffectSheet)))
        {
            CEffectSheet& sheet = *static_cast<CEffectSheet*>(pObject);
            sheet.SetActivePage(&sheet.m_pageSequin);
            Pump();
            press(sheet.m_pageSequin, IDC_SEQUIN_MODIFY);
            sheet.SetActivePage(&sheet.m_pageRhinestone);
            Pump();
            press(sheet.m_pageRhinestone, IDC_RHINESTONE_MODIFY);
        }
        if (info.nKind == afxModalSheet)
            PressButton(SheetButton(*static_cast<CPropertySheet*>(pObject), IDCANCEL));
        else
            window.SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    auto command = [pView](UINT nCommand) {
        pView->SendMessage(WM_COMMAND, nCommand, 0);
        Pump();
    };
    command(ID_OBJECT_PROPERTIES);
    // A tatami fill, whose effects have both the sequin and the rhinestone page.
    DrawCompoundFill(pView, CPoint(400, 200), CSize(200, 150));
    for (UINT nCommand : {ID_STITCH_EFFECTS, ID_STITCH_MACHINE_PROPERTIES, ID_FILE_DESIGN_PROPERTIES})
        command(nCommand);
    m_hook.m_onIdle = nullptr;

    std::vector<std::wstring> captions;
    CRect rcFrame;
    m_pFrame->GetWindowRect(&rcFrame);
    for (const Seen& shown : seen)
    {
        captions.push_back(shown.strCaption);
        EXPECT_NEAR(rcFrame.CenterPoint().x, shown.rect.CenterPoint().x, 1) << CStringA(shown.strCaption.c_str()).GetString();
        EXPECT_NEAR(rcFrame.CenterPoint().y, shown.rect.CenterPoint().y, 1) << CStringA(shown.strCaption.c_str()).GetString();
    }
    EXPECT_EQ((std::vector<std::wstring>{L"对象属性", L"字体转换", L"布局", L"顺序", L"针迹效果", L"亮片方案", L"镶钻方案",
                                         L"机器属性", L"花样设计属性"}),
              captions);
}
