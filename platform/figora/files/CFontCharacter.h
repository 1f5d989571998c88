#pragma once
// Characters of the embroidery fonts: library items whose box starts at (0, 0), made from the selection and
// placed back into the design at their stored size.
#include "CDesign.h"
#include "CLibraryItem.h"

class CFontCharacter
{
public:
    static CLibraryItem FromSelection(const std::vector<const CDesignObject*>& selected);
    // The closed groups become one fill whose later contours sew as its holes, each open group a run line, all
    // with the default records in the current colour; centred in the visible area, selected, one undo step.
    // False, and nothing added, for an item without a point.
    static bool Insert(MYCDC& context, CDesign& design, const CLibraryItem& item);

private:
    static std::unique_ptr<CDesignObject> MakeObject(const MYCDC& context, const CDesign& design, int nType);
};
