// Painting into a memory device context under Wine: background, stitches in their thread colours, the
// display switches, the selection's handles through the XOR pens, and the engine's own mapping.
#include "CFigoraEngine.h"
#include "ClassLib.h"
#include "CViewSurface.h"
#include "Figora.h"
#include "FigoraCanvas.h"
#include "Needlora.h"
#include "StitchFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace
{
const COLORREF BACKGROUND = FigoraCanvas::BACKGROUND;
const COLORREF THREAD = FigoraCanvas::THREAD;
const COLORREF CONTROL = FigoraCanvas::CONTROL;
const int SIDE = FigoraCanvas::SIDE;

class Canvas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitDeviceContext(&context);
        m_canvas = std::make_unique<FigoraCanvas>(context);
        m_hMemory = m_canvas->Handle();
        m_pens = m_canvas->pens;
    }
    void TearDown() override
    {
        m_canvas.reset();
        UninitDeviceContext(&context);
    }
    void Make(int nInsertType, std::initializer_list<std::pair<double, double>> clicks)
    {
        context.nInsertType = nInsertType;
        for (const auto& click : clicks)
        {
            context.ptCursor.x = click.first;
            context.ptCursor.y = click.second;
            OnLButtonDown_Draw(&context);
        }
        context.nKey = 15;  // commits the input and ends the tool
        OnKeyDown_Draw(&context);
    }
    void Deselect()
    {
        for (const auto& object : CFigoraEngine::Of(&context)->Objects())
            object->bSelected = false;
    }
    COLORREF Pixel(int x, int y) { return m_canvas->Pixel(x, y); }

    MYCDC context;
    std::unique_ptr<FigoraCanvas> m_canvas;
    CPen* m_pens = nullptr;
    HDC m_hMemory = nullptr;
};
}  // namespace

