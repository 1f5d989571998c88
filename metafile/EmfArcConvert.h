#pragma once
// Arcs, chords and pies as GDI draws them: the part of the ellipse in the box as recorded (GDI
// records it inclusively, so the centre and half axes may end in a half) from where the start
// radial point's ray meets it, counter-clockwise on a display whose y points down, to where the end
// radial point's ray meets it. The figure runs the other way, in ellipse order: from the end's
// place, through the quarter pieces between, to the start's place. A box without positive width
// and height gives nothing.
#include "MateFile_Para.h"

void ConvertArc(const RECT* box, POINT start, POINT end, MateFile_Para* para);
void ConvertChord(const RECT* box, POINT start, POINT end, MateFile_Para* para);
void ConvertPie(const RECT* box, POINT start, POINT end, MateFile_Para* para);
