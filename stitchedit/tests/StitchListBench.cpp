// The stitch list on a design of 1,000,000 stitches (made at run time), each figure the median of several runs
// against its target, the window painted after each step: opening the list, going to the last stitch, a page
// and a thumb drag, a click on a number, one arrow step in stitch editing and a simulation step at speed 3; for
// information the design's repaint that a click or an arrow asks for; the process's private memory before the
// list, after it and after 20 stitch moves.
#include "AppMessages.h"
#include "CBenchReport.h"
#include "CStitchListDlg.h"
#include "ClassLib.h"
#include "Figora.h"
#include "Needlora.h"
#include "CTapeFile.h"
#include "CTapeLayout.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
const int RUNS = 7;
const int STITCHES = 1000000;
const double TARGET = 0.100;

std::wstring TempPath(const wchar_t* pszName)
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    return std::wstring(szTemp) + pszName;
}

double PrivateMegabytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters));
    // Wine leaves PrivateUsage empty; the commit charge is the same figure there.
    const SIZE_T nBytes = counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
    return nBytes / 1048576.0;
}

// Rows of 1,000 stitches 3.3 units apart, a colour change every 100,000 stitches, written as a DST and read
// back as the engine reads a machine file.
bool MakeDesign(MYCDC& dc)
{
    std::vector<STITCH_PT> stitches;
    stitches.reserve(STITCHES);
    for (int i = 0; i < STITCHES; ++i)
    {
        STITCH_PT stitch;
        OffSetData(stitch);
        stitch.x = (i % 1000) * 3.3;
        stitch.y = (i / 1000) * 0.4;
        if (i > 0 && i % 100000 == 0)
        {
            set_pos_big(stitch, 3);
            set_pos_color(stitch, i / 100000);
        }
        stitches.push_back(stitch);
    }
    std::wstring strPath = TempPath(L"stitchlist-bench.dst");
    CTapeFile::Write(strPath, CTapeCodec::TAPE_DST, CTapeLayout::FromStitches(stitches, 3));
    const bool bRead = ReadTapeFile_Draw(&dc, &strPath[0], static_cast<int>(strPath.size()), CTapeCodec::TAPE_DST, 0);
    ::DeleteFileW(strPath.c_str());
    return bRead;
}

// A view in the design's place: it takes the engine's messages and hands the grid's keys to the engine, as
// the design view does.
class CBenchView : public CWnd
{
public:
    MYCDC* m_pContext = nullptr;
    CStitchListDlg* m_pList = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN)
        {
            m_pContext->nKey = static_cast<int>(wParam);
            OnKeyDown_Draw(m_pContext);
            return 0;
        }
        if (message == WM_COMMAND && LOWORD(wParam) == 32992)
        {
            OnEdit_End_Draw(m_pContext);
            return 0;
        }
        if (message == 0xdb)  // the engine's selection-changed message: the list follows
        {
            m_pList->Grid().GotoCurrentStitch(m_pContext);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void PumpAll()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}
}  // namespace

