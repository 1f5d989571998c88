// Shaping the selected vector outlines: weld, intersect, exclude, trim and the display-only fill. Each acts on
// the selected vector outlines that are neither locked nor hidden, is one undo step and returns true when the
// design changed.
#include "Figora.h"

#include "COutlineReplacement.h"
#include "CSelection.h"
#include "CShapeBoolean.h"
#include "EngineCall.h"
#include "EngineMessages.h"

#include <algorithm>
#include <memory>

namespace
{
typedef CShapeBoolean::Area Area;
typedef CShapeBoolean::Ring Ring;

// A tiny result (below a hundredth of a square logical unit) is no outline.
const double LEAST_AREA = 0.01;

// The selected outlines a shaping command takes, by their index in sewing order.
struct Takers
{
    std::vector<size_t> closed;
    std::vector<Area> areas;
    std::vector<size_t> open;
    std::vector<Ring> lines;
    bool bRefused = false;  // a coordinate was not usable
};

Takers TakersOf(const CFigoraEngine& engine)
{
    Takers takers;
    const auto& objects = engine.Objects();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const CDesignObject& object = *objects[i];
        if (!object.bSelected || object.IsFixed() || !object.IsVector())
            continue;
        if (object.IsRegion())
        {
            Area area;
            takers.bRefused = takers.bRefused || !CShapeBoolean::AreaOf(object, area);
            takers.closed.push_back(i);
            takers.areas.push_back(std::move(area));
        }
        else
        {
            Ring line;
            takers.bRefused = takers.bRefused || !CShapeBoolean::LineOf(object, line);
            takers.open.push_back(i);
            takers.lines.push_back(std::move(line));
        }
    }
    return takers;
}

// Weld, intersect and exclude: the closed outlines become one, in the place of the first; with bCutLines the open
// ones keep only their pieces inside it.
bool Merge(MYCDC& context, CFigoraEngine& engine, CShapeBoolean::Operation operation, bool bCutLines)
{
    const Takers takers = TakersOf(engine);
    const size_t nLines = bCutLines ? takers.open.size() : 0;  // lines may be cut by a single outline
    if (takers.bRefused || takers.closed.empty() || takers.closed.size() + nLines < 2)
        return false;
    Area result = takers.areas.front();
    for (size_t i = 1; i < takers.areas.size(); ++i)
        result = CShapeBoolean::Combine(result, takers.areas[i], operation);
    if (CShapeBoolean::Size(result) < LEAST_AREA)
        return false;
    const auto& objects = engine.Objects();
    COutlineReplacement replacement(engine);
    for (size_t i : takers.closed)
        replacement.Replace(i);
    replacement.Add(takers.closed.front(), COutlineReplacement::Polyline(*objects[takers.closed.front()], result, true));
    if (bCutLines)
        for (size_t k = 0; k < takers.open.size(); ++k)
        {
            const size_t i = takers.open[k];
            replacement.Replace(i);
            for (const Ring& piece : CShapeBoolean::CutLine(takers.lines[k], result, true))
                replacement.Add(i, COutlineReplacement::Polyline(*objects[i], {piece}, false));
        }
    replacement.Commit(context, engine);
    return true;
}

// Trim: every other outline loses its part inside the last sewn closed one.
bool Trim(MYCDC& context, CFigoraEngine& engine)
{
    const Takers takers = TakersOf(engine);
    if (takers.bRefused || takers.closed.empty() || takers.closed.size() + takers.open.size() < 2)
        return false;
    const Area& knife = takers.areas.back();
    const auto& objects = engine.Objects();
    COutlineReplacement replacement(engine);
    for (size_t k = 0; k + 1 < takers.closed.size(); ++k)
    {
        if (CShapeBoolean::Size(CShapeBoolean::Combine(takers.areas[k], knife, CShapeBoolean::OP_INTERSECTION)) < LEAST_AREA)
            continue;
        const size_t i = takers.closed[k];
        replacement.Replace(i);
        const Area rest = CShapeBoolean::Combine(takers.areas[k], knife, CShapeBoolean::OP_DIFFERENCE);
        if (CShapeBoolean::Size(rest) >= LEAST_AREA)
            replacement.Add(i, COutlineReplacement::Polyline(*objects[i], rest, true));
    }
    for (size_t k = 0; k < takers.open.size(); ++k)
    {
        if (CShapeBoolean::CutLine(takers.lines[k], knife, true).empty())
            continue;
        const size_t i = takers.open[k];
        replacement.Replace(i);
        for (const Ring& piece : CShapeBoolean::CutLine(takers.lines[k], knife, false))
            replacement.Add(i, COutlineReplacement::Polyline(*objects[i], {piece}, false));
    }
    if (!replacement.Any())
        return false;
    replacement.Commit(context, engine);
    return true;
}
}  // namespace

bool OnEdit_Weld_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) {
        return Merge(context, engine, CShapeBoolean::OP_UNION, false);
    });
}

bool OnEdit_Across_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) {
        return Merge(context, engine, CShapeBoolean::OP_INTERSECTION, true);
    });
}

bool OnEdit_Elimiate_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) {
        return Merge(context, engine, CShapeBoolean::OP_EXCLUSIVE_OR, false);
    });
}

bool OnEdit_Clip_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) { return Trim(context, engine); });
}

namespace
{
bool TakesFill(const CDesignObject& object)
{
    return object.bSelected && !object.IsFixed() && object.IsVector() && object.IsRegion();
}

// Gives the fill to (or takes it from) the selected closed outlines; one step when any changes.
bool ChangeFill(MYCDC& context, CFigoraEngine& engine, bool bFilled, const COLORREF* pColour)
{
    const auto changes = [&](const CDesignObject& object) {
        return TakesFill(object) && (object.bFilled != bFilled || (pColour != nullptr && object.crFill != *pColour));
    };
    const auto& objects = engine.Objects();
    if (std::none_of(objects.begin(), objects.end(), [&](const std::unique_ptr<CDesignObject>& p) { return changes(*p); }))
        return false;
    engine.RecordStep();
    for (const std::unique_ptr<CDesignObject>& object : objects)
        if (changes(*object))
        {
            object->bFilled = bFilled;
            if (pColour != nullptr)
                object->crFill = *pColour;
        }
    CSelection::DesignChanged(context, engine);
    PostEngineMessage(context, WM_DRAW_SELCHANGE, 0, 0);
    return true;
}
}  // namespace

bool OnEdit_Fill_Draw(MYCDC* pContext, COLORREF crFill)
{
    return EngineCall(pContext, false, [crFill](MYCDC& context, CFigoraEngine& engine) {
        return ChangeFill(context, engine, true, &crFill);
    });
}

bool OnEdit_SetFill_Draw(MYCDC* pContext, bool bFill)
{
    return EngineCall(pContext, false, [bFill](MYCDC& context, CFigoraEngine& engine) {
        return ChangeFill(context, engine, bFill, nullptr);
    });
}

bool IsFillDrawObj(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC&, CFigoraEngine& engine) {
        const auto& objects = engine.Objects();
        return std::any_of(objects.begin(), objects.end(), [](const std::unique_ptr<CDesignObject>& p) {
            return p->bSelected && p->IsVector() && p->IsRegion() && p->bFilled;
        });
    });
}

bool SetBoundDisplaceRect_Draw(MYCDC* pContext, int nPreset)
{
    return EngineCall(pContext, false, [nPreset](MYCDC& context, CFigoraEngine& engine) {
        return engine.input.envelope.Start(context, engine, nPreset);
    });
}
