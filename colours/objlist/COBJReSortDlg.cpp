#include "COBJReSortDlg.h"

#include "Basora.h"
#include "ObjListIds.h"

IMPLEMENT_DYNAMIC(COBJReSortDlg, CDialog)

BEGIN_MESSAGE_MAP(COBJReSortDlg, CBaseDlg)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

const wchar_t COBJReSortDlg::BEFORE[] = L"Before";
const wchar_t COBJReSortDlg::AFTER[] = L"After";

COBJReSortDlg::COBJReSortDlg(CWnd* pParent) : CBaseDlg(IDD_OBJ_RESORT, pParent), m_strPosition(AFTER)
{
}

BOOL COBJReSortDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    SendDlgItemMessage(IDC_RESORT_SPIN, UDM_SETRANGE32, 1, m_nMaxNumber);
    SendDlgItemMessage(IDC_RESORT_SPIN, UDM_SETPOS32, 0, 1);
    SetDlgItemText(IDC_RESORT_NUMBER, L"1");
    CheckDlgButton(IDC_RESORT_AFTER, BST_CHECKED);
    return TRUE;
}

void COBJReSortDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && pScrollBar->GetDlgCtrlID() == IDC_RESORT_SPIN)
    {
        CString strNumber;
        strNumber.Format(L"%d", static_cast<int>(SendDlgItemMessage(IDC_RESORT_SPIN, UDM_GETPOS32, 0, 0)));
        SetDlgItemText(IDC_RESORT_NUMBER, strNumber);
    }
    CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

void COBJReSortDlg::OnOK()
{
    CString strNumber;
    GetDlgItemText(IDC_RESORT_NUMBER, strNumber);
    const int nNumber = StringToInt(strNumber);
    if (nNumber < 1 || nNumber > m_nMaxNumber)
    {
        // A number naming no object would move nothing; the user is told which numbers there are.
        CString strFormat, strMessage;
        strFormat.LoadString(IDS_RESORT_RANGE);
        strMessage.Format(strFormat, m_nMaxNumber);
        AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_RESORT_NUMBER));
        return;
    }
    m_nNumber = nNumber;
    m_strPosition = IsDlgButtonChecked(IDC_RESORT_BEFORE) ? BEFORE : AFTER;
    CBaseDlg::OnOK();
}
