/*
 * Holds a library item as groups of points, each open or closed, and converts it to and from
 * design objects, a little-endian byte format and the class library's flat point and group lists.
 * Decode checks every count against the bytes left and the MAX_ caps before it allocates, and it
 * replaces groups only after the whole item has been read. Bounds measures flattened curves, while
 * IsWithinCaps measures the stored points.
 */
#include "CLibraryItem.h"

#include "CDesignObject.h"
#include "CPolyline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// Each point is stored as x and y doubles followed by its kind byte, 17 bytes in all.
const size_t kPointBytes = 8 + 8 + 1;
// Each group starts with its closed byte and its point count, so any group takes at least 5 bytes.
const size_t kGroupHead = 1 + 4;

// Appends values least significant byte first; a double is written as its 64-bit pattern.
class CWriter
{
public:
    std::vector<BYTE> bytes;
    void U32(unsigned v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(BYTE(v >> (8 * i)));
    }
    void Byte(BYTE v) { bytes.push_back(v); }
    void Double(double v)
    {
        unsigned long long u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i)
            bytes.push_back(BYTE(u >> (8 * i)));
    }
};

class CReader
{
public:
    CReader(const BYTE* p, size_t n) : m_p(p), m_n(n) {}
    // Every read checks Left first, so m_at never passes m_n, and a read that would run short
    // fails without moving.
    size_t Left() const { return m_n - m_at; }
    bool U32(unsigned& v)
    {
        if (Left() < 4)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= unsigned(m_p[m_at + i]) << (8 * i);
        m_at += 4;
        return true;
    }
    bool Byte(BYTE& v)
    {
        if (Left() < 1)
            return false;
        v = m_p[m_at++];
        return true;
    }
    bool Double(double& v)
    {
        if (Left() < 8)
            return false;
        unsigned long long u = 0;
        for (int i = 0; i < 8; ++i)
            u |= (unsigned long long)m_p[m_at + i] << (8 * i);
        std::memcpy(&v, &u, 8);
        m_at += 8;
        return true;
    }

private:
    const BYTE* m_p;
    size_t m_n;
    size_t m_at = 0;
};
}  // namespace

CLibraryItem CLibraryItem::FromSelection(const std::vector<const CDesignObject*>& selected)
{
    CLibraryItem item;
    for (const CDesignObject* pObject : selected)
    {
        bool bAny = false;
        for (const std::vector<su_dPOINT>& contour : pObject->contours)
        {
            if (contour.empty())
                continue;
            // Each non-empty contour becomes a group, closed when the object is a region.
            item.groups.push_back({pObject->IsRegion(), contour});
            bAny = true;
        }
        // An object without contours falls back to its stitch points as one open group; an object
        // with neither adds nothing.
        if (bAny || pObject->stitches.empty())
            continue;
        Group group;
        for (const STITCH_PT& stitch : pObject->stitches)
        {
            su_dPOINT point;
            point.x = stitch.x;
            point.y = stitch.y;
            group.points.push_back(point);
        }
        item.groups.push_back(group);
    }
    return item;
}

std::vector<BYTE> CLibraryItem::Encode() const
{
    CWriter w;
    w.U32(TAG);
    w.U32(VERSION);
    w.U32(unsigned(groups.size()));
    for (const Group& group : groups)
    {
        w.Byte(group.bClosed ? 1 : 0);
        w.U32(unsigned(group.points.size()));
        for (const su_dPOINT& point : group.points)
        {
            w.Double(point.x);
            w.Double(point.y);
            w.Byte(point.byKind);
        }
    }
    return w.bytes;
}

bool CLibraryItem::Decode(const BYTE* pData, long nLength)
{
    groups.clear();
    // 12 bytes is the header: tag, version and group count.
    if (pData == nullptr || nLength < 12)
        return false;
    CReader r(pData, size_t(nLength));
    unsigned tag = 0, version = 0, count = 0;
    if (!r.U32(tag) || !r.U32(version) || !r.U32(count) || tag != TAG || version != VERSION)
        return false;
    // The count is bounded before allocating: with 20 bytes left at most 4 groups fit, so a count
    // of 5 is refused rather than allocated.
    if (count > r.Left() / kGroupHead || count > MAX_GROUPS)
        return false;
    std::vector<Group> read(count);
    size_t nAllPoints = 0;
    for (Group& group : read)
    {
        BYTE closed = 0;
        unsigned points = 0;
        // The same guard applies to points: with 40 bytes left at most 2 points fit. The running
        // total keeps the whole item within MAX_POINTS.
        if (!r.Byte(closed) || !r.U32(points) || closed > 1 || points > r.Left() / kPointBytes ||
            (nAllPoints += points) > MAX_POINTS)
            return false;
        group.bClosed = closed == 1;
        group.points.resize(points);
        for (su_dPOINT& point : group.points)
        {
            if (!r.Double(point.x) || !r.Double(point.y) || !r.Byte(point.byKind))
                return false;
            if (!CDesignObject::IsUsable(point.x, point.y))
                return false;
        }
    }
    // Trailing bytes refuse the item.
    if (r.Left() != 0)
        return false;
    // groups stays empty on every failed path, since it was cleared at the start and is only
    // filled here.
    groups = std::move(read);
    if (IsWithinCaps())
        return true;
    groups.clear();
    return false;
}

