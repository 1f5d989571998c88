/*
 * Gives GROUP_INDEX value semantics over the link record it owns. A copy clones the link, and
 * assignment swaps a clone in. NewLink, FreeLink and the destructor free the old link.
 */
#include "GROUP_INDEX.h"

#include <utility>

GROUP_INDEX::GROUP_INDEX(const GROUP_INDEX& other)
    : nFirst(other.nFirst), nLast(other.nLast), byClosed(other.byClosed), byKind(other.byKind),
      nValue(other.nValue), pLink(other.pLink ? new GROUP_LINK(*other.pLink) : nullptr)
{
}

GROUP_INDEX& GROUP_INDEX::operator=(const GROUP_INDEX& other)
{
    if (this != &other)
    {
        // The copy is made before anything is swapped, so if cloning the link fails this group
        // stays unchanged. The old link then leaves with the destructor of copy.
        GROUP_INDEX copy(other);
        std::swap(nFirst, copy.nFirst);
        std::swap(nLast, copy.nLast);
        std::swap(byClosed, copy.byClosed);
        std::swap(byKind, copy.byKind);
        std::swap(nValue, copy.nValue);
        std::swap(pLink, copy.pLink);
    }
    return *this;
}

GROUP_INDEX::~GROUP_INDEX()
{
    FreeLink();
}

GROUP_LINK* GROUP_INDEX::NewLink(BYTE byForm)
{
    FreeLink();
    pLink = new GROUP_LINK;
    pLink->byForm = byForm;
    return pLink;
}

void GROUP_INDEX::FreeLink()
{
    delete pLink;
    pLink = nullptr;
}

GROUP_INDEX* InitGroupIndex(GROUP_INDEX* pGroup)
{
    *pGroup = GROUP_INDEX();
    return pGroup;
}
