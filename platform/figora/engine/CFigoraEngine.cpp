/*
 * Holds the design-level work behind the engine: it builds each object's stitches and trims the
 * short ones, hands the stitch list and revision counters to the context, and turns a machine
 * file's stitches into objects. Stitches are read through CDesignStitches wherever they are kept,
 * and DesignStitches copies them. The body starts it fills (negative for an object with no
 * stitches) let ObjectStarts and HiddenStitches tie stitch indices back to objects. Replace,
 * RecordStep, Undo and Redo share the undo history and the head-tail points, and each one clears
 * bStepping.
 */
#include "CFigoraEngine.h"

#include "CDesignPainter.h"
#include "ClassLib.h"
#include "CObjectStitcher.h"
#include "CViewSurface.h"
#include "EngineMessages.h"
#include "ListHelpers.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
}  // namespace

CFigoraEngine::CFigoraEngine() : m_pViewSurface(std::make_unique<CViewSurface>())
{
}

CFigoraEngine::~CFigoraEngine() = default;

// Returns null for a null context; otherwise the context's engine pointer is cast with no check.
CFigoraEngine* CFigoraEngine::Of(MYCDC* pContext)
{
    return pContext != nullptr ? static_cast<CFigoraEngine*>(pContext->pEngine) : nullptr;
}

std::vector<STITCH_PT> CFigoraEngine::DesignStitches(std::vector<int>* pBodyStarts) const
{
    return Stitches(pBodyStarts).Copy();
}

CDesignStitches CFigoraEngine::Stitches(std::vector<int>* pBodyStarts) const
{
    return CDesignStitches(*this, pBodyStarts);
}

void CFigoraEngine::TakeCurrentItems(CDesignObject& object) const
{
    STITCH_FILL& fill = object.fill;
    // Copies the current item only when the object has no points of its own and the current item
    // has some, so an outline the object already has is never overwritten.
    auto take = [](const CurrentOutline& current, CList<su_dPOINT>& points, CList<GROUP_INDEX>& groups) {
        if (!points.IsEmpty() || current.points.IsEmpty())
            return;
        CopyPointList(&points, &current.points);
        CopyGroupIndexList(&groups, &current.groups);
    };
    if (fill.byStitchType == STITCH_FILL::CODE_MOTIF)
        take(currentMotif, fill.motif.lstPoint, fill.motif.lstGroup);
    else if (fill.byStitchType == STITCH_FILL::CODE_TEXTURE)
        take(currentTexture, fill.texture.lstPoint, fill.texture.lstGroup);
    else if (fill.byStitchType == STITCH_FILL::CODE_TATAMI && fill.tatami.byOffsetType == 2 &&
             fill.tatami.byPatternCount == 0)
    {
        // At most PATTERN_SIZE values are taken and later ones are ignored; each is divided by
        // 100, so a stored 150 becomes 1.5.
        BYTE byCount = 0;
        for (POSITION pos = currentPattern.values.GetHeadPosition();
             pos != nullptr && byCount < STITCH_TATAMI::PATTERN_SIZE;)
            fill.tatami.dPattern[byCount++] = currentPattern.values.GetNext(pos) / 100.0;
        fill.tatami.byPatternCount = byCount;
    }
}

namespace
{
// Drops every plain stitch closer than dMinimum to the needle point kept before it; the first, the last and
// stitches with a code or a jump stay.
void DropShortStitches(std::vector<STITCH_PT>& stitches, double dMinimum)
{
    // The test is written as !(dMinimum > 0.0) so that a NaN minimum also returns with every
    // stitch kept.
    if (stitches.size() < 3 || !(dMinimum > 0.0))
        return;
    std::vector<STITCH_PT> kept;
    kept.reserve(stitches.size());
    kept.push_back(stitches.front());
    for (size_t i = 1; i + 1 < stitches.size(); ++i)
    {
        const STITCH_PT& stitch = stitches[i];
        const bool bCoded = get_pos_big(stitch) != StitchFlags::BIG_NONE ||
                            get_pos_small(stitch) != StitchFlags::SMALL_NONE ||
                            get_pos_run(stitch) != StitchFlags::RUN_SEWN;
        // Distance is measured to the last kept stitch, not to the one just before. With a minimum
        // of 10, points at x = 0, 4, 8 and 12 keep only 0 and 12, so a run of short stitches
        // cannot creep past the minimum.
        if (bCoded || std::hypot(stitch.x - kept.back().x, stitch.y - kept.back().y) >= dMinimum)
            kept.push_back(stitch);
    }
    // The last stitch is always kept, even when it is short.
    kept.push_back(stitches.back());
    stitches.swap(kept);
}
}  // namespace

