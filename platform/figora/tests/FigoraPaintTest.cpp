// Painting into a memory device context under Wine: background, stitches in their thread colours, the
// display switches, the selection's handles through the XOR pens, and the engine's own mapping.
#include "CFigoraEngine.h"
#include "ClassLib.h"
#include "Figora.h"
#include "FigoraCanvas.h"
#include "Needlora.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Pixel(40, 100), THREAD);
    EXPECT_EQ(Pixel(160, 100), BACKGROUND);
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
    const int x = static_cast<int>(stop.x), y = static_cast<int>(stop.y);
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
