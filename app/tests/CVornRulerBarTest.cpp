// The rulers in a frame of their own under Wine and Xvfb: scale arithmetic, what a paint draws, the XOR
// marker read back from the screen, and the clicks that reach the active view.
#include "AppMessages.h"
#include "CVornRulerBar.h"
#include "MessagePump.h"
#include "Screenshots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Records what each paint draws, then draws it.
class CRecordingRuler : public CVornRulerBar
{
public:
    // A tick as passed to PutTick; the tests read lengths 6, 4 and 2 as the origin, five-unit and
    // one-unit ticks.
    struct Tick
    {
        int nPos;
        int nLength;
    };
    struct Text
    {
        int x;
        int y;
        CString strText;
    };

    // Each paint clears the lists first, so afterwards they hold that paint alone, while m_nPaints
    // keeps counting across paints.
    void DoPaint(CDC* pDC) override
    {
        ++m_nPaints;
        m_ticks.clear();
        m_texts.clear();
        CVornRulerBar::DoPaint(pDC);
    }

    // Returns the first label of the last paint with exactly this text, or nullptr if that paint
    // drew none.
    const Text* FindText(LPCTSTR pszText) const
    {
        for (const Text& text : m_texts)
            if (text.strText == pszText)
                return &text;
        return nullptr;
    }

    int m_nPaints = 0;
    std::vector<Tick> m_ticks;
    std::vector<Text> m_texts;

protected:
    // Records and then draws as the base class does, so the pixel and screenshot tests see a
    // normally drawn ruler.
    void PutTick(CDC* pDC, int nPos, int nLength) override
    {
        m_ticks.push_back({nPos, nLength});
        CVornRulerBar::PutTick(pDC, nPos, nLength);
    }
    void PutText(CDC* pDC, int x, int y, const CString& strText) override
    {
        m_texts.push_back({x, y, strText});
        CVornRulerBar::PutText(pDC, x, y, strText);
    }
};

class CClickView : public CView
{
public:
    void OnDraw(CDC*) override {}
    std::vector<LPARAM> m_clicks;

protected:
    // Keeps the lParam of each WM_RULER_CLICK whose wParam is 0; every message still goes on to
    // CView.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_RULER_CLICK && wParam == 0)
            m_clicks.push_back(lParam);
        return CView::WindowProc(message, wParam, lParam);
    }
};

// A design window's rulers as the child frame makes them: vertical first, then horizontal.
class RulerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(NULL, L"Rulers", WS_OVERLAPPEDWINDOW, CRect(0, 0, 900, 700)));
        m_pView = new CClickView;
        ASSERT_TRUE(m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_pFrame,
                                    AFX_IDW_PANE_FIRST));
        // The click tests need an active view; setting it to NULL later shows that clicks then go
        // nowhere.
        m_pFrame->SetActiveView(m_pView, FALSE);
        // Vertical first, as the edge test expects: it spans the full client height and the
        // horizontal ruler starts 20 pixels in.
        m_vert.Setup(m_pFrame, 1.0, TRUE);
        m_horz.Setup(m_pFrame, 1.0, FALSE);
        ASSERT_TRUE(m_vert.CreateRuler());
        ASSERT_TRUE(m_horz.CreateRuler());
        m_pFrame->ShowControlBar(&m_vert, TRUE, FALSE);
        m_pFrame->ShowControlBar(&m_horz, TRUE, FALSE);
        m_pFrame->ShowWindow(SW_SHOWNORMAL);
        m_pFrame->UpdateWindow();
        // Pending messages are processed before the test body, so the rulers have been laid out
        // and painted.
        Pump();
    }

    void TearDown() override
    {
        // Guarded so TearDown still completes when Create failed and the frame never got a window.
        if (m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
        Pump();
    }

    static void Repaint(CRecordingRuler& ruler)
    {
        // Invalidate followed by UpdateWindow runs DoPaint synchronously, so m_ticks and m_texts
        // are current when this returns.
        ruler.Invalidate(TRUE);
        ruler.UpdateWindow();
    }

    // Millimetres at zoom 1 with the design origin 251 pixels along each ruler.
    void ShowMillimetres()
    {
        for (CRecordingRuler* pRuler : {&m_vert, &m_horz})
        {
            pRuler->SetUnit(CVornRulerBar::UNIT_MM);
            pRuler->SetScale(1.0);
            pRuler->SetOrigin(9750);
            Repaint(*pRuler);
        }
    }

    static COLORREF PixelOf(CWnd& wnd, int x, int y)
    {
        CClientDC dc(&wnd);
        return dc.GetPixel(x, y);
    }

    CFrameWnd* m_pFrame = nullptr;
    CClickView* m_pView = nullptr;
    CRecordingRuler m_vert;
    CRecordingRuler m_horz;
};

