/*
 * Archives the point, stitch, group and scheme records, with one routine per type serving both
 * directions. List routines write a count followed by the elements. On loading they read a count,
 * checked against the smallest stored size of one element, and append elements in file order.
 * Group records choose their layout by file version: below GROUP_LAYOUT_VERSION loading goes
 * through LoadOldGroup, and otherwise through ArchiveGroup, whose link record depends on the group
 * kind. An old group can read a nested texture record, so a depth counter for each thread limits
 * that recursion.
 */
#include "RecordArchive.h"

#include "ArchiveField.h"
#include "ParameterArchive.h"
#include "RecordBounds.h"

#include <climits>

namespace
{
// Smallest file size of one element, for checking counts read from a file.
const UINT MIN_POINT_BYTES = 18;
const UINT MIN_STITCH_BYTES = 24;
const UINT MIN_GROUP_BYTES = 14;
const UINT MIN_SCHEME_BYTES = 48;
// Stored size of one angle in a sequin line's list.
const UINT DOUBLE_BYTES = 8;
// An old-layout group may carry a flexible-split record with groups of its own; deeper nesting is refused.
const int MAX_OLD_GROUP_NESTING = 8;

// The counter is kept per thread, so loads running on separate threads do not add to each other's
// depth.
thread_local int t_nOldGroupNesting = 0;

// Scope guard of one old-group read: the constructor counts one level and refuses a ninth, and the
// destructor undoes the count on every exit, an exception included.
class COldGroupNesting
{
public:
    explicit COldGroupNesting(CArchive& ar)
    {
        if (++t_nOldGroupNesting > MAX_OLD_GROUP_NESTING)
        {
            // A destructor never runs for an object whose constructor threw, so the count is
            // undone here; otherwise each refused read would leave the thread's counter one level
            // higher.
            --t_nOldGroupNesting;
            AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
        }
    }
    ~COldGroupNesting() { --t_nOldGroupNesting; }
    COldGroupNesting(const COldGroupNesting&) = delete;
    COldGroupNesting& operator=(const COldGroupNesting&) = delete;
};

// The brief form carries only nGroup1 and nPoint1. The full form carries both groups, both points
// and both values, in this fixed order.
void ArchiveLinkFields(CArchive& ar, GROUP_LINK& link, BYTE byForm)
{
    ArchiveField(ar, link.nGroup1);
    if (byForm == GROUP_LINK::FORM_BRIEF)
    {
        ArchiveField(ar, link.nPoint1);
        return;
    }
    ArchiveField(ar, link.nGroup2);
    ArchiveField(ar, link.nPoint1);
    ArchiveField(ar, link.nPoint2);
    ArchiveField(ar, link.dValue1);
    ArchiveField(ar, link.dValue2);
}

// The link record of a kind-2 or kind-3 group; a group stored without one writes a blank record.
void ArchiveLink(CArchive& ar, GROUP_INDEX& group, BYTE byForm)
{
    GROUP_LINK blank;
    blank.byForm = byForm;
    // On load the group gets a new link of this form; SerializeGroupIndex has already freed the
    // old one. On store, a group without a link writes a blank record so the stored layout keeps
    // its length.
    GROUP_LINK& link = ar.IsLoading() ? *group.NewLink(byForm) : (group.pLink != nullptr ? *group.pLink : blank);
    if (byForm == GROUP_LINK::FORM_FULL)
    {
        SerializePoint(ar, link.ptFirst);
        SerializePoint(ar, link.ptSecond);
    }
    ArchiveLinkFields(ar, link, byForm);
}

void ArchiveGroup(CArchive& ar, GROUP_INDEX& group)
{
    ArchiveField(ar, group.nFirst);
    ArchiveField(ar, group.nLast);
    ArchiveField(ar, group.byClosed);
    ArchiveField(ar, group.byKind);
    ArchiveField(ar, group.nValue);
    // Groups of any other kind carry no link record at all.
    if (group.byKind == GROUP_INDEX::KIND_LINKED)
        ArchiveLink(ar, group, GROUP_LINK::FORM_FULL);
    else if (group.byKind == GROUP_INDEX::KIND_BRIEF)
        ArchiveLink(ar, group, GROUP_LINK::FORM_BRIEF);
}

// The layout before 1.55: two ints in place of the link, the 32-bit value after them, then a byte that
// announces a flexible-split record, which is read and dropped.
void LoadOldGroup(CArchive& ar, GROUP_INDEX& group, double dVersion)
{
    COldGroupNesting nesting(ar);
    int a = 0;
    int b = 0;
    // a and b fill the old link slot; what they mean depends on the kind read just before them.
    ar >> group.nFirst >> group.nLast >> group.byClosed >> group.byKind >> a >> b;
    if (group.byKind == GROUP_INDEX::KIND_LINKED)
    {
        GROUP_LINK& link = *group.NewLink(GROUP_LINK::FORM_FULL);
        // A linked group reads its full link in the old order (values, then points, then groups),
        // and a and b are dropped.
        ar >> link.dValue1 >> link.dValue2 >> link.nPoint1 >> link.nPoint2 >> link.nGroup1 >> link.nGroup2;
    }
    else if ((group.byKind == GROUP_INDEX::KIND_PLAIN || group.byKind == GROUP_INDEX::KIND_BRIEF) && a != -1 &&
             (a != 0 || b != 0))
    {
        // A plain or brief group gets a brief link only when a is not -1 and a and b are not both
        // zero. For example, a=3, b=7 gives group 3, point 7, while a=0, b=0 or a=-1 gives no
        // link.
        GROUP_LINK& link = *group.NewLink(GROUP_LINK::FORM_BRIEF);
        link.nGroup1 = a;
        link.nPoint1 = b;
    }
    ar >> group.nValue;
    BYTE bySplit = 0;
    ar >> bySplit;
    // The flexible-split record is read into a scratch record and thrown away, only to move the
    // archive past it.
    if (bySplit != 0)
    {
        FILL_PARA_TEXTRUE scratch;
        SerializeTextureEffect(ar, scratch, dVersion);
    }
}

template <class T>
void ArchivePlainList(CArchive& ar, CList<T>& list, UINT nMinBytes, void (*pfnElement)(CArchive&, T&),
                      int nMaxCount = INT_MAX)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(list.GetCount());
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
            pfnElement(ar, list.GetNext(pos));
        return;
    }
    // Loading replaces the list's contents. A count above nMaxCount throws badIndex before any
    // element is read.
    list.RemoveAll();
    const int nCount = ReadCount(ar, nMinBytes);
    if (nCount > nMaxCount)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    for (int i = 0; i < nCount; ++i)
    {
        T element;
        pfnElement(ar, element);
        list.AddTail(element);
    }
}

