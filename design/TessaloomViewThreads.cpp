// The thread colours of the design: the colour bar's slots, paging, restore, remove and clear commands, the
// thread-management window shown and hidden, and a thread taken from it into the design. Thread k of the
// design's list, entry k of the palette and colour index k of the objects are one colour.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "Basora.h"
#include "CColorBar.h"
#include "CColorWayDlg.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the frame makes the thread window every design shares
#include "CTessaloomDoc.h"
#include "Figora.h"
#include "Localisation.h"
#include "resource.h"

#include <algorithm>

namespace
{
// Clears the target first, then appends copies of the source entries in order, so the target ends
// as an exact copy; an empty source leaves an empty target.
void CopyThreads(const CList<THREAD_PARA>& from, CList<THREAD_PARA>& to)
{
    to.RemoveAll();
    for (POSITION pos = from.GetHeadPosition(); pos != nullptr;)
        to.AddTail(from.GetNext(pos));
}
}  // namespace

// --- the bar --------------------------------------------------------------------------------------------

void CTessaloomView::RefreshColorBar()
{
    // Only a linked view uses the shared bar. If the bar is bound elsewhere, this view takes it,
    // pushes its design's threads in and sets paging from the bar's first index. If it is already
    // bound here, the bar's threads count as current and are copied back into the design.
    if (m_pColorBar != nullptr && m_bColorBarLinked)
    {
        // The bar's images are rebuilt with every change of its threads, so a view that keeps the bar has them.
        if (!m_pColorBar->IsBoundTo(this))
        {
            m_pColorBar->BindView(this);
            CopyThreadsToBar();
            SetPagingEnables(m_pColorBar->GetFirstIndex());
        }
        else
        {
            CopyThreadsFromBar();
        }
        // The bar's end index minus its first index is how many slots hold a thread. For example,
        // first 8 and end 12 leave four slots enabled.
        EnableFirstSlots(m_pColorBar->GetEndIndex() - m_pColorBar->GetFirstIndex());
    }
    if (m_pColorWayDlg != nullptr)
        m_pColorWayDlg->BindView(this);
}

// With the flag cleared, RefreshColorBar leaves the bar alone until the view is linked again.
void CTessaloomView::ReleaseColorBar()
{
    if (m_pColorBar != nullptr)
        m_pColorBar->ReleaseView(this);
    if (m_pColorWayDlg != nullptr)
        m_pColorWayDlg->ReleaseView(this);
    m_bColorBarLinked = 0;
}

void CTessaloomView::CopyThreadsToBar()
{
    if (m_pColorBar == nullptr)
        return;
    // The images are rebuilt after every copy. The number of enabled slots is the threads from the
    // first shown index onward: 12 threads from index 8 enable four slots.
    CopyThreads(GetDocument()->m_ThreadList, m_pColorBar->Threads());
    m_pColorBar->RebuildImages();
    EnableFirstSlots(static_cast<int>(m_pColorBar->Threads().GetCount()) - m_pColorBar->GetFirstIndex());
}

void CTessaloomView::CopyThreadsFromBar()
{
    if (m_pColorBar != nullptr)
        CopyThreads(m_pColorBar->Threads(), GetDocument()->m_ThreadList);
}

// An index outside 0 to COLOR_SLOTS-1 leaves every slot unchecked.
void CTessaloomView::CheckColorSlot()
{
    for (int& bCheck : m_bSlotCheck)
        bCheck = 0;
    if (m_nCurColor >= 0 && m_nCurColor < COLOR_SLOTS)
        m_bSlotCheck[m_nCurColor] = 1;
}

// Zero enables every slot. A value from 1 to COLOR_SLOTS disables that slot, counted from 1. Any
// other value changes nothing.
void CTessaloomView::SetSlotEnables(int n)
{
    if (n == 0)
    {
        for (int& bEnable : m_bSlotEnable)
            bEnable = 1;
    }
    else if (n >= 1 && n <= COLOR_SLOTS)
    {
        m_bSlotEnable[n - 1] = 0;
    }
}

