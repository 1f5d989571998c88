/*
 * Builds a new design object from the user's clicks and typed characters. m_contours holds the
 * clicks of each outline, and m_text holds the text tool's characters. The tool counts as running
 * while m_contours is not empty. Place adds each click through AddPoint, then ShowInput redraws
 * the XOR preview and Prompt updates the status line. In OnKey, Enter either opens the next
 * outline (NextOutlineFollows) or commits. Commit builds the object with MakeObject: Outline, then
 * FitStitchCode, then lettering or manual stitches. It appends the object as the only selected
 * one, and Drop then clears every piece of input state.
 */
#include "CInsertTool.h"

#include "CCurveOutline.h"
#include "CDesign.h"
#include "CLettering.h"
#include "CObjectStitcher.h"
#include "CSelection.h"
#include "CShapeOutlines.h"
#include "CViewMapping.h"
#include "EngineMessages.h"
#include "InputTool.h"
#include "Needlora.h"
#include "PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// OnChar ignores key codes below the space, so Backspace (8), Enter (13) and Esc (27) never become
// characters of the text.
const wchar_t FIRST_PRINTABLE = L' ';
// TextShapes maps this length through CViewMapping::Pixels and draws the caret from the start
// point to that point with y reduced by the result.
const double CARET_PIXELS = 16.0;  // the text's start point before its first character

su_dPOINT Point(double x, double y)
{
    return CShapeOutlines::Point(x, y);
}

