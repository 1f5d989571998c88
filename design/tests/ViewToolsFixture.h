#pragma once
// The tests of the tool, stepping and display commands: one new design in the real frame, commands sent as the
// menus and keys send them, their update state read as the menus and bars read it, and the frame's bars pressed
// with the mouse.
#include "ViewFixture.h"

#include <vector>

class ViewToolsFixture : public ViewFixture
{
protected:
    void SetUp() override;

    void Command(UINT nID) { Command(m_pView, nID); }
    static void Command(CTessaloomView* pView, UINT nID) { pView->SendMessage(WM_COMMAND, nID, 0); }

    using ViewFixture::StateOf;
    CommandState StateOf(UINT nID) { return StateOf(m_pView, nID); }

    // The frame's idle update, as after every message the application handles.
    void IdleUpdate();
    CToolBar& Bar(UINT nBarID);
    // A left or right click posted at the centre of a button, as the mouse gives it; FALSE when the bar has
    // no such button.
    bool ClickButton(UINT nBarID, UINT nCommand, bool bRight = false);
    bool ButtonEnabled(UINT nBarID, UINT nCommand);
    bool ButtonChecked(UINT nBarID, UINT nCommand);

    // The text of a status pane.
    CString Pane(UINT nID);
    // A left click at a client point, with the move before it.
    static void Click(CTessaloomView* pView, CPoint point);
    static void RightClick(CTessaloomView* pView, CPoint point);

    // The first stitch of each object and of each colour block, from the engine's object list.
    static std::vector<int> ObjectStarts(MYCDC& dc);
    static std::vector<int> ColourStarts(MYCDC& dc);

    CTessaloomView* m_pView = nullptr;
};
