/*
 * Runs a benchmark case in a child copy of the same executable and collects its figures from the
 * child's standard output. In the parent, Run calls RunOnce once per run; RunOnce starts the
 * program with "--case N" and drains a pipe until the child exits or the timeout passes, and Run
 * then parses the last BENCH-CASE line. In the child, CaseOf picks out the case number, and Report
 * times the work once and prints that line with a success flag, the seconds and two peak memory
 * figures. A failed, stopped or unparseable run ends Run at once with bDone false.
 */
#include "CBenchChild.h"

#include "CBenchReport.h"

#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Marker that starts the figures line; Run looks for its last occurrence, so earlier output of the
// case that happens to contain it is passed over.
const char MARK[] = "BENCH-CASE";

// Megabytes of 2^20 bytes, e.g. 3145728 bytes give 3.0.
double Megabytes(SIZE_T nBytes)
{
    return static_cast<double>(nBytes) / (1024.0 * 1024.0);
}

// One child run: its output, or false when it did not end in time.
bool RunOnce(int nCase, double dTimeout, std::string& strOutput)
{
    wchar_t szProgram[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, szProgram, MAX_PATH);
    std::wstring strCommand = L"\"" + std::wstring(szProgram) + L"\" --case " + std::to_wstring(nCase);
    // Inheritable attributes, so the child receives the write end as its standard output; the read
    // end is made non-inheritable just after.
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE hRead = nullptr, hWrite = nullptr;
    if (!::CreatePipe(&hRead, &hWrite, &inherit, 0))
        return false;
    ::SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = hWrite;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    // Handle inheritance (TRUE) is what passes hWrite to the child; the parent closes its own copy
    // right after, whether or not the child started.
    const BOOL bStarted =
        ::CreateProcessW(nullptr, &strCommand[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    ::CloseHandle(hWrite);
    if (!bStarted)
    {
        ::CloseHandle(hRead);
        return false;
    }
    // The pipe is read while the child runs, so that it never blocks on a full pipe.
    const double dEnd = CBenchReport::Now() + dTimeout;
    bool bEnded = false;
    // Each pass first drains whatever is in the pipe. Once the child has ended, the next pass that
    // finds the pipe empty breaks, so output written just before exit is still read. Otherwise the
    // loop waits up to 20 ms for the child to end.
    for (;;)
    {
        DWORD nAvailable = 0;
        if (::PeekNamedPipe(hRead, nullptr, 0, nullptr, &nAvailable, nullptr) && nAvailable > 0)
        {
            std::vector<char> buffer(nAvailable);
            DWORD nRead = 0;
            if (::ReadFile(hRead, buffer.data(), nAvailable, &nRead, nullptr))
                strOutput.append(buffer.data(), nRead);
            continue;
        }
        if (bEnded)
            break;
        bEnded = ::WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0;
        // On timeout the child is killed and waited for, and false is returned even if some output
        // was read.
        if (!bEnded && CBenchReport::Now() > dEnd)
        {
            ::TerminateProcess(process.hProcess, 1);
            ::WaitForSingleObject(process.hProcess, INFINITE);
            break;
        }
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(hRead);
    return bEnded;
}
}  // namespace

int CBenchChild::CaseOf(int argc, char** argv)
{
    // Only the exact form "program --case N" counts; atoi gives 0 for a non-numeric N.
    return argc == 3 && std::strcmp(argv[1], "--case") == 0 ? std::atoi(argv[2]) : -1;
}

int CBenchChild::Report(const std::function<bool()>& work)
{
    const double dStart = CBenchReport::Now();
    const bool bOk = work();
    const double dSeconds = CBenchReport::Now() - dStart;
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters));
    // The leading newline puts the marker at the start of a line even when the work's own output
    // did not end with one. The flush sends the line down the pipe at once.
    std::printf("\n%s %d %.6f %.3f %.3f\n", MARK, bOk ? 1 : 0, dSeconds, Megabytes(counters.PeakPagefileUsage),
                Megabytes(counters.PeakWorkingSetSize));
    std::fflush(stdout);
    // The parent reads success from the printed flag, not from this exit code.
    return bOk ? 0 : 1;
}

CBenchChild::Figures CBenchChild::Run(int nCase, int nRuns, double dTimeout)
{
    std::vector<double> seconds, privates, workingSets;
    Figures figures;
    for (int i = 0; i < nRuns; ++i)
    {
        std::string strOutput;
        const bool bEnded = RunOnce(nCase, dTimeout, strOutput);
        const size_t nAt = strOutput.rfind(MARK);
        int nOk = 0;
        double dSeconds = 0.0, dPrivate = 0.0, dWorkingSet = 0.0;
        // A run that timed out, printed no marker, printed fewer than four numbers after it or
        // reported failure ends the whole series. dSeconds then holds dTimeout, which Case prints
        // as the time limit.
        if (!bEnded || nAt == std::string::npos ||
            std::sscanf(strOutput.c_str() + nAt + sizeof(MARK) - 1, "%d %lf %lf %lf", &nOk, &dSeconds, &dPrivate,
                        &dWorkingSet) != 4 ||
            nOk != 1)
        {
            figures.dSeconds = dTimeout;
            return figures;
        }
        seconds.push_back(dSeconds);
        privates.push_back(dPrivate);
        workingSets.push_back(dWorkingSet);
    }
    // Reached only when all nRuns runs succeeded. Each figure is the median over the runs of that
    // figure alone, so the three medians may come from different runs.
    figures.bDone = true;
    figures.dSeconds = CBenchReport::Median(seconds);
    figures.dPeakPrivateMB = CBenchReport::Median(privates);
    figures.dPeakWorkingSetMB = CBenchReport::Median(workingSets);
    return figures;
}
