/*
 * Builds polyline objects from reader point lists. Groups slices the shared list into one vector
 * per group. Outline expands ellipse triples into cubic quarters and turns bezier kinds that lack
 * their control points into line points. Create flattens each outline to find the drawing's bounds
 * and shifts every object so the bounds' middle lands on the visible centre. Only when every
 * object is still usable does it change the design: one recorded step, a cleared selection, then
 * the new objects appended.
 */
#include "CVectorImport.h"

#include "CSelection.h"
#include "Curvora.h"

#include <cmath>
#include <unordered_map>

namespace
{
const BYTE KIND_ELLIPSE_FIRST = 8;
const BYTE KIND_ELLIPSE_SECOND = 9;
const size_t MIN_POINTS = 2;

su_dPOINT Point(double x, double y, BYTE byKind)
{
    su_dPOINT point;
    point.x = x;
    point.y = y;
    point.byKind = byKind;
    return point;
}

su_dPOINT Point(const tagxypoint& at, BYTE byKind)
{
    return Point(at.x, at.y, byKind);
}

tagxypoint Xy(const su_dPOINT& point)
{
    return tagxypoint{point.x, point.y};
}
}  // namespace

std::vector<CVectorImport::Group> CVectorImport::Groups(const CList<su_dPOINT>& points,
                                                        const CList<GROUP_INFO>& groups)
{
    std::vector<su_dPOINT> all;
    // Maps each list position to its index, so a group's first and last positions become a slice
    // of the copied points. A position not in the list, or a last before its first, drops the
    // group.
    std::unordered_map<POSITION, size_t> index;
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;)
    {
        index[pos] = all.size();
        all.push_back(points.GetNext(pos));
    }
    std::vector<Group> out;
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INFO& info = groups.GetNext(pos);
        const auto first = index.find(info.posFirst), last = index.find(info.posLast);
        if (first == index.end() || last == index.end() || last->second < first->second)
            continue;
        Group group;
        group.points.assign(all.begin() + first->second, all.begin() + last->second + 1);
        group.bClosed = info.byClosed != 0;
        bool bFinite = true;
        for (const su_dPOINT& point : group.points)
            bFinite = bFinite && std::isfinite(point.x) && std::isfinite(point.y);
        if (bFinite && group.points.size() >= MIN_POINTS)
            out.push_back(std::move(group));
    }
    return out;
}

// Four quarters from a through b, c and b's opposite point back to a (the next point of the list, or the
// outline's closing stretch).
void CVectorImport::AppendEllipse(const su_dPOINT& a, const su_dPOINT& b, const su_dPOINT& c,
                                  std::vector<su_dPOINT>& out)
{
    const BYTE S = su_dPOINT::KIND_BEZIER, J = su_dPOINT::KIND_BEZIER_JOIN, C = su_dPOINT::KIND_CONTROL;
    // With a = (0,0), b = (10,5) and c = (20,0), the centre is (10,0) and opposite is (10,-5).
    const tagxypoint opposite{a.x + c.x - b.x, a.y + c.y - b.y};  // b turned half round the centre
    tagxypoint first[4], second[4];
    _getellipsepoints(Xy(a), Xy(b), Xy(c), first);
    _getellipsepoints(Xy(c), opposite, Xy(a), second);
    // first's four points are the controls of the quarters a to b and b to c, second's those of c
    // to opposite and opposite onward. That last quarter has no end here: it ends on whatever
    // point follows in the list.
    const su_dPOINT quarters[] = {Point(Xy(a), S),      Point(first[0], C),  Point(first[1], C),  Point(Xy(b), J),
                                  Point(first[2], C),   Point(first[3], C),  Point(Xy(c), J),     Point(second[0], C),
                                  Point(second[1], C),  Point(opposite, J),  Point(second[2], C), Point(second[3], C)};
    out.insert(out.end(), std::begin(quarters), std::end(quarters));
}

