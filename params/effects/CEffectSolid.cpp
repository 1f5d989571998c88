/*
 * Converts the spherical-distortion sub-record to and from the page. A field table built from Rows
 * holds the switch and the kind list. SetPara loads the table and copies the record's points into
 * the page, and GetPara stores the table and copies the points back out. Every click or list
 * change saves the controls into the table at once.
 */
#include "CEffectSolid.h"

#include "EffectsIds.h"
#include "ListHelpers.h"

namespace
{
using Fields = CFieldTable<EFFECT_SPHERE>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Flag(IDC_SOLID_ON, &EFFECT_SPHERE::bOn),
        Fields::Choice(IDC_SOLID_KIND, &EFFECT_SPHERE::byKind,
                       {IDS_SOLID_PERSPECTIVE, IDS_SOLID_OUTSIDE, IDS_SOLID_INSIDE}),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectSolid, CBasePage)

BEGIN_MESSAGE_MAP(CEffectSolid, CBasePage)
    ON_BN_CLICKED(IDC_SOLID_ON, &CEffectSolid::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_SOLID_KIND, &CEffectSolid::OnSaveControls)
END_MESSAGE_MAP()

CEffectSolid::CEffectSolid() : CBasePage(IDD_EFFECT_SOLID, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_SOLID);
}

CEffectSolid::~CEffectSolid() = default;

void CEffectSolid::SetPara(const EFFECT_SPHERE& para)
{
    m_fields.Load(para);
    CopyPointList(&m_lstPoint, &para.lstPoint);
}

void CEffectSolid::GetPara(EFFECT_SPHERE& para) const
{
    m_fields.Store(para);
    CopyPointList(&para.lstPoint, &m_lstPoint);
}

void CEffectSolid::OnSaveControls()
{
    UpdateData(TRUE);
}
