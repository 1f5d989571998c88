/*
 * Reads motif and texture outlines out of their libraries through the store's export calls,
 * decodes them with the engine, and turns them into CVectorWnd thumbnails. ReadOutline is the
 * single read path: ReadAndDecode fetches and decodes one name, and an unreadable motif name of
 * the form "base_#n" is retried as its base, keeping element n by way of SplitElementName and
 * KeepElement. ChooseLibraryOutline fills a library dialog from the enumeration, runs it and reads
 * the chosen name. DeleteChosenOutline removes an item from the grid, the name list and the store
 * together.
 */
#include "LibraryOutlines.h"

#include "BuiltInString.h"
#include "CMotifLibDlg.h"
#include "CTextureLibDlg.h"
#include "CVectorWnd.h"
#include "LibraryGrid.h"
#include "Figora.h"
#include "Libora.h"
#include "ListHelpers.h"
#include "Needlora.h"
#include "SharedStringIds.h"

namespace
{
const int kCellWidth = 74;
const int kCellHeight = 80;

int ReadItem(OutlineLibrary library, const CString& strName, long& nLength, BYTE*& pBuffer)
{
    const CString strLib = OutlineLibraryName(library);
    return library == OutlineLibrary::MOTIFS ? ReadVMotifFromLib_Export(strLib, strName, nLength, pBuffer)
                                             : ReadTextureFromLib_Export(strLib, strName, nLength, pBuffer);
}

// "name_#n" as its base name and element number; false for any other name.
bool SplitElementName(const CString& strName, CString& strBase, int& nElement)
{
    const int nMark = strName.ReverseFind(L'#');
    // nMark < 2 requires at least one base character before "_#", and the last test rejects a '#'
    // with no digits after it. With "star_#3", nMark is 5, the base is "star" and the element is
    // 3.
    if (nMark < 2 || strName[nMark - 1] != L'_' || nMark + 1 >= strName.GetLength())
        return false;
    nElement = 0;
    for (int i = nMark + 1; i < strName.GetLength(); ++i)
    {
        // Any character other than a digit, a sign included, rejects the name. The bound stops the
        // number before multiplying could overflow an int: at most 100000 * 10 + 9.
        if (strName[i] < L'0' || strName[i] > L'9' || nElement > 100000)
            return false;
        nElement = nElement * 10 + (strName[i] - L'0');
    }
    strBase = strName.Left(nMark - 1);
    return true;
}

// Keeps group nElement alone, its points renumbered from 0.
void KeepElement(CList<su_dPOINT>& points, CList<GROUP_INDEX>& groups, int nElement)
{
    const POSITION posGroup = groups.FindIndex(nElement);
    // An element number past the group count empties both lists, so the caller gets no outline
    // while nDecode still reports the base's success.
    if (posGroup == nullptr)
    {
        points.RemoveAll();
        groups.RemoveAll();
        return;
    }
    GROUP_INDEX group = groups.GetAt(posGroup);
    CList<su_dPOINT> kept;
    // Point indices missing from the list are skipped, so nLast counts only the points actually
    // kept.
    for (int i = group.nFirst; i <= group.nLast; ++i)
    {
        const POSITION pos = points.FindIndex(i);
        if (pos != nullptr)
            kept.AddTail(points.GetAt(pos));
    }
    group.nFirst = 0;
    group.nLast = int(kept.GetCount()) - 1;
    CopyPointList(&points, &kept);
    groups.RemoveAll();
    groups.AddTail(group);
}

OutlineRead ReadAndDecode(MYCDC* pContext, OutlineLibrary library, const CString& strName, CList<su_dPOINT>& points,
                          CList<GROUP_INDEX>& groups)
{
    OutlineRead result;
    long nLength = 0;
    BYTE* pBuffer = nullptr;
    result.nRead = ReadItem(library, strName, nLength, pBuffer);
    // Decoding runs only after a successful read, and nDecode otherwise stays -1. The buffer is
    // freed here in every case.
    if (result.nRead >= 0)
        result.nDecode = GetLibVectorData_Draw(pContext, pBuffer, nLength, points, groups);
    delete[] pBuffer;
    return result;
}
}  // namespace

CString OutlineLibraryName(OutlineLibrary library)
{
    return BuiltInString(library == OutlineLibrary::MOTIFS ? IDS_LIB_VECTOR : IDS_LIB_TEXTURE);
}

int EnumerateOutlines(OutlineLibrary library, CStringList& names)
{
    const CString strLib = OutlineLibraryName(library);
    return library == OutlineLibrary::MOTIFS ? GetVMotifEnum_Export(strLib, names) : GetTextureEnum_Export(strLib, names);
}