// The label font as the ruler makes it, for measuring texts as it does.
int TextWidth(LPCTSTR pszText, BOOL bVertical)
{
    CFont font;
    // Escapement and orientation of 900 tenths of a degree turn vertical labels a quarter turn, so
    // their width runs along the ruler.
    int nTurn = bVertical ? 900 : 0;
    // A height of -9 asks for a 9-pixel character height; the label position checks only pass if
    // this matches the ruler's own font.
    font.CreateFont(-9, 0, nTurn, nTurn, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | VARIABLE_PITCH, NULL);
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CFont* pOld = dc.SelectObject(&font);
    int nWidth = dc.GetTextExtent(CString(pszText)).cx;
    dc.SelectObject(pOld);
    return nWidth;
}
}  // namespace

TEST(RulerArithmetic, FormatRulerNumberDropsTrailingZeros)
{
    // Includes -0.0, which must print as 0, and 0.1 * 3, which is not exactly 0.3 in binary but
    // must print as 0.3.
    struct
    {
        double dValue;
        const wchar_t* pszText;
    } cases[] = {{12.5, L"12.5"},   {10.0, L"10"},  {-3.25, L"-3.25"}, {1234567890.0, L"1234567890"},
                 {0.0, L"0"},       {-0.0, L"0"},   {100.0, L"100"},   {0.1 * 3, L"0.3"},
                 {-20.0, L"-20"},   {0.05, L"0.05"}};
    for (const auto& c : cases)
        EXPECT_STREQ(CVornRulerBar::FormatRulerNumber(c.dValue), c.pszText) << c.dValue;
}

