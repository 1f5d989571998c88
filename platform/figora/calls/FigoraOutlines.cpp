// New outlines from the selected ones: offset outlines of vector outlines and fills in the holes of fills, by
// Clipper.
// Each is one undo step; the new objects follow their source and become the selection.
#include "Figora.h"

#include "CObjectCopies.h"
#include "COutlineOffset.h"
#include "CSelection.h"
#include "DesignArea.h"
#include "EngineCall.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
const double ARC_TOLERANCE_BEST = 0.01;  // millimetres, for the factor 1
const double ARC_TOLERANCE_SPAN = 0.24;  // millimetres more for the factor 0

// An object of the type and records round the ring.
std::unique_ptr<CDesignObject> RingObject(int nType, const DRAW_STATE& state, const STITCH_FILL& fill,
                                          const STITCH_EFFECT& effect, const CPolyline& ring)
{
    auto object = std::make_unique<CDesignObject>(nType, state, fill, effect);
    std::vector<su_dPOINT> points;
    const std::vector<DPoint>& ringPoints = ring.Points();
    // The ring repeats its first point at the end; a closed object closes by itself.
    for (size_t i = 0; i + 1 < ringPoints.size(); ++i)
    {
        su_dPOINT point;
        OffSetData(point);
        point.x = ringPoints[i].x;
        point.y = ringPoints[i].y;
        points.push_back(point);
    }
    object->contours.push_back(std::move(points));
    return object;
}

// The design with what makeFor gives each selected object right after it; the new objects alone selected.
// False, with nothing changed, when nothing was made or something made would leave the design area (the view is
// told). Sources and results beyond the files' reach (not finite or past 10 m) are left out: Clipper never sees
// them and a saved design always reads back.
bool AddAfterSources(MYCDC& context, CFigoraEngine& engine,
                     const std::function<ObjectList(const CDesignObject&)>& makeFor)
{
    std::vector<std::pair<size_t, ObjectList>> made;
    const ObjectList& objects = engine.Objects();
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->bSelected && objects[i]->HasUsableCoordinates())
        {
            ObjectList list = makeFor(*objects[i]);
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [](const std::unique_ptr<CDesignObject>& o) { return !o->HasUsableCoordinates(); }),
                       list.end());
            CAreaExtent source;
            source.Add(*objects[i]);
            if (!KeepsToDesignArea(context, source.Box(), CObjectCopies::Extent(list), AreaRefusal::PLACE))
                return false;
            if (!list.empty())
                made.emplace_back(i, std::move(list));
        }
    if (made.empty())
        return false;
    engine.RecordStep();
    CSelection::Clear(engine);
    ObjectList& list = engine.MutableObjects();
    // From the back, so the earlier places stay where they were; after the source's combination.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
    {
        size_t nAt = it->first + 1;
        while (nAt < list.size() && list[nAt]->nCombine != 0 && list[nAt]->nCombine == list[it->first]->nCombine)
            ++nAt;
        for (std::unique_ptr<CDesignObject>& object : it->second)
        {
            object->bSelected = true;
            engine.Restitch(*object);
        }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(nAt), std::make_move_iterator(it->second.begin()),
                    std::make_move_iterator(it->second.end()));
    }
    CObjectCopies::Changed(context, engine);
    return true;
}

