/*
 * Binds the automatic-underlay sub-record to its page through one field table. The table holds the
 * master switch, the five kind switches, the gap, zigzag and grid-rule lists, and the lengths,
 * spacings, angles and vertical count. SetPara and GetPara only load and store the table. After a
 * kind switch or the gap or zigzag list changes, the handler saves the controls and
 * ApplyEnableRules greys the controls of every kind whose switch is off. The master switch only
 * saves.
 */
#include "CEffectUnderlay.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"
#include "UnitScale.h"

using namespace RecordBounds;

namespace
{
// The lower bound of the margin and edge fields, the smallest step the two decimals shown can
// express.
const double SMALLEST_SHOWN = 0.01;  // in the display unit
using Fields = CFieldTable<EFFECT_UNDERLAY>;

// These start at the smallest length the display shows.
Fields::Row FromSmallestShown(Fields::Row row)
{
    // The record's upper bound is read before the row is moved, and the lambda captures it by
    // value, so the range outlives the original row.
    const double dMax = row.spec.range.dMax;
    // The lower bound stays 0.01 in whatever display unit is active, and the upper bound is
    // converted from millimetres each time the range is asked for.
    return std::move(row).ShownWithin([dMax] { return ValueRange{SMALLEST_SHOWN, ToUserUnit(dMax)}; });
}

std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    // The margin and the two edge fields start at SMALLEST_SHOWN; an empty vertical-count box is
    // read as a count of zero.
    return {
        Fields::Flag(IDC_UNDERLAY_ON, &EFFECT_UNDERLAY::bOn),
        Fields::Flag(IDC_UNDERLAY_EDGE, &EFFECT_UNDERLAY::bEdgeRun),
        Fields::Flag(IDC_UNDERLAY_TATAMI, &EFFECT_UNDERLAY::bTatami),
        Fields::Flag(IDC_UNDERLAY_ZIGZAG, &EFFECT_UNDERLAY::bZigzag),
        Fields::Flag(IDC_UNDERLAY_GRID, &EFFECT_UNDERLAY::bGrid),
        Fields::Flag(IDC_UNDERLAY_VERTICAL, &EFFECT_UNDERLAY::bVertical),
        Fields::Choice(IDC_UNDERLAY_GAP_TYPE, &EFFECT_UNDERLAY::byGapType,
                       {IDS_UNDERLAY_GAP_CHISEL, IDS_UNDERLAY_GAP_SQUARE, IDS_UNDERLAY_GAP_TRIANGLE}),
        Fields::Choice(IDC_UNDERLAY_ZIGZAG_TYPE, &EFFECT_UNDERLAY::byZigzagType,
                       {IDS_UNDERLAY_ZIGZAG, IDS_UNDERLAY_DOUBLE_ZIGZAG}),
        Fields::Choice(IDC_UNDERLAY_GRID_RULE, &EFFECT_UNDERLAY::byGridRule,
                       {IDS_UNDERLAY_GRID_FREE, IDS_UNDERLAY_GRID_CROSSINGS, IDS_UNDERLAY_GRID_BETWEEN}),
        FromSmallestShown(
            Fields::Member(IDC_UNDERLAY_MARGIN, &EFFECT_UNDERLAY::dMarginX, LENGTH, UNDERLAY_MARGIN, 0.01, 2)),
        FromSmallestShown(Fields::Member(IDC_UNDERLAY_EDGE_LENGTH, &EFFECT_UNDERLAY::dEdgeLength, LENGTH,
                                         UNDERLAY_EDGE_LENGTH, 0.01, 2)
                              .Named(LoadLanguageStringCopy(IDS_UNDERLAY_EDGE_LENGTH_LABEL))),
        FromSmallestShown(
            Fields::Member(IDC_UNDERLAY_EDGE_INSET, &EFFECT_UNDERLAY::dEdgeInset, LENGTH, UNDERLAY_MARGIN, 0.01, 2)),
        Fields::Member(IDC_UNDERLAY_TATAMI_LENGTH, &EFFECT_UNDERLAY::dTatamiLength, LENGTH, UNDERLAY_LENGTH, 0.01, 2)
            .Named(LoadLanguageStringCopy(IDS_UNDERLAY_TATAMI_LENGTH_LABEL)),
        Fields::Member(IDC_UNDERLAY_TATAMI_SPACING, &EFFECT_UNDERLAY::dTatamiSpacing, LENGTH, UNDERLAY_SPACING, 0.01,
                       2),
        Fields::Member(IDC_UNDERLAY_TATAMI_ANGLE, &EFFECT_UNDERLAY::dTatamiAngle, FieldUnit::Angle, ANGLE_180, 1.0, 0),
        Fields::Member(IDC_UNDERLAY_ZIGZAG_SPACING, &EFFECT_UNDERLAY::dZigzagSpacing, LENGTH, UNDERLAY_SPACING, 0.01,
                       2),
        Fields::Member(IDC_UNDERLAY_ZIGZAG_LENGTH, &EFFECT_UNDERLAY::dZigzagLength, LENGTH, UNDERLAY_LENGTH, 0.01, 2),
        Fields::Member(IDC_UNDERLAY_GRID_SPACING, &EFFECT_UNDERLAY::dGridSpacing, LENGTH, UNDERLAY_SPACING, 0.01, 2),
        Fields::Member(IDC_UNDERLAY_GRID_ANGLE, &EFFECT_UNDERLAY::dGridAngle, FieldUnit::Angle, ANGLE_180, 1.0, 0),
        Fields::Member(IDC_UNDERLAY_VERTICAL_LENGTH, &EFFECT_UNDERLAY::dVerticalLength, LENGTH,
                       UNDERLAY_VERTICAL_LENGTH, 0.01, 2)
            .Named(LoadLanguageStringCopy(IDS_UNDERLAY_VERTICAL_LENGTH_LABEL)),
        Fields::Member(IDC_UNDERLAY_VERTICAL_COUNT, &EFFECT_UNDERLAY::byVerticalCount, FieldUnit::Count,
                       UNDERLAY_VERTICAL_COUNT, 1.0, 0)
            .EmptyIsZero(),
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
END_MESSAGE_MAP()

CEffectUnderlay::CEffectUnderlay() : CBasePage(IDD_EFFECT_UNDERLAY, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_UNDERLAY);
    // Until SetPara is called, the page holds the default record's underlay values.
    SetPara(DefaultRecord<STITCH_EFFECT>().underlay);
}

CEffectUnderlay::~CEffectUnderlay() = default;

void CEffectUnderlay::SetPara(const EFFECT_UNDERLAY& para)
{
    m_fields.Load(para);
}

void CEffectUnderlay::GetPara(EFFECT_UNDERLAY& para) const
{
    m_fields.Store(para);
}

BOOL CEffectUnderlay::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // The rules read the switch states from the table, which the constructor's or a later
    // SetPara's Load has filled.
    ApplyEnableRules();
    return TRUE;
}

