/*
 * Write refuses a read-only target, writes and flushes path + TEMP_SUFFIX, then renames that file
 * over the target with MoveFileExW; the temporary is deleted on each failure after the read-only
 * check. RemoveLeftovers finds such temporaries by their suffix.
 */
#include "CAtomicFile.h"

#include "StoreSeams.h"

namespace
{
const wchar_t TEMP_SUFFIX[] = L".libora-tmp";
}

bool CAtomicFile::Write(const CString& strPath, const std::vector<BYTE>& bytes)
{
    // A read-only file stays as it is: Windows refuses to replace one, and so does the store wherever it runs.
    const DWORD dwAttributes = GetFileAttributesW(strPath);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    const CString strTemp = strPath + TEMP_SUFFIX;
    if (!WriteTemporary(strTemp, bytes))
    {
        DeleteFileW(strTemp);
        return false;
    }
    StoreSeams::BeforeRename();
    // WRITE_THROUGH makes the call return only once the move has reached the disk.
    if (!MoveFileExW(strTemp, strPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        DeleteFileW(strTemp);
        return false;
    }
    return true;
}

bool CAtomicFile::WriteTemporary(const CString& strTemp, const std::vector<BYTE>& bytes)
{
    // CREATE_ALWAYS truncates a leftover temporary, and share mode 0 keeps others out while it is
    // written.
    HANDLE hFile = CreateFileW(strTemp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const DWORD nBytes = DWORD(bytes.size());
    const DWORD nToWrite = StoreSeams::BytesToWrite(nBytes);
    DWORD nWritten = 0;
    // Success needs every byte written, the buffers flushed and the handle closed; CloseHandle
    // runs even after a failure.
    bool bOk = bytes.size() <= MAXDWORD && WriteFile(hFile, bytes.data(), nToWrite, &nWritten, nullptr) &&
               nWritten == nBytes && FlushFileBuffers(hFile);
    if (!CloseHandle(hFile))
        bOk = false;
    return bOk;
}

void CAtomicFile::RemoveLeftovers(const CString& strFolder)
{
    WIN32_FIND_DATAW found;
    HANDLE hFind = FindFirstFileW(strFolder + L"\\*" + TEMP_SUFFIX, &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do
    {
        // Folders whose names end with the suffix are left alone, and a failed delete is ignored.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileW(strFolder + L"\\" + found.cFileName);
    } while (FindNextFileW(hFind, &found));
    FindClose(hFind);
}
