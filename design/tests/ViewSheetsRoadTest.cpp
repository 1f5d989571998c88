// A new user's road through the object property sheet, with real pointer clicks on its OK: a satin column drawn
// with 双边 gets twice its spacing from key A and 针法; a compound fill with a hole gets tatami, a water wave and
// running links inside; both keep their values and stitches through a save and reopen. Then the position on
// 通用 in the rulers' sense, and where the sheets and their dialogs open.
#include "CFigoraEngine.h"
#include "EffectsIds.h"
#include "LetteringIds.h"
#include "Needlora.h"
#include "SheetsIds.h"
#include "StitchesIds.h"
#include "ViewSheetsFixture.h"
#include "resource.h"

#include <cmath>
#include <string>

namespace
{
class ViewSheetsRoadTest : public ViewSheetsFixture
{
protected:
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
};
}  // namespace

TEST_F(ViewSheetsRoadTest, ColumnSpacingAndAWavingFillWithRunningLinks)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);

    // 1. A satin column with 双边, selected as it is drawn.
    DrawSatinRails(pView, CPoint(200, 150), 360, 50);
    ASSERT_TRUE(pView->m_bObjSelected);
    ASSERT_EQ(3, pView->m_nObjType);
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
        strShown = TextOf(satin.m_editSpacing);
        Type(satin.m_editSpacing, L"0.80");
        SaveScreenshot(sheet.m_hWnd, L"SheetsRoadColumnSpacing");
        ClickWithPointer(SheetButton(sheet, IDOK));
    }));
    EXPECT_EQ(CString(L"0.40"), strShown);
    EXPECT_EQ(static_cast<int>(std::ceil(dColumn / 8.0)) + 1, dc.nStitchCount);
    EXPECT_EQ(0.8, Object(pView, 0).fill.satin.dSpacing);
    ASSERT_TRUE(KeyA(pView, [&](CObjParaSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pageFillStitch);
        Pump();
        strShown = TextOf(sheet.m_pageFillStitch.m_pageSatin.m_editSpacing);
        ClickWithPointer(SheetButton(sheet, IDCANCEL));
    }));
    EXPECT_EQ(CString(L"0.80"), strShown) << "reopened";
    SaveScreenshot(m_pFrame->m_hWnd, L"SheetsRoadColumn");

    // 3. A compound fill with a hole: 榻榻米, 特殊 水波, 连接线 对象内 运针; OK with the pointer.
    DrawCompoundFill(pView, CPoint(250, 300), CSize(330, 240));
    ASSERT_EQ(5, pView->m_nObjType);
    const size_t nFill = 1;
    auto jumpsInside = [&] {
        int nJumps = 0;
        const std::vector<STITCH_PT>& stitches = Object(pView, nFill).stitches;
        for (size_t i = 1; i < stitches.size(); ++i)
            nJumps += get_pos_run(stitches[i]) == 1 ? 1 : 0;
        return nJumps;
    };
    EXPECT_GT(jumpsInside(), 0) << "the rows' pieces on either side of the hole";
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
    EXPECT_EQ(0, jumpsInside()) << "running stitches across the hole";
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
        dWidth = _wtof(TextOf(page.m_editWidth));
        return TextOf(page.m_editY);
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
        Type(sheet.m_pageGeneral.m_editY, strY);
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
        Type(sheet.m_pageGeneral.m_editY, strHigher);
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
    ASSERT_TRUE(pView->m_bObjSelected);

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
