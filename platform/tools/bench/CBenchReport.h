#pragma once
// Times work in-process (QueryPerformanceCounter) over several runs and prints the median of each figure
// against its target. The machine may be shared with other work, so medians, not single runs, count.
#include "CBenchChild.h"

#include <cstddef>
#include <functional>
#include <vector>

class CBenchReport
{
public:
    static double Now();
    // Seconds of each of nRuns calls of work; prepare (when given) runs untimed before each call.
    static std::vector<double> Time(int nRuns, const std::function<void()>& work,
                                    const std::function<void()>& prepare = nullptr);
    static double Median(std::vector<double> values);

    // "work: median ... (min ..., max ...), target <= ...: met/MISSED"; a time target in seconds.
    void Seconds(const char* pszWork, const std::vector<double>& seconds, double dTarget);
    // Throughput over nBytes, target at least dTargetMBs (megabytes of 2^20 bytes a second).
    void Rate(const char* pszWork, size_t nBytes, const std::vector<double>& seconds, double dTargetMBs);
    // How many times slower the second set of runs is than the first, target at most dTargetRatio.
    void Ratio(const char* pszWork, const std::vector<double>& base, const std::vector<double>& other,
               double dTargetRatio);
    // A case run in a child of its own: its time and peak memory (megabytes of 2^20 bytes) against their targets,
    // or for information with a time target of 0; a case that did not end in time or went wrong misses.
    void Case(const char* pszWork, const CBenchChild::Figures& figures, double dTargetSeconds, double dTargetMB);
    // A figure without a target, for information.
    void Info(const char* pszWork, const std::vector<double>& seconds);
    // A check that the work was right (a round trip gave the same bytes, a read gave the stitches...).
    void Check(const char* pszWhat, bool bOk);

    // The process exit code: 0 when every target was met and every check held.
    int ExitCode() const { return m_bAllMet ? 0 : 1; }

private:
    bool m_bAllMet = true;
};
