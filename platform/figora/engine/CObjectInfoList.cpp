/*
 * Builds and owns the records behind the context's object list and colour-block list. Build walks
 * the design's sewing units from CObjectUnits and gives each unit a record with its type, flags
 * and colours. It also copies the unit's stitches into lead-in, body and tail lists, noting where
 * each list starts in the design so Find can turn a design stitch number into a list position. The
 * context holds the records as CObject pointers while m_records and m_colors own them, so Release
 * empties the context's lists before freeing. When the design revision is unchanged, Build only
 * refreshes the selected bytes, and TakeSelection copies them back.
 */
#include "CObjectInfoList.h"

#include "CFigoraEngine.h"
#include "CObjectUnits.h"
#include "ClassLib.h"
#include "InputTool.h"
#include "Needlora.h"
#include "PaletteLookup.h"
#include "StitchFlags.h"

namespace
{

OBJ_COLOR ColorOf(MYCDC& context, int nColorIndex)
{
    OBJ_COLOR color;
    color.nColorIndex = nColorIndex;
    GetColorByIndex(&context, &color.crColor, nColorIndex);
    return color;
}

bool IsColorChange(const STITCH_PT& stitch)
{
    return get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE;
}
}  // namespace

POSITION CObjectInfoList::PositionOf(size_t nIndex)
{
    // Index 0 maps to 1, so no object gets the null position; IndexOf undoes this.
    return reinterpret_cast<POSITION>(nIndex + 1);  // never null
}

bool CObjectInfoList::IndexOf(POSITION pos, size_t nCount, size_t& nIndex)
{
    const size_t nValue = reinterpret_cast<size_t>(pos);
    // Zero and values above nCount name no object. Example: with nCount 3, the values 1..3 give
    // indices 0..2.
    if (nValue == 0 || nValue > nCount)
        return false;
    nIndex = nValue - 1;
    return true;
}

void CObjectInfoList::Release(MYCDC& context)
{
    // The context's lists are emptied first, because they point into the records and colours freed
    // below.
    if (context.pObjList != nullptr)
        context.pObjList->RemoveAll();
    if (context.pColorObjList != nullptr)
        context.pColorObjList->RemoveAll();
    m_records.clear();
    m_colors.clear();
    m_partStarts.clear();
}

void CObjectInfoList::AddPart(OBJ_INFO& record, int nPart, const std::vector<STITCH_PT>& stitches, int nFirst,
                              int nEnd)
{
    // An empty range adds no part and leaves that slot of the record untouched.
    if (nEnd <= nFirst)
        return;
    record.pStitches[nPart] = new CList<STITCH_PT>(nEnd - nFirst);  // one block for the whole part
    for (int i = nFirst; i < nEnd; ++i)
        record.pStitches[nPart]->AddTail(stitches[i]);
    // Records where the part starts in the design, so Find can map numbers into it.
    m_partStarts.push_back(PartStart{record.pStitches[nPart], nFirst});
}

void CObjectInfoList::AddColorBlocks(MYCDC& context, const std::vector<STITCH_PT>& stitches, int nFirstColor)
{
    // One block for the start of the design and one for each colour change after it. If the first
    // stitch is itself a colour change, its colour replaces nFirstColor.
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        if (i > 0 && !IsColorChange(stitches[i]))
            continue;
        const int nColor = IsColorChange(stitches[i]) ? get_pos_color(stitches[i]) : nFirstColor;
        m_colors.push_back(std::make_unique<OBJ_COLOR>(ColorOf(context, nColor)));
        if (context.pColorObjList != nullptr)
            context.pColorObjList->AddTail(reinterpret_cast<CObject*>(m_colors.back().get()));
    }
}

void CObjectInfoList::AddColors(MYCDC& context, OBJ_INFO& record, const CDesignObject& object)
{
    const auto add = [&](int nColorIndex) {
        // A colour equal to the record's last one is skipped, so several objects of one unit in
        // the same colour add it once.
        if (record.lstColor.IsEmpty() || record.lstColor.GetTail().nColorIndex != nColorIndex)
            record.lstColor.AddTail(ColorOf(context, nColorIndex));
    };
    add(object.state.nColorIndex);
    // Stitch 0 is skipped, because the object's own colour stands for its start.
    for (size_t k = 1; k < object.stitches.size(); ++k)
        if (IsColorChange(object.stitches[k]))
            add(get_pos_color(object.stitches[k]));
}

