/*
 * Keeps one parsed library per exact path string in a process-wide map guarded by a mutex, each
 * tagged with the file's size and last write time at the moment it was kept. Find re-reads those
 * attributes and hands back the shared library only when both still match; Keep replaces the entry
 * with a fresh copy, and Forget erases it.
 */
#include "CLibraryCache.h"

#include <map>
#include <mutex>
#include <string>

namespace
{
// Two stamps are equal only when the size and both halves of the write time match, so any write
// that changes either makes Find miss.
struct Stamp
{
    ULONGLONG nSize = 0;
    FILETIME written = {};
    bool operator==(const Stamp& other) const
    {
        return nSize == other.nSize && written.dwLowDateTime == other.written.dwLowDateTime &&
               written.dwHighDateTime == other.written.dwHighDateTime;
    }
};

struct Entry
{
    Stamp stamp;
    std::shared_ptr<const CItemLibrary> library;
};

std::mutex g_mutex;
std::map<std::wstring, Entry> g_entries;

bool StampOf(const CString& strPath, Stamp& stamp)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!::GetFileAttributesExW(strPath, GetFileExInfoStandard, &data))
        return false;
    stamp.nSize = (ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    stamp.written = data.ftLastWriteTime;
    return true;
}
}  // namespace

std::shared_ptr<const CItemLibrary> CLibraryCache::Find(const CString& strPath)
{
    Stamp stamp;
    if (!StampOf(strPath, stamp))
        return nullptr;
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = g_entries.find(static_cast<LPCWSTR>(strPath));
    if (it == g_entries.end() || !(it->second.stamp == stamp))
        return nullptr;
    return it->second.library;
}

void CLibraryCache::Keep(const CString& strPath, const CItemLibrary& library)
{
    Stamp stamp;
    if (!StampOf(strPath, stamp))
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_entries[static_cast<LPCWSTR>(strPath)] = Entry{stamp, std::make_shared<const CItemLibrary>(library)};
}

void CLibraryCache::Forget(const CString& strPath)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_entries.erase(static_cast<LPCWSTR>(strPath));
}
