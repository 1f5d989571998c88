#pragma once
// Language files of the tests (UTF-16 LE with BOM, kept in fixtures/ and built into the test programs),
// and a menu and a dialog template of their own.
#include <windows.h>

#define IDR_FIXTURE_STRINGS 9101
#define IDR_FIXTURE_WIDE 9102
#define IDR_FIXTURE_FONT 9103
#define IDR_FIXTURE_MSGBOX 9104
#define IDR_TEST_MENU 9001
#define IDD_TEST_DIALOG 9002
#define IDC_TEST_EDIT 1001
#define IDC_TEST_LABEL 1002

#ifndef RC_INVOKED
#include "CString.h"

// Writes the fixture resource to the file; FALSE when either fails.
BOOL WriteFixture(UINT nFixture, LPCWSTR pszPath);
// The folder of the running test program, without a trailing backslash.
CString ProgramFolder();
// Forgets the profile functions' cached copy of a file that a test rewrote or removed.
void FlushProfile(LPCWSTR pszPath);
#endif
