#include "CAutoSpace.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

IMPLEMENT_DYNAMIC(CAutoSpace, CBaseDlg)

BEGIN_MESSAGE_MAP(CAutoSpace, CBaseDlg)
END_MESSAGE_MAP()

namespace
{
const int SWAPPED_ROW = 5;  // rows 5 and 6 hold each other's ids
const double TABLE_MIN = 0.01;  // in the display unit
}  // namespace

CAutoSpace::CAutoSpace(CWnd* pParent) : CBaseDlg(IDD_AUTO_SPACE, pParent)
{
    SetTable(DefaultRecord<STITCH_FILL>().satin);
}

CAutoSpace::~CAutoSpace() = default;

UINT CAutoSpace::LengthId(int nRow)
{
    const int nSlot = nRow == SWAPPED_ROW ? nRow + 1 : nRow == SWAPPED_ROW + 1 ? nRow - 1 : nRow;
    return IDC_AUTO_LENGTH_FIRST + nSlot;
}

UINT CAutoSpace::SpacingId(int nRow)
{
    return LengthId(nRow) - IDC_AUTO_LENGTH_FIRST + IDC_AUTO_SPACING_FIRST;
}

void CAutoSpace::SetTable(const STITCH_SATIN& para)
{
    for (int nRow = 0; nRow < ROWS; ++nRow)
    {
        m_length[nRow].LoadLength(para.dAutoLength[nRow]);
        m_spacing[nRow].LoadLength(para.dAutoSpacing[nRow]);
    }
    for (int k = 0; k < OFFSETS; ++k)
        m_offset[k].LoadLength(para.dThreadOffset[k]);
}

void CAutoSpace::GetTable(STITCH_SATIN& para) const
{
    for (int nRow = 0; nRow < ROWS; ++nRow)
    {
        para.dAutoLength[nRow] = m_length[nRow].StoreLength();
        para.dAutoSpacing[nRow] = m_spacing[nRow].StoreLength();
    }
    for (int k = 0; k < OFFSETS; ++k)
        para.dThreadOffset[k] = m_offset[k].StoreLength();
}

void CAutoSpace::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    for (int nRow = 0; nRow < ROWS; ++nRow)
        DDX_GeneralEdit(pDX, LengthId(nRow), m_editLength[nRow], m_length[nRow].m_dShown);
    for (int nRow = 0; nRow < ROWS; ++nRow)
        DDX_GeneralEdit(pDX, SpacingId(nRow), m_editSpacing[nRow], m_spacing[nRow].m_dShown);
    for (int k = 0; k < OFFSETS; ++k)
        DDX_GeneralEdit(pDX, IDC_AUTO_OFFSET_FIRST + k, m_editOffset[k], m_offset[k].m_dShown);
}

BOOL CAutoSpace::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (int nRow = 0; nRow < ROWS; ++nRow)
        SetUpField(LengthId(nRow), m_editLength[nRow], TABLE_MIN, m_length[nRow]);
    for (int nRow = 0; nRow < ROWS; ++nRow)
        SetUpField(SpacingId(nRow), m_editSpacing[nRow], TABLE_MIN, m_spacing[nRow]);
    for (int k = 0; k < OFFSETS; ++k)
        SetUpField(IDC_AUTO_OFFSET_FIRST + k, m_editOffset[k], ToUserUnit(RecordBounds::SATIN_THREAD_OFFSET.dMin),
                   m_offset[k]);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_AUTO_SPACE));
    return TRUE;
}

// Lengths and spacings start at 0.01 in the display unit; every field ends where the table does.
void CAutoSpace::SetUpField(UINT nID, CGeneralEdit& field, double dMin, CShownValue& value)
{
    ReplaceWithGeneralEdit(nID, &field);
    field.SetMin(dMin);
    field.SetMax(ToUserUnit(RecordBounds::SATIN_TABLE.dMax));
    field.SetStep(0.01);
    field.SetDecimals(2);
    field.SetValue(value.m_dShown);
    value.ShownAs(field.GetShownValue());
}