TEST_F(Canvas, BackgroundAndStitchesInTheirThreadColour)
{
    Make(8, {{20, 100}, {180, 100}});
    Deselect();
    DrawObjs(&context);
    EXPECT_EQ(Pixel(5, 150), BACKGROUND);
    EXPECT_EQ(Pixel(100, 100), THREAD);

    ::SetViewportOrgEx(m_hMemory, 50, 50, nullptr);  // a prepared context paints alike
    ::FillRect(m_hMemory, &context.rcClient, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    DrawObjs(&context);
    ::SetViewportOrgEx(m_hMemory, 0, 0, nullptr);
    EXPECT_EQ(Pixel(100, 100), THREAD);
    EXPECT_EQ(Pixel(5, 150), BACKGROUND);

    context.ptOrigin.x = 50;  // scrolled: the stitch moves left
    DrawObjs(&context);
    EXPECT_EQ(Pixel(50, 100), THREAD);
    EXPECT_EQ(Pixel(160, 100), BACKGROUND);
}

// The view's bitmap is kept while the view keeps its size, and every paint writes it whole: nothing of the paint
// before shows, whatever changed in between (the design, the view's size and back).
TEST_F(Canvas, AKeptSurfaceIsPaintedWhole)
{
    Make(8, {{20, 100}, {180, 100}});
    Make(8, {{100, 20}, {100, 180}});
    Deselect();
    DrawObjs(&context);
    ASSERT_EQ(Pixel(60, 100), THREAD);
    ASSERT_EQ(Pixel(100, 60), THREAD);
    CViewSurface* kept = &CFigoraEngine::Of(&context)->ViewSurface();
    CPixelCanvas* pFirst = kept->For(m_hMemory, SIDE, SIDE);

    CFigoraEngine::Of(&context)->Objects()[1]->bHidden = true;  // the vertical line goes from the view
    DrawObjs(&context);
    EXPECT_EQ(kept->For(m_hMemory, SIDE, SIDE), pFirst) << "the same bitmap, painted again";
    EXPECT_EQ(Pixel(60, 100), THREAD);
    EXPECT_EQ(Pixel(100, 60), BACKGROUND) << "nothing of the paint before";

    context.rcClient = RECT{0, 0, SIDE / 2, SIDE / 2};  // a smaller view, then the whole again
    DrawObjs(&context);
    CFigoraEngine::Of(&context)->Objects()[1]->bHidden = false;
    context.rcClient = RECT{0, 0, SIDE, SIDE};
    ::FillRect(m_hMemory, &context.rcClient, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    DrawObjs(&context);
    EXPECT_EQ(Pixel(100, 160), THREAD) << "beyond the smaller view's size";
    EXPECT_EQ(Pixel(160, 160), BACKGROUND);
}

TEST_F(Canvas, SwitchesOffLeaveBackgroundAndSelectionMarks)
{
    Make(8, {{20, 100}, {180, 100}});
    Deselect();
    for (int i = 0; i < 5; ++i)
        context.DisplaySwitch(i) = 0;
    DrawObjs(&context);
    EXPECT_EQ(Pixel(100, 100), BACKGROUND);
    CFigoraEngine::Of(&context)->Objects()[0]->bSelected = true;
    DrawObjs(&context);
    EXPECT_NE(Pixel(100, 100), BACKGROUND) << "the selected outline";
    EXPECT_EQ(Pixel(20 - 2, 100 + 2), CONTROL) << "inside the start handle";
}

TEST_F(Canvas, HandlesOfTheSelectionInTheControlPointColour)
{
    Make(13, {{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    DrawObjs(&context);
    const POINT handles[] = {{50, 50}, {100, 50}, {150, 50}, {50, 100}, {150, 100}, {50, 150}, {100, 150}, {150, 150}};
    for (const POINT& handle : handles)
    {
        const int x = handle.x + (handle.x > 100 ? 2 : -2), y = handle.y + (handle.y > 100 ? 2 : -2);
        if (handle.x == 100 || handle.y == 100)
            continue;  // the middle handles straddle the object: checked by their outside corner below
        EXPECT_EQ(Pixel(x, y), CONTROL) << handle.x << "," << handle.y;
    }
    EXPECT_EQ(Pixel(98, 48), CONTROL) << "top middle handle";
    EXPECT_EQ(Pixel(48, 98), CONTROL) << "left middle handle";
    EXPECT_EQ(Pixel(100, 30), BACKGROUND);
}

TEST_F(Canvas, TrueViewSwitchAndItsTwoViews)
{
    EXPECT_FALSE(GetTrueViewSwitch_Draw(&context, -1));
    TrueViewSwitch_Draw(&context, true);
    context.bTrueView1 = 1;
    EXPECT_TRUE(GetTrueViewSwitch_Draw(&context, -1));
    EXPECT_TRUE(GetTrueViewSwitch_Draw(&context, 0));
    EXPECT_FALSE(GetTrueViewSwitch_Draw(&context, 1));
    context.bTrueView1 = 0;  // the other view's command only changes which view shows
    EXPECT_FALSE(GetTrueViewSwitch_Draw(&context, 0));
    EXPECT_TRUE(GetTrueViewSwitch_Draw(&context, 1));
    TrueViewSwitch_Draw(&context, false);
    EXPECT_FALSE(GetTrueViewSwitch_Draw(&context, 1));
    EXPECT_FALSE(GetTrueViewSwitch_Draw(nullptr, -1));
}

TEST_F(Canvas, TrueViewDrawsThreadThickness)
{
    Make(8, {{20, 100}, {180, 100}});
    Make(3, {{40, 20}, {160, 60}});  // an outline only
    Deselect();
    DrawObjs(&context);
    EXPECT_EQ(Pixel(100, 101), BACKGROUND);
    EXPECT_EQ(Pixel(100, 20), RGB(0, 255, 0)) << "the outline";

    TrueViewSwitch_Draw(&context, true);
    context.bTrueView1 = 0;  // view 2: thick thread, no outlines
    DrawObjs(&context);
    EXPECT_EQ(Pixel(100, 101), THREAD) << "0.3 mm thread is 3 pixels wide at 1 unit per pixel";
    EXPECT_EQ(Pixel(100, 100), THREAD);
    EXPECT_EQ(Pixel(100, 20), BACKGROUND);

    context.bTrueView1 = 1;  // view 1: a light centre line, outlines shown
    DrawObjs(&context);
    EXPECT_EQ(Pixel(100, 101), THREAD);
    EXPECT_NE(Pixel(100, 100), THREAD);
    EXPECT_NE(Pixel(100, 100), BACKGROUND);
    EXPECT_EQ(Pixel(100, 20), RGB(0, 255, 0));
}

TEST_F(Canvas, CodeMarksNeedlePointsAndTheRunToTheCurrentStitch)
{
    Make(8, {{20, 100}, {180, 100}});
    Deselect();
    CFigoraEngine& engine = *CFigoraEngine::Of(&context);
    STITCH_PT& stop = engine.Objects()[0]->stitches[2];
    set_pos_big(stop, 15);
    engine.Objects()[0]->bStitchesKept = true;
    engine.Publish(context);
    const int x = static_cast<int>(std::lround(stop.x)), y = static_cast<int>(std::lround(stop.y));
    DrawObjs(&context);
    EXPECT_EQ(Pixel(x, y - 3), CONTROL) << "the code's mark";
    context.DisplaySwitch(0) = 0;
    context.DisplaySwitch(1) = 0;
    DrawObjs(&context);
    EXPECT_EQ(Pixel(x, y - 3), BACKGROUND);
    context.DisplaySwitch(1) = 1;  // crosses at the needle points in the outline colour
    DrawObjs(&context);
    EXPECT_EQ(Pixel(x, y - 2), RGB(0, 255, 0));

    context.DisplaySwitch(4) = 0;  // no outline over the stitches
    context.nCurStitch = 1;
    const int nSecond = static_cast<int>(engine.Objects()[0]->stitches[1].x);
    DrawRunStitch(&context);
    EXPECT_EQ(Pixel((20 + nSecond) / 2, 100), THREAD);
    EXPECT_EQ(Pixel(170, 100), BACKGROUND) << "not sewn yet";
    EXPECT_EQ(Pixel(nSecond + 3, 100 - 3), CONTROL) << "the current stitch's mark";
}

TEST_F(Canvas, BackgroundAndRepaintWithoutAViewWindow)
{
    Make(8, {{20, 100}, {180, 100}});
    Deselect();
    const RECT all = {0, 0, SIDE, SIDE};
    ::FillRect(m_hMemory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    InitBackGroundColor(&context);
    EXPECT_EQ(Pixel(100, 100), BACKGROUND);
    Invalidate_Draw(&context);  // no view window: painted at once
    EXPECT_EQ(Pixel(100, 100), THREAD);
    ::FillRect(m_hMemory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    InvalidatePart_Draw(&context);
    EXPECT_EQ(Pixel(100, 100), THREAD);
    DrawEditPreSelected_Draw(&context);
    Invalidate_Draw(nullptr);
}

TEST_F(Canvas, PlacedGuideLinesInTheirPen)
{
    const COLORREF GUIDE = RGB(0, 0, 255);
    m_pens[10].DeleteObject();
    m_pens[10].CreatePen(PS_SOLID, 1, GUIDE);
    context.nInsertType = -8;
    context.ptMouse.byKind = 1;  // from the vertical ruler: a vertical guide
    context.ptCursor.x = context.ptMouse.x = 60;
    context.ptCursor.y = context.ptMouse.y = 30;
    OnLButtonDown_Draw(&context);
    OnLButtonUp_Draw(&context);
    DrawObjs(&context);
    EXPECT_EQ(Pixel(60, 10), GUIDE);
    EXPECT_EQ(Pixel(60, 190), GUIDE);
    EXPECT_EQ(Pixel(61, 10), BACKGROUND);
}

TEST_F(Canvas, CrossHairFollowsTheMouseOnlyWhileTheViewMarksItDrawn)
{
    DrawObjs(&context);
    context.bCrossDrawn = 1;  // the view's mark: the mouse is inside
    context.ptMouse.x = 100;
    context.ptMouse.y = 60;
    OnMouseMove_Draw(&context);
    EXPECT_NE(Pixel(100, 10), BACKGROUND);
    EXPECT_NE(Pixel(10, 60), BACKGROUND);
    context.bCrossDrawn = 0;  // the mouse has left: the next move takes the cross away and leaves the mark
    OnMouseMove_Draw(&context);
    EXPECT_EQ(Pixel(100, 10), BACKGROUND);
    EXPECT_EQ(Pixel(10, 60), BACKGROUND);
    EXPECT_EQ(context.bCrossDrawn, 0);
}

// Runs of one colour go out in one call, steps within a pixel and pieces wholly outside the view are left out:
// the pixels stay those of one line per stitch with its end point.
// The stitches painted as one manual object with the stitch lines alone, against one GDI line per stitch (and its
// end pixel) on a reference bitmap: the pixels that differ, and how many show the thread.
std::pair<int, int> AgainstOneLinePerStitch(MYCDC& context, const std::vector<STITCH_PT>& stitches, HDC hMemory,
                                            const std::function<COLORREF(int, int)>& pixel)
{
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_MANUAL, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    object->stitches = stitches;
    CFigoraEngine::Of(&context)->Append(std::move(object));
    for (int i = 0; i < 9; ++i)
        context.DisplaySwitch(i) = i == 3 ? 1 : 0;  // stitches only
    DrawObjs(&context);

    HDC hReference = ::CreateCompatibleDC(hMemory);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hMemory, SIDE, SIDE);
    HGDIOBJ hOldBitmap = ::SelectObject(hReference, hBitmap);
    HBRUSH hBackground = ::CreateSolidBrush(BACKGROUND);
    const RECT all = {0, 0, SIDE, SIDE};
    ::FillRect(hReference, &all, hBackground);
    ::DeleteObject(hBackground);
    HPEN hPen = ::CreatePen(PS_SOLID, 1, THREAD);
    HGDIOBJ hOldPen = ::SelectObject(hReference, hPen);
    const auto device = [&](const STITCH_PT& s) {
        return POINT{static_cast<LONG>(std::lround(s.x * context.dZoom)), static_cast<LONG>(std::lround(s.y * context.dZoom))};
    };
    for (size_t i = 1; i < stitches.size(); ++i)
    {
        const POINT a = device(stitches[i - 1]), b = device(stitches[i]);
        if (a.x == b.x && a.y == b.y)
            continue;
        ::MoveToEx(hReference, a.x, a.y, nullptr);
        ::LineTo(hReference, b.x, b.y);
        ::SetPixelV(hReference, b.x, b.y, THREAD);
    }
    int nDiffering = 0, nThread = 0;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
        {
            nDiffering += pixel(x, y) != ::GetPixel(hReference, x, y) ? 1 : 0;
            nThread += pixel(x, y) == THREAD ? 1 : 0;
        }
    ::SelectObject(hReference, hOldPen);
    ::DeleteObject(hPen);
    ::SelectObject(hReference, hOldBitmap);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hReference);
    return {nDiffering, nThread};
}

TEST_F(Canvas, BatchedStitchLinesGiveThePixelsOfOneLinePerStitch)
{
    std::mt19937 random(20260101);
    std::vector<STITCH_PT> stitches;
    for (int i = 0; i < 3000; ++i)
    {
        const bool bFar = random() % 10 == 0;
        STITCH_PT stitch = StitchAt(bFar ? -2000.0 + random() % 6000 : static_cast<double>(random() % 700) - 100.0,
                                    bFar ? -2000.0 + random() % 6000 : static_cast<double>(random() % 700) - 100.0);
        if (i > 0 && random() % 3 == 0)  // a step within one pixel at this zoom
            stitch.x = stitches.back().x + 0.5, stitch.y = stitches.back().y + 0.5;
        stitches.push_back(stitch);
    }
    context.dZoom = 0.37;
    const auto [nDiffering, nThread] =
        AgainstOneLinePerStitch(context, stitches, m_hMemory, [this](int x, int y) { return Pixel(x, y); });
    EXPECT_EQ(nDiffering, 0);
    EXPECT_GT(nThread, 1000);
}

// Stitches running straight on from one another, as a fill's rows do, are drawn as one line: the same pixels.
TEST_F(Canvas, StraightRunsGiveThePixelsOfTheirStitches)
{
    const int steps[][2] = {{1, 0}, {0, 1}, {-3, 0}, {3, 1}, {5, 2}, {7, 7}, {-2, 5}, {4, -9}, {-6, -1}, {2, 3}};
    std::vector<STITCH_PT> stitches;
    double y = 10.0;
    for (const auto& step : steps)
        for (double x0 : {40.0, 130.0})  // each direction twice, along a row of the canvas
        {
            stitches.push_back(StitchAt(x0, y));
            for (int k = 1; k <= 6; ++k)
                stitches.push_back(StitchAt(x0 + k * step[0], y + k * step[1]));
            y += 9.0;
        }
    context.dZoom = 1.0;
    const auto [nDiffering, nThread] =
        AgainstOneLinePerStitch(context, stitches, m_hMemory, [this](int x, int y) { return Pixel(x, y); });
    EXPECT_EQ(nDiffering, 0);
    EXPECT_GT(nThread, 300);
}

// A grid spacing or a view origin that is not a usable number, tiny or huge, paints without a grid line too
// many: never more lines than the view has pixels.
TEST_F(Canvas, GridOfAnySpacingOrOriginEndsItsLoop)
{
    context.DisplaySwitch(5) = 1;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double dSpacing, dOrigin;
    } cases[] = {{1e-308, 0}, {inf, 0}, {nan, 0}, {1e308, 0}, {-10, 0}, {10, nan}, {10, inf}, {10, -1e308}, {4.0, 1e300}};
    for (const auto& c : cases)
    {
        context.dGridX = context.dGridY = c.dSpacing;
        context.ptOrigin.x = context.ptOrigin.y = c.dOrigin;
        DrawObjs(&context);
    }
    context.ptOrigin.x = context.ptOrigin.y = 0;
    context.dGridX = context.dGridY = 1.0;  // millimetres: a line every 10 units
    DrawObjs(&context);
    EXPECT_EQ(Pixel(20, 5), RGB(0, 255, 0));
    EXPECT_EQ(Pixel(25, 5), BACKGROUND);
}

// A jump shows as a dotted line in its thread's colour while switch 3 is on, and not at all without it.
TEST_F(Canvas, JumpsAreDottedInTheirThreadColour)
{
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_MANUAL, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    STITCH_PT from, to;
    OffSetData(from);
    OffSetData(to);
    from.x = 20;
    from.y = to.y = 100;
    to.x = 180;
    set_pos_run(to, 1);
    object->stitches = {from, to};
    CFigoraEngine::Of(&context)->Append(std::move(object));
    context.DisplaySwitch(1) = 0;  // no needle points over the line
    DrawObjs(&context);
    int nThread = 0, nBackground = 0;
    for (int x = 25; x < 175; ++x)
    {
        nThread += Pixel(x, 100) == THREAD ? 1 : 0;
        nBackground += Pixel(x, 100) == BACKGROUND ? 1 : 0;
    }
    EXPECT_EQ(nThread + nBackground, 150);
    EXPECT_GT(nThread, 60);
    EXPECT_GT(nBackground, 60);
    context.DisplaySwitch(2) = 0;
    DrawObjs(&context);
    for (int x = 25; x < 175; ++x)
        EXPECT_EQ(Pixel(x, 100), BACKGROUND) << x;
}

TEST_F(Canvas, DropsShowTheirFormsAsRingsInTheDeviceColourAndFollowTheirDevice)
{
    const COLORREF FORM = RGB(240, 200, 10);
    Make(8, {{20, 100}, {180, 100}});
    Deselect();
    CFigoraEngine* pEngine = CFigoraEngine::Of(&context);
    pEngine->Objects()[0]->effect.sequin.bOn = 1;  // the catalogue's first scheme: device A every 3 mm
    auto FormHeight = [&]() {
        DrawObjs(&context);
        int nTop = -1, nBottom = -1;  // the column through the first drop
        for (int y = 0; y < SIDE; ++y)
            if (Pixel(20, y) != BACKGROUND)
            {
                nTop = nTop < 0 ? y : nTop;
                nBottom = y;
            }
        EXPECT_EQ(FORM, Pixel(20, nTop)) << "a ring in the device colour";
        EXPECT_EQ(BACKGROUND, Pixel(20, (nTop + 100) / 2)) << "within the ring";
        EXPECT_EQ(THREAD, Pixel(25, 100)) << "the stitches show within the ring";
        return nBottom - nTop + 1;
    };
    context.SequinDevices[0].dSize = 3.0;
    context.SequinDevices[0].crColor = FORM;
    context.SequinDevices[0].lstPoint.AddTail(su_dPOINT{});
    pEngine->bModified = false;
    InitSequinDraw(&context, 0);
    EXPECT_TRUE(pEngine->bModified);
    EXPECT_EQ(30, FormHeight());  // a 3 mm form at 1 pixel per 0.1 mm

    context.SequinDevices[0].dSize = 4.5;
    InitSequinDraw(&context, 0);
    EXPECT_EQ(45, FormHeight());
    pEngine->bModified = false;
    for (int nDevice : {0, 1, -1, 4})  // the device in use, one no object uses, numbers out of range
        InitSequinDraw(&context, nDevice);
    InitRhinestoneDraw(&context, 2);
    EXPECT_FALSE(pEngine->bModified);
}
