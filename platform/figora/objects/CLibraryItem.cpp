/*
 * Converts library items between selected design objects, a little-endian byte record, the CList
 * pair form and flattened outlines. Encode and Decode use the same field order. Decode checks
 * every count against the bytes still left before it allocates anything, and it replaces the
 * groups only once the whole buffer has been read and the caps hold. FlattenStep is shared by
 * Outlines, Bounds and WithinFlatBudget, so every flattening of an item stays within
 * MAX_FLAT_POINTS points together.
 */
#include "CLibraryItem.h"

#include "CDesignObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// A stored point takes two doubles and the kind byte, 17 bytes. Decode uses this to bound a point
// count by the bytes left.
const size_t kPointBytes = 8 + 8 + 1;
// A group's head is its closed byte and its 4-byte point count, 5 bytes. This is the least space a
// group can take.
const size_t kGroupHead = 1 + 4;

// Writes values low byte first, the order CReader reads. A double goes out as its raw 8-byte bit
// pattern.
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

// Takes a point into a box (the first point makes it).
void Widen(double x, double y, bool& bAny, double& dLeft, double& dTop, double& dRight, double& dBottom)
{
    dLeft = bAny ? std::min(dLeft, x) : x;
    dRight = bAny ? std::max(dRight, x) : x;
    dTop = bAny ? std::min(dTop, y) : y;
    dBottom = bAny ? std::max(dBottom, y) : y;
    bAny = true;
}

