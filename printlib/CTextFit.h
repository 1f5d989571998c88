#pragma once
// How a rectangle's text is sized to its cell, and how it is wrapped when it does not fit on one line.
#include "ClassLib.h"
#include <vector>

class CTextFit
{
public:
    enum { LINE_HEIGHT = 12, MAX_FIT_LENGTH = 260 };

    // Unscaled cell width and height; nHeight and the margins come in as the font height and (5, 5) and go
    // out adjusted. True when the text fits on one line.
    static bool Fit(int nWidth, int nHeight, int nLength, int& nFontHeight, int& nMarginX, int& nMarginY);
    // The lines of a text that does not fit, at most as many as the cell has rows.
    static std::vector<CString> Wrap(const CString& text, int nWidth, int nHeight);
};
