#include "CStitchGridDlg.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchGridDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchGridDlg, CBasePage)
    ON_BN_CLICKED(IDC_GRID_FREE, &CStitchGridDlg::OnFree)
    ON_BN_CLICKED(IDC_GRID_CROSSINGS, &CStitchGridDlg::OnCrossings)
    ON_BN_CLICKED(IDC_GRID_BETWEEN, &CStitchGridDlg::OnBetween)
    ON_BN_CLICKED(IDC_GRID_SECOND, &CStitchGridDlg::OnSecondLayer)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const int RULE_RADIOS[] = {IDC_GRID_FREE, IDC_GRID_CROSSINGS, IDC_GRID_BETWEEN};
const int RULES = 3;
}  // namespace

CStitchGridDlg::CStitchGridDlg() : CBasePage(IDD_STITCH_GRID)
{
    SetPara(DefaultRecord<STITCH_FILL>().grid);
}

CStitchGridDlg::~CStitchGridDlg() = default;

void CStitchGridDlg::SetPara(const STITCH_GRID& para)
{
    m_nRule = para.byRule;
    m_spacing.LoadLength(para.dSpacing);
    m_length.LoadLength(para.dLength);
    m_bSecondLayer = para.bSecondLayer;
    m_angle.LoadPlain(para.dAngle);
}

void CStitchGridDlg::GetPara(STITCH_GRID& para) const
{
    para.byRule = ChoiceByte(m_nRule);
    para.dSpacing = m_spacing.StoreLength();
    para.dLength = m_length.StoreLength();
    para.bSecondLayer = FlagByte(m_bSecondLayer);
    para.dAngle = m_angle.StorePlain();
}

void CStitchGridDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_GRID_SPACING, m_editSpacing, m_spacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GRID_LENGTH, m_editLength, m_length.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GRID_ANGLE, m_editAngle, m_angle.m_dShown);
    DDX_Check(pDX, IDC_GRID_SECOND, m_bSecondLayer);
}

BOOL CStitchGridDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    SetUpField(IDC_GRID_SPACING, m_editSpacing, CShownValue::LengthRange(GRID_SPACING), 0.01, 2, m_spacing);
    SetUpField(IDC_GRID_LENGTH, m_editLength, CShownValue::LengthRange(GRID_LENGTH), 0.01, 2, m_length);
    SetUpField(IDC_GRID_ANGLE, m_editAngle, GRID_ANGLE, 1.0, 0, m_angle);
    UpdateControls();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STITCH_GRID));
    return TRUE;
}

void CStitchGridDlg::UpdateControls()
{
    if (m_nRule >= 0 && m_nRule < RULES)
        CheckRadioButton(RULE_RADIOS[0], RULE_RADIOS[RULES - 1], RULE_RADIOS[m_nRule]);
    m_editAngle.EnableWindow(m_bSecondLayer != 0);
}

void CStitchGridDlg::SetRule(int nRule)
{
    m_nRule = nRule;
    UpdateControls();
}

void CStitchGridDlg::OnFree()
{
    SetRule(0);
}

void CStitchGridDlg::OnCrossings()
{
    SetRule(1);
}

void CStitchGridDlg::OnBetween()
{
    SetRule(2);
}

void CStitchGridDlg::OnSecondLayer()
{
    UpdateData(TRUE);
    UpdateControls();
}

void CStitchGridDlg::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