double CLibraryItem::CopiesFor(size_t nPoints, int nMaxCopies)
{
    // The copy count is the point budget divided by the points, clamped to 1..nMaxCopies, and an
    // empty item counts as one point. With nMaxCopies 5, a quotient of 2 gives 2 and a quotient of
    // 0 gives 1.
    return std::max(1.0, std::min(static_cast<double>(nMaxCopies), MAX_PLACED_POINTS / std::max<size_t>(nPoints, 1)));
}

// The extent is that of the points as stored: a curve stays within its control points.
bool CLibraryItem::IsWithinCaps() const
{
    size_t nPoints = 0;
    double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
    for (const Group& group : groups)
    {
        nPoints += group.points.size();
        for (const su_dPOINT& point : group.points)
        {
            dLeft = std::min(dLeft, point.x);
            dRight = std::max(dRight, point.x);
            dTop = std::min(dTop, point.y);
            dBottom = std::max(dBottom, point.y);
        }
    }
    // Without points the extent test is skipped, because the edges would still hold their
    // ±HUGE_VAL starting values.
    return groups.size() <= MAX_GROUPS && nPoints <= MAX_POINTS &&
           (nPoints == 0 || (dRight - dLeft <= MAX_EXTENT && dBottom - dTop <= MAX_EXTENT));
}

void CLibraryItem::ToLists(CList<su_dPOINT>& points, CList<GROUP_INDEX>& groupList) const
{
    points.RemoveAll();
    groupList.RemoveAll();
    int nIndex = 0;
    for (const Group& group : groups)
    {
        GROUP_INDEX entry;
        entry.nFirst = nIndex;
        // Indices are inclusive and run on across groups: groups of 3 and 2 points give 0-2 and
        // 3-4, and an empty group gets nLast one below nFirst.
        entry.nLast = nIndex + int(group.points.size()) - 1;
        entry.byClosed = group.bClosed ? 1 : 0;
        for (const su_dPOINT& point : group.points)
            points.AddTail(point);
        nIndex += int(group.points.size());
        groupList.AddTail(entry);
    }
}

CLibraryItem CLibraryItem::FromLists(const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groupList)
{
    std::vector<su_dPOINT> all;
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;)
        all.push_back(points.GetNext(pos));
    CLibraryItem item;
    for (POSITION pos = groupList.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& entry = groupList.GetNext(pos);
        // Entries out of range are dropped, as is an empty group's entry (nLast below nFirst), so
        // empty groups do not come back.
        if (entry.nFirst < 0 || entry.nLast < entry.nFirst || size_t(entry.nLast) >= all.size())
            continue;
        item.groups.push_back({entry.byClosed == 1, std::vector<su_dPOINT>(all.begin() + entry.nFirst,
                                                                          all.begin() + entry.nLast + 1)});
    }
    return item;
}

bool CLibraryItem::HasGeometry() const
{
    for (const Group& group : groups)
        if (!group.points.empty())
            return true;
    return false;
}

bool CLibraryItem::Bounds(double& dLeft, double& dTop, double& dRight, double& dBottom) const
{
    bool bAny = false;
    for (const Group& group : groups)
    {
        const CPolyline flat = CPolyline::Flatten(group.points, group.bClosed);
        for (const DPoint& point : flat.Points())
        {
            // The first point seeds all four edges; a false result leaves the outputs as the
            // caller passed them.
            dLeft = bAny ? std::min(dLeft, point.x) : point.x;
            dRight = bAny ? std::max(dRight, point.x) : point.x;
            dTop = bAny ? std::min(dTop, point.y) : point.y;
            dBottom = bAny ? std::max(dBottom, point.y) : point.y;
            bAny = true;
        }
    }
    return bAny;
}

void CLibraryItem::Offset(double dx, double dy)
{
    for (Group& group : groups)
        for (su_dPOINT& point : group.points)
        {
            point.x += dx;
            point.y += dy;
        }
}

BYTE* CLibraryItem::HandOut(const std::vector<BYTE>& bytes, long& nLength)
{
    // The caller owns the buffer and frees it with delete[].
    BYTE* pBuffer = new BYTE[bytes.size()];
    std::memcpy(pBuffer, bytes.data(), bytes.size());
    nLength = long(bytes.size());
    return pBuffer;
}
