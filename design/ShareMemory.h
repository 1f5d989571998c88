#pragma once
// The named shared block through which the program hands a job to the converter program.
// Results: 0 success, -1 no record given, -2 the block was not created or opened, -4 no view of it.
#include "SHARE_DATA.h"

#include <windows.h>

struct SHARE_MAP
{
    void* pView = nullptr;     // set while a view is mapped
    HANDLE hMap = nullptr;     // the mapping this program created; keeps the block alive
};

extern SHARE_MAP g_hShareMap;

SHARE_MAP* InitShareMap(SHARE_MAP* pMap);
// Creates the block with a cleared record. A block that already exists belongs to someone else (another job
// or a foreign program) and is refused with -2, the handle closed.
int CreateShareMemory(SHARE_MAP* pMap);
// Copy the 4040 bytes of the record out of or into the block, opened by name for this call only.
int ReadShareMemory(SHARE_MAP* pMap, SHARE_DATA* pData);
int WriteShareMemory(SHARE_MAP* pMap, SHARE_DATA* pData);
// Closes the created block and clears the handle record.
void CloseShareMemory(SHARE_MAP* pMap);
// Creates the block and writes the record; a block that cannot be created is reported ("create share memory
// failed!") and gives -2.
int PutShareData(SHARE_MAP* pMap, SHARE_DATA* pData);
int GetShareData(SHARE_MAP* pMap, SHARE_DATA* pData);
