/*
 * Builds a cubic Bezier chain through the input points: n points give 3n - 2 output points, which
 * are one start point and then, for each segment, two control points and the segment's end.
 */
#include "Inkora.h"

#include <vector>

namespace
{
void AddPoint(CList<su_dPOINT>& out, double x, double y, BYTE kind)
{
    su_dPOINT point;
    point.x = x;
    point.y = y;
    point.byKind = kind;
    out.AddTail(point);
}
} // namespace

void SplineToBezier_HD(CList<su_dPOINT>& in, CList<su_dPOINT>& out)
{
    out.RemoveAll();
    std::vector<su_dPOINT> p;
    p.reserve(static_cast<size_t>(in.GetCount()));
    for (POSITION pos = in.GetHeadPosition(); pos != nullptr;)
        p.push_back(in.GetNext(pos));
    const size_t n = p.size();
    if (n == 0)
        return;
    if (n == 1)
    {
        AddPoint(out, p[0].x, p[0].y, su_dPOINT::KIND_LINE);
        return;
    }
    AddPoint(out, p[0].x, p[0].y, su_dPOINT::KIND_BEZIER);
    for (size_t i = 0; i + 1 < n; ++i)
    {
        // The tangent at a point is a sixth of the chord between its neighbours; ends are their own neighbours.
        const su_dPOINT& before = p[i > 0 ? i - 1 : 0];
        const su_dPOINT& after = p[i + 2 < n ? i + 2 : n - 1];
        const su_dPOINT& from = p[i];
        const su_dPOINT& to = p[i + 1];
        // For (0,0) to (10,0) alone, the controls fall at x = 10/6 and x = 10 - 10/6, since each
        // end is its own outer neighbour.
        AddPoint(out, from.x + (to.x - before.x) / 6, from.y + (to.y - before.y) / 6, su_dPOINT::KIND_CONTROL);
        AddPoint(out, to.x - (after.x - from.x) / 6, to.y - (after.y - from.y) / 6, su_dPOINT::KIND_CONTROL);
        // The last on-curve point ends the chain, and the inner ones join two pieces.
        AddPoint(out, to.x, to.y, i + 2 == n ? su_dPOINT::KIND_BEZIER : su_dPOINT::KIND_BEZIER_JOIN);
    }
}
