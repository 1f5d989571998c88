#pragma once
// A region's outline edges (rings by the even-odd rule) filed by horizontal strips, so that whether a point lies
// inside and whether a short stitch keeps inside are answered from the edges at its height, not the whole outline
// (a character at the point cap has tens of thousands of edges and asks thousands of times).
#include "CPolyline.h"

#include <vector>

class CRegionStrips
{
public:
    explicit CRegionStrips(const std::vector<std::vector<DPoint>>& region);

    // As PlaneGeometry's Inside and KeepsInside (no tolerance).
    bool Inside(const DPoint& point) const;
    bool KeepsInside(const DPoint& a, const DPoint& b) const;

private:
    struct Edge
    {
        DPoint a, b;
    };
    // The strips a height range touches, clamped to those there are.
    size_t StripOf(double y) const;

    std::vector<Edge> m_edges;
    double m_dTop = 0.0;
    double m_dHeight = 1.0;
    std::vector<std::vector<int>> m_strips;  // per strip, the edges whose height range touches it
    mutable std::vector<int> m_seen;         // per edge, the query that looked at it last
    mutable int m_nQuery = 0;
};
