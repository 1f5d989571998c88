/*
 * Finds the folder of the running executable and copies files from it into another folder, keeping
 * their relative paths. CopyProgram copies the main executable and each DLL found there through
 * CopyShippedFile.
 */
#include "ShippedFiles.h"

std::wstring ShippedFolder()
{
    wchar_t szPath[MAX_PATH] = L"";
    const DWORD nLength = ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    // A path that fills the whole buffer may be truncated, so it is treated as empty; rfind then
    // gives npos and substr returns an empty folder.
    const std::wstring strPath(szPath, nLength < MAX_PATH ? nLength : 0);
    return strPath.substr(0, strPath.rfind(L'\\'));
}

bool CopyShippedFile(const std::wstring& strRelativePath, const std::wstring& strProgramFolder)
{
    const std::wstring strTarget = strProgramFolder + L"\\" + strRelativePath;
    const size_t nSlash = strTarget.rfind(L'\\');
    ::CreateDirectoryW(strTarget.substr(0, nSlash).c_str(), nullptr);
    return ::CopyFileW((ShippedFolder() + L"\\" + strRelativePath).c_str(), strTarget.c_str(), FALSE) != FALSE;
}

bool CopyProgram(const std::wstring& strProgramFolder)
{
    bool bCopied = CopyShippedFile(L"Sorvane.exe", strProgramFolder);
    WIN32_FIND_DATAW found = {};
    HANDLE hFind = ::FindFirstFileW((ShippedFolder() + L"\\*.dll").c_str(), &found);
    // Finding no DLL fails the whole copy, even when the executable was copied.
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    do
        bCopied = CopyShippedFile(found.cFileName, strProgramFolder) && bCopied;
    while (::FindNextFileW(hFind, &found));
    ::FindClose(hFind);
    return bCopied;
}
