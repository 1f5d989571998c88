#pragma once
// Item libraries by their store file name: shared by the element libraries, wrap lines, styles and fonts.
#include "CItemLibrary.h"

#include <functional>
#include <memory>

// -1 when the library is ready (created now or already there), -3 when it cannot be created.
int CreateLibraryFile(LPCWSTR pszFileName);
// A library never created reads as empty; false (null) for a damaged or unreadable file. The shared form
// gives the cache's parsed library without a copy.
bool ReadLibraryFile(LPCWSTR pszFileName, CItemLibrary& library);
std::shared_ptr<const CItemLibrary> SharedLibraryFile(LPCWSTR pszFileName);
// Loads, applies the change and saves; false when the file is damaged, the change refuses or the save fails.
bool ChangeLibraryFile(LPCWSTR pszFileName, const std::function<bool(CItemLibrary&)>& change);
// An item from a caller's buffer; false for a bad name, a negative, empty or oversized length or a null buffer.
bool MakeItem(const CString& strName, long nLength, const BYTE* pBuffer, double dSpacing, CItemLibrary::Item& item);
// A new[] copy of the item's bytes for the caller.
void HandOut(const CItemLibrary::Item& item, long& nLength, BYTE*& pBuffer);
