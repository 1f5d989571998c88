#include "Figora.h"

#include "CHeadTailTool.h"
#include "CSelection.h"
#include "CStitchEditTool.h"
#include "EngineCall.h"
#include "EngineMessages.h"

namespace
{
// Takes the positions of the context's stitch list that differ from the design's into the objects' own
// stitches (kept as hand edits), except those of locked and hidden objects; links and start and end points
// follow from the objects. True when any did.
bool TakeMovedStitches(MYCDC& context, CFigoraEngine& engine)
{
    if (context.pStitchList == nullptr)
        return false;
    const std::vector<STITCH_PT> design = engine.DesignStitches();
    bool bRecorded = false;
    int nIndex = 0;
    for (POSITION pos = context.pStitchList->GetHeadPosition(); pos != nullptr && nIndex < static_cast<int>(design.size());
         ++nIndex)
    {
        const STITCH_PT& edited = context.pStitchList->GetNext(pos);
        size_t nObject = 0, nOffset = 0;
        if ((edited.x == design[nIndex].x && edited.y == design[nIndex].y) || !engine.Locate(nIndex, nObject, nOffset) ||
            engine.Objects()[nObject]->IsFixed())
            continue;
        if (!bRecorded)
            engine.RecordStep();
        bRecorded = true;
        CDesignObject& object = *engine.Objects()[nObject];
        object.stitches[nOffset].x = edited.x;
        object.stitches[nOffset].y = edited.y;
        object.bStitchesKept = true;
    }
    return bRecorded;
}
}  // namespace

void MoveStitch_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        if (!TakeMovedStitches(context, engine))
            return;
        CSelection::DesignChanged(context, engine);
        engine.objectInfo.Build(context, engine);  // the stitch-list window reads the records' copies
        PostEngineMessage(context, WM_DRAW_SELCHANGE, SELCHANGE_CURRENT_STITCH, 0);
    });
}

void ChangeHeadTailCreateFlag_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        if (!CHeadTailTool::IsActive(context))  // user points are applied when they are clicked
            CHeadTailTool::Apply(context, engine);
    });
}
