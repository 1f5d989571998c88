/*
 * Binds the chenille sub-record to its page through two field tables. m_fields holds the switch,
 * kind, direction, fill offset and the two steps. m_offsetFields holds the three offset kind/value
 * pairs of whichever set m_nFillPosition selects, before or after the fill. The offset rows reach
 * their set through a reference to m_nFillPosition, so one row of controls serves both sets, and
 * m_offsets keeps both sets between switches. Changing the fill position stores the shown controls
 * into m_offsets, changes the index, and reloads from m_offsets.
 */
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
END_MESSAGE_MAP()

namespace
{
// The factor between the record's tenths of a millimetre and the page's millimetres.
const double TENTHS = 10.0;
const int OFFSET_KIND_NONE = 0;
const int OFFSET_KIND_IDS[] = {IDC_TOWEL_OFFSET_KIND1, IDC_TOWEL_OFFSET_KIND2, IDC_TOWEL_OFFSET_KIND3};
const int OFFSET_VALUE_IDS[] = {IDC_TOWEL_OFFSET1, IDC_TOWEL_OFFSET2, IDC_TOWEL_OFFSET3};
// The range of every offset value, shown with one decimal.
const ValueRange OFFSET_VALUES = {0.5, 20.0};

using Fields = CFieldTable<EFFECT_CHENILLE>;

// A step: tenths of a millimetre in the record, of which it keeps the whole part, 0-255; millimetres on the page.
Fields::Row Step(UINT nID, double EFFECT_CHENILLE::*pStep)
{
    // A record step of 25 tenths shows as 2.5 on the page.
    auto get = [pStep](const EFFECT_CHENILLE& para) { return para.*pStep / TENTHS; };
    auto set = [pStep](EFFECT_CHENILLE& para, double dStep) {
        // A shown 2.57 becomes 25.7 tenths and is kept as 25; a shown 30 becomes 300, which the
        // limit of 255 caps.
        para.*pStep = CountByte(dStep * TENTHS, 0, CEffectTowel::STEP_MAX);
    };
    // CHENILLE_STEP bounds the field in record tenths, while ShownWithin gives the page the same
    // bounds divided by ten, in millimetres.
    return Fields::Value(nID, get, set, FieldUnit::Plain, CHENILLE_STEP, 0.1, 1).ShownWithin([] {
        return ValueRange{CHENILLE_STEP.dMin / TENTHS, CHENILLE_STEP.dMax / TENTHS};
    });
}

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Flag(IDC_TOWEL_ON, &EFFECT_CHENILLE::bOn),
        Fields::Choice(IDC_TOWEL_KIND, &EFFECT_CHENILLE::byKind, {IDS_TOWEL_BODY, IDS_TOWEL_CHENILLE, IDS_TOWEL_BOTH}),
        Fields::Choice(IDC_TOWEL_DIRECTION, &EFFECT_CHENILLE::byDirection,
                       {IDS_TOWEL_CLOCKWISE, IDS_TOWEL_COUNTER_CLOCKWISE}),
        Fields::Member(IDC_TOWEL_FILL_OFFSET, &EFFECT_CHENILLE::dFillOffset, FieldUnit::Plain, CHENILLE_FILL_OFFSET,
                       0.1, 1),
        Step(IDC_TOWEL_LOOP_STEP, &EFFECT_CHENILLE::dLoopStep),
        Step(IDC_TOWEL_CHAIN_STEP, &EFFECT_CHENILLE::dChainStep),
    };
}

// The offset kinds and values of set nSet: 0 before the fill, 1 after it.
template <class TRecord>
auto& OffsetKinds(TRecord& para, int nSet)
{
    // The result is a reference to the whole array of the set, so callers index it with the offset
    // number and writes reach the record.
    return nSet == 0 ? para.byBeforeKind : para.byAfterKind;
}

template <class TRecord>
auto& OffsetValues(TRecord& para, int nSet)
{
    return nSet == 0 ? para.dBeforeValue : para.dAfterValue;
}

