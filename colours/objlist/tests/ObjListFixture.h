#pragma once
// A design made object by object through the engine stand-in (each object's stitches given, in one or more
// colours), the colour-object window over it with a stand-in design view that records the commands the list
// sends, and readers of what the list painted and selected.
#include "CObjColorDlg.h"
#include "ClassLib.h"
#include "MYCDC.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The design view as the list sees it: a window that takes the commands sent to it.
class CCommandSink : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    std::vector<UINT> m_commands;
};

class ObjListFixture : public ::testing::Test
{
public:
    static const COLORREF RED = RGB(220, 20, 20);
    static const COLORREF GREEN = RGB(20, 200, 20);
    static const COLORREF BLUE = RGB(20, 20, 220);
    static const COLORREF WHITE = RGB(255, 255, 255);
    enum { RED_INDEX = 0, GREEN_INDEX = 1, BLUE_INDEX = 2, WHITE_INDEX = 3, DARK_RED_INDEX = 4, RED_AGAIN_INDEX = 5 };

    // An object of the input type (7 manual, 8 run line, 9 branch, 10, 11, 12 satins, 13 fill, 14 star,
    // 15 fill with inner outline, 17 applique; 1, 2, 3 the outlines) sewn in the colours (palette indexes) in turn, with nStitches
    // stitches along a diagonal nExtent units wide.
    struct Spec
    {
        std::vector<int> colours;
        int nInputType = 7;
        int nStitches = 12;
        int nExtent = 120;
        int nStitchType = 1;
    };

public:
    void SetUp() override;
    void TearDown() override;

    void Add(const Spec& spec);
    void AddMany(int nCount, int nColour);
    // The design's stitches published and its object list built.
    void Publish();
    // The window shown over the design, painted.
    CEmbView& Open();
    CEmbView& List() { return m_dlg.m_wndList; }
    // The window repainted now.
    void Paint();

    // Mouse and keys as the system sends them to the list, at list points (the list's own coordinates).
    void Press(CPoint point, UINT nFlags = MK_LBUTTON);
    void Release(CPoint point, UINT nFlags = 0);
    void MoveTo(CPoint point, UINT nFlags = MK_LBUTTON);
    void Click(CPoint point, UINT nFlags = MK_LBUTTON);
    static CPoint CellOf(int nLine) { return CPoint(58, nLine * 36 + 43); }
    static CPoint SwatchOf(int nLine) { return CPoint(27, nLine * 36 + 43); }
    // The engine's selected bytes, per listed object.
    std::vector<bool> Selected();
    // Selects exactly these records in the engine, as the selection dialogs do.
    void SelectRecords(std::initializer_list<int> records);
    // The list rebuilt as the design view has it rebuilt after a change of the selection.
    void Refresh();
    // The objects' places in the sewing order, by the number each had when the design was made.
    std::vector<int> Order();
    static void HoldControl(bool bDown);

    // The texts the list paints, with their places and colours, recorded from one paint into a metafile.
    struct Text
    {
        int x, y;
        std::wstring text;
        COLORREF crColor;
    };
    std::vector<Text> PaintedTexts();
    const Text* FindText(const std::vector<Text>& texts, const std::wstring& text, int y = -1);

    MYCDC m_context;
    CList<COLOR_SELPAL> m_palette;
    CCommandSink m_view;
    CObjColorDlg m_dlg;
};
