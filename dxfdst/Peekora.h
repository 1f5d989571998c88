#pragma once
// DXF outlines for import, and open-dialog previews of DXF drawings and DST, DSB and DSZ stitch files.
// The caller owns the lists and the bitmap object; a bitmap is created in it only when there is
// something to draw. No exception leaves these functions: a failure writes nothing.
#include "ClassLib.h"
#include "GROUP_INFO.h"
#include "su_dPOINT.h"

#ifdef PEEKORA_BUILD
#define PEEKORA_API __declspec(dllexport)
#else
#define PEEKORA_API __declspec(dllimport)
#endif

// Appends the drawing's outlines to the two empty lists, moved into the design frame: y turned
// downwards and the box starting at (-1, 1).
PEEKORA_API void GetInfoFromDxfFile(CString path, CList<GROUP_INFO>* groups, CList<su_dPOINT>* points);

// A size.cx x size.cy preview of a DXF drawing in *ppBitmap and its extents in file units in rect.
PEEKORA_API void GetDxfInfoToBitmap(CDC* pDC, CString path, CSize size, CBitmap** ppBitmap, CRect& rect);

// A preview of a stitch file (by the path's last three letters: dst, dsb, dsz), its extents in file
// units, its colour-change count and its record count.
PEEKORA_API void GetFromFileToBitmap(CDC* pDC, CString path, CSize size, CBitmap** ppBitmap, CRect& rect,
                                     int& colours, long& stitches);
