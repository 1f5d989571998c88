#pragma once
// A TrueType face of the system, read through GDI at a fixed em size: glyph outlines with their advances, and the
// underline. A face counts as present when the system lists it or the Wine prefix maps the name to another face
// (the Chinese names); anything else would be GDI's silent fallback face, which changes the stitches.
#include "CPolyline.h"
#include "su_dPOINT.h"

#include <windows.h>

#include <string>
#include <vector>

struct GlyphShape
{
    // Closed contours in em units, y up from the baseline; a Bezier piece starts at a point of Bezier kind and
    // takes the next two points as controls, the last piece closing back to the first point.
    std::vector<std::vector<su_dPOINT>> contours;
    double dAdvance = 0.0;  // the cell increment
    bool bPresent = false;  // the face has the character
};

class CTrueTypeFace
{
public:
    enum { EM = 1024 };

    CTrueTypeFace(const std::wstring& strName, bool bBold, bool bItalic);
    ~CTrueTypeFace();
    CTrueTypeFace(const CTrueTypeFace&) = delete;
    CTrueTypeFace& operator=(const CTrueTypeFace&) = delete;

    bool Exists() const { return m_bExists; }
    GlyphShape Glyph(wchar_t ch) const;
    // The underline below the baseline (positive downwards) and its thickness, em units.
    double UnderlineOffset() const { return m_dUnderlineOffset; }
    double UnderlineThickness() const { return m_dUnderlineThickness; }

    static bool IsInstalled(const std::wstring& strName);
    // Decodes a GGO_NATIVE buffer; false when a count runs past the bytes GDI returned.
    static bool Decode(const BYTE* pBytes, DWORD nBytes, std::vector<std::vector<su_dPOINT>>& contours);

private:
    static bool IsListed(const std::wstring& strName);
    static bool IsMapped(const std::wstring& strName);

    HDC m_hDC = nullptr;
    HFONT m_hFont = nullptr;
    HGDIOBJ m_hOld = nullptr;
    bool m_bExists = false;
    double m_dUnderlineOffset = 0.0;
    double m_dUnderlineThickness = 0.0;
};
