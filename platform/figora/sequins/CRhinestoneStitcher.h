#pragma once
// Rhinestones: along a path at the repeat list's spacings (as sequin drops, with the same fill modes), or over a
// region on a square grid at the first scheme's spacing, rows alternating, keeping only stones whose circle lies
// wholly inside. Each stone is a stitch reached by a jump, with small 10 and its scheme's number; the first opens
// with big 18, the last closes with big 19. Lengths in logical units (0.1 mm).
#include "CSequinStitcher.h"

class CRhinestoneStitcher
{
public:
    enum { MAX_STONES = 100000 };  // per object

    static std::vector<STITCH_PT> AlongPath(const CPolyline& path, const FILL_PARA_RHINESTONE& record,
                                            const SequinForms& forms);
    // The first outline is the region, the others its holes.
    static std::vector<STITCH_PT> Inside(const std::vector<CPolyline>& region, const FILL_PARA_RHINESTONE& record,
                                         const SequinForms& forms);

private:
    static std::vector<const RHINESTONE_SCHEME*> Schemes(const FILL_PARA_RHINESTONE& record, const SequinForms& forms);
    static double Spacing(const RHINESTONE_SCHEME& scheme);
    static void Stone(const DPoint& at, const RHINESTONE_SCHEME& scheme, std::vector<STITCH_PT>& out);
    // The circle lies inside the region (even-odd over all outlines) and crosses none of its edges.
    static bool Inside(const std::vector<CPolyline>& region, const DPoint& centre, double dRadius);
};
