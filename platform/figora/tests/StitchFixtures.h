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

// A square outline of the side (logical units), its corner at the origin, as the only closed group of a library
// item's lists (a motif's, a texture's, a flexible split's).
inline void SquareOutline(CValueList<CList<su_dPOINT>>& points, CValueList<CList<GROUP_INDEX>>& groups, double dSide)
{
    points.RemoveAll();
    groups.RemoveAll();
    for (const su_dPOINT& p : {Pt(0, 0), Pt(dSide, 0), Pt(dSide, dSide), Pt(0, dSide)})
        points.AddTail(p);
    GROUP_INDEX group;
    group.nFirst = 0;
    group.nLast = 3;
    group.byClosed = 1;
    groups.AddTail(group);
}

// A square motif of the side, a copy every spacing (millimetres) across and down, no offsets, density or
// firework.
inline void SquareMotif(STITCH_MOTIF& motif, double dSide, double dSpacing)
{
    SquareOutline(motif.lstPoint, motif.lstGroup, dSide);
    motif.dWidth = motif.dHeight = 0.0;
    motif.dColSpacing = motif.dRowSpacing = dSpacing;
    motif.dColOffset = motif.dRowOffset = 0.0;
    motif.byDensity = motif.byFirework = 0;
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
