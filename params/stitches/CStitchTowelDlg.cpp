#include "CStitchTowelDlg.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchTowelDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchTowelDlg, CBasePage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStitchTowelDlg::CStitchTowelDlg() : CBasePage(IDD_STITCH_TOWEL)
{
    SetPara(DefaultRecord<STITCH_FILL>().towel);
}

CStitchTowelDlg::~CStitchTowelDlg() = default;

void CStitchTowelDlg::SetPara(const STITCH_TOWEL& para)
{
    m_nCarried = para.byCarried;
    m_spacing.LoadLength(para.dSpacing);
    m_length.LoadLength(para.dLength);
    m_run.LoadLength(para.dRunLength);
}

void CStitchTowelDlg::GetPara(STITCH_TOWEL& para) const
{
    para.byCarried = ChoiceByte(m_nCarried);
    para.dSpacing = m_spacing.StoreLength();
    para.dLength = m_length.StoreLength();
    para.dRunLength = m_run.StoreLength();
}

void CStitchTowelDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_TOWEL_SPACING, m_editSpacing, m_spacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TOWEL_LENGTH, m_editLength, m_length.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TOWEL_RUN, m_editRun, m_run.m_dShown);
}

BOOL CStitchTowelDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    SetUpField(IDC_TOWEL_SPACING, m_editSpacing, CShownValue::LengthRange(TOWEL_SPACING), 0.01, 2, m_spacing);
    SetUpField(IDC_TOWEL_LENGTH, m_editLength, CShownValue::LengthRange(TOWEL_LENGTH), 0.01, 2, m_length);
    SetUpField(IDC_TOWEL_RUN, m_editRun, CShownValue::LengthRange(TOWEL_SPACING), 0.01, 2, m_run);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STITCH_TOWEL));
    return TRUE;
}

void CStitchTowelDlg::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
