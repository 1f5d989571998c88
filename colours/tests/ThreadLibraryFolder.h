#pragma once
// A program folder of its own for the colour windows' tests and benchmark: the store points at it while the object
// lives, and its thread library is filled through the library's own calls.
#include "CScratchFolder.h"
#include "GLOBE_PARA.h"
#include "THREAD_PARA.h"

class CThreadLibraryFolder
{
public:
    CThreadLibraryFolder();
    ~CThreadLibraryFolder();
    CThreadLibraryFolder(const CThreadLibraryFolder&) = delete;
    CThreadLibraryFolder& operator=(const CThreadLibraryFolder&) = delete;

    // The settings whose thread folder is this folder's.
    GLOBE_PARA& Settings() { return m_settings; }
    CString LibraryFile() const;
    CString ThreadFolder() const;

    bool AddColorway(LPCWSTR pszName);
    // nCount threads with the codes from nFirstCode on, each coloured by its code (ColorOfCode).
    bool AddThreads(LPCWSTR pszColorway, int nFirstCode, int nCount);
    bool DeleteThread(LPCWSTR pszColorway, long nNumber);
    // A record addressing the colourway, as the window's calls do.
    THREAD_PARA Record(LPCWSTR pszColorway) const;
    static COLORREF ColorOfCode(int nCode);

private:
    CScratchFolder m_folder;
    GLOBE_PARA m_settings;
};
