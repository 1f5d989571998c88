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

#include <cmath>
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
    // A box round points, in single precision (many are kept).
    struct Box
    {
        float fLeft = HUGE_VALF, fTop = HUGE_VALF, fRight = -HUGE_VALF, fBottom = -HUGE_VALF;
        // The box round the points from pFirst to before pEnd.
        static Box Of(const DPoint* pFirst, const DPoint* pEnd);
        void Widen(const Box& other);
        // Whether the other box comes within dDistance of this one.
        bool Near(const Box& other, double dDistance) const;
        // How far p lies from the box, less a rounding: no point in the box lies nearer.
        double Gap(const DPoint& p) const;
    };
    // Joins the rings that lie side by side.
    void Link();
    // Boxes the rings' pieces in trees and lays the cells over them; false when there is nothing to box.
    bool BoxPieces();
    // Calls visit(leaf) for the leaves of the ring's tree reached going down through the boxes no farther by
    // measure(box) than the limit (which visit may lower), nearer boxes first; returns the least measure of the
    // boxes passed over (HUGE_VAL for none).
    template <class Measure, class Visit>
    double Walk(int nRing, Measure measure, const double& dLimit, Visit visit) const;
    // Calls visit(index, first point, second point) for each piece of the ring's leaf.
    template <class Visit>
    void LeafPieces(int nRing, size_t nLeaf, Visit visit) const;
    // A ring looked for from the samples of another: its pieces near the sample it was last looked at from, the
    // others lying far enough for the samples up to nUntil not to reach them.
    struct Watch
    {
        int nRing = -1;
        int nUntil = -1;
        std::vector<size_t> pieces;
    };
    // Looks at the watched ring from p, the kth sample of a ring sampled every dStep.
    void Look(const DPoint& p, int k, double dStep, Watch& watch) const;
    // Whether the watched ring lies within the reach of p.
    bool Reaches(const DPoint& p, const Watch& watch) const;
    std::vector<Box> Boxes() const;
    // The rings of each level, by their boxes' left sides.
    std::vector<std::vector<int>> ByLevel(const std::vector<Box>& boxes) const;
    // The rings of the levels beside the ring's and its own, not stamped as known to it, whose boxes come within
    // the reach of its box.
    void Unknown(int nRing, const std::vector<Box>& boxes, const std::vector<std::vector<int>>& levels,
                 const std::vector<int>& stamps, std::vector<int>& unknown) const;
    // Rings that one sample finds are taken in a fixed order, which the tour's tree follows: by the first of the
    // cells round the sample (a reach wide, row by row, 0 to 8) that a piece of theirs within the reach passes,
    // then by ring.
    int FirstCell(const DPoint& p, int nRing) const;
    // The cells the piece a-b passes (some more than once), in cells (returned).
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

    std::vector<CPolyline> m_rings;
    std::vector<int> m_levels;
    CInsideWay m_region;  // the region's own outlines (level 0)
    double m_dReach;
    std::vector<std::vector<int>> m_neighbours;
    // Each ring's tree of boxes from m_boxes[m_firstBoxes[ring]] on: leaves of a few pieces along the ring, each
    // level above boxing two of the level below, up to the ring's box.
    std::vector<Box> m_boxes;
    std::vector<size_t> m_firstBoxes;
    // Square cells at least a reach wide from (m_dLeft, m_dTop) over all the rings.
    double m_dCell = 1.0, m_dLeft = 0.0, m_dTop = 0.0;
    int m_nColumns = 0, m_nRows = 0;
};