// x and y, then the flag fields.
void ArchiveStitch(CArchive& ar, STITCH_PT& stitch)
{
    ArchiveCoordinate(ar, stitch.x);
    ArchiveCoordinate(ar, stitch.y);
    ArchiveFields(ar, stitch.byFlags);
}

void StoreSchemes(CArchive& ar, CList<SEQUIN_SCHEME*>& schemes)
{
    ar << static_cast<int>(schemes.GetCount());
    for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
        SerializeSequinScheme(ar, *schemes.GetNext(pos));
}

// For example, with three schemes in the list, a file with two overwrites the first two and
// deletes the third, and a file with five overwrites all three and appends two new ones.
void LoadSchemes(CArchive& ar, CList<SEQUIN_SCHEME*>& schemes)
{
    const int nCount = ReadCount(ar, MIN_SCHEME_BYTES);
    POSITION pos = schemes.GetHeadPosition();
    for (int i = 0; i < nCount; ++i)
    {
        SEQUIN_SCHEME* pScheme = pos != nullptr ? schemes.GetNext(pos) : nullptr;
        if (pScheme == nullptr)
        {
            pScheme = new SEQUIN_SCHEME;
            schemes.AddTail(pScheme);
        }
        SerializeSequinScheme(ar, *pScheme);
    }
    while (pos != nullptr)
    {
        // The position is saved first because GetNext moves pos on to the next node.
        const POSITION posSurplus = pos;
        delete schemes.GetNext(pos);
        schemes.RemoveAt(posSurplus);
    }
}
}  // namespace

