#pragma once
// Pictures of what windows show, to set side by side.
#include <windows.h>

#include <vector>

// What the window shows in a rectangle of its client area, row by row, read from its device context as it stands
// (nothing is repainted first).
std::vector<COLORREF> ShownPixels(HWND hWnd, const RECT& rect);
// The window painted afresh, over a colour that anything its paint leaves out would show, then read as above.
std::vector<COLORREF> FreshPixels(HWND hWnd, const RECT& rect);
// The pixels that differ between two pictures of one rectangle (all of them when the sizes differ).
size_t DifferingPixels(const std::vector<COLORREF>& first, const std::vector<COLORREF>& second);
// The smallest rectangle holding every pixel of the colour in a picture of nWidth pixels a row (its own
// coordinates, right and bottom excluded); empty when none has it.
RECT PixelsBox(const std::vector<COLORREF>& pixels, int nWidth, COLORREF crColor);
