/*
 * Gives an image object its rectangle from the picture's pixel size and resolution, and lets
 * callers pick it by point and add it to a running extent.
 */
#include "CImageObject.h"

#include <algorithm>

namespace
{
const double UNITS_PER_INCH = 254.0;  // 0.1 mm a unit
}  // namespace

void CImageObject::Place(const DPoint& centre)
{
    // The size follows the picture's own resolution: a picture 960 pixels wide at 96 dpi is 960 *
    // 254 / 96 = 2540 units wide.
    const double dWidth = picture->Width() * UNITS_PER_INCH / picture->DpiX();
    const double dHeight = picture->Height() * UNITS_PER_INCH / picture->DpiY();
    dLeft = centre.x - dWidth / 2;
    dRight = centre.x + dWidth / 2;
    dTop = centre.y - dHeight / 2;
    dBottom = centre.y + dHeight / 2;
}

bool CImageObject::Touches(const DPoint& point, double dTolerance) const
{
    return point.x >= dLeft - dTolerance && point.x <= dRight + dTolerance && point.y >= dTop - dTolerance &&
           point.y <= dBottom + dTolerance;
}

void CImageObject::Widen(double& dMinX, double& dMinY, double& dMaxX, double& dMaxY, bool& bAny) const
{
    // On the first call bAny is false, so the box is simply this rectangle. Later calls widen it.
    dMinX = bAny ? std::min(dMinX, dLeft) : dLeft;
    dMinY = bAny ? std::min(dMinY, dTop) : dTop;
    dMaxX = bAny ? std::max(dMaxX, dRight) : dRight;
    dMaxY = bAny ? std::max(dMaxY, dBottom) : dBottom;
    bAny = true;
}
