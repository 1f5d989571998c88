/*
 * Each instance creates a new folder under the temporary path and keeps the paths of the files and
 * subfolders written into it. The destructor deletes the files first, then the subfolders, then
 * the folder itself, because a folder can only be removed once it is empty.
 */
#include "CSampleFolder.h"

CSampleFolder::CSampleFolder()
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    static int s_nFolders = 0;
    // The process id and a counter shared by every instance give each folder its own name, so
    // instances in one run and test processes running side by side never share a folder.
    m_strPath.Format(_T("%s花样预览%lu_%d"), szTemp, ::GetCurrentProcessId(), ++s_nFolders);
    ::CreateDirectoryW(m_strPath, nullptr);
}

CSampleFolder::~CSampleFolder()
{
    for (const CString& strFile : m_files)
        ::DeleteFileW(strFile);
    for (const CString& strFolder : m_folders)
        ::RemoveDirectoryW(strFolder);
    ::RemoveDirectoryW(m_strPath);
}

CString CSampleFolder::PathOf(LPCTSTR pszName) const
{
    return m_strPath + _T("\\") + pszName;
}

CString CSampleFolder::Write(LPCTSTR pszName, const std::vector<BYTE>& bytes)
{
    const CString strPath = PathOf(pszName);
    HANDLE hFile = ::CreateFileW(strPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD dwWritten = 0;
    ::WriteFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &dwWritten, nullptr);
    ::CloseHandle(hFile);
    m_files.push_back(strPath);
    return strPath;
}

CString CSampleFolder::AddFolder(LPCTSTR pszName)
{
    const CString strPath = PathOf(pszName);
    ::CreateDirectoryW(strPath, nullptr);
    // Inserting at the front makes the destructor remove the newest folder first, so a nested
    // folder is removed before its parent.
    m_folders.insert(m_folders.begin(), strPath);
    return strPath;
}
