#pragma once
// A design made object by object through the engine stand-in for the tests of the windows that list and select
// its objects: each object's stitches given, in one or more colours of a palette of its own, with a stand-in
// design view that records the commands sent to it.
#include "ClassLib.h"
#include "InputTool.h"
#include "MYCDC.h"

#include <vector>

// The design view as the lists see it: a window that takes the commands sent to it.
class CCommandSink : public CWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // It offers 对象属性, as the design view does.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    std::vector<UINT> m_commands;
};

class TestDesign
{
public:
    static const COLORREF RED = RGB(220, 20, 20);
    static const COLORREF GREEN = RGB(20, 200, 20);
    static const COLORREF BLUE = RGB(20, 20, 220);
    static const COLORREF WHITE = RGB(255, 255, 255);
    // The palette: these and six more colours, all different, up to index 11.
    enum
    {
        RED_INDEX = 0,
        GREEN_INDEX = 1,
        BLUE_INDEX = 2,
        WHITE_INDEX = 3,
        DARK_RED_INDEX = 4,
        RED_AGAIN_INDEX = 5,  // the same colour as RED_INDEX
        GREY_127_INDEX = 6,
        GREY_128_INDEX = 7,
        COLOURS = 12
    };

    // An object of the input type (InputTool's insert types) sewn in the colours (palette indexes) in turn, with
    // nStitches stitches along a diagonal nExtent units wide.
    struct Spec
    {
        std::vector<int> colours;
        int nInputType = InputTool::INSERT_MANUAL_STITCH;
        int nStitches = 12;
        int nExtent = 120;
        int nStitchType = 1;
    };

    // The context with its engine, palette and view; false when the engine cannot start.
    bool Start();
    void Stop();

    void Add(const Spec& spec);
    void AddMany(int nCount, int nColour);
    // The design's stitches published and its object list built.
    void Publish();
    // Selects exactly these records in the engine, as the selection dialogs do.
    void SelectRecords(std::initializer_list<int> records);
    // The engine's selection, per listed object.
    std::vector<bool> Selected();
    // The objects' places in the sewing order, by the number each had when the design was made.
    std::vector<int> Order();
    static void HoldControl(bool bDown);

    MYCDC m_context;
    CList<COLOR_SELPAL> m_palette;
    CCommandSink m_view;
};