// Gives the cross product of a-o and b-o, whose sign tells which side of the line o-a the point b
// lies on; it is zero when they are collinear. For o=(0,0), a=(1,0), b=(0,1) it gives 1*1-0*0=1.
double Cross(const su_dPOINT& o, const su_dPOINT& a, const su_dPOINT& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool SegmentsCross(const su_dPOINT& a, const su_dPOINT& b, const su_dPOINT& c, const su_dPOINT& d)
{
    // Each segment's ends must lie strictly on opposite sides of the other's line. A zero, from
    // touching ends or collinear segments, counts as no crossing. For a(0,0) b(2,2) against c(0,2)
    // d(2,0): d1=-4 and d2=4, and the same holds the other way, so they cross.
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// The points an outline of the type needs; the fill's holes and the branches need as many as the first.
size_t MinPoints(int nType)
{
    // A satin column from alternating clicks needs 4, so that each of the two rails split off in
    // Outline gets two points.
    switch (nType)
    {
    case CDesignObject::TYPE_MANUAL:
    case CDesignObject::TYPE_TEXT: return 1;
    case CDesignObject::TYPE_SATIN_ALTERNATE: return 4;
    case CDesignObject::TYPE_FILL:
    case CDesignObject::TYPE_FILL_INNER:
    case CDesignObject::TYPE_APPLIQUE: return 3;
    default: return 2;
    }
}

bool RepeatsOutlines(int nType)
{
    // Only these two types let Enter after a finished outline open any number of further ones.
    // Satin rails and inner fill are capped at two outlines in NextOutlineFollows instead.
    return nType == CDesignObject::TYPE_FILL || nType == CDesignObject::TYPE_BRANCH;
}

// The point of the earlier branches nearest to the point.
su_dPOINT NearestOnBranches(const std::vector<std::vector<su_dPOINT>>& branches, const su_dPOINT& point)
{
    const DPoint target{point.x, point.y};
    // Starts from the first branch's first point, so the list and its first branch must hold a
    // point. AddPoint passes only the outlines before the new one, and each of those reached
    // MinPoints before Enter opened the next. A branch with one point has no segment, so only that
    // start point can win.
    DPoint best{branches[0][0].x, branches[0][0].y};
    for (const std::vector<su_dPOINT>& branch : branches)
        for (size_t i = 0; i + 1 < branch.size(); ++i)
        {
            const DPoint candidate =
                NearestOnSegment(target, DPoint{branch[i].x, branch[i].y}, DPoint{branch[i + 1].x, branch[i + 1].y});
            // The strict comparison keeps the earliest candidate when two are equally near.
            if (Distance(candidate, target) < Distance(best, target))
                best = candidate;
        }
    return Point(best.x, best.y);
}

std::vector<DPoint> Flattened(const std::vector<su_dPOINT>& outline, bool bClosed)
{
    return CPolyline::Flatten(outline, bClosed).Points();
}
}  // namespace

bool CInsertTool::NextOutlineFollows(int nType) const
{
    // Satin rails and inner fill allow exactly one more outline, once the first has two points.
    // After that this returns false, so Enter commits. For fill and branch, an empty new outline
    // fails the MinPoints check, so Enter on it commits.
    if (m_contours.empty())
        return false;
    if (nType == CDesignObject::TYPE_SATIN_RAILS || nType == CDesignObject::TYPE_FILL_INNER)
        return m_contours.size() == 1 && m_contours[0].size() >= 2;
    return RepeatsOutlines(nType) && m_contours.back().size() >= MinPoints(nType);
}

bool CInsertTool::IsComplete(int nType) const
{
    // The first outline must always reach the type's minimum. For the other types, an unfinished
    // trailing hole or branch still counts as complete, because Outline trims it.
    if (m_contours.empty() || m_contours[0].size() < MinPoints(nType))
        return false;
    switch (nType)
    {
    case CDesignObject::TYPE_SATIN_RAILS:
    // Both outlines must be present and full; with only the first one, Enter opens the second
    // through NextOutlineFollows instead.
    case CDesignObject::TYPE_FILL_INNER: return m_contours.size() == 2 && m_contours[1].size() >= MinPoints(nType);
    // A text needs at least one typed character; the clicked path alone is not enough.
    case CDesignObject::TYPE_TEXT: return !m_text.empty();
    default: return true;
    }
}

bool CInsertTool::TakesCurves(int nType)
{
    switch (nType)
    {
    case CDesignObject::TYPE_RUN_LINE:
    case CDesignObject::TYPE_CENTRE_SATIN:
    case CDesignObject::TYPE_SATIN_RAILS:
    case CDesignObject::TYPE_SATIN_ALTERNATE:
    case CDesignObject::TYPE_FILL:
    case CDesignObject::TYPE_FILL_INNER:
    case CDesignObject::TYPE_BRANCH:
    case CDesignObject::TYPE_POLYLINE:
    case CDesignObject::TYPE_APPLIQUE: return true;
    default: return false;
    }
}

std::vector<std::vector<su_dPOINT>> CInsertTool::Outline(const MYCDC& context, const CDesignObject& object) const
{
    const int nType = object.Type();
    // Requires a started input: m_contours[0] is read without a check.
    const std::vector<su_dPOINT>& first = m_contours[0];
    std::vector<std::vector<su_dPOINT>> outlines;
    switch (nType)
    {
    case CDesignObject::TYPE_SATIN_ALTERNATE:
        outlines.resize(2);
        // Even-numbered clicks form one rail and odd-numbered clicks the other: clicks 0, 2, 4 go
        // to the first rail and 1, 3, 5 to the second.
        for (size_t i = 0; i < first.size(); ++i)
            outlines[i % 2].push_back(first[i]);
        break;
    // AddPoint keeps at most two clicks for these shapes, so front and back are the two corners.
    case CDesignObject::TYPE_RECTANGLE: return {CShapeOutlines::Rectangle(first.front(), first.back())};
    case CDesignObject::TYPE_ELLIPSE: return {CShapeOutlines::Ellipse(first.front(), first.back())};
    case CDesignObject::TYPE_STAR: return {CShapeOutlines::Star(first.front(), first.back())};
    case CDesignObject::TYPE_TEXT: return {};  // the letters come from the layout
    default:
        outlines = m_contours;
        // Drops trailing outlines with too few points, but never the first one.
        while (outlines.size() > 1 && outlines.back().size() < MinPoints(nType))
            outlines.pop_back();  // an unfinished hole or branch
        break;
    }
    // Curves are built after the trimming, closed or open according to whether the object is a
    // region, using the context's arc mode.
    if (TakesCurves(nType))
        for (std::vector<su_dPOINT>& outline : outlines)
            outline = CCurveOutline::Build(outline, object.IsRegion(), context.nArcMode);
    return outlines;
}

std::vector<std::vector<DPoint>> CInsertTool::TextShapes(const MYCDC& context) const
{
    // Shows one of three states: with characters typed, the laid-out letters; with a path of two
    // or more clicks, the open path; with a single click, a short caret.
    const std::vector<su_dPOINT>& path = m_contours[0];
    if (!m_text.empty())
    {
        // The preview is a real text object built with colour 0, so it shows the letters exactly
        // as Commit would lay them out.
        const std::unique_ptr<CDesignObject> text = MakeObject(context, CDesignObject::TYPE_TEXT, 0);
        std::vector<std::vector<DPoint>> letters;
        for (const std::vector<su_dPOINT>& outline : text->contours)
            letters.push_back(Flattened(outline, true));
        return letters;
    }
    if (path.size() > 1)
        return {Flattened(path, false)};
    const double dCaret = CViewMapping(context).Pixels(CARET_PIXELS);
    return {{DPoint{path[0].x, path[0].y}, DPoint{path[0].x, path[0].y - dCaret}}};
}

std::vector<std::vector<DPoint>> CInsertTool::InputShapes(const MYCDC& context, int nType) const
{
    std::vector<std::vector<DPoint>> shapes;
    switch (nType)
    {
    case CDesignObject::TYPE_TEXT: return TextShapes(context);
    case CDesignObject::TYPE_RECTANGLE:
    case CDesignObject::TYPE_ELLIPSE:
    case CDesignObject::TYPE_STAR:
        // A single corner shows nothing; the shape appears once the second click exists.
        if (m_contours[0].size() == 2)
            shapes.push_back(Flattened(MakeObject(context, nType, 0)->contours[0], true));
        return shapes;
    case CDesignObject::TYPE_SATIN_ALTERNATE:
    {
        const std::vector<su_dPOINT>& clicks = m_contours[0];
        std::vector<su_dPOINT> rails[2];
        for (size_t i = 0; i < clicks.size(); ++i)
            rails[i % 2].push_back(clicks[i]);
        // The preview draws both rails open, then each completed rung as a segment. With 5 clicks,
        // the rungs are 0-1 and 2-3, and click 4 waits for its partner.
        for (const std::vector<su_dPOINT>& rail : rails)
            shapes.push_back(Flattened(CCurveOutline::Build(rail, false, context.nArcMode), false));
        for (size_t i = 0; i + 1 < clicks.size(); i += 2)
            shapes.push_back({DPoint{clicks[i].x, clicks[i].y}, DPoint{clicks[i + 1].x, clicks[i + 1].y}});
        return shapes;
    }
    default:
        for (const std::vector<su_dPOINT>& clicks : m_contours)
        {
            const bool bCurves = TakesCurves(nType);
            // Every outline is previewed open, even for regions, as it is still being drawn.
            shapes.push_back(Flattened(bCurves ? CCurveOutline::Build(clicks, false, context.nArcMode) : clicks, false));
        }
        return shapes;
    }
}

void CInsertTool::ShowInput(MYCDC& context, int nType)
{
    m_input.Show(context, CXorFeedback::PEN_INPUT, InputShapes(context, nType));
}

void CInsertTool::FitStitchCode(CDesignObject& object)
{
    const int nType = object.Type();
    // Only the code is changed; the rest of the fill settings are left as they are.
    BYTE& byCode = object.fill.byStitchType;
    if (nType == CDesignObject::TYPE_RUN_LINE || nType == CDesignObject::TYPE_BRANCH)
        byCode = STITCH_FILL::CODE_RUN;
    else if (nType == CDesignObject::TYPE_CENTRE_SATIN || nType == CDesignObject::TYPE_SATIN_RAILS ||
             nType == CDesignObject::TYPE_SATIN_ALTERNATE || nType == CDesignObject::TYPE_APPLIQUE)
        byCode = STITCH_FILL::CODE_SATIN;
    else if (nType != CDesignObject::TYPE_TEXT && object.IsRegion() &&
             (byCode == STITCH_FILL::CODE_RUN || byCode == STITCH_FILL::CODE_SATIN))
        byCode = STITCH_FILL::CODE_TATAMI;
}

std::unique_ptr<CDesignObject> CInsertTool::MakeObject(const MYCDC& context, int nType, int nColor) const
{
    // The type is set by the defaults before Outline runs, because Outline reads the object's type
    // and whether it is a region.
    auto object = CDesignObject::WithDefaults(nType, context);
    object->state.nColorIndex = nColor;
    object->contours = Outline(context, *object);
    FitStitchCode(*object);
    // Outline gives a text object no contours. Its letters come from CLettering::Layout over the
    // typed characters, one CString per character, along the clicked path.
    if (nType == CDesignObject::TYPE_TEXT)
    {
        object->state.fontInfo.lstChar.RemoveAll();
        for (wchar_t ch : m_text)
            object->state.fontInfo.lstChar.AddTail(CString(ch));
        object->letters.path = m_contours[0];
        CLettering::Layout(*object);
    }
    // A manual object's stitches come straight from its clicks rather than from a later restitch.
    if (nType == CDesignObject::TYPE_MANUAL)
        object->stitches = CObjectStitcher::ManualStitches(*object);
    return object;
}

void CInsertTool::Prompt(MYCDC& context, int nType) const
{
    const std::vector<su_dPOINT>& last = m_contours.back();
    // The current outline counts as one, so the step and edge numbers start at 1. The point number
    // is the number of the next click.
    context.nInputStep = static_cast<int>(m_contours.size());
    context.nInputEdge = static_cast<int>(m_contours.size());
    context.nInputPoint = static_cast<int>(last.size()) + 1;
    InputPrompt nPrompt = PROMPT_CONTOUR_POINT;
    if (nType == CDesignObject::TYPE_SATIN_ALTERNATE)
    {
        // For the alternating satin, the edge flips with each click and the point number is the
        // rung number. After 3 clicks, the next click is edge 3%2+1=2, point 3/2+1=2.
        context.nInputEdge = static_cast<int>(last.size() % 2) + 1;
        context.nInputPoint = static_cast<int>(last.size() / 2) + 1;
        nPrompt = PROMPT_EDGE_POINT;
    }
    else if (nType == CDesignObject::TYPE_SATIN_RAILS || nType == CDesignObject::TYPE_CENTRE_SATIN)
        nPrompt = PROMPT_EDGE_POINT;
    else if (nType == CDesignObject::TYPE_RECTANGLE || nType == CDesignObject::TYPE_ELLIPSE)
        nPrompt = PROMPT_BOX_POINT;
    // Once the input could be committed, the prompt tells the user to press Enter, whatever the
    // type.
    if (IsComplete(nType))
        nPrompt = PROMPT_ENTER_ENDS;
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT, nPrompt);
}

