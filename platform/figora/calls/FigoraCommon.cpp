#include "Figora.h"

#include "CSelection.h"
#include "EngineCall.h"
#include "Needlora.h"

#include <cmath>

namespace
{
const double SAME = 1e-9;

struct Box
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
};

// The selection's record: its rectangle in millimetres from the design zero point; the relative values (scale,
// rotation, mirror, skew) neutral.
bool Describe(const MYCDC& context, const CFigoraEngine& engine, OBJ_COMMON& common, Box& box)
{
    if (!CSelection::Box(engine, box.dLeft, box.dTop, box.dRight, box.dBottom))
        return false;
    const OBJ_COMMON neutral;
    common.dX = LogicValueToUser(box.dLeft - context.ptDesignZero.x);
    common.dY = LogicValueToUser(box.dTop - context.ptDesignZero.y);
    common.dWidth = LogicValueToUser(box.dRight - box.dLeft);
    common.dHeight = LogicValueToUser(box.dBottom - box.dTop);
    common.dScaleX = neutral.dScaleX;
    common.dScaleY = neutral.dScaleY;
    common.nTransform = neutral.nTransform;
    common.dRotate = common.dMirror = common.dSkew = 0.0;
    common.nSkewAxis = neutral.nSkewAxis;
    common.rcBound.ptLow.x = box.dLeft;
    common.rcBound.ptLow.y = box.dTop;
    common.rcBound.ptHigh.x = box.dRight;
    common.rcBound.ptHigh.y = box.dBottom;
    common.rcBound.ptCenter.x = (box.dLeft + box.dRight) / 2;
    common.rcBound.ptCenter.y = (box.dTop + box.dBottom) / 2;
    return true;
}

bool Same(double a, double b)
{
    return std::fabs(a - b) <= SAME;
}

bool Equal(const OBJ_COMMON& a, const OBJ_COMMON& b)
{
    return Same(a.dX, b.dX) && Same(a.dY, b.dY) && Same(a.dWidth, b.dWidth) && Same(a.dHeight, b.dHeight) &&
           Same(a.dScaleX, b.dScaleX) && Same(a.dScaleY, b.dScaleY) && a.nTransform == b.nTransform &&
           Same(a.dRotate, b.dRotate) && Same(a.dMirror, b.dMirror) && Same(a.dSkew, b.dSkew) &&
           a.nSkewAxis == b.nSkewAxis;
}

// The linear part of the record's transform: rotation counter-clockwise as the user sees it (y up), a mirror
// in the axis at the angle, a skew along x or y.
void Linear(const OBJ_COMMON& common, double (&m)[2][2])
{
    const double a = common.nTransform == OBJ_COMMON::TRANSFORM_ROTATE   ? -common.dRotate * PI / 180.0
                     : common.nTransform == OBJ_COMMON::TRANSFORM_MIRROR ? -common.dMirror * PI / 180.0
                                                                          : common.dSkew * PI / 180.0;
    if (common.nTransform == OBJ_COMMON::TRANSFORM_ROTATE)
        m[0][0] = std::cos(a), m[0][1] = -std::sin(a), m[1][0] = std::sin(a), m[1][1] = std::cos(a);
    else if (common.nTransform == OBJ_COMMON::TRANSFORM_MIRROR)
        m[0][0] = std::cos(2 * a), m[0][1] = std::sin(2 * a), m[1][0] = std::sin(2 * a), m[1][1] = -std::cos(2 * a);
    else
    {
        const double t = std::tan(a);
        m[0][0] = 1, m[0][1] = common.nSkewAxis == 0 ? t : 0, m[1][0] = common.nSkewAxis == 0 ? 0 : t, m[1][1] = 1;
    }
}

double Ratio(double dNew, double dOld)
{
    return dOld > SAME && dNew > SAME ? dNew / dOld : 1.0;
}

// The new size decides; a scale applies only to a size left as it was (the general page stores the percentage it
// shows beside the size it was computed from).
double Scale(double dWanted, double dNow, double dScale)
{
    if (!Same(dWanted, dNow))
        return Ratio(dWanted, dNow);
    return dScale > SAME ? dScale : 1.0;
}

void Apply(MYCDC& context, CFigoraEngine& engine, const OBJ_COMMON& wanted, const OBJ_COMMON& now, const Box& box)
{
    const double dx = UserValueToLogic(wanted.dX - now.dX), dy = UserValueToLogic(wanted.dY - now.dY);
    const double sx = Scale(wanted.dWidth, now.dWidth, wanted.dScaleX);
    const double sy = Scale(wanted.dHeight, now.dHeight, wanted.dScaleY);
    const DPoint corner{box.dLeft + dx, box.dTop + dy};
    const DPoint centre{corner.x + (box.dRight - box.dLeft) * sx / 2, corner.y + (box.dBottom - box.dTop) * sy / 2};
    double m[2][2];
    Linear(wanted, m);
    const bool bMovesOnly = sx == 1.0 && sy == 1.0 && m[0][0] == 1 && m[0][1] == 0 && m[1][0] == 0 && m[1][1] == 1;
    CSelection::Transform(
        context, engine,
        [&](const DPoint& p) {
            const double x = corner.x + (p.x - box.dLeft) * sx - centre.x;
            const double y = corner.y + (p.y - box.dTop) * sy - centre.y;
            return DPoint{centre.x + m[0][0] * x + m[0][1] * y, centre.y + m[1][0] * x + m[1][1] * y};
        },
        !bMovesOnly);
}
}  // namespace

bool GetObjCommon_Draw(MYCDC* pContext, OBJ_COMMON& common)
{
    return EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        Box box;
        return Describe(context, engine, common, box);
    });
}

void SetObjCommon_Draw(MYCDC* pContext, OBJ_COMMON& common)
{
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) {
        OBJ_COMMON now;
        Box box;
        if (!Describe(context, engine, now, box) || Equal(common, now))
            return;  // the view re-applies the selection's own record on every selection change
        Apply(context, engine, common, now, box);
        CSelection::Publish(context, engine);
    });
}
