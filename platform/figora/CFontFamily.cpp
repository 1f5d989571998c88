/*
 * Builds a font family's glyph outlines from the library: each character code is read, decoded
 * into closed rings, oriented by nesting, shifted into its own box and kept by code. The
 * constructor also tracks the tallest glyph, and Glyph looks characters up by code.
 */
#include "CFontFamily.h"

#include "CLibraryItem.h"
#include "CObjectHit.h"
#include "Libora.h"

#include <algorithm>
#include <cmath>

namespace
{
double SignedArea(const std::vector<DPoint>& ring)
{
    // Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 1, which is positive for
    // counter-clockwise order with y up.
    double dArea = 0.0;
    for (size_t i = 0, n = ring.size(); i < n; ++i)
        dArea += ring[i].x * ring[(i + 1) % n].y - ring[(i + 1) % n].x * ring[i].y;
    return dArea / 2.0;
}
}  // namespace

CFontFamily::CFontFamily(const std::wstring& strName)
{
    const CString strFamily(strName.c_str());
    CList<UINT> codes;
    if (GetFontsEnumFun_Export(strFamily, codes) < 0)
        return;
    for (POSITION pos = codes.GetHeadPosition(); pos != nullptr;)
    {
        const UINT nCode = codes.GetNext(pos);
        long nLength = 0;
        BYTE* pBuffer = nullptr;
        GlyphShape shape;
        if (ReadFontsFromLib_Export(strFamily, nCode, nLength, pBuffer) >= 0)
            shape = Character(pBuffer, nLength);
        // The buffer is freed whether or not the read or the decode worked; codes whose glyph
        // fails are skipped.
        delete[] pBuffer;
        if (!shape.bPresent)
            continue;
        double dTop = 0.0;
        // dTop is the glyph's highest point above its box bottom, never below 0.
        for (const std::vector<su_dPOINT>& contour : shape.contours)
            for (const su_dPOINT& p : contour)
                dTop = std::max(dTop, p.y);
        m_dTallest = std::max(m_dTallest, dTop);
        m_characters[nCode] = std::move(shape);
    }
}

GlyphShape CFontFamily::Glyph(wchar_t ch) const
{
    const auto found = m_characters.find(static_cast<UINT>(ch));
    return found != m_characters.end() ? found->second : GlyphShape();
}

GlyphShape CFontFamily::Character(const BYTE* pData, long nLength)
{
    GlyphShape shape;
    CLibraryItem item;
    if (!item.Decode(pData, nLength))
        return shape;
    std::vector<std::vector<DPoint>> rings;
    for (const CLibraryItem::Group& group : item.groups)
    {
        if (!group.bClosed)
            continue;
        std::vector<DPoint> ring = CPolyline::Flatten(group.points, true).Points();
        // A repeated closing point is dropped so each ring is an open list; rings with fewer than
        // three points or with zero area are discarded.
        if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y)
            ring.pop_back();
        if (ring.size() >= 3 && SignedArea(ring) != 0.0)
            rings.push_back(std::move(ring));
    }
    if (rings.empty())
        return shape;
    double dLeft = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (const std::vector<DPoint>& ring : rings)
        for (const DPoint& p : ring)
        {
            dLeft = std::min(dLeft, p.x);
            dRight = std::max(dRight, p.x);
            dBottom = std::max(dBottom, p.y);
        }
    for (size_t i = 0; i < rings.size(); ++i)
    {
        int nDepth = 0;
        for (size_t k = 0; k < rings.size(); ++k)
            nDepth += k != i && CObjectHit::Inside({rings[k]}, rings[i].front()) ? 1 : 0;
        std::vector<DPoint> ring = rings[i];
        // Rings are reversed so that even-depth ones have positive area and odd-depth ones
        // negative, measured before the y flip below.
        if ((SignedArea(ring) > 0.0) != (nDepth % 2 == 0))
            std::reverse(ring.begin(), ring.end());
        std::vector<su_dPOINT> contour;
        for (const DPoint& p : ring)
        {
            su_dPOINT point;
            point.x = p.x - dLeft;
            point.y = dBottom - p.y;  // up from the box's bottom
            contour.push_back(point);
        }
        shape.contours.push_back(std::move(contour));
    }
    shape.dAdvance = dRight - dLeft;
    shape.bPresent = true;
    return shape;
}
