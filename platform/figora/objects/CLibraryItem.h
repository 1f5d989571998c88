#pragma once
// A library item as the libraries keep it (motifs, textures, sequin forms): outline groups written field by
// field, little-endian. Tag, version, group count; per group its closed byte and point count; per point x and
// y (doubles, logical units as drawn) and the kind byte.
#include "CPolyline.h"
#include "ClassLib.h"
#include "GROUP_INDEX.h"
#include "su_dPOINT.h"

#include <vector>

class CDesignObject;

class CLibraryItem
{
public:
    struct Group
    {
        bool bClosed = false;
        std::vector<su_dPOINT> points;
    };

    static const unsigned TAG = 0x494C5653;  // "SVLI"
    static const unsigned VERSION = 1;
    // What an item may hold at most, however it arrives: groups (a font character's rings), points of all groups
    // together, and its extent in logical units (a metre), so that no item takes seconds to sew or to show.
    static const unsigned MAX_GROUPS = 1000;
    static const unsigned MAX_POINTS = 20000;
    static constexpr double MAX_EXTENT = 10000.0;
    // An item's points times its copies in one object at most: the motif and split tilings widen their spacing
    // to stay under it, so that an item at the caps still sews in a second or two.
    static constexpr double MAX_PLACED_POINTS = 500000.0;

    // The points an item's outlines flatten to at most, however fine its curves and however large it is placed.
    static constexpr size_t MAX_FLAT_POINTS = 100000;

    // The copies a tiling of an item of nPoints (flattened) points may make: nMaxCopies, fewer for a large item.
    static double CopiesFor(size_t nPoints, int nMaxCopies);
    // The groups as they show placed at dScale times their size: curves flattened in steps of
    // CPolyline::FLATTEN_STEP / dScale, in longer ones where that would make more than MAX_FLAT_POINTS points
    // together, and the points that stray less than that step from the line through their neighbours left out.
    static std::vector<CPolyline> Outlines(const std::vector<Group>& groups, double dScale);
    // The same for groups placed dWidth x dHeight in all (0 on an axis: as stored), the finer of the two scales.
    static std::vector<CPolyline> PlacedOutlines(const std::vector<Group>& groups, double dWidth, double dHeight);
    // The box of the groups' points as stored (a curve stays within its control points); false without a point.
    static bool StoredBounds(const std::vector<Group>& groups, double& dLeft, double& dTop, double& dRight,
                             double& dBottom);

    std::vector<Group> groups;

    // The selected objects' outlines, one group per point list (closed for regions); an object without an
    // outline gives its stitches as one open group.
    static CLibraryItem FromSelection(const std::vector<const CDesignObject*>& selected);
    std::vector<BYTE> Encode() const;
    // False for anything damaged: wrong length, tag or version, counts beyond the bytes, coordinates that
    // are not finite or lie beyond the design area; and for an item beyond the caps.
    bool Decode(const BYTE* pData, long nLength);
    bool IsWithinCaps() const;
    void ToLists(CList<su_dPOINT>& points, CList<GROUP_INDEX>& groupList) const;
    static CLibraryItem FromLists(const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groupList);
    bool HasGeometry() const;
    // The item itself; or, when its curves would flatten to more than MAX_FLAT_POINTS points at its size, with
    // them flattened as Outlines does at that size: what a design object made of it sews in a moment.
    CLibraryItem WithinFlatBudget() const;
    // The box of the groups as drawn (curves flattened, within the budget); false when no group has a point.
    bool Bounds(double& dLeft, double& dTop, double& dRight, double& dBottom) const;
    void Offset(double dx, double dy);
    // The buffer handed out across the DLL boundary (new[], freed by the caller with delete[]).
    static BYTE* HandOut(const std::vector<BYTE>& bytes, long& nLength);

private:
    // The step in which curves flatten to at most MAX_FLAT_POINTS points together: dStep, or a longer one.
    static double FlattenStep(const std::vector<Group>& groups, double dStep);
};
