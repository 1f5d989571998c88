#include "CEffectRhinestone.h"

#include "CRhinestoneSchemeDlg.h"
#include "DeviceLetters.h"
#include "EffectsIds.h"
#include "Needlora.h"
#include "RepeatList.h"
#include "UnitScale.h"

namespace
{
using Fields = CFieldTable<FILL_PARA_RHINESTONE>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Flag(IDC_RHINESTONE_ON, &FILL_PARA_RHINESTONE::bOn),
        Fields::Radio(IDC_RHINESTONE_FILL_STANDARD, &FILL_PARA_RHINESTONE::byFillMode),  // standard, expand, shrink
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectRhinestone, CExclusiveEffectPage)

BEGIN_MESSAGE_MAP(CEffectRhinestone, CExclusiveEffectPage)
    ON_BN_CLICKED(IDC_RHINESTONE_ON, &CEffectRhinestone::OnSwitch)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RHINESTONE_FILL_STANDARD, IDC_RHINESTONE_FILL_SHRINK,
                     &CEffectRhinestone::OnFillMode)
    ON_LBN_SELCHANGE(IDC_RHINESTONE_REPEAT_LIST, &CEffectRhinestone::OnSelChangeRepeat)
    ON_BN_CLICKED(IDC_RHINESTONE_ADD, &CEffectRhinestone::OnAddScheme)
    ON_BN_CLICKED(IDC_RHINESTONE_DELETE, &CEffectRhinestone::OnDeleteScheme)
    ON_BN_CLICKED(IDC_RHINESTONE_MODIFY, &CEffectRhinestone::OnModifySchemes)
END_MESSAGE_MAP()

CEffectRhinestone::CEffectRhinestone()
    : CExclusiveEffectPage(IDD_EFFECT_RHINESTONE, IDD_EFFECT_RHINESTONE, IDC_RHINESTONE_ON, m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_RHINESTONE);
}

CEffectRhinestone::~CEffectRhinestone()
{
    ReleaseRhinestonePara(&m_para);
}

CString CEffectRhinestone::MaskToLetters(int nMask)
{
    return DeviceLetters(nMask, MYCDC::RHINESTONE_DEVICES);
}

void CEffectRhinestone::SetPara(const FILL_PARA_RHINESTONE& para)
{
    m_nCount = static_cast<int>(para.lstScheme.GetCount());
    COPY_STITCH_PARA(para, m_para);
    m_fields.Load(para);
}

void CEffectRhinestone::GetPara(FILL_PARA_RHINESTONE& para)
{
    m_fields.Store(m_para);
    COPY_STITCH_PARA(m_para, para);
}

void CEffectRhinestone::DoDataExchange(CDataExchange* pDX)
{
    CExclusiveEffectPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RHINESTONE_REPEAT_LIST, m_listRepeat);
    DDX_Control(pDX, IDC_RHINESTONE_SCHEMES, m_listSchemes);
    ExchangeEntry(pDX);
}

void CEffectRhinestone::ExchangeEntry(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_RHINESTONE_NUMBER, m_strLetters);
    DDX_Text(pDX, IDC_RHINESTONE_SPACING, m_dSpacing);
}

BOOL CEffectRhinestone::OnInitDialog()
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
    if (m_nCount < 2)
        GetDlgItem(IDC_RHINESTONE_DELETE)->EnableWindow(FALSE);
    return TRUE;
}

void CEffectRhinestone::FillRepeatList()
{
    AddLetters(m_listRepeat, m_para.lstScheme, &MaskToLetters);
}

void CEffectRhinestone::FillSchemeList()
{
    if (m_pContext == nullptr || m_pContext->pRhinestoneSchemes == nullptr)
        return;
    AddLetters(m_listSchemes, *m_pContext->pRhinestoneSchemes, &MaskToLetters);
}

void CEffectRhinestone::ShowRepeatEntry(int nRow)
{
    POSITION pos = nRow >= 0 ? m_para.lstScheme.FindIndex(nRow) : nullptr;
    if (pos == nullptr)
        return;
    const RHINESTONE_SCHEME& scheme = *m_para.lstScheme.GetAt(pos);
    m_nNumber = scheme.nDevices;
    m_strLetters = MaskToLetters(scheme.nDevices);
    m_dSpacing = ToUserUnit(scheme.dSpacing);
    CDataExchange dx(this, FALSE);
    ExchangeEntry(&dx);
}

bool CEffectRhinestone::ListSchemeSewn()
{
    if (!IsOn() ||
        !::ListSchemeSewn(m_para.lstScheme, m_pContext != nullptr ? m_pContext->pRhinestoneSchemes : nullptr))
        return false;
    m_nCount = static_cast<int>(m_para.lstScheme.GetCount());
    return true;
}

void CEffectRhinestone::OnSwitch()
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

void CEffectRhinestone::OnFillMode(UINT)
{
    UpdateData(TRUE);
}

void CEffectRhinestone::OnSelChangeRepeat()
{
    m_nSelRow = m_listRepeat.GetCurSel();
    ShowRepeatEntry(m_nSelRow);
}

void CEffectRhinestone::OnAddScheme()
{
    if (m_pContext == nullptr || m_pContext->pRhinestoneSchemes == nullptr)
        return;
    m_nSelRow = m_listRepeat.GetCurSel();
    const int nRow = InsertCopy(m_para.lstScheme, *m_pContext->pRhinestoneSchemes, m_listSchemes.GetCurSel(), m_nSelRow,
                                m_listRepeat, &MaskToLetters);
    if (nRow >= 0)
    {
        ++m_nCount;
        m_nSelRow = nRow;
        m_listRepeat.SetCurSel(nRow);
        ShowRepeatEntry(nRow);
    }
    if (m_nCount > 1)
        GetDlgItem(IDC_RHINESTONE_DELETE)->EnableWindow(TRUE);
}

void CEffectRhinestone::OnDeleteScheme()
{
    const int nRow = m_listRepeat.GetCurSel();
    if (m_listRepeat.GetCount() == 1 || nRow < 0)
        return;
    m_nSelRow = DeleteEntry(m_para.lstScheme, nRow, m_listRepeat);
    m_nCount = static_cast<int>(m_para.lstScheme.GetCount());
    if (m_nCount < 2)
        GetDlgItem(IDC_RHINESTONE_DELETE)->EnableWindow(FALSE);
    m_listRepeat.SetCurSel(m_nSelRow);
    ShowRepeatEntry(m_nSelRow);
}

void CEffectRhinestone::OnModifySchemes()
{
    CRhinestoneSchemeDlg dialog;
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

void CEffectRhinestone::SyncRepeatList()
{
    if (m_pContext == nullptr || m_pContext->pRhinestoneSchemes == nullptr)
        return;
    for (int i = 0; i < m_listRepeat.GetCount(); ++i)
    {
        CString strRow;
        m_listRepeat.GetText(i, strRow);
        const int nPosition = strRow == L"A" ? 0 : strRow == L"B" ? 1 : -1;
        FollowCatalogue(m_para.lstScheme, i, *m_pContext->pRhinestoneSchemes, nPosition);
    }
}
