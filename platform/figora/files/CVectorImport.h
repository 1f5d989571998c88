#pragma once
// Outline objects from the point and group lists of the DXF and metafile readers: one polyline object per group
// of two or more points, closed when the group is. Kinds 1 and 2 followed by two control points (kind 3) stay
// cubic pieces; a circle or ellipse given by three points (kind 8: one end of an axis, kind 9: the end of the
// conjugate half-axis, then the other end of the first axis) becomes four cubic quarters; any other kind is a
// plain point. Both readers give logical units (0.1 mm) with y downwards (the DXF reader turns its drawing), so
// the points are taken as they come. The new objects are centred in the visible area, become the selection and
// are one undo step.
#include "CDesign.h"
#include "GROUP_INFO.h"

class CVectorImport
{
public:
    // False, and nothing added, when no group has two points.
    static bool Create(MYCDC& context, CDesign& design, const CList<su_dPOINT>& points,
                       const CList<GROUP_INFO>& groups);
    // A group's points as an outline, by the rules above.
    static std::vector<su_dPOINT> Outline(const std::vector<su_dPOINT>& points, bool bClosed);
    // The design point at the middle of the view's client area.
    static DPoint VisibleCentre(const MYCDC& context);

private:
    struct Group
    {
        std::vector<su_dPOINT> points;
        bool bClosed = false;
    };

    // The groups whose first and last positions name points of the list in order, with finite coordinates.
    static std::vector<Group> Groups(const CList<su_dPOINT>& points, const CList<GROUP_INFO>& groups);
    static void AppendEllipse(const su_dPOINT& a, const su_dPOINT& b, const su_dPOINT& c, std::vector<su_dPOINT>& out);
};
