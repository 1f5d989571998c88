#include "CStitchMove.h"

#include "Localisation.h"
#include "StitchEditIds.h"
#include "UnitScale.h"

CStitchMove::CStitchMove(CWnd* pParent) : CBaseDlg(IDD, pParent)
{
}

void CStitchMove::DoDataExchange(CDataExchange* pDX)
{
    DDX_GeneralEdit(pDX, IDC_STITCHMOVE_X, m_editX, m_dOffsetX);
    DDX_GeneralEdit(pDX, IDC_STITCHMOVE_Y, m_editY, m_dOffsetY);
    CBaseDlg::DoDataExchange(pDX);
}

BOOL CStitchMove::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    const double dBound = ToUserUnit(MAX_OFFSET_TENTHS / 10.0);
    struct Field
    {
        UINT nID;
        CGeneralEdit& edit;
        double dValue;
    } fields[] = {{IDC_STITCHMOVE_X, m_editX, m_dOffsetX}, {IDC_STITCHMOVE_Y, m_editY, m_dOffsetY}};
    for (Field& field : fields)
    {
        ReplaceWithGeneralEdit(field.nID, &field.edit);
        field.edit.SetMin(-dBound);
        field.edit.SetMax(dBound);
        field.edit.SetStep(0.01);
        field.edit.SetDecimals(2);
        field.edit.SetValue(field.dValue);
    }
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD));
    return TRUE;
}
