/*
 * Shows gradient spacing through a field table: a switch, a group of eight picture buttons stored
 * as byPattern, and the maximum and minimum spacings. OnInitDialog loads one bitmap per button,
 * and OnPattern reads in a click on any button in the range at once.
 */
#include "CEffectDegrade.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectDegrade, CBasePage)

BEGIN_MESSAGE_MAP(CEffectDegrade, CBasePage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_DEGRADE_FIRST, IDC_DEGRADE_LAST, &CEffectDegrade::OnPattern)
END_MESSAGE_MAP()

namespace
{
// The picture of pattern k.
const UINT PATTERN_BITMAPS[CEffectDegrade::PATTERNS] = {IDB_GRADIENT_0, IDB_GRADIENT_1, IDB_GRADIENT_2, IDB_GRADIENT_3,
                                                        IDB_GRADIENT_4, IDB_GRADIENT_5, IDB_GRADIENT_6, IDB_GRADIENT_7};

using Fields = CFieldTable<EFFECT_GRADIENT>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Flag(IDC_DEGRADE_ON, &EFFECT_GRADIENT::bOn),
        Fields::Radio(IDC_DEGRADE_FIRST, &EFFECT_GRADIENT::byPattern),
        Fields::Member(IDC_DEGRADE_MAX, &EFFECT_GRADIENT::dMaxSpacing, FieldUnit::Length, GRADIENT_MAX, 0.01, 2),
        Fields::Member(IDC_DEGRADE_MIN, &EFFECT_GRADIENT::dMinSpacing, FieldUnit::Length, GRADIENT_MIN, 0.01, 2),
    };
}
}  // namespace

CEffectDegrade::CEffectDegrade() : CBasePage(IDD_EFFECT_DEGRADE, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_DEGRADE);
    SetPara(DefaultRecord<STITCH_EFFECT>().gradient);
}

CEffectDegrade::~CEffectDegrade() = default;

void CEffectDegrade::SetPara(const EFFECT_GRADIENT& para)
{
    m_fields.Load(para);
}

void CEffectDegrade::GetPara(EFFECT_GRADIENT& para) const
{
    m_fields.Store(para);
}

BOOL CEffectDegrade::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // Button k has ID IDC_DEGRADE_FIRST + k, so the eight pattern buttons need consecutive IDs,
    // the same range the message map covers; pattern 3 is IDC_DEGRADE_FIRST + 3 showing
    // IDB_GRADIENT_3.
    for (int k = 0; k < PATTERNS; ++k)
    {
        // Freeing the old bitmap first lets the page be opened again without LoadBitmap failing on
        // a handle it already holds.
        m_bmpPattern[k].DeleteObject();
        m_bmpPattern[k].LoadBitmap(PATTERN_BITMAPS[k]);
        SendDlgItemMessage(IDC_DEGRADE_FIRST + k, BM_SETIMAGE, IMAGE_BITMAP,
                           reinterpret_cast<LPARAM>(HBITMAP(m_bmpPattern[k])));
    }
    return TRUE;
}

void CEffectDegrade::OnPattern(UINT)
{
    UpdateData(TRUE);
}
