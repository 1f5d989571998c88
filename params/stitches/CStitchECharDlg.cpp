#include "CStitchECharDlg.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchECharDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchECharDlg, CBasePage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStitchECharDlg::CStitchECharDlg() : CBasePage(IDD_STITCH_ECHAR)
{
    SetPara(DefaultRecord<STITCH_FILL>().eChar);
}

CStitchECharDlg::~CStitchECharDlg() = default;

void CStitchECharDlg::SetPara(const STITCH_ECHAR& para)
{
    m_nCarried = para.byCarried;
    m_spacing.LoadLength(para.dSpacing);
    m_count.LoadPlain(para.byRunCount);
    m_nCarried17 = para.bCarried17;
}

void CStitchECharDlg::GetPara(STITCH_ECHAR& para) const
{
    para.byCarried = ChoiceByte(m_nCarried);
    para.dSpacing = m_spacing.StoreLength();
    para.byRunCount = CountByte(m_count.StorePlain(), 0, 255);
    para.bCarried17 = ChoiceByte(m_nCarried17);
}

void CStitchECharDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_ECHAR_SPACING, m_editSpacing, m_spacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_ECHAR_COUNT, m_editCount, m_count.m_dShown);
}

BOOL CStitchECharDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    SetUpField(IDC_ECHAR_SPACING, m_editSpacing, CShownValue::LengthRange(ECHAR_SPACING), 0.01, 2, m_spacing);
    SetUpField(IDC_ECHAR_COUNT, m_editCount, ECHAR_RUN_COUNT, 1.0, 0, m_count);
    UpdateData(FALSE);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STITCH_ECHAR));
    return TRUE;
}

void CStitchECharDlg::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
