/*
 * Builds a status bar on the common status control and keeps its own array of panes in m_panes.
 * Each pane holds an ID, a style, a text width and its text, and the array is mirrored into the
 * control. SetIndicators fills the array from string resources. UpdateParts then turns the widths
 * into the control's part edges, and ShowPaneText sends each pane's text. SetPaneText, SetPaneInfo
 * and SetPaneStyle edit single panes and redo only the parts or text they affect. Idle updates run
 * a CStatusCmdUI over every non-separator pane, and window-text messages read or write the first
 * ID_SEPARATOR pane.
 */
#include "CStatusBar.h"
#include "AfxStringSource.h"
#include "CCmdUI.h"
#include "CFont.h"
#include "CFrameWnd.h"
#include "CommonControlClasses.h"
#include <algorithm>
#include <vector>

// The three text messages are routed to the first ID_SEPARATOR pane, so the bar's window text is
// that pane's text.
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, &CStatusBar::OnSetText)
    ON_MESSAGE(WM_GETTEXT, &CStatusBar::OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, &CStatusBar::OnGetTextLength)
END_MESSAGE_MAP()

namespace
{
const int kPaneMargin = 4;  // on each side of a pane's text

// A pane's state as set by an ON_UPDATE_COMMAND_UI handler.
class CStatusCmdUI : public CCmdUI
{
public:
    // Enabling clears SBPS_DISABLED and disabling sets it; ShowPaneText then shows a disabled pane
    // as empty text.
    void Enable(BOOL bOn) override
    {
        // Records that Enable was called on this update object.
        m_bEnableChanged = TRUE;
        UINT nStyle = Bar()->GetPaneStyle((int)m_nIndex);
        Bar()->SetPaneStyle((int)m_nIndex, bOn ? (nStyle & ~SBPS_DISABLED) : (nStyle | SBPS_DISABLED));
    }
    // Any nonzero check value sets SBPS_POPOUT, and zero clears it.
    void SetCheck(int nCheck) override
    {
        UINT nStyle = Bar()->GetPaneStyle((int)m_nIndex);
        Bar()->SetPaneStyle((int)m_nIndex, nCheck != 0 ? (nStyle | SBPS_POPOUT) : (nStyle & ~SBPS_POPOUT));
    }
    void SetText(LPCTSTR lpszText) override { Bar()->SetPaneText((int)m_nIndex, lpszText); }

private:
    // m_pOther is set to the bar by OnUpdateCmdUI before any update runs.
    CStatusBar* Bar() const { return static_cast<CStatusBar*>(m_pOther); }
};
}  // namespace

CStatusBar::CStatusBar()
{
}

CStatusBar::~CStatusBar()
{
    // The window is destroyed only when the permanent handle map links it to this object, not for
    // a handle attached elsewhere.
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    // CBRS_ bits are kept as bar style, and all other bits go to the window.
    m_dwStyle = dwStyle & CBRS_ALL;
    // The bar positions the control itself, so the control is told not to align or resize itself
    // against its parent.
    DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_CLIPSIBLINGS | dwCtrlStyle | CCS_NOPARENTALIGN |
                          CCS_NORESIZE | CCS_NODIVIDER;
    RegisterCommonControlClasses(ICC_BAR_CLASSES);
    if (!CWnd::Create(STATUSCLASSNAMEW, NULL, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // FALSE means the font change does not redraw; the bar has no panes yet.
    SetFont(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))), FALSE);
    return TRUE;
}

void CStatusBar::OnPaint()
{
    Default();  // the control paints its panes
}

