#pragma once
// Mitred insets of a region worked out directly, for the many small steps of a contour fill: every edge moved
// inwards and every corner where its two moved edges meet, which is what a Clipper inset (COutlineOffset) gives
// while no edge shrinks away, no corner is sharper than the mitre limit squares, and no ring comes to meet itself
// or another. Where any of that would happen there is no answer here, and the caller insets with Clipper.
#include "CPolyline.h"

#include <optional>

class CMitreInset
{
public:
    // The region (closed rings, even-odd) moved inwards by dDistance, ring for ring, each running as Clipper's
    // would (outer rings with a positive area, holes with a negative one); nothing when the region's rings cross,
    // hold a point Clipper would leave out, or when its inset is not simply its rings moved in. One inset keeps its
    // working room for the next: a contour insets level after level.
    std::optional<std::vector<CPolyline>> Inset(const std::vector<CPolyline>& region, double dDistance);

private:
    struct Edge
    {
        size_t nRing;
        size_t nIndex;
        DPoint a, b;
        double dLeft, dRight;
    };

    // Whether any two edges of the rings (each without its closing point) meet, other than neighbours at the
    // point they share.
    bool Meet(const std::vector<std::vector<DPoint>>& rings);
    // Whether the segments share a point, touching counts (their boxes overlap).
    static bool Touch(const Edge& e, const Edge& f);
    // How many of the other rings (which meet none) enclose each ring.
    static std::vector<size_t> Depths(const std::vector<std::vector<DPoint>>& rings);
    // The ring moved dDistance to its left; nothing where an edge would shrink away or a corner is too sharp.
    std::optional<std::vector<DPoint>> MovedLeft(const std::vector<DPoint>& ring, double dDistance);

    std::vector<std::vector<DPoint>> m_rings;  // the region's rings without their closing points
    std::vector<DPoint> m_normals;
    std::vector<Edge> m_edges;
    std::vector<std::pair<double, size_t>> m_order;  // the edges' left ends
    std::vector<const Edge*> m_open;
};
