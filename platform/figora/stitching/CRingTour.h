#pragma once
// The order a contour fill's rings are sewn in, so that no thread is carried across the fill. Rings of neighbouring
// levels, and rings of one level, that lie within 1.5 spacings of each other somewhere are neighbours; the rings
// hanging together with the outline form a tree, each ring reached from a neighbour by the fewest steps. The tour
// runs down the tree: each ring is entered by a step from its parent and sewn round; a ring with several rings
// beyond it steps into each but one of them where it first passes them, and comes back there after everything
// beyond, so it is sewn in pieces; the last (the one with the most ring length beyond it) it steps into once it is
// round, running on along itself to where that lies beside it. A hole's own rings beyond a ring in a single line
// are sewn from the hole outwards instead, after one move into the hole under them, ending beside where they were
// left, landing where the hole's outline comes in sight, so that it passes over no hole, and running on along that
// outline under the rings still to come to where they start. A part of the region that nothing joins is reached by
// a move, kept off sewn rings and off holes where it can be.
#include "CInsideWay.h"
#include "CPolyline.h"

#include <functional>

class CRingTour
{
public:
    // A piece of sewing: needle points along one ring, reached from where the sewing was by a step (or a move, when
    // it is long); bOver: a run along the way from where the sewing is, over stitches sewn or under those to come.
    struct Pass
    {
        int nRing = -1;
        std::vector<DPoint> points;
        bool bOver = false;
    };
    // The needle points of a whole ring from arc length dStart round to there again, the first repeated last; empty
    // when nothing more may be sewn.
    using Needles = std::function<std::vector<DPoint>(int nRing, double dStart)>;
    // How far along a ring its start moves on from the point the tour came to, for the nth ring started.
    using Drift = std::function<double(size_t n)>;

    // rings: closed, with their levels (0 the region's own outlines, each next level further in); ring 0 is the
    // outline, sewn first from its first point.
    CRingTour(std::vector<CPolyline> rings, std::vector<int> levels, double dSpacing);

    const CPolyline& Ring(int nRing) const { return m_rings[nRing]; }
    int Level(int nRing) const { return m_levels[nRing]; }
    std::vector<Pass> Passes(const Needles& needles, const Drift& drift) const;

private:
    struct Tree
    {
        std::vector<std::vector<int>> children;
        std::vector<double> weights;  // the ring lengths of each ring's subtree
    };
    // Joins the rings that lie side by side.
    void Link();
    // The cells the piece a-b passes, in order, in cells (returned).
    const std::vector<size_t>& PieceCells(const DPoint& a, const DPoint& b, std::vector<size_t>& cells) const;
    // How far p lies from the ring, when within the reach (else HUGE_VAL).
    double Near(const DPoint& p, int nRing) const;
    // The rings not yet sewn that hang together with the root, as a tree of fewest steps.
    Tree Span(int nRoot, const std::vector<char>& sewn) const;
    // The rings of the chain from nRing down the tree, when it is a single line ending at a hole's own ring.
    std::vector<int> HoleChain(int nRing, const Tree& tree) const;
    bool CrossesSewn(const DPoint& a, const DPoint& b, const std::vector<char>& sewn) const;
    static std::vector<std::vector<DPoint>> Outlines(const std::vector<CPolyline>& rings,
                                                     const std::vector<int>& levels);

    // Calls visit(ring, piece) for every ring piece filed in the cells round p.
    template <class Visit>
    void Around(const DPoint& p, Visit visit) const;

    std::vector<CPolyline> m_rings;
    std::vector<int> m_levels;
    CInsideWay m_region;  // the region's own outlines (level 0)
    double m_dReach;
    std::vector<std::vector<int>> m_neighbours;
    // The rings' pieces filed by the square cells (at least a reach wide) they pass: (ring, index of the piece's
    // first point), cell by cell from m_firsts[cell].
    double m_dCell = 1.0, m_dLeft = 0.0, m_dTop = 0.0;
    int m_nColumns = 0, m_nRows = 0;
    std::vector<size_t> m_firsts;
    std::vector<std::pair<int, int>> m_filed;
};
