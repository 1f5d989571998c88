/*
 * Lets the user choose a stitch style: opening fills the combo from the style library and
 * preselects the library's current style. OK writes whatever name the combo shows back to the
 * library as the current style before closing.
 */
#include "CApplyStyleDlg.h"

#include "BuiltInString.h"
#include "Libora.h"
#include "MotifsIds.h"
#include "SharedStringIds.h"

CApplyStyleDlg::CApplyStyleDlg(CWnd* pParent) : CBaseDlg(IDD_APPLY_STYLE, pParent), m_NameList(10)
{
}

BOOL CApplyStyleDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    const CString strLib = BuiltInString(IDS_LIB_STYLE);
    CString strCurrent;
    GetStyleEnum_Export(strLib, m_NameList);
    GetCurrentStyle_Export(strLib, strCurrent);
    for (POSITION pos = m_NameList.GetHeadPosition(); pos != nullptr;)
        m_comboName.AddString(m_NameList.GetNext(pos));
    // FindString matches a case-insensitive prefix, so a current style absent from the list gives
    // -1 and nothing is selected; an empty current name skips the search.
    m_comboName.SetCurSel(strCurrent.IsEmpty() ? -1 : m_comboName.FindString(0, strCurrent));
    return TRUE;
}

void CApplyStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_APPLY_STYLE_NAME, m_comboName);
    DDX_CBString(pDX, IDC_APPLY_STYLE_NAME, m_strName);
}

// Nothing chosen, nothing recorded: the caller applies nothing either.
void CApplyStyleDlg::OnOK()
{
    CString strName;
    m_comboName.GetWindowText(strName);
    if (!strName.IsEmpty())
        SetCurrentStyle_Export(BuiltInString(IDS_LIB_STYLE), strName);
    CBaseDlg::OnOK();
}