void CFigoraEngine::Restitch(CDesignObject& object) const
{
    // Runs before generation so that Generate sees the outlines and pattern just copied in.
    TakeCurrentItems(object);
    if (bCreateStitch && CObjectStitcher::Generates(object))
    {
        object.bStitchesKept = false;  // a change of outline or records outdates hand edits
        object.stitches = CObjectStitcher::Generate(object, sequinForms);
        // Trimming runs before TakeNewStitches and ApplyCodes, so both work on the trimmed list.
        DropShortStitches(object.stitches, dShortMinimum);
        object.TakeNewStitches(false);
        object.ApplyCodes();
    }
}

void CFigoraEngine::Publish(MYCDC& context)
{
    const CDesignStitches stitches = Stitches();
    if (context.pStitchList != nullptr)
    {
        // A design of a million stitches is published after every change: the stitches are read where the objects
        // keep them, and a node of the list is written only where its stitch changed.
        CList<STITCH_PT>& list = *context.pStitchList;
        // Existing nodes are walked in step with the stitches. When the list runs out, nodes are
        // appended, and the while loop below removes any left over at the tail.
        POSITION pos = list.GetHeadPosition();
        stitches.ForEach(0, stitches.Size(), [&](size_t, const STITCH_PT& stitch) {
            if (pos == nullptr)
            {
                list.AddTail(stitch);
                return;
            }
            STITCH_PT& node = list.GetNext(pos);
            // The byte compare finds changed stitches, so a node that still matches is not
            // written.
            if (std::memcmp(&node, &stitch, sizeof(STITCH_PT)) != 0)
                node = stitch;
        });
        while (static_cast<size_t>(list.GetCount()) > stitches.Size())
            list.RemoveTail();
        // Counts list refreshes only; nRevision and nDesignRevision go up on every call, even when
        // the context has no list.
        ++context.nStitchListFill;
    }
    context.nStitchCount = static_cast<int>(stitches.Size());
    ++context.nRevision;
    ++nDesignRevision;
}

void CFigoraEngine::Repaint(MYCDC& context) const
{
    // A window with a live handle is repainted as a whole. Otherwise a bare DC is painted
    // directly, and with neither nothing is drawn.
    if (context.pWnd != nullptr && context.pWnd->GetSafeHwnd() != nullptr)
        RepaintDesign(context);
    else if (context.pDC != nullptr)
        CDesignPainter(context, *this, Overlays()).Paint();
}

PaintOverlays CFigoraEngine::Overlays() const
{
    return PaintOverlays{&input.guideLine, &input.envelope, m_pViewSurface.get()};
}

std::vector<char> CFigoraEngine::HiddenStitches() const
{
    // An empty vector means nothing is hidden, so callers must allow for a result shorter than the
    // stitch count.
    if (std::none_of(m_objects.begin(), m_objects.end(), [](const auto& object) { return object->bHidden; }))
        return std::vector<char>();
    std::vector<int> starts;
    std::vector<char> hidden(Stitches(&starts).Size(), 0);
    // Each sewn object's own stitches [first, end) in sewing order; the links lie between them.
    struct Body
    {
        int nFirst, nEnd;
        bool bHidden;
    };
    std::vector<Body> bodies;
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (starts[i] >= 0)
            bodies.push_back(
                Body{starts[i], starts[i] + static_cast<int>(m_objects[i]->stitches.size()), m_objects[i]->bHidden});
    for (size_t k = 0; k < bodies.size(); ++k)
    {
        if (!bodies[k].bHidden)
            continue;
        // With the links into it and out of it, which would end in mid-air.
        const int nFrom = k > 0 ? bodies[k - 1].nEnd : bodies[k].nFirst;
        const int nTo = k + 1 < bodies.size() ? bodies[k + 1].nFirst : bodies[k].nEnd;
        std::fill(hidden.begin() + nFrom, hidden.begin() + nTo, 1);
    }
    return hidden;
}

