#include "CSelectionScope.h"

#include "CImageScope.h"
#include "CObjectScope.h"

std::unique_ptr<CSelectionScope> CSelectionScope::For(MYCDC& context, CFigoraEngine& engine)
{
    if (context.bPictureEdit != 0)
        return std::make_unique<CImageScope>(context, engine);
    return std::make_unique<CObjectScope>(engine);
}
