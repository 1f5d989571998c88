/*
 * Builds the paths of the store's files from the program folder and makes sure their folders
 * exist. The program folder comes from StoreSeams when it gives one, otherwise from the folder of
 * the module holding this code. Each folder handed out is cleaned of interrupted-write leftovers
 * once per process, tracked in a set that is emptied whenever StoreSeams reports a fresh program
 * folder.
 */
#include "CStorePaths.h"

#include "CAtomicFile.h"
#include "StoreSeams.h"

#include <iterator>
#include <set>
#include <string>

namespace
{
std::set<std::wstring> g_cleanedFolders;

const wchar_t* const THREAD_LIBRARY_FOLDERS[] = {L"\\Palette", L"\\Thread"};
const wchar_t THREAD_LIBRARY_NAME[] = L"\\Colorways.tdl";

bool SameFolder(const CString& a, const CString& b)
{
    return CompareStringOrdinal(a, a.GetLength(), b, b.GetLength(), TRUE) == CSTR_EQUAL;
}
}  // namespace

bool CStorePaths::StoreFile(LPCWSTR pszFileName, bool bCreate, CString& strPath)
{
    const CString strFolder = ProgramFolder() + L"\\Store";
    strPath = strFolder + L"\\" + pszFileName;
    // strPath is filled even when the folder cannot be made, and cleaning also runs without
    // bCreate, so a caller that only reads still gets a path.
    if (bCreate && !EnsureFolder(strFolder))
        return false;
    CleanOnce(strFolder);
    return true;
}

bool CStorePaths::ThreadLibraryFile(LPCWSTR pszFolder, CString& strPath)
{
    const CString strFolder = FullFolderPath(pszFolder);
    for (LPCWSTR pszAllowed : THREAD_LIBRARY_FOLDERS)
    {
        const CString strAllowed = ProgramFolder() + pszAllowed;
        // The requested folder is compared with each allowed one as full paths, ordinal and
        // case-insensitive; an empty result from FullFolderPath matches none.
        if (!strFolder.IsEmpty() && SameFolder(strFolder, strAllowed))
        {
            if (!EnsureFolder(strAllowed))
                return false;
            CleanOnce(strAllowed);
            strPath = strAllowed + THREAD_LIBRARY_NAME;
            return true;
        }
    }
    return false;
}

CString CStorePaths::ProgramFolder()
{
    bool bFresh = false;
    const CString strFolder = StoreSeams::ProgramFolder(bFresh);
    if (bFresh)
        g_cleanedFolders.clear();
    return strFolder.IsEmpty() ? ModuleFolder() : strFolder;
}

CString CStorePaths::ModuleFolder()
{
    HMODULE hModule = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&CStorePaths::ModuleFolder), &hModule);
    wchar_t szPath[MAX_PATH * 4] = {};
    const DWORD nLength = GetModuleFileNameW(hModule, szPath, DWORD(std::size(szPath)));
    CString strPath(szPath, int(nLength));
    return strPath.Left(strPath.ReverseFind(L'\\'));
}

CString CStorePaths::FullFolderPath(LPCWSTR pszFolder)
{
    if (pszFolder == nullptr || *pszFolder == 0)
        return CString();
    wchar_t szFull[MAX_PATH * 4] = {};
    const DWORD nLength = GetFullPathNameW(pszFolder, DWORD(std::size(szFull)), szFull, nullptr);
    if (nLength == 0 || nLength >= std::size(szFull))
        return CString();
    CString strFull(szFull, int(nLength));
    while (strFull.GetLength() > 3 && strFull[strFull.GetLength() - 1] == L'\\')
        strFull = strFull.Left(strFull.GetLength() - 1);
    return strFull;
}

bool CStorePaths::EnsureFolder(const CString& strFolder)
{
    // CreateDirectoryW fails when the folder already exists, so the attribute check accepts an
    // existing directory and refuses a file of that name.
    if (CreateDirectoryW(strFolder, nullptr))
        return true;
    const DWORD nAttributes = GetFileAttributesW(strFolder);
    return nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

void CStorePaths::CleanOnce(const CString& strFolder)
{
    // insert reports true only the first time a path string is seen, so leftovers are removed once
    // per folder until the set is cleared.
    if (g_cleanedFolders.insert(std::wstring(strFolder.GetString())).second)
        CAtomicFile::RemoveLeftovers(strFolder);
}