bool CInsertTool::RungCrosses() const
{
    const std::vector<su_dPOINT>& p = m_contours[0];
    const size_t n = p.size();
    // The last four clicks are the previous rung and the new one. AddPoint calls this only after
    // an even number of clicks, so they always pair up as two rungs.
    return n >= 4 && SegmentsCross(p[n - 4], p[n - 3], p[n - 2], p[n - 1]);
}

void CInsertTool::AddPoint(MYCDC& context, int nType, const su_dPOINT& point)
{
    std::vector<su_dPOINT>& last = m_contours.back();
    const bool bTwoPoints = nType == CDesignObject::TYPE_STAR || nType == CDesignObject::TYPE_RECTANGLE ||
                            nType == CDesignObject::TYPE_ELLIPSE;
    // A further click moves the last point; the text's clicks before its first character make its free curve.
    if ((bTwoPoints && last.size() == 2) || (nType == CDesignObject::TYPE_TEXT && !m_text.empty()))
        last.pop_back();
    // Every branch after the first starts at the nearest point on the earlier branches, so it
    // joins them. The user's first click on it becomes its second point.
    if (nType == CDesignObject::TYPE_BRANCH && last.empty() && m_contours.size() > 1)
        last.push_back(NearestOnBranches(std::vector<std::vector<su_dPOINT>>(m_contours.begin(), m_contours.end() - 1),
                                         point));
    last.push_back(point);
    // Only the alternating satin is checked, and only when a rung has just been completed, that
    // is, after an even number of clicks.
    if (nType != CDesignObject::TYPE_SATIN_ALTERNATE || last.size() % 2 != 0)
        return;
    const bool bCrosses = RungCrosses();
    if (bCrosses)
        last.resize(last.size() - 1);  // the rung is refused; its second point is clicked again
    // The flag is posted after every completed rung: 1 when the rung was refused and 0 when it was
    // kept.
    PostEngineMessage(context, WM_DRAW_BADROW, 0, bCrosses ? 1 : 0);
}

