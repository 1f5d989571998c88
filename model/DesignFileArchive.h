#pragma once
// The sections of the native design file that the document writes itself: display options and thread colours.
#include "OPTIONSYS_DATA.h"
#include "THREAD_PARA.h"

// Version 1.6, the seven colours, three flags, resolution and grid spacing (72 bytes). Loading leaves the
// display unit and the switches alone and keeps the resolution and grid spacing in bounds.
void SerializeOptionSys(CArchive& ar, OPTIONSYS_DATA& options);
// A resolution outside 30-200 and a grid spacing outside 1-2000 mm (what the options page and the grid
// dialog allow, the grid no wider than the design area), or not a number at all, take their defaults:
// read from a file, anything else would make the view's grid and zoom unusable.
void KeepDisplayOptionsInBounds(OPTIONSYS_DATA& options);
// One thread record. Loading cuts the strings to their fields and sets the library path to the program's
// thread folder.
void SerializeThreadPara(CArchive& ar, THREAD_PARA& thread);
// A count, then the records; loading appends to the list.
void SerializeThreadParaList(CArchive& ar, CList<THREAD_PARA>& threads);
