// A user's road through the tatami and contour pages of the object sheet, with real pointer clicks on its OK: a
// compound fill with a hole sewn as tatami goes round the hole without a jump and staggers its rows as the page's
// offsets say; the minimum spacing spreads the rows, the tip sews into a diamond's points; a contour region's rings
// keep out of its hole. Each change is seen in the painted view.
#include "CFigoraEngine.h"
#include "Needlora.h"
#include "StitchesIds.h"
#include "ViewSheetsFixture.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
class ViewFillRoadTest : public ViewSheetsFixture
{
protected:
    static CDesignObject& Object(CTessaloomView* pView, size_t nIndex)
    {
        return *CFigoraEngine::Of(&Context(pView))->Objects().at(nIndex);
    }

    // The sheet's 针法 page set to the stitch type, the sheet and its 针法 page handed to set, then OK with the
    // pointer.
    bool SetFill(CTessaloomView* pView, int nCode, const std::function<void(CObjParaSheet&, CFillStitch&)>& set,
                 const wchar_t* pszShot)
    {
        return RunObjectSheet(pView, [&](CObjParaSheet& sheet) {
            sheet.SetActivePage(&sheet.m_pageFillStitch);
            Pump();
            CFillStitch& page = sheet.m_pageFillStitch;
            for (int nEntry = 0; nEntry < page.m_listStitchType.GetCount(); ++nEntry)
                if (page.CodeOfEntry(nEntry) == nCode)
                    Choose(page.m_listStitchType, nEntry);
            Pump();
            set(sheet, page);
            SaveScreenshot(sheet.m_hWnd, pszShot);
            ClickWithPointer(SheetButton(sheet, IDOK));
        });
    }

    // The moves after the move in.
    static int Moves(const CDesignObject& object)
    {
        int nMoves = 0;
        for (size_t i = 1; i < object.stitches.size(); ++i)
            nMoves += get_pos_run(object.stitches[i]) == 1 && get_pos_run(object.stitches[i - 1]) != 1 ? 1 : 0;
        return nMoves;
    }

    // The painted pixels (not the background) in a rectangle of logical units less nInset pixels on each side
    // (the marks on the needle points reach that far), the view freshly painted.
    static int Painted(CTessaloomView* pView, double dLeft, double dTop, double dRight, double dBottom, int nInset = 0)
    {
        pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const MYCDC& dc = Context(pView);
        auto x = [&](double dX) { return static_cast<int>(std::lround((dX - dc.ptOrigin.x) * dc.dZoom)); };
        auto y = [&](double dY) { return static_cast<int>(std::lround((dY - dc.ptOrigin.y) * dc.dZoom)); };
        CRect rect(x(dLeft), y(dTop), x(dRight) + 1, y(dBottom) + 1);
        rect.DeflateRect(nInset, nInset);
        const std::vector<COLORREF> pixels = Shown(*pView, rect);
        return static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                              [&](COLORREF c) { return c != dc.crColor[0]; }));
    }

    // How far each row's needle grid lies on from the row before's (rows across at angle 0), as fractions of the
    // stitch length, with how many neighbouring rows show each step. A row's grid is where most of its needle
    // points fall modulo the length (its ends lie on the outline).
    static std::map<long, int> GridSteps(const CDesignObject& object)
    {
        const double dLength = UserValueToLogic(object.fill.tatami.dLength);
        std::map<long, std::map<long, int>> phases;  // row's y -> phase -> needle points
        for (const STITCH_PT& stitch : object.stitches)
            ++phases[std::lround(stitch.y * 100.0)][std::lround(std::fmod(stitch.x, dLength) / dLength * 100.0) % 100];
        std::map<long, int> steps;  // per cent of the length
        long nBefore = -1;
        for (const auto& row : phases)
        {
            const long nPhase = std::max_element(row.second.begin(), row.second.end(), [](const auto& a, const auto& b) {
                                    return a.second < b.second;
                                })->first;
            if (nBefore >= 0)
                ++steps[(nPhase - nBefore + 100) % 100];
            nBefore = nPhase;
        }
        return steps;
    }

    // The share of the counts that have the key.
    static double Share(const std::map<long, int>& counts, long nKey)
    {
        int nAll = 0;
        for (const auto& count : counts)
            nAll += count.second;
        return counts.count(nKey) != 0 && nAll > 0 ? static_cast<double>(counts.at(nKey)) / nAll : 0.0;
    }

    // The stitches' nearest approach to a point.
    static double Nearest(const CDesignObject& object, const su_dPOINT& point)
    {
        double dNearest = HUGE_VAL;
        for (const STITCH_PT& stitch : object.stitches)
            dNearest = std::min(dNearest, std::hypot(stitch.x - point.x, stitch.y - point.y));
        return dNearest;
    }

    void Show(CTessaloomView* pView, const wchar_t* pszName)
    {
        pView->Invalidate();
        pView->UpdateWindow();
        SaveScreenshot(m_pFrame->m_hWnd, pszName);
    }

    void SetUp() override
    {
        ViewSheetsFixture::SetUp();
        m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
        Pump();
    }
};

