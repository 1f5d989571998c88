/*
 * Builds the multi-copy dialog's rows and columns fields, counts from 1 to 30 in steps of 1 with
 * no decimals, and hands the table to the base dialog. After OK, AdjustCounts converts the entries
 * for the engine. In arc mode the dialog opens with the columns edit and its spin disabled.
 */
#include "CACParaDlg.h"

#include "CommandDialogsIds.h"

#include <algorithm>

namespace
{
const ValueRange COUNT = {1.0, 30.0};
const int ARC_MIN_ROWS = 2;
using Fields = CFieldTable<CACParaDlg>;

std::vector<Fields::Row> Rows()
{
    return {Fields::Member(IDC_MULTI_ROWS, &CACParaDlg::m_nRows, FieldUnit::Count, COUNT, 1.0, 0),
            Fields::Member(IDC_MULTI_COLUMNS, &CACParaDlg::m_nColumns, FieldUnit::Count, COUNT, 1.0, 0)};
}
}  // namespace

CACParaDlg::CACParaDlg(CWnd* pParent) : CBaseDlg(IDD_MULTI_COPY, pParent, &m_fields), m_fields(Rows(), this)
{
}

void CACParaDlg::AdjustCounts()
{
    // Call this once per OK, since a second call lowers the matrix counts again. For example, a 3
    // by 4 matrix gives 2 and 3, while arc mode with 1 row gives 0 columns and 2 rows.
    if (m_nArcMode == 0)
    {
        --m_nRows;
        --m_nColumns;
        return;
    }
    m_nColumns = 0;
    m_nRows = std::max(m_nRows, ARC_MIN_ROWS);
}

BOOL CACParaDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    CGeneralEdit& columns = m_fields.Edit(IDC_MULTI_COLUMNS);
    columns.EnableWindow(m_nArcMode == 0);
    columns.m_Spin.EnableWindow(m_nArcMode == 0);
    return TRUE;
}
