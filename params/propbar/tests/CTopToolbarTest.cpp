// The property bar in a frame under Wine and Xvfb: its controls, its page numbers and its layout.
#include "CTopToolbar.h"
#include "PropBarIds.h"

#include <gtest/gtest.h>

namespace
{
class CTopToolbarTestApp : public CWinApp
{
public:
    CTopToolbarTestApp() : CWinApp(L"TopToolbarTest") {}
};
CTopToolbarTestApp g_app;

class TopToolbarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(NULL, L"Property bar", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 300)));
        ASSERT_TRUE(m_bar.CreateBar(m_pFrame));
        m_pFrame->ShowWindow(SW_SHOWNORMAL);
        m_pFrame->RecalcLayout();
    }

    void TearDown() override
    {
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
    }

    CRect ButtonRect() const
    {
        CRect rect;
        m_bar.GetDlgItem(IDC_PROPBAR_PROPERTIES)->GetWindowRect(&rect);
        m_bar.ScreenToClient(&rect);
        return rect;
    }

    CFrameWnd* m_pFrame = nullptr;
    CTopToolbar m_bar;
};
}  // namespace

TEST_F(TopToolbarTest, BarHoldsItsButtonsAndHiddenFields)
{
    EXPECT_EQ(m_bar.GetDlgCtrlID(), IDD_PROPERTY_BAR);
    EXPECT_TRUE(m_bar.IsWindowVisible());
    for (UINT nID : {IDC_PROPBAR_STARTCODE, IDC_PROPBAR_ENDCODE, IDC_PROPBAR_PROPERTIES})
    {
        CWnd* pButton = m_bar.GetDlgItem(nID);
        ASSERT_NE(pButton, nullptr) << nID;
        EXPECT_TRUE(pButton->IsWindowVisible()) << nID;
    }
    for (UINT nID = IDC_PROPBAR_EDIT_FIRST; nID <= IDC_PROPBAR_LIST_LAST; ++nID)
    {
        CWnd* pField = m_bar.GetDlgItem(nID);
        ASSERT_NE(pField, nullptr) << nID;
        EXPECT_FALSE(pField->IsWindowVisible()) << nID;
        WCHAR szClass[16] = {};
        ::GetClassNameW(pField->m_hWnd, szClass, 16);
        EXPECT_EQ(lstrcmpiW(szClass, nID <= IDC_PROPBAR_EDIT_LAST ? L"Edit" : L"ComboBox"), 0) << nID;
    }
}

TEST_F(TopToolbarTest, PageNumbersWaitForTheUpdate)
{
    EXPECT_EQ(m_bar.m_nPage, 0);
    EXPECT_EQ(m_bar.m_nItem, 1);
    EXPECT_EQ(m_bar.m_nSubItem, 0);
    const int nCreated = m_bar.GetUpdateCount();
    EXPECT_EQ(nCreated, 1);  // creation shows the first page
    m_bar.SetPage(7, 3, 2);
    EXPECT_EQ(m_bar.m_nPage, 7);
    EXPECT_EQ(m_bar.m_nItem, 3);
    EXPECT_EQ(m_bar.m_nSubItem, 2);
    EXPECT_EQ(m_bar.GetUpdateCount(), nCreated);
    m_bar.UpdatePage();
    m_bar.UpdatePage();
    EXPECT_EQ(m_bar.GetUpdateCount(), nCreated + 2);
}

TEST_F(TopToolbarTest, PropertyButtonFollowsTheRightEdge)
{
    const int nWidth = ButtonRect().Width();
    for (int nFrameWidth : {900, 640, 1100})
    {
        m_pFrame->SetWindowPos(NULL, 0, 0, nFrameWidth, 300, SWP_NOMOVE | SWP_NOZORDER);
        m_pFrame->RecalcLayout();
        m_bar.LayoutControls();
        CRect rectClient;
        m_bar.GetClientRect(&rectClient);
        CRect rectButton = ButtonRect();
        EXPECT_EQ(rectButton.right, rectClient.right - 10) << nFrameWidth;
        EXPECT_EQ(rectButton.Width(), nWidth);
        EXPECT_EQ(rectButton.top, 4);
    }
}

TEST(TopToolbarWithoutFrame, CreationFailsWithoutParentWindow)
{
    CWnd parent;  // never created
    CTopToolbar bar;
    EXPECT_FALSE(bar.CreateBar(&parent));
    EXPECT_EQ(bar.GetUpdateCount(), 0);
}
