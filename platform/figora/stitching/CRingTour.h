#pragma once
// The order a contour fill's rings are sewn in, so that each leads to the next by a short step. The rings are the
// nodes of a graph whose edges join rings of neighbouring levels that lie side by side (within 1.5 spacings
// somewhere). After the outline the tour goes on to a ring beside the one just sewn, or beside a sewn ring next to
// it (the way running along that ring, over its own stitches): first rings with no ring inside them (the last
// slivers of a level, left behind otherwise), then a ring that leads on to at most one more ring still to sew,
// while all that is left hangs together. When there is none it moves to an end of what is left (a ring beside at
// most one ring still to sew): a hole's own ring first, so that its rings are sewn outwards from it, then one away
// from the sewn rings while what is left falls apart, so that the sewing comes back towards them; the nearest, a
// move counting ten times its length against a run along the ring just sewn to where the move leaves it, and a
// hundred times over sewn rings. So a ring with a hole is sewn outline rings inwards and the hole's outwards from
// where they meet, and a B outline rings inwards, then each counter's rings from the counter out (one move each).
#include "CPolyline.h"

class CRingTour
{
public:
    struct Step
    {
        int nRing = -1;
        DPoint to;        // the ring's point to start near
        int nAlong = -1;  // the sewn ring the way runs along first, or -1
        DPoint leave;     // where the way leaves that ring: a step or a move on from there to the ring
    };

    // rings: closed, with their levels (0 the region's own outlines, each next level a spacing further in); ring
    // 0 is the outline.
    CRingTour(std::vector<CPolyline> rings, std::vector<int> levels, double dSpacing);

    size_t Count() const { return m_rings.size(); }
    const CPolyline& Ring(int nRing) const { return m_rings[nRing]; }
    // The next ring, the sewing being at at; the first is the outline.
    Step Next(const DPoint& at);
    // The way from at along the step's sewn ring to where it leaves it, both included.
    std::vector<DPoint> Way(const Step& step, const DPoint& at) const;

private:
    // Joins the rings of neighbouring levels that lie side by side.
    void Link();
    // The unsewn rings beside a ring, those with no ring inside them left out (they never divide what is left).
    int Open(int nRing) const;
    bool HasInner(int nRing) const;
    // How many pieces the rings still to sew make.
    int Parts() const;
    // The cheapest way from at along a sewn ring and on to ring nTo (a step longer than the reach counting as a
    // move): its cost, where it leaves the ring and where it reaches nTo.
    double Along(int nRing, const DPoint& at, int nTo, DPoint& leave, DPoint& to) const;
    Step Move(const DPoint& at, int nParts) const;
    bool CrossesSewn(const DPoint& a, const DPoint& b) const;
    // How many times its length a move between two points counts.
    double Penalty(const DPoint& a, const DPoint& b) const;

    std::vector<CPolyline> m_rings;
    std::vector<int> m_levels;
    double m_dReach;
    std::vector<std::vector<int>> m_neighbours;
    std::vector<bool> m_sewn;
    int m_nCurrent = -1;
};
