/*
 * Passes one SHARE_DATA record through a named block backed by the paging file. PutShareData
 * creates the block, clears it and writes the record, and GetShareData copies the record back out.
 * The creating call keeps only the mapping handle in the SHARE_MAP, and that handle holds the
 * block alive. Each read or write opens the block by name and maps a view for its one copy.
 * CloseShareMemory must run before the next PutShareData, because creating a block whose name is
 * already taken is refused.
 */
#include "ShareMemory.h"

#include "ClassLibCore.h"

#include <cstring>

SHARE_MAP g_hShareMap;

namespace
{
// Every failure is negative, so callers can test with < 0, as PutShareData does.
enum { SHARE_OK = 0, SHARE_NO_RECORD = -1, SHARE_NO_BLOCK = -2, SHARE_NO_VIEW = -4 };

// Opens the existing block by name, maps it and runs the copy; the handle opened here is closed again.
template <class Copy>
int WithOpenedView(Copy copy)
{
    // The block is opened by name rather than through pMap->hMap, so the copy needs only that some
    // handle still keeps the block alive; TRUE makes this handle inheritable.
    HANDLE hMap = ::OpenFileMappingW(FILE_MAP_ALL_ACCESS, TRUE, SHARE_MAP_NAME);
    if (hMap == nullptr)
        return SHARE_NO_BLOCK;
    // Offsets and size of 0 map the whole block, SHARE_MAP_SIZE bytes as created.
    void* pView = ::MapViewOfFile(hMap, FILE_MAP_ALL_ACCESS, 0, 0, 0);
    if (pView == nullptr)
    {
        ::CloseHandle(hMap);
        return SHARE_NO_VIEW;
    }
    copy(pView);
    ::UnmapViewOfFile(pView);
    ::CloseHandle(hMap);
    return SHARE_OK;
}
}  // namespace

SHARE_MAP* InitShareMap(SHARE_MAP* pMap)
{
    *pMap = SHARE_MAP();
    return pMap;
}

int CreateShareMemory(SHARE_MAP* pMap)
{
    // INVALID_HANDLE_VALUE backs the block with the paging file; the high size word is 0, so the
    // size must fit in 32 bits.
    HANDLE hMap = ::CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, SHARE_MAP_SIZE, SHARE_MAP_NAME);
    if (hMap == nullptr || hMap == INVALID_HANDLE_VALUE)
        return SHARE_NO_BLOCK;
    // A taken name still yields a handle to the existing block, and closing it leaves that block
    // to its owner.
    if (::GetLastError() == ERROR_ALREADY_EXISTS)
    {
        ::CloseHandle(hMap);
        return SHARE_NO_BLOCK;
    }
    pMap->hMap = hMap;
    // hMap is stored before mapping, so CloseShareMemory can still release it when this returns
    // -4.
    pMap->pView = ::MapViewOfFile(hMap, FILE_MAP_ALL_ACCESS, 0, 0, 0);
    if (pMap->pView == nullptr)
        return SHARE_NO_VIEW;
    SHARE_DATA cleared;
    InitShareData(&cleared);
    // This needs SHARE_MAP_SIZE to be at least sizeof(SHARE_DATA).
    std::memcpy(pMap->pView, &cleared, sizeof(SHARE_DATA));
    ::UnmapViewOfFile(pMap->pView);
    pMap->pView = nullptr;
    return SHARE_OK;
}

int ReadShareMemory(SHARE_MAP*, SHARE_DATA* pData)
{
    return WithOpenedView([pData](void* pView) { std::memcpy(pData, pView, sizeof(SHARE_DATA)); });
}

int WriteShareMemory(SHARE_MAP*, SHARE_DATA* pData)
{
    return WithOpenedView([pData](void* pView) { std::memcpy(pView, pData, sizeof(SHARE_DATA)); });
}

void CloseShareMemory(SHARE_MAP* pMap)
{
    // A map that was never created, or was already closed, has a null handle and is left alone.
    if (pMap->hMap == nullptr)
        return;
    ::CloseHandle(pMap->hMap);
    InitShareMap(pMap);
}

int PutShareData(SHARE_MAP* pMap, SHARE_DATA* pData)
{
    if (pData == nullptr)
        return SHARE_NO_RECORD;
    // Both -2 and -4 from creation are reported as -2.
    if (CreateShareMemory(pMap) < 0)
    {
        AfxMessageBox(L"create share memory failed!", MB_OK);
        return SHARE_NO_BLOCK;
    }
    return WriteShareMemory(pMap, pData);
}

int GetShareData(SHARE_MAP* pMap, SHARE_DATA* pData)
{
    if (pData == nullptr)
        return SHARE_NO_RECORD;
    return ReadShareMemory(pMap, pData);
}
