#pragma once
// Ellipses, rectangles and rounded rectangles of metafile boxes as outline figures.
#include "Curvora.h"
#include "MateFile_Para.h"

struct BoxD
{
    double left;
    double top;
    double right;
    double bottom;
};

// The box the ellipse, rectangle and round-rectangle records are drawn in: 23 units wider and 24
// taller than recorded. Stored designs rely on these coordinates.
BoxD EnlargedBox(const RECTL& box);

// Four cubic quarters in the box: left middle (0), top middle (3), right middle (6), bottom
// middle (9) and back to the left middle (12), with the control points between.
void BuildEllipsePoints(const BoxD& box, tagxypoint* out13);

void ConvertEllipse(const BoxD& box, MateFile_Para* para);
void ConvertRectangle(const BoxD& box, MateFile_Para* para);
// The corner size insets the straight edges whole, not halved.
void ConvertRoundRect(const BoxD& box, LONG cornerWidth, LONG cornerHeight, MateFile_Para* para);
