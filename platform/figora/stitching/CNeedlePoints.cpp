/*
 * Files needle points in an open-addressed hash table of square cells twice the spacing wide. Each
 * used slot holds a cell's key and its newest point, and the cell's older points are chained
 * through m_next. ForNear walks the few cells that can hold a point within the spacing, and Fits,
 * Lone, IsClear and the neighbour counts all go through it. A count is kept up to date on filing,
 * or left UNCOUNTED and taken on first ask.
 */
#include "CNeedlePoints.h"

#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
const size_t FIRST_SLOTS = 1024;  // the smallest table
}  // namespace

long long CNeedlePoints::CellOf(double dValue) const
{
    // Floor rather than truncation keeps cells the same width across zero: with spacing 3, x = -1
    // lies in cell -1 and x = 1 in cell 0.
    return static_cast<long long>(std::floor(dValue / (2.0 * m_dSpacing)));
}

unsigned long long CNeedlePoints::Key(long long i, long long j)
{
    // The row keeps only its low 32 bits, so it cannot reach the column's bits.
    return (static_cast<unsigned long long>(i) << 32) ^ (static_cast<unsigned long long>(j) & 0xFFFFFFFFULL);
}

size_t CNeedlePoints::Slot(unsigned long long nKey) const
{
    // The product's top bits, which every bit of the key reaches: its low bits see only the key's low ones, which
    // put every 32nd column of cells into the same few slots.
    const size_t nMask = m_keys.size() - 1;
    size_t nSlot = static_cast<size_t>((nKey * 0x9E3779B97F4A7C15ULL) >> m_nShift);
    // Linear probing, wrapping by the mask; the table is kept at most half full, so an empty slot
    // is always reached.
    while (m_last[nSlot] >= 0 && m_keys[nSlot] != nKey)
        nSlot = (nSlot + 1) & nMask;
    return nSlot;
}

template <class TVisit>
void CNeedlePoints::ForNear(const DPoint& p, TVisit visit) const
{
    if (m_keys.empty())
        return;
    // Cells are twice the spacing wide: a point's near ones lie in its cell and the three towards its nearer sides.
    const long long ci = CellOf(p.x), cj = CellOf(p.y);
    // With spacing 3 a cell is 6 wide; x = 7 lies 1 into cell 1, so column 0 is searched too,
    // since points within 3 of it lie between 4 and 10.
    const long long di = p.x - 2.0 * m_dSpacing * static_cast<double>(ci) < m_dSpacing ? -1 : 1;
    const long long dj = p.y - 2.0 * m_dSpacing * static_cast<double>(cj) < m_dSpacing ? -1 : 1;
    for (long long i : {ci, ci + di})
        for (long long j : {cj, cj + dj})
        {
            const size_t nSlot = Slot(Key(i, j));
            for (int k = m_last[nSlot]; k >= 0; k = m_next[k])
            {
                const double dx = m_points[k].x - p.x, dy = m_points[k].y - p.y;
                // Strictly closer: a point exactly the spacing away is not near.
                if (dx * dx + dy * dy < m_dSpacing * m_dSpacing && !visit(k))
                    return;
            }
        }
}

bool CNeedlePoints::Fits(const DPoint& p) const
{
    int nBeside = -1;
    return Fits(p, nBeside);
}

bool CNeedlePoints::Fits(const DPoint& p, int& nBeside) const
{
    // A point that is not finite lands in no cell and is reported as fitting.
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return true;
    int nNear = 0;
    bool bLone = true;  // the one near has no other near it
    ForNear(p, [&](int k) {
        ++nNear;
        nBeside = k;
        bLone = bLone && nNear == 1 && Neighbours(k) == 0;
        // The search stops at the second near point, or at the first one that has a neighbour of
        // its own; either way p does not fit.
        return bLone;
    });
    return nNear == 0 || (nNear == 1 && bLone);
}

void CNeedlePoints::Lone(const DPoint& p, std::vector<int>& lone) const
{
    lone.clear();
    ForNear(p, [&](int k) {
        if (Neighbours(k) == 0)
            lone.push_back(k);
        return true;
    });
    std::sort(lone.begin(), lone.end(),
              [&](int a, int b) { return Distance(m_points[a], p) < Distance(m_points[b], p); });
}

