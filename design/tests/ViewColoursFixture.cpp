/*
 * Helpers for colour-bar tests that act and read through the real frame. Buttons are pressed by
 * posting mouse messages to the bar and pumping them. Button states are read only after an idle
 * update, so their enabled and checked flags are current. Thread colours come from the document's
 * thread list, palette colours from the view's drawing context, and object colours from the
 * engine's object list. SetThreads replaces m_pView, so helpers called after it read the reopened
 * design.
 */
#include "ViewColoursFixture.h"

#include "Figora.h"
#include "CTopToolbar.h"
#include "OBJ_INFO.h"
#include "PaletteLookup.h"
#include "resource.h"

bool ViewColoursFixture::ClickBar(UINT nCommand)
{
    CColorBar& bar = ColorBar();
    CRect rect;
    // CommandToIndex gives -1 for a command the bar lacks, so GetItemRect fails and no click is
    // sent.
    if (!bar.GetToolBarCtrl().GetItemRect(bar.CommandToIndex(nCommand), &rect))
        return false;
    const LPARAM lCentre = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    ::PostMessageW(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lCentre);
    ::PostMessageW(bar.m_hWnd, WM_LBUTTONUP, 0, lCentre);
    // The messages are posted, not sent, so the bar meets them in queue order as it would a real
    // press; Pump delivers them before returning.
    Pump();
    return true;
}

bool ViewColoursFixture::BarEnabled(UINT nCommand)
{
    IdleUpdate();
    return ColorBar().GetToolBarCtrl().IsButtonEnabled(nCommand) != FALSE;
}

bool ViewColoursFixture::BarChecked(UINT nCommand)
{
    IdleUpdate();
    return ColorBar().GetToolBarCtrl().IsButtonChecked(nCommand) != FALSE;
}

COLORREF ViewColoursFixture::SlotColor(int nSlot)
{
    CClientDC dcScreen(NULL);
    CDC dc;
    dc.CreateCompatibleDC(&dcScreen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dcScreen, 16, 16);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // The fill goes under the image, so any pixel the image leaves transparent reads as this fill
    // rather than as screen contents.
    dc.FillSolidRect(0, 0, 16, 16, RGB(1, 2, 3));
    ColorBar().GetNormalImages().Draw(&dc, CColorBar::FIRST_COLOR_IMAGE + nSlot, CPoint(0, 0), ILD_NORMAL);
    const COLORREF crColor = dc.GetPixel(1, 14);
    dc.SelectObject(pOld);
    return crColor;
}

COLORREF ViewColoursFixture::ThreadColor(int nIndex)
{
    // Example: index 2 gives RGB(74, 245, 82).
    return RGB((nIndex * 37) % 256, 255 - nIndex * 5, (60 + nIndex * 11) % 256);
}

COLORREF ViewColoursFixture::ColorOf(const THREAD_PARA& thread)
{
    return RGB(thread.nRed, thread.nGreen, thread.nBlue);
}

void ViewColoursFixture::SetThreads(int nCount)
{
    // The threads reach the bar as when a design file that holds them is opened, at the first page.
    CTessaloomDoc* pDoc = m_pView->GetDocument();
    pDoc->m_ThreadList.RemoveAll();
    pDoc->m_SpareThreadList.RemoveAll();
    for (int i = 0; i < nCount; ++i)
    {
        THREAD_PARA thread;
        InitThreadPara(&thread);
        // Codes run 100, 101 and upward, so thread index 4 gets code 104.
        thread.nCode = 100 + i;
        thread.nRed = GetRValue(ThreadColor(i));
        thread.nGreen = GetGValue(ThreadColor(i));
        thread.nBlue = GetBValue(ThreadColor(i));
        thread.dThickness = 0.4;
        pDoc->m_ThreadList.AddTail(thread);
    }
    // Later helpers all read m_pView, so it must take the view of the reopened design.
    m_pView = Reopened(m_pView, ProgramFolder() + L"\\threads.tsf");
    ASSERT_NE(m_pView, nullptr);
    IdleUpdate();
}

std::vector<COLORREF> ViewColoursFixture::DesignThreadColors()
{
    std::vector<COLORREF> colors;
    const CList<THREAD_PARA>& threads = m_pView->GetDocument()->m_ThreadList;
    for (POSITION pos = threads.GetHeadPosition(); pos != nullptr;)
        colors.push_back(ColorOf(threads.GetNext(pos)));
    return colors;
}

std::vector<COLORREF> ViewColoursFixture::PaletteColors()
{
    std::vector<COLORREF> colors;
    MYCDC& dc = Context(m_pView);
    for (int i = 0; i < static_cast<int>(dc.pSelPalList->GetCount()); ++i)
    {
        // An index that the lookup leaves unset shows as CLR_INVALID in the result.
        COLORREF crColor = CLR_INVALID;
        GetColorByIndex(&dc, &crColor, i);
        colors.push_back(crColor);
    }
    return colors;
}

std::vector<OBJ_COLOR> ViewColoursFixture::ObjectColors()
{
    std::vector<OBJ_COLOR> colors;
    MYCDC& dc = Context(m_pView);
    // An empty vector is returned when the engine cannot build its object list.
    if (!GetObjInfoToList_Draw(&dc))
        return colors;
    for (POSITION pos = dc.pObjList->GetHeadPosition(); pos != nullptr;)
    {
        const auto* pInfo = reinterpret_cast<const OBJ_INFO*>(dc.pObjList->GetNext(pos));
        // Objects with no colour are skipped and only the first colour of each is kept, so the
        // result can be shorter than the object count.
        if (!pInfo->lstColor.IsEmpty())
            colors.push_back(pInfo->lstColor.GetHead());
    }
    return colors;
}

CWnd& ViewColoursFixture::CodeButton(UINT nID)
{
    return *m_pFrame->GetTopToolbar().GetDlgItem(nID);
}

bool ViewColoursFixture::CodeButtonEnabled(UINT nID)
{
    IdleUpdate();
    return CodeButton(nID).IsWindowEnabled() != FALSE;
}

bool ViewColoursFixture::ChooseCode(UINT nButton, int nItem)
{
    MenuVisit visit;
    visit.nChoose = nItem;
    {
        // The dismisser exists only around the click, so it watches just the pop-up this click
        // opens, and visit is read after it is gone.
        CMenuDismisser menus(visit);
        CodeButton(nButton).SendMessage(BM_CLICK);
    }
    Pump();
    // Success needs the pop-up seen, twelve items, and ID_FUNCCODE_FIRST as the first of them.
    return visit.bSeen && visit.ids.size() == 12 && visit.ids.front() == ID_FUNCCODE_FIRST;
}
