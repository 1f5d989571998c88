#include "CRowWarp.h"

#include "StitchCap.h"

#include <algorithm>
#include <cmath>

namespace
{
const double SAG_SHARE = 0.1;        // of the extent along the rows
const double WAVE_AMPLITUDE = 15.0;  // 1.5 mm
const double WAVE_LENGTH = 100.0;    // 10 mm
const double PIECE = 1.0;            // 0.1 mm: the outline's pieces before warping
}  // namespace

CRowWarp::CRowWarp(int nDirection, const std::vector<CPolyline>& region, double dAngle)
    : m_nDirection(nDirection), m_dCos(std::cos(dAngle * PI / 180.0)), m_dSin(std::sin(dAngle * PI / 180.0))
{
    m_dLeft = HUGE_VAL;
    m_dRight = -HUGE_VAL;
    for (const CPolyline& ring : region)
        for (const DPoint& p : ring.Points())
        {
            const double x = p.x * m_dCos + p.y * m_dSin;  // along the rows
            m_dLeft = std::min(m_dLeft, x);
            m_dRight = std::max(m_dRight, x);
        }
    if (!(m_dRight > m_dLeft))
        m_nDirection = STRAIGHT;
}

double CRowWarp::Offset(double x) const
{
    if (m_nDirection == WAVE)
        return WAVE_AMPLITUDE * std::sin(2.0 * PI * x / WAVE_LENGTH);
    const double dHalf = (m_dRight - m_dLeft) / 2.0;
    const double u = (x - (m_dLeft + dHalf)) / dHalf;
    return SAG_SHARE * 2.0 * dHalf * (1.0 - u * u);
}

double CRowWarp::Stretch() const
{
    // The steepest slope: the parabola's at its ends, the sine's where it crosses its middle.
    const double dSlope = m_nDirection == WAVE    ? 2.0 * PI * WAVE_AMPLITUDE / WAVE_LENGTH
                          : m_nDirection == CURVE ? 4.0 * SAG_SHARE
                                                  : 0.0;
    return std::sqrt(1.0 + dSlope * dSlope);
}

// In the rows' frame (x along, y across) the point moves across the rows by the offset at its x.
DPoint CRowWarp::Move(const DPoint& p, double dSign) const
{
    const double x = p.x * m_dCos + p.y * m_dSin;
    const double y = -p.x * m_dSin + p.y * m_dCos + dSign * Offset(x);
    return DPoint{x * m_dCos - y * m_dSin, x * m_dSin + y * m_dCos};
}

std::vector<CPolyline> CRowWarp::Warp(const std::vector<CPolyline>& region) const
{
    std::vector<CPolyline> out;
    for (const CPolyline& ring : region)
    {
        const std::vector<DPoint>& corners = ring.Points();
        std::vector<DPoint> points;
        for (size_t i = 0; i < corners.size() && points.size() < StitchCap::MAX_STITCHES; ++i)
        {
            if (i > 0)
            {
                // Each piece cut short, its corners kept.
                const DPoint& a = corners[i - 1];
                const DPoint& b = corners[i];
                const double dLength = std::hypot(b.x - a.x, b.y - a.y);
                const int nPieces = static_cast<int>(std::min(std::ceil(dLength / PIECE), 1e6));
                for (int k = 1; k < nPieces; ++k)
                {
                    const double t = static_cast<double>(k) / nPieces;
                    points.push_back(Move(DPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, -1.0));
                }
            }
            points.push_back(Move(corners[i], -1.0));
        }
        out.emplace_back(std::move(points));
    }
    return out;
}

void CRowWarp::Unwarp(std::vector<FillStitch>& stitches) const
{
    for (FillStitch& stitch : stitches)
        stitch.point = Move(stitch.point, 1.0);
}
