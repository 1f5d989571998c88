/*
 * Helpers that drive one design in the real frame. SetUp fixes the frame at 1024 by 768 before the
 * view opens. Clicks are sent to the view or posted to toolbar buttons, and each helper then pumps
 * messages. The update state of buttons and status panes is read back. ObjectStarts and
 * ColourStarts turn the engine's object and stitch lists into stitch indices.
 */
#include "ViewToolsFixture.h"

#include "Figora.h"
#include "Needlora.h"
#include "OBJ_INFO.h"
#include "StitchFlags.h"

namespace
{

// A missing part list counts as zero stitches, so absent lead-ins or tails add nothing.
int Count(const CList<STITCH_PT>* pList)
{
    return pList != nullptr ? static_cast<int>(pList->GetCount()) : 0;
}
}  // namespace

void ViewToolsFixture::SetUp()
{
    ViewFixture::SetUp();
    // A fixed size gives every test the same client area for its client-point clicks.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    m_pView = NewView();
    ASSERT_NE(m_pView, nullptr);
    ASSERT_NE(m_pView->EngineContext(), nullptr);
}

void ViewToolsFixture::IdleUpdate()
{
    // A wParam of TRUE disables items with no handler, as MFC's own idle update does; Pump then
    // delivers what the updates post.
    m_pFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    Pump();
}

CToolBar& ViewToolsFixture::Bar(UINT nBarID)
{
    return *m_pFrame->GetToolBar(nBarID);
}

bool ViewToolsFixture::ClickButton(UINT nBarID, UINT nCommand, bool bRight)
{
    CToolBar& bar = Bar(nBarID);
    CRect rect;
    // CommandToIndex gives -1 for a command the bar lacks, and GetItemRect then fails, so nothing
    // is posted.
    if (!bar.GetToolBarCtrl().GetItemRect(bar.CommandToIndex(nCommand), &rect))
        return false;
    const LPARAM lCentre = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    // The clicks are posted, not sent, so they reach the bar through the queue as real mouse input
    // does; Pump delivers them.
    if (bRight)
    {
        ::PostMessageW(bar.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, lCentre);
        ::PostMessageW(bar.m_hWnd, WM_RBUTTONUP, 0, lCentre);
    }
    else
    {
        ::PostMessageW(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lCentre);
        ::PostMessageW(bar.m_hWnd, WM_LBUTTONUP, 0, lCentre);
    }
    Pump();
    return true;
}

bool ViewToolsFixture::ButtonEnabled(UINT nBarID, UINT nCommand)
{
    return Bar(nBarID).GetToolBarCtrl().IsButtonEnabled(nCommand) != FALSE;
}

bool ViewToolsFixture::ButtonChecked(UINT nBarID, UINT nCommand)
{
    return Bar(nBarID).GetToolBarCtrl().IsButtonChecked(nCommand) != FALSE;
}

CString ViewToolsFixture::Pane(UINT nID)
{
    CStatusBar& bar = m_pFrame->GetStatusBar();
    return bar.GetPaneText(bar.CommandToIndex(nID));
}

void ViewToolsFixture::Click(CTessaloomView* pView, CPoint point)
{
    Move(pView, point);
    Press(pView, point);
    Release(pView, point);
    Pump();
}

void ViewToolsFixture::RightClick(CTessaloomView* pView, CPoint point)
{
    Move(pView, point);
    // The right button goes straight to the view, unlike Click, which uses the Press and Release
    // helpers.
    pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
    pView->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    Pump();
}

std::vector<int> ViewToolsFixture::ObjectStarts(MYCDC& dc)
{
    std::vector<int> starts;
    // An empty vector means the engine gave no object list.
    if (!GetObjInfoToList_Draw(&dc))
        return starts;
    int nStitch = 0;
    for (POSITION pos = dc.pObjList->GetHeadPosition(); pos != nullptr;)
    {
        // Stitches are numbered across each object's lead-in, body and tail; a start is the first
        // body stitch. For example, lead-in 2, body 10 and tail 1 put the start at 2, and the next
        // object counts on from 13. An object with no body adds no start but still counts its
        // stitches.
        const auto* pInfo = reinterpret_cast<const OBJ_INFO*>(dc.pObjList->GetNext(pos));
        nStitch += Count(pInfo->pStitches[OBJ_INFO::PART_LEAD_IN]);
        if (Count(pInfo->pStitches[OBJ_INFO::PART_BODY]) > 0)
            starts.push_back(nStitch);
        nStitch += Count(pInfo->pStitches[OBJ_INFO::PART_BODY]) + Count(pInfo->pStitches[OBJ_INFO::PART_TAIL]);
    }
    return starts;
}

std::vector<int> ViewToolsFixture::ColourStarts(MYCDC& dc)
{
    std::vector<int> starts;
    if (!GetStitchInfoToList_Draw(&dc))
        return starts;
    int nStitch = 0;
    // Stitch 0 always starts a block, and each later colour-change stitch starts another; a colour
    // change at stitch 0 is pushed only once.
    for (POSITION pos = dc.pStitchList->GetHeadPosition(); pos != nullptr; ++nStitch)
        if (get_pos_big(dc.pStitchList->GetNext(pos)) == StitchFlags::BIG_COLOR_CHANGE || nStitch == 0)
            starts.push_back(nStitch);
    return starts;
}