int main()
{
    CBenchReport report;
    MYCDC dc;
    InitDeviceContext(&dc);
    std::printf("Making a design of %d stitches...\n", STITCHES);
    CFrameWnd* pFrame = new CFrameWnd;
    pFrame->Create(NULL, L"Bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1000, 800));
    CBenchView view;
    view.CreateEx(0, L"Static", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 980, 760), pFrame, 1);
    view.m_pContext = &dc;
    dc.pWnd = &view;
    dc.rcClient = RECT{0, 0, 980, 760};
    dc.dZoom = 0.25;  // the design's rows fill the view
    dc.nToolMode = 10;
    dc.nInsertType = -1;
    report.Check("the design has its 1,000,000 stitches", MakeDesign(dc) && dc.nStitchCount >= STITCHES);
    std::printf("%d stitches in the design\n", dc.nStitchCount);

    const double dBefore = PrivateMegabytes();
    CStitchListDlg list(nullptr);
    view.m_pList = &list;
    auto open = [&] {
        GetStitchInfoToList_Draw(&dc);
        if (list.GetSafeHwnd() == NULL)
            list.CreateModeless(&dc);
        list.UpdateRowCount();
        list.ShowWindow(SW_SHOW);
        list.UpdateWindow();
    };
    report.Seconds("Open the list (fill and first paint)", CBenchReport::Time(RUNS, open), TARGET);
    report.Check("a row per stitch", list.Grid().GetRowCount() == dc.nStitchCount);
    const double dAfter = PrivateMegabytes();
    CVirtCtrl& grid = list.Grid();

    auto end = [&] {
        grid.SendMessage(WM_KEYDOWN, VK_END, 1);
        PumpAll();
        grid.UpdateWindow();
    };
    report.Seconds("End: the last stitch painted", CBenchReport::Time(RUNS, end, [&] { dc.nCurStitch = 0; }), TARGET);
    report.Check("the last row shown", grid.GetFirstRow() + grid.VisibleRows() >= dc.nStitchCount);
    auto page = [&] {
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0);
        grid.UpdateWindow();
    };
    report.Seconds("A page up", CBenchReport::Time(RUNS, page), TARGET);
    SCROLLINFO info = {sizeof(info), SIF_RANGE, 0, 0, 0, 0, 0};
    grid.GetScrollInfo(SB_VERT, &info, SIF_RANGE);
    auto thumb = [&] {
        grid.SetScrollPos(SB_VERT, info.nMax / 2);
        grid.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0), 0);
        grid.UpdateWindow();
    };
    report.Seconds("A thumb drag to the middle", CBenchReport::Time(RUNS, thumb, [&] { grid.SendMessage(WM_VSCROLL, SB_TOP, 0); }),
                   TARGET);
    auto click = [&] {
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, grid.HeaderHeight() + 3 * grid.RowHeight() + 4));
        PumpAll();
        grid.UpdateWindow();
    };
    report.Seconds("A click on a number", CBenchReport::Time(RUNS, click), TARGET);
    auto arrow = [&] {
        grid.SendMessage(WM_KEYDOWN, VK_DOWN, 1);
        PumpAll();
        grid.UpdateWindow();
    };
    report.Seconds("One arrow step", CBenchReport::Time(RUNS, arrow), TARGET);

    CClientDC viewDC(&view);
    dc.pDC = &viewDC;
    // What the design window adds to a click or an arrow: its repaint, the run shown up to the current stitch.
    report.Info("The design repainted in the stepping view", CBenchReport::Time(RUNS, [&] { DrawObjs(&dc); }));
    dc.bSlowShow = 1;
    dc.nSlowShowState = 2;
    InitStitchObjsSlowShow_Draw(&dc, true);
    dc.nSlowShowPos = STITCHES / 2;
    const int nFrom = dc.nSlowShowPos;
    report.Seconds("A simulation step at speed 3", CBenchReport::Time(RUNS, [&] { SlowShowMoveStep_Draw(&dc, 3); }),
                   TARGET);
    report.Check("each step sews 64 stitches", dc.nSlowShowPos == nFrom + RUNS * 64);
    dc.bSlowShow = 0;
    dc.pDC = nullptr;

    for (int i = 0; i < 20; ++i)
    {
        dc.nCurStitch = 1000 + i;
        grid.GotoCurrentStitch(&dc);
        double offsets[2] = {0.5, 0.5};
        grid.SendMessage(WM_STITCH_MOVE, 0, reinterpret_cast<LPARAM>(offsets));
    }
    const double dMoved = PrivateMegabytes();
    std::printf("Private memory: %.0f MB before the list, %.0f MB with it, %.0f MB after 20 stitch moves\n", dBefore,
                dAfter, dMoved);
    list.DestroyWindow();
    pFrame->DestroyWindow();
    UninitDeviceContext(&dc);
    return report.ExitCode();
}
