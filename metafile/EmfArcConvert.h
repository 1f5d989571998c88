#pragma once
// Arcs, chords and pies: part of the box's ellipse, from the end radial point's place back against
// the ellipse order to the start radial point's place.
#include "Curvora.h"
#include "MateFile_Para.h"

void ConvertArc(const RECT* box, POINT start, POINT end, MateFile_Para* para);
void ConvertChord(const RECT* box, POINT start, POINT end, MateFile_Para* para);
void ConvertPie(const RECT* box, POINT start, POINT end, MateFile_Para* para);

// Quarter 1-4 of pt on the 13-point ellipse, with that quarter's piece split at pt into seven
// points; 0 (split untouched) when pt lies in no quarter box or off the piece.
int SplitEllipseAtPoint(const tagxypoint* ellipse, tagxypoint pt, tagxypoint* split);

// src[first..last] into whole numbers (truncated toward zero) and into doubles.
void CopyBezierPoints(const tagxypoint* src, POINT* dstInt, tagxypoint* dstDbl, int first, int last);

void AppendArcFigure(int startQuarter, int endQuarter, const tagxypoint* ellipse, tagxypoint ptStart,
                     tagxypoint ptEnd, const tagxypoint* startSplit, const tagxypoint* endSplit,
                     MateFile_Para* para);
void AppendChordFigure(int startQuarter, int endQuarter, const tagxypoint* ellipse, tagxypoint ptStart,
                       tagxypoint ptEnd, const tagxypoint* startSplit, const tagxypoint* endSplit,
                       MateFile_Para* para);
void AppendPieFigure(int startQuarter, int endQuarter, const tagxypoint* ellipse, tagxypoint ptStart,
                     tagxypoint ptEnd, const tagxypoint* startSplit, const tagxypoint* endSplit,
                     MateFile_Para* para);
