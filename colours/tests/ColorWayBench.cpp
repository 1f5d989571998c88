// The thread-management window over a colourway of 2,000 threads, shown and painted after each step, each figure
// the median of several runs against its target: choosing the colourway (its threads read and page 1 shown), one
// page forward, and finding the last thread's code (its colourway chosen again and its page framed).
#include "CBenchReport.h"
#include "CColorWayDlg.h"
#include "ClassLib.h"
#include "ThreadLibraryFolder.h"

#include <cstdio>

namespace
{
const int RUNS = 7;
const int THREADS = 2000;
const int FIRST_CODE = 10001;
const wchar_t COLORWAY[] = L"Bench";

const int PAGE_STEPS = 47;

// A command as the control reports it, and the window painted after it as the user sees it.
void Command(CColorWayDlg& dlg, UINT nID, UINT nCode)
{
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, nCode), (LPARAM)dlg.GetDlgItem(nID)->GetSafeHwnd());
    dlg.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
}
}  // namespace

int main()
{
    CThreadLibraryFolder library;
    std::printf("Filling a colourway of %d threads...\n", THREADS);
    if (!library.AddColorway(COLORWAY) || !library.AddThreads(COLORWAY, FIRST_CODE, THREADS))
    {
        std::printf("could not fill the thread library\n");
        return 1;
    }
    CFrameWnd* pFrame = new CFrameWnd;
    pFrame->Create(NULL, L"Bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600));
    CColorWayDlg dlg;
    dlg.SetThreadLibrary(&library.Settings());
    dlg.Create(CColorWayDlg::IDD, pFrame);
    dlg.ShowWindow(SW_SHOW);
    const int nBench = dlg.m_ColorwayCombo.FindStringExact(-1, COLORWAY);

    CBenchReport report;
    auto choose = [&] {
        dlg.m_ColorwayCombo.SetCurSel(nBench);
        Command(dlg, IDC_COLORWAY_COMBO, CBN_SELCHANGE);
    };
    auto chooseOther = [&] {
        dlg.m_ColorwayCombo.SetCurSel(0);
        Command(dlg, IDC_COLORWAY_COMBO, CBN_SELCHANGE);
    };
    report.Seconds("Choose the colourway of 2,000 threads", CBenchReport::Time(RUNS, choose, chooseOther), 0.100);
    report.Check("48 pages", dlg.GetPageCount() == (THREADS + 41) / 42);

    auto nextPage = [&] { Command(dlg, IDC_COLORWAY_NEXT, BN_CLICKED); };
    auto fromFirstPage = [&] {
        if (dlg.GetCurPage() == dlg.GetPageCount())
            choose();
    };
    report.Seconds("One page forward", CBenchReport::Time(PAGE_STEPS, nextPage, fromFirstPage), 0.016);
    report.Check("the last page reached", dlg.GetCurPage() == dlg.GetPageCount() &&
                                              !dlg.GetDlgItem(IDC_COLORWAY_NEXT)->IsWindowEnabled());

    CString strLast;
    strLast.Format(L"%d", FIRST_CODE + THREADS - 1);
    dlg.SetDlgItemText(IDC_COLORWAY_FIND_CODE, strLast);
    auto find = [&] { Command(dlg, IDC_COLORWAY_FIND, BN_CLICKED); };
    report.Seconds("Find the last thread's code", CBenchReport::Time(RUNS, find, chooseOther), 0.100);
    COLOR_CELL cell;
    report.Check("found on the last page, framed",
                 dlg.GetCurPage() == dlg.GetPageCount() && dlg.m_ColorGrid.GetCurCell(&cell) >= 0 &&
                     cell.nColorNum == THREADS);

    dlg.DestroyWindow();
    pFrame->DestroyWindow();
    return report.ExitCode();
}
