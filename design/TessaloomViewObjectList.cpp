// The colour-object window of the view menu (Shift+L): made on first use beside the design, then shown again,
// and kept in step with the design.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "Figora.h"

void CTessaloomView::PlaceBesideDesign(CWnd& window)
{
    CRect rectWindow, rectClient;
    window.GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    window.SetWindowPos(nullptr, rectClient.right - rectWindow.Width(), rectClient.top, rectWindow.Width(),
                        rectWindow.Height(), SWP_SHOWWINDOW);
}

void CTessaloomView::OnViewColorObjList()
{
    if (m_pMyCDC == nullptr || !GetObjInfoToList_Draw(m_pMyCDC))
        return;
    CEngineCall call(this, m_pMyCDC);
    CWaitCursor wait;
    if (m_ObjColorDlg.GetSafeHwnd() != nullptr)
        m_ObjColorDlg.ShowWindow(SW_RESTORE);
    else if (!m_ObjColorDlg.CreateModeless(m_pMyCDC))
        return;
    PlaceBesideDesign(m_ObjColorDlg);
    m_ObjColorDlg.MarkShown();
}
