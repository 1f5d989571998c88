#pragma once
// Replaces a file whole or not at all: the bytes go to a temporary file beside it, are flushed to the disk
// and then renamed over the old file, so a crash or a full disk leaves the old file as it was.
#include "ClassLibCore.h"

#include <vector>

class CAtomicFile
{
public:
    static bool Write(const CString& strPath, const std::vector<BYTE>& bytes);
    // Removes the temporary files that interrupted writes left in the folder.
    static void RemoveLeftovers(const CString& strFolder);

private:
    static bool WriteTemporary(const CString& strTemp, const std::vector<BYTE>& bytes);
};
