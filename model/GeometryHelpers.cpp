/*
 * Computes the bounding boxes of outlines that mix straight points with cubic Bezier pieces, each
 * a start, two controls and an end. It also offers rectangle unions, offsets, scaling and tolerant
 * point comparison. A Bezier piece is bounded by halving it with SplitBezier until its controls
 * lie inside the box found so far. This works because a cubic lies within the hull of its four
 * points. Bounds collects only finite points, and SetDRect turns the result into an su_dRECT with
 * its centre.
 */
#include "GeometryHelpers.h"

#include "ListHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// A damaged outline must not split without end; 40 halvings are far below double resolution.
const int MAX_SPLIT_DEPTH = 40;
// IsDRectEmpty treats a rectangle as empty only when both its width and its height are within this
// value.
const double EMPTY_TOLERANCE = 1e-6;
// PointsEqual needs both coordinate differences to be strictly below this value.
const double EQUAL_TOLERANCE = 0.001;

struct Bounds
{
    // The bounds start inverted, so the first finite point sets all four; IsSet stays false until
    // such a point is added.
    double dMinX = std::numeric_limits<double>::infinity();
    double dMinY = std::numeric_limits<double>::infinity();
    double dMaxX = -std::numeric_limits<double>::infinity();
    double dMaxY = -std::numeric_limits<double>::infinity();

    bool IsSet() const { return dMinX <= dMaxX; }
};

struct BezierPiece
{
    su_dPOINT pt[4];
    bool bWrapped = false;  // the end is the list's first point, which closes the outline
};

bool IsFinitePoint(const su_dPOINT& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void Widen(Bounds& b, const su_dPOINT& p)
{
    // A point with a NaN or infinite coordinate leaves the bounds unchanged, so it cannot spread
    // into the box.
    if (!IsFinitePoint(p))
        return;
    b.dMinX = std::min(b.dMinX, p.x);
    b.dMinY = std::min(b.dMinY, p.y);
    b.dMaxX = std::max(b.dMaxX, p.x);
    b.dMaxY = std::max(b.dMaxY, p.y);
}

bool SticksOut(const Bounds& b, const su_dPOINT& p)
{
    // The box edges count as inside.
    return p.x < b.dMinX || p.x > b.dMaxX || p.y < b.dMinY || p.y > b.dMaxY;
}

// Takes the piece that starts at start: its two controls from pos, its end at pos without consuming it,
// or the list's first point when the list ends there. False when a control is missing.
bool TakePiece(const CList<su_dPOINT>& points, POSITION& pos, const su_dPOINT& start, BezierPiece& piece)
{
    // For a start S followed by C1, C2 and E, the piece is S, C1, C2, E, and pos is left on E. The
    // caller's next GetNext then returns E, which opens the next piece.
    piece.pt[0] = start;
    for (int i = 1; i <= 2; ++i)
    {
        if (pos == nullptr)
            return false;
        piece.pt[i] = points.GetNext(pos);
    }
    // When the list runs out after the second control, the piece closes onto the head point, and
    // its copy is marked KIND_LINE.
    piece.bWrapped = pos == nullptr;
    piece.pt[3] = piece.bWrapped ? points.GetHead() : points.GetAt(pos);
    if (piece.bWrapped)
        piece.pt[3].byKind = su_dPOINT::KIND_LINE;
    return true;
}

void BoundBezierList(const CList<su_dPOINT>& points, Bounds& b, int nDepth);

void BoundPiece(const BezierPiece& piece, Bounds& b, int nDepth)
{
    // A wrapped end is the list's head, and it is not added here.
    if (!piece.bWrapped)
        Widen(b, piece.pt[3]);
    // Splitting stops at the depth limit or when any of the four points is not finite; the ends
    // already added stay in the box.
    if (nDepth >= MAX_SPLIT_DEPTH || !std::all_of(piece.pt, piece.pt + 4, IsFinitePoint))
        return;
    // Once both controls are inside the box, the whole curve is too, because a cubic lies within
    // the hull of its four points.
    if (!SticksOut(b, piece.pt[1]) && !SticksOut(b, piece.pt[2]))
        return;
    // Otherwise the piece is split at t = 0.5, and the seven points of the two halves are bounded
    // one level deeper. The halves' controls come closer to the curve at each level.
    CList<su_dPOINT> halves;
    SplitBezier(piece.pt, &halves);
    BoundBezierList(halves, b, nDepth + 1);
}

void BoundBezierList(const CList<su_dPOINT>& points, Bounds& b, int nDepth)
{
    // Only points for which StartsBezier holds open a piece, so straight points add nothing here.
    // A piece that lacks a control ends the walk.
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;)
    {
        const su_dPOINT& start = points.GetNext(pos);
        if (!start.StartsBezier())
            continue;
        BezierPiece piece;
        if (!TakePiece(points, pos, start, piece))
            return;
        BoundPiece(piece, b, nDepth);
    }
}

