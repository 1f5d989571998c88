/*
 * Bends the selected design objects between a top and a bottom edge. Start finds the preset,
 * collects the selected objects that bend along with their box, places the handles from the
 * preset's moves and calls Apply. Apply rebuilds each object from the copies saved at Start. It
 * first cuts each outline finely with Subdivide, then sends every point through Map, which reads
 * the edges from EdgeY or from the corner handles. A drag runs OnButtonDown (pick a handle), then
 * OnMouseMove (rubber edges built from HandlesWith), then OnButtonUp (check Holds, then Apply).
 */
#include "CEnvelopeTool.h"

#include "CDesign.h"
#include "CInsertTool.h"
#include "CObjectCopies.h"
#include "CSelection.h"
#include "CSelectionTool.h"
#include "CViewMapping.h"
#include "EngineMessages.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Twelve halvings give at most 4096 sub-pieces per piece, so even a piece whose hull never shrinks
// below the step stops.
const int MAX_SPLITS = 12;  // a Bezier piece is halved at most this many times
// Each feedback edge is a polyline of EDGE_SAMPLES + 1 points, from the left side to the right
// side inclusive.
const int EDGE_SAMPLES = 64;

// Start scales the moves by d, a third of the box height. Entries a mode doesn't read stay zero.
struct Preset
{
    int nPreset;
    int nMode;
    // Handle moves in thirds of the height (d = H / 3): arc top, bottom; wave top at 1/4 and 3/4 (bottom alike);
    // corners: top-left, top-right, bottom-right, bottom-left (vertical moves).
    double moves[4];
};
const double D = 1.0;            // d
const double WAVE = 0.75;        // H / 4 in thirds of the height
const double NINTH = 1.0 / 3.0;  // H / 9 in thirds of the height
// For example, preset 21 on a box 90 high gives d = 30. The top handle then sits at the top edge's
// middle with y = t + 30, and the bottom handle stays on the bottom edge. Wave presets share their
// two moves between top and bottom.
const Preset PRESETS[] = {
    {21, InputTool::MODE_ENVELOPE_ARC, {D, 0}},       {23, InputTool::MODE_ENVELOPE_ARC, {0, -D}},
    {14, InputTool::MODE_ENVELOPE_ARC, {D, -D}},      {22, InputTool::MODE_ENVELOPE_ARC, {-D, 0}},
    {24, InputTool::MODE_ENVELOPE_ARC, {0, D}},       {15, InputTool::MODE_ENVELOPE_ARC, {-D, D}},
    {16, InputTool::MODE_ENVELOPE_ARC, {D, D}},       {17, InputTool::MODE_ENVELOPE_ARC, {-D, -D}},
    {19, InputTool::MODE_ENVELOPE_CORNERS, {0, D, -D, 0}},
    {20, InputTool::MODE_ENVELOPE_CORNERS, {D, 0, 0, -D}},
    {18, InputTool::MODE_ENVELOPE_CORNERS, {D, 0, -NINTH, 0}},
    {12, InputTool::MODE_ENVELOPE_WAVE, {WAVE, -WAVE}},
    {13, InputTool::MODE_ENVELOPE_WAVE, {-WAVE, WAVE}},
};

// This is a linear search. An unknown number gives nullptr, which ModeOf turns into -1 and Start
// into false.
const Preset* PresetOf(int nPreset)
{
    for (const Preset& preset : PRESETS)
        if (preset.nPreset == nPreset)
            return &preset;
    return nullptr;
}

su_dPOINT At(const DPoint& p, BYTE byKind, BYTE byFlag = 0)
{
    su_dPOINT point;
    point.x = p.x;
    point.y = p.y;
    point.byKind = byKind;
    point.byFlag = byFlag;
    return point;
}

DPoint Of(const su_dPOINT& p)
{
    return DPoint{p.x, p.y};
}

