#pragma once
// A control bar of buttons (the common tool-bar control), loaded from a toolbar resource: type 241,
// 16-bit little-endian words: version 1, image width, image height, item count, then the items'
// command ids, 0 for a separator. Buttons follow their commands' ON_UPDATE_COMMAND_UI at idle time.
#include "CControlBar.h"
#include "CImageList.h"
#include "CToolBarCtrl.h"

#define RT_TOOLBAR MAKEINTRESOURCE(241)

// Button styles: the control's style in the low word, its state in the high word (with the enabled
// bit inverted, so 0 is a plain enabled button).
#define TBBS_BUTTON MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_CHECKED MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_INDETERMINATE MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_HIDDEN MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED MAKELONG(0, TBSTATE_WRAP)

class CLASSLIB_API CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    virtual ~CToolBar();

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // dwCtrlStyle: TBSTYLE_* of the control (TBSTYLE_FLAT, TBSTYLE_ALTDRAG); rcBorders: inner margins.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);

    // Buttons of the toolbar resource and the bitmap of the same id; FALSE when either is missing
    // or the resource is malformed.
    BOOL LoadToolBar(UINT nIDResource);
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    // The bitmap as a strip of images of the current image size.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // lpIDArray NULL gives nIDCount empty buttons.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    virtual void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    // For a separator iImage is its width: a wide separator makes room for a child window.
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    int GetCount() const;
    CToolBarCtrl& GetToolBarCtrl() const;

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    CSize m_sizeButton;
    CSize m_sizeImage;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL GetButton(int nIndex, TBBUTTON& button) const;
    void ReplaceButton(int nIndex, TBBUTTON& button);
    // Puts every button on a row of its own for a vertical bar, all on one row otherwise.
    void SetVertical(BOOL bVertical);
    // Shows the command's prompt in the frame's status bar while the mouse is over its button.
    void ShowFlyByPrompt(UINT nID);

    // The same window seen as its control (never bound: the bar owns the window).
    mutable CToolBarCtrl m_ctrl;
    CImageList m_images;
    BOOL m_bVertical;
    UINT m_nFlyByID;
};
