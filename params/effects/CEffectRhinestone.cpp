/*
 * Edits the rhinestone effect on a working copy, m_para. SetPara copies a record in and loads the
 * switch and fill mode into the field table. GetPara stores the fields into the copy before
 * copying it out, so the repeat list that the base page edits in m_para goes out with them.
 * Through the overridden hooks, the base page asks this class for the list, the design's
 * catalogue, the catalogue's editor and the way to show one entry.
 */
#include "CEffectRhinestone.h"

#include "CRhinestoneSchemeDlg.h"
#include "DeviceLetters.h"
#include "EffectsIds.h"
#include "Needlora.h"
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

const CRepeatListPage<RHINESTONE_SCHEME>::Controls CONTROLS = {IDC_RHINESTONE_ON,     IDC_RHINESTONE_REPEAT_LIST,
                                                               IDC_RHINESTONE_SCHEMES, IDC_RHINESTONE_ADD,
                                                               IDC_RHINESTONE_DELETE, IDC_RHINESTONE_MODIFY};
}  // namespace

IMPLEMENT_DYNAMIC(CEffectRhinestone, CExclusiveEffectPage)

BEGIN_MESSAGE_MAP(CEffectRhinestone, CExclusiveEffectPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RHINESTONE_FILL_STANDARD, IDC_RHINESTONE_FILL_SHRINK,
                     &CEffectRhinestone::OnFillMode)
END_MESSAGE_MAP()

CEffectRhinestone::CEffectRhinestone()
    : CRepeatListPage(IDD_EFFECT_RHINESTONE, CONTROLS, &MaskToLetters, m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_RHINESTONE);
}

CEffectRhinestone::~CEffectRhinestone()
{
    // The working copy's scheme list is released with the page.
    ReleaseRhinestonePara(&m_para);
}

CString CEffectRhinestone::MaskToLetters(int nMask)
{
    return DeviceLetters(nMask, MYCDC::RHINESTONE_DEVICES);
}

void CEffectRhinestone::SetPara(const FILL_PARA_RHINESTONE& para)
{
    COPY_STITCH_PARA(para, m_para);
    m_fields.Load(para);
}

void CEffectRhinestone::GetPara(FILL_PARA_RHINESTONE& para)
{
    // Storing first matters: copying out before it would hand back the switch and fill mode as
    // they were last loaded, not as they are shown.
    m_fields.Store(m_para);
    COPY_STITCH_PARA(m_para, para);
}

const CList<RHINESTONE_SCHEME*>* CEffectRhinestone::Catalogue() const
{
    // Without a draw context there is no catalogue, and null is returned.
    return m_pContext != nullptr ? m_pContext->pRhinestoneSchemes : nullptr;
}

bool CEffectRhinestone::EditCatalogue()
{
    CRhinestoneSchemeDlg dialog;
    dialog.SetDrawContext(m_pContext);
    return dialog.DoModal() == IDOK;
}

int CEffectRhinestone::CataloguePositionOf(const CString& strRow) const
{
    return strRow == L"A" ? 0 : strRow == L"B" ? 1 : -1;
}

void CEffectRhinestone::ShowEntry(const RHINESTONE_SCHEME& scheme)
{
    m_strLetters = MaskToLetters(scheme.nDevices);
    // The scheme keeps its spacing in record units, and the field shows it in the display unit.
    m_dSpacing = ToUserUnit(scheme.dSpacing);
}

void CEffectRhinestone::ExchangeEntry(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_RHINESTONE_NUMBER, m_strLetters);
    DDX_Text(pDX, IDC_RHINESTONE_SPACING, m_dSpacing);
}

void CEffectRhinestone::OnFillMode(UINT)
{
    UpdateData(TRUE);
}
