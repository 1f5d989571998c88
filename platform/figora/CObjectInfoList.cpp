/*
 * Mirrors the engine's objects into OBJ_INFO records and a colour list for the host lists in the
 * drawing context. Each record's POSITION encodes the object's index. Design stitches are split
 * per object into a lead-in, a body and, for the last sewn object, a tail. The records and colours
 * are owned by the vectors, while the context lists hold raw pointers to them. TakeSelection reads
 * the host's selection flags back onto the objects, and Find turns a design stitch number into a
 * position inside one part.
 */
#include "CObjectInfoList.h"

#include "CFigoraEngine.h"
#include "CInsertTool.h"
#include "ClassLib.h"
#include "Needlora.h"
#include "PaletteLookup.h"

namespace
{
// Big code of a colour-change stitch, whose new colour index get_pos_color reads.
const int BIG_COLOR = 3;

OBJ_COLOR ColorOf(MYCDC& context, int nColorIndex)
{
    OBJ_COLOR color;
    color.nColorIndex = nColorIndex;
    GetColorByIndex(&context, &color.crColor, nColorIndex);
    return color;
}

bool IsColorChange(const STITCH_PT& stitch)
{
    return get_pos_big(stitch) == BIG_COLOR;
}
}  // namespace

POSITION CObjectInfoList::PositionOf(size_t nIndex)
{
    // Index 0 would otherwise be a null POSITION, which list walks read as the end.
    return reinterpret_cast<POSITION>(nIndex + 1);  // never null
}

bool CObjectInfoList::IndexOf(POSITION pos, size_t nCount, size_t& nIndex)
{
    const size_t nValue = reinterpret_cast<size_t>(pos);
    // Rejects null and any value past the list.
    if (nValue == 0 || nValue > nCount)
        return false;
    nIndex = nValue - 1;
    return true;
}

void CObjectInfoList::Release(MYCDC& context)
{
    // The context lists are emptied before the vectors free what they point to.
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
    // An empty range leaves the part slot as it was and records no start.
    if (nEnd <= nFirst)
        return;
    record.pStitches[nPart] = new CList<STITCH_PT>;
    for (int i = nFirst; i < nEnd; ++i)
        record.pStitches[nPart]->AddTail(stitches[i]);
    // The part's first design index lets Find map design stitch numbers into this list.
    m_partStarts.push_back(PartStart{record.pStitches[nPart], nFirst});
}

void CObjectInfoList::AddColorBlocks(MYCDC& context, const std::vector<STITCH_PT>& stitches, int nFirstColor)
{
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        // One block opens at the first stitch and one at each colour change.
        if (i > 0 && !IsColorChange(stitches[i]))
            continue;
        // The first block takes nFirstColor unless stitch 0 is itself a colour change.
        const int nColor = IsColorChange(stitches[i]) ? get_pos_color(stitches[i]) : nFirstColor;
        m_colors.push_back(std::make_unique<OBJ_COLOR>(ColorOf(context, nColor)));
        if (context.pColorObjList != nullptr)
            context.pColorObjList->AddTail(reinterpret_cast<CObject*>(m_colors.back().get()));
    }
}

bool CObjectInfoList::Build(MYCDC& context, const CFigoraEngine& engine)
{
    Release(context);
    std::vector<int> starts;
    // starts[i] is the design index of object i's first body stitch, or negative for an object
    // without stitches.
    const std::vector<STITCH_PT> stitches = engine.DesignStitches(&starts);
    const auto& objects = engine.Objects();
    int nSewn = 0;  // end of the stitches given to records so far
    int nLastRecord = -1;
    int nFirstColor = 0;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const CDesignObject& object = *objects[i];
        auto record = std::make_unique<OBJ_INFO>();
        record->nInputType = CInsertTool::InsertTypeOf(object.Type());
        record->nStitchType = object.fill.byStitchType;
        record->bySelected = object.bSelected ? 1 : 0;
        record->posObject = PositionOf(i);
        record->lstColor.AddTail(ColorOf(context, object.state.nColorIndex));
        for (size_t k = 1; k < object.stitches.size(); ++k)
            if (IsColorChange(object.stitches[k]))
                record->lstColor.AddTail(ColorOf(context, get_pos_color(object.stitches[k])));
        if (i < starts.size() && starts[i] >= 0)
        {
            const int nBodyEnd = starts[i] + static_cast<int>(object.stitches.size());
            // The lead-in is everything between the previous body and this one, such as links.
            // With starts {0, 12} and a 10-stitch object 0, object 1's lead-in is 10 to 12.
            AddPart(*record, OBJ_INFO::PART_LEAD_IN, stitches, nSewn, starts[i]);
            AddPart(*record, OBJ_INFO::PART_BODY, stitches, starts[i], nBodyEnd);
            nSewn = nBodyEnd;
            // Only the first sewn object sets the starting colour.
            nFirstColor = nLastRecord < 0 ? object.state.nColorIndex : nFirstColor;
            nLastRecord = static_cast<int>(i);
        }
        m_records.push_back(std::move(record));
        if (context.pObjList != nullptr)
            context.pObjList->AddTail(reinterpret_cast<CObject*>(m_records.back().get()));
    }
    if (nLastRecord >= 0)
        AddPart(*m_records[nLastRecord], OBJ_INFO::PART_TAIL, stitches, nSewn, static_cast<int>(stitches.size()));
    AddColorBlocks(context, stitches, nFirstColor);
    return !m_records.empty();
}

bool CObjectInfoList::TakeSelection(const MYCDC& context, CFigoraEngine& engine)
{
    bool bAny = false;
    const auto& objects = engine.Objects();
    size_t i = 0;
    // Records pair with objects by order in the list.
    for (POSITION pos = context.pObjList != nullptr ? context.pObjList->GetHeadPosition() : nullptr;
         pos != nullptr && i < objects.size(); ++i)
    {
        const auto* pRecord = reinterpret_cast<const OBJ_INFO*>(context.pObjList->GetNext(pos));
        objects[i]->bSelected = pRecord != nullptr && pRecord->bySelected != 0;
        bAny = bAny || objects[i]->bSelected;
    }
    for (; i < objects.size(); ++i)
        objects[i]->bSelected = false;  // objects newer than the list
    return bAny;
}

bool CObjectInfoList::Find(const CList<STITCH_PT>& part, long nNumber, POSITION& pos) const
{
    for (const PartStart& start : m_partStarts)
    {
        if (start.pPart != &part)
            continue;
        // nNumber counts design stitches from 1. For a part starting at 40 with 5 stitches, number
        // 43 gives index 2.
        const long nIndex = nNumber - 1 - start.nFirst;
        if (nIndex < 0 || nIndex >= static_cast<long>(part.GetCount()))
            return false;
        pos = part.FindIndex(nIndex);
        return pos != nullptr;
    }
    // A part that was never added gives false.
    return false;
}
