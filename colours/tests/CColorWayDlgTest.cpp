// The thread-management window in its least form: created hidden from its template, and closing it
// reports to the view instead of closing.
#include "AppMessages.h"
#include "CColorWayDlg.h"
#include "CTessaloomView.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CRecordingView : public CTessaloomView
{
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_closed;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COLORWAY_CLOSED)
        {
            m_closed.emplace_back(wParam, lParam);
            return 0;
        }
        return CTessaloomView::WindowProc(message, wParam, lParam);
    }
};

class ColorWayDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CFrameWnd;  // deletes itself with its window
        ASSERT_TRUE(m_pFrame->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400)));
        m_pView = new CRecordingView;
        ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame,
                                    AFX_IDW_PANE_FIRST));
        m_dlg.SetThreadLibrary(&m_settings);
        ASSERT_TRUE(m_dlg.Create(CColorWayDlg::IDD, m_pFrame));
        m_pFrame->ShowWindow(SW_SHOWNORMAL);
    }

    void TearDown() override
    {
        m_dlg.DestroyWindow();
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
    }

    GLOBE_PARA m_settings;
    CFrameWnd* m_pFrame = nullptr;
    CRecordingView* m_pView = nullptr;
    CColorWayDlg m_dlg;
};
}  // namespace

TEST_F(ColorWayDlgTest, CreatedHiddenWithItsComboAndPaletteButton)
{
    EXPECT_EQ(m_dlg.GetThreadLibrary(), &m_settings);
    EXPECT_EQ(m_dlg.m_pView, nullptr);
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_EQ(m_dlg.m_ColorwayCombo.GetSafeHwnd(), m_dlg.GetDlgItem(IDC_COLORWAY_COMBO)->GetSafeHwnd());
    EXPECT_NE(m_dlg.GetDlgItem(IDC_COLORWAY_TO_PALETTE), nullptr);
    CString strCaption;
    m_dlg.GetWindowText(strCaption);
    EXPECT_STREQ(strCaption, L"绣线管理");
}

TEST_F(ColorWayDlgTest, CloseAsksTheViewAndStays)
{
    m_dlg.m_pView = m_pView;
    m_dlg.ShowWindow(SW_SHOW);
    m_dlg.SendMessage(WM_CLOSE);
    ASSERT_EQ(m_pView->m_closed.size(), 1u);
    EXPECT_EQ(m_pView->m_closed[0].first, reinterpret_cast<WPARAM>(m_pView));
    EXPECT_EQ(m_pView->m_closed[0].second, 0);
    EXPECT_TRUE(::IsWindow(m_dlg.m_hWnd));
    EXPECT_TRUE(m_dlg.IsWindowVisible());
}

TEST_F(ColorWayDlgTest, CloseWithoutViewOnlyHides)
{
    m_dlg.ShowWindow(SW_SHOW);
    m_dlg.SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(m_dlg.m_hWnd));
    EXPECT_FALSE(m_dlg.IsWindowVisible());
    EXPECT_TRUE(m_pView->m_closed.empty());
}
