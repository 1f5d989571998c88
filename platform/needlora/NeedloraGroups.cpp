/*
 * Converts group lists between two forms. GROUP_INDEX addresses first and last points and link
 * targets by zero-based index; GROUP_INFO addresses them by POSITION in the point list and in the
 * output group list. An index of -1 and a null position stand for each other. Converted groups are
 * appended to out, so group references inside links are shifted by out's earlier count. The
 * release functions empty lists and scheme lists.
 */
#include "Needlora.h"

#include <unordered_map>

namespace
{
// Maps each POSITION to its zero-based index, so each reverse lookup is a hash lookup instead of a
// walk along the list.
typedef std::unordered_map<POSITION, int> PositionIndex;

template <class T>
POSITION PositionOf(const CList<T>& list, INT_PTR nBase, int nIndex)
{
    // A negative index gives null; otherwise FindIndex returns null for an index past the end. For
    // example, with nBase 2 and index 1, the result is out's third element counted from zero.
    return nIndex < 0 ? nullptr : list.FindIndex(nBase + nIndex);
}

template <class T>
PositionIndex IndexPositions(const CList<T>& list)
{
    PositionIndex index;
    int i = 0;
    // The index is recorded before GetNext advances pos, so the head maps to 0.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr; ++i)
    {
        index[pos] = i;
        list.GetNext(pos);
    }
    return index;
}

int IndexOf(const PositionIndex& index, POSITION pos, int nBase)
{
    const auto it = index.find(pos);
    // Unknown and null positions both give -1; nBase shifts only the positions that are found.
    return it == index.end() ? -1 : nBase + it->second;
}

template <class TPoint>
void LinkToPositions(const GROUP_LINK& src, GROUP_INFO& dst, const CList<TPoint>& points,
                     const CList<GROUP_INFO>& out, INT_PTR nBase)
{
    GROUP_INFO_LINK& link = *dst.NewLink(src.byForm);
    link.ptFirst = src.ptFirst;
    link.ptSecond = src.ptSecond;
    // Group references are relative to the converted groups and are shifted by nBase to reach
    // their place in out; point references index the point list from 0.
    link.posGroup1 = PositionOf(out, nBase, src.nGroup1);
    link.posGroup2 = PositionOf(out, nBase, src.nGroup2);
    link.posPoint1 = PositionOf(points, 0, src.nPoint1);
    link.posPoint2 = PositionOf(points, 0, src.nPoint2);
    link.dValue1 = src.dValue1;
    link.dValue2 = src.dValue2;
}

void LinkToIndices(const GROUP_INFO_LINK& src, GROUP_INDEX& dst, const PositionIndex& points,
                   const PositionIndex& groups, int nBase)
{
    GROUP_LINK& link = *dst.NewLink(src.byForm);
    link.ptFirst = src.ptFirst;
    link.ptSecond = src.ptSecond;
    // groupIndex maps positions in the source group list only, so a link to a group outside that
    // list becomes -1.
    link.nGroup1 = IndexOf(groups, src.posGroup1, nBase);
    link.nGroup2 = IndexOf(groups, src.posGroup2, nBase);
    link.nPoint1 = IndexOf(points, src.posPoint1, 0);
    link.nPoint2 = IndexOf(points, src.posPoint2, 0);
    link.dValue1 = src.dValue1;
    link.dValue2 = src.dValue2;
}

// Links are resolved after every group is in place, so a link may name a later group.
template <class TPoint>
void ToGroupInfo(const CList<TPoint>& points, const CList<GROUP_INDEX>& groups, CList<GROUP_INFO>& out)
{
    // nBase is out's count before anything is appended. With two groups already in out, a link's
    // nGroup1 of 0 resolves to out's element 2, the first appended group.
    const INT_PTR nBase = out.GetCount();
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& src = groups.GetNext(pos);
        GROUP_INFO dst;
        dst.posFirst = PositionOf(points, 0, src.nFirst);
        dst.posLast = PositionOf(points, 0, src.nLast);
        dst.byClosed = src.byClosed;
        dst.byKind = src.byKind;
        dst.nValue = src.nValue;
        out.AddTail(dst);
    }
    // The second pass walks out from the first appended element in step with groups, so dst is the
    // stored counterpart of src and the link is added to the element in out.
    POSITION posOut = out.FindIndex(nBase);
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& src = groups.GetNext(pos);
        GROUP_INFO& dst = out.GetNext(posOut);
        if (src.pLink != nullptr)
            LinkToPositions(*src.pLink, dst, points, out, nBase);
    }
}

template <class TPoint>
void ToGroupIndex(const CList<TPoint>& points, const CList<GROUP_INFO>& groups, CList<GROUP_INDEX>& out)
{
    const int nBase = static_cast<int>(out.GetCount());
    // Both maps are built once, before the walk, and are shared by every group and link lookup.
    const PositionIndex pointIndex = IndexPositions(points);
    const PositionIndex groupIndex = IndexPositions(groups);
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& src = groups.GetNext(pos);
        GROUP_INDEX dst;
        dst.nFirst = IndexOf(pointIndex, src.posFirst, 0);
        dst.nLast = IndexOf(pointIndex, src.posLast, 0);
        dst.byClosed = src.byClosed;
        dst.byKind = src.byKind;
        dst.nValue = src.nValue;
        if (src.pLink != nullptr)
            LinkToIndices(*src.pLink, dst, pointIndex, groupIndex, nBase);
        out.AddTail(dst);
    }
}
}  // namespace

void ExchToGroupInfo(const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups, CList<GROUP_INFO>& out)
{
    ToGroupInfo(points, groups, out);
}

void ExchToGroupInfo(const CList<STITCH_PT>& points, const CList<GROUP_INDEX>& groups, CList<GROUP_INFO>& out)
{
    ToGroupInfo(points, groups, out);
}

void ExchToGroupIndex(const CList<su_dPOINT>& points, const CList<GROUP_INFO>& groups, CList<GROUP_INDEX>& out)
{
    ToGroupIndex(points, groups, out);
}

void ExchToGroupIndex(const CList<STITCH_PT>& points, const CList<GROUP_INFO>& groups, CList<GROUP_INDEX>& out)
{
    ToGroupIndex(points, groups, out);
}

void ReleaseGroupInfoList(CList<GROUP_INFO>* pGroups)
{
    // Null is tolerated, and the list object itself stays with its owner.
    if (pGroups != nullptr)
        pGroups->RemoveAll();
}

void ReleaseGroupIndexList(CList<GROUP_INDEX>* pGroups)
{
    if (pGroups != nullptr)
        pGroups->RemoveAll();
}

void ReleaseSequinPara(FILL_PARA_SEQUIN* pSequin)
{
    // Null is tolerated; ReleaseAll empties the scheme list that the sequin parameters own.
    if (pSequin != nullptr)
        pSequin->lstScheme.ReleaseAll();
}

void ReleaseRhinestonePara(FILL_PARA_RHINESTONE* pRhinestone)
{
    if (pRhinestone != nullptr)
        pRhinestone->lstScheme.ReleaseAll();
}
