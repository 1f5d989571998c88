/*
 * A dialog with one combo box of schemes. The option table m_fields keeps the chosen index, and
 * GetSchemeNumber hands it out as a 1-based scheme number.
 */
#include "CSchemePickerDlg.h"


CSchemePickerDlg::CSchemePickerDlg(UINT nTemplate, UINT nCombo, CWnd* pParent)
    : CBaseDlg(nTemplate, pParent, &m_fields), m_nCombo(nCombo),
      m_fields({}, {OptionSpec{nCombo, OptionKind::Choice, {}}})
{
    // -1 means nothing is chosen yet, and GetSchemeNumber passes that on as -1.
    m_fields.State(nCombo) = -1;
}

int CSchemePickerDlg::GetSchemeNumber() const
{
    const int nChosen = m_fields.State(m_nCombo);
    // Index 0 becomes scheme 1, index 2 becomes scheme 3.
    return nChosen < 0 ? -1 : nChosen + 1;
}

void CSchemePickerDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, m_nCombo, m_comboSchemes);
}

BOOL CSchemePickerDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    if (m_pContext != nullptr)
        AddEntries(*m_pContext, m_comboSchemes);
    m_comboSchemes.SetCurSel(0);
    return TRUE;
}