void CFigoraEngine::AppendBlock(std::vector<STITCH_PT> block, int nColorIndex, bool bToOutlines, const MYCDC& context)
{
    if (block.empty())
        return;
    // An outline block becomes a run line that is restitched from its points. A manual block keeps
    // the stitches as they are.
    const int nType = bToOutlines ? CDesignObject::TYPE_RUN_LINE : CDesignObject::TYPE_MANUAL;
    auto object = CDesignObject::WithDefaults(nType, context);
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
        // Cleared because the object's colour index brings the colour change back in.
        if (get_pos_big(block.front()) == StitchFlags::BIG_COLOR_CHANGE)
            set_pos_big(block.front(), StitchFlags::BIG_NONE);  // the colour change comes back from the colour index
        object->stitches = std::move(block);
    }
    m_objects.push_back(std::move(object));
}

void CFigoraEngine::Replace(ObjectList objects, ImageList images)
{
    m_objects = std::move(objects);
    m_images = std::move(images);
    headTail.Clear();
    m_history.Clear();
    bStepping = false;
}

void CFigoraEngine::RecordStep()
{
    bStepping = false;
    m_history.Record(m_objects, m_images, headTail);
}

bool CFigoraEngine::Undo()
{
    bStepping = false;
    return m_history.Undo(m_objects, m_images, headTail);
}

bool CFigoraEngine::Redo()
{
    bStepping = false;
    return m_history.Redo(m_objects, m_images, headTail);
}

void CFigoraEngine::LoadStitches(const std::vector<STITCH_PT>& stitches, bool bToOutlines, const MYCDC& context)
{
    Clear();
    // Where objects start: at each change to another colour (a change to the thread in use stays a code of its
    // block), and with outlines at each jump.
    std::vector<size_t> starts;
    int nColor = 0;
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        // A colour change code that names the colour already in use does not start a new object.
        const bool bNewColor =
            get_pos_big(stitches[i]) == StitchFlags::BIG_COLOR_CHANGE && get_pos_color(stitches[i]) != nColor;
        nColor = bNewColor ? get_pos_color(stitches[i]) : nColor;
        // Index 0 always starts an object, so every stitch lands in some block.
        if (i == 0 || bNewColor || (bToOutlines && get_pos_run(stitches[i]) == StitchFlags::RUN_JUMP))
            starts.push_back(i);
    }
    // Every object carries its full records: beyond MAX_TAPE_SEGMENTS colour blocks, consecutive blocks share one,
    // their changes kept as its stitches' codes, so that a colour change costs no more than what it holds.
    if (!bToOutlines && starts.size() > MAX_TAPE_SEGMENTS)
    {
        // Picks evenly spaced starts. With 1000 starts, shared[k] = starts[2k]. Index k = 0 always
        // picks starts[0], and because there are more than MAX_TAPE_SEGMENTS starts the indices
        // rise strictly, so no two starts are the same.
        std::vector<size_t> shared(MAX_TAPE_SEGMENTS);
        for (size_t k = 0; k < shared.size(); ++k)
            shared[k] = starts[k * starts.size() / MAX_TAPE_SEGMENTS];
        starts.swap(shared);
    }
    nColor = 0;
    for (size_t k = 0; k < starts.size(); ++k)
    {
        const size_t nEnd = k + 1 < starts.size() ? starts[k + 1] : stitches.size();
        // A block whose first stitch carries no colour change takes the last colour set in the
        // blocks before it.
        const int nFirstColor = get_pos_big(stitches[starts[k]]) == StitchFlags::BIG_COLOR_CHANGE
                                    ? get_pos_color(stitches[starts[k]])
                                    : nColor;
        std::vector<STITCH_PT> block(stitches.begin() + starts[k], stitches.begin() + nEnd);
        for (const STITCH_PT& stitch : block)
            nColor = get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE ? get_pos_color(stitch) : nColor;
        AppendBlock(std::move(block), nFirstColor, bToOutlines, context);
    }
}

std::vector<int> CFigoraEngine::ObjectStarts() const
{
    std::vector<int> bodies, starts;
    DesignStitches(&bodies);
    // Leaves out objects with no stitches (negative starts).
    for (int nStart : bodies)
        if (nStart >= 0)
            starts.push_back(nStart);
    return starts;
}

std::vector<int> CFigoraEngine::ColorStarts() const
{
    const std::vector<STITCH_PT> stitches = DesignStitches();
    std::vector<int> starts;
    for (size_t i = 0; i < stitches.size(); ++i)
        if (i == 0 || get_pos_big(stitches[i]) == StitchFlags::BIG_COLOR_CHANGE)
            starts.push_back(static_cast<int>(i));
    return starts;
}
