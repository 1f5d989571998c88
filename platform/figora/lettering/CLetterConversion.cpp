/*
 * Builds the stitcher's conversion values from a lettering record, clamping each to its range and
 * setting the break angle to 0 when breaking is off.
 */
#include "CLetterConversion.h"

#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
double Held(double dValue, double dMax)
{
    // For example, an angle of 200 becomes 150 and one of -3 becomes 0.
    return std::isnan(dValue) ? 0.0 : std::min(dMax, std::max(0.0, dValue));
}
}  // namespace

CLetterConversion::CLetterConversion(const FONT_INFO& font)
    : dCornerAngle(Held(font.dCornerAngle, MAX_ANGLE)),
      dCornerFactor(Held(font.dCornerFactor, 1.0)),
      bSplitSerif(font.bSplitSerif != 0),
      bMatchEnds(font.bMatchEnds != 0),
      dBreakAngle(font.bBreakOn != 0 ? Held(font.dBreakAngle, MAX_ANGLE) : 0.0),
      dJoinT(UserValueToLogic(Held(font.dJoinT, MAX_JOIN))),
      dJoinO(UserValueToLogic(Held(font.dJoinO, MAX_JOIN)))
{
}
