#pragma once
// A window the engine paints the design into, as the view does: the pictures are what a user sees. Needle points,
// links, stitches and outlines are shown, the thread dark blue on white; the pictures go where the test support's
// screenshots go.
#include "ClassLib.h"
#include "Figora.h"

#include <string>

class PaintedView
{
public:
    PaintedView(MYCDC& context, int nSide);
    ~PaintedView();
    PaintedView(const PaintedView&) = delete;
    PaintedView& operator=(const PaintedView&) = delete;

    // The part of the design from (left, top), dZoom pixels a logical unit, as a picture of the name.
    void Picture(double left, double top, double dZoom, const std::wstring& strName);

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

    MYCDC& m_context;
    HWND m_hWnd = nullptr;
    CList<COLOR_SELPAL> m_palette;
};
