// The motif library with 1,000 motifs of 200 points: filling and showing the library dialog as 选择主题 does,
// a page and a line scroll, a thumb drag to the end, a click that loads a motif's elements, and the GDI objects
// the open dialog holds. An embroidery-font family of 200 such characters: filling and showing 字体库 as 选择字
// does, and a text of 200 of its characters laid out and sewn. Each figure is the median of several runs against
// its target.
#include "CBenchReport.h"
#include "CDesignObject.h"
#include "CFontLibDlg.h"
#include "CLettering.h"
#include "CLibraryItem.h"
#include "CMotifLibDlg.h"
#include "CObjectStitcher.h"
#include "Figora.h"
#include "CRecordingApp.h"
#include "LibraryOutlines.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "TestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace
{
const int MOTIFS = 1000;
const int CHARACTERS = 200;
const UINT FIRST_CODE = 0x4E00;
const int POINTS = 200;
const int RUNS = 5;

// A star of POINTS points, its size and place varied by its number, in two groups (outline and a small ring).
std::vector<BYTE> Motif(int n)
{
    CLibraryItem item;
    CLibraryItem::Group outline, ring;
    outline.bClosed = ring.bClosed = true;
    const double dRadius = 100.0 + n % 50;
    for (int i = 0; i < POINTS - 20; ++i)
    {
        const double a = 2.0 * 3.14159265358979 * i / (POINTS - 20);
        const double r = i % 2 == 0 ? dRadius : dRadius / 2.0;
        su_dPOINT p;
        p.x = r * std::cos(a);
        p.y = r * std::sin(a);
        outline.points.push_back(p);
    }
    for (int i = 0; i < 20; ++i)
    {
        su_dPOINT p;
        p.x = 10.0 * std::cos(0.314 * i);
        p.y = 10.0 * std::sin(0.314 * i);
        ring.points.push_back(p);
    }
    item.groups = {outline, ring};
    return item.Encode();
}

// Runs the dialog as 选择主题 fills it; drive works on the shown dialog, which is then cancelled.
void RunDialog(const std::function<void(CMotifLibDlg&)>& drive)
{
    CScriptHook hook;
    CMotifLibDlg dialog;
    hook.m_onIdle = [&](const AFX_MODAL_INFO&) {
        drive(dialog);
        dialog.EndDialog(IDCANCEL);
    };
    AfxSetModalHook(&hook);
    CClientDC dc(nullptr);
    EnumerateOutlines(OutlineLibrary::MOTIFS, dialog.m_NameList);
    AddLibraryThumbnails(nullptr, OutlineLibrary::MOTIFS, dialog, &dc, true);
    dialog.SetCurSel(0);
    dialog.LoadMotifElements(0);
    dialog.DoModal();
    AfxSetModalHook(nullptr);
}

// Fills and shows 字体库 as 选择字 does; the dialog is cancelled once shown.
void RunFontLibrary(MYCDC& context)
{
    CScriptHook hook;
    CFontLibDlg dialog;
    hook.m_onIdle = [&](const AFX_MODAL_INFO&) { dialog.EndDialog(IDCANCEL); };
    AfxSetModalHook(&hook);
    CClientDC dc(nullptr);
    GetFontsLibEnum_Export(dialog.m_FamilyList);
    dialog.SetDrawContext(&context);
    dialog.LoadFamily(dialog.m_FamilyList.GetHead(), &dc, true);
    dialog.SelectFirstFamily();
    dialog.SetCurSel(0);
    dialog.DoModal();
    AfxSetModalHook(nullptr);
}

// A text of every character of the family, satin, 10 mm, fifty to a line, laid out and sewn.
void FontFamily(CBenchReport& report)
{
    for (int n = 0; n < CHARACTERS; ++n)
    {
        std::vector<BYTE> bytes = Motif(n);
        AddFontsToLib_Export(L"Bench", FIRST_CODE + n, long(bytes.size()), bytes.data());
    }
    MYCDC context;
    InitDeviceContext(&context);
    report.Seconds("选择字 with a family of 200 characters: fill and show 字体库",
                   CBenchReport::Time(RUNS, [&] { RunFontLibrary(context); }), 1.0);
    CDesignObject text(CDesignObject::TYPE_TEXT, *context.pDefDrawState, *context.pDefStitchFill,
                       *context.pDefStitchEffect);
    FONT_INFO& font = text.state.fontInfo;
    font.strFontName = L"Bench";
    font.bTrueType = 0;
    for (int n = 0; n < CHARACTERS; ++n)
    {
        font.lstChar.AddTail(CString(wchar_t(FIRST_CODE + n)));
        if (n % 50 == 49)
            font.lstChar.AddTail(L"\r");
    }
    su_dPOINT anchor;
    text.letters.path = {anchor};
    report.Info("Its 200 characters as a text, read, laid out and sewn", CBenchReport::Time(RUNS, [&] {
        CLettering::Layout(text);
        text.stitches = CObjectStitcher::Generate(text);
    }));
    report.Check("every character laid out and sewn",
                 std::count(text.letters.missing.begin(), text.letters.missing.end(), 0) == CHARACTERS &&
                     text.stitches.size() > static_cast<size_t>(CHARACTERS));
    UninitDeviceContext(&context);
}

void Click(CVectorWnd& grid, CPoint point)
{
    const LPARAM at = MAKELPARAM(point.x, point.y);
    grid.SendMessage(WM_MOUSEMOVE, 0, at);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    grid.SendMessage(WM_LBUTTONUP, 0, at);
    grid.UpdateWindow();
}
}  // namespace

