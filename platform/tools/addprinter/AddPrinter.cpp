// Writes a minimal PPD into the printer-driver folder, installs Wine's PostScript driver with it and
// adds the printer "Sorvane Test Printer" on FILE: as the default printer. Exit code 0 on success,
// also when the printer exists already.
#include <windows.h>
#include <winspool.h>
#include <cstdio>
#include <string>

namespace
{
const wchar_t kPrinterName[] = L"Sorvane Test Printer";
const wchar_t kDriverName[] = L"Wine PostScript Driver";
const wchar_t kPpdName[] = L"sorvane.ppd";

// PPD text written as it stands. The page size is in PostScript points, 595 by 842 for A4, and the
// imageable area is 18 points in from each edge (595 − 18 = 577, 842 − 18 = 824).
const char kPpd[] =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"SORVANE.PPD\"\n"
    "*Manufacturer: \"Sorvane\"\n"
    "*Product: \"(Sorvane Test Printer)\"\n"
    "*ModelName: \"Sorvane Test Printer\"\n"
    "*ShortNickName: \"Sorvane Test Printer\"\n"
    "*NickName: \"Sorvane Test Printer\"\n"
    "*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: True\n"
    "*DefaultColorSpace: RGB\n"
    "*FileSystem: False\n"
    "*TTRasterizer: Type42\n"
    "*DefaultResolution: 300dpi\n"
    "*OpenUI *PageSize: PickOne\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]/ImagingBBox null>>setpagedevice\"\n"
    "*DefaultImageableArea: A4\n"
    "*ImageableArea A4/A4: \"18 18 577 824\"\n"
    "*DefaultPaperDimension: A4\n"
    "*PaperDimension A4/A4: \"595 842\"\n";

bool WritePpd(std::wstring& rPath)
{
    wchar_t szDir[MAX_PATH];
    DWORD cbNeeded = 0;
    // The local machine's driver folder for the current environment; the buffer size is given in
    // bytes, not characters.
    if (!GetPrinterDriverDirectoryW(NULL, NULL, 1, reinterpret_cast<BYTE*>(szDir), sizeof(szDir), &cbNeeded))
        return false;
    rPath = std::wstring(szDir) + L"\\" + kPpdName;
    // CREATE_ALWAYS overwrites an existing file of this name, so every run rewrites the PPD.
    HANDLE hFile = CreateFileW(rPath.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD cbWritten = 0;
    // The string's terminating NUL is left out, and a short write counts as failure.
    bool bOk = WriteFile(hFile, kPpd, sizeof(kPpd) - 1, &cbWritten, NULL) && cbWritten == sizeof(kPpd) - 1;
    CloseHandle(hFile);
    return bOk;
}

bool AddDriver(const std::wstring& strPpd)
{
    DRIVER_INFO_3W di{};
    // Version-3 driver info: the same DLL serves as driver and configuration file, and the written
    // PPD is the data file.
    di.cVersion = 3;
    di.pName = const_cast<LPWSTR>(kDriverName);
    di.pDriverPath = const_cast<LPWSTR>(L"wineps.drv");
    di.pDataFile = const_cast<LPWSTR>(strPpd.c_str());
    di.pConfigFile = const_cast<LPWSTR>(L"wineps.drv");
    // A driver that is already installed counts as success, so the tool can run more than once.
    return AddPrinterDriverExW(NULL, 3, reinterpret_cast<BYTE*>(&di), APD_COPY_NEW_FILES) ||
           GetLastError() == ERROR_PRINTER_DRIVER_ALREADY_INSTALLED;
}

bool AddTestPrinter()
{
    PRINTER_INFO_2W pi{};
    pi.pPrinterName = const_cast<LPWSTR>(kPrinterName);
    pi.pPortName = const_cast<LPWSTR>(L"FILE:");
    pi.pDriverName = const_cast<LPWSTR>(kDriverName);
    pi.pPrintProcessor = const_cast<LPWSTR>(L"WinPrint");
    pi.pDatatype = const_cast<LPWSTR>(L"RAW");
    // Output goes raw through the WinPrint processor to the FILE: port.
    pi.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    HANDLE hPrinter = AddPrinterW(NULL, 2, reinterpret_cast<BYTE*>(&pi));
    if (hPrinter != NULL)
    {
        ClosePrinter(hPrinter);
        return true;
    }
    return GetLastError() == ERROR_PRINTER_ALREADY_EXISTS;
}
}  // namespace

// Each step has its own failure exit code, 1 to 3, with the Windows error code printed on standard
// error; the result of setting the default printer is not checked.
int wmain()
{
    std::wstring strPpd;
    if (!WritePpd(strPpd))
    {
        fprintf(stderr, "cannot write the PPD (%lu)\n", GetLastError());
        return 1;
    }
    if (!AddDriver(strPpd))
    {
        fprintf(stderr, "cannot add the driver (%lu)\n", GetLastError());
        return 2;
    }
    if (!AddTestPrinter())
    {
        fprintf(stderr, "cannot add the printer (%lu)\n", GetLastError());
        return 3;
    }
    SetDefaultPrinterW(kPrinterName);
    return 0;
}
