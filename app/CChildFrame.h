#pragma once
// The frame around each design window inside the main frame: it carries the view's two rulers and takes
// the commands of the Help > language pop-up.
#include "CVornRulerBar.h"
#include "ClassLib.h"

class CChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();
    virtual ~CChildFrame();

    // Shows both rulers when the ruler display switch is 1, hides them when it is 0.
    void ApplyRulerSwitch();
    void ShowRulers(BOOL bShow);

    // What the view tells its rulers: the cursor in view client pixels, the display unit (0 mm, 1 cm,
    // 2 inch), its zoom and its scroll positions.
    void MoveRulerMarks(int x, int y);
    void SetRulerUnit(int nUnit);
    void SetRulerScale(double dScale);
    void SetVRulerOrigin(int nPos);
    void SetHRulerOrigin(int nPos);
    // Both rulers painted afresh, whatever the system thinks is still on the screen.
    void RedrawRulers();

    CVornRulerBar& GetVerticalRuler() { return m_wndVRuler; }
    CVornRulerBar& GetHorizontalRuler() { return m_wndHRuler; }

    using CMDIChildWnd::OnUpdateFrameMenu;
    // Rebuilds the language pop-up of the document menu and has the main frame relabel (a language file is
    // active) or only reload its accelerators (the built-in language).
    virtual void OnUpdateFrameMenu(BOOL bActive, CWnd* pActiveWnd, HMENU hMenuAlt);

    // The pop-up of hMenu (searched through nested pop-ups) that holds the command nID; NULL when none does.
    static HMENU FindPopupHolding(HMENU hMenu, UINT nID);

protected:
    // The language commands stop here; everything else takes the usual route.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    void OnLanguageCommand(UINT nID);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // lParam 0 shows the rulers, 1 hides them; other values do nothing.
    afx_msg LRESULT OnRulersShowHide(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateLanguage(CCmdUI* pCmdUI);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    DECLARE_MESSAGE_MAP()

private:
    void RelabelToolbars();

    CVornRulerBar m_wndVRuler;
    CVornRulerBar m_wndHRuler;
};
