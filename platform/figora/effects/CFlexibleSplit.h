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
    // Copies at most (fewer for a large shape: CLibraryItem::CopiesFor); closer spacings are widened to stay under it.
    static constexpr int MAX_COPIES = 4000;

    // The copies cover the rectangle (the object's extent).
    CFlexibleSplit(const FILL_PARA_TEXTRUE& para, double dLeft, double dTop, double dRight, double dBottom);
    bool IsActive() const { return !m_copies.empty(); }
    const std::vector<std::vector<DPoint>>& Copies() const { return m_copies; }

    // The needle points the split puts between a and b, in order from a.
    std::vector<DPoint> Between(const DPoint& a, const DPoint& b) const;
    // Whether a point lies inside a copy.
    bool Covers(const DPoint& point) const;
    // Every stitch to a point that is not a jump split.
    std::vector<DPoint> Split(const std::vector<DPoint>& points) const;
    std::vector<FillStitch> Split(const std::vector<FillStitch>& stitches) const;

private:
    struct Bounds
    {
        double left, top, right, bottom;
    };
    std::vector<std::vector<DPoint>> m_copies;  // closed rings
    std::vector<Bounds> m_bounds;
    int m_nType = 0;
};
