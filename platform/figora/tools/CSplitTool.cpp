/*
 * Splits selected vector outlines along a dragged line. A press stores the start, each move
 * redraws a rubber line in m_feedback, and the release hides it and passes both ends to Cut. Cut
 * acts only on objects that the dragged segment crosses, but it splits them along the infinite
 * line through that segment: regions through CShapeBoolean::Halves, and open lines wherever Side
 * changes sign. The pieces are gathered in one COutlineReplacement and committed once, after the
 * loop.
 */
#include "CSplitTool.h"

#include "CDesign.h"
#include "COutlineReplacement.h"
#include "CSelectionTool.h"

#include <algorithm>
#include <cmath>

namespace
{
typedef CShapeBoolean::Ring Ring;

// Twice the signed area of the triangle a, b, p: its sign gives the side of the line through a and
// b that p lies on, and zero means p is on that line.
double Side(const DPoint& a, const DPoint& b, const DPoint& p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// True when a and b lie strictly on opposite sides of line cd, and c and d lie on opposite sides
// of line ab or touch it, but not both on it. For example, a (0,-1), b (0,1), c (-1,0) and d (1,0)
// give d1 -2, d2 2, d3 2 and d4 -2, which is a cross.
bool SegmentsCross(const DPoint& a, const DPoint& b, const DPoint& c, const DPoint& d)
{
    const double d1 = Side(c, d, a), d2 = Side(c, d, b), d3 = Side(a, b, c), d4 = Side(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 >= 0 && d4 <= 0) || (d3 <= 0 && d4 >= 0)) &&
           !(d3 == 0 && d4 == 0);
}

bool Crosses(const Ring& line, bool bClosed, const DPoint& a, const DPoint& b)
{
    const size_t n = line.size();
    // A closed ring also tests its closing edge through the modulo; an empty ring tests nothing.
    const size_t nSegments = bClosed ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < nSegments; ++i)
        if (SegmentsCross(a, b, line[i], line[(i + 1) % n]))
            return true;
    return false;
}

// An open line cut where it crosses the line through a and b.
std::vector<Ring> CutAtCrossings(const Ring& line, const DPoint& a, const DPoint& b)
{
    std::vector<Ring> pieces(1);
    for (size_t i = 0; i < line.size(); ++i)
    {
        if (i > 0)
        {
            const double s0 = Side(a, b, line[i - 1]), s1 = Side(a, b, line[i]);
            if ((s0 < 0 && s1 > 0) || (s0 > 0 && s1 < 0))
            {
                // s0 2 and s1 -6 give t 0.25, a quarter of the way along the edge; a point exactly
                // on the line gives zero and starts no new piece.
                const double t = s0 / (s0 - s1);
                const DPoint cross{line[i - 1].x + (line[i].x - line[i - 1].x) * t,
                                   line[i - 1].y + (line[i].y - line[i - 1].y) * t};
                // The crossing point ends one piece and starts the next, so neighbouring pieces
                // share it.
                pieces.back().push_back(cross);
                pieces.push_back({cross});
            }
        }
        pieces.back().push_back(line[i]);
    }
    return pieces;
}
}  // namespace

bool CSplitTool::Cut(MYCDC& context, CDesign& design, const DPoint& a, const DPoint& b)
{
    // The negated test refuses a NaN length as well as a zero one.
    if (!(std::hypot(b.x - a.x, b.y - a.y) > 0.0))
        return false;
    const auto& objects = design.Objects();
    COutlineReplacement replacement(design);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const CDesignObject& object = *objects[i];
        if (!object.bSelected || object.IsFixed() || !object.IsVector())
            continue;
        if (object.IsRegion())
        {
            CShapeBoolean::Area area;
            if (!CShapeBoolean::AreaOf(object, area) ||
                std::none_of(area.begin(), area.end(), [&](const Ring& ring) { return Crosses(ring, true, a, b); }))
                continue;
            const std::vector<CShapeBoolean::Area> pieces = CShapeBoolean::Halves(area, a, b);
            if (pieces.size() < 2)
                continue;
            for (const CShapeBoolean::Area& piece : pieces)
                replacement.Add(i, COutlineReplacement::Polyline(object, piece, true));
        }
        else
        {
            Ring line;
            if (!CShapeBoolean::LineOf(object, line) || !Crosses(line, false, a, b))
                continue;
            for (const Ring& piece : CutAtCrossings(line, a, b))
                replacement.Add(i, COutlineReplacement::Polyline(object, {piece}, false));
        }
    }
    if (!replacement.Any())
        return false;
    replacement.Commit(context, design);
    return true;
}

void CSplitTool::OnButtonDown(MYCDC& context)
{
    Cancel(context);
    m_bDragging = true;
    m_start = DPoint{context.ptCursor.x, context.ptCursor.y};
}

int CSplitTool::OnMouseMove(MYCDC& context)
{
    if (!m_bDragging)
        return -1;
    m_feedback.Show(context, CXorFeedback::PEN_RUBBER, {{m_start, DPoint{context.ptCursor.x, context.ptCursor.y}}});
    return CSelectionTool::ScrollDirection(context, context.ptCursor);
}

void CSplitTool::OnButtonUp(MYCDC& context, CDesign& design)
{
    if (!m_bDragging)
        return;
    // The XOR line is erased while the screen still shows it, before Cut may change and repaint
    // the design.
    Cancel(context);
    Cut(context, design, m_start, DPoint{context.ptCursor.x, context.ptCursor.y});
}

void CSplitTool::Cancel(MYCDC& context)
{
    m_feedback.Hide(context);
    m_bDragging = false;
}
