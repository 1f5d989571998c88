#include "CEffectDegrade.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectDegrade, CBasePage)

BEGIN_MESSAGE_MAP(CEffectDegrade, CBasePage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_DEGRADE_FIRST, IDC_DEGRADE_LAST, &CEffectDegrade::OnPattern)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// The picture of pattern k.
const UINT PATTERN_BITMAPS[CEffectDegrade::PATTERNS] = {IDB_GRADIENT_0, IDB_GRADIENT_1, IDB_GRADIENT_2, IDB_GRADIENT_3,
                                                        IDB_GRADIENT_4, IDB_GRADIENT_5, IDB_GRADIENT_6, IDB_GRADIENT_7};
}

CEffectDegrade::CEffectDegrade() : CBasePage(IDD_EFFECT_DEGRADE)
{
    SetPageTitle(IDS_EFFECT_TITLE_DEGRADE);
    SetPara(DefaultRecord<STITCH_EFFECT>().gradient);
}

CEffectDegrade::~CEffectDegrade() = default;

void CEffectDegrade::SetPara(const EFFECT_GRADIENT& para)
{
    m_bOn = para.bOn;
    m_nPattern = para.byPattern;
    m_maxSpacing.LoadLength(para.dMaxSpacing);
    m_minSpacing.LoadLength(para.dMinSpacing);
}

void CEffectDegrade::GetPara(EFFECT_GRADIENT& para) const
{
    para.bOn = FlagByte(m_bOn);
    para.byPattern = ChoiceByte(m_nPattern);
    para.dMaxSpacing = m_maxSpacing.StoreLength();
    para.dMinSpacing = m_minSpacing.StoreLength();
}

void CEffectDegrade::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_DEGRADE_ON, m_bOn);
    DDX_GeneralEdit(pDX, IDC_DEGRADE_MAX, m_editMax, m_maxSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_DEGRADE_MIN, m_editMin, m_minSpacing.m_dShown);
}

BOOL CEffectDegrade::OnInitDialog()
{
    CBasePage::OnInitDialog();
    for (int k = 0; k < PATTERNS; ++k)
    {
        m_bmpPattern[k].DeleteObject();
        m_bmpPattern[k].LoadBitmap(PATTERN_BITMAPS[k]);
        SendDlgItemMessage(IDC_DEGRADE_FIRST + k, BM_SETIMAGE, IMAGE_BITMAP,
                           reinterpret_cast<LPARAM>(HBITMAP(m_bmpPattern[k])));
    }
    SetUpField(IDC_DEGRADE_MAX, m_editMax, CShownValue::LengthRange(GRADIENT_MAX), 0.01, 2, m_maxSpacing.m_dShown);
    SetUpField(IDC_DEGRADE_MIN, m_editMin, CShownValue::LengthRange(GRADIENT_MIN), 0.01, 2, m_minSpacing.m_dShown);
    ShowPattern();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_DEGRADE));
    return TRUE;
}

void CEffectDegrade::OnPattern(UINT nID)
{
    m_nPattern = static_cast<int>(nID) - IDC_DEGRADE_FIRST;
    ShowPattern();
}

void CEffectDegrade::ShowPattern()
{
    if (m_nPattern < 0 || m_nPattern >= PATTERNS)
        return;
    for (int k = 0; k < PATTERNS; ++k)
        CheckDlgButton(IDC_DEGRADE_FIRST + k, k == m_nPattern ? BST_CHECKED : BST_UNCHECKED);
}

void CEffectDegrade::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