void CInsertTool::Place(MYCDC& context, bool bCurve)
{
    const int nType = InputTool::KindOf(context.nInsertType);
    // A negative kind means no insert tool is active. Curve clicks are ignored for types whose
    // outline does not run through the clicks.
    if (nType < 0 || (bCurve && !TakesCurves(nType)))
        return;
    m_feedback.Hide(context);
    if (m_contours.empty())
    {
        m_contours.emplace_back();
        // The first click starts the input; Drop sends the matching 0.
        SendEngineMessage(context, WM_DRAW_ACCEL, 0, 1);
    }
    su_dPOINT point = Point(context.ptCursor.x, context.ptCursor.y);
    // The flag tells CCurveOutline::Build to bend the outline at this click.
    point.byFlag = bCurve ? CCurveOutline::CURVE_CLICK : 0;
    AddPoint(context, nType, point);
    ShowInput(context, nType);
    Prompt(context, nType);
}

void CInsertTool::OnChar(MYCDC& context)
{
    // Characters need a running input, so the start point must already have been clicked.
    if (!IsRunning() || InputTool::KindOf(context.nInsertType) != CDesignObject::TYPE_TEXT ||
        context.nKey < FIRST_PRINTABLE)
        return;
    m_text.push_back(static_cast<wchar_t>(context.nKey));
    ShowInput(context, CDesignObject::TYPE_TEXT);
    Prompt(context, CDesignObject::TYPE_TEXT);
}

