// The colour bar in a frame under Wine and Xvfb, with its toolbar resource and strips: the colour
// buttons painted from the first index, and the default colourway read from a thread library.
#include "CColorBar.h"
#include "LiboraTest.h"
#include "TempFiles.h"
#include "TestSupport.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace
{
// A 900 by 300 frame with the colour bar docked at its bottom and the bar's toolbar resource
// loaded. The frame deletes itself when its window is destroyed, so TearDown only destroys the
// window.
class ColorBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(NULL, L"Colour bar", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300)));
        ASSERT_TRUE(m_bar.CreateEx(m_pFrame, TBSTYLE_FLAT,
                                   WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                       CBRS_SIZE_DYNAMIC | CBRS_BORDER_3D | CBRS_BOTTOM,
                                   CRect(0, 0, 0, 0), IDR_BAR_COLOR));
        ASSERT_TRUE(m_bar.LoadBarResource(IDR_BAR_COLOR));
        m_pFrame->ShowWindow(SW_SHOWNORMAL);
        m_pFrame->RecalcLayout();
    }

    void TearDown() override
    {
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
    }

    // Thread i gets code i + 1 and colour RGB(10 + i, 100, 200), which is what ColorOf(i) returns.
    void AddThreads(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
        {
            THREAD_PARA thread;
            thread.nCode = i + 1;
            thread.nRed = 10 + i;
            thread.nGreen = 100;
            thread.nBlue = 200;
            m_bar.m_ThreadList.AddTail(thread);
        }
    }

    // The first index is set before SetBitmaps, so the images are built from that index when they
    // are read.
    void ShowFrom(int nFirst)
    {
        m_bar.SetFirstIndex(nFirst);
        m_bar.SetBitmaps(IDB_COLOR_NORMAL, IDB_COLOR_HOT, IDB_COLOR_DISABLED, TOOLBAR_MASK_COLOR);
    }

    // A pixel of an image drawn on red, so a transparent pixel shows.
    static COLORREF ImagePixel(CImageList& images, int nImage, int x, int y)
    {
        // The image is drawn onto a 16 by 16 bitmap filled with red, and the old bitmap is
        // selected back before the DC goes away.
        CClientDC dcScreen(NULL);
        CDC dc;
        dc.CreateCompatibleDC(&dcScreen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&dcScreen, 16, 16);
        CBitmap* pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 16, 16, RGB(255, 0, 0));
        images.Draw(&dc, nImage, CPoint(0, 0), ILD_NORMAL);
        COLORREF cr = dc.GetPixel(x, y);
        dc.SelectObject(pOld);
        return cr;
    }

    static bool ImageHasColor(CImageList& images, int nImage, COLORREF crWanted)
    {
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (ImagePixel(images, nImage, x, y) == crWanted)
                    return true;
        return false;
    }

    static COLORREF ColorOf(int nThread) { return RGB(10 + nThread, 100, 200); }

    CFrameWnd* m_pFrame = nullptr;
    CColorBar m_bar;
};
}  // namespace

// Before any first index is given, nothing is painted: the images stay at 28 and button 2 does not
// show thread 0's colour.
TEST_F(ColorBarTest, NothingPaintedUntilAFirstIndex)
{
    EXPECT_EQ(m_bar.m_pView, nullptr);
    EXPECT_EQ(m_bar.GetFirstIndex(), -1);
    EXPECT_EQ(m_bar.GetEndIndex(), 0);
    EXPECT_EQ(m_bar.GetImageButtonCount(), 28);
    AddThreads(5);
    ShowFrom(-1);
    EXPECT_EQ(m_bar.GetEndIndex(), 0);
    EXPECT_EQ(m_bar.GetNormalImages().GetImageCount(), 28);
    EXPECT_NE(ImagePixel(m_bar.GetNormalImages(), 2, 5, 12), ColorOf(0));
}

TEST_F(ColorBarTest, OneNumberedCellPerThreadFromTheFirstIndex)
{
    struct
    {
        int nThreads;
        int nFirst;
        int nEnd;
    } cases[] = {{5, 0, 5}, {30, 10, 30}, {30, 25, 30}, {30, 0, 20}, {0, 0, 0}, {3, 3, 3}};
    for (const auto& c : cases)
    {
        m_bar.m_ThreadList.RemoveAll();
        AddThreads(c.nThreads);
        ShowFrom(c.nFirst);
        EXPECT_EQ(m_bar.GetFirstIndex(), c.nFirst);
        ASSERT_EQ(m_bar.GetEndIndex(), c.nEnd) << c.nThreads << " threads from " << c.nFirst;
        for (int k = 0; k < CColorBar::COLOR_BUTTONS; ++k)
        {
            const int nImage = CColorBar::FIRST_COLOR_IMAGE + k;
            // Button k shows thread nFirst + k only while that index is below the end. Unpainted
            // buttons must not show that colour at (1, 14).
            const bool bPainted = c.nFirst + k < c.nEnd;
            // Normal: a black frame round the colour; hot: the colour to the edge.
            EXPECT_EQ(ImagePixel(m_bar.GetNormalImages(), nImage, 1, 14) == ColorOf(c.nFirst + k), bPainted)
                << "button " << k << " of " << c.nThreads << " from " << c.nFirst;
            if (bPainted)
            {
                // At the corner pixel (0, 15), the normal image shows the black frame and the hot
                // image shows the thread colour.
                EXPECT_EQ(ImagePixel(m_bar.GetNormalImages(), nImage, 0, 15), RGB(0, 0, 0));
                EXPECT_EQ(ImagePixel(m_bar.GetHotImages(), nImage, 0, 15), ColorOf(c.nFirst + k));
            }
        }
    }
}

