#include "CEffectSequin.h"

#include "CSequinModifyDlg.h"
#include "CSequinSchemeDlg.h"
#include "DeviceLetters.h"
#include "EffectsIds.h"
#include "Needlora.h"
#include "RecordBounds.h"
#include "RepeatList.h"
#include "UnitScale.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<FILL_PARA_SEQUIN>;

// The minimum and flat fields are bounded by the lengths as loaded, for this opening of the page (the fields are
// set up in this order).
std::vector<Fields::Row> Rows(CEffectSequin& page)
{
    const FieldUnit LENGTH = FieldUnit::Length;
    auto shown = [&page](UINT nID) { return page.m_fields.Shown(nID); };
    return {
        Fields::Flag(IDC_SEQUIN_ON, &FILL_PARA_SEQUIN::bOn),
        Fields::Flag(IDC_SEQUIN_MANUAL, &FILL_PARA_SEQUIN::bManual),
        Fields::Radio(IDC_SEQUIN_FILL_STANDARD, &FILL_PARA_SEQUIN::byFillMode),  // standard, expand, shrink
        Fields::Member(IDC_SEQUIN_MIN, &FILL_PARA_SEQUIN::dMinStitch, LENGTH, SEQUIN_STITCH, 0.01, 2)
            .ShownWithin([shown] {
                return ValueRange{ToUserUnit(SEQUIN_STITCH.dMin), shown(IDC_SEQUIN_MAX)};
            }),
        Fields::Member(IDC_SEQUIN_FLAT, &FILL_PARA_SEQUIN::dFlatStitch, LENGTH, SEQUIN_STITCH, 0.01, 2)
            .ShownWithin([shown] {
                return ValueRange{shown(IDC_SEQUIN_MIN), shown(IDC_SEQUIN_MAX)};
            }),
        Fields::Member(IDC_SEQUIN_MAX, &FILL_PARA_SEQUIN::dMaxStitch, LENGTH, SEQUIN_STITCH, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectSequin, CExclusiveEffectPage)

BEGIN_MESSAGE_MAP(CEffectSequin, CExclusiveEffectPage)
    ON_BN_CLICKED(IDC_SEQUIN_ON, &CEffectSequin::OnSwitch)
    ON_BN_CLICKED(IDC_SEQUIN_MANUAL, &CEffectSequin::OnSaveControls)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SEQUIN_FILL_STANDARD, IDC_SEQUIN_FILL_SHRINK, &CEffectSequin::OnFillMode)
    ON_LBN_SELCHANGE(IDC_SEQUIN_REPEAT_LIST, &CEffectSequin::OnSelChangeRepeat)
    ON_BN_CLICKED(IDC_SEQUIN_ADD, &CEffectSequin::OnAddScheme)
    ON_BN_CLICKED(IDC_SEQUIN_DELETE, &CEffectSequin::OnDeleteScheme)
    ON_BN_CLICKED(IDC_SEQUIN_MODIFY, &CEffectSequin::OnModifySchemes)
END_MESSAGE_MAP()

CEffectSequin::CEffectSequin()
    : CExclusiveEffectPage(IDD_EFFECT_SEQUIN, IDD_EFFECT_SEQUIN, IDC_SEQUIN_ON, m_fields), m_fields(Rows(*this))
{
    SetPageTitle(IDS_EFFECT_TITLE_SEQUIN);
    // Until a record is loaded (the lengths in the display unit).
    m_fields.State(IDC_SEQUIN_MANUAL) = 1;
    m_fields.Shown(IDC_SEQUIN_MIN) = 2.0;
    m_fields.Shown(IDC_SEQUIN_FLAT) = 3.0;
    m_fields.Shown(IDC_SEQUIN_MAX) = 6.0;
}

CEffectSequin::~CEffectSequin()
{
    ReleaseSequinPara(&m_para);
}

CString CEffectSequin::MaskToLetters(int nMask)
{
    return DeviceLetters(nMask, MYCDC::SEQUIN_DEVICES);
}

void CEffectSequin::SetPara(const FILL_PARA_SEQUIN& para)
{
    COPY_STITCH_PARA(para, m_para);
    m_fields.Load(para);
    m_nCount = static_cast<int>(para.lstScheme.GetCount());
}

void CEffectSequin::GetPara(FILL_PARA_SEQUIN& para)
{
    m_fields.Store(m_para);
    COPY_STITCH_PARA(m_para, para);
}

void CEffectSequin::DoDataExchange(CDataExchange* pDX)
{
    CExclusiveEffectPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEQUIN_REPEAT_LIST, m_listRepeat);
    DDX_Control(pDX, IDC_SEQUIN_SCHEMES, m_listSchemes);
    ExchangeEntry(pDX);
}

void CEffectSequin::ExchangeEntry(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SEQUIN_NUMBER, m_strLetters);
    DDX_Text(pDX, IDC_SEQUIN_WRAP_DIR, m_byWrapDir);
    DDX_Text(pDX, IDC_SEQUIN_WRAP_REPEAT, m_byWrapRepeat);
    DDX_Text(pDX, IDC_SEQUIN_WRAP_EXTEND, m_dWrapExtend);
    DDX_Text(pDX, IDC_SEQUIN_SPACING, m_dSpacing);
    DDX_Text(pDX, IDC_SEQUIN_OUT_ANGLE, m_dOutAngle);
    DDX_Text(pDX, IDC_SEQUIN_FLY_ANGLE, m_dFlyAngle);
}

