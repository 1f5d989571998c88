#include "CAtomicFile.h"

namespace
{
const wchar_t TEMP_SUFFIX[] = L".libora-tmp";
}

int CAtomicFile::s_nFault = CAtomicFile::FAULT_NONE;

bool CAtomicFile::Write(const CString& strPath, const std::vector<BYTE>& bytes)
{
    const int nFault = s_nFault;
    s_nFault = FAULT_NONE;
    const CString strTemp = strPath + TEMP_SUFFIX;
    if (!WriteTemporary(strTemp, bytes, nFault))
    {
        DeleteFileW(strTemp);
        return false;
    }
    if (nFault == FAULT_STOP_BEFORE_RENAME)
        TerminateProcess(GetCurrentProcess(), STOPPED_EXIT_CODE);
    if (!MoveFileExW(strTemp, strPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    {
        DeleteFileW(strTemp);
        return false;
    }
    return true;
}

bool CAtomicFile::WriteTemporary(const CString& strTemp, const std::vector<BYTE>& bytes, int nFault)
{
    HANDLE hFile = CreateFileW(strTemp, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const DWORD nToWrite = nFault == FAULT_FAIL_WRITE ? DWORD(bytes.size() / 2) : DWORD(bytes.size());
    DWORD nWritten = 0;
    bool bOk = bytes.size() <= MAXDWORD && WriteFile(hFile, bytes.data(), nToWrite, &nWritten, nullptr) &&
               nWritten == nToWrite && nFault != FAULT_FAIL_WRITE && FlushFileBuffers(hFile);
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
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFileW(strFolder + L"\\" + found.cFileName);
    } while (FindNextFileW(hFind, &found));
    FindClose(hFind);
}
