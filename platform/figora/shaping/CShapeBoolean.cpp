/*
 * Turns design objects into areas and lines and runs Clipper's boolean operations on them, in
 * whole numbers scaled by SCALE. Each operation first passes its areas through Simple, an even-odd
 * union whose output is oriented so that outer rings and holes survive the non-zero rule used
 * afterwards. Results come back as rings without a closing point: through Collect for Combine,
 * OpenPathsFromPolyTree for CutLine, or one area per outer ring for Pieces. Whenever Clipper
 * throws, the result is empty (zero for Size). Halves intersects the area with two large
 * rectangles, one on each side of the line.
 */
#include "CShapeBoolean.h"

#include "CDesignObject.h"
#include "clipper.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
// Clipper works in whole numbers: this many steps to a logical unit (0.1 mm), as the offsets take it.
const double SCALE = 1024.0;

// Each coordinate is scaled and rounded to the nearest step, e.g. 0.5 units becomes 512. Nothing
// is range-checked here; AreaOf and LineOf refuse unusable points before this.
ClipperLib::Path ToPath(const CShapeBoolean::Ring& ring)
{
    ClipperLib::Path path;
    path.reserve(ring.size());
    for (const DPoint& p : ring)
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * SCALE)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * SCALE)));
    return path;
}

ClipperLib::Paths ToPaths(const CShapeBoolean::Area& area)
{
    // Rings of fewer than 3 points enclose nothing and are dropped.
    ClipperLib::Paths paths;
    for (const CShapeBoolean::Ring& ring : area)
        if (ring.size() >= 3)
            paths.push_back(ToPath(ring));
    return paths;
}

CShapeBoolean::Ring ToRing(const ClipperLib::Path& path)
{
    // No closing point is added, keeping the Area convention; rounding has already cost up to half
    // a step, 1/2048 unit.
    CShapeBoolean::Ring ring;
    ring.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        ring.push_back(DPoint{p.X / SCALE, p.Y / SCALE});
    return ring;
}

// An area's rings made simple with their orientation telling outer rings from holes, as the non-zero rule of
// the operations needs them.
ClipperLib::Paths Simple(const CShapeBoolean::Area& area)
{
    // A union under the even-odd rule, not SimplifyPolygons: its strictly simple pass is quadratic in the points.
    ClipperLib::Clipper clipper;
    clipper.AddPaths(ToPaths(area), ClipperLib::ptSubject, true);
    ClipperLib::Paths simple;
    clipper.Execute(ClipperLib::ctUnion, simple, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return simple;
}

// Outer rings, each followed by the holes directly inside it; larger rings first at each level.
void Collect(const ClipperLib::PolyNode& node, CShapeBoolean::Area& out)
{
    // Sorting a copy leaves the tree untouched; the stable sort keeps Clipper's order among rings
    // of equal area.
    std::vector<const ClipperLib::PolyNode*> children(node.Childs.begin(), node.Childs.end());
    std::stable_sort(children.begin(), children.end(), [](const ClipperLib::PolyNode* a, const ClipperLib::PolyNode* b) {
        return std::fabs(ClipperLib::Area(a->Contour)) > std::fabs(ClipperLib::Area(b->Contour));
    });
    // Each outer ring is written directly followed by its holes; islands come only after the whole
    // level has been written.
    for (const ClipperLib::PolyNode* child : children)
    {
        if (child->Contour.size() >= 3)
            out.push_back(ToRing(child->Contour));
        if (!child->IsHole())
            for (const ClipperLib::PolyNode* hole : child->Childs)
                if (hole->Contour.size() >= 3)
                    out.push_back(ToRing(hole->Contour));
    }
    // Islands inside this level's holes, written recursively with the same rules.
    for (const ClipperLib::PolyNode* child : children)
        for (const ClipperLib::PolyNode* hole : child->Childs)
            Collect(*hole, out);  // islands inside the holes
}

ClipperLib::ClipType ClipTypeOf(CShapeBoolean::Operation operation)
{
    switch (operation)
    {
    case CShapeBoolean::OP_UNION: return ClipperLib::ctUnion;
    case CShapeBoolean::OP_INTERSECTION: return ClipperLib::ctIntersection;
    case CShapeBoolean::OP_EXCLUSIVE_OR: return ClipperLib::ctXor;
    default: return ClipperLib::ctDifference;
    }
}

bool Usable(const std::vector<su_dPOINT>& contour)
{
    return std::all_of(contour.begin(), contour.end(),
                       [](const su_dPOINT& p) { return CDesignObject::IsUsable(p.x, p.y); });
}
}  // namespace

bool CShapeBoolean::AreaOf(const CDesignObject& object, Area& area)
{
    // One ring per contour, in contour order; a single unusable point refuses the whole object.
    area.clear();
    for (const std::vector<su_dPOINT>& contour : object.contours)
    {
        if (!Usable(contour))
            return false;
        Ring ring = CPolyline::Flatten(contour, true).Points();
        // When the flattened ring ends on its first point, that repeated point is dropped so it is
        // not counted twice as a vertex.
        if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y)
            ring.pop_back();
        area.push_back(std::move(ring));
    }
    return true;
}

