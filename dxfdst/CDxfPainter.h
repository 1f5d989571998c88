#pragma once
// Draws fitted DXF groups into a preview by their point kinds: lines, Bezier runs and ellipses.
#include "CPreviewCanvas.h"
#include "CReadDXF.h"

class CDxfPainter
{
public:
    CDxfPainter(CReadDXF& reader, CPreviewCanvas& canvas);

    void DrawGroups(CList<GROUP_INFO>* groups, CList<su_dPOINT>* points);

private:
    void DrawGroup(const GROUP_INFO& group, CList<su_dPOINT>* points);
    void DrawStraight(const su_dPOINT& p, POSITION pos, const GROUP_INFO& group, CList<su_dPOINT>* points);
    POSITION DrawBezier(const su_dPOINT& p, POSITION pos, const GROUP_INFO& group, CList<su_dPOINT>* points);
    POSITION DrawEllipse(const su_dPOINT& p, POSITION pos, const GROUP_INFO& group, CList<su_dPOINT>* points);

    CReadDXF& m_reader;
    CPreviewCanvas& m_canvas;
    CDC& m_dc;
};