void SetDRect(su_dRECT& r, double dLeft, double dTop, double dRight, double dBottom)
{
    // The rectangle is cleared first so that nothing of an earlier value survives, and the centre
    // is set last.
    r = su_dRECT();
    r.ptLow.x = dLeft;
    r.ptLow.y = dTop;
    r.ptHigh.x = dRight;
    r.ptHigh.y = dBottom;
    CenterDRect(r);
}
}  // namespace

void MidPoint(const su_dPOINT& a, const su_dPOINT& b, su_dPOINT& out)
{
    out.x = (a.x + b.x) / 2;
    out.y = (a.y + b.y) / 2;
}

void SplitBezier(const su_dPOINT piece[4], CList<su_dPOINT>* pOut)
{
    su_dPOINT m01, m12, m23, m012, m123, m0123;
    // This is de Casteljau's split at t = 0.5. For (0,0), (0,10), (10,10), (10,0) it gives m01
    // (0,5), m12 (5,10) and m23 (10,5), then m012 (2.5,7.5) and m123 (7.5,7.5), and finally the
    // curve point m0123 (5,7.5).
    MidPoint(piece[0], piece[1], m01);
    MidPoint(piece[2], piece[3], m23);
    MidPoint(piece[1], piece[2], m12);
    MidPoint(m01, m12, m012);
    MidPoint(m12, m23, m123);
    MidPoint(m012, m123, m0123);
    // MidPoint sets only the coordinates, so the kinds are set here: four controls and a join in
    // the middle. The two ends keep the kinds they came in with.
    m01.byKind = m012.byKind = m123.byKind = m23.byKind = su_dPOINT::KIND_CONTROL;
    m0123.byKind = su_dPOINT::KIND_BEZIER_JOIN;
    pOut->AddTail(piece[0]);
    pOut->AddTail(m01);
    pOut->AddTail(m012);
    pOut->AddTail(m0123);
    pOut->AddTail(m123);
    pOut->AddTail(m23);
    pOut->AddTail(piece[3]);
}

void GetBezierBoundRect(const CList<su_dPOINT>* pPoints, double& dMinX, double& dMinY, double& dMaxX,
                        double& dMaxY)
{
    // The caller's values seed the box, so the result is the union of what was passed in and the
    // extent of the curves.
    Bounds b;
    b.dMinX = dMinX;
    b.dMinY = dMinY;
    b.dMaxX = dMaxX;
    b.dMaxY = dMaxY;
    BoundBezierList(*pPoints, b, 0);
    dMinX = b.dMinX;
    dMinY = b.dMinY;
    dMaxX = b.dMaxX;
    dMaxY = b.dMaxY;
}

void GetPointListBoundRect(const CList<su_dPOINT>* pPoints, su_dRECT* pRect)
{
    *pRect = su_dRECT();
    if (pPoints->IsEmpty())
        return;
    Bounds b;
    // The head is added here because the loop below adds only each straight point's successor.
    Widen(b, pPoints->GetHead());
    for (POSITION pos = pPoints->GetHeadPosition(); pos != nullptr;)
    {
        const su_dPOINT& start = pPoints->GetNext(pos);
        // A straight point adds the point after it, which is the end of its segment.
        if (!start.StartsBezier())
        {
            if (pos != nullptr)
                Widen(b, pPoints->GetAt(pos));
            continue;
        }
        BezierPiece piece;
        // A Bezier start that lacks a control ends the walk, and the box keeps what came before.
        if (!TakePiece(*pPoints, pos, start, piece))
            break;
        BoundPiece(piece, b, 0);
    }
    // If no finite point was found, the rectangle stays cleared.
    if (b.IsSet())
        SetDRect(*pRect, b.dMinX, b.dMinY, b.dMaxX, b.dMaxY);
}

void GetGroupListBoundRect(const CList<su_dPOINT>* pPoints, const CList<GROUP_INDEX>* pGroups, su_dRECT* pRect)
{
    *pRect = su_dRECT();
    CList<su_dPOINT> groupPoints;
    for (POSITION pos = pGroups->GetHeadPosition(); pos != nullptr;)
    {
        // The list is emptied each time, so each group's box comes only from the points extracted
        // for that group.
        groupPoints.RemoveAll();
        ExtractGroupByIndex(pPoints, pGroups->GetNext(pos), &groupPoints);
        su_dRECT box;
        GetPointListBoundRect(&groupPoints, &box);
        // UnionDRect skips empty boxes, such as that of a group of one point, and its out argument
        // may be the same as an input.
        UnionDRect(*pRect, box, *pRect);
    }
}

