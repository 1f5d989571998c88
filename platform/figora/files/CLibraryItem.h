#pragma once
// A library item as the libraries keep it (motifs, textures, sequin forms): outline groups written field by
// field, little-endian. Tag, version, group count; per group its closed byte and point count; per point x and
// y (doubles, logical units as drawn) and the kind byte.
#include "GROUP_INDEX.h"
#include "ClassLib.h"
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

    // The copies a tiling of an item of nPoints (flattened) points may make: nMaxCopies, fewer for a large item.
    static double CopiesFor(size_t nPoints, int nMaxCopies);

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
    // The box of the groups as drawn (curves flattened); false when no group has a point.
    bool Bounds(double& dLeft, double& dTop, double& dRight, double& dBottom) const;
    void Offset(double dx, double dy);
    // The buffer handed out across the DLL boundary (new[], freed by the caller with delete[]).
    static BYTE* HandOut(const std::vector<BYTE>& bytes, long& nLength);
};