// Each read fails, without moving on, when too few bytes are left. A truncated record therefore
// ends Decode instead of reading past nLength.
class CReader
{
public:
    CReader(const BYTE* p, size_t n) : m_p(p), m_n(n) {}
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
        // An object with at least one non-empty contour gives only its contours. The stitch
        // fallback below applies only when it has none. An object with neither contour nor
        // stitches adds nothing.
        bool bAny = false;
        for (const std::vector<su_dPOINT>& contour : pObject->contours)
        {
            if (contour.empty())
                continue;
            item.groups.push_back({pObject->IsRegion(), contour});
            bAny = true;
        }
        if (bAny || pObject->stitches.empty())
            continue;
        // The stitch group stays open (bClosed defaults to false), and only x and y are copied
        // from each stitch.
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
    // Twelve bytes is the least a record can be: the tag, the version and the group count.
    if (pData == nullptr || nLength < 12)
        return false;
    CReader r(pData, size_t(nLength));
    unsigned tag = 0, version = 0, count = 0;
    if (!r.U32(tag) || !r.U32(version) || !r.U32(count) || tag != TAG || version != VERSION)
        return false;
    // Each group needs at least 5 bytes, so with 20 bytes left a count above 4 is refused before
    // the vector of groups is allocated.
    if (count > r.Left() / kGroupHead || count > MAX_GROUPS)
        return false;
    std::vector<Group> read(count);
    size_t nAllPoints = 0;
    for (Group& group : read)
    {
        BYTE closed = 0;
        unsigned points = 0;
        // A point count is bounded the same way, by 17 bytes a point. Points are also summed over
        // all groups against MAX_POINTS. A closed byte other than 0 or 1 is damage.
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
    // Bytes left over after the last group count as damage as well, so the record must fill
    // nLength exactly.
    if (r.Left() != 0)
        return false;
    // Counts and coordinates pass at this point, but the extent is known only once all the groups
    // are in. On any false return groups is left empty.
    groups = std::move(read);
    if (IsWithinCaps())
        return true;
    groups.clear();
    return false;
}

double CLibraryItem::CopiesFor(size_t nPoints, int nMaxCopies)
{
    // For example, nPoints 10000 with nMaxCopies 100 gives min(100, 500000 / 10000 = 50) = 50. An
    // item of over 500000 points still gets one copy, and nPoints 0 counts as 1.
    return std::max(1.0, std::min(static_cast<double>(nMaxCopies), MAX_PLACED_POINTS / std::max<size_t>(nPoints, 1)));
}

double CLibraryItem::FlattenStep(const std::vector<Group>& groups, double dStep)
{
    // Each curve takes ceil(hull / step) points, each other point one; so the hulls share what the budget leaves.
    double dHulls = 0.0;
    size_t nFixed = 0;
    for (const Group& group : groups)
    {
        const std::vector<su_dPOINT>& points = group.points;
        const size_t n = points.size();
        for (size_t i = 0; i < n; ++i)
        {
            // Every point counts once, except the two control points of a curve, which the skip
            // below passes over.
            ++nFixed;
            // A curve needs its start and three more points. In a closed group the last leg may
            // wrap to point 0 (i + 3 == n).
            if (!points[i].StartsBezier() || !(i + 3 < n || (group.bClosed && i + 3 == n)))
                continue;
            // This adds the three legs of the control hull, from i to i+3. The modulo lets the
            // closing curve end on the first point.
            for (size_t k = i; k < i + 3; ++k)
                dHulls += std::hypot(points[(k + 1) % n].x - points[k].x, points[(k + 1) % n].y - points[k].y);
            // Together with the loop's ++i, this moves to i + 3, the curve's end point, which may
            // start the next curve.
            i += 2;
        }
    }
    const double dBudget = static_cast<double>(MAX_FLAT_POINTS) - static_cast<double>(nFixed);
    // For example, hulls of 300000 units at step 1 with 1000 fixed points leave a budget of 99000,
    // so the step becomes 300000 / 99000, about 3.03. Within budget, or with no budget left, dStep
    // is returned unchanged.
    return dBudget > 0.0 && dHulls / dStep > dBudget ? dHulls / dBudget : dStep;
}

std::vector<CPolyline> CLibraryItem::Outlines(const std::vector<Group>& groups, double dScale)
{
    // Placed twice as large, an item flattens in half steps, so its curves look as fine on screen.
    // A scale that is not finite or is at most 0 counts as 1.
    const double dStep = CPolyline::FLATTEN_STEP / (std::isfinite(dScale) && dScale > 0.0 ? dScale : 1.0);
    const double dFlatten = FlattenStep(groups, dStep);
    std::vector<CPolyline> lines;
    for (const Group& group : groups)
    {
        const CPolyline flat = CPolyline::Flatten(group.points, group.bClosed, dFlatten);
        // Simplify is given the scaled step rather than the budget step, so the points it drops
        // stray less than the step at the shown scale.
        lines.emplace_back(CPolyline::Simplify(flat.Points(), dStep, group.bClosed));
    }
    return lines;
}

std::vector<CPolyline> CLibraryItem::PlacedOutlines(const std::vector<Group>& groups, double dWidth, double dHeight)
{
    double l = 0.0, t = 0.0, r = 0.0, b = 0.0;
    if (!StoredBounds(groups, l, t, r, b))
        return {};
    // For example, a stored box of 100 x 50 placed at 300 x 100 gives scales of 3 and 2. The
    // larger, 3, gives the finer step. An axis that is 0 or flat keeps scale 1.
    const double sx = dWidth > 0.0 && r > l ? dWidth / (r - l) : 1.0;
    const double sy = dHeight > 0.0 && b > t ? dHeight / (b - t) : 1.0;
    return Outlines(groups, std::max(sx, sy));
}

bool CLibraryItem::StoredBounds(const std::vector<Group>& groups, double& dLeft, double& dTop, double& dRight,
                                double& dBottom)
{
    bool bAny = false;
    // The outputs are written only once a point is found, because Widen overwrites them on the
    // first point. With no point they stay as the caller passed them.
    for (const Group& group : groups)
        for (const su_dPOINT& point : group.points)
            Widen(point.x, point.y, bAny, dLeft, dTop, dRight, dBottom);
    return bAny;
}

bool CLibraryItem::IsWithinCaps() const
{
    size_t nPoints = 0;
    for (const Group& group : groups)
        nPoints += group.points.size();
    double dLeft = 0.0, dTop = 0.0, dRight = 0.0, dBottom = 0.0;
    // The extent is checked only when the item has a point, so an empty item is within the caps.
    return groups.size() <= MAX_GROUPS && nPoints <= MAX_POINTS &&
           (!StoredBounds(groups, dLeft, dTop, dRight, dBottom) ||
            (dRight - dLeft <= MAX_EXTENT && dBottom - dTop <= MAX_EXTENT));
}

void CLibraryItem::ToLists(CList<su_dPOINT>& points, CList<GROUP_INDEX>& groupList) const
{
    points.RemoveAll();
    groupList.RemoveAll();
    // Indices run on across groups. An empty group gets nLast = nFirst - 1, which FromLists skips,
    // so empty groups are lost on the way back.
    int nIndex = 0;
    for (const Group& group : groups)
    {
        GROUP_INDEX entry;
        entry.nFirst = nIndex;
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
        // An entry that is reversed or reaches beyond the point list is dropped, not refused, so
        // the rest of the groups still come through.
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
    // Uses the budget step at scale 1 and does not simplify, so the box covers every flattened
    // point.
    const double dStep = FlattenStep(groups, CPolyline::FLATTEN_STEP);
    for (const Group& group : groups)
    {
        const CPolyline flat = CPolyline::Flatten(group.points, group.bClosed, dStep);
        for (const DPoint& point : flat.Points())
            Widen(point.x, point.y, bAny, dLeft, dTop, dRight, dBottom);
    }
    return bAny;
}

CLibraryItem CLibraryItem::WithinFlatBudget() const
{
    // The exact comparison holds because FlattenStep returns dStep itself whenever the item is
    // within budget.
    if (FlattenStep(groups, CPolyline::FLATTEN_STEP) == CPolyline::FLATTEN_STEP)
        return *this;
    CLibraryItem flat;
    // Outlines gives one line for each group, in order, so lines[i] belongs to groups[i]. Only x
    // and y are set on the new points, so their curves become plain points.
    const std::vector<CPolyline> lines = Outlines(groups, 1.0);
    for (size_t i = 0; i < groups.size(); ++i)
    {
        Group group;
        group.bClosed = groups[i].bClosed;
        for (const DPoint& p : lines[i].Points())
        {
            su_dPOINT point;
            point.x = p.x;
            point.y = p.y;
            group.points.push_back(point);
        }
        // A closed outline closes by itself.
        if (group.bClosed && group.points.size() > 1)
            group.points.pop_back();
        flat.groups.push_back(std::move(group));
    }
    return flat;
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
    // The buffer is allocated even for an empty vector, and the caller owns it.
    BYTE* pBuffer = new BYTE[bytes.size()];
    std::memcpy(pBuffer, bytes.data(), bytes.size());
    nLength = long(bytes.size());
    return pBuffer;
}