// Beside the fill with the hole, 42 degrees at the top and bottom points.
const std::vector<std::vector<CPoint>> DIAMOND = {{{720, 120}, {800, 330}, {720, 540}, {640, 330}}};
}  // namespace

TEST_F(ViewFillRoadTest, TatamiGoesRoundTheHoleStaggersAndTakesTheMinimumSpacingAndTheTip)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);

    // 1. A compound fill with a hole, 榻榻米: the rows go round the hole, no jump.
    DrawCompoundFill(pView, CPoint(250, 200), CSize(330, 240));
    const auto leave = [](CObjParaSheet&, CFillStitch&) {};
    ASSERT_TRUE(SetFill(pView, STITCH_FILL::CODE_TATAMI, leave, L"FillRoadTatamiSheet"));
    CDesignObject& ring = Object(pView, 0);
    ASSERT_EQ(STITCH_FILL::CODE_TATAMI, ring.fill.byStitchType);
    ASSERT_EQ(0.0, ring.dFillAngle);
    EXPECT_EQ(0, Moves(ring));
    const su_dPOINT &corner = ring.contours[1][0], &opposite = ring.contours[1][2];
    const double dHoleLeft = std::min(corner.x, opposite.x), dHoleRight = std::max(corner.x, opposite.x);
    const double dHoleTop = std::min(corner.y, opposite.y), dHoleBottom = std::max(corner.y, opposite.y);
    int nInHole = 0;
    for (size_t i = 1; i < ring.stitches.size(); ++i)  // stitches along the rows or along the hole's sides
    {
        const STITCH_PT &a = ring.stitches[i - 1], &b = ring.stitches[i];
        const double dMiddle = (a.y + b.y) / 2;
        nInHole += std::min(a.x, b.x) < dHoleRight - 1.0 && std::max(a.x, b.x) > dHoleLeft + 1.0 &&
                           dMiddle > dHoleTop + 1.0 && dMiddle < dHoleBottom - 1.0
                       ? 1
                       : 0;
    }
    EXPECT_EQ(0, nInHole) << "no stitch into or across the hole";
    Show(pView, L"FillRoadTatamiRing");

    // The page's offsets: the default A = B = 0.25 moves every row's needle grid a quarter stitch on from the row
    // before; A = 0.50, B = 0.00 moves every second row half a stitch, so rows share their grid in pairs.
    EXPECT_GT(Share(GridSteps(ring), 25), 0.9);
    ASSERT_TRUE(SetFill(pView, STITCH_FILL::CODE_TATAMI, [](CObjParaSheet& sheet, CFillStitch& page) {
        TypeAndLeave(sheet, page.m_pageTatami.m_fields.Edit(IDC_TATAMI_OFFSET_A), L"0.50");
        TypeAndLeave(sheet, page.m_pageTatami.m_fields.Edit(IDC_TATAMI_OFFSET_B), L"0.00");
    }, L"FillRoadOffsetsSheet"));
    EXPECT_NEAR(0.5, Object(pView, 0).fill.tatami.dOffsetA, 1e-9);
    const std::map<long, int> paired = GridSteps(Object(pView, 0));
    EXPECT_NEAR(0.5, Share(paired, 50), 0.1);
    EXPECT_NEAR(0.5, Share(paired, 0), 0.1);
    Show(pView, L"FillRoadTatamiOffsets");
    ASSERT_TRUE(SetFill(pView, STITCH_FILL::CODE_TATAMI, [](CObjParaSheet& sheet, CFillStitch& page) {
        TypeAndLeave(sheet, page.m_pageTatami.m_fields.Edit(IDC_TATAMI_OFFSET_A), L"0.25");
        TypeAndLeave(sheet, page.m_pageTatami.m_fields.Edit(IDC_TATAMI_OFFSET_B), L"0.25");
    }, L"FillRoadOffsetsBackSheet"));
    EXPECT_GT(Share(GridSteps(Object(pView, 0)), 25), 0.9);

    // 2. Close up (20 pixels a millimetre): the needle points of each row lie a millimetre on from the row before.
    const double dZoom = dc.dZoom;
    GoBackTo(pView, 2.0, ring.contours[0][0].x, ring.contours[0][0].y);
    Show(pView, L"FillRoadTatamiBricks");
    pView->SendMessage(WM_COMMAND, ID_VIEW_PREVIOUS, 0);
    ASSERT_EQ(dZoom, dc.dZoom) << "上一视图 goes back";

    // 3. 最小间距 1.20 mm (the spacing stays 0.40): the rows three times as far apart, a third of the stitches.
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    ring.Widen(dLeft, dTop, dRight, dBottom, bAny);
    const size_t nDense = ring.stitches.size();
    const int nDensePixels = Painted(pView, dLeft, dTop, dRight, dBottom);
    ASSERT_TRUE(SetFill(pView, STITCH_FILL::CODE_TATAMI, [](CObjParaSheet& sheet, CFillStitch& page) {
        TypeAndLeave(sheet, page.m_pageTatami.m_fields.Edit(IDC_TATAMI_MIN_SPACING), L"1.20");
    }, L"FillRoadMinimumSpacingSheet"));
    EXPECT_NEAR(1.2, Object(pView, 0).fill.tatami.dMinSpacing, 1e-9);
    EXPECT_NEAR(nDense / 3.0, static_cast<double>(Object(pView, 0).stitches.size()), nDense * 0.05);
    EXPECT_LT(Painted(pView, dLeft, dTop, dRight, dBottom), nDensePixels * 0.8);
    Show(pView, L"FillRoadMinimumSpacing");

    // 4. A diamond: 尖端 sews one stitch into each point; 凿口 stops at the last row.
    DrawRegion(pView, DIAMOND);
    ASSERT_TRUE(SetFill(pView, STITCH_FILL::CODE_TATAMI, leave, L"FillRoadChiselSheet"));
    CDesignObject& diamond = Object(pView, 1);
    const su_dPOINT top = diamond.contours[0][0];
    EXPECT_GT(Nearest(diamond, top), 1.0);
    Show(pView, L"FillRoadChisel");
    ASSERT_TRUE(SetFill(pView, STITCH_FILL::CODE_TATAMI, [](CObjParaSheet&, CFillStitch& page) {
        Click(page.m_pageTatami.GetDlgItem(IDC_TATAMI_TIP)->m_hWnd);
    }, L"FillRoadTipSheet"));
    EXPECT_EQ(2, Object(pView, 1).fill.tatami.byTip);
    EXPECT_LT(Nearest(Object(pView, 1), top), 1e-6);
    Show(pView, L"FillRoadTip");
}