// Measures text in pixels with the bar's current font, or with the stock GUI font when the control
// has none, and restores the DC's old font before releasing it.
int CStatusBar::TextWidth(LPCTSTR lpszText) const
{
    HDC hDC = ::GetDC(m_hWnd);
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ hOld = ::SelectObject(hDC, hFont != NULL ? hFont : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    ::GetTextExtentPoint32W(hDC, lpszText, lstrlenW(lpszText), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    return size.cx;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // A NULL array is accepted only with a count of zero, which clears all panes.
    if (nIDCount < 0 || (lpIDArray == NULL && nIDCount > 0))
        return FALSE;
    // A string that fails to load does not stop the loop: the pane is still added with empty text,
    // and the result is FALSE.
    BOOL bAllFound = TRUE;
    m_panes.RemoveAll();
    for (int i = 0; i < nIDCount; ++i)
    {
        CStatusBarPane pane{lpIDArray[i], SBPS_NORMAL, 0, CString()};
        // ID_SEPARATOR panes get no text, so their width is 0 and their part size comes from
        // UpdateParts.
        if (pane.nID == ID_SEPARATOR)
            pane.nStyle = SBPS_STRETCH | SBPS_NOBORDERS;
        else if (!AfxLoadString(pane.nID, pane.strText))
            bAllFound = FALSE;
        // cxText is set only here and in SetPaneInfo; SetPaneText does not measure the text again.
        pane.cxText = TextWidth(pane.strText);
        m_panes.Add(pane);
    }
    UpdateParts();
    for (int i = 0; i < nIDCount; ++i)
        ShowPaneText(i);
    return bAllFound;
}

// Only the first SBPS_STRETCH pane stretches; later ones count as fixed. Example: client width 300
// with panes [separator, 40, 20]: nFixed = 48 + 28 = 76, the stretch pane gets 224, and the right
// edges are 224, 272, 300.
void CStatusBar::UpdateParts()
{
    if (m_hWnd == NULL)
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    int nFixed = 0, nStretch = -1;
    for (INT_PTR i = 0; i < m_panes.GetSize(); ++i)
    {
        if ((m_panes[i].nStyle & SBPS_STRETCH) != 0 && nStretch < 0)
            nStretch = (int)i;
        else
            nFixed += m_panes[i].cxText + 2 * kPaneMargin;
    }
    // Holds at least one element so data() points somewhere even when there are no panes; -1
    // starts every edge as the control's "extend to the border" value.
    std::vector<int> rights(m_panes.GetSize() > 0 ? m_panes.GetSize() : 1, -1);
    int x = 0;
    for (INT_PTR i = 0; i < m_panes.GetSize(); ++i)
    {
        // A negative leftover width is clamped to 0, so the stretch pane collapses when fixed
        // panes overflow the bar.
        int cx = (int)i == nStretch ? std::max(0, (int)rectClient.Width() - nFixed) : m_panes[i].cxText + 2 * kPaneMargin;
        x += cx;
        rights[i] = x;
    }
    SendMessage(SB_SETPARTS, (WPARAM)m_panes.GetSize(), reinterpret_cast<LPARAM>(rights.data()));
}

void CStatusBar::ShowPaneText(int nIndex)
{
    const CStatusBarPane& pane = m_panes[nIndex];
    // A disabled pane keeps its text in m_panes but shows nothing.
    LPCTSTR lpszShown = (pane.nStyle & SBPS_DISABLED) != 0 ? L"" : (LPCTSTR)pane.strText;
    // The pane index goes in the low byte, and the style's bits 8 to 15 are passed as SB_SETTEXT's
    // drawing-type byte.
    SendMessage(SB_SETTEXTW, (WPARAM)(nIndex | (pane.nStyle & 0xFF00)), reinterpret_cast<LPARAM>(lpszShown));
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    // Part edges depend on the client width, so they are recomputed after every resize.
    UpdateParts();
}

// Returns the first pane whose ID matches, or -1.
int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (INT_PTR i = 0; i < m_panes.GetSize(); ++i)
    {
        if (m_panes[i].nID == nIDFind)
            return (int)i;
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return IsValidIndex(nIndex) ? m_panes[nIndex].nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    // The rectangle is emptied both for a bad index and when the control does not report one.
    if (!IsValidIndex(nIndex) || !SendMessage(SB_GETRECT, (WPARAM)nIndex, reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (!IsValidIndex(nIndex))
        return FALSE;
    // NULL sets empty text, and unchanged text returns TRUE without resending it.
    CString strNew = lpszNewText != NULL ? lpszNewText : L"";
    if (m_panes[nIndex].strText.Compare(strNew) == 0)
        return TRUE;
    m_panes[nIndex].strText = strNew;
    ShowPaneText(nIndex);
    // bUpdate repaints at once instead of waiting for the next paint cycle.
    if (bUpdate)
        UpdateWindow();
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return IsValidIndex(nIndex) ? m_panes[nIndex].strText : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = GetPaneText(nIndex);
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (!IsValidIndex(nIndex))
        return;
    m_panes[nIndex].nID = nID;
    m_panes[nIndex].nStyle = nStyle;
    // A negative width is stored as 0; the parts are rebuilt because every edge after this pane
    // moves.
    m_panes[nIndex].cxText = std::max(0, cxWidth);
    UpdateParts();
    ShowPaneText(nIndex);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    nID = GetItemID(nIndex);
    nStyle = GetPaneStyle(nIndex);
    // A bad index yields ID 0, style 0 and width 0.
    cxWidth = IsValidIndex(nIndex) ? m_panes[nIndex].cxText : 0;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return IsValidIndex(nIndex) ? m_panes[nIndex].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (!IsValidIndex(nIndex) || m_panes[nIndex].nStyle == nStyle)
        return;
    // Only a change of the SBPS_STRETCH bit alters the layout, so other style changes just resend
    // the text.
    BOOL bStretchChanged = ((m_panes[nIndex].nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    m_panes[nIndex].nStyle = nStyle;
    if (bStretchChanged)
        UpdateParts();
    ShowPaneText(nIndex);
}

// Height is the base size plus the font's text height, twice the control's vertical border (the
// second value SB_GETBORDERS fills) and 4 pixels.
CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    HDC hDC = ::GetDC(m_hWnd);
    HFONT hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    HGDIOBJ hOld = ::SelectObject(hDC, hFont != NULL ? hFont : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW tm{};
    ::GetTextMetricsW(hDC, &tm);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    int borders[3] = {0, 0, 0};
    SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    size.cy += tm.tmHeight + 2 * borders[1] + 4;
    // A stretched bar takes its width from the frame; a fixed bar is as wide as all panes with
    // their margins.
    if (!bStretch)
    {
        for (INT_PTR i = 0; i < m_panes.GetSize(); ++i)
            size.cx += m_panes[i].cxText + 2 * kPaneMargin;
    }
    return size;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    // Every pane is visited in index order; m_nIndex and m_nID are refreshed per pane before
    // DoUpdate.
    state.m_nIndexMax = (UINT)m_panes.GetSize();
    for (UINT i = 0; i < state.m_nIndexMax; ++i)
    {
        state.m_nIndex = i;
        state.m_nID = m_panes[i].nID;
        // Indicators keep their text without a handler: nothing is disabled for lack of one.
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, FALSE);
    }
}

// The result is always TRUE, whether or not a message pane exists.
LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    int nIndex = CommandToIndex(ID_SEPARATOR);
    if (nIndex >= 0)
        SetPaneText(nIndex, reinterpret_cast<LPCTSTR>(lParam));
    return TRUE;  // a bar without a message pane shows no prompt
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    // With no ID_SEPARATOR pane, CommandToIndex gives -1 and GetPaneText returns empty text.
    CString strText = GetPaneText(CommandToIndex(ID_SEPARATOR));
    // A zero buffer size or NULL buffer copies nothing and reports 0 characters.
    if (wParam == 0 || lParam == 0)
        return 0;
    ::lstrcpynW(reinterpret_cast<LPWSTR>(lParam), strText, (int)wParam);
    return lstrlenW(reinterpret_cast<LPWSTR>(lParam));
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    return GetPaneText(CommandToIndex(ID_SEPARATOR)).GetLength();
}
