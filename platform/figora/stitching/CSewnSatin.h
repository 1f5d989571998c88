#pragma once
// A stitch list's satin read as a digitiser reads it from the stitches alone: a satin stitch turns back on the one
// before or after it (the needle going across and back), in runs of at least three; every other stitch but a jump is
// a running stitch. The satin sewn up to a stitch covers the triangles of each two satin stitches turning back on
// each other that came before it, filed by place so that a text of thousands of letters is read in one pass.
#include "PlaneGeometry.h"
#include "STITCH_PT.h"

#include <utility>
#include <vector>

class CSewnSatin
{
public:
    explicit CSewnSatin(const std::vector<STITCH_PT>& stitches);

    size_t Size() const { return m_points.size(); }
    bool IsSatin(size_t i) const { return m_satin[i] != 0; }
    bool IsJump(size_t i) const { return m_jump[i] != 0; }
    const DPoint& Point(size_t i) const { return m_points[i]; }
    // Whether the stitch from b to c turns back on the one from a to b, as satin does.
    static bool TurnsBack(const DPoint& a, const DPoint& b, const DPoint& c);
    // How far the stitch into i runs over satin sewn before it.
    double Over(size_t i) const { return i == 0 ? 0.0 : Over(m_points[i - 1], m_points[i], i); }
    // How far a line runs over the satin sewn before stitch i.
    double Over(const DPoint& p, const DPoint& q, size_t i) const;
    // Every stitch whose point lies within dReach of p.
    std::vector<size_t> Near(const DPoint& p, double dReach) const;

private:
    bool TurnsBack(size_t i, size_t j) const;
    // Whether the box of the triangle that stitch nSewn completes meets the box from low to high.
    bool Meets(size_t nSewn, const DPoint& low, const DPoint& high) const;
    static long long CellOf(double dValue);
    static long long Key(long long i, long long j) { return i * 0x100000 + j; }

    std::vector<DPoint> m_points;
    std::vector<char> m_jump;
    std::vector<char> m_satin;
    // By cell, then in sewing order, the stitches completing a triangle, filed in the cell of its box's top left corner.
    std::vector<std::pair<long long, size_t>> m_cells;
    double m_dReach = 0.0;                                   // the widest and tallest box
    std::vector<std::pair<long long, size_t>> m_pointCells;  // by cell, every stitch
};
