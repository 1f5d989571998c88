#pragma once
// The flexible-split effect: copies of a shape, scaled to its X/Y size, turned about its centre, shrunk about
// it by the indent, tiled on the column and row spacings (every second column shifted along y, every second
// row along x). A stitch that crosses a copy's outline gets needle points there: type 0 at every crossing,
// 1 where it enters a copy, 2 where it leaves one, 3 at every crossing and in the middle of each piece inside.
#include "CPolyline.h"
#include "CTatamiStitcher.h"
#include "FILL_PARA_TEXTRUE.h"

class CFlexibleSplit
{
public:
    // Copies that reach the object's extent at most (fewer for a large shape: CLibraryItem::CopiesFor); closer
    // spacings are widened to stay under it.
    static constexpr int MAX_COPIES = 4000;
    // Needle points are at least this far apart (0.3 mm).
    static constexpr double MIN_NEEDLE_STEP = 3.0;

    // The copies cover the rectangle (the object's extent).
    CFlexibleSplit(const FILL_PARA_TEXTRUE& para, double dLeft, double dTop, double dRight, double dBottom);
    bool IsActive() const { return !m_copies.empty(); }
    const std::vector<std::vector<DPoint>>& Copies() const { return m_copies; }

    // The needle points the split puts between a and b, in order from a, at least MIN_NEEDLE_STEP from each other
    // and from a and b.
    std::vector<DPoint> Between(const DPoint& a, const DPoint& b) const;
    // Whether a point lies inside a copy.
    bool Covers(const DPoint& point) const;
    // Every stitch to a point that is not a jump split.
    std::vector<DPoint> Split(const std::vector<DPoint>& points) const;
    std::vector<FillStitch> Split(std::vector<FillStitch> stitches) const;

private:
    struct Bounds
    {
        double left, top, right, bottom;
    };

    // The shape's rings, flattened as fine as shows at the size its copies are placed at, and the scales that
    // bring it to its X/Y size.
    static std::vector<std::vector<DPoint>> Shape(const FILL_PARA_TEXTRUE& para, double& sx, double& sy);
    static Bounds BoxOf(const std::vector<std::vector<DPoint>>& rings);
    // The columns (or rows) either side of the middle whose copies, reaching dBeyond from their centres, still meet
    // a span of dSpan at steps of dStep; 0 for a step of 0.
    static int Reach(double dSpan, double dStep, double dBeyond);

    std::vector<std::vector<DPoint>> m_copies;  // closed rings
    std::vector<Bounds> m_bounds;
    int m_nType = 0;
};
