/*
 * Builds a toolbar whose own window is the common toolbar control; m_ctrl shares that handle from
 * OnCreate until OnDestroy or destruction. Buttons come from SetButtons or a toolbar resource, and
 * images come from a bitmap loaded into m_images. Button styles are exchanged as one UINT with the
 * control style in the low word and the state in the high word, with the enabled bit inverted.
 * Idle updates run a CToolCmdUI over every non-separator button. With CBRS_FLYBY, mouse movement
 * shows the hovered command's prompt in the frame's message area.
 */
#include "CToolBar.h"
#include "CCmdUI.h"
#include "CFrameWnd.h"
#include "CommonControlClasses.h"
#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, &CToolBar::OnMouseLeave)
END_MESSAGE_MAP()

namespace
{
const int kSeparatorWidth = 8;

BYTE StateOfStyle(UINT nStyle)
{
    // The enabled bit is inverted, so a style with no state bits means an enabled button. Example:
    // MAKELONG(TBSTYLE_BUTTON, 0) gives state TBSTATE_ENABLED.
    return (BYTE)(HIWORD(nStyle) ^ TBSTATE_ENABLED);
}

// A button's state as set by an ON_UPDATE_COMMAND_UI handler.
class CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        BYTE fsState = GetState();
        // Disabling also clears the pressed state, so a disabled button never stays pressed.
        BYTE fsNew = bOn ? (BYTE)(fsState | TBSTATE_ENABLED) : (BYTE)(fsState & ~(TBSTATE_ENABLED | TBSTATE_PRESSED));
        SetState(fsState, fsNew);
    }
    void SetCheck(int nCheck) override
    {
        BYTE fsState = GetState();
        BYTE fsNew = (BYTE)(fsState & ~(TBSTATE_CHECKED | TBSTATE_INDETERMINATE));
        // 1 checks the button, 2 makes it indeterminate, and any other value clears both.
        fsNew |= nCheck == 1 ? TBSTATE_CHECKED : (nCheck == 2 ? TBSTATE_INDETERMINATE : 0);
        SetState(fsState, fsNew);
    }
    // Toolbar buttons have no text to set, so the call is ignored.
    void SetText(LPCTSTR) override {}

private:
    CToolBarCtrl& Ctrl() const { return static_cast<CToolBar*>(m_pOther)->GetToolBarCtrl(); }
    BYTE GetState() const
    {
        TBBUTTONINFOW info{};
        info.dwMask = TBIF_STATE;
        Ctrl().GetButtonInfoByIndex((int)m_nIndex, &info);
        return info.fsState;
    }
    // Writes only when the state changed, which avoids a control update on every idle pass.
    void SetState(BYTE fsOld, BYTE fsNew)
    {
        if (fsOld == fsNew)
            return;
        TBBUTTONINFOW info{};
        info.dwMask = TBIF_STATE;
        info.fsState = fsNew;
        Ctrl().SetButtonInfoByIndex((int)m_nIndex, &info);
    }
};
}  // namespace

// The defaults match what LoadToolBar derives for a 16 by 15 image: 7 pixels more each way.
CToolBar::CToolBar() : m_sizeButton(23, 22), m_sizeImage(16, 15), m_bVertical(FALSE), m_nFlyByID(0)
{
}