void SerializeFlag(CArchive& ar, BYTE& byFlag)
{
    if (ar.IsStoring())
    {
        ar << static_cast<BYTE>(byFlag != 0 ? 1 : 0);
        return;
    }
    BYTE byStored = 0;
    ar >> byStored;
    // Any stored byte other than 1 reads as 0, so a stored 2 becomes 0.
    byFlag = byStored == 1 ? 1 : 0;
}

void SerializePoint(CArchive& ar, su_dPOINT& point)
{
    ArchiveCoordinate(ar, point.x);
    ArchiveCoordinate(ar, point.y);
    ArchiveField(ar, point.byKind);
    ArchiveField(ar, point.byFlag);
}

void SerializeGroupIndex(CArchive& ar, GROUP_INDEX& group, double dVersion)
{
    // A group that is reused for loading drops its old link, so no stale link survives the read.
    if (ar.IsLoading())
        group.FreeLink();
    // Storing always writes the current layout, whatever dVersion says.
    if (ar.IsLoading() && dVersion < GROUP_LAYOUT_VERSION)
        LoadOldGroup(ar, group, dVersion);
    else
        ArchiveGroup(ar, group);
}

void SerializeSequinLine(CArchive& ar, SEQUIN_LINE& line)
{
    ArchiveField(ar, line.nNumber);
    ArchiveField(ar, line.strName);
    ArchiveField(ar, line.byType);
    ArchivePlainList<double>(ar, line.lstAngle, DOUBLE_BYTES, ArchiveFinite, SEQUIN_LINE::MAX_ANGLES);
}

void SerializeSequinScheme(CArchive& ar, SEQUIN_SCHEME& scheme)
{
    ArchiveField(ar, scheme.nDevices);
    ArchiveField(ar, scheme.byWrapDir);
    ArchiveField(ar, scheme.byWrapRepeat);
    ArchiveField(ar, scheme.dWrapExtend);
    ArchiveField(ar, scheme.dSpacing);
    ArchiveField(ar, scheme.dOutAngle);
    ArchiveField(ar, scheme.dFlyAngle);
    SerializeSequinLine(ar, scheme.lineWrap);
    KeepLoadedInBounds(ar, scheme);
}

void SerializeRhinestoneScheme(CArchive& ar, RHINESTONE_SCHEME& scheme)
{
    ArchiveField(ar, scheme.nDevices);
    ArchiveField(ar, scheme.dSpacing);
    KeepLoadedInBounds(ar, scheme);
}

void SerializePointList(CArchive& ar, CList<su_dPOINT>& points, double /*dVersion*/)
{
    ArchivePlainList<su_dPOINT>(ar, points, MIN_POINT_BYTES, SerializePoint);
}

void SerializeStitchList(CArchive& ar, CList<STITCH_PT>& stitches, double /*dVersion*/)
{
    ArchivePlainList<STITCH_PT>(ar, stitches, MIN_STITCH_BYTES, ArchiveStitch);
}

void SerializeGroupList(CArchive& ar, CList<GROUP_INDEX>& groups, double dVersion)
{
    if (ar.IsStoring())
    {
        ar << static_cast<int>(groups.GetCount());
        for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
            SerializeGroupIndex(ar, groups.GetNext(pos), dVersion);
        return;
    }
    groups.RemoveAll();
    const int nCount = ReadCount(ar, MIN_GROUP_BYTES);
    for (int i = 0; i < nCount; ++i)
    {
        GROUP_INDEX group;
        // Each group starts from InitGroupIndex, is read in place, and is then copied into the
        // list.
        SerializeGroupIndex(ar, *InitGroupIndex(&group), dVersion);
        groups.AddTail(group);
    }
}

void SerializeSequinSchemeList(CArchive& ar, CList<SEQUIN_SCHEME*>& schemes, double /*dVersion*/)
{
    if (ar.IsStoring())
        StoreSchemes(ar, schemes);
    else
        LoadSchemes(ar, schemes);
}
