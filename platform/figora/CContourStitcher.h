#pragma once
// Contour fill: running stitches along insets of the outer outline, one every spacing, from the outline
// inwards until the inset vanishes. Insets move each corner along its bisector (mitred); holes are not kept
// free by this fill. Ring k starts k x offset coefficient x stitch length along from its first point, plus a
// repeatable pseudo-random part of the stitch length up to the randomness; with the chord control on, stitches on
// curves end where their chord keeps within the chord height, never shorter than the chord control's length.
#include "CPolyline.h"
#include "CTatamiStitcher.h"

class CContourStitcher
{
public:
    enum { MAX_RINGS = 10000 };

    // Lengths in logical units.
    struct Setup
    {
        double dSpacing = 6.0;
        double dLength = 40.0;
        double dOffset = 0.0;  // coefficient of the stitch length
        double dRandom = 0.0;  // fraction of the stitch length
        bool bChord = false;
        double dChordLength = 8.0;
        double dChordHeight = 1.0;
        unsigned int nSeed = 0;
    };

    static std::vector<FillStitch> Stitch(const CPolyline& outline, const Setup& setup);
    // The outline moved inwards by dDistance; empty once it has turned inside out or shrunk to nothing.
    static std::vector<DPoint> Inset(const std::vector<DPoint>& ring, double dDistance);

private:
    // The needle points of one closed ring, starting dStart along it.
    static std::vector<DPoint> Ring(const std::vector<DPoint>& ring, double dStart, const Setup& setup);
    static double SignedArea(const std::vector<DPoint>& ring);
};
