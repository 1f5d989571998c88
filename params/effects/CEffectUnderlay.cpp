#include "CEffectUnderlay.h"

#include "Basora.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"
#include "UnitScale.h"

using namespace RecordBounds;

namespace
{
const double SMALLEST_SHOWN = 0.01;  // in the display unit
}

IMPLEMENT_DYNAMIC(CEffectUnderlay, CBasePage)

BEGIN_MESSAGE_MAP(CEffectUnderlay, CBasePage)
    ON_BN_CLICKED(IDC_UNDERLAY_ON, &CEffectUnderlay::OnMasterClicked)
    ON_BN_CLICKED(IDC_UNDERLAY_EDGE, &CEffectUnderlay::OnKindChanged)
    ON_BN_CLICKED(IDC_UNDERLAY_ZIGZAG, &CEffectUnderlay::OnKindChanged)
    ON_BN_CLICKED(IDC_UNDERLAY_GRID, &CEffectUnderlay::OnKindChanged)
    ON_BN_CLICKED(IDC_UNDERLAY_VERTICAL, &CEffectUnderlay::OnKindChanged)
    ON_CBN_SELCHANGE(IDC_UNDERLAY_GAP_TYPE, &CEffectUnderlay::OnKindChanged)
    ON_CBN_SELCHANGE(IDC_UNDERLAY_ZIGZAG_TYPE, &CEffectUnderlay::OnKindChanged)
    ON_BN_CLICKED(IDC_UNDERLAY_TATAMI, &CEffectUnderlay::OnTatamiClicked)
    ON_EN_KILLFOCUS(IDC_UNDERLAY_VERTICAL_COUNT, &CEffectUnderlay::OnCountLeft)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CEffectUnderlay::CEffectUnderlay() : CBasePage(IDD_EFFECT_UNDERLAY)
{
    SetPageTitle(IDS_EFFECT_TITLE_UNDERLAY);
    SetPara(DefaultRecord<STITCH_EFFECT>().underlay);
}

CEffectUnderlay::~CEffectUnderlay() = default;

void CEffectUnderlay::SetPara(const EFFECT_UNDERLAY& para)
{
    m_bOn = para.bOn;
    m_marginX.LoadLength(para.dMarginX);
    m_bEdgeRun = para.bEdgeRun;
    m_edgeLength.LoadLength(para.dEdgeLength);
    m_edgeInset.LoadLength(para.dEdgeInset);
    m_bTatami = para.bTatami;
    m_nGapType = para.byGapType;
    m_tatamiSpacing.LoadLength(para.dTatamiSpacing);
    m_tatamiLength.LoadLength(para.dTatamiLength);
    m_dTatamiAngle = para.dTatamiAngle;
    m_bZigzag = para.bZigzag;
    m_nZigzagType = para.byZigzagType;
    m_zigzagSpacing.LoadLength(para.dZigzagSpacing);
    m_zigzagLength.LoadLength(para.dZigzagLength);
    m_bGrid = para.bGrid;
    m_nGridRule = para.byGridRule;
    m_dGridAngle = para.dGridAngle;
    m_gridSpacing.LoadLength(para.dGridSpacing);
    m_bVertical = para.bVertical;
    m_verticalLength.LoadLength(para.dVerticalLength);
    m_nCount = para.byVerticalCount;
}

void CEffectUnderlay::GetPara(EFFECT_UNDERLAY& para) const
{
    para.bOn = FlagByte(m_bOn);
    para.dMarginX = m_marginX.StoreLength();
    para.bEdgeRun = FlagByte(m_bEdgeRun);
    para.dEdgeLength = m_edgeLength.StoreLength();
    para.dEdgeInset = m_edgeInset.StoreLength();
    para.bTatami = FlagByte(m_bTatami);
    para.byGapType = ChoiceByte(m_nGapType);
    para.dTatamiSpacing = m_tatamiSpacing.StoreLength();
    para.dTatamiLength = m_tatamiLength.StoreLength();
    para.dTatamiAngle = m_dTatamiAngle;
    para.bZigzag = FlagByte(m_bZigzag);
    para.byZigzagType = ChoiceByte(m_nZigzagType);
    para.dZigzagSpacing = m_zigzagSpacing.StoreLength();
    para.dZigzagLength = m_zigzagLength.StoreLength();
    para.bGrid = FlagByte(m_bGrid);
    para.byGridRule = ChoiceByte(m_nGridRule);
    para.dGridAngle = m_dGridAngle;
    para.dGridSpacing = m_gridSpacing.StoreLength();
    para.bVertical = FlagByte(m_bVertical);
    para.dVerticalLength = m_verticalLength.StoreLength();
    para.byVerticalCount = CountByte(m_nCount, 0, COUNT_MAX);
}

