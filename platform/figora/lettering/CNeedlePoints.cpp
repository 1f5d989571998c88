/*
 * Keeps the sewn points in a hash of square cells as wide as the spacing, so Near looks only at
 * the nine cells round a point. Add updates each stored point's count of close neighbours, which
 * Fits then reads.
 */
#include "CNeedlePoints.h"

#include <cmath>

long long CNeedlePoints::Cell(double x, double y) const
{
    const long long i = static_cast<long long>(std::floor(x / m_dSpacing));
    const long long j = static_cast<long long>(std::floor(y / m_dSpacing));
    // The column goes in the high 32 bits and the row's low 32 bits go below it, so a negative row
    // cannot spill into the column.
    return (i << 32) ^ (j & 0xFFFFFFFFLL);
}

std::vector<size_t> CNeedlePoints::Near(const DPoint& p) const
{
    std::vector<size_t> out;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
        {
            const auto cell = m_cells.find(Cell(p.x + dx * m_dSpacing, p.y + dy * m_dSpacing));
            if (cell == m_cells.end())
                continue;
            for (size_t i : cell->second)
                if (std::hypot(m_points[i].x - p.x, m_points[i].y - p.y) < m_dSpacing)
                    out.push_back(i);
        }
    return out;
}

bool CNeedlePoints::Fits(const DPoint& p) const
{
    // Points that are not finite always fit, and Add never stores them.
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return true;
    const std::vector<size_t> nearby = Near(p);
    return nearby.empty() || (nearby.size() == 1 && m_neighbours[nearby.front()] == 0);
}

void CNeedlePoints::Add(const DPoint& p)
{
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    const std::vector<size_t> nearby = Near(p);
    for (size_t i : nearby)
        ++m_neighbours[i];
    m_cells[Cell(p.x, p.y)].push_back(m_points.size());
    m_points.push_back(p);
    m_neighbours.push_back(static_cast<int>(nearby.size()));
}
