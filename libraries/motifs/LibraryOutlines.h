#pragma once
// Outlines of the motif ("Vector") and texture ("Texture") libraries: enumeration, one item read and decoded
// by the engine, and thumbnails of it. The library names come from the program's own string table.
#include "ClassLib.h"
#include "GROUP_INFO.h"
#include "GROUP_INDEX.h"
#include "MYCDC.h"
#include "Needlora.h"
#include "su_dPOINT.h"

class CVectorWnd;

enum class OutlineLibrary
{
    MOTIFS,
    TEXTURES
};

CString OutlineLibraryName(OutlineLibrary library);
int EnumerateOutlines(OutlineLibrary library, CStringList& names);
// The grid's chosen item (never the first) out of the grid, the name list and the library; false when nothing
// was chosen that may go. The grid then chooses the item before it.
bool DeleteChosenOutline(OutlineLibrary library, CVectorWnd& grid, CStringList& names);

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
// One thumbnail per element, all at one scale, each drawn when first shown.
void AddElementThumbnails(CVectorWnd& grid, const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups);

// A page's one-cell thumbnail of its outline (none with bShow false) over its hidden frames, a preview that frames
// no cell as chosen; the grid window is made the first time.
void ShowPageThumbnail(CWnd& page, CVectorWnd& grid, UINT nAreaId, UINT nCellId, const CList<su_dPOINT>& points,
                       const CList<GROUP_INDEX>& groups, bool bShow);
// The library dialog over the whole library; after 使用所选 the chosen item is read into the lists (emptied
// first) and the result is true. A cancelled dialog leaves the lists alone.
bool ChooseLibraryOutline(MYCDC* pContext, OutlineLibrary library, CWnd& page, CList<su_dPOINT>& points,
                          CList<GROUP_INDEX>& groups);

// One thumbnail per name of a library dialog's name list, in list order (the dialog's AddThumbnail). With
// bStrict the first item that cannot be read or decoded ends the filling with false; otherwise it gives an
// empty thumbnail and the filling goes on.
template <class TDialog>
bool AddLibraryThumbnails(MYCDC* pContext, OutlineLibrary library, TDialog& dialog, CDC* pDC, bool bStrict)
{
    for (POSITION pos = dialog.m_NameList.GetHeadPosition(); pos != nullptr;)
    {
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
        const OutlineRead read = ReadOutline(pContext, library, dialog.m_NameList.GetNext(pos), points, groups);
        const bool bDecoded = library == OutlineLibrary::MOTIFS ? read.nDecode >= 0 : read.nDecode > 0;
        if (bStrict && (read.nRead < 0 || !bDecoded))
            return false;
        CList<GROUP_INFO> infos;
        ExchToGroupInfo(points, groups, infos);
        dialog.SetThumbnailSize();
        dialog.AddThumbnail(&infos, &points, pDC);
    }
    return true;
}
