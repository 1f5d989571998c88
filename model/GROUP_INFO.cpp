/*
 * Gives GROUP_INFO value semantics over the link record it owns, as GROUP_INDEX does. The link is
 * cloned on copy and swapped in on assignment, and NewLink, FreeLink and the destructor free it.
 */
#include "GROUP_INFO.h"

#include <utility>

// The positions are copied as they are, so a copy still refers to entries of the same point list.
GROUP_INFO::GROUP_INFO(const GROUP_INFO& other)
    : posFirst(other.posFirst), posLast(other.posLast), byClosed(other.byClosed), byKind(other.byKind),
      nValue(other.nValue), pLink(other.pLink ? new GROUP_INFO_LINK(*other.pLink) : nullptr)
{
}

GROUP_INFO& GROUP_INFO::operator=(const GROUP_INFO& other)
{
    if (this != &other)
    {
        GROUP_INFO copy(other);
        std::swap(posFirst, copy.posFirst);
        std::swap(posLast, copy.posLast);
        std::swap(byClosed, copy.byClosed);
        std::swap(byKind, copy.byKind);
        std::swap(nValue, copy.nValue);
        std::swap(pLink, copy.pLink);
    }
    return *this;
}

GROUP_INFO::~GROUP_INFO()
{
    FreeLink();
}

GROUP_INFO_LINK* GROUP_INFO::NewLink(BYTE byForm)
{
    FreeLink();
    pLink = new GROUP_INFO_LINK;
    pLink->byForm = byForm;
    return pLink;
}

void GROUP_INFO::FreeLink()
{
    delete pLink;
    pLink = nullptr;
}
