/*
 * Edits a fill's motif sub-record. The field table carries the sizes, spacings, offsets and the
 * two effect lists. The kind, the outline's point and group lists and two carried doubles sit in
 * members beside it, and SetPara and GetPara pass them through unchanged. The outline changes only
 * through the library chooser, and the thumbnail is drawn from the lists on creation and after
 * each choice.
 */
#include "CMotifDlg.h"

#include "LibraryOutlines.h"
#include "ListHelpers.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "StitchesIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<STITCH_MOTIF>;

std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    // 无 is the string the applique page's lists share.
    return {
        Fields::Choice(IDC_MOTIF_FIREWORK, &STITCH_MOTIF::byFirework, {IDS_ENCHASE_NONE, IDS_MOTIF_FIREWORK_AUTO}),
        Fields::Choice(IDC_MOTIF_DENSITY, &STITCH_MOTIF::byDensity,
                       {IDS_ENCHASE_NONE, IDS_MOTIF_DENSITY_SUNKEN, IDS_MOTIF_DENSITY_RAISED, IDS_MOTIF_DENSITY_RISING,
                        IDS_MOTIF_DENSITY_FALLING}),
        Fields::Member(IDC_MOTIF_WIDTH, &STITCH_MOTIF::dWidth, LENGTH, MOTIF_SIZE, 0.01, 2),
        Fields::Member(IDC_MOTIF_HEIGHT, &STITCH_MOTIF::dHeight, LENGTH, MOTIF_SIZE, 0.01, 2),
        Fields::Member(IDC_MOTIF_COL_SPACING, &STITCH_MOTIF::dColSpacing, LENGTH, MOTIF_SPACING, 0.01, 2),
        Fields::Member(IDC_MOTIF_COL_OFFSET, &STITCH_MOTIF::dColOffset, FieldUnit::Plain, FRACTION, 0.01, 2),
        Fields::Member(IDC_MOTIF_ROW_SPACING, &STITCH_MOTIF::dRowSpacing, LENGTH, MOTIF_SPACING, 0.01, 2),
        Fields::Member(IDC_MOTIF_ROW_OFFSET, &STITCH_MOTIF::dRowOffset, FieldUnit::Plain, FRACTION, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CMotifDlg, CBasePage)

BEGIN_MESSAGE_MAP(CMotifDlg, CBasePage)
    ON_BN_CLICKED(IDC_MOTIF_CHOOSE, &CMotifDlg::OnChooseMotif)
    ON_CBN_SELCHANGE(IDC_MOTIF_FIREWORK, &CMotifDlg::OnSelchangeList)
    ON_CBN_SELCHANGE(IDC_MOTIF_DENSITY, &CMotifDlg::OnSelchangeList)
END_MESSAGE_MAP()

CMotifDlg::CMotifDlg() : CBasePage(IDD_STITCH_MOTIF, &m_fields), m_fields(Rows())
{
    // Starts from the default fill's motif, so a page shown before the host calls SetPara still
    // has values.
    SetPara(DefaultRecord<STITCH_FILL>().motif);
}

CMotifDlg::~CMotifDlg() = default;

void CMotifDlg::SetPara(const STITCH_MOTIF& para)
{
    m_fields.Load(para);
    m_nKind = para.byKind;
    CopyPointList(&m_points, &para.lstPoint);
    CopyGroupIndexList(&m_groups, &para.lstGroup);
    m_dCarried80 = para.dCarried80;
    m_dCarried128 = para.dCarried128;
}

void CMotifDlg::GetPara(STITCH_MOTIF& para) const
{
    m_fields.Store(para);
    // The kind has no control on this page, so it is written back from the member SetPara filled;
    // ChoiceByte narrows it to the record's byte.
    para.byKind = ChoiceByte(m_nKind);
    CopyPointList(&para.lstPoint, &m_points);
    CopyGroupIndexList(&para.lstGroup, &m_groups);
    para.dCarried80 = m_dCarried80;
    para.dCarried128 = m_dCarried128;
}

BOOL CMotifDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    ShowMotif();
    return TRUE;
}

void CMotifDlg::ShowMotif()
{
    ShowPageThumbnail(*this, m_wndMotif, IDC_MOTIF_FRAME, IDC_MOTIF_CELL, m_points, m_groups,
                      m_nKind == STITCH_MOTIF::KIND_LIBRARY);
}

void CMotifDlg::OnChooseMotif()
{
    // Other kinds have no library outline to choose, so the button does nothing for them.
    if (m_nKind != STITCH_MOTIF::KIND_LIBRARY)
        return;
    // The thumbnail is redrawn only when the chooser returns true. m_pContext is passed as
    // SetDrawContext left it, which is null until that call.
    if (ChooseLibraryOutline(m_pContext, OutlineLibrary::MOTIFS, *this, m_points, m_groups))
        ShowMotif();
}

void CMotifDlg::OnSelchangeList()
{
    // Pulls the chosen entry into the field table at once, so the record follows the list before
    // anything else reads it.
    UpdateData(TRUE);
}
