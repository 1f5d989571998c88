#include "LibraryCalls.h"

int CreateLibrary(const CString& strLib, LibraryFamily family)
{
    const int CANNOT_CREATE = -3;
    LPCWSTR pszFile = nullptr;
    return LibraryFileName(strLib, family, pszFile) ? CreateLibraryFile(pszFile) : CANNOT_CREATE;
}

bool ReadLibrary(const CString& strLib, LibraryFamily family, CItemLibrary& library)
{
    LPCWSTR pszFile = nullptr;
    return LibraryFileName(strLib, family, pszFile) && ReadLibraryFile(pszFile, library);
}

bool ChangeLibrary(const CString& strLib, LibraryFamily family, const std::function<bool(CItemLibrary&)>& change)
{
    LPCWSTR pszFile = nullptr;
    return LibraryFileName(strLib, family, pszFile) && ChangeLibraryFile(pszFile, change);
}

int AddItem(const CString& strLib, LibraryFamily family, const CItemLibrary::Item& item, bool bReplace)
{
    const bool bDone = ChangeLibrary(strLib, family, [&](CItemLibrary& library) {
        if (!bReplace)
            return library.Add(item);
        library.Put(item);
        return true;
    });
    return bDone ? 0 : STORE_FAILURE;
}

int EnumerateLibrary(const CString& strLib, LibraryFamily family, CStringList& names)
{
    CItemLibrary library;
    if (!ReadLibrary(strLib, family, library))
        return STORE_FAILURE;
    library.AppendNames(names);
    return int(library.GetCount());
}

int FindItem(const CString& strLib, LibraryFamily family, const CString& strName, CItemLibrary::Item& item)
{
    CItemLibrary library;
    const CItemLibrary::Item* pFound = nullptr;
    if (!ReadLibrary(strLib, family, library) || (pFound = library.Find(strName)) == nullptr)
        return STORE_FAILURE;
    item = *pFound;
    return 0;
}

int DeleteItem(const CString& strLib, LibraryFamily family, const CString& strName)
{
    const bool bDone =
        ChangeLibrary(strLib, family, [&](CItemLibrary& library) { return library.Remove(strName); });
    return bDone ? 0 : STORE_FAILURE;
}

int SetCurrentItem(const CString& strLib, LibraryFamily family, const CString& strName, bool bAllowSuffix,
                   bool bAllowEmpty)
{
    const bool bDone = ChangeLibrary(strLib, family, [&](CItemLibrary& library) {
        if (!(bAllowEmpty && strName.IsEmpty()) && !library.NamesItem(strName, bAllowSuffix))
            return false;
        library.SetCurrent(strName);
        return true;
    });
    return bDone ? 0 : STORE_FAILURE;
}

int ReadCurrentItem(const CString& strLib, LibraryFamily family, CString& strName, bool bAllowSuffix)
{
    strName.Empty();
    CItemLibrary library;
    return ReadLibrary(strLib, family, library) && library.GetCurrent(strName, bAllowSuffix) ? 0 : STORE_FAILURE;
}
