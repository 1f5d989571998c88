#include "CMotifDlg.h"

#include "LibraryOutlines.h"
#include "ListHelpers.h"
#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "StitchesIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CMotifDlg, CBasePage)

BEGIN_MESSAGE_MAP(CMotifDlg, CBasePage)
    ON_BN_CLICKED(IDC_MOTIF_CHOOSE, &CMotifDlg::OnChooseMotif)
    ON_CBN_SELCHANGE(IDC_MOTIF_FIREWORK, &CMotifDlg::OnSelchangeList)
    ON_CBN_SELCHANGE(IDC_MOTIF_DENSITY, &CMotifDlg::OnSelchangeList)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMotifDlg::CMotifDlg() : CBasePage(IDD_STITCH_MOTIF)
{
    SetPara(DefaultRecord<STITCH_FILL>().motif);
}

CMotifDlg::~CMotifDlg() = default;

void CMotifDlg::SetPara(const STITCH_MOTIF& para)
{
    m_nKind = para.byKind;
    CopyPointList(&m_points, &para.lstPoint);
    CopyGroupIndexList(&m_groups, &para.lstGroup);
    m_width.LoadLength(para.dWidth);
    m_height.LoadLength(para.dHeight);
    m_colSpacing.LoadLength(para.dColSpacing);
    m_rowSpacing.LoadLength(para.dRowSpacing);
    m_colOffset.LoadPlain(para.dColOffset);
    m_rowOffset.LoadPlain(para.dRowOffset);
    m_dCarried80 = para.dCarried80;
    m_dCarried128 = para.dCarried128;
    m_nFirework = para.byFirework;
    m_nDensity = para.byDensity;
}

void CMotifDlg::GetPara(STITCH_MOTIF& para) const
{
    para.byKind = ChoiceByte(m_nKind);
    CopyPointList(&para.lstPoint, &m_points);
    CopyGroupIndexList(&para.lstGroup, &m_groups);
    para.dWidth = m_width.StoreLength();
    para.dHeight = m_height.StoreLength();
    para.dColSpacing = m_colSpacing.StoreLength();
    para.dRowSpacing = m_rowSpacing.StoreLength();
    para.dColOffset = m_colOffset.StorePlain();
    para.dRowOffset = m_rowOffset.StorePlain();
    para.dCarried80 = m_dCarried80;
    para.dCarried128 = m_dCarried128;
    para.byFirework = ChoiceByte(m_nFirework);
    para.byDensity = ChoiceByte(m_nDensity);
}

void CMotifDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MOTIF_FIREWORK, m_listFirework);
    DDX_Control(pDX, IDC_MOTIF_DENSITY, m_listDensity);
    DDX_GeneralEdit(pDX, IDC_MOTIF_WIDTH, m_editWidth, m_width.m_dShown);
    DDX_GeneralEdit(pDX, IDC_MOTIF_HEIGHT, m_editHeight, m_height.m_dShown);
    DDX_GeneralEdit(pDX, IDC_MOTIF_COL_SPACING, m_editColSpacing, m_colSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_MOTIF_COL_OFFSET, m_editColOffset, m_colOffset.m_dShown);
    DDX_GeneralEdit(pDX, IDC_MOTIF_ROW_SPACING, m_editRowSpacing, m_rowSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_MOTIF_ROW_OFFSET, m_editRowOffset, m_rowOffset.m_dShown);
    DDX_Choice(pDX, IDC_MOTIF_FIREWORK, m_nFirework);
    DDX_Choice(pDX, IDC_MOTIF_DENSITY, m_nDensity);
}

BOOL CMotifDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    ShowMotif();
    // 无 is the string the applique page's lists share.
    FillList(m_listFirework, {IDS_ENCHASE_NONE, IDS_MOTIF_FIREWORK_AUTO}, m_nFirework);
    FillList(m_listDensity,
             {IDS_ENCHASE_NONE, IDS_MOTIF_DENSITY_SUNKEN, IDS_MOTIF_DENSITY_RAISED, IDS_MOTIF_DENSITY_RISING,
              IDS_MOTIF_DENSITY_FALLING},
             m_nDensity);
    SetUpField(IDC_MOTIF_WIDTH, m_editWidth, CShownValue::LengthRange(MOTIF_SIZE), 0.01, 2, m_width);
    SetUpField(IDC_MOTIF_HEIGHT, m_editHeight, CShownValue::LengthRange(MOTIF_SIZE), 0.01, 2, m_height);
    SetUpField(IDC_MOTIF_ROW_SPACING, m_editRowSpacing, CShownValue::LengthRange(MOTIF_SPACING), 0.01, 2, m_rowSpacing);
    SetUpField(IDC_MOTIF_COL_SPACING, m_editColSpacing, CShownValue::LengthRange(MOTIF_SPACING), 0.01, 2, m_colSpacing);
    SetUpField(IDC_MOTIF_COL_OFFSET, m_editColOffset, FRACTION, 0.01, 2, m_colOffset);
    SetUpField(IDC_MOTIF_ROW_OFFSET, m_editRowOffset, FRACTION, 0.01, 2, m_rowOffset);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STITCH_MOTIF));
    return TRUE;
}

// Only kind 0 takes a library motif.
void CMotifDlg::ShowMotif()
{
    ShowPageThumbnail(*this, m_wndMotif, IDC_MOTIF_FRAME, IDC_MOTIF_CELL, m_points, m_groups, m_nKind == 0);
}

void CMotifDlg::OnChooseMotif()
{
    if (m_nKind != 0)
        return;
    if (ChooseLibraryOutline(m_pContext, OutlineLibrary::MOTIFS, *this, m_points, m_groups))
        ShowMotif();
}

void CMotifDlg::OnSelchangeList()
{
    UpdateData(TRUE);
}

void CMotifDlg::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
