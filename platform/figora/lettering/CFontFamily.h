#pragma once
// An embroidery-font family of the store, read and decoded once for one layout. Each character is the closed
// groups of its library item, curves flattened, its box standing on the baseline at x 0 (y up), the box width its
// advance. Its outlines alternate direction with their nesting, so that a group inside another is a hole, as the
// character's own fill sews it; the nesting is worked out only for the characters a layout asks for. Open groups
// are no part of a letter. A character that cannot be read or decoded (CLibraryItem's caps included), or has no
// closed group, is missing; so is every character of a family the store does not have.
#include "CPolyline.h"
#include "CTrueTypeFace.h"

#include <map>
#include <string>

class CLibraryItem;

class CFontFamily
{
public:
    explicit CFontFamily(const std::wstring& strName);

    // The height of the family's tallest character; 0 when no character has one.
    double Tallest() const { return m_dTallest; }
    GlyphShape Glyph(wchar_t ch) const;
    // A character from the bytes of its library item; not present when damaged or without a closed group.
    static GlyphShape Character(const BYTE* pData, long nLength);

private:
    // A character's closed groups as rings, and their box.
    struct Rings
    {
        std::vector<std::vector<DPoint>> rings;
        double dLeft = 0.0, dRight = 0.0, dTop = 0.0, dBottom = 0.0;
    };
    // A character's closed groups flattened as finely as they show at FINEST_EXTENT logical units across (curves in
    // steps of 0.05 mm there, within the library items' budget), whatever size they are stored at.
    static std::vector<CPolyline> Outlines(const CLibraryItem& item);
    // False without a ring.
    static bool RingsOf(const CLibraryItem& item, Rings& rings);

    static constexpr double FINEST_EXTENT = 2000.0;  // 200 mm
    static GlyphShape Shape(const Rings& rings);

    std::map<UINT, Rings> m_characters;
    double m_dTallest = 0.0;
};
