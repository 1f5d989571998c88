#pragma once
// Outline points and objects with the default records, for the stitch generation tests.
#include "CDesignObject.h"
#include "MYCDC.h"
#include "Needlora.h"
#include "PointFixtures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// A record's outline list (a motif's, a texture's, a flexible split's) made one closed outline through the points.
template <class TRecord>
void SetClosedOutline(TRecord& record, const std::vector<su_dPOINT>& outline)
{
    record.lstPoint.RemoveAll();
    record.lstGroup.RemoveAll();
    for (const su_dPOINT& p : outline)
        record.lstPoint.AddTail(p);
    GROUP_INDEX group;
    group.nFirst = 0;
    group.nLast = static_cast<int>(outline.size()) - 1;
    group.byClosed = 1;
    record.lstGroup.AddTail(group);
}

// Inside the rings by the even-odd rule, or within dTolerance of one.
inline bool InsideRings(double x, double y, const std::vector<std::vector<su_dPOINT>>& rings, double dTolerance)
{
    bool bInside = false;
    double dNearest = HUGE_VAL;
    for (const std::vector<su_dPOINT>& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i)
        {
            const su_dPOINT& a = ring[i];
            const su_dPOINT& b = ring[(i + 1) % ring.size()];
            if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y))
                bInside = !bInside;
            const double dx = b.x - a.x, dy = b.y - a.y, d2 = dx * dx + dy * dy;
            const double t = d2 > 0.0 ? std::max(0.0, std::min(1.0, ((x - a.x) * dx + (y - a.y) * dy) / d2)) : 0.0;
            dNearest = std::min(dNearest, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
        }
    return bInside || dNearest <= dTolerance;
}

// A square motif of the side, its corner at the origin, a copy every spacing (millimetres) across and down, no
// offsets, density or firework.
inline void SquareMotif(STITCH_MOTIF& motif, double dSide, double dSpacing)
{
    SetClosedOutline(motif, {Pt(0, 0), Pt(dSide, 0), Pt(dSide, dSide), Pt(0, dSide)});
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
