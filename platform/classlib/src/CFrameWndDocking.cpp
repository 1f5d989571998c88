// The docking half of CFrameWnd: dock bars, docking, floating, showing and the saved bar layout.
#include "CFrameWnd.h"
#include "CCmdUI.h"
#include "CControlBar.h"
#include "CDockBar.h"
#include "CMiniDockFrameWnd.h"
#include "CProfileSectionReader.h"
#include "CProfileStore.h"
#include <algorithm>

namespace
{
// Pairs a dock bar's child-window ID with the alignment flag that EnableDocking tests against its
// argument and DockControlBar tests against a bar's styles.
struct DockSide
{
    UINT nID;
    DWORD dwAlign;
};
// Creation order is layout order: top and bottom span the frame, left and right fill between.
const DockSide kDockSides[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP},
                               {AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM},
                               {AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT},
                               {AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT}};

// Upper limits LoadBarState applies to every number it reads, so an edited or damaged profile
// cannot ask for an unbounded bar count, row, order or offset; kMaxSavedBars bounds both the count
// and Order.
const int kMaxSavedBars = 256;
const int kMaxRows = 64;
const int kMaxOffset = 32767;

// Returns NULL both for a null pointer and for a bar that is not a dock bar, so callers check one
// result.
CDockBar* AsDockBar(CControlBar* pBar)
{
    return pBar != NULL && pBar->IsDockBar() ? static_cast<CDockBar*>(pBar) : NULL;
}

// Assumes nLow <= nHigh; for example Clamp(300, 0, 256) gives 256 and Clamp(-5, 0, 64) gives 0.
int Clamp(int nValue, int nLow, int nHigh)
{
    return nValue < nLow ? nLow : (nValue > nHigh ? nHigh : nValue);
}

int ReadInt(const CProfileSectionReader& section, LPCTSTR lpszEntry, int nDefault)
{
    return (int)section.GetInt(lpszEntry, nDefault);
}

// Bar 3 with field "Row" gives "Bar3-Row"; SaveBarState and LoadBarState must agree on these index
// and field names.
CString EntryName(int nBar, LPCTSTR lpszField)
{
    CString strName;
    strName.Format(L"Bar%d-%s", nBar, lpszField);
    return strName;
}

// One bar's saved place, as read back.
struct SavedBar
{
    CControlBar* pBar;
    UINT nDockBarID;
    int nRow;
    int nOrder;
    int nOffset;
};
typedef CArray<SavedBar, const SavedBar&> SavedBarArray;

// Strict order by dock bar ID, then row, then order within the row; equal items compare false.
BOOL SavedBefore(const SavedBar& a, const SavedBar& b)
{
    if (a.nDockBarID != b.nDockBarID)
        return a.nDockBarID < b.nDockBarID;
    return a.nRow != b.nRow ? a.nRow < b.nRow : a.nOrder < b.nOrder;
}

// Puts the saved bars back, row by row in saved order; bars the state does not mention keep their
// rows, and a saved row number past the rows that exist opens a new last row.
void RestoreDockedBars(CFrameWnd* pFrame, SavedBarArray& saved)
{
    // Insertion sort: an item moves left only past items strictly after it, so ties keep the order
    // they were read in.
    for (INT_PTR i = 1; i < saved.GetSize(); ++i)
    {
        SavedBar item = saved[i];
        INT_PTR j = i;
        for (; j > 0 && SavedBefore(item, saved[j - 1]); --j)
            saved[j] = saved[j - 1];
        saved[j] = item;
    }
    // Every saved bar leaves its floating frame and dock bar before any is docked, so none is
    // still in its old place when GetRowCount is read or a neighbour is docked.
    for (INT_PTR i = 0; i < saved.GetSize(); ++i)
    {
        CControlBar* pBar = saved[i].pBar;
        pBar->LeaveFloatingFrame();
        if (pBar->m_pDockBar != NULL)
            pBar->m_pDockBar->RemoveBar(pBar);
    }
    // Carried across a run of items with the same dock bar and saved row, so all bars of one saved
    // row land in the same target row.
    int nTargetRow = 0;
    for (INT_PTR i = 0; i < saved.GetSize(); ++i)
    {
        const SavedBar& item = saved[i];
        // Not checked for NULL: LoadBarState adds only items whose ID named a dock bar when read.
        CDockBar* pDockBar = AsDockBar(pFrame->GetControlBar(item.nDockBarID));
        // A row starts at the first item and whenever the dock bar or the saved row changes from
        // the previous item.
        BOOL bNewRow = i == 0 || item.nDockBarID != saved[i - 1].nDockBarID || item.nRow != saved[i - 1].nRow;
        if (bNewRow)
            nTargetRow = std::min(item.nRow, pDockBar->GetRowCount());
        pDockBar->DockInRow(item.pBar, nTargetRow, bNewRow, item.nOffset);
    }
}
}  // namespace

