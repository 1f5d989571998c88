/*
 * Wraps an HFONT in a CGdiObject: CreateFontIndirect or CreateFont makes the font, and the base
 * class's m_hObject holds it for the HFONT conversion and GetLogFont.
 */
#pragma once
#include "CGdiObject.h"

class CLASSLIB_API CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    CFont();

    static CFont* PASCAL FromHandle(HFONT hFont) { return static_cast<CFont*>(CGdiObject::FromHandle(hFont)); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    /* Returns what GetObject returns for the held handle, asking for exactly one LOGFONT. */
    int GetLogFont(LOGFONT* pLogFont) const { return GetObject(sizeof(LOGFONT), pLogFont); }
};
