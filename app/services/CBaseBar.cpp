/*
 * A toolbar whose images are cut to fit its buttons. LoadBarResource reads the toolbar resource,
 * sets the buttons and their size, and counts the buttons that carry a picture. SetBitmaps then
 * stores three strip ids and a mask colour and calls RebuildImages, which divides the normal strip
 * by that count. Calling SetBitmaps before LoadBarResource finds no picture buttons and leaves all
 * three lists empty. ShowBarListMenu does not depend on the images.
 */
#include "CBaseBar.h"
#include <vector>

IMPLEMENT_DYNAMIC(CBaseBar, CToolBar)

namespace
{
// Added to the image size to get the button size: a 16 by 15 image gives 23 by 22 buttons.
const int kButtonMargin = 7;

// Layout of an RT_TOOLBAR resource: these four words, then wItemCount button ids of one WORD each.
struct ToolBarHeader
{
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    WORD wItemCount;
};
}  // namespace

CBaseBar::CBaseBar()
    : m_nNormalID(0), m_nHotID(0), m_nDisabledID(0), m_crMask(RGB(255, 255, 255)), m_nImageButtons(0),
      m_nSeparators(0)
{
}

CBaseBar::~CBaseBar()
{
}

// Found, not loaded: the strips are loaded once, for the images.
BOOL CBaseBar::HasBitmap(UINT nID)
{
    const LPCTSTR lpszName = MAKEINTRESOURCE(nID);
    const HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_BITMAP);
    return hInst != NULL && ::FindResourceW(hInst, lpszName, RT_BITMAP) != NULL;
}

