#include "CRunByColorDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

namespace
{
const int ITEM_HEIGHT = 18;  // pixels of a swatch entry
}  // namespace

CRunByColorDlg::CRunByColorDlg() : CDialog(IDD_SELECT_BY_COLOR, nullptr)
{
}

void CRunByColorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_COLOR_LIST, m_ColorList);
}

BOOL CRunByColorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_ColorList.SetDrawContext(m_pContext);
    m_ColorList.SendMessage(CB_SETITEMHEIGHT, 0, ITEM_HEIGHT);
    const int nColors = m_ColorList.CollectColors();
    for (int i = 0; i < nColors; ++i)
        m_ColorList.AddString(L"");
    m_ColorList.SetCurSel(0);
    m_ColorList.OnCbnSelchange();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCE(IDD_SELECT_BY_COLOR));
    return TRUE;
}

void CRunByColorDlg::OnCancel()
{
    m_ColorList.ClearSelection();
    CDialog::OnCancel();
}
