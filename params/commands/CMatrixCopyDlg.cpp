#include "CMatrixCopyDlg.h"

#include "CommandDialogsIds.h"

namespace
{
const ValueRange COUNT = {1.0, 30.0};
const ValueRange SPACING = {0.0, HUGE_VAL};  // display unit
using Fields = CFieldTable<CMatrixCopyDlg>;

std::vector<Fields::Row> Rows()
{
    return {Fields::Member(IDC_MATRIX_ROWS, &CMatrixCopyDlg::m_nRows, FieldUnit::Count, COUNT, 1.0, 0),
            Fields::Member(IDC_MATRIX_COLUMNS, &CMatrixCopyDlg::m_nColumns, FieldUnit::Count, COUNT, 1.0, 0),
            Fields::Member(IDC_MATRIX_ROW_SPACING, &CMatrixCopyDlg::m_dRowSpacing, FieldUnit::Plain, SPACING, 0.01, 2),
            Fields::Member(IDC_MATRIX_COLUMN_SPACING, &CMatrixCopyDlg::m_dColumnSpacing, FieldUnit::Plain, SPACING,
                           0.01, 2)};
}
}  // namespace

CMatrixCopyDlg::CMatrixCopyDlg(CWnd* pParent) : CBaseDlg(IDD_MATRIX_COPY, pParent, &m_fields), m_fields(Rows(), this)
{
}

