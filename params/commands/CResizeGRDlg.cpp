#include "CResizeGRDlg.h"

#include "Basora.h"
#include "CommandDialogsIds.h"
#include "Localisation.h"
#include "SharedStringIds.h"

#include <algorithm>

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
const double SMALLEST = 0.01;  // the smallest size above nothing the fields show
const double UNDER_HALF_STEP = 0.0049;  // a length up to this above a shown one rounds down to it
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
                .Named(LoadLanguageStringCopy(IDS_HEIGHT_PERCENT)),
            Fields::Flag(IDC_RESIZE_KEEP_RATIO, &CResizeGRDlg::m_bKeepRatio)};
}
}  // namespace

CResizeGRDlg::CResizeGRDlg(CWnd* pParent) : CBaseDlg(IDD_RESIZE, pParent, &m_fields), m_fields(Rows(), this)
{
}

BOOL CResizeGRDlg::OnInitDialog()
{
    m_bWriting = true;  // the fields' first texts are no user's changes
    CBaseDlg::OnInitDialog();
    m_bWriting = false;
    Write(0);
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

void CResizeGRDlg::FollowLength(UINT nID, bool bWidth)
{
    if (!Read())
        return;
    m_nTyped = nID;
    // A zero reference (a straight line) gives no ratio: the other fields stay.
    if (Original(bWidth) > 0.0)
    {
        const double dRatio = Length(bWidth) / Original(bWidth);
        Percent(bWidth) = Two(dRatio * 100.0);
        if (m_bKeepRatio)
        {
            Length(!bWidth) = Two(Original(!bWidth) * dRatio);
            Percent(!bWidth) = Percent(bWidth);
        }
    }
    Write(nID);
}

void CResizeGRDlg::FollowPercent(UINT nID, bool bWidth)
{
    if (!Read())
        return;
    m_nTyped = nID;
    const double dPercent = Percent(bWidth);
    Length(bWidth) = Two(Original(bWidth) * dPercent / 100.0);
    if (m_bKeepRatio)
    {
        Length(!bWidth) = Two(Original(!bWidth) * dPercent / 100.0);
        Percent(!bWidth) = dPercent;
    }
    Write(nID);
}

void CResizeGRDlg::OnChangeWidth()
{
    FollowLength(IDC_RESIZE_WIDTH, true);
}

void CResizeGRDlg::OnChangeHeight()
{
    FollowLength(IDC_RESIZE_HEIGHT, false);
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
    if (m_apply && ConfirmSizes() && UpdateData(TRUE))
        m_apply(m_dWidth, m_dHeight);
}

void CResizeGRDlg::OnOK()
{
    if (ConfirmSizes())
        CBaseDlg::OnOK();
}

// The lengths are what the selection is sized to; a percentage is checked only where it was typed (one that
// followed a length may round a hair beyond the percentage that fits). The field typed in is named first.
bool CResizeGRDlg::ConfirmSizes()
{
    if (!ConfirmFields())
        return false;
    const bool bWidthLeads = m_nTyped != IDC_RESIZE_HEIGHT && m_nTyped != IDC_RESIZE_HEIGHT_PERCENT;
    if (m_nTyped == IDC_RESIZE_WIDTH_PERCENT || m_nTyped == IDC_RESIZE_HEIGHT_PERCENT)
    {
        const ValueRange length = Allowed(bWidthLeads, true);
        const double dOriginal = Original(bWidthLeads);
        // The percentage of nothing stands for nothing; with 同步 the other length follows it and is checked.
        const ValueRange percent =
            dOriginal > 0.0 ? ValueRange{length.dMin / dOriginal * 100.0, length.dMax / dOriginal * 100.0} : ANY_VALUE;
        if (!m_fields.ConfirmWithin(m_nTyped, percent, IDS_RESIZE_BEYOND_AREA))
            return false;
    }
    const auto confirmLength = [this](bool bWidth, bool bLeading) {
        return m_fields.ConfirmWithin(bWidth ? IDC_RESIZE_WIDTH : IDC_RESIZE_HEIGHT, Allowed(bWidth, bLeading),
                                      IDS_RESIZE_BEYOND_AREA);
    };
    return confirmLength(bWidthLeads, true) && confirmLength(!bWidthLeads, false);
}

ValueRange CResizeGRDlg::Allowed(bool bWidth, bool bLeading) const
{
    if (Original(bWidth) <= 0.0)
        return {0.0, 0.0};
    double dMax = Largest(bWidth);
    if (bLeading && m_bKeepRatio && Original(!bWidth) > 0.0)
    {
        const double dOtherMax = CGeneralEdit::RoundedInwards(Largest(!bWidth), DECIMALS, false) + UNDER_HALF_STEP;
        dMax = std::min(dMax, dOtherMax * Original(bWidth) / Original(!bWidth));
    }
    return {SMALLEST, dMax};
}
