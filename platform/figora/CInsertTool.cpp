/*
 * Collects the points of an object being inserted, click by click, into one contour or two, and
 * turns them into a design object once the insert type has enough points. OnClick adds points,
 * OnKey handles Enter, Backspace, Escape and ending the tool, and Commit builds, stitches, selects
 * and appends the object as one undo step. The context's input counters and status messages follow
 * every change.
 */
#include "CInsertTool.h"

#include "CFigoraEngine.h"
#include "EngineMessages.h"
#include "Needlora.h"
#include "ObjectNames.h"

#include <cmath>

namespace
{
// The control-point distance of a cubic quarter ellipse, as a fraction of the radius.
const double ELLIPSE_KAPPA = 0.5522847498;

su_dPOINT Point(double x, double y, BYTE byKind = su_dPOINT::KIND_LINE)
{
    su_dPOINT point;
    point.x = x;
    point.y = y;
    point.byKind = byKind;
    return point;
}

std::vector<su_dPOINT> Rectangle(const su_dPOINT& a, const su_dPOINT& b)
{
    // Axis-aligned from two opposite corners, going a, (b.x, a.y), b, (a.x, b.y).
    return {Point(a.x, a.y), Point(b.x, a.y), Point(b.x, b.y), Point(a.x, b.y)};
}

// Four cubic pieces through the ellipse's left, top, right and bottom points.
std::vector<su_dPOINT> Ellipse(const su_dPOINT& a, const su_dPOINT& b)
{
    // Centre and radii come from the box of two opposite points; fabs lets the points be dragged
    // in any direction.
    const double cx = (a.x + b.x) / 2, cy = (a.y + b.y) / 2, rx = std::fabs(b.x - a.x) / 2, ry = std::fabs(b.y - a.y) / 2;
    const double kx = rx * ELLIPSE_KAPPA, ky = ry * ELLIPSE_KAPPA;
    const BYTE C = su_dPOINT::KIND_CONTROL, J = su_dPOINT::KIND_BEZIER_JOIN;
    // The left point opens the curve, and each quarter then has two control points ending at a
    // join, except the last, whose two controls lead back to the start.
    return {Point(cx - rx, cy, su_dPOINT::KIND_BEZIER), Point(cx - rx, cy - ky, C), Point(cx - kx, cy - ry, C),
            Point(cx, cy - ry, J), Point(cx + kx, cy - ry, C), Point(cx + rx, cy - ky, C),
            Point(cx + rx, cy, J), Point(cx + rx, cy + ky, C), Point(cx + kx, cy + ry, C),
            Point(cx, cy + ry, J), Point(cx - kx, cy + ry, C), Point(cx - rx, cy + ky, C)};
}

// Insert type and the object type it creates.
const int INSERT_TYPES[][2] = {{7, CDesignObject::TYPE_MANUAL},          {8, CDesignObject::TYPE_RUN_LINE},
                               {10, CDesignObject::TYPE_SATIN_ALTERNATE}, {11, CDesignObject::TYPE_SATIN_RAILS},
                               {12, CDesignObject::TYPE_CENTRE_SATIN},    {13, CDesignObject::TYPE_FILL},
                               {15, CDesignObject::TYPE_FILL_INNER},      {3, CDesignObject::TYPE_RECTANGLE},
                               {2, CDesignObject::TYPE_ELLIPSE},          {1, CDesignObject::TYPE_POLYLINE}};
}  // namespace

int CInsertTool::ObjectTypeOf(int nInsertType)
{
    // Linear search; an insert type not in the table gives -1, which OnClick and OnKey treat as no
    // tool.
    for (const auto& pair : INSERT_TYPES)
        if (pair[0] == nInsertType)
            return pair[1];
    return -1;
}

bool CInsertTool::SecondOutlineFollows(int nType) const
{
    return nType == CDesignObject::TYPE_SATIN_RAILS || nType == CDesignObject::TYPE_FILL_INNER;
}

bool CInsertTool::IsComplete(int nType) const
{
    if (m_contours.empty())
        return false;
    const size_t nFirst = m_contours[0].size();
    switch (nType)
    {
    case CDesignObject::TYPE_MANUAL: return nFirst >= 1;
    case CDesignObject::TYPE_SATIN_ALTERNATE: return nFirst >= 4;
    // Two-outline types need both contours: rails need two points each and inner fills three.
    case CDesignObject::TYPE_SATIN_RAILS: return m_contours.size() == 2 && nFirst >= 2 && m_contours[1].size() >= 2;
    case CDesignObject::TYPE_FILL_INNER: return m_contours.size() == 2 && nFirst >= 3 && m_contours[1].size() >= 3;
    case CDesignObject::TYPE_FILL: return nFirst >= 3;
    // Every other type, rectangles and ellipses included, needs two points.
    default: return nFirst >= 2;
    }
}

std::vector<std::vector<su_dPOINT>> CInsertTool::Outline(int nType) const
{
    const std::vector<su_dPOINT>& first = m_contours[0];
    switch (nType)
    {
    case CDesignObject::TYPE_SATIN_ALTERNATE:
    {
        std::vector<std::vector<su_dPOINT>> rails(2);
        // Clicks alternate between the rails: five clicks give rails of three (clicks 1, 3, 5) and
        // two (clicks 2, 4).
        for (size_t i = 0; i < first.size(); ++i)
            rails[i % 2].push_back(first[i]);
        return rails;
    }
    case CDesignObject::TYPE_RECTANGLE: return {Rectangle(first.front(), first.back())};
    case CDesignObject::TYPE_ELLIPSE: return {Ellipse(first.front(), first.back())};
    default: return m_contours;
    }
}

