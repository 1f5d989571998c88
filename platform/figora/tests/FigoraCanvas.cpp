/*
 * Creates a SIDE-square bitmap compatible with the screen, selects it into a memory DC wrapped as
 * a CDC, and points the context's painting target, client area, colours, pens, brushes and palette
 * at it. The destructor clears those pointers from the context before putting the old bitmap back
 * and freeing the bitmap and the DC.
 */
#include "FigoraCanvas.h"

FigoraCanvas::FigoraCanvas(MYCDC& context) : m_context(context)
{
    HDC hScreen = ::GetDC(nullptr);
    m_hMemory = ::CreateCompatibleDC(hScreen);
    m_hBitmap = ::CreateCompatibleBitmap(hScreen, SIDE, SIDE);
    ::ReleaseDC(nullptr, hScreen);
    m_hOld = ::SelectObject(m_hMemory, m_hBitmap);
    m_dc.Attach(m_hMemory);

    context.pDC = &m_dc;
    context.rcClient = RECT{0, 0, SIDE, SIDE};
    context.dZoom = 1.0;
    context.crColor[0] = BACKGROUND;
    context.crColor[1] = OUTLINE;
    context.crColor[3] = CONTROL;
    for (int i = 0; i < 9; ++i)
        context.DisplaySwitch(i) = 1;
    context.DisplaySwitch(5) = 0;  // no grid
    for (int i = 0; i < MYCDC::PENS; ++i)
    {
        pens[i].CreatePen(PS_SOLID, 1, OUTLINE);
        context.pPen[i] = &pens[i];
    }
    handleBrush.CreateSolidBrush(CONTROL ^ BACKGROUND);  // XOR onto the background gives the control colour
    context.pPen[7] = &handleBrush;
    nodeBrush.CreateSolidBrush(OUTLINE ^ BACKGROUND);
    context.pPen[9] = &nodeBrush;
    m_palette.AddTail(COLOR_SELPAL{0, GetRValue(THREAD), GetGValue(THREAD), GetBValue(THREAD), 0.3, 0, 0});
    context.pSelPalList = &m_palette;
}

FigoraCanvas::~FigoraCanvas()
{
    m_context.pSelPalList = nullptr;
    m_context.pDC = nullptr;
    for (CGdiObject*& pPen : m_context.pPen)
        pPen = nullptr;
    // The CDC lets go of the handle before DeleteDC, so that its destructor does not free the
    // handle a second time.
    m_dc.Detach();
    ::SelectObject(m_hMemory, m_hOld);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(m_hMemory);
}

void FigoraCanvas::Wipe() const
{
    const RECT all = {0, 0, SIDE, SIDE};
    ::FillRect(m_hMemory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
}
