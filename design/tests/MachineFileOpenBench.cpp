// Opening machine files of many colour changes in the real frame and design view, as 文件 > 打开 does: a DST of
// 40,000 and one of 80,000 colour changes three stitches apart (stitches of 2 mm in rows of 500, 1 m wide), and the
// same stitches without changes, each opened, fitted and painted in a child process of its own: its time, and its
// peak memory over that of the same stitches without changes, against about a second and tens of bytes a change.
// A program to run by hand, not a test:
//   source scripts/env.sh; xvfb-run -a $WINE build/bin/MachineFileOpenBench.exe
#include "CBenchChild.h"
#include "CBenchReport.h"
#include "HostileItems.h"
#include "ViewFixture.h"

#include <cstdio>
#include <string>

namespace
{
const int RUNS = 3;
const double TARGET_SECONDS = 1.0;
const double TARGET_BYTES_A_CHANGE = 100.0;
const double TIMEOUT_SECONDS = 120.0;

struct Case
{
    const char* pszWhat;
    int nStitches;
    int nChangeEvery;  // 0: no colour changes
};

// Each file of changes follows the file of its stitches without them.
const Case CASES[] = {
    {"a DST of 120,000 stitches: opened, fitted and painted (information)", 120000, 0},
    {"the same with 40,000 colour changes three stitches apart", 120000, 3},
    {"a DST of 240,000 stitches (information)", 240000, 0},
    {"the same with 80,000 colour changes three stitches apart", 240000, 3},
};

int g_nCase = -1;  // the case this child runs

class MachineFileOpenBench : public ViewFixture
{
};
}  // namespace

TEST_F(MachineFileOpenBench, OpenedFittedAndPainted)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1280, 1024, SWP_NOZORDER);
    const Case& c = CASES[g_nCase];
    CScratchFolder folder(L"sorvane-open-bench");
    const std::vector<unsigned char> bytes = HostileItems::ColourRowsDst(c.nStitches, c.nChangeEvery);
    const CString strPath = folder.Write(L"rows.dst", std::vector<BYTE>(bytes.begin(), bytes.end()));
    EXPECT_EQ(CBenchChild::Report([&] {
                  CTessaloomView* pView = OpenView(static_cast<LPCWSTR>(strPath));
                  if (pView == nullptr)
                      return false;
                  pView->UpdateWindow();
                  return Context(pView).nStitchCount == c.nStitches + 1;
              }),
              0);
}

int main(int argc, char** argv)
{
    g_nCase = CBenchChild::CaseOf(argc, argv);
    if (g_nCase >= 0)
    {
        int nArgs = 1;
        ::testing::InitGoogleTest(&nArgs, argv);
        return g_nCase < static_cast<int>(std::size(CASES)) ? RUN_ALL_TESTS() : 1;
    }
    CBenchReport report;
    double dBaseMB = 0.0;
    for (int i = 0; i < static_cast<int>(std::size(CASES)); ++i)
    {
        const CBenchChild::Figures figures = CBenchChild::Run(i, RUNS, TIMEOUT_SECONDS);
        const double dPeakMB = std::max(figures.dPeakPrivateMB, figures.dPeakWorkingSetMB);
        const int nChanges = CASES[i].nChangeEvery > 0 ? CASES[i].nStitches / CASES[i].nChangeEvery : 0;
        if (nChanges == 0)
        {
            dBaseMB = dPeakMB;
            report.Case(CASES[i].pszWhat, figures, 0.0, 0.0);
            continue;
        }
        const double dBytes = (dPeakMB - dBaseMB) * 1048576.0 / nChanges;
        report.Case(CASES[i].pszWhat, figures, TARGET_SECONDS, dBaseMB + TARGET_BYTES_A_CHANGE * nChanges / 1048576.0);
        std::printf("  %.0f bytes a colour change over the file without changes\n", dBytes);
    }
    return report.ExitCode();
}