// Sides are created in kDockSides order; a side whose ID already names a control bar is skipped,
// so repeated calls add no duplicates. A failed Create leaves that side without a dock bar.
void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    for (const DockSide& side : kDockSides)
    {
        if ((dwDockStyle & side.dwAlign) == 0 || GetControlBar(side.nID) != NULL)
            continue;
        CDockBar* pDockBar = new CDockBar;
        if (!pDockBar->Create(this, side.nID))
            delete pDockBar;
    }
}

// Linear search in list order; bars without a window are skipped and the first match wins.
CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != NULL;)
    {
        CControlBar* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (pBar->GetSafeHwnd() != NULL && (UINT)pBar->GetDlgCtrlID() == nID)
            return pBar;
    }
    return NULL;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    CDockBar* pDockBar = NULL;
    // A nonzero ID names the only candidate: if it is not a dock bar the call does nothing, with
    // no fallback to other sides.
    if (nDockBarID != 0)
        pDockBar = AsDockBar(GetControlBar(nDockBarID));
    else
    {
        // The side the bar was created for when allowed there, else the first allowed side.
        DWORD dwAllowed = pBar->m_dwDockStyle & CBRS_ALIGN_ANY;
        DWORD dwPreferred = pBar->m_dwStyle & dwAllowed;
        // Example: style CBRS_ALIGN_BOTTOM, dock style allowing top and bottom, only a top dock
        // bar existing: pass 0 finds no bottom dock bar, pass 1 picks top.
        for (int nPass = 0; nPass < 2 && pDockBar == NULL; ++nPass)
        {
            for (const DockSide& side : kDockSides)
            {
                if ((side.dwAlign & (nPass == 0 ? dwPreferred : dwAllowed)) != 0 &&
                    (pDockBar = AsDockBar(GetControlBar(side.nID))) != NULL)
                    break;
            }
        }
    }
    // Returns without change when no dock bar was found or the bar has no window.
    if (pDockBar == NULL || pBar->GetSafeHwnd() == NULL)
        return;
    pBar->LeaveFloatingFrame();
    // With a rectangle the dock bar places the bar by position; without one the bar gets a row of
    // its own.
    if (lpRect != NULL)
        pDockBar->DockAtRect(pBar, lpRect);
    else
        pDockBar->DockNewRow(pBar);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle)
{
    if (pBar->GetSafeHwnd() == NULL)
        return;
    CMiniDockFrameWnd* pMini = NULL;
    // A bar already floating in a mini frame is moved within it; otherwise a new frame is made and
    // the bar leaves its dock bar and is reparented.
    if (pBar->IsFloating() && pBar->GetParent()->IsKindOf(RUNTIME_CLASS(CMiniDockFrameWnd)))
        pMini = static_cast<CMiniDockFrameWnd*>(pBar->GetParent());
    else
    {
        pMini = new CMiniDockFrameWnd;
        // On failure the new frame is freed and the bar stays where it was.
        if (!pMini->Create(this, pBar))
        {
            delete pMini;
            return;
        }
        if (pBar->m_pDockBar != NULL)
            pBar->m_pDockBar->RemoveBar(pBar);
        pBar->SetParent(pMini);
    }
    // Only the alignment bits of dwStyle are taken; they replace the bar's own and CBRS_FLOATING
    // is added.
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | CBRS_FLOATING | (dwStyle & CBRS_ALIGN_ANY);
    // SWP_FRAMECHANGED makes the window recompute its frame for the new style without moving or
    // resizing it.
    pBar->SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Measured after the style change; horizontal unless dwStyle has CBRS_ORIENT_VERT, which is
    // why LoadBarState passes CBRS_ALIGN_TOP or CBRS_ALIGN_LEFT.
    CSize size = pBar->CalcFixedLayout(FALSE, (dwStyle & CBRS_ORIENT_VERT) == 0);
    pBar->SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    pMini->PlaceBar(point);
    // A hidden bar floats in a frame that stays hidden.
    if (pBar->IsVisible())
        pMini->ShowWindow(SW_SHOWNA);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay)
{
    // The request is always recorded first; bDelay only chooses whether it and the layout take
    // effect now or later.
    pBar->DelayShow(bShow);
    if (bDelay)
    {
        DelayRecalcLayout();
        return;
    }
    pBar->ApplyDelayedShow();
    RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    // FALSE when no control bar has this ID.
    if (pBar == NULL)
        return FALSE;
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    // The menu item's command ID is looked up as a bar ID; with no such bar the item is disabled.
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == NULL)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

