/*
 * Writes a save into a fresh folder beside the target and then moves the finished file over the
 * target. The constructor resolves the full path and makes the folder. Callers write to TempPath,
 * and Commit renames the temporary file onto the target. The destructor then deletes the folder
 * and anything left in it, so an uncommitted file never survives.
 */
#include "CSafeSave.h"

#include <windows.h>

namespace
{
const int MAX_FOLDER_TRIES = 100;

// A size of 0 comes back both for a missing file and for an empty one; only dwAttributes tells
// them apart.
ULONGLONG FileSize(const CString& strPath, DWORD& dwAttributes)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!::GetFileAttributesExW(strPath, GetFileExInfoStandard, &data))
    {
        dwAttributes = INVALID_FILE_ATTRIBUTES;
        return 0;
    }
    dwAttributes = data.dwFileAttributes;
    return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}
}  // namespace

CSafeSave::CSafeSave(const CString& strTarget)
{
    wchar_t szFull[MAX_PATH * 4];
    LPWSTR pszName = nullptr;
    const DWORD nLength = ::GetFullPathNameW(strTarget, _countof(szFull), szFull, &pszName);
    // A path that ends in a separator has no file part and leaves the object not ready. A result
    // at or above the buffer size means the buffer was too small.
    if (nLength == 0 || nLength >= _countof(szFull) || pszName == nullptr || *pszName == 0)
        return;
    m_strTarget = szFull;
    // pszName points into szFull, so writing a zero there turns szFull into the folder, trailing
    // separator included.
    const CString strName = pszName;
    *pszName = 0;
    if (MakeTempFolder(szFull))
        m_strTempFile = m_strTempFolder + strName;
}

CSafeSave::~CSafeSave()
{
    RemoveTempFolder();
}

bool CSafeSave::MakeTempFolder(const CString& strFolder)
{
    const DWORD dwSeed = ::GetTickCount() ^ (::GetCurrentProcessId() << 16);
    for (int i = 0; i < MAX_FOLDER_TRIES; ++i)
    {
        CString strCandidate;
        strCandidate.Format(L"%s~save%08lx\\", static_cast<LPCWSTR>(strFolder), static_cast<unsigned long>(dwSeed + i));
        if (::CreateDirectoryW(strCandidate, nullptr))
        {
            m_strTempFolder = strCandidate;
            return true;
        }
        // Only a name clash moves on to the next number; any other error ends the attempt.
        if (::GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return false;
}

void CSafeSave::RemoveTempFolder()
{
    if (m_strTempFolder.IsEmpty())
        return;
    // The folder is ours alone: whatever a writer left in it goes.
    WIN32_FIND_DATAW found = {};
    HANDLE hFind = ::FindFirstFileW(m_strTempFolder + L"*", &found);
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            {
                // Read-only files are made normal first, because DeleteFileW refuses to delete
                // them.
                const CString strFile = m_strTempFolder + found.cFileName;
                ::SetFileAttributesW(strFile, FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(strFile);
            }
        } while (::FindNextFileW(hFind, &found));
        ::FindClose(hFind);
    }
    ::RemoveDirectoryW(m_strTempFolder);
    // Emptying the name makes a second call do nothing.
    m_strTempFolder.Empty();
}

bool CSafeSave::Commit()
{
    if (!IsReady())
        return false;
    DWORD dwTempAttributes = 0;
    if (FileSize(m_strTempFile, dwTempAttributes) == 0 || (dwTempAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    DWORD dwTargetAttributes = 0;
    FileSize(m_strTarget, dwTargetAttributes);
    // INVALID_FILE_ATTRIBUTES has every bit set, so a missing target must be ruled out before the
    // bits are tested. A missing target is allowed.
    if (dwTargetAttributes != INVALID_FILE_ATTRIBUTES &&
        (dwTargetAttributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;
    // The temporary folder sits inside the target's folder, so the move is a rename on one volume.
    // With write-through, the call returns only after the move is flushed.
    return ::MoveFileExW(m_strTempFile, m_strTarget, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
}