// As its own pixels, not converted for the screen: the image lists take them as they are, at half the cost.
void CBaseBar::LoadStrip(UINT nID, CBitmap& bitmap)
{
    const LPCTSTR lpszName = MAKEINTRESOURCE(nID);
    const HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_BITMAP);
    if (hInst != NULL)
        bitmap.Attach(::LoadImageW(hInst, lpszName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

// Needs both a toolbar resource and a bitmap under nID. The resource is freed only after
// SetButtonsFromResource has copied its ids.
BOOL CBaseBar::LoadBarResource(UINT nID)
{
    LPCTSTR lpszName = MAKEINTRESOURCE(nID);
    HINSTANCE hInst = AfxFindResourceHandle(lpszName, RT_TOOLBAR);
    HRSRC hRsrc = hInst != NULL ? ::FindResourceW(hInst, lpszName, RT_TOOLBAR) : NULL;
    if (hRsrc == NULL || !HasBitmap(nID))
        return FALSE;
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    const WORD* pData = hGlobal != NULL ? static_cast<const WORD*>(::LockResource(hGlobal)) : NULL;
    if (pData == NULL)
        return FALSE;
    BOOL bResult = SetButtonsFromResource(pData, ::SizeofResource(hInst, hRsrc));
    ::FreeResource(hGlobal);
    return bResult;
}

BOOL CBaseBar::SetButtonsFromResource(const WORD* pData, DWORD cbData)
{
    // Resource data is checked like any input: the header and every announced item must lie inside it.
    const ToolBarHeader* pHeader = reinterpret_cast<const ToolBarHeader*>(pData);
    // Example: a wItemCount of 5 needs the 8 header bytes plus 10 item bytes, 18 in all; fewer
    // bytes count as malformed.
    if (cbData < sizeof(ToolBarHeader) || pHeader->wVersion != 1 || pHeader->wWidth == 0 || pHeader->wHeight == 0 ||
        cbData < sizeof(ToolBarHeader) + pHeader->wItemCount * sizeof(WORD))
        return FALSE;
    // The items start right after the four header words.
    const WORD* pItems = pData + sizeof(ToolBarHeader) / sizeof(WORD);
    std::vector<UINT> ids(pItems, pItems + pHeader->wItemCount);
    BOOL bResult = SetButtons(ids.data(), (int)ids.size());
    // Counted from the buttons the control now holds, so RebuildImages divides the strip by the
    // current picture count.
    CountSeparators();
    if (bResult)
    {
        CSize sizeImage(pHeader->wWidth, pHeader->wHeight);
        SetSizes(CSize(sizeImage.cx + kButtonMargin, sizeImage.cy + kButtonMargin), sizeImage);
    }
    return bResult;
}

void CBaseBar::CountSeparators()
{
    int nCount = GetCount();
    m_nSeparators = 0;
    for (int i = 0; i < nCount; ++i)
    {
        // Separators take no image, so only the other buttons share the strip.
        if (LOWORD(GetButtonStyle(i)) & TBSTYLE_SEP)
            ++m_nSeparators;
    }
    m_nImageButtons = nCount - m_nSeparators;
}

void CBaseBar::SetBitmaps(UINT nNormalID, UINT nHotID, UINT nDisabledID, COLORREF crMask)
{
    m_nNormalID = nNormalID;
    m_nHotID = nHotID;
    m_nDisabledID = nDisabledID;
    m_crMask = crMask;
    RebuildImages();
}

BOOL CBaseBar::RebuildImages()
{
    CBitmap bitmaps[3];
    LoadStrip(m_nNormalID, bitmaps[0]);
    LoadStrip(m_nHotID, bitmaps[1]);
    LoadStrip(m_nDisabledID, bitmaps[2]);
    CImageList* lists[3] = {&m_imagesNormal, &m_imagesHot, &m_imagesDisabled};
    BITMAP info{};
    // Without buttons or a normal strip there is no image size; the lists are only emptied.
    BOOL bSized = m_nImageButtons > 0 && bitmaps[0].GetSafeHandle() != NULL && bitmaps[0].GetBitmap(&info) != 0;
    // Example: 8 picture buttons and a 128-pixel normal strip give images 16 pixels wide and as
    // tall as the strip.
    CSize sizeImage(bSized ? info.bmWidth / m_nImageButtons : 0, info.bmHeight);
    for (int i = 0; i < 3; ++i)
    {
        lists[i]->DeleteImageList();
        // Each list is recreated at the new size. A missing hot or disabled strip leaves its list
        // empty, and pixels of m_crMask become transparent.
        if (sizeImage.cx > 0 && lists[i]->Create(sizeImage.cx, sizeImage.cy, ILC_COLOR32 | ILC_MASK, 1, 1) &&
            bitmaps[i].GetSafeHandle() != NULL)
            lists[i]->Add(&bitmaps[i], m_crMask);
    }
    CToolBarCtrl& ctrl = GetToolBarCtrl();
    // The lists are handed over even when empty, so the control uses the current set.
    ctrl.SetImageList(&m_imagesNormal);
    ctrl.SetHotImageList(&m_imagesHot);
    ctrl.SetDisabledImageList(&m_imagesDisabled);
    Invalidate(TRUE);
    return TRUE;
}

UINT CBaseBar::ShowBarListMenu(int x, int y)
{
    if (GetCount() == 0)
        return 0;
    CWnd* pMainWnd = AfxGetMainWnd();
    // The bars come from the frame's own list, so without a frame as main window there is nothing
    // to offer.
    if (pMainWnd == NULL || pMainWnd->GetSafeHwnd() == NULL || !pMainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
        return 0;
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(pMainWnd);
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return 0;
    for (POSITION pos = pFrame->m_listControlBars.GetHeadPosition(); pos != NULL;)
    {
        CControlBar* pBar = static_cast<CControlBar*>(pFrame->m_listControlBars.GetNext(pos));
        // Only toolbars that have a window are offered. Each item's id is the bar's control id,
        // and its check mark shows whether the bar is currently visible.
        if (pBar->GetSafeHwnd() == NULL || !pBar->IsKindOf(RUNTIME_CLASS(CToolBar)))
            continue;
        CString strTitle;
        pBar->GetWindowText(strTitle);
        UINT nFlags = MF_STRING | ((pBar->GetStyle() & WS_VISIBLE) != 0 ? MF_CHECKED : MF_UNCHECKED);
        menu.AppendMenu(nFlags, pBar->GetDlgCtrlID(), strTitle);
    }
    CPoint pt(x, y);
    // x and y are client coordinates of this bar; the menu needs screen coordinates.
    ClientToScreen(&pt);
    // TPM_RETURNCMD returns the chosen id instead of posting a command, so the toggle happens here
    // and the id can be returned; 0 means the menu was dismissed.
    UINT nID = (UINT)menu.TrackPopupMenu(TPM_RETURNCMD | TPM_VERTICAL, pt.x, pt.y, this);
    if (nID != 0)
        pFrame->OnBarCheck(nID);
    return nID;
}
