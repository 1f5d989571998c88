#include "CEffectTowel.h"

#include "EffectsIds.h"
#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectTowel, CBasePage)

BEGIN_MESSAGE_MAP(CEffectTowel, CBasePage)
    ON_BN_CLICKED(IDC_TOWEL_ON, &CEffectTowel::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_TOWEL_KIND, &CEffectTowel::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_TOWEL_DIRECTION, &CEffectTowel::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_TOWEL_OFFSET_KIND1, &CEffectTowel::OnOffsetKindChanged)
    ON_CBN_SELCHANGE(IDC_TOWEL_OFFSET_KIND2, &CEffectTowel::OnOffsetKindChanged)
    ON_CBN_SELCHANGE(IDC_TOWEL_OFFSET_KIND3, &CEffectTowel::OnOffsetKindChanged)
    ON_CBN_SELCHANGE(IDC_TOWEL_FILL_POSITION, &CEffectTowel::OnFillPositionChanged)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const double TENTHS = 10.0;
const int OFFSET_KIND_NONE = 0;
const int OFFSET_KIND_IDS[] = {IDC_TOWEL_OFFSET_KIND1, IDC_TOWEL_OFFSET_KIND2, IDC_TOWEL_OFFSET_KIND3};
const int OFFSET_VALUE_IDS[] = {IDC_TOWEL_OFFSET1, IDC_TOWEL_OFFSET2, IDC_TOWEL_OFFSET3};

// A step in tenths of a millimetre: its whole part, 0-255.
double StepTenths(const CShownValue& step)
{
    return CountByte(step.Store(step.m_dShown * TENTHS), 0, CEffectTowel::STEP_MAX);
}
}  // namespace

CEffectTowel::CEffectTowel() : CBasePage(IDD_EFFECT_TOWEL)
{
    SetPageTitle(IDS_EFFECT_TITLE_TOWEL);
    SetPara(DefaultRecord<STITCH_EFFECT>().chenille);
}

CEffectTowel::~CEffectTowel() = default;

void CEffectTowel::SetPara(const EFFECT_CHENILLE& para)
{
    m_nFillPosition = 0;
    m_bOn = para.bOn;
    m_nKind = para.byKind;
    m_dFillOffset = para.dFillOffset;
    m_nDirection = para.byDirection;
    m_loopStep.Load(para.dLoopStep, para.dLoopStep / TENTHS);
    m_chainStep.Load(para.dChainStep, para.dChainStep / TENTHS);
    for (int k = 0; k < OFFSETS; ++k)
    {
        m_nOffsetKind[k] = para.byBeforeKind[k];
        m_dOffset[k] = para.dBeforeValue[k];
        m_nOffsetKind[OFFSETS + k] = para.byAfterKind[k];
        m_dOffset[OFFSETS + k] = para.dAfterValue[k];
    }
}

void CEffectTowel::GetPara(EFFECT_CHENILLE& para) const
{
    para.bOn = FlagByte(m_bOn);
    para.byKind = ChoiceByte(m_nKind);
    para.dFillOffset = m_dFillOffset;
    para.byDirection = ChoiceByte(m_nDirection);
    para.dLoopStep = StepTenths(m_loopStep);
    para.dChainStep = StepTenths(m_chainStep);
    for (int k = 0; k < OFFSETS; ++k)
    {
        para.byBeforeKind[k] = ChoiceByte(m_nOffsetKind[k]);
        para.dBeforeValue[k] = m_dOffset[k];
        para.byAfterKind[k] = ChoiceByte(m_nOffsetKind[OFFSETS + k]);
        para.dAfterValue[k] = m_dOffset[OFFSETS + k];
    }
}