void CFrameWnd::LayoutControlBars(CRect& rectClient)
{
    // Pending shows are applied first so the WS_VISIBLE test below sees the current state.
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != NULL;)
        static_cast<CControlBar*>(m_listControlBars.GetNext(pos))->ApplyDelayedShow();
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != NULL;)
    {
        CControlBar* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        DWORD dwAlign = pBar->m_dwStyle & CBRS_ALIGN_ANY;
        // Floating bars, whose parent is a mini frame, and bars without alignment take no client
        // space.
        if (pBar->GetSafeHwnd() == NULL || ::GetParent(pBar->m_hWnd) != m_hWnd || dwAlign == 0 ||
            (pBar->GetStyle() & WS_VISIBLE) == 0)
            continue;
        BOOL bHorz = (dwAlign & CBRS_ORIENT_HORZ) != 0;
        CSize size = pBar->CalcFixedLayout(TRUE, bHorz);
        CRect rect = rectClient;
        // Bars are carved in list order, so earlier ones span the full width; a 40-pixel top bar
        // with 25 pixels left gets 25 and leaves rectClient empty.
        if (dwAlign & CBRS_ALIGN_TOP)
            rectClient.top = rect.bottom = rect.top + std::min((int)size.cy, rect.Height());
        else if (dwAlign & CBRS_ALIGN_BOTTOM)
            rectClient.bottom = rect.top = rect.bottom - std::min((int)size.cy, rect.Height());
        else if (dwAlign & CBRS_ALIGN_LEFT)
            rectClient.left = rect.right = rect.left + std::min((int)size.cx, rect.Width());
        else
            rectClient.right = rect.left = rect.right - std::min((int)size.cx, rect.Width());
        pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        // The dock bar arranges its own bars after its rectangle is set.
        if (CDockBar* pDockBar = AsDockBar(pBar))
            pDockBar->ArrangeBars();
    }
}

// --- saved layout -------------------------------------------------------------------------------

