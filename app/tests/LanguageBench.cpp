// Cost of a text lookup and of relabelling the open dialog's preview panel (template 393) against a
// language file of 2000 keys: nothing is cached by the service, every call reads the file anew.
#include "FileDialogIds.h"
#include "Localisation.h"
#include "MessageBoxIds.h"
#include <cstdio>
#include <functional>
#include <string>

namespace
{
const int STRING_KEYS = 1500;
const UINT FIRST_STRING = 10000;

std::wstring BenchFilePath()
{
    wchar_t szFolder[MAX_PATH] = L"";
    ::GetTempPathW(MAX_PATH, szFolder);
    return std::wstring(szFolder) + L"sorvane-language-bench.lng";
}

// 1500 strings, the panel's controls and filler keys in its section: 2000 keys in all, UTF-16 with BOM.
bool WriteLanguageFile(const std::wstring& strPath)
{
    std::wstring strText = L"\xFEFF[Language]\r\nLanguage=1033\r\nDescription=Bench\r\n[String]\r\n";
    int nKeys = 2;
    for (int i = 0; i < STRING_KEYS; ++i, ++nKeys)
        strText += std::to_wstring(FIRST_STRING + i) + L"=Text number " + std::to_wstring(i) + L"\\nsecond line\r\n";
    strText += L"[" + std::to_wstring(IDD_FILE_PREVIEW) + L"]\r\n";
    for (UINT nId = IDC_PREVIEW_PATH_LABEL; nKeys < 2000; ++nId, ++nKeys)
        strText += std::to_wstring(nId) + L"=Label " + std::to_wstring(nId) + L"\r\n";
    HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD nWritten = 0;
    const DWORD nBytes = DWORD(strText.size() * sizeof(wchar_t));
    const bool bWritten = ::WriteFile(hFile, strText.data(), nBytes, &nWritten, NULL) && nWritten == nBytes;
    ::CloseHandle(hFile);
    return bWritten;
}

double MicrosecondsPerCall(int nCalls, const std::function<void()>& work)
{
    LARGE_INTEGER frequency, start, end;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    for (int i = 0; i < nCalls; ++i)
        work();
    ::QueryPerformanceCounter(&end);
    return 1e6 * double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart) / nCalls;
}

INT_PTR CALLBACK PanelProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}
}  // namespace

int main()
{
    const std::wstring strPath = BenchFilePath();
    if (!WriteLanguageFile(strPath))
    {
        std::fprintf(stderr, "cannot write the language file\n");
        return 1;
    }
    wcscpy(g_szLanguageFile, strPath.c_str());
    // Wine reads a freshly written profile file anew on every call for a while; callers normally meet
    // an old file, so that phase is left out.
    const int nCalls = 2000;
    MicrosecondsPerCall(nCalls, [] { LoadLanguageString(FIRST_STRING); });
    std::printf("LoadLanguageString, last key:    %8.1f us\n",
                MicrosecondsPerCall(nCalls, [] { LoadLanguageString(FIRST_STRING + STRING_KEYS - 1); }));
    std::printf("LoadLanguageString, first key:   %8.1f us\n",
                MicrosecondsPerCall(nCalls, [] { LoadLanguageString(FIRST_STRING); }));
    std::printf("LoadLanguageString, built-in:    %8.1f us\n",
                MicrosecondsPerCall(nCalls, [] { LoadLanguageString(IDS_MESSAGEBOX_NOTE); }));

    HWND hParent = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 800, 600, NULL, NULL, NULL, NULL);
    HWND hPanel = ::CreateDialogParamW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDD_FILE_PREVIEW), hParent,
                                       PanelProc, 0);
    if (hPanel == NULL)
    {
        std::fprintf(stderr, "cannot create dialog %d\n", IDD_FILE_PREVIEW);
        return 1;
    }
    std::printf("LocalizeDialog(%d), %d controls: %8.1f us\n", IDD_FILE_PREVIEW,
                IDC_PREVIEW_STITCHES - IDC_PREVIEW_PATH_LABEL + 1,
                MicrosecondsPerCall(200, [hPanel] { LocalizeDialog(hPanel, MAKEINTRESOURCEW(IDD_FILE_PREVIEW)); }));
    ::DestroyWindow(hParent);
    ::DeleteFileW(strPath.c_str());
    return 0;
}