bool CShapeBoolean::LineOf(const CDesignObject& object, Ring& line)
{
    line.clear();
    // Only the first contour is taken as the line.
    if (object.contours.empty() || !Usable(object.contours.front()))
        return false;
    line = CPolyline::Flatten(object.contours.front(), false).Points();
    return true;
}

CShapeBoolean::Area CShapeBoolean::Combine(const Area& first, const Area& second, Operation operation)
{
    // Clipper's own exclusive or can leave slivers where the two sets' edges cross: the union of both
    // differences is exact.
    if (operation == OP_EXCLUSIVE_OR)
        return Combine(Combine(first, second, OP_DIFFERENCE), Combine(second, first, OP_DIFFERENCE), OP_UNION);
    Area out;
    try
    {
        ClipperLib::Clipper clipper;
        // Simple's orientation makes a hole wind opposite to its outer ring, so the non-zero
        // winding inside the hole is zero.
        clipper.AddPaths(Simple(first), ClipperLib::ptSubject, true);
        clipper.AddPaths(Simple(second), ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipTypeOf(operation), tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        Collect(tree, out);
    }
    catch (const std::exception&)  // Clipper's range check
    {
        // A range error gives an empty area, indistinguishable from an empty result.
        out.clear();
    }
    return out;
}

std::vector<CShapeBoolean::Ring> CShapeBoolean::CutLine(const Ring& line, const Area& area, bool bInside)
{
    std::vector<Ring> out;
    if (line.size() < 2)
        return out;
    try
    {
        ClipperLib::Clipper clipper;
        // The line goes in as an open subject, so its pieces come back as open paths of the tree.
        clipper.AddPath(ToPath(line), ClipperLib::ptSubject, false);
        clipper.AddPaths(Simple(area), ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(bInside ? ClipperLib::ctIntersection : ClipperLib::ctDifference, tree,
                        ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        ClipperLib::Paths pieces;
        ClipperLib::OpenPathsFromPolyTree(tree, pieces);
        for (const ClipperLib::Path& piece : pieces)
            if (piece.size() >= 2)
                out.push_back(ToRing(piece));
    }
    catch (const std::exception&)
    {
        out.clear();
    }
    return out;
}

double CShapeBoolean::Size(const Area& area)
{
    double dSize = 0.0;
    try
    {
        // Outer rings of Simple add area and holes subtract it; e.g. a 10-unit square is 10240
        // steps a side, 104857600 square steps, divided by 1024² gives 100.
        for (const ClipperLib::Path& path : Simple(area))
            dSize += ClipperLib::Area(path);
    }
    catch (const std::exception&)
    {
        return 0.0;
    }
    return std::fabs(dSize) / (SCALE * SCALE);
}

std::vector<CShapeBoolean::Area> CShapeBoolean::Pieces(const Area& area)
{
    std::vector<Area> out;
    try
    {
        ClipperLib::Clipper clipper;
        clipper.AddPaths(Simple(area), ClipperLib::ptSubject, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctUnion, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        std::vector<const ClipperLib::PolyNode*> outers(tree.Childs.begin(), tree.Childs.end());
        // Indexed rather than iterated: the list grows and may reallocate while it is walked, so
        // islands inside holes are visited later as pieces of their own.
        for (size_t k = 0; k < outers.size(); ++k)
        {
            Area piece{ToRing(outers[k]->Contour)};
            for (const ClipperLib::PolyNode* hole : outers[k]->Childs)
            {
                piece.push_back(ToRing(hole->Contour));
                outers.insert(outers.end(), hole->Childs.begin(), hole->Childs.end());  // islands in the holes
            }
            out.push_back(std::move(piece));
        }
    }
    catch (const std::exception&)
    {
        out.clear();
    }
    return out;
}

std::vector<CShapeBoolean::Area> CShapeBoolean::Halves(const Area& area, const DPoint& a, const DPoint& b)
{
    std::vector<Area> out;
    const double dLength = std::hypot(b.x - a.x, b.y - a.y);
    // Written as a negation so that zero length and NaN both give no halves.
    if (!(dLength > 0.0))
        return out;
    // Every point lies within dReach of a; four times that makes each rectangle cover the whole
    // area on its side of the line.
    double dReach = dLength;
    for (const Ring& ring : area)
        for (const DPoint& p : ring)
            dReach = std::max(dReach, std::hypot(p.x - a.x, p.y - a.y));
    dReach *= 4.0;
    const DPoint u{(b.x - a.x) / dLength, (b.y - a.y) / dLength};
    for (double dSide : {-1.0, 1.0})
    {
        // n is the unit normal to the line, taken on the -1 side first, then the +1 side.
        const DPoint n{-u.y * dSide, u.x * dSide};
        const Ring half = {{a.x - u.x * dReach, a.y - u.y * dReach},
                           {a.x + u.x * dReach, a.y + u.y * dReach},
                           {a.x + u.x * dReach + n.x * dReach, a.y + u.y * dReach + n.y * dReach},
                           {a.x - u.x * dReach + n.x * dReach, a.y - u.y * dReach + n.y * dReach}};
        for (Area& piece : Pieces(Combine(area, {half}, OP_INTERSECTION)))
            out.push_back(std::move(piece));
    }
    return out;
}