bool CObjectInfoList::Build(MYCDC& context, const CFigoraEngine& engine)
{
    // With the revision unchanged, the records are reused and only their selection is written. If
    // the record count no longer matches, a full rebuild follows.
    if (m_bBuilt && m_nDesignRevision == engine.nDesignRevision && RefreshSelection(context, engine))
        return !m_records.empty();
    Release(context);
    m_bBuilt = true;
    m_nDesignRevision = engine.nDesignRevision;
    std::vector<int> starts;
    // starts receives each object's first index in stitches; a negative start, or an object past
    // its end, is read as unsewn.
    const std::vector<STITCH_PT> stitches = engine.DesignStitches(&starts);
    const auto& objects = engine.Objects();
    int nSewn = 0;  // end of the stitches given to records so far
    int nLastRecord = -1;
    for (const CObjectUnits::Unit& unit : CObjectUnits::Of(objects))
    {
        const CDesignObject& first = *objects[unit.nFirst];
        auto record = std::make_unique<OBJ_INFO>();
        record->nInputType = InputTool::InsertOf(first.Type());
        record->nStitchType = first.fill.byStitchType;
        record->bySelected = first.bSelected ? 1 : 0;
        record->byVisible = first.bHidden ? 0 : 1;
        record->byLocked = first.bLocked ? 1 : 0;
        record->posObject = PositionOf(unit.nFirst);
        int nBodyStart = -1, nBodyEnd = -1;
        // The body runs from the start of the unit's first sewn object to the end of its last sewn
        // object's stitches.
        for (size_t i = unit.nFirst; i < unit.nEnd; ++i)
        {
            AddColors(context, *record, *objects[i]);
            if (i >= starts.size() || starts[i] < 0)
                continue;
            nBodyStart = nBodyStart < 0 ? starts[i] : nBodyStart;
            nBodyEnd = starts[i] + static_cast<int>(objects[i]->stitches.size());
        }
        if (nBodyStart >= 0)
        {
            // Stitches between the previous body's end and this body become this record's lead-in.
            AddPart(*record, OBJ_INFO::PART_LEAD_IN, stitches, nSewn, nBodyStart);
            AddPart(*record, OBJ_INFO::PART_BODY, stitches, nBodyStart, nBodyEnd);
            nSewn = nBodyEnd;
            // A record without sewn stitches gets no parts, so the tail goes to the last record
            // that has a body.
            nLastRecord = static_cast<int>(m_records.size());
        }
        m_records.push_back(std::move(record));
        if (context.pObjList != nullptr)
            context.pObjList->AddTail(reinterpret_cast<CObject*>(m_records.back().get()));
    }
    // Stitches after the last body become that record's tail.
    if (nLastRecord >= 0)
        AddPart(*m_records[nLastRecord], OBJ_INFO::PART_TAIL, stitches, nSewn, static_cast<int>(stitches.size()));
    AddColorBlocks(context, stitches, engine.FirstColor());
    return !m_records.empty();
}

bool CObjectInfoList::RefreshSelection(MYCDC& context, const CFigoraEngine& engine)
{
    const std::vector<CObjectUnits::Unit> units = CObjectUnits::Of(engine.Objects());
    // A different unit count, or a context list that is missing or of another length, forces a
    // rebuild.
    if (units.size() != m_records.size() || context.pObjList == nullptr ||
        static_cast<size_t>(context.pObjList->GetCount()) != m_records.size())
        return false;
    for (size_t i = 0; i < units.size(); ++i)
        m_records[i]->bySelected = engine.Objects()[units[i].nFirst]->bSelected ? 1 : 0;
    return true;
}

bool CObjectInfoList::TakeSelection(const MYCDC& context, CFigoraEngine& engine)
{
    bool bAny = false;
    const auto& objects = engine.Objects();
    const std::vector<CObjectUnits::Unit> units = CObjectUnits::Of(objects);
    size_t nUnit = 0;
    // Records are matched to units by their order in the context's list.
    for (POSITION pos = context.pObjList != nullptr ? context.pObjList->GetHeadPosition() : nullptr;
         pos != nullptr && nUnit < units.size(); ++nUnit)
    {
        const auto* pRecord = reinterpret_cast<const OBJ_INFO*>(context.pObjList->GetNext(pos));
        const bool bSelected = pRecord != nullptr && pRecord->bySelected != 0;
        for (size_t i = units[nUnit].nFirst; i < units[nUnit].nEnd; ++i)
            objects[i]->bSelected = bSelected;
        bAny = bAny || bSelected;
    }
    for (; nUnit < units.size(); ++nUnit)  // objects newer than the list
        for (size_t i = units[nUnit].nFirst; i < units[nUnit].nEnd; ++i)
            objects[i]->bSelected = false;
    return bAny;
}

// Parts are matched by address. nNumber is 1-based, so design number nFirst+1 is index 0 of the
// part. Example: a part starting at 10 with 5 stitches holds numbers 11..15.
bool CObjectInfoList::Find(const CList<STITCH_PT>& part, long nNumber, POSITION& pos) const
{
    for (const PartStart& start : m_partStarts)
    {
        if (start.pPart != &part)
            continue;
        const long nIndex = nNumber - 1 - start.nFirst;
        if (nIndex < 0 || nIndex >= static_cast<long>(part.GetCount()))
            return false;
        pos = part.FindIndex(nIndex);
        return pos != nullptr;
    }
    return false;
}
