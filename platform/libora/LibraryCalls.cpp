/*
 * Carries out the element library calls on a library given by name and family. Each call first
 * maps the pair to a store file through LibraryFileName and fails when there is none. It then
 * either reads the shared parsed library or changes it through a callback handed to
 * ChangeLibraryFile. The file-scope g_vacated links DeleteItem to AddItem, so that a delete
 * followed directly by an add of the same name puts the item back where it stood.
 */
#include "LibraryCalls.h"

int CreateLibrary(const CString& strLib, LibraryFamily family)
{
    const int CANNOT_CREATE = -3;
    LPCWSTR pszFile = nullptr;
    // An unknown library name gives -3, the cannot-create result, without touching any file.
    return LibraryFileName(strLib, family, pszFile) ? CreateLibraryFile(pszFile) : CANNOT_CREATE;
}

std::shared_ptr<const CItemLibrary> ReadLibrary(const CString& strLib, LibraryFamily family)
{
    LPCWSTR pszFile = nullptr;
    return LibraryFileName(strLib, family, pszFile) ? SharedLibraryFile(pszFile) : nullptr;
}

bool ChangeLibrary(const CString& strLib, LibraryFamily family, const std::function<bool(CItemLibrary&)>& change)
{
    LPCWSTR pszFile = nullptr;
    return LibraryFileName(strLib, family, pszFile) && ChangeLibraryFile(pszFile, change);
}

namespace
{
// The place an item left by its last delete: a delete followed by an add of the same name (a rewrite) puts
// the item back there instead of at the end.
struct VacatedPlace
{
    CString strLib;
    LibraryFamily family;
    CString strName;
    int nIndex = -1;
};
VacatedPlace g_vacated;

size_t PlaceFor(const CString& strLib, LibraryFamily family, const CString& strName)
{
    // Example: after "甲" is deleted at index 0 of Vector, adding "甲" to Vector gives 0, while
    // adding "e", or adding "甲" to Texture, gives size_t(-1).
    const bool bRewrite = g_vacated.nIndex >= 0 && g_vacated.strLib == strLib && g_vacated.family == family &&
                          g_vacated.strName == strName;
    return bRewrite ? size_t(g_vacated.nIndex) : size_t(-1);
}
}  // namespace

int AddItem(const CString& strLib, LibraryFamily family, const CItemLibrary::Item& item, bool bReplace)
{
    const size_t nAt = PlaceFor(strLib, family, item.strName);
    // Cleared before the change whether or not it matched, so a later add of the same name
    // appends.
    g_vacated.nIndex = -1;
    const bool bDone = ChangeLibrary(strLib, family, [&](CItemLibrary& library) {
        if (!bReplace)
            return library.Add(item, nAt);
        // Replacing ignores any kept place, and the change counts as done whatever Put does.
        library.Put(item);
        return true;
    });
    return bDone ? 0 : STORE_FAILURE;
}

int EnumerateLibrary(const CString& strLib, LibraryFamily family, CStringList& names)
{
    const std::shared_ptr<const CItemLibrary> library = ReadLibrary(strLib, family);
    if (library == nullptr)
        return STORE_FAILURE;
    library->AppendNames(names);
    // The result is the library's item count.
    return int(library->GetCount());
}

int FindItem(const CString& strLib, LibraryFamily family, const CString& strName, CItemLibrary::Item& item)
{
    const std::shared_ptr<const CItemLibrary> library = ReadLibrary(strLib, family);
    const CItemLibrary::Item* pFound = nullptr;
    if (library == nullptr || (pFound = library->Find(strName)) == nullptr)
        return STORE_FAILURE;
    item = *pFound;
    return 0;
}

int DeleteItem(const CString& strLib, LibraryFamily family, const CString& strName)
{
    int nIndex = -1;
    const bool bDone = ChangeLibrary(strLib, family, [&](CItemLibrary& library) {
        // The index is taken before Remove, while the item still has one.
        nIndex = library.IndexOf(strName);
        return library.Remove(strName);
    });
    // A failed delete still overwrites the record, with -1, so an older vacated place cannot be
    // reused.
    g_vacated = {strLib, family, strName, bDone ? nIndex : -1};
    return bDone ? 0 : STORE_FAILURE;
}

int SetCurrentItem(const CString& strLib, LibraryFamily family, const CString& strName, bool bAllowSuffix,
                   bool bAllowEmpty)
{
    const bool bDone = ChangeLibrary(strLib, family, [&](CItemLibrary& library) {
        // Returning false refuses the change. The empty name passes only with bAllowEmpty, and any
        // other name must pass NamesItem.
        if (!(bAllowEmpty && strName.IsEmpty()) && !library.NamesItem(strName, bAllowSuffix))
            return false;
        library.SetCurrent(strName);
        return true;
    });
    return bDone ? 0 : STORE_FAILURE;
}

int ReadCurrentItem(const CString& strLib, LibraryFamily family, CString& strName, bool bAllowSuffix)
{
    // Emptied first, so every failure leaves the name empty.
    strName.Empty();
    const std::shared_ptr<const CItemLibrary> library = ReadLibrary(strLib, family);
    return library != nullptr && library->GetCurrent(strName, bAllowSuffix) ? 0 : STORE_FAILURE;
}
