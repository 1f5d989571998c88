#include "CDxfPainter.h"

#include <vector>

CDxfPainter::CDxfPainter(CReadDXF& reader, CPreviewCanvas& canvas)
    : m_reader(reader), m_canvas(canvas), m_dc(canvas.DC())
{
}

void CDxfPainter::DrawGroups(CList<GROUP_INFO>* groups, CList<su_dPOINT>* points)
{
    for (POSITION pos = groups->GetHeadPosition(); pos != nullptr;)
        DrawGroup(groups->GetNext(pos), points);
}

void CDxfPainter::DrawGroup(const GROUP_INFO& group, CList<su_dPOINT>* points)
{
    m_canvas.SelectPen(static_cast<COLORREF>(group.nValue));
    POSITION pos = group.posFirst;
    while (pos != nullptr && pos != group.posLast)
    {
        const su_dPOINT& p = points->GetNext(pos);
        switch (p.byKind)
        {
        case su_dPOINT::KIND_LINE:
            DrawStraight(p, pos, group, points);
            break;
        case su_dPOINT::KIND_BEZIER:
        case su_dPOINT::KIND_BEZIER_JOIN:
            pos = DrawBezier(p, pos, group, points);
            break;
        case CReadDXF::KIND_ELLIPSE_FIRST:
            pos = DrawEllipse(p, pos, group, points);
            break;
        default:
            break;
        }
    }
}

// From p to the point at pos; the last point of a closed group also joins the first.
void CDxfPainter::DrawStraight(const su_dPOINT& p, POSITION pos, const GROUP_INFO& group, CList<su_dPOINT>* points)
{
    if (pos == nullptr)
        return;
    m_dc.MoveTo(CReadDXF::ToIntegerPoint(p));
    m_dc.LineTo(CReadDXF::ToIntegerPoint(points->GetAt(pos)));
    if (pos == group.posLast && group.byClosed)
        m_dc.LineTo(CReadDXF::ToIntegerPoint(points->GetAt(group.posFirst)));
}

// One cubic piece from p; the walk goes on at its end. A piece whose second control point is the
// group's last point closes the group back to its first point. Never walks past the group's end.
POSITION CDxfPainter::DrawBezier(const su_dPOINT& p, POSITION pos, const GROUP_INFO& group, CList<su_dPOINT>* points)
{
    if (pos == nullptr || pos == group.posLast)
        return pos;
    POINT piece[3];
    piece[0] = CReadDXF::ToIntegerPoint(points->GetNext(pos));
    if (pos == nullptr)
        return pos;
    if (pos == group.posLast)
    {
        piece[1] = CReadDXF::ToIntegerPoint(points->GetAt(pos));
        piece[2] = CReadDXF::ToIntegerPoint(points->GetAt(group.posFirst));
    }
    else
    {
        piece[1] = CReadDXF::ToIntegerPoint(points->GetNext(pos));
        if (pos == nullptr)
            return pos;
        piece[2] = CReadDXF::ToIntegerPoint(points->GetAt(pos));
    }
    m_dc.MoveTo(CReadDXF::ToIntegerPoint(p));
    m_dc.PolyBezierTo(piece, 3);
    return pos;
}

// p and the next two points are a circle or ellipse: four Bezier quarters. The walk stays at the third.
POSITION CDxfPainter::DrawEllipse(const su_dPOINT& p, POSITION pos, const GROUP_INFO& group, CList<su_dPOINT>* points)
{
    if (pos == nullptr || pos == group.posLast)
        return pos;
    su_dPOINT three[3] = {p, points->GetNext(pos)};
    if (pos == nullptr)
        return pos;
    three[2] = points->GetAt(pos);
    CList<su_dPOINT> outline(10);
    m_reader.EllipseToBezier(three, &outline);
    std::vector<POINT> curve;
    for (POSITION at = outline.GetHeadPosition(); at != nullptr;)
        curve.push_back(CReadDXF::ToIntegerPoint(outline.GetNext(at)));
    m_dc.MoveTo(curve[0]);
    m_dc.PolyBezierTo(curve.data() + 1, static_cast<int>(curve.size()) - 1);
    return pos;
}
