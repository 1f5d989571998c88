#pragma once
// The converter's job record in the named shared memory. Two processes read it, so every offset is fixed.
#include "ClassLibCore.h"

#include <cstddef>

struct SHARE_DATA
{
    enum { PATH_LENGTH = 500, HEADER_WORDS = 7 };
    enum Status { STATUS_CONVERT = 0, STATUS_FINISHED = 1, STATUS_CONVERT_FOLDER = 2, STATUS_FOLDER_FINISHED = 3 };

    int nStatus = STATUS_CONVERT;
    wchar_t szTempFolder[PATH_LENGTH] = {};
    wchar_t szFolder[PATH_LENGTH] = {};
    wchar_t szFileName[PATH_LENGTH] = {};
    wchar_t szParaFile[PATH_LENGTH] = {};
    int nHeader[HEADER_WORDS] = {};   // copied into a ".tst" header by a pattern writer
    int nExtraLength = 0;             // bytes of the writer's extra block
    int nExtraAddress = 0;            // the writer's own 32-bit address; meaningless to the other process
};
static_assert(sizeof(SHARE_DATA) == 4040 && offsetof(SHARE_DATA, szFileName) == 2004 &&
                  offsetof(SHARE_DATA, nHeader) == 4004 && offsetof(SHARE_DATA, nExtraAddress) == 4036,
              "SHARE_DATA keeps the converter's layout");

// Status 0, the four paths and the nine words from the header on cleared.
SHARE_DATA* InitShareData(SHARE_DATA* pData);
