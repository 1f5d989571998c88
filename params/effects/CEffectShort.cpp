#include "CEffectShort.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectShort, CBasePage)

BEGIN_MESSAGE_MAP(CEffectShort, CBasePage)
    ON_BN_CLICKED(IDC_SHORT_ON, &CEffectShort::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_SHORT_METHOD, &CEffectShort::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_SHORT_COUNT, &CEffectShort::OnCountChosen)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CEffectShort::CEffectShort() : CBasePage(IDD_EFFECT_SHORT)
{
    SetPageTitle(IDS_EFFECT_TITLE_SHORT);
    SetPara(DefaultRecord<STITCH_EFFECT>().shortStitch);
}

CEffectShort::~CEffectShort() = default;

void CEffectShort::SetPara(const EFFECT_SHORT& para)
{
    m_bOn = para.bOn;
    m_nMethod = para.byMethod;
    m_dRatio = para.dRatio;
    m_nCount = para.byCount;
    for (int k = 0; k < FRACTIONS; ++k)
        m_percent[k].LoadPercent(para.dFraction[k]);
}

void CEffectShort::GetPara(EFFECT_SHORT& para) const
{
    para.bOn = FlagByte(m_bOn);
    para.byMethod = ChoiceByte(m_nMethod);
    para.dRatio = m_dRatio;
    para.byCount = CountByte(m_nCount, COUNT_MIN, COUNT_MAX);
    for (int k = 0; k < FRACTIONS; ++k)
        para.dFraction[k] = m_percent[k].StorePercent();
}

void CEffectShort::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SHORT_METHOD, m_listMethod);
    DDX_Control(pDX, IDC_SHORT_COUNT, m_listCount);
    DDX_Check(pDX, IDC_SHORT_ON, m_bOn);
    DDX_CBIndex(pDX, IDC_SHORT_METHOD, m_nMethod);
    DDX_Text(pDX, IDC_SHORT_COUNT, m_nCount);
    DDX_GeneralEdit(pDX, IDC_SHORT_RATIO, m_editRatio, m_dRatio);
    for (int k = 0; k < FRACTIONS; ++k)
        DDX_GeneralEdit(pDX, IDC_SHORT_FIRST + k, m_editPercent[k], m_percent[k].m_dShown);
}

BOOL CEffectShort::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listMethod, {IDS_SHORT_AUTOMATIC, IDS_SHORT_RANDOM}, m_nMethod);
    for (int n = COUNT_MIN; n <= COUNT_MAX; ++n)
    {
        CString strCount;
        strCount.Format(L"%d", n);
        m_listCount.AddString(strCount);
    }
    SetUpField(IDC_SHORT_RATIO, m_editRatio, SHORT_RATIO, 0.01, 2, m_dRatio);
    for (int k = 0; k < FRACTIONS; ++k)
        SetUpField(IDC_SHORT_FIRST + k, m_editPercent[k], CShownValue::PercentRange(SHORT_FRACTION), 1.0, 0, m_percent[k].m_dShown);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_SHORT));
    return TRUE;
}

void CEffectShort::OnSaveControls()
{
    UpdateData(TRUE);
}

// The list's edit part shows a chosen entry only after this notification: it takes the entry's text first.
void CEffectShort::OnCountChosen()
{
    const int nChosen = m_listCount.GetCurSel();
    if (nChosen >= 0)
    {
        CString strCount;
        m_listCount.GetLBText(nChosen, strCount);
        m_listCount.SetWindowText(strCount);
    }
    UpdateData(TRUE);
}

void CEffectShort::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