void CEffectUnderlay::ApplyEnableRules()
{
    // One kind's switch and the controls that are enabled only while that switch is on.
    struct Rule
    {
        UINT nSwitch;
        std::initializer_list<int> controls;
    };
    // The tatami rule also governs the gap-type list, so switching tatami off greys it.
    const Rule rules[] = {
        {IDC_UNDERLAY_EDGE, {IDC_UNDERLAY_EDGE_LENGTH, IDC_UNDERLAY_EDGE_INSET}},
        {IDC_UNDERLAY_TATAMI,
         {IDC_UNDERLAY_TATAMI_ANGLE, IDC_UNDERLAY_TATAMI_LENGTH, IDC_UNDERLAY_TATAMI_SPACING, IDC_UNDERLAY_GAP_TYPE}},
        {IDC_UNDERLAY_ZIGZAG, {IDC_UNDERLAY_ZIGZAG_SPACING, IDC_UNDERLAY_ZIGZAG_LENGTH, IDC_UNDERLAY_ZIGZAG_TYPE}},
        {IDC_UNDERLAY_GRID, {IDC_UNDERLAY_GRID_ANGLE, IDC_UNDERLAY_GRID_SPACING, IDC_UNDERLAY_GRID_RULE}},
        {IDC_UNDERLAY_VERTICAL, {IDC_UNDERLAY_VERTICAL_LENGTH, IDC_UNDERLAY_VERTICAL_COUNT}},
    };
    for (const Rule& rule : rules)
        for (int nID : rule.controls)
            if (CWnd* pControl = GetDlgItem(nID))
                pControl->EnableWindow(m_fields.State(rule.nSwitch) != 0);
}

void CEffectUnderlay::OnMasterClicked()
{
    // No rule depends on the master switch, so turning it off leaves each kind's controls as their
    // own switches set them.
    UpdateData(TRUE);
}

void CEffectUnderlay::OnKindChanged()
{
    // This handler also serves the gap and zigzag lists; no rule reads their states, so for them
    // only the save has an effect.
    UpdateData(TRUE);
    ApplyEnableRules();
}

void CEffectUnderlay::OnTatamiClicked()
{
    UpdateData(TRUE);
    ApplyEnableRules();
    // Only the tatami handler writes the table back to the controls after applying the rules.
    UpdateData(FALSE);
}
