/*
 * Times benchmark work and judges it against targets. Now gives seconds from the performance
 * counter, Time collects one duration per run, and Median reduces a set of runs to one figure.
 * Seconds, Rate, Ratio, Case and Check each fold their verdict into m_bAllMet, which can only go
 * from true to false, so ExitCode reflects every one of those calls made on the object. Info
 * prints a figure without touching the verdict.
 */
#include "CBenchReport.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

double CBenchReport::Now()
{
    // The counter frequency is fixed while the system runs, so it is queried once, on the first
    // call.
    static const double dFrequency = [] {
        LARGE_INTEGER frequency;
        ::QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart);
    }();
    LARGE_INTEGER counter;
    ::QueryPerformanceCounter(&counter);
    // Seconds from an arbitrary start; only the difference between two calls means anything.
    return static_cast<double>(counter.QuadPart) / dFrequency;
}

std::vector<double> CBenchReport::Time(int nRuns, const std::function<void()>& work,
                                       const std::function<void()>& prepare)
{
    std::vector<double> seconds;
    for (int i = 0; i < nRuns; ++i)
    {
        // An empty prepare is skipped, and its time is never counted.
        if (prepare)
            prepare();
        const double dStart = Now();
        work();
        seconds.push_back(Now() - dStart);
    }
    return seconds;
}

// Takes the values by copy, so sorting leaves the caller's vector as it was. An odd count gives
// the middle value and an even count the mean of the two middle ones; e.g. {4, 1, 3, 2} sorts to 1
// 2 3 4 and gives 2.5. An empty set gives 0.
double CBenchReport::Median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void CBenchReport::Seconds(const char* pszWork, const std::vector<double>& seconds, double dTarget)
{
    const double dMedian = Median(seconds);
    // Lower is better here, and a median exactly at the target counts as met.
    const bool bMet = dMedian <= dTarget;
    m_bAllMet = m_bAllMet && bMet;
    std::printf("%-58s median %8.1f ms (min %7.1f, max %7.1f)  target <= %6.1f ms  %s\n", pszWork, dMedian * 1e3,
                *std::min_element(seconds.begin(), seconds.end()) * 1e3,
                *std::max_element(seconds.begin(), seconds.end()) * 1e3, dTarget * 1e3, bMet ? "met" : "MISSED");
    std::fflush(stdout);
}

void CBenchReport::Rate(const char* pszWork, size_t nBytes, const std::vector<double>& seconds, double dTargetMBs)
{
    const double dMegabytes = static_cast<double>(nBytes) / (1024.0 * 1024.0);
    // Megabytes over the median time, e.g. 10 MB in a median of 0.5 s gives 20 MB/s; higher is
    // better.
    const double dMedian = dMegabytes / Median(seconds);
    const bool bMet = dMedian >= dTargetMBs;
    m_bAllMet = m_bAllMet && bMet;
    std::printf("%-58s median %8.1f MB/s (runs %zu)            target >= %6.1f MB/s  %s\n", pszWork, dMedian,
                seconds.size(), dTargetMBs, bMet ? "met" : "MISSED");
    std::fflush(stdout);
}

void CBenchReport::Ratio(const char* pszWork, const std::vector<double>& base, const std::vector<double>& other,
                         double dTargetRatio)
{
    // E.g. medians of 0.2 s for base and 0.3 s for other give 1.5, which meets a target of 2.0.
    const double dRatio = Median(other) / Median(base);
    const bool bMet = dRatio <= dTargetRatio;
    m_bAllMet = m_bAllMet && bMet;
    std::printf("%-58s median %8.2f x                          target <= %6.2f x     %s\n", pszWork, dRatio,
                dTargetRatio, bMet ? "met" : "MISSED");
    std::fflush(stdout);
}

void CBenchReport::Case(const char* pszWork, const CBenchChild::Figures& figures, double dTargetSeconds,
                        double dTargetMB)
{
    // Wine keeps no commit charge worth the name: the peak is the larger of it and the working set.
    const double dPeakMB = std::max(figures.dPeakPrivateMB, figures.dPeakWorkingSetMB);
    // A time target of 0 or less makes the case information only: it then misses only when the
    // child did not finish or failed, and dTargetMB is not looked at.
    const bool bTargets = dTargetSeconds > 0.0;
    const bool bMet = figures.bDone && (!bTargets || (figures.dSeconds <= dTargetSeconds && dPeakMB <= dTargetMB));
    m_bAllMet = m_bAllMet && bMet;
    // For a case that did not finish, figures.dSeconds is the timeout that Run stored there.
    if (!figures.bDone)
        std::printf("%-58s did not end within %.0f s, or went wrong  MISSED\n", pszWork, figures.dSeconds);
    else if (bTargets)
        std::printf("%-58s median %8.1f ms, peak %5.0f MB  target <= %6.1f ms, <= %4.0f MB  %s\n", pszWork,
                    figures.dSeconds * 1e3, dPeakMB, dTargetSeconds * 1e3, dTargetMB, bMet ? "met" : "MISSED");
    else
        std::printf("%-58s median %8.1f ms, peak %5.0f MB\n", pszWork, figures.dSeconds * 1e3, dPeakMB);
    std::fflush(stdout);
}

void CBenchReport::Info(const char* pszWork, const std::vector<double>& seconds)
{
    std::printf("%-58s median %8.1f ms (min %7.1f, max %7.1f)\n", pszWork, Median(seconds) * 1e3,
                *std::min_element(seconds.begin(), seconds.end()) * 1e3,
                *std::max_element(seconds.begin(), seconds.end()) * 1e3);
    std::fflush(stdout);
}

void CBenchReport::Check(const char* pszWhat, bool bOk)
{
    // A failed check clears the verdict just as a missed target does, but prints only when it
    // fails.
    m_bAllMet = m_bAllMet && bOk;
    if (!bOk)
    {
        std::printf("CHECK FAILED: %s\n", pszWhat);
        std::fflush(stdout);
    }
}
