#pragma once
// The font of a template rectangle or text, in template units.
#include "ClassLib.h"

struct TOOL_FONT
{
    int nHeight = 15;
    int nEscapement = 0;     // tenths of a degree
    int nWidth = 7;
    int nWeight = 400;
    BYTE byItalic = 0;
    BYTE byUnderline = 0;
    BYTE byStrikeOut = 0;
    CString strFace = L"Arail";
    COLORREF crText = 0;

    bool operator==(const TOOL_FONT& other) const
    {
        return nHeight == other.nHeight && nEscapement == other.nEscapement && nWidth == other.nWidth &&
               nWeight == other.nWeight && byItalic == other.byItalic && byUnderline == other.byUnderline &&
               byStrikeOut == other.byStrikeOut && strFace == other.strFace && crText == other.crText;
    }
};
