/*
 * A click selects only the topmost object with sequins on near the cursor, or clears the selection
 * when nothing is hit, and announces only a real change.
 */
#include "CSequinEditTool.h"

#include "CSelection.h"
#include "CSelectionTool.h"
#include "CViewMapping.h"

void CSequinEditTool::OnClick(MYCDC& context, CDesign& design) const
{
    const DPoint cursor{context.ptCursor.x, context.ptCursor.y};
    const int nHit = CSelection::TopmostAt(design, cursor, CViewMapping(context).Pixels(CSelectionTool::PICK_PIXELS),
                                           [](const CDesignObject& object) { return object.effect.sequin.bOn != 0; });
    const bool bChanged =
        nHit >= 0 ? CSelection::SelectOnly(design, static_cast<size_t>(nHit)) : CSelection::Clear(design);
    if (bChanged)
        CSelection::Announce(context, design);
}