void CFrameWnd::SaveBarState(LPCTSTR lpszProfileName) const
{
    CProfileStore& profile = CProfileStore::GetAppProfile();
    profile.WriteString(lpszProfileName, NULL, NULL);  // no entry of an older layout survives
    int nSaved = 0;
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos != NULL;)
    {
        CControlBar* pBar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        // Dock bars, windowless bars and bars with ID 0 are skipped, since LoadBarState matches
        // bars by ID.
        if (pBar->IsDockBar() || pBar->GetSafeHwnd() == NULL || pBar->GetDlgCtrlID() == 0)
            continue;
        // nSaved grows only for written bars, so indices stay dense from 0 even when bars are
        // skipped.
        profile.WriteInt(lpszProfileName, EntryName(nSaved, L"ID"), pBar->GetDlgCtrlID());
        profile.WriteInt(lpszProfileName, EntryName(nSaved, L"Visible"), pBar->IsVisible() ? 1 : 0);
        int nRow = 0, nOrder = 0;
        if (pBar->m_pDockBar != NULL && pBar->m_pDockBar->FindBar(pBar, nRow, nOrder))
        {
            CRect rect;
            pBar->GetWindowRect(&rect);
            pBar->m_pDockBar->ScreenToClient(&rect);
            // A visible bar saves its left or top edge in dock bar client coordinates by
            // orientation; a hidden one saves m_nRowOffset.
            int nOffset = pBar->IsVisible() ? (pBar->IsHorz() ? rect.left : rect.top) : pBar->m_nRowOffset;
            profile.WriteInt(lpszProfileName, EntryName(nSaved, L"DockBar"), pBar->m_pDockBar->GetDlgCtrlID());
            profile.WriteInt(lpszProfileName, EntryName(nSaved, L"Row"), nRow);
            profile.WriteInt(lpszProfileName, EntryName(nSaved, L"Order"), nOrder);
            profile.WriteInt(lpszProfileName, EntryName(nSaved, L"Offset"), nOffset);
        }
        else if (pBar->IsFloating())
        {
            CRect rect;
            pBar->GetWindowRect(&rect);
            profile.WriteInt(lpszProfileName, EntryName(nSaved, L"Floating"), 1);
            profile.WriteInt(lpszProfileName, EntryName(nSaved, L"X"), rect.left);
            profile.WriteInt(lpszProfileName, EntryName(nSaved, L"Y"), rect.top);
            profile.WriteInt(lpszProfileName, EntryName(nSaved, L"Horz"), pBar->IsHorz() ? 1 : 0);
        }
        ++nSaved;
    }
    // Written last; LoadBarState reads entries 0 to this count minus one.
    profile.WriteInt(lpszProfileName, L"Bars", nSaved);
}

void CFrameWnd::LoadBarState(LPCTSTR lpszProfileName)
{
    const CProfileSectionReader section(CProfileStore::GetAppProfile(), lpszProfileName);
    // A missing count reads 0, so nothing is restored; the count is capped at 256.
    int nBars = Clamp(ReadInt(section, L"Bars", 0), 0, kMaxSavedBars);
    CArray<SavedBar, const SavedBar&> docked;
    CArray<CControlBar*, CControlBar*> shown, hidden;
    for (int i = 0; i < nBars; ++i)
    {
        CControlBar* pBar = GetControlBar((UINT)ReadInt(section, EntryName(i, L"ID"), 0));
        if (pBar == NULL || pBar->IsDockBar())
            continue;  // unknown ids are ignored
        (ReadInt(section, EntryName(i, L"Visible"), 1) != 0 ? shown : hidden).Add(pBar);
        UINT nDockBarID = (UINT)ReadInt(section, EntryName(i, L"DockBar"), 0);
        // A valid dock bar ID takes precedence over any Floating entry.
        if (AsDockBar(GetControlBar(nDockBarID)) != NULL)
        {
            // Row is held to 0..64, Order to 0..256 and Offset to 0..32767, so a negative offset
            // becomes 0.
            SavedBar saved{pBar, nDockBarID, Clamp(ReadInt(section, EntryName(i, L"Row"), 0), 0, kMaxRows),
                           Clamp(ReadInt(section, EntryName(i, L"Order"), 0), 0, kMaxSavedBars),
                           Clamp(ReadInt(section, EntryName(i, L"Offset"), 0), 0, kMaxOffset)};
            docked.Add(saved);
        }
        else if (ReadInt(section, EntryName(i, L"Floating"), 0) != 0 && (pBar->m_dwDockStyle & CBRS_ALIGN_ANY) != 0)
        {
            CPoint pt(ReadInt(section, EntryName(i, L"X"), 0), ReadInt(section, EntryName(i, L"Y"), 0));
            FloatControlBar(pBar, pt,
                            ReadInt(section, EntryName(i, L"Horz"), 1) != 0 ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
        }
    }
    // Floating bars were placed during the loop; docked bars are placed together here, sorted and
    // row by row.
    RestoreDockedBars(this, docked);
    // Visibility is set after all bars are placed; DelayShow only records it, and RecalcLayout
    // follows.
    for (INT_PTR i = 0; i < shown.GetSize(); ++i)
        shown[i]->DelayShow(TRUE);
    for (INT_PTR i = 0; i < hidden.GetSize(); ++i)
        hidden[i]->DelayShow(FALSE);
    RecalcLayout();
}
