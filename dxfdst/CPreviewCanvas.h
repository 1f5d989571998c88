#pragma once
// A preview being drawn: a DIB section of the preview's size in a memory device context, copied into the
// caller's bitmap when the canvas closes. GDI draws into it; single pixels go straight into its bits.
#include "CPixelCanvas.h"
#include "ClassLib.h"

#include <memory>

class CPreviewCanvas
{
public:
    CPreviewCanvas();
    ~CPreviewCanvas();

    // Creates a cx x cy bitmap compatible with pDC inside the caller's empty bitmap object and the drawing
    // surface, filled with the preview background. False, with nothing created, when that cannot be.
    bool Open(CDC* pDC, int cx, int cy, CBitmap** ppBitmap);
    // Draws on with a solid one-pixel pen of this colour.
    void SelectPen(COLORREF colour);
    CDC& DC() { return m_dc; }
    // Sets one pixel in the pen's colour; call Sync first when GDI has drawn since the last pixel.
    void Pixel(int x, int y) { m_pixels->Pixel(x, y, m_penColour); }
    void Sync() { m_pixels->Sync(); }

private:
    CPreviewCanvas(const CPreviewCanvas&) = delete;
    CPreviewCanvas& operator=(const CPreviewCanvas&) = delete;

    std::unique_ptr<CPixelCanvas> m_pixels;
    CBitmap* m_pTarget;
    CDC m_dc;
    CPen m_pen;
    CPen* m_pOldPen;
    COLORREF m_penColour;
};
