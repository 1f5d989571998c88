#include "CFontOrderDlg.h"

#include "LetteringIds.h"
#include "Localisation.h"

BEGIN_MESSAGE_MAP(CFontOrderDlg, CBaseDlg)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ORDER_ROW_FORWARD, IDC_ORDER_ROW_BACKWARD, &CFontOrderDlg::OnRowOrder)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ORDER_LINES_DOWN, IDC_ORDER_LINES_UP, &CFontOrderDlg::OnLineOrder)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ORDER_MIDDLE_OUT, IDC_ORDER_MIDDLE_TO_END, &CFontOrderDlg::OnCentreMode)
    ON_BN_CLICKED(IDC_ORDER_CENTRE, &CFontOrderDlg::OnCentre)
    ON_BN_CLICKED(IDC_ORDER_ALTERNATE, &CFontOrderDlg::OnAlternate)
    ON_CBN_SELCHANGE(IDC_ORDER_JOIN, &CFontOrderDlg::OnSelchangeJoin)
END_MESSAGE_MAP()

namespace
{
const struct
{
    UINT nControl;
    UINT nPicture;
} PICTURES[] = {{IDC_ORDER_ROW_FORWARD, IDB_ORDER_FORWARD},      {IDC_ORDER_ROW_BACKWARD, IDB_ORDER_BACKWARD},
                {IDC_ORDER_MIDDLE_OUT, IDB_ORDER_MIDDLE_OUT},    {IDC_ORDER_MIDDLE_TO_END, IDB_ORDER_MIDDLE_TO_END},
                {IDC_ORDER_LINES_DOWN, IDB_ORDER_LINES_DOWN},    {IDC_ORDER_LINES_UP, IDB_ORDER_LINES_UP},
                {IDC_ORDER_ALTERNATE, IDB_ORDER_ALTERNATE}};
const UINT JOIN_TEXTS[] = {IDS_JOIN_AS_DIGITISED, IDS_JOIN_NEAREST, IDS_JOIN_BOTTOM};

UINT Checked(bool bChecked)
{
    return bChecked ? BST_CHECKED : BST_UNCHECKED;
}
}  // namespace

CFontOrderDlg::CFontOrderDlg(CWnd* pParent) : CBaseDlg(IDD_FONT_ORDER, pParent)
{
}

void CFontOrderDlg::SetFontInfo(const FONT_INFO* pInfo)
{
    m_nRowOrder = pInfo->byRowOrder;
    m_nLineOrder = pInfo->byLineOrder;
    m_nOrderMode = pInfo->byOrderMode;
    m_nJoin = pInfo->byJoin;
    m_bCentre = m_nOrderMode == MODE_MIDDLE_OUT || m_nOrderMode == MODE_MIDDLE_TO_END ? 1 : 0;
}

void CFontOrderDlg::GetFontInfo(FONT_INFO* pInfo) const
{
    pInfo->byRowOrder = static_cast<BYTE>(m_nRowOrder);
    pInfo->byLineOrder = static_cast<BYTE>(m_nLineOrder);
    pInfo->byOrderMode = static_cast<BYTE>(m_nOrderMode);
    pInfo->byJoin = static_cast<BYTE>(m_nJoin);
}

BOOL CFontOrderDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (size_t i = 0; i < sizeof(PICTURES) / sizeof(PICTURES[0]); ++i)
    {
        m_bmp[i].LoadBitmap(PICTURES[i].nPicture);
        SendDlgItemMessage(PICTURES[i].nControl, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmp[i])));
    }
    CComboBox* pJoin = static_cast<CComboBox*>(GetDlgItem(IDC_ORDER_JOIN));
    for (UINT nText : JOIN_TEXTS)
        pJoin->AddString(LoadLanguageStringCopy(nText));
    pJoin->SetCurSel(m_nJoin);
    ShowChoices();
    return TRUE;
}

void CFontOrderDlg::ShowChoices()
{
    CheckDlgButton(IDC_ORDER_ROW_FORWARD, Checked(m_nRowOrder == 0));
    CheckDlgButton(IDC_ORDER_ROW_BACKWARD, Checked(m_nRowOrder == 1));
    CheckDlgButton(IDC_ORDER_LINES_DOWN, Checked(m_nLineOrder == 0));
    CheckDlgButton(IDC_ORDER_LINES_UP, Checked(m_nLineOrder == 1));
    CheckDlgButton(IDC_ORDER_CENTRE, Checked(m_nOrderMode != MODE_PLAIN && m_nOrderMode != MODE_ALTERNATE));
    CheckDlgButton(IDC_ORDER_MIDDLE_OUT, Checked(m_nOrderMode == MODE_MIDDLE_OUT));
    CheckDlgButton(IDC_ORDER_MIDDLE_TO_END, Checked(m_nOrderMode == MODE_MIDDLE_TO_END));
    CheckDlgButton(IDC_ORDER_ALTERNATE, Checked(m_nOrderMode == MODE_ALTERNATE));
}

void CFontOrderDlg::OnRowOrder(UINT nID)
{
    m_nRowOrder = static_cast<int>(nID - IDC_ORDER_ROW_FORWARD);
    ShowChoices();
}

void CFontOrderDlg::OnLineOrder(UINT nID)
{
    m_nLineOrder = static_cast<int>(nID - IDC_ORDER_LINES_DOWN);
    ShowChoices();
}

void CFontOrderDlg::OnCentre()
{
    m_bCentre = m_bCentre != 0 ? 0 : 1;
    m_nOrderMode = m_bCentre != 0 ? MODE_MIDDLE_OUT : MODE_PLAIN;
    ShowChoices();
}

void CFontOrderDlg::OnCentreMode(UINT nID)
{
    if (m_bCentre != 0)
        m_nOrderMode = nID == IDC_ORDER_MIDDLE_OUT ? MODE_MIDDLE_OUT : MODE_MIDDLE_TO_END;
    ShowChoices();
}

void CFontOrderDlg::OnAlternate()
{
    m_nOrderMode = MODE_ALTERNATE;
    m_bCentre = 0;
    ShowChoices();
}

void CFontOrderDlg::OnSelchangeJoin()
{
    const int nSelected = static_cast<CComboBox*>(GetDlgItem(IDC_ORDER_JOIN))->GetCurSel();
    if (nSelected >= 0)
        m_nJoin = nSelected;
}
