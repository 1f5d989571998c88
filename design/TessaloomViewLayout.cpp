// Aligning, spacing and sizing the selected objects alike, matrix copies, the transform dialogs, offset outlines
// and filled holes. The engine does the work; the view decides when a command may run and converts the dialogs'
// display units.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "CFillHoleDlg.h"
#include "CMatrixCopyDlg.h"
#include "CMoveDlg.h"
#include "COffsetDlg.h"
#include "CReflectDlg.h"
#include "CResizeGRDlg.h"
#include "CRotateDlg.h"
#include "Figora.h"
#include "Needlora.h"
#include "UnitScale.h"

#include <algorithm>

namespace
{
// The selection's size, and how far it may move or grow towards each edge of the design area before it leaves the
// area (none towards an edge it already passes), in the display unit.
struct AreaRoom
{
    double dWidth, dHeight;
    double dLeft, dTop, dRight, dBottom;
    double Least() const { return std::min({dLeft, dTop, dRight, dBottom}); }
};

AreaRoom RoomOf(MYCDC* pContext)
{
    su_dRECT rect;
    GetSelectedBoundRect_Draw(pContext, rect);
    const double dArea = MYCDC::DESIGN_AREA;
    const auto shown = [](double dLogical) { return ToUserUnit(LogicValueToUser(dLogical)); };
    const auto room = [&shown](double dLogical) { return shown(std::max(0.0, dLogical)); };
    return {shown(rect.ptHigh.x - rect.ptLow.x), shown(rect.ptHigh.y - rect.ptLow.y), room(rect.ptLow.x),
            room(rect.ptLow.y),                  room(dArea - rect.ptHigh.x),         room(dArea - rect.ptHigh.y)};
}
}  // namespace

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

void CTessaloomView::OnEditMatrixCopy()
{
    if (m_pMyCDC == nullptr)
        return;
    CMatrixCopyDlg dlg;
    const AreaRoom room = RoomOf(m_pMyCDC);
    dlg.m_dWidth = room.dWidth;
    dlg.m_dHeight = room.dHeight;
    dlg.m_dSpanX = room.dWidth + room.dRight;
    dlg.m_dSpanY = room.dHeight + room.dBottom;
    if (dlg.DoModal() != IDOK || !dlg.HasCopies() || !InsertGateOpen())
        return;
    CEngineCall call(this, m_pMyCDC);
    OnEdit_XCopy_Draw(m_pMyCDC, dlg.m_nRows, dlg.m_nColumns, FromUserUnit(dlg.m_dRowSpacing),
                      FromUserUnit(dlg.m_dColumnSpacing));
}

void CTessaloomView::OnUpdateNeedsSelection(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsSelSomeObjs(m_pMyCDC));
}

bool CTessaloomView::SelectionCommon(OBJ_COMMON& common) const
{
    return m_pMyCDC != nullptr && GetObjCommon_Draw(m_pMyCDC, common);
}

void CTessaloomView::OnResize()
{
    OBJ_COMMON common;
    if (!SelectionCommon(common))
        return;
    CResizeGRDlg dlg;
    dlg.m_apply = [this](double dWidth, double dHeight) {
        CEngineCall call(this, m_pMyCDC);
        OnLayout_Size_Draw(m_pMyCDC, FromUserUnit(dWidth), FromUserUnit(dHeight));
    };
    dlg.m_dWidth = dlg.m_dOrigWidth = ToUserUnit(common.dWidth);
    dlg.m_dHeight = dlg.m_dOrigHeight = ToUserUnit(common.dHeight);
    // Sized about its top-left corner, the selection may grow by the room to the right and below.
    const AreaRoom room = RoomOf(m_pMyCDC);
    dlg.m_dMaxWidth = room.dWidth + room.dRight;
    dlg.m_dMaxHeight = room.dHeight + room.dBottom;
    if (dlg.DoModal() == IDOK)
        dlg.m_apply(dlg.m_dWidth, dlg.m_dHeight);
}