CToolBar::~CToolBar()
{
    if (m_hWnd != NULL && CWnd::FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    // m_ctrl no longer refers to the window once the bar is gone.
    m_ctrl.m_hWnd = NULL;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    // CBRS_ bits stay as bar style, and the four border values are stored for the base bar's
    // layout.
    m_dwStyle = dwStyle & CBRS_ALL;
    m_cxLeftBorder = rcBorders.left;
    m_cyTopBorder = rcBorders.top;
    m_cxRightBorder = rcBorders.right;
    m_cyBottomBorder = rcBorders.bottom;
    // The bar places the control itself; the control must neither move nor size itself.
    DWORD dwWindowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | dwCtrlStyle |
                          CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (m_dwStyle & CBRS_TOOLTIPS)
        dwWindowStyle |= TBSTYLE_TOOLTIPS;
    RegisterCommonControlClasses(ICC_BAR_CLASSES);
    if (!CWnd::Create(TOOLBARCLASSNAMEW, NULL, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // The control needs the TBBUTTON size before any buttons are added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // Applies sizes stored before the window existed, since SetSizes skips the control without a
    // window.
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

int CToolBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The handle is shared before base creation runs, so GetToolBarCtrl works during it.
    m_ctrl.m_hWnd = m_hWnd;
    return CControlBar::OnCreate(lpCreateStruct);
}

void CToolBar::OnDestroy()
{
    CControlBar::OnDestroy();
    m_ctrl.m_hWnd = NULL;
}

void CToolBar::OnPaint()
{
    Default();  // the control paints its buttons
}

CToolBarCtrl& CToolBar::GetToolBarCtrl() const
{
    return m_ctrl;
}

// --- buttons ------------------------------------------------------------------------------------

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    return LoadToolBar(MAKEINTRESOURCE(nIDResource));
}

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_TOOLBAR);
    HRSRC hRsrc = hInst != NULL ? ::FindResourceW(hInst, lpszResourceName, RT_TOOLBAR) : NULL;
    HGLOBAL hGlobal = hRsrc != NULL ? ::LoadResource(hInst, hRsrc) : NULL;
    const WORD* pData = hGlobal != NULL ? static_cast<const WORD*>(::LockResource(hGlobal)) : NULL;
    // Any failure finding, loading or locking the resource returns FALSE without touching the
    // buttons.
    if (pData == NULL)
        return FALSE;
    DWORD cbData = ::SizeofResource(hInst, hRsrc);
    // Resource data is untrusted: the header and every announced item must lie inside it.
    if (cbData < 4 * sizeof(WORD) || pData[0] != 1 || pData[1] == 0 || pData[2] == 0 ||
        cbData < (4 + (DWORD)pData[3]) * sizeof(WORD))
        return FALSE;
    // Words 4 onward are the command IDs, word 3 counts them, and a 0 ID becomes a separator in
    // SetButtons.
    std::vector<UINT> ids(pData + 4, pData + 4 + pData[3]);
    if (!SetButtons(ids.data(), (int)ids.size()))
        return FALSE;
    CSize sizeImage(pData[1], pData[2]);
    // Buttons are 7 pixels larger than their images in each direction.
    SetSizes(CSize(sizeImage.cx + 7, sizeImage.cy + 7), sizeImage);
    // The bitmap has the same resource name as the toolbar.
    return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    if (hInst == NULL)
        return FALSE;
    // Each image is m_sizeImage.cx wide. Light gray pixels become the transparent mask.
    HIMAGELIST hList = ::ImageList_LoadImageW(hInst, lpszResourceName, m_sizeImage.cx, 1, RGB(192, 192, 192),
                                              IMAGE_BITMAP, LR_CREATEDIBSECTION);
    if (hList == NULL)
        return FALSE;
    // The old list is replaced only after the new one loaded, so a failed load keeps the current
    // images.
    m_images.DeleteImageList();
    m_images.Attach(hList);
    GetToolBarCtrl().SetImageList(&m_images);
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0)
        return FALSE;
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    // All existing buttons are removed before the new set is added.
    while (ctrl.GetButtonCount() > 0)
        ctrl.DeleteButton(0);
    // Entries are value-initialized, so fields not set below are zero.
    std::vector<TBBUTTON> buttons(nIDCount);
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i)
    {
        TBBUTTON& button = buttons[i];
        UINT nID = lpIDArray != NULL ? lpIDArray[i] : 0;
        button.idCommand = (int)nID;
        // A 0 ID is a separator whose iBitmap holds its width. Only real buttons take image slots:
        // IDs {10, 0, 11} use images 0 and 1. A NULL array gives nIDCount buttons with ID 0 and
        // images in order.
        if (lpIDArray != NULL && nID == 0)
        {
            button.fsStyle = TBSTYLE_SEP;
            button.iBitmap = kSeparatorWidth;
        }
        else
        {
            button.fsStyle = TBSTYLE_BUTTON;
            button.fsState = TBSTATE_ENABLED;
            button.iBitmap = iImage++;
        }
    }
    // The new buttons carry no wrap state, so the bar counts as horizontal again.
    m_bVertical = FALSE;
    // An empty set succeeds without calling the control.
    return nIDCount == 0 || ctrl.AddButtons(nIDCount, buttons.data());
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    // Sizes are stored even without a window, for CreateEx to apply later.
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (m_hWnd == NULL)
        return;
    GetToolBarCtrl().SetBitmapSize(sizeImage);
    GetToolBarCtrl().SetButtonSize(sizeButton);
    Invalidate();
}

BOOL CToolBar::GetButton(int nIndex, TBBUTTON& button) const
{
    // Cleared first, so callers see zero fields when the index is invalid.
    button = TBBUTTON{};
    return nIndex >= 0 && GetToolBarCtrl().GetButton(nIndex, &button);
}

void CToolBar::ReplaceButton(int nIndex, TBBUTTON& button)
{
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    // The button is removed and inserted again at the same index, carrying its new fields.
    ctrl.DeleteButton(nIndex);
    ctrl.InsertButton(nIndex, &button);
    Invalidate();
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    return GetToolBarCtrl().CommandToIndex(nIDFind);
}

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON button;
    return GetButton(nIndex, button) ? (UINT)button.idCommand : 0;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!GetToolBarCtrl().GetItemRect(nIndex, lpRect))
        ::SetRectEmpty(lpRect);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON button;
    if (!GetButton(nIndex, button))
        return 0;
    return MAKELONG(button.fsStyle, (BYTE)(button.fsState ^ TBSTATE_ENABLED));
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    TBBUTTON button;
    if (!GetButton(nIndex, button))
        return;
    // The wrap bit is managed by SetVertical, so the current button's wrap bit is kept and the
    // caller's is ignored.
    BYTE fsState = (BYTE)((StateOfStyle(nStyle) & ~TBSTATE_WRAP) | (button.fsState & TBSTATE_WRAP));
    // Nothing is replaced when neither style nor state changes.
    if (button.fsStyle == (BYTE)LOWORD(nStyle) && button.fsState == fsState)
        return;
    button.fsStyle = (BYTE)LOWORD(nStyle);
    button.fsState = fsState;
    ReplaceButton(nIndex, button);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    TBBUTTON button;
    // With an invalid index, all three outputs are zero, taken from the cleared button.
    GetButton(nIndex, button);
    nID = (UINT)button.idCommand;
    nStyle = GetButtonStyle(nIndex);
    iImage = button.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTON button;
    if (!GetButton(nIndex, button))
        return;
    button.idCommand = (int)nID;
    button.fsStyle = (BYTE)LOWORD(nStyle);
    button.fsState = (BYTE)((StateOfStyle(nStyle) & ~TBSTATE_WRAP) | (button.fsState & TBSTATE_WRAP));
    button.iBitmap = iImage;
    ReplaceButton(nIndex, button);
}

