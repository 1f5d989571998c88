#pragma once
// Outlines of the motif ("Vector") and texture ("Texture") libraries: enumeration, one item read and decoded
// by the engine, and thumbnails of it. The library names come from the program's own string table.
#include "ClassLib.h"
#include "GROUP_INDEX.h"
#include "MYCDC.h"
#include "su_dPOINT.h"

class CVectorWnd;

enum class OutlineLibrary
{
    MOTIFS,
    TEXTURES
};

CString OutlineLibraryName(OutlineLibrary library);
int EnumerateOutlines(OutlineLibrary library, CStringList& names);

struct OutlineRead
{
    int nRead = -1;    // the store's result
    int nDecode = -1;  // the engine's: the group count, or -1
};

// Reads the item and decodes it into the lists (emptied first). A motif name ending in "_#n" that names no
// item is read as its base motif keeping only element n.
OutlineRead ReadOutline(MYCDC* pContext, OutlineLibrary library, const CString& strName, CList<su_dPOINT>& points,
                        CList<GROUP_INDEX>& groups);
// The outline as one thumbnail (a 74 x 80 cell) drawn from a copy, so the caller's lists keep their scale.
void AddOutlineThumbnail(CVectorWnd& grid, const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups,
                         CDC* pRefDC);
// One thumbnail per element, all at one scale.
void AddElementThumbnails(CVectorWnd& grid, const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups,
                          CDC* pRefDC);
