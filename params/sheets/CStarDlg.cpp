#include "CStarDlg.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStarDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStarDlg, CBasePage)
    ON_EN_CHANGE(IDC_STAR_SPACING, &CStarDlg::OnEdit)
END_MESSAGE_MAP()

CStarDlg::CStarDlg(CWnd*) : CBasePage(IDD_STAR)
{
    SetPara(DefaultRecord<DRAW_STATE>().dStarSpacing);
}

CStarDlg::~CStarDlg() = default;

void CStarDlg::SetPara(const double& dSpacing)
{
    m_spacing.LoadLength(dSpacing);
}

void CStarDlg::GetPara(double& dSpacing) const
{
    dSpacing = m_spacing.StoreLength();
}

void CStarDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_STAR_SPACING, m_editSpacing, m_spacing.m_dShown);
}

BOOL CStarDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    SetUpField(IDC_STAR_SPACING, m_editSpacing, CShownValue::LengthRange(STAR_SPACING), 0.01, 2, m_spacing);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STAR));
    return TRUE;
}

void CStarDlg::OnEdit()
{
    UpdateData(TRUE);
}
