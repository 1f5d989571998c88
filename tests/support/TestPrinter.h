#pragma once
// The PostScript test printer on FILE: that scripts/wineprefix.sh registers, as the print dialog names it.
#include <windows.h>

#include <string>

extern const wchar_t TEST_PRINTER[];

// The printer's driver, device and port names with strOutput as the port, in a DEVNAMES block the caller
// hands to a PRINTDLG (which frees it).
HGLOBAL TestPrinterDevNames(const std::wstring& strOutput);
