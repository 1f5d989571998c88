#pragma once
// How well a letter's stitches cover its glyph, measured against the system's own outline of the glyph
// (GetGlyphOutline, unhinted cubic pieces), filled by the non-zero rule on a fine grid: the share of the glyph's area
// lying within reach of a sewn stitch, and the share of the sewn stitches' length lying beyond reach of the glyph.
// The glyph is laid over the letter by the box of the letter's own outline. Logical units (0.1 mm), y down.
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

    bool IsValid() const { return !m_inside.empty(); }
    Cover Measure(const std::vector<STITCH_PT>& stitches, double dReach) const;

private:
    // The glyph's contours in em units, y up, flattened.
    static std::vector<std::vector<std::pair<double, double>>> Outline(const Glyph& glyph);
    // Squared distances (in cells) of every cell to the nearest set one.
    std::vector<double> Distances(const std::vector<char>& set) const;
    size_t Index(double x, double y, bool& bIn) const;

    double m_dLeft = 0.0, m_dTop = 0.0, m_dCell = 1.0;
    int m_nWidth = 0, m_nHeight = 0;
    std::vector<char> m_inside;  // per cell: its centre lies inside the glyph
};
