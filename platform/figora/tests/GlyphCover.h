#pragma once
// How well a letter's stitches cover its glyph, measured against the system's own outline of the glyph
// (GetGlyphOutline, unhinted cubic pieces), filled by the non-zero rule on a fine grid: the share of the glyph's area
// lying within reach of a sewn stitch, and the share of the sewn stitches' length lying beyond reach of the glyph.
// The glyph is laid over the letter by the box of the letter's own outline. Logical units (0.1 mm), y down.
#include "CellRaster.h"
#include "STITCH_PT.h"
#include "su_dPOINT.h"

#include <string>
#include <vector>

class GlyphCover
{
public:
    struct Glyph
    {
        std::wstring strFace;
        bool bBold = false;
        wchar_t ch = 0;
    };
    struct Cover
    {
        double dCovered = 0.0;  // of the glyph's area
        double dOff = 0.0;      // of the sewn length
    };

    // contours: the letter's outline as the engine laid it out (its box places the glyph).
    GlyphCover(const Glyph& glyph, const std::vector<std::vector<su_dPOINT>>& contours);

    bool IsValid() const { return !m_raster.IsEmpty(); }
    Cover Measure(const std::vector<STITCH_PT>& stitches, double dReach) const;

private:
    // The glyph's contours in em units, y up, flattened.
    static std::vector<std::vector<DPoint>> Outline(const Glyph& glyph);

    CellRaster m_raster;  // on the glyph by the non-zero rule
};
