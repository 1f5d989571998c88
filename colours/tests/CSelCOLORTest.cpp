// The colour-code picker through its modal loop: clicks on its cells, the number shown and the result.
#include "CSelCOLOR.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Installs the modal hook so the picker's DoModal is driven by a script, and fails the test if the
// picker had to be ended by the hook.
class SelCOLORTest : public ::testing::Test
{
protected:
    void SetUp() override { AfxSetModalHook(&m_hook); }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "the picker was left open";
    }
    // Runs the picker: each point clicked, the label read after each, then OK or Cancel.
    INT_PTR Run(CSelCOLOR& picker, std::vector<CPoint> clicks, std::vector<CString>& labels, UINT nEnd)
    {
        // Reads the label once when the picker opens and again after each click.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            labels.push_back(Label(info.hWnd));
            for (CPoint point : clicks)
            {
                ::SendMessageW(info.hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
                ::SendMessageW(info.hWnd, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
                ::UpdateWindow(info.hWnd);
                labels.push_back(Label(info.hWnd));
            }
            // A screenshot is taken only on runs ended with OK.
            if (nEnd == IDOK)
                SaveScreenshot(info.hWnd, L"ColourCodePicker");
            ::SendMessageW(info.hWnd, WM_COMMAND, nEnd, 0);
        };
        // Returns once the script has sent nEnd, with the picker's result.
        return picker.DoModal();
    }
    static CString Label(HWND hDialog)
    {
        // Reads up to 31 characters of the number label.
        wchar_t szText[32] = L"";
        ::GetDlgItemTextW(hDialog, IDC_SELCOLOR_NUMBER, szText, 32);
        return szText;
    }

    CScriptHook m_hook;
};
}  // namespace

// Labels count from #1 while the result is the zero-based cell index. (75, 40) lies in the gap
// right of cell 0 (x 20 to 70), so it keeps cell 0. (309, 174) is inside cell 19, because a CRect
// excludes its right and bottom edges.
TEST_F(SelCOLORTest, ClicksChooseACellAndOkReturnsItsIndex)
{
    const struct
    {
        std::vector<CPoint> clicks;
        std::vector<CString> labels;  // on opening, then after each click
        int nResult;
    } cases[] = {
        {{}, {L"#1"}, 0},
        {{CPoint(20, 25), CPoint(75, 40)}, {L"#1", L"#1", L"#1"}, 0},      // cell 0, then the gap keeps it
        {{CPoint(265, 150)}, {L"#1", L"#20"}, 19},                          // cell 19
        {{CPoint(140, 65), CPoint(309, 174)}, {L"#1", L"#8", L"#20"}, 19},  // cell 7, then 19's last pixel
    };
    for (const auto& c : cases)
    {
        // A fresh picker for each case, so no earlier result carries over.
        CSelCOLOR picker;
        std::vector<CString> labels;
        ASSERT_EQ(Run(picker, c.clicks, labels, IDOK), IDOK);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(picker.m_nColorCode, c.nResult);
    }
    CSelCOLOR cancelled;
    // A preset value lets the test see that Cancel leaves m_nColorCode as it was.
    cancelled.m_nColorCode = 7;
    std::vector<CString> labels;
    EXPECT_EQ(Run(cancelled, {CPoint(265, 150)}, labels, IDCANCEL), IDCANCEL);
    EXPECT_EQ(cancelled.m_nColorCode, 7) << "Cancel leaves the result alone";
}

TEST(SelCOLORCells, TwentyCellsInFourRows)
{
    // Cells are 50 × 30, five to a row, 60 apart across and 40 down; cell 19 is row 3, column 4,
    // at x 20 + 4 × 60 = 260 and y 25 + 3 × 40 = 145.
    EXPECT_EQ(CSelCOLOR::CellRect(0), CRect(20, 25, 70, 55));
    EXPECT_EQ(CSelCOLOR::CellRect(19), CRect(260, 145, 310, 175));
    EXPECT_EQ(CSelCOLOR::CellColor(1), CSelCOLOR::CellColor(17));
    EXPECT_EQ(CSelCOLOR::CellColor(13), RGB(0, 0, 0));
}
