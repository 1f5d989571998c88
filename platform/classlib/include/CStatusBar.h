#pragma once
// A row of panes (the common status-bar control). Each indicator pane shows its id's string and is
// as wide as that string; the pane with id 0 (ID_SEPARATOR) takes the frame's message prompts and
// stretches over the room the others leave.
#include "CControlBar.h"
#include "CArray.h"

#ifndef ID_SEPARATOR
#define ID_SEPARATOR 0
#endif

// Pane styles (the low word is the control's own SBT_* drawing style).
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS SBT_NOBORDERS
#define SBPS_POPOUT SBT_POPOUT
#define SBPS_OWNERDRAW SBT_OWNERDRAW
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

struct CStatusBarPane
{
    UINT nID;
    UINT nStyle;
    int cxText;  // width of the text area, without the pane's margins
    CString strText;
};

class CLASSLIB_API CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    virtual ~CStatusBar();

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);

    // One pane per id, its text and width from the id's string (id 0: empty and stretching).
    // FALSE when a string is missing; the panes are set all the same.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    int GetCount() const { return (int)m_panes.GetSize(); }

    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

protected:
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The frame's message text (WM_SETTEXT) goes to the pane with id 0.
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < m_panes.GetSize(); }
    int TextWidth(LPCTSTR lpszText) const;
    // Hands the pane widths to the control, the stretching pane taking what is left.
    void UpdateParts();
    void ShowPaneText(int nIndex);

    CArray<CStatusBarPane, const CStatusBarPane&> m_panes;
};
