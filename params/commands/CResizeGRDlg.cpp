#include "CResizeGRDlg.h"

#include "Basora.h"
#include "CommandDialogsIds.h"
#include "Localisation.h"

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
    std::vector<Fields::Row> rows;
    for (auto field : {std::make_pair(IDC_RESIZE_WIDTH, &CResizeGRDlg::m_dWidth),
                       std::make_pair(IDC_RESIZE_HEIGHT, &CResizeGRDlg::m_dHeight),
                       std::make_pair(IDC_RESIZE_WIDTH_PERCENT, &CResizeGRDlg::m_dWidthPercent),
                       std::make_pair(IDC_RESIZE_HEIGHT_PERCENT, &CResizeGRDlg::m_dHeightPercent)})
        rows.push_back(Fields::Member(field.first, field.second, FieldUnit::Plain, ANY_VALUE, 0.01, DECIMALS));
    return rows;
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
    Write(0);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_RESIZE));
    return TRUE;
}

bool CResizeGRDlg::Read()
{
    return !m_bWriting && UpdateData(TRUE);
}

void CResizeGRDlg::Write(UINT nTyped)
{
    CGeneralEdit* pTyped = nTyped != 0 ? &m_fields.Edit(nTyped) : nullptr;
    m_bWriting = true;
    if (pTyped != nullptr)
        pTyped->HoldText(true);
    UpdateData(FALSE);
    if (pTyped != nullptr)
        pTyped->HoldText(false);
    m_bWriting = false;
}

void CResizeGRDlg::FollowLength(UINT nID, double dOrigThis, double dOrigOther, const double& dThis, double& dOther)
{
    if (!Read())
        return;
    // A zero reference (a straight line) gives no ratio: the other fields stay.
    if (m_bKeepRatio && dOrigThis > 0.0)
    {
        const double dRatio = dThis / dOrigThis;
        dOther = Two(dOrigOther * dRatio);
        m_dWidthPercent = m_dHeightPercent = Two(dRatio * 100.0);
    }
    Write(nID);
}

void CResizeGRDlg::FollowPercent(UINT nID, bool bWidth)
{
    if (!Read())
        return;
    const double dPercent = bWidth ? m_dWidthPercent : m_dHeightPercent;
    (bWidth ? m_dWidth : m_dHeight) = Two((bWidth ? m_dOrigWidth : m_dOrigHeight) * dPercent / 100.0);
    if (m_bKeepRatio)
    {
        (bWidth ? m_dHeight : m_dWidth) = Two((bWidth ? m_dOrigHeight : m_dOrigWidth) * dPercent / 100.0);
        (bWidth ? m_dHeightPercent : m_dWidthPercent) = dPercent;
    }
    Write(nID);
}

void CResizeGRDlg::OnChangeWidth()
{
    FollowLength(IDC_RESIZE_WIDTH, m_dOrigWidth, m_dOrigHeight, m_dWidth, m_dHeight);
}

void CResizeGRDlg::OnChangeHeight()
{
    FollowLength(IDC_RESIZE_HEIGHT, m_dOrigHeight, m_dOrigWidth, m_dHeight, m_dWidth);
}

void CResizeGRDlg::OnChangeWidthPercent()
{
    FollowPercent(IDC_RESIZE_WIDTH_PERCENT, true);
}

void CResizeGRDlg::OnChangeHeightPercent()
{
    FollowPercent(IDC_RESIZE_HEIGHT_PERCENT, false);
}

void CResizeGRDlg::OnKeepRatio()
{
    if (Read())
        Write(0);
}

void CResizeGRDlg::OnApply()
{
    if (m_apply && UpdateData(TRUE))
        m_apply(m_dWidth, m_dHeight);
}
