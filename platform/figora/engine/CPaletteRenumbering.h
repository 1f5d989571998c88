#pragma once
// Carries a palette renumbering to the design: after a removal the entries behind it show a display index one
// below their position index. Objects, colour-change stitches and the colours of new objects move from
// position to display index, in the kept undo steps too, so undoing never brings back old numbers; afterwards every entry is numbered by its place in the list.
#include "CFigoraEngine.h"
#include "COLOR_SELPAL.h"

#include <map>

class CPaletteRenumbering
{
public:
    explicit CPaletteRenumbering(const CList<COLOR_SELPAL>& palette);

    // True when an object or stitch changed.
    bool Apply(MYCDC& context, CFigoraEngine& engine) const;
    static void Renumber(CList<COLOR_SELPAL>& palette);

private:
    bool Map(int& nColorIndex) const;
    bool MapObjects(const ObjectList& objects) const;

    std::map<int, int> m_displayOf;  // position index -> display index
};
