#pragma once
// The repeat list the sequin and rhinestone pages share: a list box of scheme letters over the page's own list
// of schemes, whose entries are copies of the design's catalogue (scheme n at position n - 1).
#include "ClassLib.h"
#include "Needlora.h"

using LettersOf = CString (*)(int nMask);

// The letters of every scheme added to a list box or drop-down list.
template <class TBox, class TScheme>
void AddLetters(TBox& box, const CList<TScheme*>& schemes, LettersOf pLetters)
{
    for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
        box.AddString(pLetters(schemes.GetNext(pos)->nDevices));
}

// A copy of catalogue entry nChosen after row nRow, at the end without one, in the list and the box; the new
// row, or -1 when the catalogue has no such entry.
template <class TScheme>
int InsertCopy(CList<TScheme*>& schemes, const CList<TScheme*>& catalogue, int nChosen, int nRow, CListBox& box,
               LettersOf pLetters)
{
    POSITION chosen = nChosen >= 0 ? catalogue.FindIndex(nChosen) : nullptr;
    if (chosen == nullptr)
        return -1;
    TScheme* pNew = new TScheme;
    COPY_STITCH_PARA(*catalogue.GetAt(chosen), *pNew);
    POSITION after = nRow >= 0 ? schemes.FindIndex(nRow) : nullptr;
    const int nNewRow = after != nullptr ? nRow + 1 : static_cast<int>(schemes.GetCount());
    if (after != nullptr)
        schemes.InsertAfter(after, pNew);
    else
        schemes.AddTail(pNew);
    box.InsertString(nNewRow, pLetters(pNew->nDevices));
    return nNewRow;
}

// Row nRow out of the list (freed) and the box; the row to show next: the one that moved up, or the new last.
template <class TScheme>
int DeleteEntry(CList<TScheme*>& schemes, int nRow, CListBox& box)
{
    POSITION pos = schemes.FindIndex(nRow);
    if (pos != nullptr)
    {
        delete schemes.GetAt(pos);
        schemes.RemoveAt(pos);
    }
    box.DeleteString(nRow);
    return nRow >= box.GetCount() ? nRow - 1 : nRow;
}

// Repeat entry nRow takes the catalogue's scheme at nPosition where the two differ; nothing when either is
// missing.
template <class TScheme>
void FollowCatalogue(CList<TScheme*>& schemes, int nRow, const CList<TScheme*>& catalogue, int nPosition)
{
    POSITION entry = schemes.FindIndex(nRow);
    POSITION scheme = nPosition >= 0 ? catalogue.FindIndex(nPosition) : nullptr;
    if (entry != nullptr && scheme != nullptr && !CMP_STITCH_PARA(*catalogue.GetAt(scheme), *schemes.GetAt(entry)))
        COPY_STITCH_PARA(*catalogue.GetAt(scheme), *schemes.GetAt(entry));
}

// An empty repeat list is sewn with the catalogue's first scheme: the list takes a copy of it, so that it lists what
// is sewn and an edit of that scheme reaches the stitches. True when the copy was added.
template <class TScheme>
bool ListSchemeSewn(CList<TScheme*>& schemes, const CList<TScheme*>* pCatalogue)
{
    if (!schemes.IsEmpty() || pCatalogue == nullptr || pCatalogue->IsEmpty())
        return false;
    TScheme* pNew = new TScheme;
    COPY_STITCH_PARA(*pCatalogue->GetHead(), *pNew);
    schemes.AddTail(pNew);
    return true;
}
