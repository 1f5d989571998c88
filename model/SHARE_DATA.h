#pragma once
// The converter's job record in the named shared memory, the one declaration both programs build with.
// Two processes read it, so every field has a fixed width and a fixed offset; it holds no pointer, so a copy
// moves its 4040 bytes.
#include "ClassLibCore.h"

#include <cstddef>
#include <cstdint>

struct SHARE_DATA
{
    enum { PATH_LENGTH = 500, HEADER_WORDS = 7 };
    enum Status { STATUS_CONVERT = 0, STATUS_FINISHED = 1, STATUS_CONVERT_FOLDER = 2, STATUS_FOLDER_FINISHED = 3 };

    int32_t nStatus = STATUS_CONVERT;
    wchar_t szTempFolder[PATH_LENGTH] = {};    // program folder + "\Temporary\"
    wchar_t szFolder[PATH_LENGTH] = {};        // folder of the ".edd" file
    wchar_t szFileName[PATH_LENGTH] = {};      // its name with the extension
    wchar_t szParaFile[PATH_LENGTH] = {};      // "tmp.para"
    int32_t nHeader[HEADER_WORDS] = {};        // copied into a ".tst" header by a pattern writer
    int32_t nExtraLength = 0;                  // bytes of the writer's extra block
    // Was the writer's own 32-bit address of that block; an address in another process means nothing, so
    // the program clears it and never reads it.
    int32_t nExtraAddress = 0;
};
static_assert(sizeof(wchar_t) == 2, "the paths are UTF-16");
static_assert(sizeof(SHARE_DATA) == 4040, "SHARE_DATA keeps the converter's size");
static_assert(offsetof(SHARE_DATA, nStatus) == 0 && offsetof(SHARE_DATA, szTempFolder) == 4 &&
                  offsetof(SHARE_DATA, szFolder) == 1004 && offsetof(SHARE_DATA, szFileName) == 2004 &&
                  offsetof(SHARE_DATA, szParaFile) == 3004,
              "SHARE_DATA keeps the converter's path offsets");
static_assert(offsetof(SHARE_DATA, nHeader) == 4004 && offsetof(SHARE_DATA, nHeader) + 5 * sizeof(int32_t) == 4024 &&
                  offsetof(SHARE_DATA, nExtraLength) == 4032 && offsetof(SHARE_DATA, nExtraAddress) == 4036,
              "SHARE_DATA keeps the converter's word offsets");

// The named block both programs open, and its size: the record and three bytes more.
const wchar_t SHARE_MAP_NAME[] = L"EddFileMappingObject";
const DWORD SHARE_MAP_SIZE = 4043;

// Status 0, the four paths and the nine words from the header on cleared.
SHARE_DATA* InitShareData(SHARE_DATA* pData);
