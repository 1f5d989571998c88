/*
 * A click picks the last object in the list that is visible, has sequins on and is near the
 * cursor, and makes it the only selection. If none is hit, the click clears the selection. The
 * view is told only when the selection actually changed.
 */
#include "CSequinEditTool.h"

#include "CObjectHit.h"
#include "CSelection.h"
#include "CSelectionTool.h"
#include "CViewMapping.h"

void CSequinEditTool::OnClick(MYCDC& context, CFigoraEngine& engine) const
{
    const DPoint cursor{context.ptCursor.x, context.ptCursor.y};
    // The pick radius in pixels is converted to design units, so the reach stays the same on
    // screen at any zoom.
    const double dTolerance = CViewMapping(context).Pixels(CSelectionTool::PICK_PIXELS);
    const auto& objects = engine.Objects();
    size_t nHit = objects.size();
    // The scan runs backwards and stops at the first hit. The i-- > 0 form avoids unsigned wrap,
    // and nHit equal to the size means nothing was hit.
    for (size_t i = objects.size(); i-- > 0 && nHit == objects.size();)
    {
        const CDesignObject& object = *objects[i];
        if (!object.bHidden && object.effect.sequin.bOn != 0 && CObjectHit::Touches(object, cursor, dTolerance))
            nHit = i;
    }
    const bool bChanged =
        nHit < objects.size() ? CSelection::SelectOnly(engine, nHit) : CSelection::Clear(engine);
    if (bChanged)
        CSelection::Announce(context, engine);
}
