/*
 * Fills an owner-drawn colour list from the draw context, selects the first colour's objects on
 * opening, and clears the selection on Cancel.
 */
#include "CRunByColorDlg.h"

#include "CommandDialogsIds.h"

namespace
{
const int ITEM_HEIGHT = 18;  // pixels of a swatch entry
}  // namespace

CRunByColorDlg::CRunByColorDlg() : CBaseDlg(IDD_SELECT_BY_COLOR, nullptr)
{
}

void CRunByColorDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_COLOR_LIST, m_ColorList);
}

BOOL CRunByColorDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_ColorList.SetDrawContext(m_pContext);
    m_ColorList.SendMessage(CB_SETITEMHEIGHT, 0, ITEM_HEIGHT);
    const int nColors = m_ColorList.CollectColors();
    for (int i = 0; i < nColors; ++i)
        m_ColorList.AddString(L"");
    m_ColorList.SetCurSel(0);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called directly to select the first
    // colour's objects at once.
    m_ColorList.OnCbnSelchange();
    return TRUE;
}

void CRunByColorDlg::OnCancel()
{
    m_ColorList.ClearSelection();
    CDialog::OnCancel();
}
