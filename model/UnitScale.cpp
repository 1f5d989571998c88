/*
 * Converts lengths between millimetres and the display unit through g_dUnitScale.
 */
#include "UnitScale.h"

double g_dUnitScale = 1.0;

double ToUserUnit(const double& dMillimetres)
{
    return dMillimetres * g_dUnitScale;
}

double FromUserUnit(const double& dValue)
{
    return dValue / g_dUnitScale;
}