// nShownSet is captured by reference in every accessor, so each Load or Store reads the set chosen
// at that moment; the int must outlive the table.
std::vector<Fields::Row> OffsetRows(const int& nShownSet)
{
    std::vector<Fields::Row> rows;
    for (int k = 0; k < CEffectTowel::OFFSETS; ++k)
    {
        auto kind = [&nShownSet, k](const EFFECT_CHENILLE& para) { return OffsetKinds(para, nShownSet)[k]; };
        auto setKind = [&nShownSet, k](EFFECT_CHENILLE& para, double dKind) {
            // The combo box's selection index arrives as a double and is narrowed to the record's
            // byte here.
            OffsetKinds(para, nShownSet)[k] = ChoiceByte(static_cast<int>(dKind));
        };
        rows.push_back(Fields::Option(OptionKind::Choice, OFFSET_KIND_IDS[k], kind, setKind)
                           .FilledWith({IDS_TOWEL_OFFSET_NONE, IDS_TOWEL_OFFSET_LOOP, IDS_TOWEL_OFFSET_CHAIN}));
        auto get = [&nShownSet, k](const EFFECT_CHENILLE& para) { return OffsetValues(para, nShownSet)[k]; };
        auto set = [&nShownSet, k](EFFECT_CHENILLE& para, double dValue) { OffsetValues(para, nShownSet)[k] = dValue; };
        // Each value field is named with its offset number counted from 1, for messages about that
        // field.
        rows.push_back(Fields::Value(OFFSET_VALUE_IDS[k], get, set, FieldUnit::Plain, OFFSET_VALUES, 0.1, 1)
                           .Named(LoadLanguageStringWith(IDS_TOWEL_OFFSET_LABEL, k + 1)));
    }
    return rows;
}
}  // namespace

// m_nFillPosition is declared before both tables, so it is initialised before OffsetRows captures
// a reference to it.
CEffectTowel::CEffectTowel()
    : CBasePage(IDD_EFFECT_TOWEL, {&m_fields, &m_offsetFields}), m_fields(Rows()),
      m_offsetFields(OffsetRows(m_nFillPosition))
{
    SetPageTitle(IDS_EFFECT_TITLE_TOWEL);
    SetPara(DefaultRecord<STITCH_EFFECT>().chenille);
}

CEffectTowel::~CEffectTowel() = default;

void CEffectTowel::SetPara(const EFFECT_CHENILLE& para)
{
    // The page shows the before-fill set after every load, which matches the fill-position list
    // that OnInitDialog selects from this index.
    m_nFillPosition = 0;
    m_fields.Load(para);
    // m_offsets keeps both sets whole; only the shown set reaches the controls through
    // m_offsetFields.
    m_offsets = para;
    m_offsetFields.Load(m_offsets);
}

void CEffectTowel::GetPara(EFFECT_CHENILLE& para) const
{
    m_fields.Store(para);
    // Both sets come from m_offsets first. The store after the loop then writes the shown set from
    // the table over them, so its latest saved controls win.
    for (int k = 0; k < OFFSETS; ++k)
    {
        para.byBeforeKind[k] = m_offsets.byBeforeKind[k];
        para.dBeforeValue[k] = m_offsets.dBeforeValue[k];
        para.byAfterKind[k] = m_offsets.byAfterKind[k];
        para.dAfterValue[k] = m_offsets.dAfterValue[k];
    }
    m_offsetFields.Store(para);
}

void CEffectTowel::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TOWEL_FILL_POSITION, m_listFillPosition);
}

BOOL CEffectTowel::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // The list is filled with the selection at the set the offset fields show.
    FillList(m_listFillPosition, {IDS_TOWEL_BEFORE_FILL, IDS_TOWEL_AFTER_FILL}, m_nFillPosition);
    ApplyOffsetRule();
    return TRUE;
}

void CEffectTowel::ApplyOffsetRule()
{
    for (int k = 0; k < OFFSETS; ++k)
        m_offsetFields.Edit(OFFSET_VALUE_IDS[k])
            .EnableWindow(m_offsetFields.State(OFFSET_KIND_IDS[k]) != OFFSET_KIND_NONE);
    m_offsetFields.Show();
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
    // The shown controls are stored while m_nFillPosition still names their set; changing the
    // index first would write them into the other set.
    m_offsetFields.Store(m_offsets);
    // Any selection but the second, including none (-1), shows the before-fill set.
    m_nFillPosition = m_listFillPosition.GetCurSel() == 1 ? 1 : 0;
    m_offsetFields.Load(m_offsets);
    // The greying is redone because the newly shown set may have other kinds set to none.
    ApplyOffsetRule();
}
