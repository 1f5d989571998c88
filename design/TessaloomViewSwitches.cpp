// The display switches of bar 显示 and the view menu, and the two true views. The nine switches are the
// program's: a toggle goes into every open design and its window, and into the option store.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CChildFrame.h"  // reaches into app/: the view shows and hides its design window's rulers
#include "CEngineCall.h"
#include "CTessaloomDoc.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "Libora.h"
#include "resource.h"

namespace
{
const int BUSY = 2;
const int SWITCH_GRID = 5;
const int SWITCH_RULERS = 6;
const int SWITCH_CROSS_HAIR = 8;
const int TRUE_VIEW_1 = 0;
const int TRUE_VIEW_2 = 1;
const int EITHER_TRUE_VIEW = -1;

// The index in g_DisplaySwitches of a switch command; the true views lie between the two runs.
int SwitchIndex(UINT nID)
{
    return nID <= ID_DISPLAY_OUTLINES ? static_cast<int>(nID - ID_DISPLAY_CODES)
                                      : SWITCH_GRID + static_cast<int>(nID - ID_DISPLAY_GRID);
}

// Every open design.
template <class TVisit>
void ForEachDesign(TVisit visit)
{
    CWinApp* pApp = AfxGetApp();
    for (POSITION posTemplate = pApp->GetFirstDocTemplatePosition(); posTemplate != nullptr;)
    {
        CDocTemplate* pTemplate = pApp->GetNextDocTemplate(posTemplate);
        for (POSITION posDoc = pTemplate->GetFirstDocPosition(); posDoc != nullptr;)
        {
            CDocument* pDoc = pTemplate->GetNextDoc(posDoc);
            if (pDoc->IsKindOf(RUNTIME_CLASS(CTessaloomDoc)))
                visit(*static_cast<CTessaloomDoc*>(pDoc));
        }
    }
}

template <class TVisit>
void ForEachWindow(CDocument& doc, TVisit visit)
{
    for (POSITION pos = doc.GetFirstViewPosition(); pos != nullptr;)
    {
        CView* pView = doc.GetNextView(pos);
        if (pView->IsKindOf(RUNTIME_CLASS(CTessaloomView)))
            visit(*static_cast<CTessaloomView*>(pView));
    }
}
}  // namespace

bool CTessaloomView::DisplayGateOpen() const
{
    return m_pMyCDC != nullptr && m_pMyCDC->nBusy != BUSY && m_pMyCDC->nInputStep <= 0;
}

void CTessaloomView::OnViewSwitch(UINT nID)
{
    if (!DisplayGateOpen())
        return;
    const int nIndex = SwitchIndex(nID);
    const int nValue = g_DisplaySwitches[nIndex] ? 0 : 1;
    g_DisplaySwitches[nIndex] = nValue;
    // The check marks are the program's, so every design draws by them, not only this one.
    ForEachDesign([&](CTessaloomDoc& doc) {
        doc.m_DrawContext.DisplaySwitch(nIndex) = nValue;
        doc.m_OptionSys.nSwitch[nIndex] = nValue;
    });
    WriteOptionSystemData_Export(GetDocument()->m_OptionSys);
    ForEachDesign([&](CTessaloomDoc& doc) {
        ForEachWindow(doc, [&](CTessaloomView& view) { view.FollowDisplaySwitch(nIndex); });
    });
}

void CTessaloomView::FollowDisplaySwitch(int nIndex)
{
    if (m_pMyCDC == nullptr)
        return;
    switch (nIndex)
    {
    case SWITCH_RULERS:
        // The design itself is not repainted: only the rulers and the scroll ranges change.
        if (CChildFrame* pChild = GetChildFrame())
            pChild->SendMessage(WM_RULERS_SHOWHIDE, 0, g_DisplaySwitches[SWITCH_RULERS] ? SHOW_BARS : HIDE_BARS);
        RefitClientArea();
        break;
    case SWITCH_CROSS_HAIR:
        // The next mouse move draws the cross-hair or leaves it away.
        m_bMouseInside = 0;
        m_pMyCDC->bCrossDrawn = 0;
        break;
    default:
        Invalidate(FALSE);
        break;
    }
}

void CTessaloomView::RefitClientArea()
{
    if (m_pMyCDC->pWnd == this)
        GetClientRect(&m_pMyCDC->rcClient);
    InitBackground();
    CEngineCall call(this, m_pMyCDC);
    SetScrollRanges();
}

void CTessaloomView::OnUpdateViewSwitch(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(g_DisplaySwitches[SwitchIndex(pCmdUI->m_nID)] ? 1 : 0);
}

void CTessaloomView::ToggleTrueView(int nView)
{
    if (!DisplayGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    const bool bWasOn = GetTrueViewSwitch_Draw(m_pMyCDC, nView);
    m_pMyCDC->bTrueView1 = nView == TRUE_VIEW_1 ? 1 : 0;
    // Pressing the view shown switches it off; with the other view shown only the remembered view changes.
    if (bWasOn)
        TrueViewSwitch_Draw(m_pMyCDC, false);
    else if (!GetTrueViewSwitch_Draw(m_pMyCDC, EITHER_TRUE_VIEW))
        TrueViewSwitch_Draw(m_pMyCDC, true);
    Invalidate_Draw(m_pMyCDC);
}

void CTessaloomView::OnViewTrueView1()
{
    ToggleTrueView(TRUE_VIEW_1);
}

void CTessaloomView::OnViewTrueView2()
{
    ToggleTrueView(TRUE_VIEW_2);
}

void CTessaloomView::OnUpdateViewTrueView1(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && GetTrueViewSwitch_Draw(m_pMyCDC, TRUE_VIEW_1) ? 1 : 0);
}

void CTessaloomView::OnUpdateViewTrueView2(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pMyCDC != nullptr && GetTrueViewSwitch_Draw(m_pMyCDC, TRUE_VIEW_2) ? 1 : 0);
}
