#pragma once
// The motif fill of a region: copies of the motif outline on a grid of column and row spacing (every second
// row shifted along x, every second column along y), scaled by the density effect and turned by the firework
// effect, clipped to the region and sewn as runs. The copies are sewn in the sections their rows make in the
// region (CRowSections), row by row in alternating directions within a section, the sections joined by travel runs
// along the outline. Each copy's pieces start with a jump; the object's inside link rules those moves.
#include "CPolyline.h"
#include "CTatamiStitcher.h"
#include "STITCH_FILL.h"

class CRowSections;

class CMotifStitcher
{
public:
    // Copies per object at most (fewer for a large motif: CLibraryItem::CopiesFor); closer spacings are widened to
    // stay under it.
    static constexpr int MAX_COPIES = 4000;

    struct Copy
    {
        DPoint centre;
        double dRow = 0.0;  // the height of its row (the centres of every second column lie off it)
        double dScale = 1.0;
        double dTurn = 0.0;  // radians
    };

    // The copies' places, row by row (each row in sewing order).
    static std::vector<Copy> Layout(const std::vector<CPolyline>& region, const STITCH_MOTIF& motif);
    // Empty without a motif outline or a region; from the end of the sections nearest pFrom, when given.
    static std::vector<FillStitch> Region(const std::vector<CPolyline>& region, const STITCH_MOTIF& motif,
                                          double dRunLength, const DPoint* pFrom = nullptr);
    // A run line with a copy every column spacing (the first half a spacing in), its x axis along the line:
    // the run goes from the line to each of the copy's outlines at its point nearest the line, round it and
    // back. The copies' stitches keep within CLibraryItem::MAX_PLACED_POINTS together (closer spacings widened;
    // at least one copy). Without a motif outline the plain run.
    static std::vector<DPoint> Line(const CPolyline& line, const STITCH_MOTIF& motif, double dRunLength);

private:
    // One copy's run in its own frame (its point on the line at the origin, x along the line), the origin left
    // out; in longer steps than dRunLength where it would make more stitches than the budget.
    static std::vector<DPoint> CopyRun(const std::vector<CPolyline>& lines, const STITCH_MOTIF& motif,
                                       double dRunLength);
    // The same for a motif of nMotifPoints flattened points, which bound how many copies there are.
    static std::vector<Copy> Layout(const std::vector<CPolyline>& region, const STITCH_MOTIF& motif,
                                    size_t nMotifPoints);
    // The copies' stitches (empty for copies outside the region) in the order of the region's sections.
    static std::vector<FillStitch> InSections(const std::vector<CPolyline>& region, const std::vector<Copy>& copies,
                                              const std::vector<std::vector<FillStitch>>& sewn, double dRunLength,
                                              const DPoint* pFrom);
    // The piece of the rows each copy belongs to: the one holding its centre, else the nearest; -1 for none.
    static std::vector<int> PiecesOf(const CRowSections& sections, const std::vector<double>& rows,
                                     const std::vector<Copy>& copies);
};
