#pragma once
// The sections of the native design file that the document writes itself: display options and thread colours.
#include "OPTIONSYS_DATA.h"
#include "THREAD_PARA.h"

// Version 1.6, the seven colours, three flags, resolution and grid spacing (72 bytes). Loading leaves the
// display unit and the switches alone and turns a resolution below 30 into 65.
void SerializeOptionSys(CArchive& ar, OPTIONSYS_DATA& options);
// One thread record. Loading cuts the strings to their fields and sets the library path to the program's
// thread folder.
void SerializeThreadPara(CArchive& ar, THREAD_PARA& thread);
// A count, then the records; loading appends to the list.
void SerializeThreadParaList(CArchive& ar, CList<THREAD_PARA>& threads);
