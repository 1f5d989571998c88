/*
 * Copies a SHARE_DATA record to or from a named file mapping that another process creates. Each
 * call opens the mapping by name, maps a view of exactly sizeof(SHARE_DATA) bytes, copies, then
 * unmaps and closes, so nothing stays open between calls.
 */
#include "CJobBlock.h"

#include <windows.h>

#include <cstring>

namespace
{
template <class Copy>
bool WithView(DWORD dwAccess, Copy copy)
{
    HANDLE hMap = ::OpenFileMappingW(dwAccess, FALSE, SHARE_MAP_NAME);
    if (hMap == nullptr)
        return false;
    void* pView = ::MapViewOfFile(hMap, dwAccess, 0, 0, sizeof(SHARE_DATA));
    if (pView != nullptr)
    {
        copy(pView);
        ::UnmapViewOfFile(pView);
    }
    ::CloseHandle(hMap);
    // False when the mapping is missing or the view cannot be mapped; in that case copy never
    // runs.
    return pView != nullptr;
}
}  // namespace

bool CJobBlock::Read(SHARE_DATA& job)
{
    return WithView(FILE_MAP_READ, [&job](void* pView) { std::memcpy(&job, pView, sizeof(SHARE_DATA)); });
}

bool CJobBlock::Write(const SHARE_DATA& job)
{
    return WithView(FILE_MAP_WRITE, [&job](void* pView) { std::memcpy(pView, &job, sizeof(SHARE_DATA)); });
}

bool CJobBlock::Exists()
{
    HANDLE hMap = ::OpenFileMappingW(FILE_MAP_READ, FALSE, SHARE_MAP_NAME);
    if (hMap == nullptr)
        return false;
    ::CloseHandle(hMap);
    return true;
}