bool OffsetOutlines(MYCDC& context, CFigoraEngine& engine, double dA, double dB, int nEnd, int nCorner,
                    double dFactor, int nCountA, int nCountB)
{
    const auto isCount = [](int nCount) { return nCount >= 0 && nCount <= OFFSET_MAX_RINGS; };
    if (!std::isfinite(dA) || !std::isfinite(dB) || !std::isfinite(dFactor) || dA < 0 || dB < 0 || !isCount(nCountA) ||
        !isCount(nCountB))
        return false;
    const double a = UserValueToLogic(dA), b = UserValueToLogic(dB);
    const double dTolerance = ARC_TOLERANCE_BEST + (1.0 - std::clamp(dFactor, 0.0, 1.0)) * ARC_TOLERANCE_SPAN;
    const COutlineOffset::Shape shape{nCorner, nEnd, UserValueToLogic(dTolerance)};
    return AddAfterSources(context, engine, [&](const CDesignObject& source) {
        ObjectList out;
        if (!source.IsVector() || source.bHidden)
            return out;
        const bool bClosed = source.IsRegion();
        for (const std::vector<su_dPOINT>& contour : source.contours)
        {
            const CPolyline line = CPolyline::Flatten(contour, bClosed);
            std::vector<CPolyline> rings;
            for (int k = 1; k <= nCountA && a > 0; ++k)
                for (CPolyline& ring : COutlineOffset::Offset(line, bClosed, k * a, shape))
                    rings.push_back(std::move(ring));
            for (int k = 1; bClosed && k <= nCountB && b > 0; ++k)
                for (CPolyline& ring : COutlineOffset::Offset(line, true, -k * b, shape))
                    rings.push_back(std::move(ring));
            for (const CPolyline& ring : rings)
            {
                out.push_back(RingObject(CDesignObject::TYPE_POLYLINE, source.state, source.fill, source.effect, ring));
                out.back()->bClosed = true;
            }
        }
        return out;
    });
}
// The holes of an object: a fill's outlines after the first, the inner outline of a fill with one.
std::vector<CPolyline> Holes(const CDesignObject& object)
{
    std::vector<CPolyline> holes;
    const bool bFill = object.Type() == CDesignObject::TYPE_FILL || object.Type() == CDesignObject::TYPE_FILL_INNER;
    for (size_t i = 1; bFill && i < object.contours.size(); ++i)
        holes.push_back(CPolyline::Flatten(object.contours[i], true));
    return holes;
}

bool FillHoles(MYCDC& context, CFigoraEngine& engine, double dOffset)
{
    if (!std::isfinite(dOffset) || context.pDefDrawState == nullptr || context.pDefStitchFill == nullptr ||
        context.pDefStitchEffect == nullptr)
        return false;
    const double d = UserValueToLogic(dOffset);
    const COutlineOffset::Shape mitred{0, 0, 0.0};
    const std::unique_ptr<CDesignObject> model = CDesignObject::WithDefaults(CDesignObject::TYPE_FILL, context);
    STITCH_FILL& fill = model->fill;
    if (fill.byStitchType == STITCH_FILL::CODE_RUN || fill.byStitchType == STITCH_FILL::CODE_SATIN)
        fill.byStitchType = STITCH_FILL::CODE_TATAMI;  // a region is filled
    model->state.nColorIndex = engine.nThreadColor;
    return AddAfterSources(context, engine, [&](const CDesignObject& source) {
        ObjectList out;
        if (source.bHidden)
            return out;
        for (const CPolyline& hole : Holes(source))
        {
            std::vector<CPolyline> rings =
                d == 0.0 ? std::vector<CPolyline>{hole} : COutlineOffset::Offset(hole, true, d, mitred);
            for (const CPolyline& ring : rings)
                if (ring.Points().size() >= 4)
                    out.push_back(RingObject(CDesignObject::TYPE_FILL, model->state, fill, model->effect, ring));
        }
        return out;
    });
}
}  // namespace

bool FillSunkenVector_Draw(MYCDC* pContext, const double& dOffset)
{
    return EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        return FillHoles(context, engine, dOffset);
    });
}

bool OnEdit_OffSet_Draw(MYCDC* pContext, const double& dOffsetA, const double& dOffsetB, const int& nEndJoin,
                        const int& nCornerJoin, const double& dFactor, int nCountA, int nCountB)
{
    return EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        return OffsetOutlines(context, engine, dOffsetA, dOffsetB, nEndJoin, nCornerJoin, dFactor, nCountA, nCountB);
    });
}
