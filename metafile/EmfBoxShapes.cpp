/*
 * Turns box records into closed design figures filled with the brush colour. Rectangles become
 * four straight sides, ellipses four cubic quarters, and rounded rectangles four straight sides
 * joined by four one-cubic corners. Every point carries a kind: a line point, a curve start, a
 * join between cubics, or a control point. EnlargedBox turns a RECTL into the double-valued box
 * these functions take.
 */
#include "EmfBoxShapes.h"

#include "FigureAppend.h"

namespace
{
// Control-point distance of a cubic quarter ellipse, per unit of half-axis.
const double kQuarterFactor = 0.5522847498307935;

const BYTE kLine = su_dPOINT::KIND_LINE;
const BYTE kCurve = su_dPOINT::KIND_BEZIER;
const BYTE kJoin = su_dPOINT::KIND_BEZIER_JOIN;
const BYTE kControl = su_dPOINT::KIND_CONTROL;
} // namespace

BoxD EnlargedBox(const RECTL& box)
{
    // The left and top stay; the right grows by 23 and the bottom by 24. For example, 0,0,100,50
    // gives 0,0,123,74.
    return {static_cast<double>(box.left), static_cast<double>(box.top), static_cast<double>(box.right) + 23.0,
            static_cast<double>(box.bottom) + 24.0};
}

// Fills 13 points: on-curve points at 0, 3, 6, 9 and 12 (the left, top, right and bottom middles,
// then the left again) and control points between them. Each control point comes from
// _getpointatsect, given an edge middle, the nearest box corner and the quarter distance.
void BuildEllipsePoints(const BoxD& box, tagxypoint* out)
{
    const double midX = (box.left + box.right) / 2;
    const double midY = (box.top + box.bottom) / 2;
    // For a box 100 wide the half axis is 50, so dx is about 27.6.
    const double dx = (box.right - box.left) / 2 * kQuarterFactor;
    const double dy = (box.bottom - box.top) / 2 * kQuarterFactor;
    const tagxypoint a = {box.left, box.top};
    const tagxypoint b = {box.right, box.top};
    const tagxypoint c = {box.right, box.bottom};
    const tagxypoint d = {box.left, box.bottom};

    out[0] = {box.left, midY};
    out[3] = {midX, box.top};
    out[6] = {box.right, midY};
    out[9] = {midX, box.bottom};
    out[12] = out[0];
    _getpointatsect(out[0], a, dy, out[1]);
    _getpointatsect(out[3], a, dx, out[2]);
    _getpointatsect(out[3], b, dx, out[4]);
    _getpointatsect(out[6], b, dy, out[5]);
    _getpointatsect(out[6], c, dy, out[7]);
    _getpointatsect(out[9], c, dx, out[8]);
    _getpointatsect(out[9], d, dx, out[10]);
    _getpointatsect(out[0], d, dy, out[11]);
}

void ConvertEllipse(const BoxD& box, MateFile_Para* para)
{
    tagxypoint ellipse[13];
    BuildEllipsePoints(box, ellipse);
    su_dPOINT points[13];
    for (int i = 0; i < 13; ++i)
    {
        // Every third point lies on the curve. Points 0 to 9 join cubics, and point 12 closes the
        // figure as a line point; the rest are control points.
        const BYTE onCurve = i == 12 ? kLine : kJoin;
        points[i] = MakeDesignPoint(ellipse[i].x, ellipse[i].y, i % 3 == 0 ? onCurve : kControl);
    }
    AppendFigure(para, points, 13, true, para->m_crBrush);
}

void ConvertRectangle(const BoxD& box, MateFile_Para* para)
{
    const su_dPOINT points[5] = {
        MakeDesignPoint(box.left, box.top, kLine),     MakeDesignPoint(box.right, box.top, kLine),
        MakeDesignPoint(box.right, box.bottom, kLine), MakeDesignPoint(box.left, box.bottom, kLine),
        MakeDesignPoint(box.left, box.top, kLine),
    };
    AppendFigure(para, points, 5, true, para->m_crBrush);
}

void ConvertRoundRect(const BoxD& box, LONG cornerWidth, LONG cornerHeight, MateFile_Para* para)
{
    // The corner width and height are used whole as offsets from each box corner, not halved.
    const double w = cornerWidth;
    const double h = cornerHeight;
    const double l = box.left;
    const double t = box.top;
    const double r = box.right;
    const double b = box.bottom;
    // Each corner is one cubic whose two control points lie on the box corner.
    const su_dPOINT points[17] = {
        MakeDesignPoint(l, t + h, kCurve), MakeDesignPoint(l, t, kControl), MakeDesignPoint(l, t, kControl),
        MakeDesignPoint(l + w, t, kLine),  MakeDesignPoint(r - w, t, kCurve), MakeDesignPoint(r, t, kControl),
        MakeDesignPoint(r, t, kControl),   MakeDesignPoint(r, t + h, kLine),  MakeDesignPoint(r, b - h, kCurve),
        MakeDesignPoint(r, b, kControl),   MakeDesignPoint(r, b, kControl),   MakeDesignPoint(r - w, b, kLine),
        MakeDesignPoint(l + w, b, kCurve), MakeDesignPoint(l, b, kControl),   MakeDesignPoint(l, b, kControl),
        MakeDesignPoint(l, b - h, kLine),  MakeDesignPoint(l, t + h, kLine),
    };
    AppendFigure(para, points, 17, true, para->m_crBrush);
}
