/*
 * Edits the sequin effect on a working copy, m_para, as the rhinestone page does, with more
 * fields: a manual switch, a fill mode and three stitch lengths whose shown bounds depend on each
 * other. GetPara stores the fields into m_para before copying it out, so the repeat list edited by
 * the base page travels with them. Each repeat entry shows its devices as letters and its wrap,
 * spacing and angle values, with the lengths converted to the display unit.
 */
#include "CEffectSequin.h"

#include "CSequinModifyDlg.h"
#include "CSequinSchemeDlg.h"
#include "DeviceLetters.h"
#include "EffectsIds.h"
#include "Needlora.h"
#include "RecordBounds.h"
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
    // The lambda reads page.m_fields when a bound is asked for, not now. Rows runs before m_fields
    // is built, so none of these lambdas may be called while the table is being constructed.
    auto shown = [&page](UINT nID) { return page.m_fields.Shown(nID); };
    return {
        Fields::Flag(IDC_SEQUIN_ON, &FILL_PARA_SEQUIN::bOn),
        Fields::Flag(IDC_SEQUIN_MANUAL, &FILL_PARA_SEQUIN::bManual),
        Fields::Radio(IDC_SEQUIN_FILL_STANDARD, &FILL_PARA_SEQUIN::byFillMode),  // standard, expand, shrink
        Fields::Member(IDC_SEQUIN_MIN, &FILL_PARA_SEQUIN::dMinStitch, LENGTH, SEQUIN_STITCH, 0.01, 2)
            .ShownWithin([shown] {
                // With the starting values 2.0, 3.0 and 6.0, the minimum may be shown from
                // SEQUIN_STITCH.dMin in the display unit up to 6.0, and the flat length from 2.0
                // to 6.0.
                return ValueRange{ToUserUnit(SEQUIN_STITCH.dMin), shown(IDC_SEQUIN_MAX)};
            }),
        Fields::Member(IDC_SEQUIN_FLAT, &FILL_PARA_SEQUIN::dFlatStitch, LENGTH, SEQUIN_STITCH, 0.01, 2)
            .ShownWithin([shown] {
                return ValueRange{shown(IDC_SEQUIN_MIN), shown(IDC_SEQUIN_MAX)};
            }),
        Fields::Member(IDC_SEQUIN_MAX, &FILL_PARA_SEQUIN::dMaxStitch, LENGTH, SEQUIN_STITCH, 0.01, 2),
    };
}

const CRepeatListPage<SEQUIN_SCHEME>::Controls CONTROLS = {IDC_SEQUIN_ON,  IDC_SEQUIN_REPEAT_LIST, IDC_SEQUIN_SCHEMES,
                                                           IDC_SEQUIN_ADD, IDC_SEQUIN_DELETE,      IDC_SEQUIN_MODIFY};
}  // namespace

IMPLEMENT_DYNAMIC(CEffectSequin, CExclusiveEffectPage)

BEGIN_MESSAGE_MAP(CEffectSequin, CExclusiveEffectPage)
    ON_BN_CLICKED(IDC_SEQUIN_MANUAL, &CEffectSequin::OnSaveControls)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SEQUIN_FILL_STANDARD, IDC_SEQUIN_FILL_SHRINK, &CEffectSequin::OnFillMode)
END_MESSAGE_MAP()

CEffectSequin::CEffectSequin()
    : CRepeatListPage(IDD_EFFECT_SEQUIN, CONTROLS, &MaskToLetters, m_fields), m_fields(Rows(*this))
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
}

void CEffectSequin::GetPara(FILL_PARA_SEQUIN& para)
{
    m_fields.Store(m_para);
    COPY_STITCH_PARA(m_para, para);
}

const CList<SEQUIN_SCHEME*>* CEffectSequin::Catalogue() const
{
    return m_pContext != nullptr ? m_pContext->pSequinSchemes : nullptr;
}

bool CEffectSequin::EditCatalogue()
{
    CSequinSchemeDlg dialog;
    dialog.SetDrawContext(m_pContext);
    return dialog.DoModal() == IDOK;
}

int CEffectSequin::CataloguePositionOf(const CString& strRow) const
{
    // A parse result n gives catalogue position n - 1, so 1 is the first scheme and 0 gives -1.
    return CSequinModifyDlg::ParseDeviceLetters(strRow) - 1;
}

void CEffectSequin::ShowEntry(const SEQUIN_SCHEME& scheme)
{
    m_strLetters = MaskToLetters(scheme.nDevices);
    // The wrap values and the angles are shown as stored; only the two lengths are converted.
    m_byWrapDir = scheme.byWrapDir;
    m_byWrapRepeat = scheme.byWrapRepeat;
    m_dWrapExtend = ToUserUnit(scheme.dWrapExtend);
    m_dSpacing = ToUserUnit(scheme.dSpacing);
    m_dOutAngle = scheme.dOutAngle;
    m_dFlyAngle = scheme.dFlyAngle;
}

void CEffectSequin::ExchangeEntry(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_SEQUIN_NUMBER, m_strLetters);
    // DDX_Text on the BYTE members rejects typed values outside 0 to 255 and fails the exchange.
    DDX_Text(pDX, IDC_SEQUIN_WRAP_DIR, m_byWrapDir);
    DDX_Text(pDX, IDC_SEQUIN_WRAP_REPEAT, m_byWrapRepeat);
    DDX_Text(pDX, IDC_SEQUIN_WRAP_EXTEND, m_dWrapExtend);
    DDX_Text(pDX, IDC_SEQUIN_SPACING, m_dSpacing);
    DDX_Text(pDX, IDC_SEQUIN_OUT_ANGLE, m_dOutAngle);
    DDX_Text(pDX, IDC_SEQUIN_FLY_ANGLE, m_dFlyAngle);
}

void CEffectSequin::OnSaveControls()
{
    UpdateData(TRUE);
}

void CEffectSequin::OnFillMode(UINT)
{
    UpdateData(TRUE);
}
