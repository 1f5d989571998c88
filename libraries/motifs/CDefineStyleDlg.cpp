/*
 * Lets the user name a stitch style from a combo that lists the style library's names. Enter or
 * the save button run OnOK, which closes only when ConfirmName accepts the combo's text. The
 * delete button removes a listed style from the library, the combo and m_NameList together, and
 * the cancel button closes without that check.
 */
#include "CDefineStyleDlg.h"

#include "BuiltInString.h"
#include "Libora.h"
#include "Localisation.h"
#include "MotifsIds.h"
#include "NameField.h"
#include "SharedStringIds.h"

BEGIN_MESSAGE_MAP(CDefineStyleDlg, CBaseDlg)
    ON_BN_CLICKED(IDC_DEFINE_STYLE_SAVE, &CDefineStyleDlg::OnSave)
    ON_BN_CLICKED(IDC_DEFINE_STYLE_DELETE, &CDefineStyleDlg::OnDelete)
    ON_BN_CLICKED(IDC_DEFINE_STYLE_CANCEL, &CDefineStyleDlg::OnCancelButton)
END_MESSAGE_MAP()

CDefineStyleDlg::CDefineStyleDlg(CWnd* pParent) : CBaseDlg(IDD_DEFINE_STYLE, pParent), m_NameList(10)
{
}

BOOL CDefineStyleDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    GetStyleEnum_Export(BuiltInString(IDS_LIB_STYLE), m_NameList);
    for (POSITION pos = m_NameList.GetHeadPosition(); pos != nullptr;)
        m_comboName.AddString(m_NameList.GetNext(pos));
    return TRUE;
}

void CDefineStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DEFINE_STYLE_NAME, m_comboName);
    DDX_CBString(pDX, IDC_DEFINE_STYLE_NAME, m_strName);
}

void CDefineStyleDlg::OnOK()
{
    if (ConfirmName(*this, IDC_DEFINE_STYLE_NAME))
        CBaseDlg::OnOK();
}

void CDefineStyleDlg::OnSave()
{
    OnOK();
}

void CDefineStyleDlg::OnCancelButton()
{
    // Goes straight to CDialog::OnCancel, past any CBaseDlg handling.
    CDialog::OnCancel();
}

// Only the full name deletes; the store's answer is reported, and the name goes from list and combo only when
// the style is gone.
void CDefineStyleDlg::OnDelete()
{
    m_comboName.GetWindowText(m_strName);
    // FindStringExact with -1 searches the whole list from the top, case-insensitively; the index
    // found here is the entry removed at the end.
    const int nEntry = m_comboName.FindStringExact(-1, m_strName);
    if (nEntry < 0)
        return;
    if (AfxMessageBox(LoadLanguageStringCopy(IDS_STYLE_DELETE_ASK), MB_OKCANCEL) != IDOK)
        return;
    const int nResult = DelStyleFromLib_Export(BuiltInString(IDS_LIB_STYLE), m_strName);
    // The store's result picks the message: 0 reports the deletion with an information icon, -1 a
    // missing style and any other value a failure, both with an exclamation.
    const UINT nMessage = nResult == 0 ? IDS_STYLE_DELETED : nResult == -1 ? IDS_STYLE_MISSING : IDS_STYLE_DELETE_FAILED;
    AfxMessageBox(LoadLanguageStringCopy(nMessage), MB_OK | (nResult == 0 ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
    if (nResult != 0)
        return;
    const POSITION pos = m_NameList.Find(m_strName);
    if (pos != nullptr)
        m_NameList.RemoveAt(pos);
    m_comboName.DeleteString(UINT(nEntry));
}
