#pragma once
// Lengths are held in millimetres and shown in the display unit; g_dUnitScale converts between the two.

// 1.0 millimetre (at start), 0.1 centimetre, 1/25.4 inch.
extern double g_dUnitScale;

// A length in millimetres in the display unit.
double ToUserUnit(const double& dMillimetres);
// A length in the display unit in millimetres.
double FromUserUnit(const double& dValue);
