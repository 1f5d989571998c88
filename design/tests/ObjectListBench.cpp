// Speed of the colour-object window over a design of 5,000 objects in 50 colours with 100 stitches each, in the
// real frame and design view: opening it (Shift+L) with its first paint, page and end scrolls, a click that
// selects one object through the view's refresh, Ctrl+A, a drop of ten objects and expanding every block; then
// the process's GDI objects after scrolling through the whole list. A program to run by hand, not a test:
//   source scripts/env.sh; $WINE build/bin/ObjectListBench.exe
#include "CBenchReport.h"
#include "CFigoraEngine.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "ObjListIds.h"
#include "ViewFixture.h"
#include "resource.h"

#include <cstdio>

namespace
{
const int OBJECTS = 5000;
const int COLOURS = 50;
const int STITCHES = 100;
const int RUNS = 5;
const double TARGET = 0.1;  // seconds an interaction may take

class ObjectListBench : public ViewFixture
{
protected:
    // The design: blocks of 100 objects, each block in the next of 50 colours.
    void MakeDesign(MYCDC& dc)
    {
        // Only adds entries until there are 50, so colours already in the palette keep their
        // indices.
        while (dc.pSelPalList->GetCount() < COLOURS)
        {
            const int n = static_cast<int>(dc.pSelPalList->GetCount());
            // n is at most 49, so n * 5 is at most 245 and 255 - n * 5 is at least 10, and both
            // fit in a byte.
            dc.pSelPalList->AddTail(COLOR_SELPAL{n, static_cast<BYTE>(n * 5), static_cast<BYTE>(255 - n * 5),
                                                 static_cast<BYTE>((n * 37) % 256), 0.4, static_cast<BYTE>(n),
                                                 static_cast<BYTE>(n)});
        }
        CFigoraEngine& engine = *CFigoraEngine::Of(&dc);
        for (int i = 0; i < OBJECTS; ++i)
        {
            auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_MANUAL, *dc.pDefDrawState,
                                                          *dc.pDefStitchFill, *dc.pDefStitchEffect);
            // OBJECTS / COLOURS is 100, so objects 0 to 99 take colour 0 and objects 4900 to 4999
            // take colour 49.
            object->state.nColorIndex = i / (OBJECTS / COLOURS);
            // Objects sit on a grid of 100 per row, 20 units apart. Each one's 10 x 10 stitches at
            // 1.5 spacing span 13.5 units, so neighbours never overlap.
            const double x0 = 9000.0 + (i % 100) * 20.0, y0 = 9000.0 + (i / 100) * 20.0;
            for (int k = 0; k < STITCHES; ++k)
            {
                STITCH_PT stitch;
                stitch.x = x0 + (k % 10) * 1.5;
                stitch.y = y0 + (k / 10) * 1.5;
                object->stitches.push_back(stitch);
            }
            // The engine takes ownership of each object, and nothing appears in the design until
            // Publish.
            engine.Append(std::move(object));
        }
        engine.Publish(dc);
        CancelOtherObjSelected_Draw(&dc);
    }
    static void Settle(CWnd& wnd)
    {
        // The first pump delivers what the action posted, UpdateWindow paints at once, and the
        // second pump handles anything the paint posted.
        Pump();
        wnd.UpdateWindow();
        Pump();
    }
};
}  // namespace

