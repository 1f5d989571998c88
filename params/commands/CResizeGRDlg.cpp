#include "CResizeGRDlg.h"

#include "Basora.h"
#include "CommandDialogsIds.h"
#include "Localisation.h"
#include "SharedStringIds.h"

BEGIN_MESSAGE_MAP(CResizeGRDlg, CBaseDlg)
    ON_EN_CHANGE(IDC_RESIZE_WIDTH, &CResizeGRDlg::OnChangeWidth)
    ON_EN_CHANGE(IDC_RESIZE_HEIGHT, &CResizeGRDlg::OnChangeHeight)
    ON_EN_CHANGE(IDC_RESIZE_WIDTH_PERCENT, &CResizeGRDlg::OnChangeWidthPercent)
    ON_EN_CHANGE(IDC_RESIZE_HEIGHT_PERCENT, &CResizeGRDlg::OnChangeHeightPercent)
    ON_BN_CLICKED(IDC_RESIZE_KEEP_RATIO, &CResizeGRDlg::OnKeepRatio)
    ON_BN_CLICKED(IDC_RESIZE_APPLY, &CResizeGRDlg::OnApply)
END_MESSAGE_MAP()

namespace
{
const int DECIMALS = 2;
using Fields = CFieldTable<CResizeGRDlg>;

double Two(double dValue)
{
    return ReserveDecimal(dValue, DECIMALS);
}

std::vector<Fields::Row> Rows()
{
    auto field = [](UINT nID, double CResizeGRDlg::*pMember) {
        return Fields::Member(nID, pMember, FieldUnit::Plain, ANY_VALUE, 0.01, DECIMALS);
    };
    // The percentages stand beside the lengths, without labels of their own.
    return {field(IDC_RESIZE_WIDTH, &CResizeGRDlg::m_dWidth), field(IDC_RESIZE_HEIGHT, &CResizeGRDlg::m_dHeight),
            field(IDC_RESIZE_WIDTH_PERCENT, &CResizeGRDlg::m_dWidthPercent)
                .Named(LoadLanguageStringCopy(IDS_WIDTH_PERCENT)),
            field(IDC_RESIZE_HEIGHT_PERCENT, &CResizeGRDlg::m_dHeightPercent)
                .Named(LoadLanguageStringCopy(IDS_HEIGHT_PERCENT))};
}
}  // namespace

CResizeGRDlg::CResizeGRDlg(CWnd* pParent) : CBaseDlg(IDD_RESIZE, pParent), m_fields(Rows())
{
}

void CResizeGRDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    m_fields.Exchange(pDX, *this);
    DDX_Check(pDX, IDC_RESIZE_KEEP_RATIO, m_bKeepRatio);
}

BOOL CResizeGRDlg::OnInitDialog()
{
    m_bWriting = true;  // the fields' first texts are no user's changes
    CBaseDlg::OnInitDialog();
    m_fields.SetUp(*this);
    m_bWriting = false;
    Write();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_RESIZE));
    return TRUE;
}

bool CResizeGRDlg::Read()
{
    return !m_bWriting && UpdateData(TRUE);
}

void CResizeGRDlg::Write()
{
    m_bWriting = true;
    UpdateData(FALSE);
    m_bWriting = false;
}

void CResizeGRDlg::FollowLength(UINT nID, double dOrigThis, double dOrigOther, double& dOther)
{
    if (m_bWriting)
        return;
    CString strText;
    GetDlgItemText(static_cast<int>(nID), strText);
    // "12." is a number on its way: nothing follows until its next digit.
    const int nDot = strText.Find(L'.');
    if (m_bKeepRatio && nDot >= 0 && nDot == strText.GetLength() - 1)
        return;
    if (!Read())
        return;
    // A zero reference (a straight line) gives no ratio: the other fields stay.
    if (m_bKeepRatio && dOrigThis > 0.0)
    {
        const double dRatio = StringToDouble(strText) / dOrigThis;
        dOther = Two(dOrigOther * dRatio);
        m_dWidthPercent = m_dHeightPercent = Two(dRatio * 100.0);
    }
    Write();
}

void CResizeGRDlg::FollowPercent(double dPercent, bool bWidth)
{
    (bWidth ? m_dWidth : m_dHeight) = Two((bWidth ? m_dOrigWidth : m_dOrigHeight) * dPercent / 100.0);
    if (m_bKeepRatio)
    {
        (bWidth ? m_dHeight : m_dWidth) = Two((bWidth ? m_dOrigHeight : m_dOrigWidth) * dPercent / 100.0);
        (bWidth ? m_dHeightPercent : m_dWidthPercent) = dPercent;
    }
    Write();
}

void CResizeGRDlg::OnChangeWidth()
{
    FollowLength(IDC_RESIZE_WIDTH, m_dOrigWidth, m_dOrigHeight, m_dHeight);
}

void CResizeGRDlg::OnChangeHeight()
{
    FollowLength(IDC_RESIZE_HEIGHT, m_dOrigHeight, m_dOrigWidth, m_dWidth);
}

void CResizeGRDlg::OnChangeWidthPercent()
{
    if (Read())
        FollowPercent(m_dWidthPercent, true);
}

void CResizeGRDlg::OnChangeHeightPercent()
{
    if (Read())
        FollowPercent(m_dHeightPercent, false);
}

void CResizeGRDlg::OnKeepRatio()
{
    if (!Read())
        return;
    Write();
}

void CResizeGRDlg::OnApply()
{
    if (m_apply && ConfirmFields() && UpdateData(TRUE))
        m_apply(m_dWidth, m_dHeight);
}
