#pragma once
// What printing hides and gives back, read off the screen at one moment: the frame's bars, the design window's
// rulers and size, and the engine's printing flag.
#include "CMainFrame.h"
#include "CTessaloomView.h"

struct PrintLook
{
    bool bStandardBar = false;
    bool bStatusBar = false;
    bool bPropertyBar = false;
    bool bColorBar = false;
    bool bRulers = false;
    bool bChildMaximised = false;  // as the window and the MDI client both know it
    CRect rcChild;                 // the design window's frame in the MDI client
    BYTE bPrinting = 0;

    static PrintLook Of(CMainFrame& frame, CTessaloomView& view);
};