BOOL CEffectSequin::OnInitDialog()
{
    CExclusiveEffectPage::OnInitDialog();
    ListSchemeSewn();
    FillRepeatList();
    m_listRepeat.SetCurSel(0);
    m_nSelRow = 0;
    if (m_nCount > 0)
        ShowRepeatEntry(0);
    FillSchemeList();
    m_listSchemes.SetCurSel(0);
    if (m_nCount <= 1)
        GetDlgItem(IDC_SEQUIN_DELETE)->EnableWindow(FALSE);
    return TRUE;
}

void CEffectSequin::FillRepeatList()
{
    if (m_para.lstScheme.IsEmpty())
        GetDlgItem(IDC_SEQUIN_DELETE)->EnableWindow(FALSE);
    AddLetters(m_listRepeat, m_para.lstScheme, &MaskToLetters);
}

void CEffectSequin::FillSchemeList()
{
    if (m_pContext == nullptr || m_pContext->pSequinSchemes == nullptr)
        return;
    AddLetters(m_listSchemes, *m_pContext->pSequinSchemes, &MaskToLetters);
}

void CEffectSequin::ShowRepeatEntry(int nRow)
{
    POSITION pos = nRow >= 0 ? m_para.lstScheme.FindIndex(nRow) : nullptr;
    if (pos == nullptr)
        return;
    const SEQUIN_SCHEME& scheme = *m_para.lstScheme.GetAt(pos);
    m_nNumber = scheme.nDevices;
    m_strLetters = MaskToLetters(scheme.nDevices);
    m_byWrapDir = scheme.byWrapDir;
    m_byWrapRepeat = scheme.byWrapRepeat;
    m_dWrapExtend = ToUserUnit(scheme.dWrapExtend);
    m_dSpacing = ToUserUnit(scheme.dSpacing);
    m_dOutAngle = scheme.dOutAngle;
    m_dFlyAngle = scheme.dFlyAngle;
    CDataExchange dx(this, FALSE);
    ExchangeEntry(&dx);
}

bool CEffectSequin::ListSchemeSewn()
{
    if (!IsOn() || !::ListSchemeSewn(m_para.lstScheme, m_pContext != nullptr ? m_pContext->pSequinSchemes : nullptr))
        return false;
    m_nCount = static_cast<int>(m_para.lstScheme.GetCount());
    return true;
}

void CEffectSequin::OnSwitch()
{
    UpdateData(TRUE);
    if (ListSchemeSewn())
    {
        FillRepeatList();
        m_listRepeat.SetCurSel(0);
        m_nSelRow = 0;
        ShowRepeatEntry(0);
    }
    AnnounceSwitchedOn();
}

void CEffectSequin::OnSaveControls()
{
    UpdateData(TRUE);
}

void CEffectSequin::OnFillMode(UINT)
{
    UpdateData(TRUE);
}

void CEffectSequin::OnSelChangeRepeat()
{
    m_nSelRow = m_listRepeat.GetCurSel();
    ShowRepeatEntry(m_nSelRow);
}

void CEffectSequin::OnAddScheme()
{
    if (m_pContext == nullptr || m_pContext->pSequinSchemes == nullptr)
        return;
    m_nSelRow = m_listRepeat.GetCurSel();
    const int nRow = InsertCopy(m_para.lstScheme, *m_pContext->pSequinSchemes, m_listSchemes.GetCurSel(), m_nSelRow,
                                m_listRepeat, &MaskToLetters);
    if (nRow >= 0)
    {
        ++m_nCount;
        m_nSelRow = nRow;
        m_listRepeat.SetCurSel(nRow);
        ShowRepeatEntry(nRow);
    }
    if (m_nCount > 1)
        GetDlgItem(IDC_SEQUIN_DELETE)->EnableWindow(TRUE);
}

void CEffectSequin::OnDeleteScheme()
{
    const int nRow = m_listRepeat.GetCurSel();
    if (m_listRepeat.GetCount() == 1 || nRow < 0)
        return;
    if (m_nCount <= 2)
        GetDlgItem(IDC_SEQUIN_DELETE)->EnableWindow(FALSE);
    m_nSelRow = DeleteEntry(m_para.lstScheme, nRow, m_listRepeat);
    --m_nCount;
    m_listRepeat.SetCurSel(m_nSelRow);
    ShowRepeatEntry(m_nSelRow);
}

void CEffectSequin::OnModifySchemes()
{
    CSequinSchemeDlg dialog;
    dialog.SetDrawContext(m_pContext);
    if (dialog.DoModal() != IDOK)
        return;
    m_listSchemes.ResetContent();
    FillSchemeList();
    m_listSchemes.SetCurSel(0);
    SyncRepeatList();
    m_listRepeat.ResetContent();
    FillRepeatList();
    m_listRepeat.SetCurSel(0);
    m_nSelRow = 0;
    ShowRepeatEntry(0);
}

void CEffectSequin::SyncRepeatList()
{
    if (m_pContext == nullptr || m_pContext->pSequinSchemes == nullptr)
        return;
    for (int i = 0; i < m_listRepeat.GetCount(); ++i)
    {
        CString strRow;
        m_listRepeat.GetText(i, strRow);
        FollowCatalogue(m_para.lstScheme, i, *m_pContext->pSequinSchemes,
                        CSequinModifyDlg::ParseDeviceLetters(strRow) - 1);
    }
}
