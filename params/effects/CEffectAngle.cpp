/*
 * Holds the corner settings of the stitch effect in a field table built from Rows: three switches
 * and five numbers, each tied to a member of EFFECT_CORNER. SetPara loads a record into the table
 * and GetPara stores the table back into the caller's record. A click on any of the three switches
 * is read in at once through UpdateData.
 */
#include "CEffectAngle.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<EFFECT_CORNER>;

// The four angle and overlap rows carry localised names from the language strings, and the
// maximum-length row has none. Both angles share the CORNER_ANGLE bounds.
std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    const FieldUnit ANGLE = FieldUnit::Angle;
    return {
        Fields::Flag(IDC_ANGLE_ON, &EFFECT_CORNER::bOn),
        Fields::Flag(IDC_ANGLE_BEVEL, &EFFECT_CORNER::bBevel),
        Fields::Flag(IDC_ANGLE_CAP, &EFFECT_CORNER::bCap),
        Fields::Member(IDC_ANGLE_BEVEL_ANGLE, &EFFECT_CORNER::dBevelAngle, ANGLE, CORNER_ANGLE, 1.0, 0)
            .Named(LoadLanguageStringCopy(IDS_ANGLE_BEVEL_ANGLE_LABEL)),
        Fields::Member(IDC_ANGLE_BEVEL_OVERLAP, &EFFECT_CORNER::dBevelOverlap, LENGTH, CORNER_BEVEL_OVERLAP, 0.01, 2)
            .Named(LoadLanguageStringCopy(IDS_ANGLE_BEVEL_OVERLAP_LABEL)),
        Fields::Member(IDC_ANGLE_CAP_ANGLE, &EFFECT_CORNER::dCapAngle, ANGLE, CORNER_ANGLE, 1.0, 0)
            .Named(LoadLanguageStringCopy(IDS_ANGLE_CAP_ANGLE_LABEL)),
        Fields::Member(IDC_ANGLE_CAP_OVERLAP, &EFFECT_CORNER::dCapOverlap, LENGTH, CORNER_CAP_OVERLAP, 0.01, 2)
            .Named(LoadLanguageStringCopy(IDS_ANGLE_CAP_OVERLAP_LABEL)),
        Fields::Member(IDC_ANGLE_MAX_LENGTH, &EFFECT_CORNER::dMaxLength, LENGTH, CORNER_MAX_LENGTH, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectAngle, CBasePage)

BEGIN_MESSAGE_MAP(CEffectAngle, CBasePage)
    ON_BN_CLICKED(IDC_ANGLE_ON, &CEffectAngle::OnSaveControls)
    ON_BN_CLICKED(IDC_ANGLE_BEVEL, &CEffectAngle::OnSaveControls)
    ON_BN_CLICKED(IDC_ANGLE_CAP, &CEffectAngle::OnSaveControls)
END_MESSAGE_MAP()

CEffectAngle::CEffectAngle() : CBasePage(IDD_EFFECT_ANGLE, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_ANGLE);
    // The fields hold the default record's corner values until SetPara is called with an object's
    // record.
    SetPara(DefaultRecord<STITCH_EFFECT>().corner);
}

CEffectAngle::~CEffectAngle() = default;

void CEffectAngle::SetPara(const EFFECT_CORNER& para)
{
    m_fields.Load(para);
}

void CEffectAngle::GetPara(EFFECT_CORNER& para) const
{
    m_fields.Store(para);
}

void CEffectAngle::OnSaveControls()
{
    UpdateData(TRUE);
}
