/*
 * Shows the sawtooth edge through a field table: a switch, a three-entry side list, a level count
 * and a range length. SetPara and GetPara move a record into and out of the table, and
 * OnSaveControls reads in the switch and the side list at once.
 */
#include "CEffectSawtooth.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<EFFECT_SAWTOOTH>;

std::vector<Fields::Row> Rows()
{
    // The record holds levels up to 255: one loaded beyond the field's bounds stores unchanged.
    auto level = [](const EFFECT_SAWTOOTH& para) { return double(para.byLevel); };
    // byLevel is a byte, so it goes through a getter and setter on double rather than a member
    // row. The setter passes CountByte the full byte range 0 to 255, not the SAWTOOTH_LEVEL
    // bounds.
    auto setLevel = [](EFFECT_SAWTOOTH& para, double dLevel) { para.byLevel = CountByte(dLevel, 0, 255); };
    return {
        Fields::Flag(IDC_SAWTOOTH_ON, &EFFECT_SAWTOOTH::bOn),
        Fields::Choice(IDC_SAWTOOTH_SIDE, &EFFECT_SAWTOOTH::bySide,
                       {IDS_SAWTOOTH_BOTH, IDS_SAWTOOTH_SIDE_1, IDS_SAWTOOTH_SIDE_2}),
        Fields::Value(IDC_SAWTOOTH_LEVEL, level, setLevel, FieldUnit::Count, SAWTOOTH_LEVEL, 1.0, 0),
        Fields::Member(IDC_SAWTOOTH_RANGE, &EFFECT_SAWTOOTH::dRange, FieldUnit::Length, SAWTOOTH_RANGE, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectSawtooth, CBasePage)

BEGIN_MESSAGE_MAP(CEffectSawtooth, CBasePage)
    ON_BN_CLICKED(IDC_SAWTOOTH_ON, &CEffectSawtooth::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_SAWTOOTH_SIDE, &CEffectSawtooth::OnSaveControls)
END_MESSAGE_MAP()

CEffectSawtooth::CEffectSawtooth() : CBasePage(IDD_EFFECT_SAWTOOTH, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_SAWTOOTH);
    SetPara(DefaultRecord<STITCH_EFFECT>().sawtooth);
}

CEffectSawtooth::~CEffectSawtooth() = default;

void CEffectSawtooth::SetPara(const EFFECT_SAWTOOTH& para)
{
    m_fields.Load(para);
}

void CEffectSawtooth::GetPara(EFFECT_SAWTOOTH& para) const
{
    m_fields.Store(para);
}

void CEffectSawtooth::OnSaveControls()
{
    UpdateData(TRUE);
}
