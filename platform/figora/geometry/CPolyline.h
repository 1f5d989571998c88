#pragma once
// A design outline flattened to straight pieces, with positions along it by arc length.
#include "PlaneGeometry.h"
#include "su_dPOINT.h"

#include <vector>

class CPolyline
{
public:
    enum { BEZIER_POINTS = 4 };
    // Bezier pieces are flattened until their pieces are at most this long (0.05 mm).
    static constexpr double FLATTEN_STEP = 0.5;

    CPolyline() = default;
    explicit CPolyline(std::vector<DPoint> points);
    // A cubic piece starts at a point of Bezier kind and takes the next two points as controls; its pieces are at
    // most dStep long (at most 100,000 of them).
    static CPolyline Flatten(const std::vector<su_dPOINT>& outline, bool bClosed, double dStep = FLATTEN_STEP);
    // The points of a line, or of a ring (bClosed; a last point equal to the first stays last), that stray more than
    // dTolerance from the line through the points kept next to them (Douglas-Peucker); a ring is split at its
    // point farthest from the first.
    static std::vector<DPoint> Simplify(const std::vector<DPoint>& points, double dTolerance, bool bClosed);

    const std::vector<DPoint>& Points() const { return m_points; }
    double Length() const { return m_lengths.empty() ? 0.0 : m_lengths.back(); }
    // The point at arc length dAt, clamped to the ends.
    DPoint At(double dAt) const;
    // The same where the caller knows i, the index of the first point beyond dAt.
    DPoint At(double dAt, size_t i) const;
    // The arc length at point i.
    double LengthAt(size_t i) const { return m_lengths[i]; }
    // The points from arc length dFrom to dTo (clamped to the line), ends included.
    std::vector<DPoint> Part(double dFrom, double dTo) const;
    // A closed line (its last point on its first) turned to begin dStart along it (taken round the line) and to
    // run round to there.
    CPolyline Turned(double dStart) const;
    // A closed line's points from arc length dFrom round to dTo, forwards (the way the line runs) or backwards,
    // ends included.
    std::vector<DPoint> Round(double dFrom, double dTo, bool bForwards) const;
    // The unit direction of the piece at arc length dAt.
    DPoint DirectionAt(double dAt) const;
    // The arc length of the line's point nearest to point, and how far that is.
    double Project(const DPoint& point, double* pDistance = nullptr) const;

private:
    // The index of the first point beyond arc length dAt.
    size_t UpperBound(double dAt) const;
    // Appends the points of Part(dFrom, dTo) after its first.
    void AppendPart(std::vector<DPoint>& out, double dFrom, double dTo) const;
    static void AppendBezier(std::vector<DPoint>& out, const DPoint (&bezier)[BEZIER_POINTS], double dStep);
    // Marks the points from nFirst to nLast (nLast may name the first point again) to keep.
    static void KeepStraying(const std::vector<DPoint>& points, size_t nFirst, size_t nLast, double dTolerance,
                             std::vector<char>& keep);

    std::vector<DPoint> m_points;
    std::vector<double> m_lengths;  // arc length at each point
};
