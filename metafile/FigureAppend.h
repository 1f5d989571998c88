#pragma once
// The one way figures reach the caller: points onto m_lstPoints, one descriptor onto m_lstGroups.
#include "MateFile_Para.h"

#include <cstddef>

su_dPOINT MakeDesignPoint(double x, double y, BYTE kind);

// Appends points[0..count-1] and a descriptor naming the first and the last of them.
void AppendFigure(MateFile_Para* para, const su_dPOINT* points, size_t count, bool closed, COLORREF colour);

// Appends the descriptor of a figure whose points already lie on m_lstPoints.
void AppendGroup(MateFile_Para* para, POSITION first, POSITION last, bool closed, COLORREF colour);
