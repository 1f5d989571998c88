// The view-menu windows and stitch editing: the stitch list beside the design, the toolbar dialog, function
// codes at the current stitch, and deleting it.
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the view drives the bars the frame owns
#include "CStitchInsert.h"
#include "CStitchListDlg.h"
#include "CToolDlg.h"
#include "Figora.h"
#include "InputTool.h"
#include "MYCDC.h"
#include "resource.h"

#include <algorithm>

namespace
{
const int BUSY = 2;
}  // namespace

void CTessaloomView::OnViewStitchList()
{
    if (m_pMyCDC == nullptr || m_pStitchListDlg == nullptr || !GetStitchInfoToList_Draw(m_pMyCDC))
        return;
    if (m_pStitchListDlg->GetSafeHwnd() != NULL)
    {
        m_pStitchListDlg->UpdateRowCount();
        m_pStitchListDlg->ShowWindow(SW_RESTORE);
    }
    else
    {
        if (!m_pStitchListDlg->CreateModeless(m_pMyCDC))
            return;
        m_pStitchListDlg->UpdateRowCount();
    }
    m_pStitchListDlg->GotoCurrentStitch();
    PlaceStitchList();
}

void CTessaloomView::PlaceStitchList()
{
    CRect rectView;
    GetClientRect(&rectView);
    ClientToScreen(&rectView);
    CRect rectWindow;
    m_pStitchListDlg->GetWindowRect(&rectWindow);
    CPoint topLeft(rectView.right - rectWindow.Width(), rectView.top);
    // A view partly off the screen still gets its list where it can be seen.
    MONITORINFO monitor = {sizeof(monitor), {}, {}, 0};
    if (::GetMonitorInfoW(::MonitorFromRect(&rectView, MONITOR_DEFAULTTONEAREST), &monitor))
    {
        const RECT& work = monitor.rcWork;
        topLeft.x = std::max(std::min(topLeft.x, work.right - rectWindow.Width()), work.left);
        topLeft.y = std::max(std::min(topLeft.y, work.bottom - rectWindow.Height()), work.top);
    }
    m_pStitchListDlg->SetWindowPos(NULL, topLeft.x, topLeft.y, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CTessaloomView::OnInsertFunctionCode()
{
    if (m_pMyCDC == nullptr || m_pMyCDC->nToolMode != InputTool::MODE_EDIT_STITCHES ||
        m_pMyCDC->nInsertType != InputTool::INSERT_NONE)
        return;
    CStitchInsert dlg(nullptr);
    dlg.SetDrawContext(m_pMyCDC);
    dlg.DoModal();
}

void CTessaloomView::OnUpdateInsertFunctionCode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && m_pMyCDC->nToolMode == InputTool::MODE_EDIT_STITCHES);
}

void CTessaloomView::OnViewToolbars()
{
    CToolDlg dlg(nullptr);
    dlg.DoModal();
    if (CMainFrame* pFrame = GetMainFrame())
        pFrame->SendMessage(WM_BARS_RECORD, BARS_RESTORE, 0);
    OnBarToggled(ID_VIEW_SLOWSHOW, 0);
}
