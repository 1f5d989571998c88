#pragma once
// A board for TrueType letters one at a time, each made as a user makes it: the text tool's click and keys, then its
// face, height, style and underlay through the property call; and the box round a letter's stitches, for pictures.
#include "FigoraBoard.h"
#include "PlaneGeometry.h"

#include <cmath>

class LetterFixture : public Board
{
protected:
    struct Box
    {
        double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    };

    // The letter before goes; at is the text tool's click.
    const CDesignObject& Letter(const wchar_t* pFace, wchar_t ch, double dHeight, bool bEdgeRun, BYTE byStyle = 0,
                                DPoint at = DPoint{0.0, 0.0});
    static Box BoxOf(const std::vector<STITCH_PT>& stitches);
};