// Keeps the first m slots enabled and disables the rest; a negative m counts as zero. An m of
// COLOR_SLOTS or more disables none.
void CTessaloomView::EnableFirstSlots(int m)
{
    SetSlotEnables(0);
    for (int j = (m < 0 ? 0 : m) + 1; j <= COLOR_SLOTS; ++j)
        SetSlotEnables(j);
}

int CTessaloomView::ThreadCount() const
{
    return static_cast<int>(GetDocument()->m_ThreadList.GetCount());
}

// -1 means there is no bar.
int CTessaloomView::FirstThreadShown() const
{
    return m_pColorBar != nullptr ? m_pColorBar->GetFirstIndex() : -1;
}

void CTessaloomView::TakeCurrentThread(int nThread)
{
    m_nCurThread = nThread;
    // No slot is checked while the thread lies off the bar.
    m_nCurColor = m_nCurThread - std::max(FirstThreadShown(), 0);
    CheckColorSlot();
}

void CTessaloomView::SetPagingEnables(int nFirst)
{
    // Back paging needs threads before the first one shown. Forward paging needs more than a page
    // of threads from the first shown onward.
    m_bPrevOneEnable = m_bFirstEnable = nFirst > 0 ? 1 : 0;
    m_bNextOneEnable = m_bLastEnable = ThreadCount() - nFirst > COLOR_SLOTS ? 1 : 0;
}

void CTessaloomView::ShowThreadsFrom(int nFirst)
{
    // Clamped to 0 through ThreadCount(), so the negative start the last-page command gives for a
    // short list becomes 0.
    nFirst = std::max(0, std::min(nFirst, ThreadCount()));
    SetPagingEnables(nFirst);
    if (m_pColorBar != nullptr)
    {
        m_pColorBar->SetFirstIndex(nFirst);
        CopyThreadsToBar();
    }
    // The current thread's slot is worked out again because the first shown index may have moved.
    TakeCurrentThread(m_nCurThread);
    RefreshColorBar();
}

// --- slots and paging -----------------------------------------------------------------------------------

void CTessaloomView::OnThreadSlot(UINT nID)
{
    // While the backdrop is being edited, slot clicks are ignored.
    if (m_pMyCDC == nullptr || m_pMyCDC->bPictureEdit)
        return;
    CEngineCall call(this, m_pMyCDC);
    const int nSlot = static_cast<int>(nID - ID_THREAD_SLOT_FIRST);
    const int nFirst = FirstThreadShown();
    // Slot to thread: with the bar starting at thread 8, slot 2 picks thread 10.
    m_pMyCDC->nCodeColor = nFirst >= 0 ? nFirst + nSlot : nSlot;  // the bar not filled yet: slot k is thread k
    TakeCurrentThread(m_pMyCDC->nCodeColor);
    SetThreadColor_Draw(m_pMyCDC, m_pMyCDC->nCodeColor);
    RefreshListWindows();
}

void CTessaloomView::OnUpdateThreadSlot(CCmdUI* pCmdUI)
{
    const int nSlot = static_cast<int>(pCmdUI->m_nID - ID_THREAD_SLOT_FIRST);
    pCmdUI->Enable(m_bSlotEnable[nSlot]);
    pCmdUI->SetCheck(m_bSlotCheck[nSlot]);
}

void CTessaloomView::OnThreadFirstPage()
{
    ShowThreadsFrom(0);
}

void CTessaloomView::OnThreadBackOne()
{
    const int nFirst = FirstThreadShown();
    // Also stops when there is no bar, since the first index is then -1.
    if (nFirst <= 0)
        return;
    ShowThreadsFrom(nFirst - 1);
    if (m_pMyCDC != nullptr)
        RefurbishColor_Draw(m_pMyCDC);
}

void CTessaloomView::OnThreadForwardOne()
{
    const int nFirst = FirstThreadShown();
    // Without a bar nFirst is -1, so this shows the list from 0.
    if (ThreadCount() - nFirst > COLOR_SLOTS)
        ShowThreadsFrom(nFirst + 1);
}

void CTessaloomView::OnThreadLastPage()
{
    // With fewer than COLOR_SLOTS threads the start is negative and ShowThreadsFrom clamps it to
    // 0.
    ShowThreadsFrom(ThreadCount() - COLOR_SLOTS);
}

