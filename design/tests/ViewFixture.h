#pragma once
// The view tests' program: the real main frame with its bars, the design template with the child frame and
// the design view, a program folder of its own, and helpers that drive the view with window messages.
#include "CMainFrame.h"
#include "CTessaloomDoc.h"
#include "CTessaloomView.h"
#include "ClassLib.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

class ViewFixture : public ::testing::Test
{
public:
    static std::wstring ProgramFolder();

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    CTessaloomView* NewView();
    CTessaloomView* OpenView(const std::wstring& strPath);
    // A second window on the view's document, active afterwards.
    CTessaloomView* SecondView(CTessaloomView* pView);
    void Activate(CTessaloomView* pView);
    static MYCDC& Context(CTessaloomView* pView) { return *pView->EngineContext(); }
    // The view's working object type and records, changed by change(fill, effect) as the bar or a sheet would.
    template <class Change>
    static void ChangeWorkingRecords(CTessaloomView* pView, int nObjType, Change change)
    {
        STITCH_FILL fill = pView->WorkingFill();
        STITCH_EFFECT effect = pView->WorkingEffect();
        change(fill, effect);
        pView->SetWorkingRecords(nObjType, fill, effect);
    }
    static void SetWorkingCode(CTessaloomView* pView, int nObjType, int nCode)
    {
        ChangeWorkingRecords(pView, nObjType, [nCode](STITCH_FILL& fill, STITCH_EFFECT&) {
            fill.byStitchType = static_cast<BYTE>(nCode);
        });
    }
    // What a command's update handler says, as a menu or bar asks it.
    struct CommandState
    {
        bool bEnabled;
        int nCheck;
    };
    static CommandState StateOf(CTessaloomView* pView, UINT nID);
    // A stitch-type or effect button (CTessaloomView::ToolButton) as its bar shows it: enabled, and checked.
    static bool ToolButtonEnabled(CTessaloomView* pView, int nButton);
    static bool ToolButtonChecked(CTessaloomView* pView, int nButton);
    // Whether the view holds a selection taken from the engine, as the code buttons of the property bar show it.
    static bool HasSelection(CTessaloomView* pView);
    // The working records shown as the engine's selection-change notification shows them while nothing is
    // selected: the property bar's page, lists and fields, the stitch-type and effect buttons' checks and enables.
    static void ShowWorkingRecords(CTessaloomView* pView);
    // The window's context changed inside an engine call of the window, as the engine changes it: the window keeps
    // the zoom and origin the change leaves there (its scroll bars and rulers follow at its next zoom or scroll).
    static void ChangeInCall(CTessaloomView* pView, const std::function<void(MYCDC&)>& change);
    // The zoom and origin as the previous view, gone back to with 上一视图: the scroll bars and rulers follow.
    static void GoBackTo(CTessaloomView* pView, double dZoom, double x, double y);
    // A right press at a client point, as the system sends it; read is handed the pop-up menu it shows while the
    // menu is up, which Esc then closes. False when no menu showed (the press went to the engine).
    static bool ReadContextMenu(CTessaloomView* pView, CPoint point, const std::function<void(HMENU)>& read);
    // The logical point at the middle of the view's client area.
    static su_dPOINT VisibleCentre(CTessaloomView* pView);
    // A client pixel of the view, freshly painted.
    static COLORREF PixelAt(CTessaloomView* pView, CPoint point);

    // Window messages as the system sends them, at client points.
    static void Press(CTessaloomView* pView, CPoint point, UINT nFlags = MK_LBUTTON);
    static void Release(CTessaloomView* pView, CPoint point);
    static void Move(CTessaloomView* pView, CPoint point, UINT nFlags = 0);
    static void Key(CTessaloomView* pView, UINT nKey);
    // Clicks at the client points with the insert tool of the type, ended with Enter.
    static void DrawClicked(CTessaloomView* pView, int nInsertType, const std::vector<CPoint>& points);
    // A run line of three points with the automatic single-stitch tool, ended with Enter.
    static void DrawRunLine(CTessaloomView* pView, CPoint start);
    // The design saved as strPath, closed and opened again; the opened design's window.
    CTessaloomView* Reopened(CTessaloomView* pView, const std::wstring& strPath);
    // each is run once with each faulty language file: the texts of the ids with one of the slips a translator makes;
    // the built-in language again after the last.
    static void WithEachFaultyLanguageFile(const std::vector<UINT>& ids, const std::function<void()>& each);
    // What a window shows in a rectangle of its client area, row by row, read from its own device context as it
    // stands (nothing is repainted first).
    static std::vector<COLORREF> Shown(CWnd& wnd, const CRect& rect);

    static CMultiDocTemplate* s_pTemplate;
    CMainFrame* m_pFrame = nullptr;
};
