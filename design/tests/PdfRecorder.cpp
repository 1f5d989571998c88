// Stands in for a PDF viewer in the help tests: writes the file it was given and its working folder, one per
// line (UTF-16), into the file that SORVANE_PDF_RECORD names, then sets the event SORVANE_PDF_EVENT names.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace
{
std::wstring Variable(LPCWSTR pszName)
{
    wchar_t szValue[MAX_PATH] = L"";
    const DWORD nLength = ::GetEnvironmentVariableW(pszName, szValue, MAX_PATH);
    return nLength > 0 && nLength < MAX_PATH ? szValue : L"";
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    int nArgs = 0;
    LPWSTR* ppArgs = ::CommandLineToArgvW(::GetCommandLineW(), &nArgs);
    wchar_t szFolder[MAX_PATH] = L"";
    ::GetCurrentDirectoryW(MAX_PATH, szFolder);
    const std::wstring strRecord = std::wstring(nArgs > 1 ? ppArgs[1] : L"") + L"\n" + szFolder + L"\n";
    ::LocalFree(ppArgs);
    HANDLE hFile = ::CreateFileW(Variable(L"SORVANE_PDF_RECORD").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile != INVALID_HANDLE_VALUE)
    {
        DWORD nWritten = 0;
        ::WriteFile(hFile, strRecord.data(), static_cast<DWORD>(strRecord.size() * sizeof(wchar_t)), &nWritten,
                    nullptr);
        ::CloseHandle(hFile);
    }
    if (HANDLE hEvent = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, Variable(L"SORVANE_PDF_EVENT").c_str()))
    {
        ::SetEvent(hEvent);
        ::CloseHandle(hEvent);
    }
    return 0;
}
