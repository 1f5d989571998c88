#pragma once
// Replaces a file whole or not at all: the bytes go to a temporary file beside it, are flushed to the disk
// and then renamed over the old file, so a crash or a full disk leaves the old file as it was.
#include "ClassLibCore.h"

#include <vector>

class CAtomicFile
{
public:
    enum Fault
    {
        FAULT_NONE = 0,
        FAULT_STOP_BEFORE_RENAME = 1,  // the process ends between the flushed temporary file and the rename
        FAULT_FAIL_WRITE = 2           // the write breaks off after half the bytes
    };
    // Exit code of a process stopped by FAULT_STOP_BEFORE_RENAME.
    static const UINT STOPPED_EXIT_CODE = 75;

    static bool Write(const CString& strPath, const std::vector<BYTE>& bytes);
    // Removes the temporary files that interrupted writes left in the folder.
    static void RemoveLeftovers(const CString& strFolder);
    // Arms a fault for the next write only.
    static void InjectFault(int nFault) { s_nFault = nFault; }

private:
    static bool WriteTemporary(const CString& strTemp, const std::vector<BYTE>& bytes, int nFault);

    static int s_nFault;
};
