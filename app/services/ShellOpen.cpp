/*
 * Routes every shell open through g_pfnShellOpen, which starts as OpenThroughShell. SetShellOpen
 * swaps it and returns the previous function, so a test can put that one back.
 */
#include "ShellOpen.h"

#include <shellapi.h>

namespace
{
HINSTANCE OpenThroughShell(HWND hOwner, LPCWSTR pszFile, LPCWSTR pszDirectory, int nShowCmd)
{
    return ::ShellExecuteW(hOwner, L"open", pszFile, NULL, pszDirectory, nShowCmd);
}

PFN_SHELL_OPEN g_pfnShellOpen = OpenThroughShell;
}  // namespace

HINSTANCE ShellOpen(HWND hOwner, LPCWSTR pszFile, LPCWSTR pszDirectory, int nShowCmd)
{
    return g_pfnShellOpen(hOwner, pszFile, pszDirectory, nShowCmd);
}

PFN_SHELL_OPEN SetShellOpen(PFN_SHELL_OPEN pfn)
{
    PFN_SHELL_OPEN pfnBefore = g_pfnShellOpen;
    g_pfnShellOpen = pfn != NULL ? pfn : OpenThroughShell;
    return pfnBefore;
}
