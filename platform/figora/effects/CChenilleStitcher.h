#pragma once
// Chenille, sewn as a machine without a chenille head sews it: rows of loop (moss) or chain stitches on closed
// rings inside a region's outline. Each ring is the outline moved in (mitred) by a distance, running clockwise
// as seen (direction 0) or counter-clockwise (1), every ring starting with a jump.
// - Loop (毛巾绣) row: a needle point every loop step along the ring, each followed by a loop out to the fill's
//   side of the ring, as tall as the loop step, and back.
// - Chain (链目绣) row: needle points every chain step along the ring; the ring is sewn twice, the first time
//   through a point a quarter of each link's length to the left of its middle, the second through one to its
//   right, so that each link closes into an eye.
// The chenille: the offset rows before the fill (each of the three whose kind is not 0, on the outline moved in
// by its value), the fill (loop rows on the rings a fill offset, two, three ... fill offsets in, while any is
// left) and the offset rows after it; kind 0 sews none of it. Steps are tenths of a millimetre, whole numbers
// 1-255 (0 takes the page's 2.0 and 3.0 mm); offsets are millimetres, the fill offset held to the page's 0.5-20 mm
// (0 takes 2.8 mm), row offsets to 0-20 mm.
#include "CTatamiStitcher.h"
#include "STITCH_EFFECT.h"

class CChenilleStitcher
{
public:
    enum Kind { BODY_ONLY = 0, CHENILLE_ONLY = 1, BOTH = 2 };
    enum Row { ROW_NONE = 0, ROW_LOOP = 1, ROW_CHAIN = 2 };
    enum { MAX_RINGS = 10000 };

    // The chenille of a region (outlines and holes, even-odd).
    static std::vector<FillStitch> Stitch(const std::vector<CPolyline>& region, const EFFECT_CHENILLE& record);
    // A step of the record in logical units.
    static double Step(double dTenths, double dDefaultMillimetres);

private:
    static void Rows(const std::vector<CPolyline>& region, const EFFECT_CHENILLE& record, int nKind, double dInset,
                     std::vector<FillStitch>& out);
    // Loops along ring, one of rings, towards their inside.
    static void Loops(const std::vector<CPolyline>& rings, const CPolyline& ring, double dStep,
                      std::vector<FillStitch>& out);
    static void Chain(const CPolyline& ring, double dStep, std::vector<FillStitch>& out);
    // The ring turned to run as the record's direction says, closed.
    static CPolyline Directed(const CPolyline& ring, bool bCounterClockwise);
};