// The host lists 周线针 for columns and the defaults, not for regions: a contour region comes with a design made
// elsewhere. Opened in the view, its rings go round the hole and the hole shows nothing.
TEST_F(ViewFillRoadTest, AContourRegionKeepsItsHoleEmpty)
{
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    CFigoraEngine& engine = *CFigoraEngine::Of(&dc);
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_FILL, *dc.pDefDrawState, *dc.pDefStitchFill,
                                                  *dc.pDefStitchEffect);
    object->fill.byStitchType = STITCH_FILL::CODE_CONTOUR;
    const su_dPOINT centre = VisibleCentre(pView);
    auto box = [&](double dHalfWidth, double dHalfHeight, double dx) {
        std::vector<su_dPOINT> ring(4);
        for (size_t k = 0; k < 4; ++k)
        {
            OffSetData(ring[k]);
            ring[k].x = centre.x + dx + (k == 1 || k == 2 ? dHalfWidth : -dHalfWidth);
            ring[k].y = centre.y + (k >= 2 ? dHalfHeight : -dHalfHeight);
        }
        return ring;
    };
    object->contours = {box(300, 200, 0), box(100, 80, -60)};
    engine.Restitch(*object);
    engine.Append(std::move(object));
    engine.Publish(dc);
    dc.nDisplaySwitchHigh[0] = 0;  // no grid lines across the hole
    GoBackTo(pView, 1.0, centre.x - 400, centre.y - 250);
    const CDesignObject& ring = Object(pView, 0);
    ASSERT_GT(ring.stitches.size(), 100u);
    const double dLeft = centre.x - 160, dRight = centre.x + 40, dTop = centre.y - 80, dBottom = centre.y + 80;
    EXPECT_EQ(0, std::count_if(ring.stitches.begin(), ring.stitches.end(), [&](const STITCH_PT& s) {
                  return s.x > dLeft + 0.1 && s.x < dRight - 0.1 && s.y > dTop + 0.1 && s.y < dBottom - 0.1;
              }));
    EXPECT_EQ(0, Painted(pView, dLeft, dTop, dRight, dBottom, 4)) << "the hole shows nothing";
    EXPECT_GT(Painted(pView, dRight, dTop, dRight + 60, dBottom, 4), 0) << "the rings round it show";
    Show(pView, L"FillRoadContourRing");
}
