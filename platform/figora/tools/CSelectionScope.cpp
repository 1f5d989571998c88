/*
 * Chooses the scope for the current mode: the image objects while bPictureEdit is set, and the
 * design's objects otherwise.
 */
#include "CSelectionScope.h"

#include "CImageScope.h"
#include "CObjectScope.h"

std::unique_ptr<CSelectionScope> CSelectionScope::For(MYCDC& context, CDesign& design)
{
    if (context.bPictureEdit != 0)
        return std::make_unique<CImageScope>(context, design);
    return std::make_unique<CObjectScope>(design);
}