TEST(RulerArithmetic, StepMultiplierKeepsDivisionsReadable)
{
    // Larger zooms get finer steps (0.5, 0.1, 0.01) and smaller ones coarser (2, 10, 20); zero and
    // negative zooms fall back to 1.
    struct
    {
        double dScale;
        double dStep;
    } cases[] = {{1.0, 1.0},   {0.5, 2.0},   {2.0, 0.5},    {4.0, 0.5},  {10.0, 0.1},  {100.0, 0.01},
                 {0.2, 10.0},  {0.1, 10.0},  {0.05, 20.0},  {0.021, 20.0}, {0.0, 1.0}, {-1.0, 1.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CVornRulerBar::StepMultiplier(c.dScale, 10.0), c.dStep) << "scale " << c.dScale;
}

TEST(RulerArithmetic, TickSpacingAndLabelInterval)
{
    // The cases fit spacing = zoom × step / unit factor rounded to a pixel: 1 × 1 / 0.1 = 10, 4 ×
    // 0.5 × 25.4 = 50.8 gives 51, and 0.021 × 20 / 0.1 = 4.2 gives 4.
    EXPECT_EQ(CVornRulerBar::MinorTickSpacing(1.0, 1.0, 0.1), 10);
    EXPECT_EQ(CVornRulerBar::MinorTickSpacing(4.0, 0.5, 1 / 25.4), 51);
    EXPECT_EQ(CVornRulerBar::MinorTickSpacing(0.021, 20.0, 0.1), 4);
    EXPECT_EQ(CVornRulerBar::MinorTickSpacing(0.001, 1.0, 0.1), 1);  // never below one pixel
    // For labels 50 pixels wide: a spacing of 26 or more labels every tick, 9 to 25 every fifth,
    // and 8 or less, zero included, every tenth.
    struct
    {
        int nWidest;
        int nSpacing;
        int nInterval;
    } cases[] = {{50, 51, 1}, {50, 50, 1}, {50, 26, 1}, {50, 25, 5}, {50, 10, 5},
                 {50, 9, 5},  {50, 8, 10}, {50, 1, 10}, {50, 0, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(CVornRulerBar::LabelInterval(c.nWidest, c.nSpacing), c.nInterval)
            << c.nWidest << " / " << c.nSpacing;
}

TEST_F(RulerTest, RulersLieAlongTheEdgesTwentyPixelsAcross)
{
    CRect rectVert, rectHorz, rectClient;
    m_vert.GetWindowRect(&rectVert);
    m_horz.GetWindowRect(&rectHorz);
    m_pFrame->ScreenToClient(&rectVert);
    m_pFrame->ScreenToClient(&rectHorz);
    m_pFrame->GetClientRect(&rectClient);
    // The vertical ruler owns the whole left edge, including the top-left corner square; the
    // horizontal one starts just after it at x 20.
    EXPECT_EQ(rectVert, CRect(0, 0, 20, rectClient.bottom));
    EXPECT_EQ(rectHorz, CRect(20, 0, rectClient.right, 20));
}

TEST_F(RulerTest, TicksAndLabelsInMillimetres)
{
    ShowMillimetres();
    for (CRecordingRuler* pRuler : {&m_vert, &m_horz})
    {
        // At zoom 1 a millimetre is ten pixels: the origin at 251, 20 mm further at 451.
        bool bMajorAtOrigin = false, bHalfAt5 = false, bMinorAt1 = false;
        for (const CRecordingRuler::Tick& tick : pRuler->m_ticks)
        {
            // Length 6 at the origin, 4 five millimetres on (251 + 50 = 301) and 2 one millimetre
            // on (251 + 10 = 261).
            bMajorAtOrigin |= tick.nPos == 251 && tick.nLength == 6;
            bHalfAt5 |= tick.nPos == 301 && tick.nLength == 4;
            bMinorAt1 |= tick.nPos == 261 && tick.nLength == 2;
        }
        EXPECT_TRUE(bMajorAtOrigin && bHalfAt5 && bMinorAt1);
    }
    // Below the origin the vertical ruler counts negative, since the design's y axis points up.
    struct
    {
        const wchar_t* pszText;
        int nPos;
    } vertical[] = {{L"-20", 451}, {L"20", 51}, {L"0", 251}};
    for (const auto& label : vertical)
    {
        const CRecordingRuler::Text* pText = m_vert.FindText(label.pszText);
        ASSERT_NE(pText, nullptr) << label.pszText;
        EXPECT_EQ(pText->x, 1);
        // Text turned by 900 runs upward from its anchor, so centring it on the tick puts the
        // anchor half its width further down.
        EXPECT_EQ(pText->y, label.nPos + TextWidth(label.pszText, TRUE) / 2 + 21) << label.pszText;
    }
    struct
    {
        const wchar_t* pszText;
        int nPos;
    } horizontal[] = {{L"20", 451}, {L"-20", 51}, {L"0", 251}};
    for (const auto& label : horizontal)
    {
        const CRecordingRuler::Text* pText = m_horz.FindText(label.pszText);
        ASSERT_NE(pText, nullptr) << label.pszText;
        // A horizontal label is centred on its tick by starting half its width to the left.
        EXPECT_EQ(pText->x, label.nPos + 1 - TextWidth(label.pszText, FALSE) / 2) << label.pszText;
        EXPECT_EQ(pText->y, 1);
    }
    EXPECT_EQ(m_horz.FindText(L"mm"), nullptr);  // the unit name is the vertical ruler's
}

TEST_F(RulerTest, UnitNameInTheCornerSquare)
{
    struct
    {
        int nUnit;
        const wchar_t* pszName;
        int x;
    } cases[] = {{CVornRulerBar::UNIT_MM, L"mm", 4}, {CVornRulerBar::UNIT_CM, L"cm", 4},
                 {CVornRulerBar::UNIT_INCH, L"inch", 3}};
    for (const auto& c : cases)
    {
        m_vert.SetUnit(c.nUnit);
        Repaint(m_vert);
        ASSERT_FALSE(m_vert.m_texts.empty());
        // The unit name must be the final text of each paint, so back() is checked rather than a
        // search.
        const CRecordingRuler::Text& last = m_vert.m_texts.back();
        EXPECT_STREQ(last.strText, c.pszName);
        // "inch" is wider than the two-letter names and starts one pixel further left.
        EXPECT_EQ(last.x, c.x);
        EXPECT_EQ(last.y, 5);
    }
}

TEST_F(RulerTest, CentimetreAndInchLabelsInTheirUnits)
{
    m_horz.SetScale(1.0);
    m_horz.SetOrigin(9750);
    m_horz.SetUnit(CVornRulerBar::UNIT_CM);
    Repaint(m_horz);
    EXPECT_NE(m_horz.FindText(L"2"), nullptr);  // 20 mm
    EXPECT_EQ(m_horz.FindText(L"20"), nullptr);
    m_horz.SetUnit(CVornRulerBar::UNIT_INCH);
    Repaint(m_horz);
    // A ruler value is a tenth of an inch, 2.54 pixels at zoom 1: one inch lies 254 pixels on.
    bool bInch = false;
    for (const CRecordingRuler::Tick& tick : m_horz.m_ticks)
        bInch |= tick.nPos == 251 + 254 && tick.nLength == 6;
    EXPECT_TRUE(bInch);
}

TEST_F(RulerTest, LabelIntervalFollowsTheTickSpacing)
{
    // Ten digits, the width passed to LabelInterval below; the range checks fix which interval
    // each case gives.
    const int nWidest = TextWidth(L"1234567890", FALSE);
    ASSERT_GE(nWidest, 40);  // the cases below give 1, 5 and 10 for widths of 40 to 59
    ASSERT_LT(nWidest, 60);
    struct
    {
        int nUnit;
        double dScale;
        int nInterval;
    } cases[] = {{CVornRulerBar::UNIT_INCH, 4.0, 1}, {CVornRulerBar::UNIT_MM, 1.0, 5},
                 {CVornRulerBar::UNIT_MM, 0.021, 10}};
    for (const auto& c : cases)
    {
        m_horz.SetUnit(c.nUnit);
        m_horz.SetScale(c.dScale);
        m_horz.SetOrigin(100);
        Repaint(m_horz);
        // The expected interval is worked out with the public helpers, then checked against the
        // spacing of the painted labels.
        double dStep = CVornRulerBar::StepMultiplier(c.dScale, 10.0);
        // Inches use 1/25.4 and both metric units 0.1, the same factors the arithmetic tests pass
        // to MinorTickSpacing.
        double dUnitFactor = c.nUnit == CVornRulerBar::UNIT_INCH ? 1 / 25.4 : 0.1;
        int nSpacing = CVornRulerBar::MinorTickSpacing(c.dScale, dStep, dUnitFactor);
        ASSERT_EQ(CVornRulerBar::LabelInterval(nWidest, nSpacing), c.nInterval);
        // Neighbouring labels lie the interval's ticks apart.
        ASSERT_GE(m_horz.m_texts.size(), 3u) << c.dScale;
        // Neighbouring label values differ by interval × step, a tenth of that in centimetres and
        // inches; millimetres at zoom 1 give interval 5 and step 1, so labels 5 apart.
        double dLabelFactor = c.nUnit == CVornRulerBar::UNIT_MM ? 1.0 : 0.1;
        for (size_t i = 1; i < m_horz.m_texts.size(); ++i)
        {
            double dGap = _wtof(m_horz.m_texts[i].strText) - _wtof(m_horz.m_texts[i - 1].strText);
            EXPECT_NEAR(dGap, c.nInterval * dStep * dLabelFactor, 1e-9) << c.dScale;
        }
    }
}

TEST_F(RulerTest, OriginPaintsOnlyWhenItMoves)
{
    ShowMillimetres();
    m_horz.SetOrigin(100);
    Repaint(m_horz);
    m_horz.SetOrigin(0);
    // There is no Invalidate here, so any paint must come from SetOrigin itself; its ticks are
    // kept as the picture at origin 0.
    m_horz.UpdateWindow();
    std::vector<CRecordingRuler::Tick> atZero = m_horz.m_ticks;
    m_horz.SetOrigin(100);
    m_horz.UpdateWindow();
    int nPaints = m_horz.m_nPaints;
    m_horz.SetOrigin(-5);  // taken as 0
    m_horz.UpdateWindow();
    // -5 clamps to 0, which differs from 100, so exactly one paint follows and its ticks match
    // those recorded at 0.
    EXPECT_EQ(m_horz.m_nPaints, nPaints + 1);
    ASSERT_EQ(m_horz.m_ticks.size(), atZero.size());
    for (size_t i = 0; i < atZero.size(); ++i)
        EXPECT_EQ(m_horz.m_ticks[i].nPos, atZero[i].nPos);
    m_horz.SetOrigin(0);
    m_horz.UpdateWindow();
    // -1 also clamps to 0, the current origin, so no paint runs and the count is still the one
    // from the -5 step.
    m_horz.SetOrigin(-1);
    m_horz.UpdateWindow();
    EXPECT_EQ(m_horz.m_nPaints, nPaints + 1);
}

TEST_F(RulerTest, ZoomWithoutMeasureDrawsNoScale)
{
    // Zero, negative, infinite and NaN zooms must each give a paint that draws no ticks.
    for (double dScale : {0.0, -2.0, HUGE_VAL, std::nan("")})
    {
        m_horz.SetScale(dScale);
        Repaint(m_horz);
        EXPECT_TRUE(m_horz.m_ticks.empty()) << dScale;
    }
    int nPaints = m_horz.m_nPaints;
    m_horz.SetScale(1e300);  // beyond any rounding: the paint still ends
    Repaint(m_horz);
    EXPECT_EQ(m_horz.m_nPaints, nPaints + 1);
}

TEST_F(RulerTest, XorMarkerFollowsTheCursor)
{
    ShowMillimetres();
    // The marker follows the cursor coordinate along each ruler, x for the horizontal ruler and y
    // for the vertical, and ignores the other one (300).
    struct
    {
        CRecordingRuler* pRuler;
        CPoint ptCursor;  // the marker at 50 along the ruler
        CPoint ptLine;    // a pixel of its line
        CPoint ptAtZero;  // a pixel where a marker at 0 would draw
    } cases[] = {{&m_horz, CPoint(50, 300), CPoint(52, 9), CPoint(2, 9)},
                 {&m_vert, CPoint(300, 50), CPoint(9, 72), CPoint(9, 22)}};
    for (const auto& c : cases)
    {
        CRecordingRuler& ruler = *c.pRuler;
        COLORREF crPlain = PixelOf(ruler, c.ptLine.x, c.ptLine.y);
        COLORREF crPlainAtZero = PixelOf(ruler, c.ptAtZero.x, c.ptAtZero.y);
        ruler.SetMarkPos(c.ptCursor.x, c.ptCursor.y);
        COLORREF crMarked = PixelOf(ruler, c.ptLine.x, c.ptLine.y);
        EXPECT_NE(crMarked, crPlain);
        ruler.SetMarkPos(c.ptCursor.x, c.ptCursor.y);  // its own position: nothing drawn
        EXPECT_EQ(PixelOf(ruler, c.ptLine.x, c.ptLine.y), crMarked);
        Repaint(ruler);  // a full paint keeps the marker
        EXPECT_EQ(PixelOf(ruler, c.ptLine.x, c.ptLine.y), crMarked);
        ruler.SetMarkPos(0, 0);  // erased, and nothing drawn at 0
        EXPECT_EQ(PixelOf(ruler, c.ptLine.x, c.ptLine.y), crPlain);
        EXPECT_EQ(PixelOf(ruler, c.ptAtZero.x, c.ptAtZero.y), crPlainAtZero);
        // A negative position draws nothing either, checked after a full paint at the spot where a
        // marker at 0 would appear.
        ruler.SetMarkPos(-4, -4);
        Repaint(ruler);
        EXPECT_EQ(PixelOf(ruler, c.ptAtZero.x, c.ptAtZero.y), crPlainAtZero);
    }
}

TEST_F(RulerTest, ClickAsksTheActiveViewForAGuideLine)
{
    // lWhere is what the view receives: 0 for the horizontal ruler, 1 on the vertical ruler from y
    // 21 down, and 2 in the corner square at y 20 and above.
    struct
    {
        CRecordingRuler* pRuler;
        CPoint pt;
        LPARAM lWhere;
    } cases[] = {{&m_horz, CPoint(100, 10), 0}, {&m_horz, CPoint(5, 5), 0},     {&m_vert, CPoint(10, 100), 1},
                 {&m_vert, CPoint(10, 21), 1},   {&m_vert, CPoint(10, 20), 2}, {&m_vert, CPoint(3, 3), 2}};
    for (const auto& c : cases)
    {
        m_pView->m_clicks.clear();
        c.pRuler->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.pt.x, c.pt.y));
        c.pRuler->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(c.pt.x, c.pt.y));
        // One down-and-up pair must reach the view as exactly one message.
        ASSERT_EQ(m_pView->m_clicks.size(), 1u);
        EXPECT_EQ(m_pView->m_clicks[0], c.lWhere) << c.pt.x << "," << c.pt.y;
    }
}

