/*
 * Holds the design's objects and joins their stitches into one sewing-order list, marking a colour
 * change wherever the colour index differs between objects with stitches. Machine-file stitches
 * come in through LoadStitches, which cuts them into blocks and wraps each block in an object
 * through AppendBlock. Publish pushes the joined list into the context, and the start lists index
 * into that same list.
 */
#include "CFigoraEngine.h"

#include "CObjectStitcher.h"
#include "Needlora.h"

namespace
{
// Flag values as the stitch helpers store them: big code 3 is a colour change, run code 1 a jump,
// and -1 no code.
const int CODE_COLOR_BIG = 3;
const int CODE_JUMP_RUN = 1;
const int NO_CODE = -1;
}  // namespace

CFigoraEngine* CFigoraEngine::Of(MYCDC* pContext)
{
    return pContext != nullptr ? static_cast<CFigoraEngine*>(pContext->pEngine) : nullptr;
}

std::vector<STITCH_PT> CFigoraEngine::DesignStitches() const
{
    std::vector<STITCH_PT> out;
    const CDesignObject* pPrevious = nullptr;
    for (const std::unique_ptr<CDesignObject>& object : m_objects)
    {
        if (object->stitches.empty())
            continue;
        const size_t nFirst = out.size();
        out.insert(out.end(), object->stitches.begin(), object->stitches.end());
        // pPrevious skips objects without stitches, so colours are compared across them; the first
        // sewn object never gets a change.
        if (pPrevious != nullptr && pPrevious->state.nColorIndex != object->state.nColorIndex)
        {
            set_pos_big(out[nFirst], CODE_COLOR_BIG);
            set_pos_color(out[nFirst], object->state.nColorIndex);
        }
        pPrevious = object.get();
    }
    return out;
}

void CFigoraEngine::Restitch(CDesignObject& object) const
{
    if (bCreateStitch && !object.KeepsStitches())
    {
        object.stitches = CObjectStitcher::Generate(object);
        object.ApplyCodes();
    }
}

void CFigoraEngine::Publish(MYCDC& context) const
{
    const std::vector<STITCH_PT> stitches = DesignStitches();
    if (context.pStitchList != nullptr)
    {
        context.pStitchList->RemoveAll();
        for (const STITCH_PT& stitch : stitches)
            context.pStitchList->AddTail(stitch);
    }
    // The count is set even when the context has no stitch list.
    context.nStitchCount = static_cast<int>(stitches.size());
}

void CFigoraEngine::AppendBlock(std::vector<STITCH_PT> block, int nColorIndex, bool bToOutlines,
                                const MYCDC& context)
{
    if (block.empty())
        return;
    const int nType = bToOutlines ? CDesignObject::TYPE_RUN_LINE : CDesignObject::TYPE_MANUAL;
    auto object = std::make_unique<CDesignObject>(nType, *context.pDefDrawState, *context.pDefStitchFill,
                                                  *context.pDefStitchEffect);
    object->state.nColorIndex = nColorIndex;
    if (bToOutlines)
    {
        object->fill.byStitchType = STITCH_FILL::CODE_RUN;
        object->contours.emplace_back();
        for (const STITCH_PT& stitch : block)
        {
            su_dPOINT point;
            PointToPoint(stitch, point);
            object->contours.back().push_back(point);
        }
        Restitch(*object);
    }
    else
    {
        // Otherwise the imported flag would stay on the first stitch even where DesignStitches
        // finds no colour difference.
        set_pos_big(block.front(), NO_CODE);  // the colour change comes back from the colour index
        object->stitches = std::move(block);
    }
    m_objects.push_back(std::move(object));
}

void CFigoraEngine::Replace(ObjectList objects)
{
    m_objects = std::move(objects);
    m_history.Clear();
}

void CFigoraEngine::LoadStitches(const std::vector<STITCH_PT>& stitches, bool bToOutlines, const MYCDC& context)
{
    Clear();
    std::vector<STITCH_PT> block;
    int nColor = 0;
    for (const STITCH_PT& stitch : stitches)
    {
        const bool bNewColor = get_pos_big(stitch) == CODE_COLOR_BIG;
        const bool bNewRun = bToOutlines && get_pos_run(stitch) == CODE_JUMP_RUN;
        // A stitch that starts a block goes into the new block: stitches A, B, C (change to 2), D
        // give blocks [A, B] in colour 0 and [C, D] in colour 2. With bToOutlines a jump run code
        // also cuts, and the colour is kept.
        if ((bNewColor || bNewRun) && !block.empty())
            AppendBlock(std::move(block), nColor, bToOutlines, context);
        if (bNewColor || bNewRun)
            block.clear();
        nColor = bNewColor ? get_pos_color(stitch) : nColor;
        block.push_back(stitch);
    }
    // The last block is flushed here; empty input reaches AppendBlock empty and adds nothing.
    AppendBlock(std::move(block), nColor, bToOutlines, context);
}

bool CFigoraEngine::Bounds(double& dLeft, double& dTop, double& dRight, double& dBottom) const
{
    // bAny starts false and goes to each object's Widen together with the rectangle; its final
    // value is the result.
    bool bAny = false;
    for (const std::unique_ptr<CDesignObject>& object : m_objects)
        object->Widen(dLeft, dTop, dRight, dBottom, bAny);
    return bAny;
}

std::vector<int> CFigoraEngine::ObjectStarts() const
{
    std::vector<int> starts;
    int nIndex = 0;
    for (const std::unique_ptr<CDesignObject>& object : m_objects)
    {
        if (!object->stitches.empty())
            starts.push_back(nIndex);
        // Indices add up each object's own stitch count, matching the concatenation in
        // DesignStitches.
        nIndex += static_cast<int>(object->stitches.size());
    }
    return starts;
}

std::vector<int> CFigoraEngine::ColorStarts() const
{
    const std::vector<STITCH_PT> stitches = DesignStitches();
    std::vector<int> starts;
    for (size_t i = 0; i < stitches.size(); ++i)
        if (i == 0 || get_pos_big(stitches[i]) == CODE_COLOR_BIG)
            starts.push_back(static_cast<int>(i));
    return starts;
}
