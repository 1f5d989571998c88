#include "CEffectCompensate.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<EFFECT_COMPENSATE>;

std::vector<Fields::Row> Rows()
{
    return {Fields::Member(IDC_COMPENSATE_VALUE, &EFFECT_COMPENSATE::dValue, FieldUnit::Length, COMPENSATE, 0.01, 2)};
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectCompensate, CBasePage)

BEGIN_MESSAGE_MAP(CEffectCompensate, CBasePage)
    ON_BN_CLICKED(IDC_COMPENSATE_ON, &CEffectCompensate::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_COMPENSATE_SIDE, &CEffectCompensate::OnSaveControls)
END_MESSAGE_MAP()

CEffectCompensate::CEffectCompensate() : CBasePage(IDD_EFFECT_COMPENSATE), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_COMPENSATE);
    SetPara(DefaultRecord<STITCH_EFFECT>().compensate);
}

CEffectCompensate::~CEffectCompensate() = default;

void CEffectCompensate::SetPara(const EFFECT_COMPENSATE& para)
{
    m_fields.Load(para);
    m_bOn = para.bOn;
    m_nSide = para.bySide;
}

void CEffectCompensate::GetPara(EFFECT_COMPENSATE& para) const
{
    m_fields.Store(para);
    para.bOn = FlagByte(m_bOn);
    para.bySide = ChoiceByte(m_nSide);
}

void CEffectCompensate::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPENSATE_SIDE, m_listSide);
    DDX_Check(pDX, IDC_COMPENSATE_ON, m_bOn);
    DDX_CBIndex(pDX, IDC_COMPENSATE_SIDE, m_nSide);
    m_fields.Exchange(pDX);
}

BOOL CEffectCompensate::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listSide, {IDS_COMPENSATE_BOTH, IDS_COMPENSATE_SIDE_A, IDS_COMPENSATE_SIDE_B}, m_nSide);
    m_fields.SetUp(*this);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_COMPENSATE));
    return TRUE;
}

void CEffectCompensate::OnSaveControls()
{
    UpdateData(TRUE);
}
