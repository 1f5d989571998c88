#pragma once
// A memory device context of SIDE x SIDE pixels as a design context's painting target: zoom 1 at the origin,
// every display switch on but the grid, plain pens in the outline colour, the handle brush whose XOR onto the
// background gives the control-point colour, and a one-thread palette. Detaches from the context on destruction.
#include "ClassLib.h"
#include "MYCDC.h"

class FigoraCanvas
{
public:
    enum { SIDE = 200 };
    static constexpr COLORREF BACKGROUND = RGB(10, 20, 30);
    static constexpr COLORREF THREAD = RGB(200, 30, 40);
    static constexpr COLORREF CONTROL = RGB(0, 128, 255);
    static constexpr COLORREF OUTLINE = RGB(0, 255, 0);

    explicit FigoraCanvas(MYCDC& context);
    ~FigoraCanvas();
    FigoraCanvas(const FigoraCanvas&) = delete;
    FigoraCanvas& operator=(const FigoraCanvas&) = delete;

    HDC Handle() const { return m_hMemory; }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_hMemory, x, y); }
    // Paints the whole canvas white, so that what a call paints shows.
    void Wipe() const;

    CPen pens[MYCDC::PENS];
    CBrush handleBrush;
    CBrush nodeBrush;

private:
    MYCDC& m_context;
    CDC m_dc;
    CList<COLOR_SELPAL> m_palette;
    HDC m_hMemory = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
};
