/*
 * Builds a scratch program folder with a Thread subfolder and points two things at it: the
 * settings handed to the window, and the Libora test hook. It then fills the library through the
 * library's export functions. Record builds the THREAD_PARA those functions take, with its group
 * found by colourway name, and AddThreads and DeleteThread both start from it. The destructor
 * clears the read-only attribute a test may set on the library file and unhooks the program
 * folder.
 */
#include "ThreadLibraryFolder.h"

#include "LiboraTest.h"

#include <cwchar>

CThreadLibraryFolder::CThreadLibraryFolder() : m_folder(L"sorvane-colours")
{
    m_folder.AddFolder(L"Thread");
    m_settings.strProgramFolder = m_folder.Path();
    // The settings' thread folder ends in a backslash, while ThreadFolder() returns the path
    // without one; callers join paths with "\\" themselves.
    m_settings.strThreadFolder = ThreadFolder() + L"\\";
    LiboraTest_SetProgramFolder(m_folder.Path());
}

CThreadLibraryFolder::~CThreadLibraryFolder()
{
    ::SetFileAttributesW(LibraryFile(), FILE_ATTRIBUTE_NORMAL);
    LiboraTest_SetProgramFolder(NULL);
}

CString CThreadLibraryFolder::ThreadFolder() const
{
    return m_folder.PathOf(L"Thread");
}

CString CThreadLibraryFolder::LibraryFile() const
{
    return ThreadFolder() + L"\\Colorways.tdl";
}

THREAD_PARA CThreadLibraryFolder::Record(LPCWSTR pszColorway) const
{
    THREAD_PARA thread;
    InitThreadPara(&thread);
    // Copies at most PATH_LENGTH - 1 characters into the record that InitThreadPara prepared; the
    // colourway name below is copied the same way.
    wcsncpy(thread.szPath, m_settings.strThreadFolder, THREAD_PARA::PATH_LENGTH - 1);
    wcsncpy(thread.szColorway, pszColorway, THREAD_PARA::COLORWAY_LENGTH - 1);
    thread.nGroup = FindThreadGroupbyName_Export(&thread);
    return thread;
}

bool CThreadLibraryFolder::AddColorway(LPCWSTR pszName)
{
    return AddThreadGroup_Export(ThreadFolder(), pszName) > 0;
}

COLORREF CThreadLibraryFolder::ColorOfCode(int nCode)
{
    // Gives each code its own test colour; for example 5001 gives red 5001 % 256 = 137, green
    // (5001 / 256) % 256 = 19 and blue 128.
    return RGB(nCode % 256, (nCode / 256) % 256, 128);
}

bool CThreadLibraryFolder::AddThreads(LPCWSTR pszColorway, int nFirstCode, int nCount)
{
    THREAD_PARA thread = Record(pszColorway);
    // Stores the codes nFirstCode to nFirstCode + nCount - 1, one call each; on the first failure
    // it returns false and keeps the threads already stored.
    for (int nCode = nFirstCode; nCode < nFirstCode + nCount; ++nCode)
    {
        thread.nCode = nCode;
        wcscpy(thread.szType, L"Rayon");
        thread.dThickness = 0.4;
        const COLORREF crColor = ColorOfCode(nCode);
        thread.nRed = GetRValue(crColor);
        thread.nGreen = GetGValue(crColor);
        thread.nBlue = GetBValue(crColor);
        thread.nFlag = 1;
        if (AddThreadToFile_Export(&thread) <= 0)
            return false;
    }
    return true;
}

bool CThreadLibraryFolder::DeleteThread(LPCWSTR pszColorway, long nNumber)
{
    THREAD_PARA thread = Record(pszColorway);
    // nNumber is the thread's number within the colourway, not its code; the gaps test deletes
    // number 3 and then sees 1, 2, 4.
    return DelThreadData_Export(&thread, nNumber) != 0;
}
