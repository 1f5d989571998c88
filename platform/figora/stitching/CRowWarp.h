#pragma once
// The direction of a compound fill's rows: straight, curved (each row bent to a parabola whose sag is a tenth of
// the region's extent along the rows) or a water wave (a sine of 1.5 mm amplitude and 10 mm wavelength). The
// region is warped across the rows, filled with straight rows and the stitches warped back, so the outline and
// the holes stay where they are; the outline is cut into short pieces first, so its warped and unwarped edges
// stay within a hundredth of a millimetre of each other.
#include "CTatamiStitcher.h"

class CRowWarp
{
public:
    enum { STRAIGHT = 0, CURVE = 1, WAVE = 2 };

    // dAngle: the rows' angle in degrees.
    CRowWarp(int nDirection, const std::vector<CPolyline>& region, double dAngle);

    bool IsActive() const { return m_nDirection == CURVE || m_nDirection == WAVE; }
    // How much closer the bent rows come where they are steepest: the gap between two of them square to the rows
    // there is their gap across the straight rows divided by this.
    double Stretch() const;
    std::vector<CPolyline> Warp(const std::vector<CPolyline>& region) const;
    DPoint Warp(const DPoint& point) const { return Move(point, -1.0); }
    void Unwarp(std::vector<FillStitch>& stitches) const;

private:
    // How far the row through x (in the rows' frame) is moved across the rows.
    double Offset(double x) const;
    DPoint Move(const DPoint& p, double dSign) const;

    int m_nDirection;
    double m_dCos;
    double m_dSin;
    double m_dLeft = 0.0;
    double m_dRight = 0.0;
};
