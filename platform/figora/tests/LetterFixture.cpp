/*
 * Drives the editor as a user would to make one TrueType letter, then sets that letter's face,
 * height, style and underlay through the property calls. BoxOf bounds a stitch list, for framing
 * pictures.
 */
#include "LetterFixture.h"

#include <algorithm>

namespace
{
const int ENTER = 13;
}  // namespace

const CDesignObject& LetterFixture::Letter(const wchar_t* pFace, wchar_t ch, double dHeight, bool bEdgeRun,
                                           BYTE byStyle, DPoint at)
{
    // Selecting and deleting everything removes the previous call's letter, so Objects().back() is
    // the new one.
    SelAllObjs_Draw(&context);
    OnEdit_Delete_Draw(&context);
    context.nInsertType = 6;
    Click(at.x, at.y);
    context.nKey = ch;
    OnChar_Draw(&context);
    // Enter ends the typing; the property read then returns the new letter's records.
    Key(ENTER);
    int nType = 0;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    EXPECT_TRUE(GetObjProperty_Draw(&context, nType, state, fill, effect));
    state.fontInfo.strFontName = pFace;
    state.fontInfo.dHeight = dHeight;
    state.fontInfo.byStyle = byStyle;
    effect.underlay.bOn = bEdgeRun ? 1 : 0;
    effect.underlay.bEdgeRun = bEdgeRun ? 1 : 0;
    SetObjProperty_Draw(&context, nType, state, fill, effect);
    return *Objects().back();
}

LetterFixture::Box LetterFixture::BoxOf(const std::vector<STITCH_PT>& stitches)
{
    Box box;
    for (const STITCH_PT& stitch : stitches)
    {
        // Jumps count too. With no stitches the box stays inverted: left and top HUGE_VAL, right
        // and bottom -HUGE_VAL.
        box.dLeft = std::min(box.dLeft, stitch.x);
        box.dTop = std::min(box.dTop, stitch.y);
        box.dRight = std::max(box.dRight, stitch.x);
        box.dBottom = std::max(box.dBottom, stitch.y);
    }
    return box;
}
