#include "CACParaDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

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

CACParaDlg::CACParaDlg(CWnd* pParent) : CBaseDlg(IDD_MULTI_COPY, pParent), m_fields(Rows())
{
}

void CACParaDlg::AdjustCounts()
{
    if (m_nArcMode == 0)
    {
        --m_nRows;
        --m_nColumns;
        return;
    }
    m_nColumns = 0;
    m_nRows = std::max(m_nRows, ARC_MIN_ROWS);
}

void CACParaDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    m_fields.Exchange(pDX, *this);
}

BOOL CACParaDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_fields.SetUp(*this);
    CGeneralEdit& columns = m_fields.Edit(IDC_MULTI_COLUMNS);
    columns.EnableWindow(m_nArcMode == 0);
    columns.m_Spin.EnableWindow(m_nArcMode == 0);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_MULTI_COPY));
    return TRUE;
}