// A cubic piece halved until its hull is no longer than the step, appended without its start point.
void SplitBezier(const DPoint (&b)[4], double dStep, int nDepth, std::vector<su_dPOINT>& out)
{
    // The control polygon is never shorter than the curve it bounds, so once the polygon fits the
    // step, the curve does too.
    const double dHull = Distance(b[0], b[1]) + Distance(b[1], b[2]) + Distance(b[2], b[3]);
    if (dHull <= dStep || nDepth >= MAX_SPLITS)
    {
        // Only the two controls and the end are appended. The start is already the last point of
        // out, put there by the caller or by the previous half.
        out.push_back(At(b[1], su_dPOINT::KIND_CONTROL));
        out.push_back(At(b[2], su_dPOINT::KIND_CONTROL));
        out.push_back(At(b[3], su_dPOINT::KIND_BEZIER_JOIN));
        return;
    }
    // This is de Casteljau at t = 0.5. The two halves meet at mid and together trace the same
    // curve as the whole.
    const DPoint ab = Lerp(b[0], b[1], 0.5), bc = Lerp(b[1], b[2], 0.5), cd = Lerp(b[2], b[3], 0.5);
    const DPoint abc = Lerp(ab, bc, 0.5), bcd = Lerp(bc, cd, 0.5), mid = Lerp(abc, bcd, 0.5);
    const DPoint first[4] = {b[0], ab, abc, mid}, second[4] = {mid, bcd, cd, b[3]};
    // Halving the first half before the second keeps the output in order along the curve.
    SplitBezier(first, dStep, nDepth + 1, out);
    SplitBezier(second, dStep, nDepth + 1, out);
}

// The contour cut so that no piece is longer than the step; Bezier pieces are split and stay curves.
std::vector<su_dPOINT> Subdivide(const std::vector<su_dPOINT>& contour, bool bClosed, double dStep)
{
    const size_t n = contour.size();
    std::vector<su_dPOINT> out;
    // A contour of zero or one point has no stretch to cut, so it comes back unchanged.
    if (n < 2)
        return contour;
    size_t i = 0;
    out.push_back(contour[0]);
    while (i < n)
    {
        const bool bLast = i + 1 >= n;
        if (bLast && !bClosed)
            break;
        // A curve needs three following points. On a closed contour the last one may wrap: with n
        // = 7, a piece starting at i = 4 ends at (4 + 3) % 7 = 0. A curve start without enough
        // points is cut as a straight stretch.
        const bool bCurve = contour[i].StartsBezier() && (i + 3 < n || (bClosed && i + 3 == n));
        if (bCurve)
        {
            const DPoint b[4] = {Of(contour[i]), Of(contour[i + 1]), Of(contour[i + 2]), Of(contour[(i + 3) % n])};
            SplitBezier(b, dStep, 0, out);
            i += 3;
        }
        else
        {
            const DPoint a = Of(contour[i]), b = Of(contour[(i + 1) % n]);
            // The count is the length over the step rounded up, kept between 1 and 100000. For
            // example, length 10 with step 3 gives 4 pieces, with inner points at 2.5, 5 and 7.5.
            const int nPieces = std::max(1, std::min(100000, static_cast<int>(std::ceil(Distance(a, b) / dStep))));
            // The stretch's start is made a line point because the points after it are line
            // points.
            out.back().byKind = su_dPOINT::KIND_LINE;
            for (int k = 1; k < nPieces; ++k)
                out.push_back(At(Lerp(a, b, static_cast<double>(k) / nPieces), su_dPOINT::KIND_LINE));
            out.push_back(contour[(i + 1) % n]);
            i += 1;
        }
        // The point reached keeps its own kind (it may start the next piece), its flag and all.
        const su_dPOINT& reached = contour[i % n];
        // After a curve this is KIND_BEZIER_JOIN from SplitBezier; after a line it is the copied
        // end's own kind.
        const BYTE byJoin = out.back().byKind;
        // The computed end is replaced by the contour's own point, so its exact coordinates and
        // flag come through.
        out.back() = reached;
        // When a curve ends where the next curve starts, the point joins two pieces instead of
        // starting one.
        if (byJoin == su_dPOINT::KIND_BEZIER_JOIN && reached.byKind == su_dPOINT::KIND_BEZIER)
            out.back().byKind = su_dPOINT::KIND_BEZIER_JOIN;
    }
    // On a closed contour the loop stops after reaching point 0 again, which leaves it duplicated
    // at the back. Its kind is settled first, then the copy is removed.
    if (bClosed && out.size() > 1)
    {
        // The first point came round again: its kind goes to the start.
        const bool bJoins = out.back().byKind == su_dPOINT::KIND_BEZIER_JOIN && contour[0].StartsBezier();
        out.front().byKind = bJoins ? static_cast<BYTE>(su_dPOINT::KIND_BEZIER_JOIN) : contour[0].byKind;
        out.pop_back();
    }
    return out;
}

