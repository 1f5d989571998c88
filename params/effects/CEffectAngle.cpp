#include "CEffectAngle.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectAngle, CBasePage)

BEGIN_MESSAGE_MAP(CEffectAngle, CBasePage)
    ON_BN_CLICKED(IDC_ANGLE_ON, &CEffectAngle::OnSaveControls)
    ON_BN_CLICKED(IDC_ANGLE_BEVEL, &CEffectAngle::OnSaveControls)
    ON_BN_CLICKED(IDC_ANGLE_CAP, &CEffectAngle::OnSaveControls)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CEffectAngle::CEffectAngle() : CBasePage(IDD_EFFECT_ANGLE)
{
    SetPageTitle(IDS_EFFECT_TITLE_ANGLE);
    SetPara(DefaultRecord<STITCH_EFFECT>().corner);
}

CEffectAngle::~CEffectAngle() = default;

void CEffectAngle::SetPara(const EFFECT_CORNER& para)
{
    m_bOn = para.bOn;
    m_bBevel = para.bBevel;
    m_dBevelAngle = para.dBevelAngle;
    m_bevelOverlap.LoadLength(para.dBevelOverlap);
    m_bCap = para.bCap;
    m_dCapAngle = para.dCapAngle;
    m_capOverlap.LoadLength(para.dCapOverlap);
    m_maxLength.LoadLength(para.dMaxLength);
}

void CEffectAngle::GetPara(EFFECT_CORNER& para) const
{
    para.bOn = FlagByte(m_bOn);
    para.bBevel = FlagByte(m_bBevel);
    para.dBevelAngle = m_dBevelAngle;
    para.dBevelOverlap = m_bevelOverlap.StoreLength();
    para.bCap = FlagByte(m_bCap);
    para.dCapAngle = m_dCapAngle;
    para.dCapOverlap = m_capOverlap.StoreLength();
    para.dMaxLength = m_maxLength.StoreLength();
}

void CEffectAngle::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_ANGLE_ON, m_bOn);
    DDX_Check(pDX, IDC_ANGLE_BEVEL, m_bBevel);
    DDX_Check(pDX, IDC_ANGLE_CAP, m_bCap);
    DDX_GeneralEdit(pDX, IDC_ANGLE_BEVEL_ANGLE, m_editBevelAngle, m_dBevelAngle);
    DDX_GeneralEdit(pDX, IDC_ANGLE_BEVEL_OVERLAP, m_editBevelOverlap, m_bevelOverlap.m_dShown);
    DDX_GeneralEdit(pDX, IDC_ANGLE_CAP_ANGLE, m_editCapAngle, m_dCapAngle);
    DDX_GeneralEdit(pDX, IDC_ANGLE_CAP_OVERLAP, m_editCapOverlap, m_capOverlap.m_dShown);
    DDX_GeneralEdit(pDX, IDC_ANGLE_MAX_LENGTH, m_editMaxLength, m_maxLength.m_dShown);
}

BOOL CEffectAngle::OnInitDialog()
{
    CBasePage::OnInitDialog();
    SetUpField(IDC_ANGLE_BEVEL_ANGLE, m_editBevelAngle, CORNER_ANGLE, 1.0, 0, m_dBevelAngle);
    SetUpField(IDC_ANGLE_BEVEL_OVERLAP, m_editBevelOverlap, CShownValue::LengthRange(CORNER_BEVEL_OVERLAP), 0.01, 2, m_bevelOverlap.m_dShown);
    SetUpField(IDC_ANGLE_CAP_ANGLE, m_editCapAngle, CORNER_ANGLE, 1.0, 0, m_dCapAngle);
    SetUpField(IDC_ANGLE_CAP_OVERLAP, m_editCapOverlap, CShownValue::LengthRange(CORNER_CAP_OVERLAP), 0.01, 2, m_capOverlap.m_dShown);
    SetUpField(IDC_ANGLE_MAX_LENGTH, m_editMaxLength, CShownValue::LengthRange(CORNER_MAX_LENGTH), 0.01, 2, m_maxLength.m_dShown);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_ANGLE));
    return TRUE;
}

void CEffectAngle::OnSaveControls()
{
    UpdateData(TRUE);
}

void CEffectAngle::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
