// A new user's road through the object property sheet, with real pointer clicks on its OK: a satin column drawn
// with 双边 gets twice its spacing from key A and 针法; a compound fill with a hole gets tatami, a water wave and
// running links inside; both keep their values and stitches through a save and reopen.
#include "CFigoraEngine.h"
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
