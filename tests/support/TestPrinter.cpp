/*
 * Builds a DEVNAMES block in movable global memory that names the test printer's driver and device
 * and the given output port.
 */
#include "TestPrinter.h"

const wchar_t TEST_PRINTER[] = L"Sorvane Test Printer";

HGLOBAL TestPrinterDevNames(const std::wstring& strOutput)
{
    const std::wstring parts[3] = {L"WINSPOOL", TEST_PRINTER, strOutput};
    // Offsets count wchar_t units from the block's start: the 8-byte header is 4 units, so the
    // driver starts at 4, the device at 13 (after "WINSPOOL" and its terminator), and the output
    // at 34.
    size_t nChars = sizeof(DEVNAMES) / sizeof(wchar_t);
    WORD offsets[3];
    for (int i = 0; i < 3; i++)
    {
        offsets[i] = static_cast<WORD>(nChars);
        nChars += parts[i].size() + 1;
    }
    // GMEM_ZEROINIT leaves wDefault at zero and ends the block with zeros.
    HGLOBAL hNames = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nChars * sizeof(wchar_t));
    DEVNAMES* pNames = static_cast<DEVNAMES*>(::GlobalLock(hNames));
    pNames->wDriverOffset = offsets[0];
    pNames->wDeviceOffset = offsets[1];
    pNames->wOutputOffset = offsets[2];
    for (int i = 0; i < 3; i++)
        wcscpy(reinterpret_cast<wchar_t*>(pNames) + offsets[i], parts[i].c_str());
    ::GlobalUnlock(hNames);
    return hNames;
}
