/*
 * Converts a list of pattern-file records into design objects, all or nothing. ToObjects walks the
 * list and hands each record to ToObject. ToObject checks the type and colour, builds default
 * parameters from the context, copies the outline through Contours and then the stitches, and
 * generates stitches from the outline unless the object keeps its own. A null or damaged record
 * clears everything made so far.
 */
#include "CTstImport.h"

#include "CObjectStitcher.h"
#include "Needlora.h"

#include <cmath>

// Points are copied first so that groups can index them. A group with nFirst 2 and nLast 4 of six
// points gives the contour of points 2, 3 and 4. A negative, reversed or too-long range fails the
// record. With no groups, all points form one contour, or none when there are no points.
bool CTstImport::Contours(const EDD_STRUCT& record, std::vector<std::vector<su_dPOINT>>& contours)
{
    std::vector<su_dPOINT> points;
    for (POSITION pos = record.lstPoint.GetHeadPosition(); pos != nullptr;)
    {
        const su_dPOINT& point = record.lstPoint.GetNext(pos);
        if (!CDesignObject::IsUsable(point.x, point.y))
            return false;
        points.push_back(point);
    }
    if (record.lstGroup.IsEmpty())
    {
        if (!points.empty())
            contours.push_back(points);
        return true;
    }
    for (POSITION pos = record.lstGroup.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& group = record.lstGroup.GetNext(pos);
        if (group.nFirst < 0 || group.nLast < group.nFirst || group.nLast >= static_cast<int>(points.size()))
            return false;
        contours.emplace_back(points.begin() + group.nFirst, points.begin() + group.nLast + 1);
    }
    return true;
}

std::unique_ptr<CDesignObject> CTstImport::ToObject(const EDD_STRUCT& record, MYCDC& context)
{
    if (!CDesignObject::IsKnownType(record.nWord1) || record.nWord2 < 0 || record.nWord2 > MAX_COLOR_INDEX)
        return nullptr;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    // The defaults stand in for what the record lacks: its own fill and effect replace them only
    // when their pointers are set.
    Default_STITCH_PARA(&context, state);
    Default_STITCH_PARA(&context, fill);
    Default_STITCH_PARA(&context, effect);
    state.nColorIndex = record.nWord2;
    auto object = std::make_unique<CDesignObject>(record.nWord1, state, record.pStitchFill ? *record.pStitchFill : fill,
                                                  record.pStitchEffect ? *record.pStitchEffect : effect);
    if (!Contours(record, object->contours) ||
        !CDesignObject::KeepRecordsInBounds(object->state, object->fill, object->effect))
        return nullptr;
    for (POSITION pos = record.lstStitch.GetHeadPosition(); pos != nullptr;)
    {
        const STITCH_PT& stitch = record.lstStitch.GetNext(pos);
        if (!CDesignObject::IsUsable(stitch.x, stitch.y))
            return nullptr;
        object->stitches.push_back(stitch);
    }
    // Only an object without contours is marked to keep its stitches here. If KeepsStitches still
    // says no, the copied stitches are replaced by ones generated from the contours.
    object->bStitchesKept = object->contours.empty();
    if (!object->KeepsStitches())
        object->stitches = CObjectStitcher::Generate(*object);
    return object;
}

bool CTstImport::ToObjects(const CList<EDD_STRUCT*>& records, MYCDC& context, ObjectList& objects)
{
    objects.clear();
    for (POSITION pos = records.GetHeadPosition(); pos != nullptr;)
    {
        const EDD_STRUCT* pRecord = records.GetNext(pos);
        std::unique_ptr<CDesignObject> object = pRecord != nullptr ? ToObject(*pRecord, context) : nullptr;
        if (object == nullptr)
        {
            objects.clear();
            return false;
        }
        objects.push_back(std::move(object));
    }
    return !objects.empty();
}
