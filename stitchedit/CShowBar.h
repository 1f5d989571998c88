#pragma once
// The slow-show bar of the main frame: play, pause, stop and next-colour buttons between the progress
// strip and the speed slider. The design view runs the simulation and drives both.
#include "CBaseBar.h"
#include "CShowWnd.h"

class CTessaloomView;

class CShowBar : public CBaseBar
{
    DECLARE_DYNAMIC(CShowBar)
public:
    enum { STRIP_WIDTH = 480, SLIDER_WIDTH = 160, SPEED_MAX = 3 };

    CShowBar();
    virtual ~CShowBar();

    // After the buttons are loaded: the first button becomes room for the strip and the last one room
    // for the speed slider, and both windows are made there.
    void CreateControls();
    // The slider's position, 0-3.
    int GetSpeed() const;
    void SetSpeed(int nPos);

    // While set, showing and hiding leave the bar's visibility flag alone (a print job hides every bar and
    // brings them back; a closing frame hides what it takes down).
    BOOL m_bKeepFlag = FALSE;

    // The view running the simulation: set by the active view, let go by the view that goes.
    void BindView(CTessaloomView* pView) { m_pView = pView; }
    void ReleaseView(const CTessaloomView* pView);
    // The strip's marker (in pixels) and its colour segments.
    void ShowMarkerAt(int nPixel) { m_wndShow.SetMarkerPos(nPixel); }
    void ShowColors(const CList<SLOW_COLOR>& colors) { m_wndShow.SetColorList(colors); }

    CShowWnd m_wndShow;
    CSliderCtrl m_wndSpeed;
    CTessaloomView* m_pView;

protected:
    // Every show and hide sets the bar's visibility flag; the frame repaints where the bar was or goes.
    afx_msg void OnWindowPosChanging(WINDOWPOS* pPos);
    DECLARE_MESSAGE_MAP()
};
