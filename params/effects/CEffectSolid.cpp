#include "CEffectSolid.h"

#include "RecordBytes.h"
#include "EffectsIds.h"
#include "ListHelpers.h"
#include "Localisation.h"

IMPLEMENT_DYNAMIC(CEffectSolid, CBasePage)

BEGIN_MESSAGE_MAP(CEffectSolid, CBasePage)
    ON_BN_CLICKED(IDC_SOLID_ON, &CEffectSolid::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_SOLID_KIND, &CEffectSolid::OnSaveControls)
END_MESSAGE_MAP()

CEffectSolid::CEffectSolid() : CBasePage(IDD_EFFECT_SOLID)
{
    SetPageTitle(IDS_EFFECT_TITLE_SOLID);
}

CEffectSolid::~CEffectSolid() = default;

void CEffectSolid::SetPara(const EFFECT_SPHERE& para)
{
    m_bOn = para.bOn;
    m_nKind = para.byKind;
    CopyPointList(&m_lstPoint, &para.lstPoint);
}

void CEffectSolid::GetPara(EFFECT_SPHERE& para) const
{
    para.bOn = FlagByte(m_bOn);
    para.byKind = ChoiceByte(m_nKind);
    CopyPointList(&para.lstPoint, &m_lstPoint);
}

void CEffectSolid::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SOLID_KIND, m_listKind);
    DDX_Check(pDX, IDC_SOLID_ON, m_bOn);
    DDX_CBIndex(pDX, IDC_SOLID_KIND, m_nKind);
}

BOOL CEffectSolid::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listKind, {IDS_SOLID_PERSPECTIVE, IDS_SOLID_OUTSIDE, IDS_SOLID_INSIDE}, m_nKind);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_SOLID));
    return TRUE;
}

void CEffectSolid::OnSaveControls()
{
    UpdateData(TRUE);
}
