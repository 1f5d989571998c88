#pragma once
// The conversion values of a lettering record ("字体转换") as the column stitcher uses them: angles in degrees held
// to the page's range 0-150, the corner factor to 0-1, the joins to 0-10 mm (in logical units); a value that is not
// a number counts as 0. An angle of 0 switches its rule off: no corners, no breaks.
#include "FONT_INFO.h"

class CLetterConversion
{
public:
    static constexpr double MAX_ANGLE = 150.0;
    static constexpr double MAX_JOIN = 10.0;  // millimetres

    CLetterConversion() = default;
    explicit CLetterConversion(const FONT_INFO& font);

    double dCornerAngle = 0.0;   // a rail turning to an angle sharper than this has a corner
    double dCornerFactor = 0.0;  // how far the longer column reaches into a corner
    bool bSplitSerif = false;
    bool bMatchEnds = false;
    double dBreakAngle = 0.0;    // a column turning this far is broken
    double dJoinT = 0.0;         // a branch reaches this far into the column it meets
    double dJoinO = 0.0;         // a column overlaps the one it continues by this much
};