TEST_F(RulerTest, ClickWithoutViewOrWhileHiddenDoesNothing)
{
    // A hidden ruler ignores a click even though the view is active; afterwards, with no active
    // view, the visible vertical ruler sends nothing either.
    m_pFrame->ShowControlBar(&m_horz, FALSE, FALSE);
    m_horz.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 10));
    EXPECT_TRUE(m_pView->m_clicks.empty());
    m_pFrame->SetActiveView(NULL, FALSE);
    m_vert.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 100));
    EXPECT_TRUE(m_pView->m_clicks.empty());
}

TEST_F(RulerTest, Screenshot)
{
    const double scales[] = {1.0, 0.25};
    for (int i = 0; i < 2; ++i)
    {
        for (CRecordingRuler* pRuler : {&m_vert, &m_horz})
        {
            pRuler->SetUnit(CVornRulerBar::UNIT_MM);
            pRuler->SetScale(scales[i]);
            // The origin is zoom × 10000 − 120: 9880 at zoom 1 and 2380 at zoom 0.25.
            pRuler->SetOrigin(int(scales[i] * 10000) - 120);
            Repaint(*pRuler);
        }
        // The markers are set after the repaints so they show in the screenshot; both rulers get
        // the same cursor point and each reads its own coordinate.
        m_horz.SetMarkPos(300, 200);
        m_vert.SetMarkPos(300, 200);
        EXPECT_FALSE(m_horz.m_texts.empty());
        SaveScreenshot(m_pFrame->m_hWnd, (L"rulers-" + std::to_wstring(i + 1)).c_str());
    }
}
