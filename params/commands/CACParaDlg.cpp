#include "CACParaDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

#include <algorithm>

namespace
{
const double MAX_COUNT = 30.0;
const int ARC_MIN_ROWS = 2;
}  // namespace

CACParaDlg::CACParaDlg(CWnd* pParent) : CBaseDlg(IDD_MULTI_COPY, pParent)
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
    DDX_GeneralEdit(pDX, IDC_MULTI_ROWS, m_editRows, m_nRows);
    DDX_GeneralEdit(pDX, IDC_MULTI_COLUMNS, m_editColumns, m_nColumns);
}

BOOL CACParaDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (auto field : {std::make_pair(IDC_MULTI_ROWS, &m_editRows), std::make_pair(IDC_MULTI_COLUMNS, &m_editColumns)})
    {
        ReplaceWithGeneralEdit(field.first, field.second);
        field.second->SetMin(1.0);
        field.second->SetMax(MAX_COUNT);
        field.second->SetStep(1.0);
        field.second->SetDecimals(0);
    }
    m_editRows.SetValue(m_nRows);
    m_editColumns.SetValue(m_nColumns);
    m_editColumns.EnableWindow(m_nArcMode == 0);
    m_editColumns.m_Spin.EnableWindow(m_nArcMode == 0);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_MULTI_COPY));
    return TRUE;
}