std::vector<su_dPOINT> CVectorImport::Outline(const std::vector<su_dPOINT>& points, bool bClosed)
{
    std::vector<su_dPOINT> expanded;
    for (size_t i = 0; i < points.size(); ++i)
    {
        // The third ellipse point must exist as well, so a kind 8 near the end or without a kind 9
        // after it stays a single point.
        const bool bEllipse = points[i].byKind == KIND_ELLIPSE_FIRST && i + 2 < points.size() &&
                              points[i + 1].byKind == KIND_ELLIPSE_SECOND;
        if (!bEllipse)
        {
            expanded.push_back(Point(points[i].x, points[i].y, points[i].byKind));
            continue;
        }
        AppendEllipse(points[i], points[i + 1], points[i + 2], expanded);
        // The fourth quarter needs an end, so a point back at a is added, unless the ellipse ends
        // a closed outline, whose closing stretch returns to the start.
        if (!(bClosed && i + 3 == points.size()))
            expanded.push_back(Point(points[i].x, points[i].y, su_dPOINT::KIND_LINE));  // back to the start
        // Skips b and c, which AppendEllipse has used.
        i += 2;
    }
    // A cubic piece needs its two control points and an end (the first point when closed); the rest is plain.
    const size_t n = expanded.size();
    for (size_t i = 0; i < n; ++i)
    {
        // When closed, a piece starting three from the end takes the first point as its end.
        // Skipping the two controls keeps their kind, while a lone control or a bezier start
        // without two controls becomes a line point.
        const bool bPiece = expanded[i].StartsBezier() && (i + 3 < n || (bClosed && i + 3 == n)) &&
                            expanded[i + 1].byKind == su_dPOINT::KIND_CONTROL &&
                            expanded[i + 2].byKind == su_dPOINT::KIND_CONTROL;
        if (bPiece)
            i += 2;
        else
            expanded[i].byKind = su_dPOINT::KIND_LINE;
    }
    return expanded;
}

DPoint CVectorImport::VisibleCentre(const MYCDC& context)
{
    // A zero or negative zoom counts as 1, so the division stays defined.
    const double dZoom = context.dZoom > 0 ? context.dZoom : 1.0;
    // Half the client size in pixels, divided by the zoom, is the offset from the view origin. An
    // 800-pixel-wide client at zoom 2 puts the centre 200 units right of ptOrigin.x.
    return DPoint{context.ptOrigin.x + (context.rcClient.right - context.rcClient.left) / 2.0 / dZoom,
                  context.ptOrigin.y + (context.rcClient.bottom - context.rcClient.top) / 2.0 / dZoom};
}

bool CVectorImport::Create(MYCDC& context, CDesign& design, const CList<su_dPOINT>& points,
                           const CList<GROUP_INFO>& groups)
{
    ObjectList made;
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    bool bAny = false;
    for (const Group& group : Groups(points, groups))
    {
        auto object = CDesignObject::WithDefaults(CDesignObject::TYPE_POLYLINE, context);
        object->state.nColorIndex = design.nThreadColor;
        object->bClosed = group.bClosed;
        object->contours.push_back(Outline(group.points, group.bClosed));
        // Bounds are taken from the flattened outline rather than from the raw points and
        // controls.
        const CPolyline flat = CPolyline::Flatten(object->contours[0], object->IsRegion());
        for (const DPoint& point : flat.Points())
        {
            // Until bAny is set, the first point sets all four bounds.
            dLeft = bAny ? std::min(dLeft, point.x) : point.x;
            dRight = bAny ? std::max(dRight, point.x) : point.x;
            dTop = bAny ? std::min(dTop, point.y) : point.y;
            dBottom = bAny ? std::max(dBottom, point.y) : point.y;
            bAny = true;
        }
        object->bSelected = true;
        made.push_back(std::move(object));
    }
    if (made.empty())
        return false;
    const DPoint centre = VisibleCentre(context);
    // One shift for all objects, so their layout relative to one another is kept.
    const double dx = centre.x - (dLeft + dRight) / 2, dy = centre.y - (dTop + dBottom) / 2;
    // A drawing that does not fit the design area even centred is refused: no file could hold it.
    for (std::unique_ptr<CDesignObject>& object : made)
    {
        for (su_dPOINT& point : object->contours[0])
        {
            point.x += dx;
            point.y += dy;
        }
        // Checked after the shift and before the design is touched, so a refusal leaves the design
        // as it was.
        if (!object->HasUsableCoordinates())
            return false;
    }
    // The step is recorded before any change, so the cleared selection and the new objects fall
    // after it together.
    design.RecordStep();
    CSelection::Clear(design);
    for (std::unique_ptr<CDesignObject>& object : made)
        design.Append(std::move(object));
    CSelection::DesignChanged(context, design);
    CSelection::Announce(context, design);
    return true;
}
