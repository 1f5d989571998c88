#pragma once
// Outline points and objects with the default records, for the stitch generation tests.
#include "CDesignObject.h"
#include "MYCDC.h"
#include "Needlora.h"

#include <memory>
#include <vector>

inline su_dPOINT Pt(double x, double y, BYTE byKind = su_dPOINT::KIND_LINE)
{
    su_dPOINT p;
    p.x = x;
    p.y = y;
    p.byKind = byKind;
    return p;
}

class Defaults
{
public:
    Defaults()
    {
        Default_STITCH_PARA(&context, state);
        Default_STITCH_PARA(&context, fill);
        Default_STITCH_PARA(&context, effect);
    }
    std::unique_ptr<CDesignObject> Make(int nType, BYTE byCode, std::vector<std::vector<su_dPOINT>> contours) const
    {
        auto object = std::make_unique<CDesignObject>(nType, state, fill, effect);
        object->fill.byStitchType = byCode;
        object->contours = std::move(contours);
        return object;
    }

    MYCDC context;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
};
