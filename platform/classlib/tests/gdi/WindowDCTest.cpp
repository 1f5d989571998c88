// The window DCs: painting, client area, whole window, and the screen.
#include "ClassLib.h"
#include <gtest/gtest.h>

namespace {
// Paints through CPaintDC and records the rectangle Windows asked for.
class CPaintedWnd : public CWnd
{
public:
    CRect m_rcPaint;
    int m_nPaints = 0;

protected:
    // CPaintDC begins and ends the paint, so m_rcPaint holds the area Windows asked for and
    // m_nPaints counts the paints.
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++m_nPaints;
        m_rcPaint = dc.m_ps.rcPaint;
        EXPECT_EQ(m_hWnd, ::WindowFromDC(dc.m_hDC));
        dc.FillSolidRect(&m_rcPaint, RGB(0, 128, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintedWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

class WindowDCTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_wnd.CreateEx(0, AfxRegisterWndClass(0), _T("画"), WS_POPUP | WS_VISIBLE,
                                   CRect(50, 50, 250, 200), nullptr, 0));
        // Paints once at once, so each test starts with no update area pending.
        m_wnd.UpdateWindow();
    }
    void TearDown() override { m_wnd.DestroyWindow(); }
    CPaintedWnd m_wnd;
};
} // namespace

TEST_F(WindowDCTest, PaintDcCoversTheInvalidAreaAndValidatesIt)
{
    int before = m_wnd.m_nPaints;
    CRect dirty(10, 20, 60, 70);
    // FALSE skips erasing; UpdateWindow then sends WM_PAINT directly, so exactly one paint
    // follows.
    m_wnd.InvalidateRect(&dirty, FALSE);
    m_wnd.UpdateWindow();
    EXPECT_EQ(before + 1, m_wnd.m_nPaints);
    EXPECT_EQ(dirty, m_wnd.m_rcPaint);
    // Ending the paint validated the area, so no update rectangle is left.
    EXPECT_FALSE(::GetUpdateRect(m_wnd.m_hWnd, nullptr, FALSE));
}

TEST_F(WindowDCTest, ClientAndWindowDcsBelongToTheWindow)
{
    HDC hClient;
    {
        CClientDC dc(&m_wnd);
        hClient = dc.m_hDC;
        EXPECT_EQ(m_wnd.m_hWnd, ::WindowFromDC(dc.m_hDC));
        EXPECT_EQ(&dc, CDC::FromHandle(dc.m_hDC));
    }
    // Once the CClientDC is gone its handle has no permanent object, so FromHandle makes a
    // temporary one, which DeleteTempMap frees.
    EXPECT_NE(nullptr, CDC::FromHandle(hClient)) << "the handle is free again: a temporary object";
    CDC::DeleteTempMap();
    CWindowDC dc(&m_wnd);
    EXPECT_EQ(m_wnd.m_hWnd, ::WindowFromDC(dc.m_hDC));
}

TEST_F(WindowDCTest, NoWindowMeansTheScreen)
{
    for (int kind = 0; kind < 2; ++kind) {
        // A null window gives a DC for the whole screen, so HORZRES equals the screen width.
        CDC* pDC = kind == 0 ? static_cast<CDC*>(new CClientDC(nullptr)) : new CWindowDC(nullptr);
        EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), pDC->GetDeviceCaps(HORZRES));
        EXPECT_EQ(MM_TEXT, pDC->GetMapMode());
        delete pDC;
    }
}
