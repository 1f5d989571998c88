#include "CDesignStitches.h"

#include "CInsideWay.h"
#include "CLinkLine.h"
#include "CObjectStitcher.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <memory>

namespace
{
// The holes of the object's lock region, made at the first lock that asks.
const CInsideWay* HolesOf(const CDesignObject& object, std::unique_ptr<CInsideWay>& made)
{
    if (!made)
        made = std::make_unique<CInsideWay>(CObjectStitcher::LockRegion(object));
    return made.get();
}
}  // namespace

CDesignStitches::CDesignStitches(const CDesign& design, std::vector<int>* pBodyStarts)
{
    const ObjectList& objects = design.Objects();
    const CHeadTailPoints& headTail = design.headTail;
    if (pBodyStarts != nullptr)
        pBodyStarts->assign(objects.size(), -1);
    const bool bAny = std::any_of(objects.begin(), objects.end(), [](const std::unique_ptr<CDesignObject>& object) {
        return !object->stitches.empty() && !object->bReference;
    });
    if (!bAny)
        return;
    // Made and not yet ended: it ends with the stitches a link reads (the last two of the object before).
    std::vector<STITCH_PT> made(headTail.LeadIn());
    const CDesignObject* pPrevious = nullptr;
    std::unique_ptr<CInsideWay> previousHoles, holes;  // the object before's and this one's, once a lock asks
    int nColor = 0;  // the thread sewing at the end of the stitches so far
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const CDesignObject& object = *objects[i];
        const std::vector<STITCH_PT>& own = object.stitches;
        if (own.empty() || object.bReference)
            continue;
        const bool bNewColor = pPrevious != nullptr && nColor != object.state.nColorIndex;
        STITCH_PT first = own.front();
        // Manual stitches (imported machine files among them) bring their moves as they are.
        if (pPrevious != nullptr && pPrevious->Type() != CDesignObject::TYPE_MANUAL &&
            object.Type() != CDesignObject::TYPE_MANUAL)
            CLinkLine::Join(pPrevious->fill.linkAfter, bNewColor, made, first, own.size() > 1 ? &own[1] : nullptr,
                            CLinkLine::Holes{[&] { return HolesOf(*pPrevious, previousHoles); },
                                             [&] { return HolesOf(object, holes); }});
        if (bNewColor)
        {
            set_pos_big(first, StitchFlags::BIG_COLOR_CHANGE);
            set_pos_color(first, object.state.nColorIndex);
        }
        if (pBodyStarts != nullptr)
            (*pBodyStarts)[i] = static_cast<int>(m_nSize + made.size());
        made.push_back(first);
        // The middle as kept; the last two are made again, for the link after them to read.
        const size_t nKeptEnd = own.size() > 3 ? own.size() - 2 : 1;
        if (nKeptEnd > 1)
        {
            EndMade(made);
            Kept(own.data() + 1, nKeptEnd - 1);
        }
        made.insert(made.end(), own.begin() + static_cast<std::ptrdiff_t>(nKeptEnd), own.end());
        nColor = object.state.nColorIndex;
        for (const STITCH_PT& stitch : own)
            nColor = get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE ? get_pos_color(stitch) : nColor;
        pPrevious = &object;
        previousHoles = std::move(holes);
    }
    made.insert(made.end(), headTail.Tail().begin(), headTail.Tail().end());
    EndMade(made);
    // The head carries the thread the design starts with, as a colour change carries its own.
    STITCH_PT& head = m_made.front();
    if (get_pos_big(head) != StitchFlags::BIG_COLOR_CHANGE)
        set_pos_color(head, design.FirstColor());
    for (Span& span : m_spans)
        if (span.pStitches == nullptr)
            span.pStitches = m_made.data() + span.nMade;
}

void CDesignStitches::EndMade(std::vector<STITCH_PT>& made)
{
    if (made.empty())
        return;
    m_spans.push_back(Span{nullptr, m_nSize, made.size(), m_made.size()});
    m_made.insert(m_made.end(), made.begin(), made.end());
    m_nSize += made.size();
    made.clear();
}

void CDesignStitches::Kept(const STITCH_PT* pStitches, size_t nCount)
{
    m_spans.push_back(Span{pStitches, m_nSize, nCount, 0});
    m_nSize += nCount;
}

const STITCH_PT& CDesignStitches::operator[](size_t i) const
{
    const auto span =
        std::upper_bound(m_spans.begin(), m_spans.end(), i, [](size_t nAt, const Span& s) { return nAt < s.nStart; }) -
        1;
    return span->pStitches[i - span->nStart];
}

std::vector<STITCH_PT> CDesignStitches::Copy() const
{
    std::vector<STITCH_PT> out;
    out.reserve(m_nSize);
    for (const Span& span : m_spans)
        out.insert(out.end(), span.pStitches, span.pStitches + span.nCount);
    return out;
}
