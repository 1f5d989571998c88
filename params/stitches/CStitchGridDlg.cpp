#include "CStitchGridDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchGridDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchGridDlg, CBasePage)
    ON_BN_CLICKED(IDC_GRID_FREE, &CStitchGridDlg::OnFree)
    ON_BN_CLICKED(IDC_GRID_CROSSINGS, &CStitchGridDlg::OnCrossings)
    ON_BN_CLICKED(IDC_GRID_BETWEEN, &CStitchGridDlg::OnBetween)
    ON_BN_CLICKED(IDC_GRID_SECOND, &CStitchGridDlg::OnSecondLayer)
END_MESSAGE_MAP()

namespace
{
using Fields = CFieldTable<STITCH_GRID>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Member(IDC_GRID_SPACING, &STITCH_GRID::dSpacing, FieldUnit::Length, GRID_SPACING, 0.01, 2),
        Fields::Member(IDC_GRID_LENGTH, &STITCH_GRID::dLength, FieldUnit::Length, GRID_LENGTH, 0.01, 2),
        Fields::Member(IDC_GRID_ANGLE, &STITCH_GRID::dAngle, FieldUnit::Angle, GRID_ANGLE, 1.0, 0),
    };
}

const int RULE_RADIOS[] = {IDC_GRID_FREE, IDC_GRID_CROSSINGS, IDC_GRID_BETWEEN};
const int RULES = 3;
}  // namespace

CStitchGridDlg::CStitchGridDlg() : CBasePage(IDD_STITCH_GRID, &m_fields), m_fields(Rows())
{
    SetPara(DefaultRecord<STITCH_FILL>().grid);
}

CStitchGridDlg::~CStitchGridDlg() = default;

void CStitchGridDlg::SetPara(const STITCH_GRID& para)
{
    m_fields.Load(para);
    m_nRule = para.byRule;
    m_bSecondLayer = para.bSecondLayer;
}

void CStitchGridDlg::GetPara(STITCH_GRID& para) const
{
    m_fields.Store(para);
    para.byRule = ChoiceByte(m_nRule);
    para.bSecondLayer = FlagByte(m_bSecondLayer);
}

void CStitchGridDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_GRID_SECOND, m_bSecondLayer);
}

BOOL CStitchGridDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CStitchGridDlg::UpdateControls()
{
    if (m_nRule >= 0 && m_nRule < RULES)
        CheckRadioButton(RULE_RADIOS[0], RULE_RADIOS[RULES - 1], RULE_RADIOS[m_nRule]);
    m_fields.Edit(IDC_GRID_ANGLE).EnableWindow(m_bSecondLayer != 0);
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
