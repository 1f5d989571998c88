/*
 * Turns store file names into paths with CStorePaths and loads or saves CItemLibrary objects, with
 * CLibraryCache holding parsed libraries between reads. Reads go through the cache:
 * SharedLibraryFile hands out the cached library and ReadLibraryFile copies it for the caller.
 * CreateLibraryFile and ChangeLibraryFile drop the path's cache entry before they write, so the
 * next read loads from disk again. Item bytes come in through MakeItem, which copies the caller's
 * buffer, and go out through HandOut, which returns a new[] copy.
 */
#include "LibraryAccess.h"

#include "CLibraryCache.h"
#include "CStorePaths.h"
#include "LibraryNames.h"

#include <cstring>

namespace
{
// Upper bound for one item's bytes in MakeItem: 64 × 1024 × 1024 = 67108864 bytes.
const long MAX_ITEM_BYTES = 64L * 1024 * 1024;

bool FileExists(const CString& strPath)
{
    return GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES;
}
}  // namespace

int CreateLibraryFile(LPCWSTR pszFileName)
{
    const int READY = -1;
    const int CANNOT_CREATE = -3;
    CString strPath;
    if (!CStorePaths::StoreFile(pszFileName, true, strPath))
        return CANNOT_CREATE;
    CItemLibrary library;
    // A file that loads and exists is left as it is; the existence check is needed because a
    // library never created loads as empty.
    if (library.Load(strPath) && FileExists(strPath))
        return READY;
    // A missing or unloadable file gets a new empty library; its cache entry is dropped first so
    // no reader keeps the old contents.
    CLibraryCache::Forget(strPath);
    return CItemLibrary().Save(strPath) ? READY : CANNOT_CREATE;
}

std::shared_ptr<const CItemLibrary> SharedLibraryFile(LPCWSTR pszFileName)
{
    CString strPath;
    if (!CStorePaths::StoreFile(pszFileName, false, strPath))
        return nullptr;
    // On a cache hit the shared library is returned without touching the disk; on a miss it is
    // loaded, handed to the cache and returned.
    if (std::shared_ptr<const CItemLibrary> kept = CLibraryCache::Find(strPath))
        return kept;
    auto library = std::make_shared<CItemLibrary>();
    if (!library->Load(strPath))
        return nullptr;
    CLibraryCache::Keep(strPath, *library);
    return library;
}

bool ReadLibraryFile(LPCWSTR pszFileName, CItemLibrary& library)
{
    const std::shared_ptr<const CItemLibrary> shared = SharedLibraryFile(pszFileName);
    if (shared == nullptr)
        return false;
    // The caller gets its own copy, so changing it never alters the cached library.
    library = *shared;
    return true;
}

bool ChangeLibraryFile(LPCWSTR pszFileName, const std::function<bool(CItemLibrary&)>& change)
{
    CString strPath;
    CItemLibrary library;
    if (!CStorePaths::StoreFile(pszFileName, true, strPath))
        return false;
    // The change is applied to a fresh load from disk, not to the cached copy, and the entry is
    // dropped before the save so later reads reload the saved file.
    CLibraryCache::Forget(strPath);
    return library.Load(strPath) && change(library) && library.Save(strPath);
}

bool MakeItem(const CString& strName, long nLength, const BYTE* pBuffer, double dSpacing, CItemLibrary::Item& item)
{
    // Length must be 1 to MAX_ITEM_BYTES; a length of 0 is refused even when a buffer is given.
    if (!IsValidName(strName) || nLength <= 0 || nLength > MAX_ITEM_BYTES || pBuffer == nullptr)
        return false;
    item.strName = strName;
    item.data.assign(pBuffer, pBuffer + nLength);
    item.dSpacing = dSpacing;
    return true;
}

void HandOut(const CItemLibrary::Item& item, long& nLength, BYTE*& pBuffer)
{
    // At least one byte is allocated, so an empty item still yields a non-null buffer, with
    // nLength 0.
    BYTE* pCopy = new BYTE[item.data.empty() ? 1 : item.data.size()];
    if (!item.data.empty())
        std::memcpy(pCopy, item.data.data(), item.data.size());
    pBuffer = pCopy;
    nLength = long(item.data.size());
}
