/*
 * Gathers process-wide helpers of the core layer: block allocation that throws instead of
 * returning NULL, the choice of module that resources are loaded from, a replaceable message box,
 * and extraction of one field from a separator-delimited string. The resource handle and the
 * message-box handler are file-level globals with no locking, and setting either changes every
 * later lookup or message box in the process.
 */
#include "AfxCore.h"
#include "AfxStringSource.h"
#include "CMemoryException.h"
#include "CString.h"
#include <cstdlib>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace
{
HINSTANCE g_hResource = NULL;
AFX_MESSAGEBOX_HANDLER g_pfnMessageBox = NULL;

// The caption of a fallback message box: the program's file name without its folder and extension.
CString ProgramTitle()
{
    WCHAR szPath[MAX_PATH] = L"";
    GetModuleFileNameW(NULL, szPath, MAX_PATH);
    CString strTitle(szPath);
    strTitle = strTitle.Mid(strTitle.ReverseFind(L'\\') + 1);
    int nDot = strTitle.ReverseFind(L'.');
    return nDot > 0 ? strTitle.Left(nDot) : strTitle;
}
}  // namespace

void* AFXAPI AfxAllocBlock(size_t nBytes)
{
    // A zero-byte request is raised to one byte, so a NULL result can only mean that memory ran
    // out.
    void* p = malloc(nBytes ? nBytes : 1);
    if (p == NULL)
        AfxThrowMemoryException();
    return p;
}

void AFXAPI AfxFreeBlock(void* pBlock)
{
    free(pBlock);
}

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    return GetModuleHandleW(NULL);
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    // Until AfxSetResourceHandle is given a module, or after it is given NULL, resources come from
    // the executable.
    return g_hResource ? g_hResource : AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    g_hResource = hInstResource;
}

HINSTANCE AFXAPI AfxGetClassLibHandle()
{
    // __ImageBase is the linker's symbol for the base of the module this code is linked into, so
    // this is the class library's own module and not the executable.
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType)
{
    // The application's resources are searched before the library's, so an application resource
    // with the same name and type wins; NULL when neither module has it.
    const HINSTANCE candidates[] = {AfxGetResourceHandle(), AfxGetClassLibHandle()};
    for (HINSTANCE hModule : candidates)
        if (FindResourceW(hModule, lpszName, lpszType) != NULL)
            return hModule;
    return NULL;
}

AFX_MESSAGEBOX_HANDLER AFXAPI AfxSetMessageBoxHandler(AFX_MESSAGEBOX_HANDLER pfnHandler)
{
    AFX_MESSAGEBOX_HANDLER pfnPrevious = g_pfnMessageBox;
    g_pfnMessageBox = pfnHandler;
    return pfnPrevious;
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    // An installed handler replaces the system box entirely, and nIDHelp reaches only the handler.
    if (g_pfnMessageBox != NULL)
        return g_pfnMessageBox(lpszText, nType, nIDHelp);
    return MessageBoxW(GetActiveWindow(), lpszText, ProgramTitle(), nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString strPrompt;
    AfxLoadString(nIDPrompt, strPrompt);
    // An nIDHelp of -1 makes the prompt's own string ID the help ID.
    return AfxMessageBox(strPrompt, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}

BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int nIndex, TCHAR chSep)
{
    rString.Empty();
    if (lpszFullString == NULL || nIndex < 0)
        return FALSE;
    // Each pass skips past one separator. With "a|b|c", index 2 and '|', the two passes land on
    // "c", which is returned. Index 3 finds no separator on its third pass and returns FALSE,
    // leaving rString empty.
    for (; nIndex > 0; --nIndex)
    {
        lpszFullString = wcschr(lpszFullString, chSep);
        if (lpszFullString == NULL)
            return FALSE;
        ++lpszFullString;
    }
    LPCTSTR pEnd = wcschr(lpszFullString, chSep);
    int nLength = pEnd ? int(pEnd - lpszFullString) : int(wcslen(lpszFullString));
    rString = CString(lpszFullString, nLength);
    return TRUE;
}
