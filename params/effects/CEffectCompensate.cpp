/*
 * Shows pull compensation through a field table: a switch, a three-entry side list stored as
 * bySide, and a length. SetPara and GetPara move a record into and out of the table, and
 * OnSaveControls reads in the switch and any new list selection at once.
 */
#include "CEffectCompensate.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<EFFECT_COMPENSATE>;

std::vector<Fields::Row> Rows()
{
    // The side list's entries are given in index order, so bySide 0 is both sides and 1 and 2 are
    // the single sides.
    return {
        Fields::Flag(IDC_COMPENSATE_ON, &EFFECT_COMPENSATE::bOn),
        Fields::Choice(IDC_COMPENSATE_SIDE, &EFFECT_COMPENSATE::bySide,
                       {IDS_COMPENSATE_BOTH, IDS_COMPENSATE_SIDE_A, IDS_COMPENSATE_SIDE_B}),
        Fields::Member(IDC_COMPENSATE_VALUE, &EFFECT_COMPENSATE::dValue, FieldUnit::Length, COMPENSATE, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectCompensate, CBasePage)

BEGIN_MESSAGE_MAP(CEffectCompensate, CBasePage)
    ON_BN_CLICKED(IDC_COMPENSATE_ON, &CEffectCompensate::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_COMPENSATE_SIDE, &CEffectCompensate::OnSaveControls)
END_MESSAGE_MAP()

CEffectCompensate::CEffectCompensate() : CBasePage(IDD_EFFECT_COMPENSATE, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_COMPENSATE);
    SetPara(DefaultRecord<STITCH_EFFECT>().compensate);
}

CEffectCompensate::~CEffectCompensate() = default;

void CEffectCompensate::SetPara(const EFFECT_COMPENSATE& para)
{
    m_fields.Load(para);
}

void CEffectCompensate::GetPara(EFFECT_COMPENSATE& para) const
{
    m_fields.Store(para);
}

void CEffectCompensate::OnSaveControls()
{
    UpdateData(TRUE);
}