TEST_F(ObjectListBench, FiveThousandObjects)
{
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1280, 1024, SWP_NOZORDER);
    CTessaloomView* pView = NewView();
    ASSERT_NE(pView, nullptr);
    MYCDC& dc = Context(pView);
    MakeDesign(dc);
    Pump();
    CObjColorDlg& window = pView->ObjectListWindow();
    CEmbView& list = window.List();
    CBenchReport report;

    report.Seconds("open the window (Shift+L) and paint it", CBenchReport::Time(RUNS, [&] {
                       pView->SendMessage(WM_COMMAND, ID_VIEW_COLOR_OBJ_LIST, 0);
                       Settle(window);
                       list.UpdateWindow();
                   }, [&] {
                       if (window.GetSafeHwnd() != nullptr)
                           window.SendMessage(WM_CLOSE);
                       Pump();
                   }),
                   TARGET);
    // The check passes only with one list line per object, that is 5000.
    report.Check("every object listed", list.LineCount() == OBJECTS);

    report.Seconds("page down", CBenchReport::Time(RUNS * 4, [&] {
                       list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
                       list.UpdateWindow();
                   }),
                   TARGET);
    // The target is doubled because each run does two scrolls and two paints.
    report.Seconds("to the end and back to the top", CBenchReport::Time(RUNS, [&] {
                       list.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
                       list.UpdateWindow();
                       list.SendMessage(WM_VSCROLL, SB_TOP, 0);
                       list.UpdateWindow();
                   }),
                   2 * TARGET);

    // The y a click uses to land on list line nLine, counted below the header.
    const auto lineMiddle = [](int nLine) { return nLine * CEmbView::LINE + CEmbView::HEADER + 18; };
    int nClick = 0;
    report.Seconds("a click selecting one object, with the view's refresh", CBenchReport::Time(RUNS, [&] {
                       const CPoint cell(58, lineMiddle(1 + nClick++ % 8));
                       list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.x, cell.y));
                       list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
                       Settle(list);
                   }),
                   TARGET);
    report.Check("one object selected", list.SelectedNumbers().GetCount() == 1);

    report.Seconds("Ctrl+A in the list, with the view's refresh", CBenchReport::Time(RUNS, [&] {
                       BYTE keys[256];
                       ::GetKeyboardState(keys);
                       // SendMessage bypasses the input queue, so Ctrl is set in the thread's
                       // keyboard state, where a key-state query in the list can see it.
                       keys[VK_CONTROL] = 0x80;
                       ::SetKeyboardState(keys);
                       list.SendMessage(WM_KEYDOWN, 'A', 1);
                       // Ctrl is released again so that later clicks are not taken as Ctrl-clicks.
                       keys[VK_CONTROL] = 0;
                       ::SetKeyboardState(keys);
                       Settle(list);
                   }),
                   TARGET);
    report.Check("every object selected", list.SelectedNumbers().GetCount() == OBJECTS);

    int nDrop = 0;
    report.Seconds("a drop of ten objects", CBenchReport::Time(RUNS, [&] {
                       const int yTarget = lineMiddle(2 + nDrop++ % 4);
                       // Pressing on an already selected line, moving and releasing makes a drag
                       // of the whole selection rather than a new selection.
                       list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(58, lineMiddle(10)));
                       list.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(58, yTarget));
                       list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(58, yTarget));
                       Settle(list);
                   }, [&] {
                       // Objects 11 to 20 selected, untimed.
                       list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(58, lineMiddle(10)));
                       list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(58, lineMiddle(10)));
                       list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(58, lineMiddle(19)));
                       list.SendMessage(WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(58, lineMiddle(19)));
                       Settle(list);
                   }),
                   TARGET);
    // The drop must keep the ten moved objects selected, not narrow the selection to the line that
    // was pressed.
    report.Check("ten objects moved and still selected", list.SelectedNumbers().GetCount() == 10);

    // The button's handle is taken once and clicked directly, so each run toggles it.
    const HWND hExpand = window.GetDlgItem(IDC_OBJLIST_EXPAND)->m_hWnd;
    report.Seconds("expand every block", CBenchReport::Time(RUNS, [&] {
                       ::SendMessageW(hExpand, BM_CLICK, 0, 0);
                       Settle(list);
                   }, [&] {
                       ::SendMessageW(hExpand, BM_CLICK, 0, 0);  // collapse first
                       Settle(list);
                   }),
                   TARGET);

    // Where the time of a click goes, for information.
    report.Info("  the engine's object list built again, the selection changed", CBenchReport::Time(RUNS, [&] { GetObjInfoToList_Draw(&dc); }));
    report.Info("  the list's rows built again", CBenchReport::Time(RUNS, [&] { list.RefreshRows(&dc, true); }));
    report.Info("  the list painted", CBenchReport::Time(RUNS, [&] {
                    list.Invalidate();
                    list.UpdateWindow();
                }));
    report.Info("  the design painted", CBenchReport::Time(RUNS, [&] {
                    pView->Invalidate();
                    pView->UpdateWindow();
                }));
    report.Info("  one undo step recorded", CBenchReport::Time(RUNS, [&] { CFigoraEngine::Of(&dc)->RecordStep(); }));
    report.Info("  the design's stitches published", CBenchReport::Time(RUNS, [&] { CFigoraEngine::Of(&dc)->Publish(dc); }));
    report.Info("  the engine's object list built after a change", CBenchReport::Time(RUNS, [&] {
                    // Raising the revision makes the design look changed to the list build, unlike
                    // the run above.
                    CFigoraEngine::Of(&dc)->nDesignRevision++;
                    GetObjInfoToList_Draw(&dc);
                }));
    report.Info("  the view's answer to a new selection", CBenchReport::Time(RUNS, [&] {
                    pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
                }));

    // Wine answers GetGuiResources with 0; the table slot a new GDI object takes tells there how many are in use.
    const auto gdiInUse = []() {
        HBITMAP hProbe = ::CreateBitmap(1, 1, 1, 1, nullptr);
        const unsigned nSlot = LOWORD(reinterpret_cast<ULONG_PTR>(hProbe));
        ::DeleteObject(hProbe);
        return std::make_pair(::GetGuiResources(::GetCurrentProcess(), GR_GDIOBJECTS), nSlot);
    };
    const auto before = gdiInUse();
    // Enough page-downs to pass the whole list's height of OBJECTS lines, plus two more to be sure
    // the end is reached and painted.
    for (int nPage = 0; nPage < OBJECTS * CEmbView::LINE / CEmbView::PAGE + 2; ++nPage)
    {
        list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        list.UpdateWindow();
    }
    const auto after = gdiInUse();
    std::printf("GDI objects after scrolling through the whole list: GetGuiResources %lu (before %lu), slot of a new "
                "object %u (before %u); pictures kept %zu\n",
                after.first, before.first, after.second, before.second, list.Thumbnails().Count());
    // Scrolling past all 5000 objects must not keep a picture for each one.
    report.Check("the pictures kept stay bounded", list.Thumbnails().Count() <= CThumbnailCache::CAPACITY);
    // The check must hold on both counts, because under Wine the first stays 0 and only the slot
    // shows growth.
    report.Check("far from the GDI quota", after.first < 2000 && after.second < 2000);
    // The report's exit code also fails the gtest case, so one missed target or check fails the
    // run.
    EXPECT_EQ(report.ExitCode(), 0);
}
