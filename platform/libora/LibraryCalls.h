#pragma once
// The calls every element library answers alike, by library name and family; an unknown name fails.
#include "LibraryAccess.h"
#include "LibraryNames.h"

const int STORE_FAILURE = -1;

// -1 ready, -3 cannot be created (an unknown name included).
int CreateLibrary(const CString& strLib, LibraryFamily family);
// The parsed library (shared with the cache); null when the name is unknown or the file damaged.
std::shared_ptr<const CItemLibrary> ReadLibrary(const CString& strLib, LibraryFamily family);
bool ChangeLibrary(const CString& strLib, LibraryFamily family, const std::function<bool(CItemLibrary&)>& change);
// 0, or -1 when the library is unknown, damaged or the change cannot be saved.
int AddItem(const CString& strLib, LibraryFamily family, const CItemLibrary::Item& item, bool bReplace);
// The number of names appended, or -1 with the list unchanged.
int EnumerateLibrary(const CString& strLib, LibraryFamily family, CStringList& names);
// Finds an item into a copy; -1 when the library or the item is missing.
int FindItem(const CString& strLib, LibraryFamily family, const CString& strName, CItemLibrary::Item& item);
int DeleteItem(const CString& strLib, LibraryFamily family, const CString& strName);
// Needs a name that names an item; bAllowEmpty accepts the empty name, which clears the current item.
int SetCurrentItem(const CString& strLib, LibraryFamily family, const CString& strName, bool bAllowSuffix,
                   bool bAllowEmpty);
int ReadCurrentItem(const CString& strLib, LibraryFamily family, CString& strName, bool bAllowSuffix);
