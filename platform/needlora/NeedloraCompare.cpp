/*
 * Decides field-by-field equality of sequin and rhinestone schemes and drawings. It uses
 * overloaded Equal helpers that nest: points inside links, links inside groups, and lists of each
 * inside drawings. Doubles compare exactly, and lists compare element by element in order after
 * their counts agree. A group's link record is compared by its contents rather than by its
 * address.
 */
#include "Needlora.h"

namespace
{
// No tolerance: 0.1 + 0.2 differs from 0.3, and a NaN field makes a record unequal even to its own
// copy.
bool Equal(double a, double b)
{
    return a == b;
}

bool Equal(const su_dPOINT& a, const su_dPOINT& b)
{
    return a.x == b.x && a.y == b.y && a.byFlag == b.byFlag && a.byKind == b.byKind;
}

bool Equal(const GROUP_LINK& a, const GROUP_LINK& b)
{
    return a.byForm == b.byForm && Equal(a.ptFirst, b.ptFirst) && Equal(a.ptSecond, b.ptSecond) &&
           a.nGroup1 == b.nGroup1 && a.nGroup2 == b.nGroup2 && a.nPoint1 == b.nPoint1 && a.nPoint2 == b.nPoint2 &&
           a.dValue1 == b.dValue1 && a.dValue2 == b.dValue2;
}

bool Equal(const GROUP_INDEX& a, const GROUP_INDEX& b)
{
    // If either pointer is null, the links are equal only when both are null; otherwise the
    // pointed-to records are compared.
    const bool bLinksEqual = (a.pLink == nullptr || b.pLink == nullptr) ? a.pLink == b.pLink : Equal(*a.pLink, *b.pLink);
    return a.nFirst == b.nFirst && a.nLast == b.nLast && a.byClosed == b.byClosed && a.byKind == b.byKind &&
           a.nValue == b.nValue && bLinksEqual;
}

// Counts are compared first so that the paired walk never runs past the end of b. The same
// elements in a different order compare unequal.
template <class T>
bool Equal(const CList<T>& a, const CList<T>& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    POSITION posB = b.GetHeadPosition();
    for (POSITION posA = a.GetHeadPosition(); posA != nullptr;)
    {
        if (!Equal(a.GetNext(posA), b.GetNext(posB)))
            return false;
    }
    return true;
}

bool Equal(const SEQUIN_LINE& a, const SEQUIN_LINE& b)
{
    return a.nNumber == b.nNumber && a.strName == b.strName && a.byType == b.byType && Equal(a.lstAngle, b.lstAngle);
}

bool Equal(const DEVICE_DRAW& a, const DEVICE_DRAW& b)
{
    return a.strName == b.strName && a.dSize == b.dSize && a.crColor == b.crColor && Equal(a.lstPoint, b.lstPoint) &&
           Equal(a.lstGroup, b.lstGroup);
}
}  // namespace

bool CMP_STITCH_PARA(const SEQUIN_SCHEME& a, const SEQUIN_SCHEME& b)
{
    return a.nDevices == b.nDevices && a.byWrapDir == b.byWrapDir && a.byWrapRepeat == b.byWrapRepeat &&
           a.dWrapExtend == b.dWrapExtend && a.dSpacing == b.dSpacing && a.dOutAngle == b.dOutAngle &&
           a.dFlyAngle == b.dFlyAngle && Equal(a.lineWrap, b.lineWrap);
}

bool CMP_STITCH_PARA(const RHINESTONE_SCHEME& a, const RHINESTONE_SCHEME& b)
{
    // Only the device count and the spacing decide the result.
    return a.nDevices == b.nDevices && a.dSpacing == b.dSpacing;
}

bool CMP_STITCH_PARA(const SEQUIN_DRAW& a, const SEQUIN_DRAW& b)
{
    return Equal(a, b);
}

bool CMP_STITCH_PARA(const RHINESTONE_DRAW& a, const RHINESTONE_DRAW& b)
{
    return Equal(a, b);
}