int main()
{
    CScratchFolder folder;
    LiboraTest_SetProgramFolder(folder.Path());
    for (int n = 0; n < MOTIFS; ++n)
    {
        std::vector<BYTE> bytes = Motif(n);
        CString strName;
        strName.Format(L"motif%04d", n);
        AddVMotifToLib_Export(L"Vector", strName, long(bytes.size()), bytes.data());
    }
    CBenchReport report;
    CStringList names;
    GetVMotifEnum_Export(L"Vector", names);
    report.Check("1,000 motifs in the library", names.GetCount() == MOTIFS);

    report.Seconds("选择主题: fill and show the dialog", CBenchReport::Time(RUNS, [] { RunDialog([](CMotifLibDlg&) {}); }), 1.0);
    std::vector<double> pages, lines, drags, clicks;
    DWORD nGdi = 0;
    RunDialog([&](CMotifLibDlg& dialog) {
        CVectorWnd& grid = dialog.m_wndMotifs;
        nGdi = ::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS);
        const CRect thumb = grid.GetPartRect(CVectorWnd::PART_THUMB);
        pages = CBenchReport::Time(RUNS, [&] { Click(grid, CPoint(thumb.CenterPoint().x, thumb.bottom + 10)); });
        lines = CBenchReport::Time(RUNS, [&] { Click(grid, grid.GetPartRect(CVectorWnd::PART_DOWN).CenterPoint()); });
        drags = CBenchReport::Time(RUNS, [&] {
            const CPoint start = grid.GetPartRect(CVectorWnd::PART_THUMB).CenterPoint();
            grid.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(start.x, start.y));
            grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
            grid.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x, start.y + 2000));
            grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(start.x, start.y + 2000));
            grid.UpdateWindow();
        }, [&] { Click(grid, grid.GetPartRect(CVectorWnd::PART_UP).CenterPoint()); });
        clicks = CBenchReport::Time(RUNS, [&] { Click(grid, grid.GetSlotRect(1).CenterPoint()); });
        report.Check("the drag reaches the last motif", grid.GetFirst() + 24 > MOTIFS - 1);
    });
    report.Seconds("Page scroll", pages, 0.1);
    report.Seconds("Line scroll", lines, 0.1);
    report.Seconds("Thumb drag to the end", drags, 0.1);
    report.Seconds("Click loading a motif's elements", clicks, 0.1);
    std::printf("GDI objects with the dialog open: %lu\n", static_cast<unsigned long>(nGdi));
    report.Check("GDI objects under the process limit", nGdi < 10000);
    CreateFontsLib_Export(L"Bench");
    FontFamily(report);
    return report.ExitCode();
}
