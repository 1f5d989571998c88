#include "CMatrixCopyDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

namespace
{
const double MAX_COUNT = 30.0;

void SetUp(CGeneralEdit& field, double dMin, double dMax, double dStep, int nDecimals)
{
    field.SetMin(dMin);
    if (dMax > 0)
        field.SetMax(dMax);
    field.SetStep(dStep);
    field.SetDecimals(nDecimals);
}
}  // namespace

CMatrixCopyDlg::CMatrixCopyDlg(CWnd* pParent) : CBaseDlg(IDD_MATRIX_COPY, pParent)
{
}

void CMatrixCopyDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_MATRIX_ROWS, m_editRows, m_nRows);
    DDX_GeneralEdit(pDX, IDC_MATRIX_COLUMNS, m_editColumns, m_nColumns);
    DDX_GeneralEdit(pDX, IDC_MATRIX_ROW_SPACING, m_editRowSpacing, m_dRowSpacing);
    DDX_GeneralEdit(pDX, IDC_MATRIX_COLUMN_SPACING, m_editColumnSpacing, m_dColumnSpacing);
}

BOOL CMatrixCopyDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ReplaceWithGeneralEdit(IDC_MATRIX_ROWS, &m_editRows);
    ReplaceWithGeneralEdit(IDC_MATRIX_COLUMNS, &m_editColumns);
    ReplaceWithGeneralEdit(IDC_MATRIX_ROW_SPACING, &m_editRowSpacing);
    ReplaceWithGeneralEdit(IDC_MATRIX_COLUMN_SPACING, &m_editColumnSpacing);
    SetUp(m_editRows, 1, MAX_COUNT, 1, 0);
    SetUp(m_editColumns, 1, MAX_COUNT, 1, 0);
    SetUp(m_editRowSpacing, 0, 0, 0.01, 2);
    SetUp(m_editColumnSpacing, 0, 0, 0.01, 2);
    m_editRows.SetValue(m_nRows);
    m_editColumns.SetValue(m_nColumns);
    m_editRowSpacing.SetValue(m_dRowSpacing);
    m_editColumnSpacing.SetValue(m_dColumnSpacing);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_MATRIX_COPY));
    return TRUE;
}