void CTessaloomView::OnUpdateThreadPaging(CCmdUI* pCmdUI)
{
    switch (pCmdUI->m_nID)
    {
    case ID_THREAD_FIRST_PAGE: pCmdUI->Enable(m_bFirstEnable); break;
    case ID_THREAD_BACK_ONE: pCmdUI->Enable(m_bPrevOneEnable); break;
    case ID_THREAD_FORWARD_ONE: pCmdUI->Enable(m_bNextOneEnable); break;
    default: pCmdUI->Enable(m_bLastEnable); break;
    }
}

// --- restore, remove, clear -----------------------------------------------------------------------------

void CTessaloomView::MarkThreadsChanged()
{
    GetDocument()->SetModifiedFlag(TRUE);
}

bool CTessaloomView::AppendThread(const THREAD_PARA& thread)
{
    CTessaloomDoc* pDoc = GetDocument();
    // The list must have room and the context must have a palette list. Otherwise the warning is
    // shown and nothing is added.
    if (ThreadCount() >= CTessaloomDoc::MAX_THREADS || m_pMyCDC == nullptr || m_pMyCDC->pSelPalList == nullptr)
    {
        AfxMessageBox(LoadLanguageStringWith(IDS_THREADS_AT_MOST, CTessaloomDoc::MAX_THREADS),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // The thread list and the palette grow together, so index k stays the same colour in both.
    pDoc->m_ThreadList.AddTail(thread);
    COLOR_SELPAL entry = CTessaloomDoc::PaletteEntryOf(thread);
    CTessaloomDoc::AppendPaletteEntry(*m_pMyCDC->pSelPalList, entry);
    m_bRemoveEnable = 1;
    MarkThreadsChanged();
    return true;
}

void CTessaloomView::RemoveThread(int nIndex)
{
    CTessaloomDoc* pDoc = GetDocument();
    // FindIndex gives null for an index outside the list; then nothing changes.
    POSITION pos = pDoc->m_ThreadList.FindIndex(nIndex);
    if (pos == nullptr)
        return;
    // The removed thread goes to the tail of the spare list, so a restore brings back the thread
    // removed last.
    pDoc->m_SpareThreadList.AddTail(pDoc->m_ThreadList.GetAt(pos));
    pDoc->m_ThreadList.RemoveAt(pos);
    // The palette entry at the same index goes too. The engine then renumbers the objects' colour
    // indexes to match the shortened list.
    if (m_pMyCDC->pSelPalList != nullptr)
        CTessaloomDoc::RemovePaletteEntry(*m_pMyCDC->pSelPalList, nIndex);
    ExchangeColorIndex_Draw(m_pMyCDC);
    // For example, removing thread 2 while thread 5 is current makes thread 4 current.
    if (m_nCurThread > nIndex)
        --m_nCurThread;  // the current thread moved up with the others behind the removed one
    MarkThreadsChanged();
}

void CTessaloomView::OnThreadRestore()
{
    CTessaloomDoc* pDoc = GetDocument();
    if (m_pMyCDC == nullptr || pDoc->m_SpareThreadList.IsEmpty())
        return;
    CEngineCall call(this, m_pMyCDC);
    // The spare is removed only after it has been appended, so a refused append keeps it for
    // later.
    if (!AppendThread(pDoc->m_SpareThreadList.GetTail()))
        return;
    pDoc->m_SpareThreadList.RemoveTail();
    const int nFirst = FirstThreadShown();
    // With more than a page of threads, the bar moves one forward.
    ShowThreadsFrom(ThreadCount() > COLOR_SLOTS ? nFirst + 1 : nFirst);
    RefurbishColor_Draw(m_pMyCDC);
    RefreshListWindows();
}

void CTessaloomView::OnUpdateThreadRestore(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!GetDocument()->m_SpareThreadList.IsEmpty());
}

void CTessaloomView::OnThreadRemove()
{
    // Only the last thread can be removed. It stays when it is the only thread, the current one,
    // or used by any object.
    const int nLast = ThreadCount() - 1;
    // The current thread stays: new objects are drawn with it.
    if (m_pMyCDC == nullptr || nLast < 1 || nLast == m_nCurThread || IsColorInObjs_Draw(m_pMyCDC, nLast))
        return;
    CEngineCall call(this, m_pMyCDC);
    RemoveThread(nLast);
    RefurbishColor_Draw(m_pMyCDC);
    const int nFirst = FirstThreadShown();
    // The bar moves back one so that it stays filled after the list shrinks.
    ShowThreadsFrom(nFirst > 0 ? nFirst - 1 : nFirst);
    RefreshListWindows();
}

void CTessaloomView::OnThreadClearSurplus()
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    // The loop runs downward so a removal never shifts a thread still to be visited. For example,
    // with threads 0 to 4, thread 3 current and thread 1 used, threads 4, 2 and 0 go and the
    // current thread becomes 1.
    const int nCurrent = m_nCurThread;
    for (int i = ThreadCount() - 1; i >= 0; --i)
        if (i != nCurrent && !IsColorInObjs_Draw(m_pMyCDC, i))
            RemoveThread(i);
    // RemoveThread has already shifted m_nCurThread, so the engine's colour follows the new index.
    m_pMyCDC->nCodeColor = m_nCurThread;
    m_bRemoveEnable = 0;
    ShowThreadsFrom(0);
    RefurbishColor_Draw(m_pMyCDC);
    RefreshListWindows();
}

