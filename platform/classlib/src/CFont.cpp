/*
 * Creates GDI fonts, either from a LOGFONT or from separate attributes. Each creator returns the
 * result of AttachCreated on the new handle.
 */
#include "CFont.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont::CFont() {}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    // A null description returns FALSE without calling GDI.
    if (lpLogFont == nullptr)
        return FALSE;
    return AttachCreated(::CreateFontIndirectW(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    return AttachCreated(::CreateFontW(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                       cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality,
                                       nPitchAndFamily, lpszFacename));
}