// Lagrange interpolation through the values at u = 0, 1/4, 3/4 and 1.
double Cubic(const double (&values)[4], double u)
{
    static const double nodes[4] = {0.0, 0.25, 0.75, 1.0};
    double dSum = 0.0;
    for (int i = 0; i < 4; ++i)
    {
        // This is the Lagrange weight of node i: 1 at its own node and 0 at the other three. So
        // Cubic at u = 0.25 returns values[1].
        double dWeight = 1.0;
        for (int j = 0; j < 4; ++j)
            if (j != i)
                dWeight *= (u - nodes[j]) / (nodes[i] - nodes[j]);
        dSum += values[i] * dWeight;
    }
    return dSum;
}
}  // namespace

int CEnvelopeTool::ModeOf(int nPreset)
{
    const Preset* pPreset = PresetOf(nPreset);
    return pPreset != nullptr ? pPreset->nMode : -1;
}

bool CEnvelopeTool::Bends(const CDesignObject& object)
{
    // Fixed objects, text, and objects whose coordinates HasUsableCoordinates rejects are all left
    // alone.
    return !object.IsFixed() && object.Type() != CDesignObject::TYPE_TEXT && object.HasUsableCoordinates();
}

bool CEnvelopeTool::Start(MYCDC& context, CDesign& design, int nPreset)
{
    const Preset* pPreset = PresetOf(nPreset);
    if (pPreset == nullptr || CInsertTool::IsActive(context))
        return false;
    double l = 0, t = 0, r = 0, b = 0;
    bool bAny = false;
    std::vector<Original> originals;
    const auto& objects = design.Objects();
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->bSelected && Bends(*objects[i]))
        {
            objects[i]->Widen(l, t, r, b, bAny);
            // Each saved original keeps its index in the design list and a copy of the object.
            // Apply always starts from these copies, so successive drags don't compound.
            originals.push_back(Original{i, *objects[i]});
        }
    // The test !(r > l) also refuses NaN extents. A box with no width or height would make Map
    // divide by zero.
    if (!bAny || !(r > l) || !(b > t))
        return false;
    // Any earlier envelope is dropped before this one takes its place.
    End(context);
    m_nMode = pPreset->nMode;
    m_dLeft = l, m_dTop = t, m_dRight = r, m_dBottom = b;
    // For example, a box 120 wide and 90 high gives w = 120 and d = 30.
    const double d = (b - t) / 3.0, w = r - l;
    const double* m = pPreset->moves;
    switch (m_nMode)
    {
    case InputTool::MODE_ENVELOPE_ARC:
        m_handles = {{l + w / 2, t + m[0] * d}, {l + w / 2, b + m[1] * d}};
        break;
    case InputTool::MODE_ENVELOPE_WAVE:
        // Handle order is top quarter, top three quarters, bottom quarter, bottom three quarters.
        // EdgeY reads them from index 0 or 2.
        m_handles = {{l + w / 4, t + m[0] * d}, {l + 3 * w / 4, t + m[1] * d},
                     {l + w / 4, b + m[0] * d}, {l + 3 * w / 4, b + m[1] * d}};
        break;
    // Corner order is top-left, top-right, bottom-right, bottom-left, which is the order Map's two
    // Lerp calls expect.
    default: m_handles = {{l, t + m[0] * d}, {r, t + m[1] * d}, {r, b + m[2] * d}, {l, b + m[3] * d}}; break;
    }
    m_originals = std::move(originals);
    // When the first bend is refused, End clears the state so that IsRunning is false.
    if (Apply(context, design, m_handles))
        return true;
    End(context);
    return false;
}

