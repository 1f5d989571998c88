/*
 * Builds the matrix-copy dialog from four rows: row and column counts from 1 to 30, and
 * non-negative gaps with two decimals. OK confirms the fields and copies them into members with
 * UpdateData. It then checks rows against height and columns against width, stopping at the first
 * refusal.
 */
#include "CMatrixCopyDlg.h"

#include "CommandDialogsIds.h"

#include <algorithm>
#include <cmath>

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

void CMatrixCopyDlg::OnOK()
{
    if (ConfirmFields() && UpdateData(TRUE) &&
        ConfirmFits(IDC_MATRIX_ROWS, m_nRows, IDC_MATRIX_ROW_SPACING, m_dHeight, m_dSpanY) &&
        ConfirmFits(IDC_MATRIX_COLUMNS, m_nColumns, IDC_MATRIX_COLUMN_SPACING, m_dWidth, m_dSpanX))
        CBaseDlg::OnOK();
}

// n copies of size s with gaps g span n s + (n - 1) g.
bool CMatrixCopyDlg::ConfirmFits(UINT nCount, int nCopies, UINT nGap, double dSize, double dSpan)
{
    // For example, a span of 100 and a size of 30 allow floor(3.33) = 3 copies. At least 1 is
    // always allowed, and a zero size leaves only the limit of 30.
    const double dCountsFit = dSize > 0.0 ? std::max(1.0, std::floor(dSpan / dSize)) : HUGE_VAL;
    if (!m_fields.ConfirmWithin(nCount, {COUNT.dMin, std::min(COUNT.dMax, dCountsFit)}, IDS_MATRIX_BEYOND_AREA))
        return false;
    // With the count fixed, the widest gap shares the leftover span: 4 copies of 20 in 100 leave
    // 20 over 3 gaps, about 6.67. A single copy has no gap, so any spacing passes.
    const double dGapsFit = nCopies > 1 ? (dSpan - nCopies * dSize) / (nCopies - 1) : HUGE_VAL;
    return m_fields.ConfirmWithin(nGap, {SPACING.dMin, dGapsFit}, IDS_MATRIX_BEYOND_AREA);
}
