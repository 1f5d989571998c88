/*
 * Gives each test a private program folder under the temp directory, points the library at it and
 * removes it afterwards. SetUp must run before any library call, because
 * LiboraTest_SetProgramFolder redirects where the library stores data. TearDown clears any
 * injected fault before deleting the tree, so the next test starts with normal behaviour. The
 * helpers list the files under the folder, build thread records and predictable byte runs, and
 * turn name lists into vectors.
 */
#include "StoreFolderTest.h"

#include <algorithm>

namespace
{
// Recurses into subfolders, building backslash-joined relative names; an unreadable or missing
// folder adds nothing, and the order is left to the caller.
void CollectFiles(const CString& strFolder, const std::wstring& prefix, std::vector<std::wstring>& files)
{
    WIN32_FIND_DATAW found;
    HANDLE hFind = FindFirstFileW(strFolder + L"\\*", &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do
    {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            CollectFiles(strFolder + L"\\" + name.c_str(), prefix + name + L"\\", files);
        else
            files.push_back(prefix + name);
    } while (FindNextFileW(hFind, &found));
    FindClose(hFind);
}
}  // namespace

void StoreFolderTest::SetUp()
{
    static int s_nNext = 0;
    wchar_t szTemp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, szTemp);
    // Process id plus a per-process counter keeps folders apart between processes and tests; for
    // example, the second test in process 1234 uses "libora-1234-2". Any leftover tree with that
    // name is removed first.
    m_strFolder.Format(L"%slibora-%lu-%d", szTemp, GetCurrentProcessId(), ++s_nNext);
    RemoveTree(m_strFolder);
    ASSERT_TRUE(CreateDirectoryW(m_strFolder, nullptr));
    LiboraTest_SetProgramFolder(m_strFolder);
}

void StoreFolderTest::TearDown()
{
    LiboraTest_InjectFault(LIBORA_TEST_NO_FAULT);
    RemoveTree(m_strFolder);
}

std::vector<std::wstring> StoreFolderTest::Files(LPCWSTR pszRelative) const
{
    std::vector<std::wstring> files;
    // An empty relative path lists the whole folder; sorting gives a stable order for comparisons.
    CollectFiles(*pszRelative ? Path(pszRelative) : m_strFolder, L"", files);
    std::sort(files.begin(), files.end());
    return files;
}

THREAD_PARA StoreFolderTest::ThreadRecord(LPCWSTR pszFolder, LPCWSTR pszColorway) const
{
    THREAD_PARA thread;
    InitThreadPara(&thread);
    // At most LENGTH - 1 characters are copied, so the last element of each array is never written
    // here.
    wcsncpy(thread.szPath, Path(pszFolder), THREAD_PARA::PATH_LENGTH - 1);
    wcsncpy(thread.szColorway, pszColorway, THREAD_PARA::COLORWAY_LENGTH - 1);
    return thread;
}

Bytes StoreFolderTest::SomeBytes(size_t nCount, BYTE bySeed)
{
    Bytes bytes(nCount);
    // The byte arithmetic wraps modulo 256; seed 42 gives 42, 49, 56 and so on.
    for (size_t i = 0; i < nCount; ++i)
        bytes[i] = BYTE(bySeed + i * 7);
    return bytes;
}

std::vector<std::wstring> StoreFolderTest::Names(const CStringList& names)
{
    std::vector<std::wstring> result;
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
        result.push_back(names.GetNext(pos).GetString());
    return result;
}

void StoreFolderTest::RemoveTree(const CString& strFolder)
{
    WIN32_FIND_DATAW found;
    HANDLE hFind = FindFirstFileW(strFolder + L"\\*", &found);
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            const CString strName = found.cFileName;
            if (strName == L"." || strName == L"..")
                continue;
            const CString strPath = strFolder + L"\\" + strName;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(strPath);
            else
            {
                // Clears read-only and other attributes so the delete can succeed; failures are
                // ignored, and the folder itself is removed last, once its children are gone.
                SetFileAttributesW(strPath, FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(strPath);
            }
        } while (FindNextFileW(hFind, &found));
        FindClose(hFind);
    }
    RemoveDirectoryW(strFolder);
}
