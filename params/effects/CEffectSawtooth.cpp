#include "CEffectSawtooth.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<EFFECT_SAWTOOTH>;

std::vector<Fields::Row> Rows()
{
    // The record holds levels up to 255: one loaded beyond the field's bounds stores unchanged.
    auto level = [](const EFFECT_SAWTOOTH& para) { return double(para.byLevel); };
    auto setLevel = [](EFFECT_SAWTOOTH& para, double dLevel) { para.byLevel = CountByte(dLevel, 0, 255); };
    return {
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

CEffectSawtooth::CEffectSawtooth() : CBasePage(IDD_EFFECT_SAWTOOTH), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_SAWTOOTH);
    SetPara(DefaultRecord<STITCH_EFFECT>().sawtooth);
}

CEffectSawtooth::~CEffectSawtooth() = default;

void CEffectSawtooth::SetPara(const EFFECT_SAWTOOTH& para)
{
    m_fields.Load(para);
    m_bOn = para.bOn;
    m_nSide = para.bySide;
}

void CEffectSawtooth::GetPara(EFFECT_SAWTOOTH& para) const
{
    m_fields.Store(para);
    para.bOn = FlagByte(m_bOn);
    para.bySide = ChoiceByte(m_nSide);
}

void CEffectSawtooth::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAWTOOTH_SIDE, m_listSide);
    DDX_Check(pDX, IDC_SAWTOOTH_ON, m_bOn);
    DDX_CBIndex(pDX, IDC_SAWTOOTH_SIDE, m_nSide);
    m_fields.Exchange(pDX);
}

BOOL CEffectSawtooth::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listSide, {IDS_SAWTOOTH_BOTH, IDS_SAWTOOTH_SIDE_1, IDS_SAWTOOTH_SIDE_2}, m_nSide);
    m_fields.SetUp(*this);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_SAWTOOTH));
    return TRUE;
}

void CEffectSawtooth::OnSaveControls()
{
    UpdateData(TRUE);
}
