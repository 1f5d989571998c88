// Painting into a memory device context under Wine: background, stitches in their thread colours, the
// display switches, the selection's handles through the XOR pens, and the engine's own mapping.
#include "CFigoraEngine.h"
#include "ClassLib.h"
#include "Figora.h"

#include <gtest/gtest.h>

namespace
{
const COLORREF BACKGROUND = RGB(10, 20, 30);
const COLORREF THREAD = RGB(200, 30, 40);
const COLORREF CONTROL = RGB(0, 128, 255);
const int SIDE = 200;

class Canvas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HDC hScreen = ::GetDC(nullptr);
        m_hMemory = ::CreateCompatibleDC(hScreen);
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, SIDE, SIDE);
        ::ReleaseDC(nullptr, hScreen);
        m_hOld = ::SelectObject(m_hMemory, m_hBitmap);
        m_dc.Attach(m_hMemory);

        InitDeviceContext(&context);
        context.pDC = &m_dc;
        context.rcClient = RECT{0, 0, SIDE, SIDE};
        context.dZoom = 1.0;
        context.crColor[0] = BACKGROUND;
        context.crColor[1] = RGB(0, 255, 0);
        context.crColor[3] = CONTROL;
        for (int i = 0; i < 9; ++i)
            context.DisplaySwitch(i) = 1;
        context.DisplaySwitch(5) = 0;  // no grid
        for (int i = 0; i < MYCDC::PENS; ++i)
        {
            m_pens[i].CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
            context.pPen[i] = &m_pens[i];
        }
        m_handleBrush.CreateSolidBrush(CONTROL ^ BACKGROUND);  // XOR onto the background gives the control colour
        context.pPen[7] = &m_handleBrush;
        m_palette.AddTail(COLOR_SELPAL{0, GetRValue(THREAD), GetGValue(THREAD), GetBValue(THREAD), 0.3, 0, 0});
        context.pSelPalList = &m_palette;
    }
    void TearDown() override
    {
        context.pSelPalList = nullptr;
        UninitDeviceContext(&context);
        m_dc.Detach();
        ::SelectObject(m_hMemory, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_hMemory);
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
        context.nKey = 13;
        OnKeyDown_Draw(&context);
    }
    void Deselect()
    {
        for (const auto& object : CFigoraEngine::Of(&context)->Objects())
            object->bSelected = false;
    }
    COLORREF Pixel(int x, int y) { return ::GetPixel(m_hMemory, x, y); }

    MYCDC context;
    CDC m_dc;
    CPen m_pens[MYCDC::PENS];
    CBrush m_handleBrush;
    CList<COLOR_SELPAL> m_palette;
    HDC m_hMemory = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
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
