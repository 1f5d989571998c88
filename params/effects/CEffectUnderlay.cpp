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
using Fields = CFieldTable<EFFECT_UNDERLAY>;

// These start at the smallest length the display shows.
Fields::Row FromSmallestShown(Fields::Row row)
{
    const double dMax = row.spec.range.dMax;
    return std::move(row).ShownWithin([dMax] { return ValueRange{SMALLEST_SHOWN, ToUserUnit(dMax)}; });
}

std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    return {
        FromSmallestShown(Fields::Member(IDC_UNDERLAY_MARGIN, &EFFECT_UNDERLAY::dMarginX, LENGTH, UNDERLAY_MARGIN, 0.01, 2)),
        FromSmallestShown(
            Fields::Member(IDC_UNDERLAY_EDGE_LENGTH, &EFFECT_UNDERLAY::dEdgeLength, LENGTH, UNDERLAY_EDGE_LENGTH, 0.01, 2)
                .Named(LoadLanguageStringCopy(IDS_UNDERLAY_EDGE_LENGTH_LABEL))),
        FromSmallestShown(
            Fields::Member(IDC_UNDERLAY_EDGE_INSET, &EFFECT_UNDERLAY::dEdgeInset, LENGTH, UNDERLAY_MARGIN, 0.01, 2)),
        Fields::Member(IDC_UNDERLAY_TATAMI_LENGTH, &EFFECT_UNDERLAY::dTatamiLength, LENGTH, UNDERLAY_LENGTH, 0.01, 2)
            .Named(LoadLanguageStringCopy(IDS_UNDERLAY_TATAMI_LENGTH_LABEL)),
        Fields::Member(IDC_UNDERLAY_TATAMI_SPACING, &EFFECT_UNDERLAY::dTatamiSpacing, LENGTH, UNDERLAY_SPACING, 0.01, 2),
        Fields::Member(IDC_UNDERLAY_TATAMI_ANGLE, &EFFECT_UNDERLAY::dTatamiAngle, FieldUnit::Angle, ANGLE_180, 1.0, 0),
        Fields::Member(IDC_UNDERLAY_ZIGZAG_SPACING, &EFFECT_UNDERLAY::dZigzagSpacing, LENGTH, UNDERLAY_SPACING, 0.01, 2),
        Fields::Member(IDC_UNDERLAY_ZIGZAG_LENGTH, &EFFECT_UNDERLAY::dZigzagLength, LENGTH, UNDERLAY_LENGTH, 0.01, 2),
        Fields::Member(IDC_UNDERLAY_GRID_SPACING, &EFFECT_UNDERLAY::dGridSpacing, LENGTH, UNDERLAY_SPACING, 0.01, 2),
        Fields::Member(IDC_UNDERLAY_GRID_ANGLE, &EFFECT_UNDERLAY::dGridAngle, FieldUnit::Angle, ANGLE_180, 1.0, 0),
        Fields::Member(IDC_UNDERLAY_VERTICAL_LENGTH, &EFFECT_UNDERLAY::dVerticalLength, LENGTH,
                       UNDERLAY_VERTICAL_LENGTH, 0.01, 2)
            .Named(LoadLanguageStringCopy(IDS_UNDERLAY_VERTICAL_LENGTH_LABEL)),
    };
}
}  // namespace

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
END_MESSAGE_MAP()

CEffectUnderlay::CEffectUnderlay() : CBasePage(IDD_EFFECT_UNDERLAY), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_UNDERLAY);
    SetPara(DefaultRecord<STITCH_EFFECT>().underlay);
}

CEffectUnderlay::~CEffectUnderlay() = default;

void CEffectUnderlay::SetPara(const EFFECT_UNDERLAY& para)
{
    m_fields.Load(para);
    m_bOn = para.bOn;
    m_bEdgeRun = para.bEdgeRun;
    m_bTatami = para.bTatami;
    m_nGapType = para.byGapType;
    m_bZigzag = para.bZigzag;
    m_nZigzagType = para.byZigzagType;
    m_bGrid = para.bGrid;
    m_nGridRule = para.byGridRule;
    m_bVertical = para.bVertical;
    m_nCount = para.byVerticalCount;
}

void CEffectUnderlay::GetPara(EFFECT_UNDERLAY& para) const
{
    m_fields.Store(para);
    para.bOn = FlagByte(m_bOn);
    para.bEdgeRun = FlagByte(m_bEdgeRun);
    para.bTatami = FlagByte(m_bTatami);
    para.byGapType = ChoiceByte(m_nGapType);
    para.bZigzag = FlagByte(m_bZigzag);
    para.byZigzagType = ChoiceByte(m_nZigzagType);
    para.bGrid = FlagByte(m_bGrid);
    para.byGridRule = ChoiceByte(m_nGridRule);
    para.bVertical = FlagByte(m_bVertical);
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
    m_fields.Exchange(pDX);
}

BOOL CEffectUnderlay::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listGapType, {IDS_UNDERLAY_GAP_CHISEL, IDS_UNDERLAY_GAP_SQUARE, IDS_UNDERLAY_GAP_TRIANGLE}, m_nGapType);
    FillList(m_listZigzagType, {IDS_UNDERLAY_ZIGZAG, IDS_UNDERLAY_DOUBLE_ZIGZAG}, m_nZigzagType);
    FillList(m_listGridRule, {IDS_UNDERLAY_GRID_FREE, IDS_UNDERLAY_GRID_CROSSINGS, IDS_UNDERLAY_GRID_BETWEEN},
             m_nGridRule);
    m_fields.SetUp(*this);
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