std::unique_ptr<CDesignObject> CInsertTool::MakeObject(const MYCDC& context, int nType, int nColor) const
{
    auto object = std::make_unique<CDesignObject>(nType, *context.pDefDrawState, *context.pDefStitchFill,
                                                  *context.pDefStitchEffect);
    object->state.nColorIndex = nColor;
    object->contours = Outline(nType);
    BYTE& byCode = object->fill.byStitchType;
    // Run lines and satins force their own code; other regions whose default code is run or satin
    // switch to tatami, and any other default stays.
    if (nType == CDesignObject::TYPE_RUN_LINE)
        byCode = STITCH_FILL::CODE_RUN;
    else if (nType == CDesignObject::TYPE_CENTRE_SATIN || nType == CDesignObject::TYPE_SATIN_RAILS ||
             nType == CDesignObject::TYPE_SATIN_ALTERNATE)
        byCode = STITCH_FILL::CODE_SATIN;
    else if (object->IsRegion() && (byCode == STITCH_FILL::CODE_RUN || byCode == STITCH_FILL::CODE_SATIN))
        byCode = STITCH_FILL::CODE_TATAMI;
    if (nType == CDesignObject::TYPE_MANUAL)
    {
        // A manual object's stitches are its clicked points, each starting from OffSetData's
        // values.
        for (const su_dPOINT& point : object->contours[0])
        {
            STITCH_PT stitch;
            OffSetData(stitch);
            stitch.x = point.x;
            stitch.y = point.y;
            object->stitches.push_back(stitch);
        }
    }
    return object;
}

void CInsertTool::OnClick(MYCDC& context)
{
    if (ObjectTypeOf(context.nInsertType) < 0)
        return;
    // The first click opens a contour and sends WM_DRAW_ACCEL with 1; Drop sends it with 0.
    if (m_contours.empty())
    {
        m_contours.emplace_back();
        SendEngineMessage(context, WM_DRAW_ACCEL, 0, 1);
    }
    m_contours.back().push_back(Point(context.ptCursor.x, context.ptCursor.y));
    // Step and point are counts, so after the first click both are 1.
    context.nInputStep = static_cast<int>(m_contours.size());
    context.nInputPoint = static_cast<int>(m_contours.back().size());
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT, 1 + static_cast<LPARAM>(m_contours.size()));
}

void CInsertTool::Drop(MYCDC& context)
{
    if (!IsRunning())
        return;
    m_contours.clear();
    context.nInputStep = 0;
    context.nInputPoint = 0;
    SendEngineMessage(context, WM_DRAW_ACCEL, 0, 0);
}

void CInsertTool::Commit(MYCDC& context, CFigoraEngine& engine)
{
    const int nType = ObjectTypeOf(context.nInsertType);
    std::unique_ptr<CDesignObject> object = MakeObject(context, nType, engine.nThreadColor);
    // Stitches are made before RecordStep, while the object is not yet in the design; RecordStep
    // has to come before Append so that the step holds the design without the object.
    engine.Restitch(*object);
    engine.RecordStep();
    for (const std::unique_ptr<CDesignObject>& other : engine.Objects())
        other->bSelected = false;
    object->bSelected = true;
    // The context's fields are read from the object before it is moved into the engine.
    context.nObjKind = ObjKindOf(object->Type());
    context.nStartCode = object->nStartCode;
    context.nEndCode = object->nEndCode;
    context.nStitchCode = object->KeepsStitches() ? -1 : StitchCodeNameOf(object->fill.byStitchType);
    engine.Append(std::move(object));
    engine.bModified = true;
    const int nOldCount = context.nStitchCount;
    engine.Publish(context);
    Drop(context);
    // The stitch count message is sent only when publishing changed the count.
    if (context.nStitchCount != nOldCount)
        SendEngineMessage(context, WM_DRAW_STATUS, STATUS_STITCH_COUNT, 0);
    PostEngineMessage(context, WM_DRAW_SELCHANGE, 0, 0);
}

void CInsertTool::OnKey(MYCDC& context, CFigoraEngine& engine)
{
    const int nType = ObjectTypeOf(context.nInsertType);
    switch (context.nKey)
    {
    case KEY_ENTER:
        // For two-outline types, the first Enter after two points opens the second contour instead
        // of committing; a later Enter commits once IsComplete agrees.
        if (SecondOutlineFollows(nType) && m_contours.size() == 1 && m_contours[0].size() >= 2)
            m_contours.emplace_back();
        else if (nType >= 0 && IsComplete(nType))
            Commit(context, engine);
        break;
    case KEY_BACKSPACE:
        // Backspace removes the last point, then an emptied second contour, and ends input when
        // the only contour is empty.
        if (IsRunning() && !m_contours.back().empty())
            m_contours.back().pop_back();
        if (IsRunning() && m_contours.back().empty() && m_contours.size() > 1)
            m_contours.pop_back();
        if (IsRunning() && m_contours.back().empty())
            Drop(context);
        break;
    case KEY_ESCAPE: Drop(context); break;
    case KEY_END_TOOL:
        if (nType >= 0 && IsComplete(nType))
            Commit(context, engine);
        Drop(context);
        // With the insert type at -1, ObjectTypeOf fails and later clicks are ignored.
        context.nInsertType = -1;
        break;
    default: break;
    }
}
