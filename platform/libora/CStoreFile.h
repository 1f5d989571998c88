#pragma once
// The frame of every store file: a tag, the format version, the file's kind, the payload written through the
// class library's archive, and a CRC-32 of everything before it. A file that fails any check is renamed aside
// with the suffix ".bad", so nothing is lost and the next write starts clean.
#include "CByteFile.h"

#include <vector>

class CStoreFile
{
public:
    enum Kind : DWORD
    {
        KIND_SYSTEM_OPTIONS = 1,
        KIND_TSF_OPTIONS = 2,
        KIND_PICTURE_OPTIONS = 3,
        KIND_VECTOR_OPTIONS = 4,
        KIND_PRINT_OPTIONS = 5,
        KIND_ACCELERATORS = 6,
        KIND_ITEM_LIBRARY = 7,
        KIND_FONT_INDEX = 8,
        KIND_THREAD_LIBRARY = 9
    };
    enum LoadResult
    {
        LOAD_OK,
        LOAD_MISSING,
        LOAD_DAMAGED
    };
    static const DWORD FORMAT_VERSION = 1;

    typedef CByteFile::ArchiveStep ArchiveStep;

    // Runs the loading step over the checked payload; the step must read the payload exactly.
    static LoadResult Load(const CString& strPath, Kind kind, const ArchiveStep& load);
    // Writes the frame around what the storing step archives, replacing the file atomically.
    static bool Save(const CString& strPath, Kind kind, const ArchiveStep& store);

private:
    static LoadResult ReadWhole(const CString& strPath, std::vector<BYTE>& bytes);
    static bool CheckFrame(const std::vector<BYTE>& bytes, Kind kind);
    static void SetAside(const CString& strPath);
};
