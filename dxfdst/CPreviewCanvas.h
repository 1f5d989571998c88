#pragma once
// A preview bitmap being drawn: the caller's bitmap selected into a memory device context.
#include "ClassLib.h"

class CPreviewCanvas
{
public:
    CPreviewCanvas();
    ~CPreviewCanvas();

    // Creates a cx x cy bitmap compatible with pDC inside the caller's empty bitmap object, selects
    // it and fills it with the preview background. False, with nothing created, when that cannot be.
    bool Open(CDC* pDC, int cx, int cy, CBitmap** ppBitmap);
    // Draws on with a solid one-pixel pen of this colour.
    void SelectPen(COLORREF colour);
    CDC& DC() { return m_dc; }

private:
    CPreviewCanvas(const CPreviewCanvas&) = delete;
    CPreviewCanvas& operator=(const CPreviewCanvas&) = delete;

    CDC m_dc;
    CBitmap* m_pOldBitmap;
    CPen m_pen;
    CPen* m_pOldPen;
    COLORREF m_penColour;
};