TEST_F(ColorBarTest, NumbersContrastWithTheirThread)
{
    // The threads include the greys just either side of the middle, 127 and 128, whose expected
    // labels lie far apart. Together with black and white, these cases pin where the label colour
    // switches.
    struct
    {
        COLORREF crThread;
        COLORREF crLabel;
    } cases[] = {{RGB(0, 0, 0), RGB(127, 127, 127)},
                 {RGB(255, 255, 255), RGB(128, 128, 128)},
                 {RGB(128, 128, 128), RGB(1, 1, 1)},
                 {RGB(127, 127, 127), RGB(254, 254, 254)},
                 {RGB(200, 20, 20), RGB(255, 147, 147)}};
    for (const auto& c : cases)
    {
        THREAD_PARA thread;
        thread.nRed = GetRValue(c.crThread);
        thread.nGreen = GetGValue(c.crThread);
        thread.nBlue = GetBValue(c.crThread);
        m_bar.m_ThreadList.AddTail(thread);
    }
    ShowFrom(0);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(ImageHasColor(m_bar.GetNormalImages(), CColorBar::FIRST_COLOR_IMAGE + k, cases[k].crLabel))
            << "thread " << k;
}

TEST(ColorBarColorway, DefaultColorwayFromTheThreadLibrary)
{
    // A fresh temporary folder serves as the program folder, so the library is new. The program
    // folder is reset to NULL at the end for the other tests.
    const CString strFolder = TempFolder(L"SorvaneColorBarTest").c_str();
    LiboraTest_SetProgramFolder(strFolder);
    GLOBE_PARA settings;
    settings.strPaletteFolder = strFolder + L"\\Palette\\";
    settings.strColorway = L"Colorway1.tdb";
    CColorBar bar;
    bar.LoadColorway(settings);
    ASSERT_EQ(bar.m_ThreadList.GetCount(), 20);  // a new library starts with twenty threads
    EXPECT_EQ(bar.GetFirstIndex(), 0);
    EXPECT_EQ(bar.m_ThreadList.GetHead().nCode, 1);
    EXPECT_EQ(bar.m_ThreadList.GetTail().nCode, 20);
    EXPECT_STREQ(bar.m_ThreadList.GetHead().szColorway, L"Colorway1.tdb");

    // A second load, under a colourway name the library lacks, empties the thread list but keeps
    // the first index of 7.
    bar.SetFirstIndex(7);
    settings.strColorway = L"没有这个方案";
    bar.LoadColorway(settings);
    EXPECT_EQ(bar.m_ThreadList.GetCount(), 0);
    EXPECT_EQ(bar.GetFirstIndex(), 7);
    LiboraTest_SetProgramFolder(NULL);
}

TEST_F(ColorBarTest, OnlyARealMoveRepaintsWhereTheBarWas)
{
    // The sibling covers the frame's client area at the bottom of the Z order, so whatever the bar
    // uncovers shows in its update region.
    CWnd sibling;
    ASSERT_TRUE(sibling.Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 300), m_pFrame, 0xE901));
    sibling.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CRect rectBar;
    m_bar.GetWindowRect(&rectBar);
    m_pFrame->ScreenToClient(&rectBar);
    // Pumps pending paints, then clears both update regions, so the next check sees only what the
    // following SetWindowPos invalidated.
    auto validated = [&] {
        Pump();
        m_pFrame->ValidateRect(NULL);
        sibling.ValidateRect(NULL);
    };
    validated();
    m_bar.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    EXPECT_FALSE(::GetUpdateRect(sibling.m_hWnd, NULL, FALSE)) << "no move, no size: nothing to repaint behind";

    validated();
    // Moves the bar 40 right and 20 up. Its old top-left corner must fall in the sibling's update
    // rectangle.
    m_bar.SetWindowPos(NULL, rectBar.left + 40, rectBar.top - 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectUpdate;
    ASSERT_TRUE(::GetUpdateRect(sibling.m_hWnd, &rectUpdate, FALSE)) << "the old place is repainted in the siblings";
    EXPECT_TRUE(rectUpdate.PtInRect(rectBar.TopLeft()));
    EXPECT_TRUE(::GetUpdateRect(m_pFrame->m_hWnd, NULL, FALSE)) << "and in the parent";
    sibling.DestroyWindow();
}
