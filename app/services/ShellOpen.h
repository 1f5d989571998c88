#pragma once
// Every document and web address the program hands to the shell (manual, home page, download page) goes
// through ShellOpen, so that a test can put a recorder in place of the shell.
#include <windows.h>

// The shell's "open" of a file or address; pszDirectory may be NULL. The shell's result: above 32 on success.
typedef HINSTANCE (*PFN_SHELL_OPEN)(HWND hOwner, LPCWSTR pszFile, LPCWSTR pszDirectory, int nShowCmd);

HINSTANCE ShellOpen(HWND hOwner, LPCWSTR pszFile, LPCWSTR pszDirectory, int nShowCmd);
// Puts pfn in place of the shell (NULL: the shell again) and returns the one it replaces.
PFN_SHELL_OPEN SetShellOpen(PFN_SHELL_OPEN pfn);
