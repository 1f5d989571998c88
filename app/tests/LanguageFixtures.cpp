/*
 * Test helpers that copy an RCDATA fixture built into the test program to a file, find the running
 * program's folder, and make the profile API drop its cached copy of a file. WriteFixture ends
 * with FlushProfile, so later profile reads see the bytes just written.
 */
#include "LanguageFixtures.h"

BOOL WriteFixture(UINT nFixture, LPCWSTR pszPath)
{
    HRSRC hResource = ::FindResourceW(NULL, MAKEINTRESOURCEW(nFixture), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (hResource == NULL)
        return FALSE;
    const void* pData = ::LockResource(::LoadResource(NULL, hResource));
    const DWORD nSize = ::SizeofResource(NULL, hResource);
    HANDLE hFile = ::CreateFileW(pszPath, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return FALSE;
    DWORD nWritten = 0;
    const BOOL bWritten = ::WriteFile(hFile, pData, nSize, &nWritten, NULL) && nWritten == nSize;
    ::CloseHandle(hFile);
    // Flushed whether or not the write succeeded, so no cached copy of the old file is left
    // behind.
    FlushProfile(pszPath);
    return bWritten;
}

CString ProgramFolder()
{
    wchar_t szPath[MAX_PATH] = L"";
    ::GetModuleFileNameW(NULL, szPath, MAX_PATH);
    CString strPath(szPath);
    return strPath.Left(strPath.ReverseFind(L'\\'));
}

void FlushProfile(LPCWSTR pszPath)
{
    ::WritePrivateProfileStringW(NULL, NULL, NULL, pszPath);
}
