// Embroidery-font families: one item library per family, its characters keyed by their decimal code.
#include "CFontIndex.h"
#include "CStorePaths.h"
#include "Libora.h"
#include "LibraryCalls.h"
#include "StoreCall.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace
{
// Item name of a character: its code in decimal, e.g. 65 gives "65". Adding and reading both use
// it, and GetFontsEnumFun_Export parses it back with wcstoul.
CString CodeName(UINT nCode)
{
    CString strName;
    strName.Format(L"%u", nCode);
    return strName;
}

// The font index is loaded afresh on each call; false for an invalid name, an index that will not
// load or a family it does not list.
bool FamilyFile(const CString& strFamily, CString& strFileName)
{
    CFontIndex index;
    return IsValidName(strFamily) && index.Load() && index.FamilyFile(strFamily, strFileName);
}

// Returns 0 when created, 1 when the family is already listed, STORE_FAILURE otherwise. The index
// gets the family's file name first, then the empty library is saved, and the index is saved only
// after that save succeeds.
int CreateFamily(const CString& strFamily)
{
    const int CREATED = 0, ALREADY_THERE = 1;
    CFontIndex index;
    CString strFileName, strPath;
    if (!IsValidName(strFamily) || !index.Load())
        return STORE_FAILURE;
    if (index.FamilyFile(strFamily, strFileName))
        return ALREADY_THERE;
    strFileName = index.AddFamily(strFamily);
    const bool bDone = CStorePaths::StoreFile(strFileName, true, strPath) && CItemLibrary().Save(strPath) &&
                       index.Save();
    return bDone ? CREATED : STORE_FAILURE;
}
}  // namespace

int CreateFontsLib_Export(CString strFamily)
{
    return StoreCall(STORE_FAILURE, [&] { return CreateFamily(strFamily); });
}

int AddFontsToLib_Export(CString strFamily, UINT nCode, long nLength, BYTE* pBuffer)
{
    return StoreCall(STORE_FAILURE, [&] {
        CString strFileName;
        CItemLibrary::Item item;
        // The item is built before the family is looked up, so a bad buffer fails without loading
        // the index; font items always carry spacing 0.
        if (!MakeItem(CodeName(nCode), nLength, pBuffer, 0.0, item) || !FamilyFile(strFamily, strFileName))
            return STORE_FAILURE;
        // The family's library is loaded, the item put into it and the library saved again in one
        // pass.
        const bool bDone = ChangeLibraryFile(strFileName, [&](CItemLibrary& library) {
            library.Put(item);
            return true;
        });
        return bDone ? 0 : STORE_FAILURE;
    });
}

int ReadFontsFromLib_Export(CString strFamily, UINT nCode, long& nLength, BYTE*& pBuffer)
{
    // Cleared before the store is touched, so every failure leaves a null buffer and length 0.
    pBuffer = nullptr;
    nLength = 0;
    return StoreCall(STORE_FAILURE, [&] {
        CString strFileName;
        CItemLibrary library;
        const CItemLibrary::Item* pItem = nullptr;
        if (!FamilyFile(strFamily, strFileName) || !ReadLibraryFile(strFileName, library) ||
            (pItem = library.Find(CodeName(nCode))) == nullptr)
            return STORE_FAILURE;
        // The buffer is a new[] copy that the caller owns.
        HandOut(*pItem, nLength, pBuffer);
        return 0;
    });
}

int GetFontsLibEnum_Export(CStringList& families)
{
    return StoreCall(STORE_FAILURE, [&] {
        CFontIndex index;
        if (!index.Load())
            return STORE_FAILURE;
        // The caller's list is not emptied first, so names are added after whatever it already
        // holds.
        index.AppendNames(families);
        return 0;
    });
}

int GetFontsEnumFun_Export(CString strFamily, CList<UINT>& codes)
{
    return StoreCall(STORE_FAILURE, [&] {
        CString strFileName;
        CItemLibrary library;
        if (!FamilyFile(strFamily, strFileName) || !ReadLibraryFile(strFileName, library))
            return STORE_FAILURE;
        // Codes are parsed from the item names and sorted as numbers: names "9", "100" and "65"
        // give 9, 65, 100, where text order would give "100", "65", "9". The codes are appended to
        // the caller's list without clearing it.
        std::vector<UINT> sorted;
        for (const CItemLibrary::Item& item : library.Items())
            sorted.push_back(UINT(std::wcstoul(item.strName, nullptr, 10)));
        std::sort(sorted.begin(), sorted.end());
        for (UINT nCode : sorted)
            codes.AddTail(nCode);
        return 0;
    });
}