int CNeedlePoints::Neighbours(int k) const
{
    if (m_neighbours[k] == UNCOUNTED)
    {
        int nNear = 0;
        ForNear(m_points[k], [&](int i) {
            // ForNear also finds k itself at distance zero.
            nNear += i != k ? 1 : 0;
            return true;
        });
        m_neighbours[k] = nNear;
        // From now on AddUncounted files with counts, or this count would miss later points.
        m_bCounted = true;
    }
    return m_neighbours[k];
}

bool CNeedlePoints::IsClear(const DPoint& p) const
{
    bool bClear = true;
    ForNear(p, [&](int) { return bClear = false; });
    return bClear;
}

void CNeedlePoints::Add(const DPoint& p)
{
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    int nNear = 0;
    ForNear(p, [&](int k) {
        ++nNear;
        // An uncounted point stays uncounted, because its count, taken later, will find p.
        m_neighbours[k] += m_neighbours[k] == UNCOUNTED ? 0 : 1;
        return true;
    });
    File(p, nNear);
}

void CNeedlePoints::AddUncounted(const DPoint& p)
{
    if (m_bCounted)
        Add(p);
    else if (std::isfinite(p.x) && std::isfinite(p.y))
        File(p, UNCOUNTED);
}

bool CNeedlePoints::AddIfFits(const DPoint& p)
{
    int nBeside = -1;
    if (!Fits(p, nBeside))
        return false;
    if (std::isfinite(p.x) && std::isfinite(p.y))
    {
        // Fits found this point lone, so its count goes from zero to one.
        if (nBeside >= 0)
            ++m_neighbours[nBeside];
        File(p, nBeside >= 0 ? 1 : 0);
    }
    return true;
}

void CNeedlePoints::File(const DPoint& p, int nNear)
{
    m_bCounted = m_bCounted || nNear != UNCOUNTED;
    // Growing here keeps the table at most half full, which the probing in Slot relies on.
    if (2 * (m_nUsed + 1) > m_keys.size())
        Rehash(std::max(FIRST_SLOTS, 2 * m_keys.size()));
    const unsigned long long nKey = Key(CellOf(p.x), CellOf(p.y));
    const size_t nSlot = Slot(nKey);
    const int nIndex = static_cast<int>(m_points.size());
    m_points.push_back(p);
    m_neighbours.push_back(nNear);
    // A new cell takes the empty slot Slot found; otherwise p goes before the cell's last point in
    // its chain.
    if (m_last[nSlot] < 0)
    {
        m_keys[nSlot] = nKey;
        m_next.push_back(-1);
        ++m_nUsed;
    }
    else
        m_next.push_back(m_last[nSlot]);
    m_last[nSlot] = nIndex;
}

void CNeedlePoints::Reserve(size_t nPoints, size_t nCells)
{
    m_points.reserve(m_points.size() + nPoints);
    m_neighbours.reserve(m_points.size() + nPoints);
    m_next.reserve(m_points.size() + nPoints);
    size_t nSlots = std::max(FIRST_SLOTS, m_keys.size());
    while (2 * (m_nUsed + nCells) > nSlots)
        nSlots *= 2;
    if (nSlots > m_keys.size())
        Rehash(nSlots);
}

void CNeedlePoints::Rehash(size_t nSlots)
{
    const std::vector<unsigned long long> keys = std::move(m_keys);
    const std::vector<int> last = std::move(m_last);
    m_keys.assign(nSlots, 0);
    // With 1024 slots the shift is 54, so a slot comes from the product's top ten bits.
    for (m_nShift = 64; (size_t{1} << (64 - m_nShift)) < m_keys.size();)
        --m_nShift;
    m_last.assign(m_keys.size(), -1);
    // Only the slots move; the chains through m_next are indexed by point and stay as they are.
    for (size_t i = 0; i < keys.size(); ++i)
        if (last[i] >= 0)
        {
            const size_t nSlot = Slot(keys[i]);
            m_keys[nSlot] = keys[i];
            m_last[nSlot] = last[i];
        }
}
