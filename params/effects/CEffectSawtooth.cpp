#include "CEffectSawtooth.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectSawtooth, CBasePage)

BEGIN_MESSAGE_MAP(CEffectSawtooth, CBasePage)
    ON_BN_CLICKED(IDC_SAWTOOTH_ON, &CEffectSawtooth::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_SAWTOOTH_SIDE, &CEffectSawtooth::OnSaveControls)
    ON_WM_DESTROY()
END_MESSAGE_MAP()


CEffectSawtooth::CEffectSawtooth() : CBasePage(IDD_EFFECT_SAWTOOTH)
{
    SetPageTitle(IDS_EFFECT_TITLE_SAWTOOTH);
    SetPara(DefaultRecord<STITCH_EFFECT>().sawtooth);
}

CEffectSawtooth::~CEffectSawtooth() = default;

void CEffectSawtooth::SetPara(const EFFECT_SAWTOOTH& para)
{
    m_bOn = para.bOn;
    m_nSide = para.bySide;
    m_dLevel = para.byLevel;
    m_range.LoadLength(para.dRange);
}

void CEffectSawtooth::GetPara(EFFECT_SAWTOOTH& para) const
{
    para.bOn = FlagByte(m_bOn);
    para.bySide = ChoiceByte(m_nSide);
    para.byLevel = CountByte(m_dLevel, 0, 255);
    para.dRange = m_range.StoreLength();
}

void CEffectSawtooth::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAWTOOTH_SIDE, m_listSide);
    DDX_Check(pDX, IDC_SAWTOOTH_ON, m_bOn);
    DDX_CBIndex(pDX, IDC_SAWTOOTH_SIDE, m_nSide);
    DDX_GeneralEdit(pDX, IDC_SAWTOOTH_LEVEL, m_editLevel, m_dLevel);
    DDX_GeneralEdit(pDX, IDC_SAWTOOTH_RANGE, m_editRange, m_range.m_dShown);
}

BOOL CEffectSawtooth::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listSide, {IDS_SAWTOOTH_BOTH, IDS_SAWTOOTH_SIDE_1, IDS_SAWTOOTH_SIDE_2}, m_nSide);
    SetUpField(IDC_SAWTOOTH_LEVEL, m_editLevel, SAWTOOTH_LEVEL, 1.0, 0, m_dLevel);
    SetUpField(IDC_SAWTOOTH_RANGE, m_editRange, CShownValue::LengthRange(SAWTOOTH_RANGE), 0.01, 2, m_range.m_dShown);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_SAWTOOTH));
    return TRUE;
}

void CEffectSawtooth::OnSaveControls()
{
    UpdateData(TRUE);
}

void CEffectSawtooth::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
