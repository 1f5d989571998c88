/*
 * Reads a file whole into memory, and writes one by writing a temporary copy and renaming it over
 * the target, through Win32 handles that each path closes.
 */
#include "CFileBytes.h"

#include <windows.h>

bool CFileBytes::Read(const std::wstring& strPath, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    // The MAX_READ cap (1 GiB) keeps the size within a DWORD for the single ReadFile call.
    bool bOk = ::GetFileSizeEx(hFile, &size) && static_cast<unsigned long long>(size.QuadPart) <= MAX_READ;
    if (bOk)
    {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD dwRead = 0;
        // An empty file reads as success with no bytes, without calling ReadFile.
        bOk = bytes.empty() || (::ReadFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &dwRead, nullptr) &&
                                dwRead == bytes.size());
    }
    ::CloseHandle(hFile);
    if (!bOk)
        bytes.clear();
    return bOk;
}

bool CFileBytes::WriteAll(const std::wstring& strPath, const std::vector<unsigned char>& bytes)
{
    HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD dwWritten = 0;
    bool bOk = bytes.empty() || (::WriteFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &dwWritten,
                                             nullptr) && dwWritten == bytes.size());
    // The flush is written first so it runs even after a failed write, and its result is combined
    // with the write's.
    bOk = ::FlushFileBuffers(hFile) && bOk;
    ::CloseHandle(hFile);
    return bOk;
}

bool CFileBytes::WriteReplacing(const std::wstring& strPath, const std::vector<unsigned char>& bytes)
{
    if (bytes.size() > MAX_READ)
        return false;
    const std::wstring strTemp = strPath + L".figora-tmp";
    // The rename runs only after a complete write, so a partial temporary never replaces the
    // target. When either step fails, the temporary is deleted, because CREATE_ALWAYS may already
    // have made it.
    if (WriteAll(strTemp, bytes) && ::MoveFileExW(strTemp.c_str(), strPath.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    ::DeleteFileW(strTemp.c_str());
    return false;
}
