#pragma once
// Paints the design into a memory bitmap of the client size and copies it to the target device context, with
// the engine's own mapping (device = (logical - ptOrigin) x dZoom), so prepared and unprepared contexts paint
// alike. Display switches (1-based as the options name them): 3 jumps, 4 stitches, 5 outlines, 6 grid.
#include "CFigoraEngine.h"

#include <windows.h>

class CDesignPainter
{
public:
    enum { HANDLE_HALF = 3, GRID_MIN_PIXELS = 4 };
    enum Pen
    {
        PEN_OUTLINE = 0,
        PEN_SELECTED = 4,
        PEN_SELECTION_BOX = 5,
        PEN_HANDLE = 6,
        BRUSH_HANDLE = 7
    };
    enum Colour
    {
        COLOUR_BACKGROUND = 0,
        COLOUR_OUTLINE = 1,
        COLOUR_SELECTED = 2,
        COLOUR_CONTROL = 3
    };

    CDesignPainter(MYCDC& context, const CFigoraEngine& engine) : m_context(context), m_engine(engine) {}

    // False when the context has no usable target or client rectangle.
    bool Paint();

private:
    POINT ToDevice(double x, double y) const;
    bool Switch(int nOneBased) const { return m_context.DisplaySwitch(nOneBased - 1) != 0; }
    HGDIOBJ Tool(int nIndex) const;
    void Grid(HDC hDC) const;
    void Outline(HDC hDC, const CDesignObject& object, HGDIOBJ hPen) const;
    void Stitches(HDC hDC, const CDesignObject& object) const;
    void Selection(HDC hDC) const;
    void Handles(HDC hDC, const RECT& box) const;
    void PaintAll(HDC hDC) const;

    MYCDC& m_context;
    const CFigoraEngine& m_engine;
};
