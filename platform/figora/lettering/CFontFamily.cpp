/*
 * Reads every character code of a named store family, decodes each item and keeps only its closed
 * groups as flattened rings with their bounding box, tracking the tallest box height. Glyph and
 * Character build a GlyphShape from those rings when asked. The rings' nesting is counted at that
 * point, and each ring's winding is set from its depth. Coordinates are then moved so the box's
 * left-bottom corner is the origin, with y pointing up.
 */
#include "CFontFamily.h"

#include "CLibraryItem.h"
#include "Libora.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Shoelace sum: its sign gives the ring's winding, and zero marks a ring that encloses nothing.
double SignedArea(const std::vector<DPoint>& ring)
{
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
        CLibraryItem item;
        Rings rings;
        // The checks short-circuit, so a failed read skips decoding and a failed decode skips ring
        // building. The buffer is freed in every case before the result is checked.
        const bool bRead = ReadFontsFromLib_Export(strFamily, nCode, nLength, pBuffer) >= 0 &&
                           item.Decode(pBuffer, nLength) && RingsOf(item, rings);
        delete[] pBuffer;
        if (!bRead)
            continue;
        m_dTallest = std::max(m_dTallest, rings.dBottom - rings.dTop);
        m_characters[nCode] = std::move(rings);
    }
}

GlyphShape CFontFamily::Glyph(wchar_t ch) const
{
    const auto found = m_characters.find(static_cast<UINT>(ch));
    return found != m_characters.end() ? Shape(found->second) : GlyphShape();
}

GlyphShape CFontFamily::Character(const BYTE* pData, long nLength)
{
    CLibraryItem item;
    Rings rings;
    return item.Decode(pData, nLength) && RingsOf(item, rings) ? Shape(rings) : GlyphShape();
}

std::vector<CPolyline> CFontFamily::Outlines(const CLibraryItem& item)
{
    std::vector<CLibraryItem::Group> closed;
    for (const CLibraryItem::Group& group : item.groups)
        if (group.bClosed)
            closed.push_back(group);
    double dLeft = 0.0, dTop = 0.0, dRight = 0.0, dBottom = 0.0;
    if (!CLibraryItem::StoredBounds(closed, dLeft, dTop, dRight, dBottom))
        return {};
    const double dExtent = std::max(dRight - dLeft, dBottom - dTop);
    // An item more than FINEST_EXTENT across gets a factor below 1, for example 0.5 for an item
    // 4000 units across. Smaller items keep 1.0.
    return CLibraryItem::Outlines(closed, dExtent > FINEST_EXTENT ? FINEST_EXTENT / dExtent : 1.0);
}

bool CFontFamily::RingsOf(const CLibraryItem& item, Rings& rings)
{
    for (const CPolyline& outline : Outlines(item))
    {
        std::vector<DPoint> ring = outline.Points();
        // A ring stored closed repeats its first point at the end, so a square stored as five
        // points becomes four.
        if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y)
            ring.pop_back();
        // Rings with fewer than three points or with zero area are dropped, and a character left
        // with none is missing.
        if (ring.size() >= 3 && SignedArea(ring) != 0.0)
            rings.rings.push_back(std::move(ring));
    }
    if (rings.rings.empty())
        return false;
    rings.dLeft = rings.dTop = HUGE_VAL;
    rings.dRight = rings.dBottom = -HUGE_VAL;
    for (const std::vector<DPoint>& ring : rings.rings)
        for (const DPoint& p : ring)
        {
            rings.dLeft = std::min(rings.dLeft, p.x);
            rings.dRight = std::max(rings.dRight, p.x);
            rings.dTop = std::min(rings.dTop, p.y);
            rings.dBottom = std::max(rings.dBottom, p.y);
        }
    return true;
}

GlyphShape CFontFamily::Shape(const Rings& rings)
{
    GlyphShape shape;
    const std::vector<std::vector<DPoint>>& all = rings.rings;
    for (size_t i = 0; i < all.size(); ++i)
    {
        int nDepth = 0;
        // Depth counts the other rings containing this ring's first point: 0 for an outer ring, 1
        // for a hole, 2 for an island inside a hole.
        for (size_t k = 0; k < all.size(); ++k)
            nDepth += k != i && Inside({all[k]}, all[i].front()) ? 1 : 0;
        std::vector<DPoint> ring = all[i];
        // Rings at even depth are made positive in signed area and rings at odd depth negative, so
        // each hole winds opposite to the ring around it.
        if ((SignedArea(ring) > 0.0) != (nDepth % 2 == 0))
            std::reverse(ring.begin(), ring.end());
        std::vector<su_dPOINT> contour;
        for (const DPoint& p : ring)
        {
            su_dPOINT point;
            point.x = p.x - rings.dLeft;
            point.y = rings.dBottom - p.y;  // up from the box's bottom
            contour.push_back(point);
        }
        shape.contours.push_back(std::move(contour));
    }
    shape.dAdvance = rings.dRight - rings.dLeft;
    shape.bPresent = true;
    return shape;
}
