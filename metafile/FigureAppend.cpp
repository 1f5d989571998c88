/*
 * Builds design points and appends figures to MateFile_Para. The points go onto m_lstPoints, and a
 * GROUP_INFO holding the first and last positions goes onto m_lstGroups, so a figure is the run of
 * points between those two positions.
 */
#include "FigureAppend.h"

su_dPOINT MakeDesignPoint(double x, double y, BYTE kind)
{
    su_dPOINT p;
    p.x = x;
    p.y = y;
    p.byFlag = 0;
    p.byKind = kind;
    return p;
}

void AppendFigure(MateFile_Para* para, const su_dPOINT* points, size_t count, bool closed, COLORREF colour)
{
    // count must be at least 1, because points[0] is always read.
    const POSITION first = para->m_lstPoints.AddTail(points[0]);
    POSITION last = first;
    for (size_t i = 1; i < count; ++i)
    {
        last = para->m_lstPoints.AddTail(points[i]);
    }
    AppendGroup(para, first, last, closed, colour);
}

void AppendGroup(MateFile_Para* para, POSITION first, POSITION last, bool closed, COLORREF colour)
{
    GROUP_INFO group;
    group.posFirst = first;
    group.posLast = last;
    group.byClosed = closed ? 1 : 0;
    // The colour's bits are kept in the int field.
    group.nValue = static_cast<int>(colour);
    para->m_lstGroups.AddTail(group);
}