double CEnvelopeTool::EdgeY(const std::vector<DPoint>& handles, bool bTop, double x) const
{
    const double w = m_dRight - m_dLeft, y0 = bTop ? m_dTop : m_dBottom;
    if (m_nMode == InputTool::MODE_ENVELOPE_WAVE)
    {
        const size_t k = bTop ? 0 : 2;
        // The cubic passes through the corner height, both handle heights, then the corner height
        // again. Handle x is not read, and HandlesWith never changes x outside corner mode.
        const double values[4] = {y0, handles[k].y, handles[k + 1].y, y0};
        return Cubic(values, (x - m_dLeft) / w);
    }
    // A circular arc through both corners and the handle, at most a half circle.
    const DPoint& handle = handles[bTop ? 0 : 1];
    // The handle's offset s is clamped to half the width, so the arc is at most a half circle. For
    // example, width 120 with offset 90 is cut to 60.
    const double dHalf = w / 2, s = std::max(-dHalf, std::min(dHalf, handle.y - y0));
    // A near-zero offset gives a straight edge and avoids dividing by zero below.
    if (std::fabs(s) < 1e-9)
        return y0;
    // The radius follows from (w/2)^2 + (R - |s|)^2 = R^2. With dHalf = 60 and s = 30, R = (900 +
    // 3600) / 60 = 75.
    const double dRadius = (s * s + dHalf * dHalf) / (2 * std::fabs(s));
    const double dSign = s > 0 ? 1.0 : -1.0;
    const double dx = x - (m_dLeft + dHalf);
    // Tracing that example: at dx = 0, y = y0 + 30 - 75 + 75 = y0 + 30 (the handle). At dx = 60,
    // the root is 45, so y = y0 + 30 - 75 + 45 = y0 (the corner). The max(0, ...) keeps points
    // beyond the box from taking the root of a negative number.
    return y0 + s - dSign * dRadius + dSign * std::sqrt(std::max(0.0, dRadius * dRadius - dx * dx));
}

DPoint CEnvelopeTool::Map(const DPoint& p, const std::vector<DPoint>& h) const
{
    // u and v are fractions of the box. Points outside the box give values outside 0..1 and are
    // extrapolated.
    const double u = (p.x - m_dLeft) / (m_dRight - m_dLeft), v = (p.y - m_dTop) / (m_dBottom - m_dTop);
    if (m_nMode == InputTool::MODE_ENVELOPE_CORNERS)
    {
        // This is bilinear: interpolate along the top and bottom edges, then between them.
        const DPoint top = Lerp(h[0], h[1], u), bottom = Lerp(h[3], h[2], u);
        return Lerp(top, bottom, v);
    }
    const double top = EdgeY(h, true, p.x), bottom = EdgeY(h, false, p.x);
    return DPoint{p.x, top + v * (bottom - top)};
}

std::vector<std::vector<DPoint>> CEnvelopeTool::Edges(const std::vector<DPoint>& handles) const
{
    std::vector<std::vector<DPoint>> edges(2);
    for (int k = 0; k <= EDGE_SAMPLES; ++k)
    {
        const double x = m_dLeft + (m_dRight - m_dLeft) * k / EDGE_SAMPLES;
        // The edges are drawn by mapping points of the box border, so the feedback shows exactly
        // where the box edges land.
        edges[0].push_back(Map(DPoint{x, m_dTop}, handles));
        edges[1].push_back(Map(DPoint{x, m_dBottom}, handles));
    }
    return edges;
}

bool CEnvelopeTool::Holds(const CDesign& design) const
{
    const auto& objects = design.Objects();
    return std::all_of(m_originals.begin(), m_originals.end(), [&](const Original& o) {
        // Only the index range and the object type are compared.
        return o.nIndex < objects.size() && objects[o.nIndex]->Type() == o.object.Type();
    });
}

