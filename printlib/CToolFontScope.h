#pragma once
// Selects a GB2312 font of the given device size for one draw, sets the text colour, and restores the font.
#include "TOOL_FONT.h"

class CToolFontScope
{
public:
    CToolFontScope(CDC* pDC, const TOOL_FONT& font, int nHeight, int nWidth);
    ~CToolFontScope();
    CToolFontScope(const CToolFontScope&) = delete;
    CToolFontScope& operator=(const CToolFontScope&) = delete;

private:
    CDC* m_pDC;
    CFont m_font;
    CFont* m_pOldFont;
};