void CEffectTowel::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOWEL_KIND, m_listKind);
    DDX_Control(pDX, IDC_TOWEL_DIRECTION, m_listDirection);
    DDX_Control(pDX, IDC_TOWEL_FILL_POSITION, m_listFillPosition);
    DDX_Check(pDX, IDC_TOWEL_ON, m_bOn);
    DDX_CBIndex(pDX, IDC_TOWEL_KIND, m_nKind);
    DDX_CBIndex(pDX, IDC_TOWEL_DIRECTION, m_nDirection);
    DDX_GeneralEdit(pDX, IDC_TOWEL_FILL_OFFSET, m_editFillOffset, m_dFillOffset);
    DDX_GeneralEdit(pDX, IDC_TOWEL_LOOP_STEP, m_editLoopStep, m_loopStep.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TOWEL_CHAIN_STEP, m_editChainStep, m_chainStep.m_dShown);
    const int nSet = m_nFillPosition * OFFSETS;
    for (int k = 0; k < OFFSETS; ++k)
    {
        // A value field greyed for an offset of kind none holds no value of the set.
        const bool bValueShown = pDX->m_bSaveAndValidate ? GetDlgItem(OFFSET_VALUE_IDS[k])->IsWindowEnabled() != FALSE
                                                         : m_nOffsetKind[nSet + k] != OFFSET_KIND_NONE;
        DDX_Control(pDX, OFFSET_KIND_IDS[k], m_listOffsetKind[k]);
        DDX_CBIndex(pDX, OFFSET_KIND_IDS[k], m_nOffsetKind[nSet + k]);
        if (bValueShown)
            DDX_GeneralEdit(pDX, OFFSET_VALUE_IDS[k], m_editOffset[k], m_dOffset[nSet + k]);
    }
}

BOOL CEffectTowel::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listKind, {IDS_TOWEL_BODY, IDS_TOWEL_CHENILLE, IDS_TOWEL_BOTH}, m_nKind);
    FillList(m_listDirection, {IDS_TOWEL_CLOCKWISE, IDS_TOWEL_COUNTER_CLOCKWISE}, m_nDirection);
    FillList(m_listFillPosition, {IDS_TOWEL_BEFORE_FILL, IDS_TOWEL_AFTER_FILL}, m_nFillPosition);
    for (int k = 0; k < OFFSETS; ++k)
        FillList(m_listOffsetKind[k], {IDS_TOWEL_OFFSET_NONE, IDS_TOWEL_OFFSET_LOOP, IDS_TOWEL_OFFSET_CHAIN},
                 m_nOffsetKind[m_nFillPosition * OFFSETS + k]);
    SetUpField(IDC_TOWEL_FILL_OFFSET, m_editFillOffset, CHENILLE_FILL_OFFSET, 0.1, 1, m_dFillOffset);
    const ValueRange steps = {CHENILLE_STEP.dMin / TENTHS, CHENILLE_STEP.dMax / TENTHS};  // millimetres
    SetUpField(IDC_TOWEL_LOOP_STEP, m_editLoopStep, steps, 0.1, 1, m_loopStep.m_dShown);
    SetUpField(IDC_TOWEL_CHAIN_STEP, m_editChainStep, steps, 0.1, 1, m_chainStep.m_dShown);
    for (int k = 0; k < OFFSETS; ++k)
    {
        ReplaceWithGeneralEdit(OFFSET_VALUE_IDS[k], &m_editOffset[k]);
        m_editOffset[k].SetMin(0.5);
        m_editOffset[k].SetMax(20.0);
        m_editOffset[k].SetStep(0.1);
        m_editOffset[k].SetDecimals(1);
    }
    ApplyOffsetRule();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_TOWEL));
    return TRUE;
}

void CEffectTowel::ApplyOffsetRule()
{
    const int nSet = m_nFillPosition * OFFSETS;
    for (int k = 0; k < OFFSETS; ++k)
    {
        const bool bUsed = m_nOffsetKind[nSet + k] != OFFSET_KIND_NONE;
        m_editOffset[k].EnableWindow(bUsed);
        if (bUsed)
            m_editOffset[k].SetValue(m_dOffset[nSet + k]);
    }
}

void CEffectTowel::OnSaveControls()
{
    UpdateData(TRUE);
}

void CEffectTowel::OnOffsetKindChanged()
{
    UpdateData(TRUE);
    ApplyOffsetRule();
}

// The shown set keeps what the controls show; then the lists and fields show the chosen set.
void CEffectTowel::OnFillPositionChanged()
{
    UpdateData(TRUE);
    m_nFillPosition = m_listFillPosition.GetCurSel() == 1 ? 1 : 0;
    for (int k = 0; k < OFFSETS; ++k)
        m_listOffsetKind[k].SetCurSel(m_nOffsetKind[m_nFillPosition * OFFSETS + k]);
    ApplyOffsetRule();
}

void CEffectTowel::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
