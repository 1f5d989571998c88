/*
 * Builds a map from each palette entry's position index to its display index and pushes colour
 * indexes through it: the engine's objects and their colour-change stitches, every kept undo step,
 * the engine's thread colour and the context's default draw state. Map leaves an index alone when
 * the map lacks it or maps it to itself, so running Apply a second time changes nothing. Renumber
 * is a separate, later step that sets both indexes of each entry to its place in the list.
 */
#include "CPaletteRenumbering.h"

#include "Needlora.h"
#include "StitchFlags.h"

namespace
{
}  // namespace

CPaletteRenumbering::CPaletteRenumbering(const CList<COLOR_SELPAL>& palette)
{
    for (POSITION pos = palette.GetHeadPosition(); pos != nullptr;)
    {
        const COLOR_SELPAL& entry = palette.GetNext(pos);
        // emplace keeps the first entry when two entries share a position index; the later display
        // index is ignored.
        m_displayOf.emplace(entry.byPosIndex, entry.byDispIndex);
    }
}

bool CPaletteRenumbering::Map(int& nColorIndex) const
{
    const auto found = m_displayOf.find(nColorIndex);
    if (found == m_displayOf.end() || found->second == nColorIndex)
        return false;
    nColorIndex = found->second;
    return true;
}

bool CPaletteRenumbering::MapObjects(const ObjectList& objects) const
{
    bool bChanged = false;
    for (const std::unique_ptr<CDesignObject>& object : objects)
    {
        // The object's own colour is mapped before its stitches; the order of the operands makes
        // Map run even when bChanged is already true.
        bChanged = Map(object->state.nColorIndex) || bChanged;
        for (STITCH_PT& stitch : object->stitches)
        {
            int nColor = get_pos_color(stitch);
            if (get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE && Map(nColor))
            {
                set_pos_color(stitch, nColor);
                bChanged = true;
            }
        }
    }
    return bChanged;
}

bool CPaletteRenumbering::Apply(MYCDC& context, CFigoraEngine& engine) const
{
    // Only the current objects decide the result; the undo steps and the loose colours below are
    // mapped without counting.
    const bool bChanged = MapObjects(engine.Objects());
    engine.History().ForEachStep([this](ObjectList& step) { MapObjects(step); });
    Map(engine.nThreadColor);
    if (context.pDefDrawState != nullptr)
        Map(context.pDefDrawState->nColorIndex);
    return bChanged;
}

void CPaletteRenumbering::Renumber(CList<COLOR_SELPAL>& palette)
{
    BYTE byPlace = 0;
    for (POSITION pos = palette.GetHeadPosition(); pos != nullptr; ++byPlace)
    {
        COLOR_SELPAL& entry = palette.GetNext(pos);
        entry.byPosIndex = byPlace;
        entry.byDispIndex = byPlace;
    }
}
