#pragma once
// How the run record sews a line: its needle points (every stitch length, or a variable length on curves), then
// either repeated (the line in groups of the interval count, each group sewn forward and then back and forward
// the back-and-forth count of times) or swung (1 + 2n passes alternating direction, each a zigzag half the swing
// width either side of the line, one stitch length apart, each pass shifted along the line by the spacing).
#include "CPolyline.h"

class CRunRepeat
{
public:
    // The record's values, lengths in logical units.
    struct Setup
    {
        double dLength = 25.0;
        bool bVariable = false;
        double dMinStep = 8.0;
        double dChord = 0.5;
        int nRepeatType = 0;  // 0 repeat, 1 swing
        int nInterval = 0;    // stitches per group; 0 or 1 each stitch
        int nBackForth = 0;   // n
        double dSwingWidth = 20.0;
        double dSpacing = 0.1;  // the passes' shift, a fraction of the stitch length
    };
    enum { REPEAT = 0, SWING = 1 };

    static std::vector<DPoint> Stitch(const CPolyline& line, const Setup& setup);

private:
    static std::vector<DPoint> Repeat(const std::vector<DPoint>& points, int nInterval, int nBackForth);
    static std::vector<DPoint> Swing(const CPolyline& line, const Setup& setup);
};