void CEffectUnderlay::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UNDERLAY_GAP_TYPE, m_listGapType);
    DDX_Control(pDX, IDC_UNDERLAY_ZIGZAG_TYPE, m_listZigzagType);
    DDX_Control(pDX, IDC_UNDERLAY_GRID_RULE, m_listGridRule);
    DDX_Check(pDX, IDC_UNDERLAY_ON, m_bOn);
    DDX_Check(pDX, IDC_UNDERLAY_EDGE, m_bEdgeRun);
    DDX_Check(pDX, IDC_UNDERLAY_TATAMI, m_bTatami);
    DDX_Check(pDX, IDC_UNDERLAY_ZIGZAG, m_bZigzag);
    DDX_Check(pDX, IDC_UNDERLAY_GRID, m_bGrid);
    DDX_Check(pDX, IDC_UNDERLAY_VERTICAL, m_bVertical);
    DDX_CBIndex(pDX, IDC_UNDERLAY_GAP_TYPE, m_nGapType);
    DDX_CBIndex(pDX, IDC_UNDERLAY_ZIGZAG_TYPE, m_nZigzagType);
    DDX_CBIndex(pDX, IDC_UNDERLAY_GRID_RULE, m_nGridRule);
    DDX_Text(pDX, IDC_UNDERLAY_VERTICAL_COUNT, m_nCount);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_MARGIN, m_editMarginX, m_marginX.m_dShown);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_EDGE_LENGTH, m_editEdgeLength, m_edgeLength.m_dShown);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_EDGE_INSET, m_editEdgeInset, m_edgeInset.m_dShown);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_TATAMI_LENGTH, m_editTatamiLength, m_tatamiLength.m_dShown);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_TATAMI_SPACING, m_editTatamiSpacing, m_tatamiSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_TATAMI_ANGLE, m_editTatamiAngle, m_dTatamiAngle);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_ZIGZAG_SPACING, m_editZigzagSpacing, m_zigzagSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_ZIGZAG_LENGTH, m_editZigzagLength, m_zigzagLength.m_dShown);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_GRID_SPACING, m_editGridSpacing, m_gridSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_GRID_ANGLE, m_editGridAngle, m_dGridAngle);
    DDX_GeneralEdit(pDX, IDC_UNDERLAY_VERTICAL_LENGTH, m_editVerticalLength, m_verticalLength.m_dShown);
}