int CToolBar::GetCount() const
{
    return GetToolBarCtrl().GetButtonCount();
}

// --- layout -------------------------------------------------------------------------------------

void CToolBar::SetVertical(BOOL bVertical)
{
    if (m_bVertical == bVertical)
        return;
    m_bVertical = bVertical;
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    for (int i = 0, n = ctrl.GetButtonCount(); i < n; ++i)
    {
        TBBUTTONINFOW info{};
        info.dwMask = TBIF_STATE;
        ctrl.GetButtonInfoByIndex(i, &info);
        // Wrap on every button ends a row after each one, giving a single column; clearing it lets
        // the buttons flow in one row.
        info.fsState = bVertical ? (BYTE)(info.fsState | TBSTATE_WRAP) : (BYTE)(info.fsState & ~TBSTATE_WRAP);
        info.dwMask = TBIF_STATE;
        ctrl.SetButtonInfoByIndex(i, &info);
    }
    // The control lays its buttons out again for the new wrap states.
    ctrl.AutoSize();
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Orientation is set first so the item rectangles below reflect the new layout.
    SetVertical(!bHorz);
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    CSize sizeButtons = m_sizeButton;  // an empty bar keeps the height of one button
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    // The extent is the furthest right and bottom edge of any button rectangle.
    for (int i = 0, n = ctrl.GetButtonCount(); i < n; ++i)
    {
        CRect rect;
        if (ctrl.GetItemRect(i, &rect))
        {
            sizeButtons.cx = std::max(sizeButtons.cx, rect.right);
            sizeButtons.cy = std::max(sizeButtons.cy, rect.bottom);
        }
    }
    // Width is added except for a stretched horizontal bar, and height except for a stretched
    // vertical bar, because those sides come from the frame.
    if (!bStretch || !bHorz)
        size.cx += sizeButtons.cx;
    if (!bStretch || bHorz)
        size.cy += sizeButtons.cy;
    return size;
}

// --- idle update, mouse -------------------------------------------------------------------------

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)GetCount();
    for (UINT i = 0; i < state.m_nIndexMax; ++i)
    {
        TBBUTTON button;
        // Separators and buttons that cannot be read are skipped.
        if (!GetButton((int)i, button) || (button.fsStyle & TBSTYLE_SEP) != 0)
            continue;
        state.m_nIndex = i;
        state.m_nID = (UINT)button.idCommand;
        // bDisableIfNoHndler is passed on, unlike the status bar, which never disables for lack of
        // a handler.
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    CPoint pt = point;
    // HitTest takes a pointer, so a copy of the point is passed.
    if (GetToolBarCtrl().HitTest(&pt) >= 0)
        Default();  // a button: the control presses it
    else
        CControlBar::OnLButtonDown(nFlags, point);
}

void CToolBar::OnMouseMove(UINT, CPoint point)
{
    // The control sees the move first, so its own hot tracking keeps working.
    Default();
    if ((m_dwStyle & CBRS_FLYBY) == 0)
        return;
    CPoint pt = point;
    int nIndex = GetToolBarCtrl().HitTest(&pt);
    ShowFlyByPrompt(nIndex >= 0 ? GetItemID(nIndex) : 0);
    // A leave notification is requested on every move, so the prompt is cleared when the pointer
    // leaves the bar.
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&track);
}

LRESULT CToolBar::OnMouseLeave(WPARAM, LPARAM)
{
    LRESULT lResult = Default();
    // ID 0 returns the frame to its idle message.
    ShowFlyByPrompt(0);
    return lResult;
}

void CToolBar::ShowFlyByPrompt(UINT nID)
{
    // m_nFlyByID remembers the prompt shown last, so the same prompt is not sent again on every
    // mouse move.
    if (nID == m_nFlyByID)
        return;
    m_nFlyByID = nID;
    CFrameWnd* pFrame = AfxGetTopLevelFrame(this);
    // Without a top-level frame, the dock site frame, if any, gets the prompt.
    if (pFrame == NULL && m_pDockSite != NULL)
        pFrame = m_pDockSite;
    if (pFrame != NULL)
        pFrame->SetMessageText(nID != 0 ? nID : (UINT)AFX_IDS_IDLEMESSAGE);
}