bool CEnvelopeTool::Apply(MYCDC& context, CDesign& design, const std::vector<DPoint>& handles)
{
    ObjectList& objects = design.MutableObjects();
    // Every stretch is cut to at most 1/64 of the box width before mapping, so straight stretches
    // follow the curved edges.
    const double dStep = (m_dRight - m_dLeft) / PIECES_PER_WIDTH;
    ObjectList bent;
    for (const Original& original : m_originals)
    {
        auto object = std::make_unique<CDesignObject>(original.object);
        // The selection flag comes from the object now in the design, not from the saved copy.
        object->bSelected = objects[original.nIndex]->bSelected;
        CObjectCopies::TurnFillAngle(*object, [&](const DPoint& p) { return Map(p, handles); });
        const bool bClosed = object->IsRegion();
        for (std::vector<su_dPOINT>& contour : object->contours)
        {
            // Manual objects are mapped point by point without being cut.
            contour = object->Type() == CDesignObject::TYPE_MANUAL ? contour : Subdivide(contour, bClosed, dStep);
            for (su_dPOINT& point : contour)
            {
                const DPoint moved = Map(Of(point), handles);
                point.x = moved.x;
                point.y = moved.y;
            }
        }
        // Objects that keep their stitches have the stitches mapped too. The others are restitched
        // below.
        if (object->KeepsStitches())
            for (STITCH_PT& stitch : object->stitches)
            {
                const DPoint moved = Map(DPoint{stitch.x, stitch.y}, handles);
                stitch.x = moved.x;
                stitch.y = moved.y;
            }
        // Returning here happens before anything is recorded or replaced, so the design stays as
        // it was.
        if (!object->HasUsableCoordinates())
            return false;  // bent beyond the files' reach: a saved design would not read back
        bent.push_back(std::move(object));
    }
    CAreaExtent before;
    for (const Original& original : m_originals)
        before.Add(original.object);
    // The area check compares the originals' box with the bent objects' extent and may refuse the
    // change.
    if (!KeepsToDesignArea(context, before.Box(), CObjectCopies::Extent(bent), AreaRefusal::CHANGE))
        return false;
    // The undo step is recorded before any object is replaced, so undo restores every object at
    // once.
    design.RecordStep();
    for (size_t i = 0; i < bent.size(); ++i)
    {
        if (!bent[i]->KeepsStitches())
            design.Restitch(*bent[i]);
        objects[m_originals[i].nIndex] = std::move(bent[i]);
    }
    CSelection::DesignChanged(context, design);
    return true;
}

std::vector<DPoint> CEnvelopeTool::HandlesWith(const DPoint& at) const
{
    std::vector<DPoint> handles = m_handles;
    // When no handle is dragged, the current handles come back unchanged.
    if (m_nDragged < 0)
        return handles;
    DPoint& handle = handles[static_cast<size_t>(m_nDragged)];
    // Arc and wave handles follow the cursor only vertically; corner handles follow it freely.
    handle.y = at.y;
    if (m_nMode == InputTool::MODE_ENVELOPE_CORNERS)
        handle.x = at.x;
    return handles;
}

bool CEnvelopeTool::OnButtonDown(MYCDC& context)
{
    Cancel(context);
    const DPoint at{context.ptCursor.x, context.ptCursor.y};
    // The pick radius is PICK_PIXELS turned into design units. With <=, a later handle at an equal
    // distance wins.
    double dBest = CViewMapping(context).Pixels(PICK_PIXELS);
    for (size_t i = 0; i < m_handles.size(); ++i)
    {
        const double dDistance = Distance(at, m_handles[i]);
        if (dDistance <= dBest)
        {
            dBest = dDistance;
            m_nDragged = static_cast<int>(i);
        }
    }
    return m_nDragged >= 0;
}

int CEnvelopeTool::OnMouseMove(MYCDC& context)
{
    if (m_nDragged < 0)
        return -1;
    m_feedback.Show(context, CXorFeedback::PEN_RUBBER, Edges(HandlesWith(DPoint{context.ptCursor.x, context.ptCursor.y})));
    // Once a drag is running, the return value is the scroll direction for the cursor.
    return CSelectionTool::ScrollDirection(context, context.ptCursor);
}

void CEnvelopeTool::OnButtonUp(MYCDC& context, CDesign& design)
{
    if (m_nDragged < 0)
        return;
    const std::vector<DPoint> handles = HandlesWith(DPoint{context.ptCursor.x, context.ptCursor.y});
    Cancel(context);
    // Exact coordinate equality means nothing moved, so nothing is re-applied.
    if (std::equal(handles.begin(), handles.end(), m_handles.begin(),
                   [](const DPoint& a, const DPoint& b) { return a.x == b.x && a.y == b.y; }))
        return;  // released where it was pressed
    if (!Holds(design))
    {
        End(context);  // the design changed under the envelope
        return;
    }
    // The handles are kept only when the bend succeeds. A refused bend leaves both the design and
    // the handles as they were.
    if (Apply(context, design, handles))
        m_handles = handles;
}

void CEnvelopeTool::Cancel(MYCDC& context)
{
    m_feedback.Hide(context);
    m_nDragged = -1;
}

void CEnvelopeTool::End(MYCDC& context)
{
    Cancel(context);
    // Clearing the originals makes IsRunning false. The bent objects stay in the design.
    m_originals.clear();
    m_handles.clear();
    RepaintDesign(context);
}
