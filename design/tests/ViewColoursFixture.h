#pragma once
// The tests of the thread colours and function codes: a new design in the real frame, its colour bar pressed as
// the mouse presses it and read as a user sees it (enabled, checked, the colour on each button).
#include "CColorBar.h"
#include "FunctionCode.h"
#include "OBJ_COLOR.h"
#include "PropBarIds.h"
#include "ViewToolsFixture.h"

#include <vector>

class ViewColoursFixture : public ViewToolsFixture
{
protected:
    CColorBar& ColorBar() { return m_pFrame->GetColorBar(); }
    // A click at the centre of a colour-bar button; false when the bar has no such button.
    bool ClickBar(UINT nCommand);
    // The bar's buttons after the frame's idle update.
    bool BarEnabled(UINT nCommand);
    bool BarChecked(UINT nCommand);
    // The colour painted on slot button k (0-19), read from the bar's pictures inside its black frame.
    COLORREF SlotColor(int nSlot);

    // The design's threads made n threads of ThreadColor(i), saved and opened again as a user opens a design with
    // them (m_pView is the opened one's window): shown from the first, current thread 0.
    void SetThreads(int nCount);
    static COLORREF ThreadColor(int nIndex);
    static COLORREF ColorOf(const THREAD_PARA& thread);
    std::vector<COLORREF> DesignThreadColors();
    // The colour each palette entry gives its index, in order.
    std::vector<COLORREF> PaletteColors();
    // Each object's colour index and its colour, from the engine's object list, in sewing order.
    std::vector<OBJ_COLOR> ObjectColors();

    // The property bar's start and end buttons.
    enum { MENU_TRIM_ITEM = FunctionCode::TRIM };  // 剪线: their pop-up lists the codes in order
    CWnd& CodeButton(UINT nID);
    bool CodeButtonEnabled(UINT nID);
    // The button pressed and item nItem of the function-code pop-up it opens chosen with the keyboard; false
    // when no such pop-up showed.
    bool ChooseCode(UINT nButton, int nItem);
};
