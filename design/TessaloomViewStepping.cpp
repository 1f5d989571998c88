// Stitch stepping (bar 运针, its right-click and the keys): the engine moves the current stitch and shows the
// design sewn up to it. Stepping only looks, so it works even while the engine is busy.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "Figora.h"
#include "resource.h"

void CTessaloomView::OnStep(UINT nID)
{
    if (m_pMyCDC == nullptr)
        return;
    CEngineCall call(this, m_pMyCDC);
    call.Prepare();
    call.SetCursor(call.ClientCursor());
    switch (nID)
    {
    case ID_STEP_START: OnEdit_Start_Draw(m_pMyCDC); break;
    case ID_STEP_END: OnEdit_End_Draw(m_pMyCDC); break;
    case ID_STEP_1: OnEdit_RunUp_Draw(m_pMyCDC, 1); break;
    case ID_STEP_10: OnEdit_RunUp_Draw(m_pMyCDC, 10); break;
    case ID_STEP_100: OnEdit_RunUp_Draw(m_pMyCDC, 100); break;
    case ID_STEP_BACK_1: OnEdit_RunDown_Draw(m_pMyCDC, 1); break;
    case ID_STEP_BACK_10: OnEdit_RunDown_Draw(m_pMyCDC, 10); break;
    case ID_STEP_BACK_100: OnEdit_RunDown_Draw(m_pMyCDC, 100); break;
    case ID_STEP_OBJECT: OnEdit_ObjUp_Draw(m_pMyCDC); break;
    case ID_STEP_BACK_OBJECT: OnEdit_ObjDown_Draw(m_pMyCDC); break;
    case ID_STEP_COLOR: OnEdit_ColorUp_Draw(m_pMyCDC); break;
    case ID_STEP_BACK_COLOR: OnEdit_ColorDown_Draw(m_pMyCDC); break;
    default: break;
    }
}
