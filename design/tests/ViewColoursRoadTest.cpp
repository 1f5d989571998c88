// A new user's road through the thread colours: the bar of a new design, a drawn object put into thread 3 with
// the bar's button, a thread taken from the thread window's second page into the design, a trim at the
// object's start from the property bar, and all of it back after saving and reopening.
#include "CColorWayDlg.h"
#include "Figora.h"
#include "FunctionCode.h"
#include "InputTool.h"
#include "Libora.h"
#include "Needlora.h"
#include "StitchFlags.h"
#include "ViewColoursFixture.h"
#include "resource.h"

#include <algorithm>

namespace
{
const wchar_t ROAD_COLORWAY[] = L"Road";
const int ROAD_THREADS = 50;
const int ROAD_FIRST_CODE = 7001;

COLORREF RoadThreadColor(int nCode)
{
    return RGB(nCode % 256, 40, 200);
}

class ViewColoursRoadTest : public ViewColoursFixture
{
public:
    // The thread library of the tests' program folder gets a colourway of 50 threads before the frame reads it.
    static void SetUpTestSuite()
    {
        ViewFixture::SetUpTestSuite();
        THREAD_PARA thread;
        InitThreadPara(&thread);
        const CString strFolder = (ProgramFolder() + L"\\Thread").c_str();
        wcsncpy(thread.szPath, strFolder, THREAD_PARA::PATH_LENGTH - 1);
        wcscpy(thread.szColorway, ROAD_COLORWAY);
        if (FindThreadGroupbyName_Export(&thread) > 0 || AddThreadGroup_Export(strFolder, ROAD_COLORWAY) <= 0)
            return;
        for (int nCode = ROAD_FIRST_CODE; nCode < ROAD_FIRST_CODE + ROAD_THREADS; ++nCode)
        {
            thread.nCode = nCode;
            wcscpy(thread.szType, L"Rayon");
            thread.dThickness = 0.4;
            thread.nRed = GetRValue(RoadThreadColor(nCode));
            thread.nGreen = GetGValue(RoadThreadColor(nCode));
            thread.nBlue = GetBValue(RoadThreadColor(nCode));
            thread.nFlag = 1;
            AddThreadToFile_Export(&thread);
        }
    }

protected:
    // A run line down and up again, so its stitches lie inside the selection's box, not on it.
    void DrawV()
    {
        DrawClicked(m_pView, InputTool::INSERT_RUN_LINE, {CPoint(300, 250), CPoint(360, 330), CPoint(420, 250)});
    }
    // How many pixels of the area show the colour, painted afresh: by default about the middle of the run line's
    // first stretch.
    int PixelsOnTheLine(COLORREF crColor, CRect rect = CRect(320, 276, 340, 304))
    {
        m_pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const std::vector<COLORREF> shown = Shown(*m_pView, rect);
        return static_cast<int>(std::count(shown.begin(), shown.end(), crColor));
    }
};
}  // namespace

