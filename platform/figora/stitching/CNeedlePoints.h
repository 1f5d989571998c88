#pragma once
// The needle points sewn so far, found by place, so that each new one keeps its distance: a point fits where it
// has no other within the spacing, or one that has none other itself, so that no more than two penetrations ever
// share a spot. Points are filed by cells twice the spacing wide in a table of their own (a text of thousands of
// letters asks for every one of its needle points).
#include "CPolyline.h"

#include <vector>

class CNeedlePoints
{
public:
    static constexpr double SPACING = 3.0;  // logical units: needle points closer than 0.3 mm share a spot
    // A needle point that crowds others is moved in steps of 0.05 mm, at most 1 mm.
    static constexpr double MOVE_STEP = 0.5;
    static constexpr double MOST_MOVE = 10.0;
    // Needle points kept apart are kept this much more than the spacing apart, so that one moved just the spacing
    // away stays clear of the other.
    static constexpr double CLEAR = 0.01;

    explicit CNeedlePoints(double dSpacing) : m_dSpacing(dSpacing) {}

    double Spacing() const { return m_dSpacing; }
    bool Fits(const DPoint& p) const;
    // The points closer to p than the spacing with no other near them, each a hole that takes a second penetration:
    // their indices, nearest first (lone is cleared first).
    void Lone(const DPoint& p, std::vector<int>& lone) const;
    const DPoint& At(int k) const { return m_points[k]; }
    // Whether no point lies within the spacing of p.
    bool IsClear(const DPoint& p) const;
    void Add(const DPoint& p);
    // Adds p where it fits (asking once for both); whether it did.
    bool AddIfFits(const DPoint& p);
    // Adds p, its neighbours counted only once a point near it is asked about, as long as none has been: the many
    // needle points a fill files round the few that give way cost no look at theirs.
    void AddUncounted(const DPoint& p);
    // Room for nPoints more points, so that filing them copies none, and in the table for nCells more cells.
    void Reserve(size_t nPoints, size_t nCells);

private:
    // A cell's key, from its column and row as unsigned values (a negative one shifted would be undefined).
    static unsigned long long Key(long long i, long long j);
    long long CellOf(double dValue) const;
    // The slot of a cell's key in the table: where it is, or the empty one (no last point) where it would go.
    size_t Slot(unsigned long long nKey) const;
    // visit(i) for every point closer to p than the spacing, while it says to go on.
    template <class TVisit>
    void ForNear(const DPoint& p, TVisit visit) const;
    // Whether p fits; nBeside is the one point near it, where one is.
    bool Fits(const DPoint& p, int& nBeside) const;
    // How many points lie closer than the spacing to point k, counted now where they were not.
    int Neighbours(int k) const;
    // Files p, which has nNear points near it.
    void File(const DPoint& p, int nNear);
    // A table of nSlots slots (a power of two) with the cells filed so far.
    void Rehash(size_t nSlots);

    double m_dSpacing;
    std::vector<DPoint> m_points;
    static constexpr int UNCOUNTED = -1;
    mutable std::vector<int> m_neighbours;   // per point, how many lie closer than the spacing (or UNCOUNTED)
    mutable bool m_bCounted = false;         // some point's neighbours are counted
    std::vector<int> m_next;                 // per point, the one filed before it in its cell (-1: none)
    std::vector<unsigned long long> m_keys;  // the table: a cell's key and its last point filed (none: empty)
    std::vector<int> m_last;
    size_t m_nUsed = 0;
    int m_nShift = 64;  // the key's product shifted by this is its first slot (once the table has slots)
};
