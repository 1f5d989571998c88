/*
 * Builds the font from the template font's style fields but with a caller-given device height and
 * width, and keeps it selected while the scope lives.
 */
#include "CToolFontScope.h"

namespace
{
const BYTE kCharSetGb2312 = 134;
const BYTE kModernDefaultPitch = 48;
}

CToolFontScope::CToolFontScope(CDC* pDC, const TOOL_FONT& font, int nHeight, int nWidth) : m_pDC(pDC)
{
    m_font.CreateFont(nHeight, nWidth, font.nEscapement, 0, font.nWeight, font.byItalic, font.byUnderline,
                      font.byStrikeOut, kCharSetGb2312, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      kModernDefaultPitch, font.strFace);
    m_pOldFont = m_pDC->SelectObject(&m_font);
    m_pDC->SetTextColor(font.crText);
}

// Only the font is restored; the text colour stays set.
CToolFontScope::~CToolFontScope()
{
    if (m_pOldFont != nullptr)
        m_pDC->SelectObject(m_pOldFont);
}
