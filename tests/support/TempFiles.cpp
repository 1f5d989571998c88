/*
 * Builds paths under the user's temporary folder, creates folders there and removes them
 * recursively, and writes UTF-16 text files with a byte-order mark. RemoveTree walks depth first,
 * clears each file's attributes so read-only files can be deleted, and removes each folder once it
 * is empty.
 */
#include "TempFiles.h"

#include <cstdio>

std::wstring TempPath(LPCWSTR pszName)
{
    wchar_t szTemp[MAX_PATH] = L"";
    ::GetTempPathW(MAX_PATH, szTemp);
    // GetTempPathW returns the folder with a trailing backslash, so the name is appended directly.
    return std::wstring(szTemp) + pszName;
}

std::wstring TempFolder(LPCWSTR pszName)
{
    const std::wstring strFolder = TempPath(pszName);
    ::CreateDirectoryW(strFolder.c_str(), NULL);
    return strFolder;
}

void RemoveTree(const std::wstring& strFolder)
{
    WIN32_FIND_DATAW found = {};
    HANDLE hFind = ::FindFirstFileW((strFolder + L"\\*").c_str(), &found);
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::wstring strName = found.cFileName;
            // Skipping these keeps the recursion from walking back into this folder or its parent.
            if (strName == L"." || strName == L"..")
                continue;
            const std::wstring strPath = strFolder + L"\\" + strName;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(strPath);
            else
            {
                ::SetFileAttributesW(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(strPath.c_str());
            }
        } while (::FindNextFileW(hFind, &found));
        ::FindClose(hFind);
    }
    ::RemoveDirectoryW(strFolder.c_str());
}

bool WriteUnicodeFile(const std::wstring& strPath, const std::wstring& strText)
{
    FILE* pFile = _wfopen(strPath.c_str(), L"wb");
    if (pFile == NULL)
        return false;
    const wchar_t bom = 0xFEFF;
    // The mark is written as one wchar_t in the machine's byte order, which lands as FF FE on
    // little-endian Windows.
    bool bWritten = std::fwrite(&bom, sizeof(bom), 1, pFile) == 1;
    bWritten = bWritten && std::fwrite(strText.data(), sizeof(wchar_t), strText.size(), pFile) == strText.size();
    // The file is closed even after a failed write, and an error on closing also counts as
    // failure.
    return std::fclose(pFile) == 0 && bWritten;
}
