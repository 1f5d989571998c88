/*
 * Routes a dialog's OK, data exchange and set-up through its optional field table and the edit
 * fields' confirmation, and localises the dialog once the handling of WM_INITDIALOG is finished.
 */
#include "CBaseDlg.h"

#include "CGeneralEdit.h"
#include "CFieldControls.h"
#include "Localisation.h"

CBaseDlg::CBaseDlg() = default;

CBaseDlg::CBaseDlg(UINT nIDTemplate, CWnd* pParent, CFieldControls* pFields)
    : CDialog(nIDTemplate, pParent), m_pFields(pFields)
{
}

CBaseDlg::~CBaseDlg() = default;

void CBaseDlg::OnOK()
{
    if (ConfirmFields())
        CDialog::OnOK();
}

void CBaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    if (m_pFields != nullptr)
        m_pFields->Exchange(pDX);
}

BOOL CBaseDlg::OnInitDialog()
{
    // The base's return value is ignored, and TRUE is returned.
    CDialog::OnInitDialog();
    if (m_pFields != nullptr)
        m_pFields->SetUp(*this);
    return TRUE;
}

LRESULT CBaseDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT lResult = CDialog::WindowProc(message, wParam, lParam);
    // A dialog built without a template name is not localised.
    if (message == WM_INITDIALOG && m_lpszTemplateName != NULL)
        LocalizeDialog(m_hWnd, m_lpszTemplateName);
    return lResult;
}

bool CBaseDlg::ConfirmFields()
{
    return CGeneralEdit::ConfirmAllIn(*this);
}