void CInsertTool::OnMouseMove(MYCDC& context)
{
    const int nType = InputTool::KindOf(context.nInsertType);
    // There is no rubber line for text, or for an outline with no points yet, such as a hole that
    // Enter has just opened.
    if (!IsRunning() || m_contours.back().empty() || nType == CDesignObject::TYPE_TEXT)
        return;
    const su_dPOINT& last = m_contours.back().back();
    m_feedback.Show(context, CXorFeedback::PEN_RUBBER,
                    {{DPoint{last.x, last.y}, DPoint{context.ptCursor.x, context.ptCursor.y}}});
}

void CInsertTool::Drop(MYCDC& context)
{
    // The feedback is hidden even when nothing is running, so both previews are always erased.
    m_feedback.Hide(context);
    m_input.Hide(context);
    if (!IsRunning())
        return;
    m_contours.clear();
    m_text.clear();
    context.nInputStep = 0;
    context.nInputPoint = 0;
    SendEngineMessage(context, WM_DRAW_STATUS, STATUS_INPUT, PROMPT_NONE);
    SendEngineMessage(context, WM_DRAW_ACCEL, 0, 0);
}

void CInsertTool::Commit(MYCDC& context, CDesign& design)
{
    const int nType = InputTool::KindOf(context.nInsertType);
    // The object gets the design's current thread colour and is restitched before it is appended.
    std::unique_ptr<CDesignObject> object = MakeObject(context, nType, design.nThreadColor);
    design.Restitch(*object);
    // The step is recorded before the selection is cleared and the object is appended.
    design.RecordStep();
    CSelection::Clear(design);
    object->bSelected = true;
    design.Append(std::move(object));
    // Drop comes after the append, because MakeObject has already read the clicks and characters
    // that Drop clears.
    Drop(context);
    CSelection::DesignChanged(context, design);
    CSelection::Announce(context, design);
}

void CInsertTool::Backspace(MYCDC& context)
{
    const int nType = InputTool::KindOf(context.nInsertType);
    if (!IsRunning())
        return;
    m_feedback.Hide(context);
    // Typed characters are removed before any click. Only once the text is empty does Backspace
    // start removing path points.
    if (!m_text.empty())
        m_text.pop_back();
    else if (!m_contours.back().empty())
        m_contours.back().pop_back();
    // An empty later outline is removed, so Backspace steps back into the previous one. Right
    // after Enter has opened a new hole, one Backspace takes that Enter back.
    if (m_contours.back().empty() && m_contours.size() > 1)
        m_contours.pop_back();
    // When the first outline runs out of points, the whole input is dropped.
    if (m_contours.back().empty())
        Drop(context);
    else
    {
        ShowInput(context, nType);
        Prompt(context, nType);
    }
}

void CInsertTool::OnKey(MYCDC& context, CDesign& design)
{
    const int nType = InputTool::KindOf(context.nInsertType);
    switch (context.nKey)
    {
    case KEY_ENTER:
        // Enter moves on to a new outline when one may follow, and otherwise commits only a
        // complete input.
        if (NextOutlineFollows(nType))
        {
            m_feedback.Hide(context);
            m_contours.emplace_back();
            Prompt(context, nType);
        }
        else if (nType >= 0 && IsComplete(nType))
            Commit(context, design);
        break;
    case KEY_BACKSPACE: Backspace(context); break;
    case KEY_ESCAPE: Drop(context); break;
    case KEY_END_TOOL:
        if (nType >= 0 && IsComplete(nType))
            Commit(context, design);
        // Drop runs even after a commit, so input that was too short to commit is discarded.
        // Setting INSERT_NONE then ends the tool.
        Drop(context);
        context.nInsertType = InputTool::INSERT_NONE;
        break;
    default: break;
    }
}
