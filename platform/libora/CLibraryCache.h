#pragma once
// The last parsed library of each store file, so that reading a library item by item parses its file once: a
// kept library is given back while the file's size and write time are those it was read with, and dropped on
// every write of the file.
#include "CItemLibrary.h"

#include <memory>

class CLibraryCache
{
public:
    // Null when nothing is kept for the file or the file changed since.
    static std::shared_ptr<const CItemLibrary> Find(const CString& strPath);
    // Keeps the library just read from the file (a missing file is not kept).
    static void Keep(const CString& strPath, const CItemLibrary& library);
    static void Forget(const CString& strPath);
};
