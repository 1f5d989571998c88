/*
 * Copies whole lists or index ranges, extracts one group's points, appends an indexed point and
 * group set onto a position-based one, and packs value lists into byte pairs and back. The group
 * helpers rest on FindOffset and AppendPoints. FindOffset turns an index, shifted by a base, into
 * a list position or null; AppendPoints walks from a first position to a last one.
 * AppendIndexGroups drives ConvertLink and ResolveReference so that each group index and link
 * index becomes a position in the destination lists.
 */
#include "ListHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{
// The largest pair value, 255 whole units and 99 hundredths, that is 255.99.
const int BYTE_PAIR_MAX = 255 * 100 + 99;

template <class T>
void CopyList(CList<T>* pDst, const CList<T>* pSrc)
{
    pDst->RemoveAll();
    for (POSITION pos = pSrc->GetHeadPosition(); pos != nullptr;)
        pDst->AddTail(pSrc->GetNext(pos));
}

template <class T>
void CopyRange(CList<T>* pDst, const CList<T>* pSrc, int nFrom, int nTo)
{
    pDst->RemoveAll();
    if (nTo < nFrom)
        return;
    // A start beyond the list gives a null position and leaves dst empty; the loop also stops at
    // the end of src when nTo runs past it.
    POSITION pos = pSrc->FindIndex(nFrom);
    for (int i = nFrom; i <= nTo && pos != nullptr; ++i)
        pDst->AddTail(pSrc->GetNext(pos));
}

void AppendPoints(const CList<su_dPOINT>* pSrc, POSITION pos, POSITION posLast, CList<su_dPOINT>* pOut)
{
    while (pos != nullptr)
    {
        // This is tested before GetNext moves pos on, so posLast itself is appended; a posLast
        // that is never reached lets the walk run to the list's end.
        const bool bLast = pos == posLast;
        pOut->AddTail(pSrc->GetNext(pos));
        if (bLast)
            return;
    }
}

// The position of entry nBase + nIndex; null when out of range.
template <class T>
POSITION FindOffset(const CList<T>* pList, INT_PTR nBase, int nIndex)
{
    return nIndex < 0 ? nullptr : pList->FindIndex(nBase + nIndex);
}

// Resolves one (group, point) reference of a link; both stay null when the group is not there yet.
void ResolveReference(const CList<su_dPOINT>* pDstPoints, const CList<GROUP_INFO>* pDstGroups, INT_PTR nPointBase,
                      INT_PTR nGroupBase, int nGroup, int nPoint, POSITION& posGroup, POSITION& posPoint)
{
    posGroup = FindOffset(pDstGroups, nGroupBase, nGroup);
    posPoint = posGroup != nullptr ? FindOffset(pDstPoints, nPointBase, nPoint) : nullptr;
}

void ConvertLink(const GROUP_INDEX& src, GROUP_INFO& dst, const CList<su_dPOINT>* pDstPoints,
                 const CList<GROUP_INFO>* pDstGroups, INT_PTR nPointBase, INT_PTR nGroupBase)
{
    // Only linked and brief groups with a link record get a link. A brief link keeps just its
    // first reference; a linked one also keeps both points, the second reference and the two
    // values.
    if (src.pLink == nullptr || (src.byKind != GROUP_INDEX::KIND_LINKED && src.byKind != GROUP_INDEX::KIND_BRIEF))
        return;
    const GROUP_LINK& link = *src.pLink;
    GROUP_INFO_LINK* pLink = dst.NewLink(src.byKind);
    ResolveReference(pDstPoints, pDstGroups, nPointBase, nGroupBase, link.nGroup1, link.nPoint1, pLink->posGroup1,
                     pLink->posPoint1);
    if (src.byKind == GROUP_INDEX::KIND_BRIEF)
        return;
    pLink->ptFirst = link.ptFirst;
    pLink->ptSecond = link.ptSecond;
    ResolveReference(pDstPoints, pDstGroups, nPointBase, nGroupBase, link.nGroup2, link.nPoint2, pLink->posGroup2,
                     pLink->posPoint2);
    pLink->dValue1 = link.dValue1;
    pLink->dValue2 = link.dValue2;
}

int ToBytePair(double dValue)
{
    // For example 3.456 becomes 345 hundredths. NaN and values at or below zero fail the test
    // below and give 0, and 300.0 clamps to 25599.
    const double dHundredths = std::trunc(dValue * 100);
    if (!(dHundredths > 0))
        return 0;
    return dHundredths >= BYTE_PAIR_MAX ? BYTE_PAIR_MAX : static_cast<int>(dHundredths);
}
}  // namespace

