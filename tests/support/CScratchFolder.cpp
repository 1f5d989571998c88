/*
 * Names the folder from the prefix, the process id and a running count. It clears any old tree of
 * that name, creates the folder, and removes the tree again at destruction.
 */
#include "CScratchFolder.h"

#include "TempFiles.h"

CScratchFolder::CScratchFolder(LPCTSTR pszPrefix, LPCTSTR pszParent)
{
    // The count is shared by all instances in the process: prefix "x" in process 4120 gives
    // "x4120_1", then "x4120_2".
    static int s_nFolders = 0;
    CString strName;
    strName.Format(_T("%s%lu_%d"), pszPrefix, ::GetCurrentProcessId(), ++s_nFolders);
    m_strPath = pszParent != nullptr ? CString(pszParent) + _T("\\") + strName : CString(TempPath(strName).c_str());
    RemoveTree(m_strPath.GetString());  // a leftover of an earlier run with the same process id
    ::CreateDirectoryW(m_strPath, NULL);
}

CScratchFolder::~CScratchFolder()
{
    RemoveTree(m_strPath.GetString());
}

CString CScratchFolder::PathOf(LPCTSTR pszName) const
{
    return m_strPath + _T("\\") + pszName;
}

CString CScratchFolder::Write(LPCTSTR pszName, const std::vector<BYTE>& bytes)
{
    const CString strPath = PathOf(pszName);
    // CREATE_ALWAYS truncates an existing file before the bytes are written.
    HANDLE hFile = ::CreateFileW(strPath, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    DWORD dwWritten = 0;
    ::WriteFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &dwWritten, NULL);
    ::CloseHandle(hFile);
    return strPath;
}

CString CScratchFolder::AddFolder(LPCTSTR pszName)
{
    const CString strPath = PathOf(pszName);
    ::CreateDirectoryW(strPath, NULL);
    return strPath;
}
