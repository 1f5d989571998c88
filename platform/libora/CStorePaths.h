#pragma once
// Where the store keeps its files: the folder "Store" under the program folder (the folder of this DLL) and
// the thread libraries in the program's "Palette" and "Thread" folders. Names typed by users never reach a
// path; only fixed file names and numbers chosen by the store do.
#include "ClassLibCore.h"

class CStorePaths
{
public:
    // A file of the "Store" folder; bCreate makes the folder first (false when that fails). Leftovers of
    // interrupted writes there are removed at the first access.
    static bool StoreFile(LPCWSTR pszFileName, bool bCreate, CString& strPath);
    // The thread library of a folder, which must be the program's "Palette" or "Thread" folder (full path,
    // case-insensitive); the folder is created when missing.
    static bool ThreadLibraryFile(LPCWSTR pszFolder, CString& strPath);
    static CString ThreadFolder() { return ProgramFolder() + L"\\Thread"; }

    // The full path of a folder without trailing backslashes; empty for an empty or unusable name.
    static CString FullFolderPath(LPCWSTR pszFolder);

private:
    static CString ProgramFolder();
    static CString ModuleFolder();
    static bool EnsureFolder(const CString& strFolder);
    static void CleanOnce(const CString& strFolder);
};