void OffsetPointList(CList<su_dPOINT>* pPoints, const double delta[2])
{
    for (POSITION pos = pPoints->GetHeadPosition(); pos != nullptr;)
    {
        su_dPOINT& p = pPoints->GetNext(pos);
        p.x += delta[0];
        p.y += delta[1];
    }
}

void ScalePointList(CList<su_dPOINT>* pPoints, const CList<GROUP_INDEX>* pGroups, const double& dFactor)
{
    su_dRECT box;
    // The fixed corner is the low corner of the groups' box, not the box of all the points.
    GetGroupListBoundRect(pPoints, pGroups, &box);
    const double dLeft = box.ptLow.x;
    const double dTop = box.ptLow.y;
    for (POSITION pos = pPoints->GetHeadPosition(); pos != nullptr;)
    {
        su_dPOINT& p = pPoints->GetNext(pos);
        // Each point's distance from the corner is multiplied: with left 100, x 150 and factor 2,
        // the new x is 100 - (-50) * 2 = 200. A point on the corner stays put.
        p.x = dLeft - (dLeft - p.x) * dFactor;
        p.y = dTop - (dTop - p.y) * dFactor;
    }
}

bool IsIntRectEmpty(const CRect& r)
{
    // A rectangle counts as empty only with zero width and zero height together, so a line-shaped
    // one is not empty.
    return r.left == r.right && r.top == r.bottom;
}

void UnionIntRect(const CRect& a, const CRect& b, CRect& out)
{
    const bool bEmptyA = IsIntRectEmpty(a);
    const bool bEmptyB = IsIntRectEmpty(b);
    CRect result;
    // The result is built apart and copied out last, so out may be a or b. Two empty inputs give
    // (0, 0, 0, 0).
    if (bEmptyA && bEmptyB)
        result.SetRect(0, 0, 0, 0);
    else if (bEmptyA)
        result = b;
    else if (bEmptyB)
        result = a;
    else
        result.SetRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                       std::max(a.bottom, b.bottom));
    out = result;
}

bool IsDRectEmpty(const su_dRECT& r)
{
    // A rectangle that is flat on only one axis is not empty.
    return std::fabs(r.ptLow.x - r.ptHigh.x) <= EMPTY_TOLERANCE && std::fabs(r.ptLow.y - r.ptHigh.y) <= EMPTY_TOLERANCE;
}

void UnionDRect(const su_dRECT& a, const su_dRECT& b, su_dRECT& out)
{
    const bool bEmptyA = IsDRectEmpty(a);
    const bool bEmptyB = IsDRectEmpty(b);
    su_dRECT result;
    // When both inputs are empty, the result stays a default su_dRECT. When both are set, SetDRect
    // combines the corners and recomputes the centre.
    if (bEmptyA && !bEmptyB)
        result = b;
    else if (bEmptyB && !bEmptyA)
        result = a;
    else if (!bEmptyA)
        SetDRect(result, std::min(a.ptLow.x, b.ptLow.x), std::min(a.ptLow.y, b.ptLow.y),
                 std::max(a.ptHigh.x, b.ptHigh.x), std::max(a.ptHigh.y, b.ptHigh.y));
    out = result;
}

void CenterDRect(su_dRECT& r)
{
    r.ptCenter.x = (r.ptLow.x + r.ptHigh.x) / 2;
    r.ptCenter.y = (r.ptLow.y + r.ptHigh.y) / 2;
}

void CalcDistance(const double& x1, const double& y1, const double& x2, const double& y2, double& dOut)
{
    dOut = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

bool PointsEqual(const su_dPOINT& a, const su_dPOINT& b)
{
    // The kind byte must match exactly, so a control point and a line point at the same spot
    // differ.
    return std::fabs(a.x - b.x) < EQUAL_TOLERANCE && std::fabs(a.y - b.y) < EQUAL_TOLERANCE && a.byKind == b.byKind;
}

bool PointTriplesEqual(const su_dPOINT a[3], const su_dPOINT b[3])
{
    // The triples are equal only when each of the three pairs, taken in order, passes PointsEqual.
    return PointsEqual(a[0], b[0]) && PointsEqual(a[1], b[1]) && PointsEqual(a[2], b[2]);
}