TEST_F(ViewColoursRoadTest, ThreadsFromTheBarAndTheThreadWindowSurviveSavingAndReopening)
{
    // 1. A new design: twenty numbered colours on the bar.
    for (int k = 0; k < 20; ++k)
        EXPECT_TRUE(BarEnabled(ID_THREAD_SLOT_FIRST + k)) << k;
    const std::vector<COLORREF> twenty = DesignThreadColors();
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(SlotColor(2), twenty[2]);
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(ColorBar().m_hWnd, L"ColourBarNewDesign");

    // 2. A run line, drawn and selected, into thread 3 with the bar's button numbered 3.
    DrawV();
    ASSERT_TRUE(HasSelection(m_pView));
    EXPECT_GT(PixelsOnTheLine(twenty[0]), 0) << "drawn in thread 1";
    ASSERT_TRUE(ClickBar(ID_THREAD_SLOT_FIRST + 2));
    ASSERT_EQ(ObjectColors().size(), 1u);
    EXPECT_EQ(ObjectColors()[0].nColorIndex, 2);
    EXPECT_GT(PixelsOnTheLine(twenty[2]), 0) << "redrawn in thread 3 at once";
    EXPECT_EQ(PixelsOnTheLine(twenty[0]), 0);
    EXPECT_TRUE(BarChecked(ID_THREAD_SLOT_FIRST + 2));
    SaveScreenshot(m_pFrame->m_hWnd, L"ColourRoadThread3");

    // 3. View > 绣线管理...: colourway Road, page 2, its second cell into the palette.
    CColorWayDlg& window = m_pFrame->GetColorWayDlg();
    m_pFrame->SendMessage(WM_COMMAND, ID_THREAD_MANAGER, 0);
    Pump();
    ASSERT_TRUE(window.IsWindowVisible());
    CComboBox& combo = window.m_ColorwayCombo;
    ASSERT_GE(combo.SetCurSel(combo.FindStringExact(-1, ROAD_COLORWAY)), 0);
    window.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COLORWAY_COMBO, CBN_SELCHANGE), (LPARAM)combo.m_hWnd);
    CWnd* pNext = window.GetDlgItem(IDC_COLORWAY_NEXT);
    ASSERT_TRUE(pNext->IsWindowEnabled());
    window.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COLORWAY_NEXT, BN_CLICKED), (LPARAM)pNext->m_hWnd);
    window.m_ColorGrid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 30));  // the 44th thread
    Pump();
    CString strCode;
    window.GetDlgItemText(IDC_COLORWAY_CURCODE, strCode);
    EXPECT_EQ(strCode, CString(L"7044"));
    window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(window.m_hWnd, L"ColourRoadThreadWindow");
    CWnd* pToPalette = window.GetDlgItem(IDC_COLORWAY_TO_PALETTE);
    window.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COLORWAY_TO_PALETTE, BN_CLICKED), (LPARAM)pToPalette->m_hWnd);
    Pump();
    std::vector<COLORREF> expected = twenty;
    expected.push_back(RoadThreadColor(7044));
    EXPECT_EQ(DesignThreadColors(), expected) << "thread 21 from the library";
    EXPECT_EQ(PaletteColors(), expected);
    EXPECT_TRUE(BarEnabled(ID_THREAD_BACK_ONE)) << "the arrows enable";
    EXPECT_TRUE(BarEnabled(ID_THREAD_FIRST_PAGE));
    EXPECT_EQ(SlotColor(19), expected[20]);
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(m_pFrame->m_hWnd, L"ColourRoadPalette");

    // 4. The start button and 剪线: a trim on the object's first stitch.
    ASSERT_TRUE(CodeButtonEnabled(IDC_PROPBAR_STARTCODE));
    ASSERT_TRUE(ChooseCode(IDC_PROPBAR_STARTCODE, MENU_TRIM_ITEM));
    MYCDC& dc = Context(m_pView);
    EXPECT_EQ(dc.nStartCode, FunctionCode::TRIM);
    ASSERT_NE(dc.pStitchList, nullptr);
    EXPECT_EQ(get_pos_small(dc.pStitchList->GetHead()), StitchFlags::SMALL_TRIM);

    // 5. Saved, closed and opened again: the 21 threads, the object in thread 3 with its trim.
    const std::wstring strPath = ProgramFolder() + L"\\colour-road.tsf";
    ::DeleteFileW(strPath.c_str());
    CTessaloomDoc* pDoc = m_pView->GetDocument();
    ASSERT_TRUE(pDoc->OnSaveDocument(strPath.c_str()));
    pDoc->OnCloseDocument();
    Pump();
    m_pView = OpenView(strPath);
    ASSERT_NE(m_pView, nullptr);
    EXPECT_EQ(DesignThreadColors(), expected);
    EXPECT_EQ(PaletteColors(), expected);
    std::vector<COLORREF> bar;
    for (POSITION pos = ColorBar().m_ThreadList.GetHeadPosition(); pos != nullptr;)
        bar.push_back(ColorOf(ColorBar().m_ThreadList.GetNext(pos)));
    EXPECT_EQ(bar, expected);
    ASSERT_EQ(ObjectColors().size(), 1u);
    EXPECT_EQ(ObjectColors()[0].nColorIndex, 2);
    EXPECT_EQ(ObjectColors()[0].crColor, twenty[2]);
    CRect rectClient;
    m_pView->GetClientRect(&rectClient);
    EXPECT_GT(PixelsOnTheLine(twenty[2], rectClient), 0) << "fitted into the window, in thread 3";
    EXPECT_EQ(PixelsOnTheLine(twenty[0], rectClient), 0);
    MYCDC& reopened = Context(m_pView);
    SelTheNextObj_Draw(&reopened);
    EXPECT_EQ(reopened.nStartCode, FunctionCode::TRIM);
    EXPECT_TRUE(BarEnabled(ID_THREAD_FORWARD_ONE)) << "21 threads from the first";
    m_pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    SaveScreenshot(m_pFrame->m_hWnd, L"ColourRoadReopened");

    // 6. The thread window's close box hides it and unchecks the bar's button.
    ASSERT_TRUE(window.IsWindowVisible());
    EXPECT_TRUE(BarChecked(ID_THREAD_MANAGER));
    window.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_FALSE(BarChecked(ID_THREAD_MANAGER));
}
