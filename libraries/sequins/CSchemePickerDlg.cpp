#include "CSchemePickerDlg.h"

#include "Localisation.h"

CSchemePickerDlg::CSchemePickerDlg(UINT nTemplate, UINT nCombo, CWnd* pParent)
    : CDialog(nTemplate, pParent), m_nTemplate(nTemplate), m_nCombo(nCombo)
{
}

void CSchemePickerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, m_nCombo, m_comboSchemes);
    DDX_CBIndex(pDX, m_nCombo, m_nChosen);
}

BOOL CSchemePickerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pContext != nullptr)
        AddEntries(*m_pContext, m_comboSchemes);
    m_comboSchemes.SetCurSel(0);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(m_nTemplate));
    return TRUE;
}