BOOL CEffectUnderlay::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listGapType, {IDS_UNDERLAY_GAP_CHISEL, IDS_UNDERLAY_GAP_SQUARE, IDS_UNDERLAY_GAP_TRIANGLE}, m_nGapType);
    FillList(m_listZigzagType, {IDS_UNDERLAY_ZIGZAG, IDS_UNDERLAY_DOUBLE_ZIGZAG}, m_nZigzagType);
    FillList(m_listGridRule, {IDS_UNDERLAY_GRID_FREE, IDS_UNDERLAY_GRID_CROSSINGS, IDS_UNDERLAY_GRID_BETWEEN},
             m_nGridRule);
    // These three start at the smallest length the display shows.
    const ValueRange margins = {SMALLEST_SHOWN, ToUserUnit(UNDERLAY_MARGIN.dMax)};
    SetUpField(IDC_UNDERLAY_MARGIN, m_editMarginX, margins, 0.01, 2, m_marginX.m_dShown);
    SetUpField(IDC_UNDERLAY_EDGE_LENGTH, m_editEdgeLength, {SMALLEST_SHOWN, ToUserUnit(UNDERLAY_EDGE_LENGTH.dMax)}, 0.01,
               2, m_edgeLength.m_dShown);
    SetUpField(IDC_UNDERLAY_EDGE_INSET, m_editEdgeInset, margins, 0.01, 2, m_edgeInset.m_dShown);
    SetUpField(IDC_UNDERLAY_TATAMI_LENGTH, m_editTatamiLength, CShownValue::LengthRange(UNDERLAY_LENGTH), 0.01, 2, m_tatamiLength.m_dShown);
    SetUpField(IDC_UNDERLAY_TATAMI_SPACING, m_editTatamiSpacing, CShownValue::LengthRange(UNDERLAY_SPACING), 0.01, 2, m_tatamiSpacing.m_dShown);
    SetUpField(IDC_UNDERLAY_TATAMI_ANGLE, m_editTatamiAngle, ANGLE_180, 1.0, 0, m_dTatamiAngle);
    SetUpField(IDC_UNDERLAY_ZIGZAG_SPACING, m_editZigzagSpacing, CShownValue::LengthRange(UNDERLAY_SPACING), 0.01, 2, m_zigzagSpacing.m_dShown);
    SetUpField(IDC_UNDERLAY_ZIGZAG_LENGTH, m_editZigzagLength, CShownValue::LengthRange(UNDERLAY_LENGTH), 0.01, 2, m_zigzagLength.m_dShown);
    SetUpField(IDC_UNDERLAY_GRID_SPACING, m_editGridSpacing, CShownValue::LengthRange(UNDERLAY_SPACING), 0.01, 2, m_gridSpacing.m_dShown);
    SetUpField(IDC_UNDERLAY_GRID_ANGLE, m_editGridAngle, ANGLE_180, 1.0, 0, m_dGridAngle);
    SetUpField(IDC_UNDERLAY_VERTICAL_LENGTH, m_editVerticalLength, CShownValue::LengthRange(UNDERLAY_VERTICAL_LENGTH), 0.01, 2, m_verticalLength.m_dShown);
    ApplyEnableRules();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_UNDERLAY));
    return TRUE;
}

void CEffectUnderlay::ApplyEnableRules()
{
    struct Rule
    {
        int bOn;
        std::initializer_list<int> controls;
    };
    const Rule rules[] = {
        {m_bEdgeRun, {IDC_UNDERLAY_EDGE_LENGTH, IDC_UNDERLAY_EDGE_INSET}},
        {m_bTatami,
         {IDC_UNDERLAY_TATAMI_ANGLE, IDC_UNDERLAY_TATAMI_LENGTH, IDC_UNDERLAY_TATAMI_SPACING, IDC_UNDERLAY_GAP_TYPE}},
        {m_bZigzag, {IDC_UNDERLAY_ZIGZAG_SPACING, IDC_UNDERLAY_ZIGZAG_LENGTH, IDC_UNDERLAY_ZIGZAG_TYPE}},
        {m_bGrid, {IDC_UNDERLAY_GRID_ANGLE, IDC_UNDERLAY_GRID_SPACING, IDC_UNDERLAY_GRID_RULE}},
        {m_bVertical, {IDC_UNDERLAY_VERTICAL_LENGTH, IDC_UNDERLAY_VERTICAL_COUNT}},
    };
    for (const Rule& rule : rules)
        for (int nID : rule.controls)
            if (CWnd* pControl = GetDlgItem(nID))
                pControl->EnableWindow(rule.bOn != 0);
    if (m_bTatami)
        m_listGapType.SetCurSel(m_nGapType);
    if (m_bZigzag)
        m_listZigzagType.SetCurSel(m_nZigzagType);
}

void CEffectUnderlay::OnMasterClicked()
{
    UpdateData(TRUE);
}

void CEffectUnderlay::OnKindChanged()
{
    UpdateData(TRUE);
    ApplyEnableRules();
}

void CEffectUnderlay::OnTatamiClicked()
{
    UpdateData(TRUE);
    ApplyEnableRules();
    UpdateData(FALSE);
}

void CEffectUnderlay::OnCountLeft()
{
    CString strCount;
    GetDlgItemText(IDC_UNDERLAY_VERTICAL_COUNT, strCount);
    m_nCount = StringToInt(strCount);
    UpdateData(TRUE);
}

void CEffectUnderlay::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
