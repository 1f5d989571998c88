// Aligning, spacing and sizing the selected objects alike. The engine does the work; the view decides when a
// command may run.
#include "CTessaloomView.h"

#include "Figora.h"

void CTessaloomView::OnAlignLeft()
{
    Arrange(OnLayout_Left_Draw);
}

void CTessaloomView::OnAlignRight()
{
    Arrange(OnLayout_Right_Draw);
}

void CTessaloomView::OnAlignTop()
{
    Arrange(OnLayout_Top_Draw);
}

void CTessaloomView::OnAlignBottom()
{
    Arrange(OnLayout_Bottom_Draw);
}

void CTessaloomView::OnAlignHCenter()
{
    Arrange(OnLayout_HMid_Draw);
}

void CTessaloomView::OnAlignVCenter()
{
    Arrange(OnLayout_VMid_Draw);
}

void CTessaloomView::OnSpaceHorz()
{
    Arrange(OnLayout_HSpace_Draw);
}

void CTessaloomView::OnSpaceVert()
{
    Arrange(OnLayout_VSpace_Draw);
}

void CTessaloomView::OnAlignCenter()
{
    Arrange(OnLayout_Center_Draw);
}

void CTessaloomView::OnUpdateAlign(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsSelMoreObjs(m_pMyCDC));
}

void CTessaloomView::OnSameWidth()
{
    Arrange(OnLayout_WSize_Draw);
}

void CTessaloomView::OnSameHeight()
{
    Arrange(OnLayout_HSize_Draw);
}

void CTessaloomView::OnSameSize()
{
    Arrange(OnLayout_SSize_Draw);
}
