#pragma once
// The needle points a letter's part has sewn so far, found by place, so that each new one keeps its distance: a
// point fits where it has no other within the spacing, or one that has none other itself, so that no more than
// two penetrations ever share a spot.
#include "CPolyline.h"

#include <unordered_map>
#include <vector>

class CNeedlePoints
{
public:
    explicit CNeedlePoints(double dSpacing) : m_dSpacing(dSpacing) {}

    double Spacing() const { return m_dSpacing; }
    bool Fits(const DPoint& p) const;
    void Add(const DPoint& p);

private:
    long long Cell(double x, double y) const;
    // The points closer to p than the spacing.
    std::vector<size_t> Near(const DPoint& p) const;

    double m_dSpacing;
    std::vector<DPoint> m_points;
    std::vector<int> m_neighbours;  // per point, how many lie closer than the spacing
    std::unordered_map<long long, std::vector<size_t>> m_cells;
};