void CTessaloomView::OnUpdateThreadRemove(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_bRemoveEnable);
}

// --- the thread-management window -----------------------------------------------------------------------

void CTessaloomView::OnThreadManager()
{
    CMainFrame* pFrame = GetMainFrame();
    // The frame makes the shared window the first time it is needed; only after that does each
    // press flip its visibility.
    if (m_pColorWayDlg == nullptr || pFrame == nullptr || !pFrame->MakeColorWayWindow())
        return;
    m_pColorWayDlg->ShowWindow(m_pColorWayDlg->IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

void CTessaloomView::OnUpdateThreadManager(CCmdUI* pCmdUI)
{
    // The window is the frame's, shared by every design and made at its first showing: its check is whether it is
    // shown.
    const bool bShown =
        m_pColorWayDlg != nullptr && m_pColorWayDlg->GetSafeHwnd() != NULL && m_pColorWayDlg->IsWindowVisible();
    pCmdUI->Enable(m_pColorWayDlg != nullptr);
    pCmdUI->SetCheck(bShown ? 1 : 0);
}

LRESULT CTessaloomView::OnColorwayClosed(WPARAM, LPARAM)
{
    // wParam names a view in the sender's memory; the view that receives the message hides the window.
    if (m_pColorWayDlg != nullptr && m_pColorWayDlg->GetSafeHwnd() != NULL)
        m_pColorWayDlg->ShowWindow(SW_HIDE);
    return 0;
}

LRESULT CTessaloomView::OnColorwayApply(WPARAM wParam, LPARAM lParam)
{
    if (m_pColorWayDlg == nullptr || m_pMyCDC == nullptr || m_pColorWayDlg->GetSafeHwnd() == NULL)
        return 0;
    CColorWayCB& combo = m_pColorWayDlg->Colorways();
    // wParam is the index of a colourway in the combo box; an index out of range is ignored.
    if (wParam >= static_cast<WPARAM>(combo.GetCount()))
        return 0;
    THREAD_PARA thread;
    InitThreadPara(&thread);
    CString strColorway;
    combo.GetLBText(static_cast<int>(wParam), strColorway);
    // The colourway name is copied into the thread's fixed-length field before the lookup.
    StringToChar(strColorway, THREAD_PARA::COLORWAY_LENGTH, thread.szColorway);
    long nNumber = static_cast<long>(lParam);
    // lParam is the thread's number within that colourway. A colourway with no threads, or a
    // failed lookup, adds nothing.
    if (combo.GetThreadCount(&thread) <= 0 || !combo.GetThreadItem(&thread, nNumber))
        return 0;
    CEngineCall call(this, m_pMyCDC);
    if (!AppendThread(thread))
        return 0;
    const int nFirst = FirstThreadShown();
    // As in a restore, the bar moves one forward once the list is longer than a page.
    ShowThreadsFrom(ThreadCount() > COLOR_SLOTS ? nFirst + 1 : nFirst);
    RefurbishColor_Draw(m_pMyCDC);
    RefreshListWindows();
    return 0;
}
