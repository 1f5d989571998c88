/*
 * Edits the sewing-order bytes of a FONT_INFO: SetFontInfo copies four of them in and GetFontInfo
 * writes them back. The field table from Rows binds the row and line radios and the join choice
 * directly to members. The centre check box, its two radios and the alternate box are worked out
 * from m_nOrderMode and store nothing, so their click handlers set the mode and UpdateData(FALSE)
 * redraws them all together. OnInitDialog puts a bitmap on each button listed in PICTURES.
 */
#include "CFontOrderDlg.h"

#include "LetteringIds.h"

BEGIN_MESSAGE_MAP(CFontOrderDlg, CBaseDlg)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ORDER_MIDDLE_OUT, IDC_ORDER_MIDDLE_TO_END, &CFontOrderDlg::OnCentreMode)
    ON_BN_CLICKED(IDC_ORDER_CENTRE, &CFontOrderDlg::OnCentre)
    ON_BN_CLICKED(IDC_ORDER_ALTERNATE, &CFontOrderDlg::OnAlternate)
END_MESSAGE_MAP()

namespace
{
// Each entry's position is its index into m_bmp, which has room for seven.
const struct
{
    UINT nControl;
    UINT nPicture;
} PICTURES[] = {{IDC_ORDER_ROW_FORWARD, IDB_ORDER_FORWARD},      {IDC_ORDER_ROW_BACKWARD, IDB_ORDER_BACKWARD},
                {IDC_ORDER_MIDDLE_OUT, IDB_ORDER_MIDDLE_OUT},    {IDC_ORDER_MIDDLE_TO_END, IDB_ORDER_MIDDLE_TO_END},
                {IDC_ORDER_LINES_DOWN, IDB_ORDER_LINES_DOWN},    {IDC_ORDER_LINES_UP, IDB_ORDER_LINES_UP},
                {IDC_ORDER_ALTERNATE, IDB_ORDER_ALTERNATE}};
using Fields = CFieldTable<CFontOrderDlg>;

bool IsCentreMode(int nMode)
{
    return nMode == CFontOrderDlg::MODE_MIDDLE_OUT || nMode == CFontOrderDlg::MODE_MIDDLE_TO_END;
}

// A control that shows the order mode; the clicks set the mode, so the control stores nothing.
Fields::Row ShowsMode(OptionKind kind, UINT nID, std::function<double(int)> shown)
{
    // No store callback is given, so reading the controls never changes m_nOrderMode.
    return Fields::Option(kind, nID, [shown](const CFontOrderDlg& dlg) { return shown(dlg.m_nOrderMode); }, nullptr);
}

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Radio(IDC_ORDER_ROW_FORWARD, &CFontOrderDlg::m_nRowOrder),
        Fields::Radio(IDC_ORDER_LINES_DOWN, &CFontOrderDlg::m_nLineOrder),
        Fields::Choice(IDC_ORDER_JOIN, &CFontOrderDlg::m_nJoin,
                       {IDS_JOIN_AS_DIGITISED, IDS_JOIN_NEAREST, IDS_JOIN_BOTTOM}),
        ShowsMode(OptionKind::Flag, IDC_ORDER_CENTRE, [](int nMode) { return IsCentreMode(nMode); }),
        ShowsMode(OptionKind::Radio, IDC_ORDER_MIDDLE_OUT,
                  [](int nMode) { return IsCentreMode(nMode) ? nMode - CFontOrderDlg::MODE_MIDDLE_OUT : -1; }),
        ShowsMode(OptionKind::Flag, IDC_ORDER_ALTERNATE,
                  [](int nMode) { return nMode == CFontOrderDlg::MODE_ALTERNATE; }),
    };
}
}  // namespace

CFontOrderDlg::CFontOrderDlg(CWnd* pParent) : CBaseDlg(IDD_FONT_ORDER, pParent, &m_fields), m_fields(Rows(), this)
{
}

void CFontOrderDlg::SetFontInfo(const FONT_INFO* pInfo)
{
    m_nRowOrder = pInfo->byRowOrder;
    m_nLineOrder = pInfo->byLineOrder;
    m_nOrderMode = pInfo->byOrderMode;
    m_nJoin = pInfo->byJoin;
}

void CFontOrderDlg::GetFontInfo(FONT_INFO* pInfo) const
{
    // Each value is cut to a byte for the record.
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
    return TRUE;
}

void CFontOrderDlg::ShowOrderMode(int nMode)
{
    m_nOrderMode = nMode;
    UpdateData(FALSE);
}

void CFontOrderDlg::OnCentre()
{
    // Checked gives middle-out and unchecked gives plain.
    UpdateData(TRUE);  // the check box has turned itself on or off
    ShowOrderMode(m_fields.State(IDC_ORDER_CENTRE) != 0 ? MODE_MIDDLE_OUT : MODE_PLAIN);
}

// The centre buttons choose only while the centre check box is on.
void CFontOrderDlg::OnCentreMode(UINT nID)
{
    // Reading first keeps the row, line and join choices, which UpdateData(FALSE) in ShowOrderMode
    // would otherwise overwrite from the members.
    UpdateData(TRUE);
    if (IsCentreMode(m_nOrderMode))
        ShowOrderMode(nID == IDC_ORDER_MIDDLE_OUT ? MODE_MIDDLE_OUT : MODE_MIDDLE_TO_END);
}

void CFontOrderDlg::OnAlternate()
{
    UpdateData(TRUE);
    // Each click sets alternate, whichever way the box turned.
    ShowOrderMode(MODE_ALTERNATE);
}