bool DeleteChosenOutline(OutlineLibrary library, CVectorWnd& grid, CStringList& names)
{
    const int nChosen = grid.GetCurSel();
    // Index 0 and a missing selection (a negative one) are refused before anything is touched.
    const POSITION pos = nChosen > 0 ? names.FindIndex(nChosen) : nullptr;
    if (pos == nullptr)
        return false;
    // The name is copied before RemoveSelectedItem takes it out of the list, because the store's
    // delete needs it afterwards.
    const CString strName = names.GetAt(pos);
    grid.RemoveSelectedItem(&names);
    const CString strLib = OutlineLibraryName(library);
    if (library == OutlineLibrary::MOTIFS)
        DelVMotifFromLib_Export(strLib, strName);
    else
        DelTextureFromLib_Export(strLib, strName);
    return true;
}

OutlineRead ReadOutline(MYCDC* pContext, OutlineLibrary library, const CString& strName, CList<su_dPOINT>& points,
                        CList<GROUP_INDEX>& groups)
{
    points.RemoveAll();
    groups.RemoveAll();
    OutlineRead result = ReadAndDecode(pContext, library, strName, points, groups);
    CString strBase;
    int nElement = 0;
    // The fallback applies only to motifs, and only when the plain name fails to read; the result
    // returned is then the base read's.
    if (result.nRead < 0 && library == OutlineLibrary::MOTIFS && SplitElementName(strName, strBase, nElement))
    {
        result = ReadAndDecode(pContext, library, strBase, points, groups);
        if (result.nDecode >= 0)
            KeepElement(points, groups, nElement);
    }
    return result;
}

void AddOutlineThumbnail(CVectorWnd& grid, const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups,
                         CDC* pRefDC)
{
    CList<su_dPOINT> copy;
    // Works on a copy, since ExchToGroupInfo and the grid use the copied points and the caller's
    // list keeps its own.
    CopyPointList(&copy, &points);
    CList<GROUP_INFO> infos;
    ExchToGroupInfo(copy, groups, infos);
    grid.SetCellSize(kCellWidth, kCellHeight);
    grid.AddOutlineItem(&infos, &copy, pRefDC);
}

void AddElementThumbnails(CVectorWnd& grid, const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups)
{
    CList<su_dPOINT> copy;
    CopyPointList(&copy, &points);
    CList<GROUP_INFO> infos;
    ExchToGroupInfo(copy, groups, infos);
    grid.SetCellSize(kCellWidth, kCellHeight);
    grid.AddOutlineGroupItems(&infos, &copy);
}

void ShowPageThumbnail(CWnd& page, CVectorWnd& grid, UINT nAreaId, UINT nCellId, const CList<su_dPOINT>& points,
                       const CList<GROUP_INDEX>& groups, bool bShow)
{
    grid.RemoveAllItems();
    grid.SetCellSize(kCellWidth, kCellHeight);
    grid.SetPreview(true);  // the record's outline as it will be sewn, not a choice
    if (bShow)
    {
        CClientDC dc(&page);
        AddOutlineThumbnail(grid, points, groups, &dc);
    }
    // A page size of 2 and a step of 1 suit a grid that holds at most one item.
    LayoutLibraryGrid(page, grid, nAreaId, nCellId, 2, 1);
    page.Invalidate();
}

bool ChooseLibraryOutline(MYCDC* pContext, OutlineLibrary library, CWnd& page, CList<su_dPOINT>& points,
                          CList<GROUP_INDEX>& groups)
{
    // Without a draw context no dialog is shown, and the lists stay as they were.
    if (pContext == nullptr)
        return false;
    CClientDC dc(&page);
    CString strChosen;
    if (library == OutlineLibrary::MOTIFS)
    {
        CMotifLibDlg dialog;
        EnumerateOutlines(library, dialog.m_NameList);
        // The thumbnails are filled non-strictly, so an unreadable item still gets a cell and the
        // grid stays aligned with the name list.
        AddLibraryThumbnails(pContext, library, dialog, &dc, false);
        dialog.SetDrawContext(pContext);
        dialog.SetCurSel(0);
        dialog.LoadMotifElements(0);
        if (dialog.DoModal() != IDOK)
            return false;
        // The motif dialog's result is taken from m_strName, the texture dialog's from
        // m_strSelName.
        strChosen = dialog.m_strName;
    }
    else
    {
        CTextureLibDlg dialog;
        EnumerateOutlines(library, dialog.m_NameList);
        AddLibraryThumbnails(pContext, library, dialog, &dc, false);
        dialog.SetDrawContext(pContext);
        dialog.SetCurSel(0);
        dialog.ShowPreview(0, &dc);
        if (dialog.DoModal() != IDOK)
            return false;
        strChosen = dialog.m_strSelName;
    }
    // The read's result is not checked, so true reports only that the dialog was accepted; whether
    // the read succeeded shows only in the lists.
    ReadOutline(pContext, library, strChosen, points, groups);
    return true;
}