void CTessaloomView::OnMove()
{
    OBJ_COMMON common;
    if (!SelectionCommon(common))
        return;
    CMoveDlg dlg;
    AllowedMoves(dlg.m_allowedX, dlg.m_allowedY);
    if (dlg.DoModal() != IDOK)
        return;
    CEngineCall call(this, m_pMyCDC);
    OnLayout_Move_Draw(m_pMyCDC, FromUserUnit(dlg.m_dX), FromUserUnit(-dlg.m_dY));
}

// A selection already reaching beyond an edge may stay there or come back, never go further.
void CTessaloomView::AllowedMoves(ValueRange& x, ValueRange& y) const
{
    const AreaRoom room = RoomOf(m_pMyCDC);
    x = {-room.dLeft, room.dRight};
    // The dialog's y grows upwards.
    y = {-room.dBottom, room.dTop};
}

void CTessaloomView::OnRotate()
{
    OBJ_COMMON common;
    if (!SelectionCommon(common))
        return;
    CRotateDlg dlg;
    if (dlg.DoModal() != IDOK || dlg.m_dAngle == 0.0)
        return;
    CEngineCall call(this, m_pMyCDC);
    OnLayout_Rotate_Draw(m_pMyCDC, dlg.m_nClockwise == 0 ? -dlg.m_dAngle : dlg.m_dAngle);
}

void CTessaloomView::OnMirror()
{
    OBJ_COMMON common;
    if (!SelectionCommon(common))
        return;
    CReflectDlg dlg;
    if (dlg.DoModal() != IDOK || dlg.m_nMode == 0)
        return;
    CEngineCall call(this, m_pMyCDC);
    su_dRECT rect;
    GetSelectedBoundRect_Draw(m_pMyCDC, rect);
    su_dPOINT first, second;
    OffSetData(first);
    OffSetData(second);
    const su_dPOINT &low = rect.ptLow, &high = rect.ptHigh, &centre = rect.ptCenter;
    // Modes 1-3: a vertical axis at the second corner's x, the centre's or the first corner's; 4-6 a horizontal
    // one at the second corner's y, the centre's or the first corner's.
    const double dVertical[] = {0, high.x, centre.x, low.x};
    const double dHorizontal[] = {0, high.y, centre.y, low.y};
    if (dlg.m_nMode <= 3)
    {
        first.x = second.x = dVertical[dlg.m_nMode];
        first.y = low.y;
        second.y = high.y;
    }
    else
    {
        first.y = second.y = dHorizontal[dlg.m_nMode - 3];
        first.x = low.x;
        second.x = high.x;
    }
    OnLayout_Mirror_Draw(m_pMyCDC, first, second, dlg.m_bCopy);
}

void CTessaloomView::OnOffset()
{
    if (!InsertGateOpen())
        return;
    COffsetDlg dlg;
    dlg.m_dReach = RoomOf(m_pMyCDC).Least() / OFFSET_MITRE_REACH;
    if (dlg.DoModal() != IDOK)
        return;
    CEngineCall call(this, m_pMyCDC);
    OnEdit_OffSet_Draw(m_pMyCDC, FromUserUnit(dlg.m_dOffsetA), FromUserUnit(dlg.m_dOffsetB), dlg.m_nEndJoin,
                       dlg.m_nCornerJoin, dlg.m_dRoundFactor, dlg.m_nCountA, dlg.m_nCountB);
}

void CTessaloomView::OnUpdateOffset(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && IsSelSomeVectorgraph(m_pMyCDC));
}

void CTessaloomView::OnFillHole()
{
    if (m_pMyCDC == nullptr)
        return;
    CFillHoleDlg dlg;
    // A hole grows as an offset ring does; shrunk by half the selection's larger side, nothing is left of it.
    const AreaRoom room = RoomOf(m_pMyCDC);
    dlg.m_allowed = {-std::max(room.dWidth, room.dHeight) / 2.0, room.Least() / OFFSET_MITRE_REACH};
    if (dlg.DoModal() != IDOK)
        return;
    CEngineCall call(this, m_pMyCDC);
    FillSunkenVector_Draw(m_pMyCDC, FromUserUnit(dlg.m_dOffset));
}

void CTessaloomView::OnUpdateFillHole(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsSelHoleObj(m_pMyCDC));
}
