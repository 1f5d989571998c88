#pragma once
// Runs one case of a benchmark in a child process of the same program (arguments "--case N"), so that the case's
// peak memory is its own and a case that never ends is stopped: the child times the work once and prints its
// figures on its last line.
#include <functional>

class CBenchChild
{
public:
    struct Figures
    {
        bool bDone = false;  // the child finished within the time allowed and its work was right
        double dSeconds = 0.0;
        double dPeakPrivateMB = 0.0;  // the commit charge at its highest
        double dPeakWorkingSetMB = 0.0;
    };

    // In the child: the case asked for; -1 in the parent.
    static int CaseOf(int argc, char** argv);
    // In the child: times work once (false: the work went wrong) and prints the figures; the exit code.
    static int Report(const std::function<bool()>& work);
    // In the parent: the case run in a child of its own nRuns times (the median of each figure), each run stopped
    // after dTimeout seconds.
    static Figures Run(int nCase, int nRuns, double dTimeout);
};