void CopyPointList(CList<su_dPOINT>* pDst, const CList<su_dPOINT>* pSrc)
{
    CopyList(pDst, pSrc);
}

void CopyStitchList(CList<STITCH_PT>* pDst, const CList<STITCH_PT>* pSrc)
{
    CopyList(pDst, pSrc);
}

void CopyGroupIndexList(CList<GROUP_INDEX>* pDst, const CList<GROUP_INDEX>* pSrc)
{
    CopyList(pDst, pSrc);
}

void CopyDoubleList(CList<double>* pDst, const CList<double>* pSrc)
{
    CopyList(pDst, pSrc);
}

void CopyPointRange(CList<su_dPOINT>* pDst, const CList<su_dPOINT>* pSrc, const int& nFrom, const int& nTo)
{
    CopyRange(pDst, pSrc, nFrom, nTo);
}

void CopyStitchRange(CList<STITCH_PT>* pDst, const CList<STITCH_PT>* pSrc, const int& nFrom, const int& nTo)
{
    CopyRange(pDst, pSrc, nFrom, nTo);
}

void ExtractGroupByIndex(const CList<su_dPOINT>* pSrc, GROUP_INDEX group, CList<su_dPOINT>* pOut)
{
    const POSITION posFirst = FindOffset(pSrc, 0, group.nFirst);
    AppendPoints(pSrc, posFirst, FindOffset(pSrc, 0, group.nLast), pOut);
}

void ExtractGroupByPos(const CList<su_dPOINT>* pSrc, GROUP_INFO group, CList<su_dPOINT>* pOut)
{
    AppendPoints(pSrc, group.posFirst, group.posLast, pOut);
}

void AppendIndexGroups(const CList<su_dPOINT>* pSrcPoints, const CList<GROUP_INDEX>* pSrcGroups,
                       CList<su_dPOINT>* pDstPoints, CList<GROUP_INFO>* pDstGroups)
{
    // The counts are taken before anything is appended, so source index i maps to destination
    // entry base + i.
    const INT_PTR nPointBase = pDstPoints->GetCount();
    const INT_PTR nGroupBase = pDstGroups->GetCount();
    for (POSITION pos = pSrcPoints->GetHeadPosition(); pos != nullptr;)
        pDstPoints->AddTail(pSrcPoints->GetNext(pos));
    for (POSITION pos = pSrcGroups->GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& src = pSrcGroups->GetNext(pos);
        GROUP_INFO dst;
        dst.posFirst = FindOffset(pDstPoints, nPointBase, src.nFirst);
        dst.posLast = FindOffset(pDstPoints, nPointBase, src.nLast);
        dst.byClosed = src.byClosed;
        dst.byKind = src.byKind;
        dst.nValue = src.nValue;
        // This runs before dst is added, so a link can reach only groups already in pDstGroups; a
        // reference to this group or to a later one stays null.
        ConvertLink(src, dst, pDstPoints, pDstGroups, nPointBase, nGroupBase);
        pDstGroups->AddTail(dst);
    }
}

void BytesToDoubleList(const BYTE* pData, const int* pLength, CList<double>* pOut)
{
    if (pData == nullptr || pLength == nullptr)
        return;
    // An odd trailing byte is ignored; for example, bytes 3 and 45 give 3.45.
    for (int i = 0; i + 1 < *pLength; i += 2)
        pOut->AddTail((pData[i] * 100 + pData[i + 1]) / 100.0);
}

void DoubleListToBytes(BYTE** ppData, int* pLength, const CList<double>* pValues)
{
    const int nCount = static_cast<int>(pValues->GetCount());
    // The extra zeroed byte keeps the buffer from being empty for an empty list, whose length is
    // reported as 0.
    BYTE* pData = new BYTE[nCount * 2 + 1]();
    int i = 0;
    for (POSITION pos = pValues->GetHeadPosition(); pos != nullptr; i += 2)
    {
        const int nPair = ToBytePair(pValues->GetNext(pos));
        // The split is by 100, not 256: 345 hundredths are stored as 3 and 45, which
        // BytesToDoubleList reads back as 3.45.
        pData[i] = static_cast<BYTE>(nPair / 100);
        pData[i + 1] = static_cast<BYTE>(nPair % 100);
    }
    *ppData = pData;
    *pLength = nCount * 2;
}
