#pragma once
// The view tests of the stitch effects: the real main frame and design view, the effect sheet driven through
// the modal hook while the view's command runs, satin columns and regions drawn with the view's own mouse
// handling, and the effect bar's buttons as the idle update leaves them.
#include "CEffectSheet.h"
#include "ViewFixture.h"

#include <functional>
#include <string>
#include <vector>

class ViewEffectsFixture : public ViewFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs command (33064 by default, or a right click that sends it) and hands drive the effect sheet once it
    // is open; drive closes it. False when no sheet came up.
    bool RunEffectSheet(const std::function<void()>& command, const std::function<void(CEffectSheet&)>& drive);
    bool RunEffectSheet(CTessaloomView* pView, const std::function<void(CEffectSheet&)>& drive);

    // A satin column by rails (insert type 11): rail A from start to the right, rail B below it, each ended
    // with Enter; the tool is ended afterwards. The new column is the selection.
    void DrawSatinRails(CTessaloomView* pView, CPoint start, int nLength = 240, int nWidth = 40);
    // A satin column by rungs (对边, insert type 10): three rungs of nWidth down from start, the last nLength to
    // the right; the tool is ended afterwards. The new column is the selection.
    void DrawSatinRungs(CTessaloomView* pView, CPoint start, int nLength = 240, int nWidth = 40);
    // A compound fill of the outlines (the first, then its holes), by their corners; the fill is the selection.
    void DrawRegion(CTessaloomView* pView, const std::vector<std::vector<CPoint>>& outlines);
    // A centre-line satin (insert type 12) along the points.
    void DrawCentreSatin(CTessaloomView* pView, std::initializer_list<CPoint> points);
    void Click(CTessaloomView* pView, CPoint point);
    void EndTool(CTessaloomView* pView);

    // The selected object's records as the engine has them.
    static STITCH_EFFECT SelectedEffect(CTessaloomView* pView);

    // The idle update of the frame's bars, as the application's message loop gives it.
    void UpdateBars();
    bool IsButtonEnabled(UINT nBar, UINT nCommand);
    bool IsButtonChecked(UINT nBar, UINT nCommand);
    // A right click on a button of a bar, as the frame receives it.
    void RightClickButton(UINT nBar, UINT nCommand);

    // A click gives the button the focus before it reports itself.
    static void Click(HWND hButton);

    CScriptHook m_hook;
};
