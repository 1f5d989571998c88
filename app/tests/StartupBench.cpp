// Start-up against Wine's notepad in the same run: each round starts notepad and then the real Sorvane.exe beside
// this program, times each from its start to its main window shown maximised, and closes it again. One untimed
// round first, so that both come from the disk cache alike.
#include "CBenchReport.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace
{
const int ROUNDS = 9;
const double TIMEOUT = 60.0;     // seconds a start may take before it counts as failed
const DWORD CLOSE_WAIT = 20000;  // milliseconds a program may take to end after WM_CLOSE
const DWORD POLL = 2;            // milliseconds between looks for the window
const wchar_t SORVANE_CLASS[] = L"SorvaneEmbroideryClassName";
const wchar_t NOTEPAD_CLASS[] = L"Notepad";

struct Program
{
    std::wstring strCommand;
    const wchar_t* pszClass;
};

struct Search
{
    DWORD nProcess;
    const wchar_t* pszClass;
    HWND hFound;
};

BOOL CALLBACK FindShownMaximised(HWND hWnd, LPARAM lParam)
{
    Search& search = *reinterpret_cast<Search*>(lParam);
    DWORD nProcess = 0;
    ::GetWindowThreadProcessId(hWnd, &nProcess);
    wchar_t szClass[64] = L"";
    ::GetClassNameW(hWnd, szClass, 64);
    if (nProcess != search.nProcess || std::wcscmp(szClass, search.pszClass) != 0 || !::IsWindowVisible(hWnd) ||
        !::IsZoomed(hWnd))
        return TRUE;
    search.hFound = hWnd;
    return FALSE;
}

// Seconds from the program's start to its main window shown maximised, the program closed again; negative when
// the window never showed.
double StartAndClose(const Program& program)
{
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMAXIMIZED;
    PROCESS_INFORMATION process = {};
    std::wstring strLine = program.strCommand;
    const double dStart = CBenchReport::Now();
    if (!::CreateProcessW(nullptr, &strLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1.0;
    Search search = {process.dwProcessId, program.pszClass, nullptr};
    while (search.hFound == nullptr && CBenchReport::Now() - dStart < TIMEOUT &&
           ::WaitForSingleObject(process.hProcess, POLL) == WAIT_TIMEOUT)
        ::EnumWindows(FindShownMaximised, reinterpret_cast<LPARAM>(&search));
    const double dSeconds = search.hFound != nullptr ? CBenchReport::Now() - dStart : -1.0;
    if (search.hFound != nullptr)
        ::PostMessageW(search.hFound, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.hProcess, CLOSE_WAIT) != WAIT_OBJECT_0)
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return dSeconds;
}

std::wstring BesideThisProgram(const wchar_t* pszName)
{
    wchar_t szPath[MAX_PATH] = L"";
    ::GetModuleFileNameW(nullptr, szPath, MAX_PATH);
    std::wstring strPath = szPath;
    return L"\"" + strPath.substr(0, strPath.find_last_of(L'\\') + 1) + pszName + L"\"";
}
}  // namespace

int main()
{
    if (::FindWindowW(SORVANE_CLASS, nullptr) != nullptr)
    {
        std::printf("Sorvane runs already: a second start would only hand over to it. Close it first.\n");
        return 1;
    }
    const Program notepad = {L"notepad.exe", NOTEPAD_CLASS};
    const Program sorvane = {BesideThisProgram(L"Sorvane.exe"), SORVANE_CLASS};
    CBenchReport report;
    bool bShown = StartAndClose(notepad) >= 0.0 && StartAndClose(sorvane) >= 0.0;
    std::vector<double> notepadSeconds, sorvaneSeconds;
    for (int i = 0; i < ROUNDS && bShown; ++i)
    {
        notepadSeconds.push_back(StartAndClose(notepad));
        sorvaneSeconds.push_back(StartAndClose(sorvane));
        bShown = notepadSeconds.back() >= 0.0 && sorvaneSeconds.back() >= 0.0;
    }
    report.Check("both programs showed their maximised windows", bShown);
    if (!bShown)
        return report.ExitCode();
    report.Info("notepad: start to its window shown maximised", notepadSeconds);
    report.Info("Sorvane: start to its main window shown maximised", sorvaneSeconds);
    report.Ratio("Sorvane's start-up against notepad's", notepadSeconds, sorvaneSeconds, 2.0);
    return report.ExitCode();
}
