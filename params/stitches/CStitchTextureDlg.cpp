#include "CStitchTextureDlg.h"

#include "LibraryOutlines.h"
#include "ListHelpers.h"
#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchTextureDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchTextureDlg, CBasePage)
    ON_BN_CLICKED(IDC_TEXTURE_TYPE_EDGES, &CStitchTextureDlg::OnTypeEdges)
    ON_BN_CLICKED(IDC_TEXTURE_TYPE_OUTSIDE, &CStitchTextureDlg::OnTypeOutside)
    ON_BN_CLICKED(IDC_TEXTURE_TYPE_ALL, &CStitchTextureDlg::OnTypeAll)
    ON_BN_CLICKED(IDC_TEXTURE_CHOOSE, &CStitchTextureDlg::OnChooseTexture)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const int TYPE_RADIOS[] = {IDC_TEXTURE_TYPE_EDGES, IDC_TEXTURE_TYPE_OUTSIDE, IDC_TEXTURE_TYPE_ALL};
const UINT TYPE_PICTURES[] = {IDB_TEXTURE_EDGES, IDB_TEXTURE_OUTSIDE, IDB_TEXTURE_ALL};
const int TYPES = 3;
}  // namespace

CStitchTextureDlg::CStitchTextureDlg() : CBasePage(IDD_STITCH_TEXTURE)
{
    SetPara(DefaultRecord<STITCH_FILL>().texture);
}

CStitchTextureDlg::~CStitchTextureDlg() = default;

void CStitchTextureDlg::SetPara(const STITCH_TEXTURE& para)
{
    m_nType = para.byType;
    m_sizeX.LoadLength(para.dSizeX);
    m_sizeY.LoadLength(para.dSizeY);
    m_rowSpacing.LoadLength(para.dRowSpacing);
    m_colSpacing.LoadLength(para.dColSpacing);
    m_rowOffset.LoadLength(para.dRowOffset);
    m_colOffset.LoadLength(para.dColOffset);
    m_stitchSpacing.LoadLength(para.dStitchSpacing);
    m_stitchLength.LoadLength(para.dStitchLength);
    m_minStep.LoadLength(para.dMinStep);
    m_offset.LoadPlain(para.dOffset);
    m_random.LoadPercent(para.dRandom);
    CopyPointList(&m_points, &para.lstPoint);
    CopyGroupIndexList(&m_groups, &para.lstGroup);
}

void CStitchTextureDlg::GetPara(STITCH_TEXTURE& para) const
{
    para.byType = ChoiceByte(m_nType);
    para.dSizeX = m_sizeX.StoreLength();
    para.dSizeY = m_sizeY.StoreLength();
    para.dRowSpacing = m_rowSpacing.StoreLength();
    para.dColSpacing = m_colSpacing.StoreLength();
    para.dRowOffset = m_rowOffset.StoreLength();
    para.dColOffset = m_colOffset.StoreLength();
    para.dStitchSpacing = m_stitchSpacing.StoreLength();
    para.dStitchLength = m_stitchLength.StoreLength();
    para.dMinStep = m_minStep.StoreLength();
    para.dOffset = m_offset.StorePlain();
    para.dRandom = m_random.StorePercent();
    CopyPointList(&para.lstPoint, &m_points);
    CopyGroupIndexList(&para.lstGroup, &m_groups);
}

void CStitchTextureDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_SIZE_X, m_editSizeX, m_sizeX.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_SIZE_Y, m_editSizeY, m_sizeY.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_STITCH_SPACING, m_editStitchSpacing, m_stitchSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_STITCH_LENGTH, m_editStitchLength, m_stitchLength.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_MIN_STEP, m_editMinStep, m_minStep.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_ROW_SPACING, m_editRowSpacing, m_rowSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_COL_SPACING, m_editColSpacing, m_colSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_ROW_OFFSET, m_editRowOffset, m_rowOffset.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_COL_OFFSET, m_editColOffset, m_colOffset.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_OFFSET, m_editOffset, m_offset.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TEXTURE_RANDOM, m_editRandom, m_random.m_dShown);
}

BOOL CStitchTextureDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    ShowTexture();
    for (int i = 0; i < TYPES; ++i)
    {
        m_bmpTypes[i].LoadBitmap(TYPE_PICTURES[i]);
        SendDlgItemMessage(TYPE_RADIOS[i], BM_SETIMAGE, IMAGE_BITMAP, LPARAM(m_bmpTypes[i].GetSafeHandle()));
    }
    SetUpField(IDC_TEXTURE_SIZE_X, m_editSizeX, CShownValue::LengthRange(TEXTURE_SIZE), 0.01, 2, m_sizeX);
    SetUpField(IDC_TEXTURE_SIZE_Y, m_editSizeY, CShownValue::LengthRange(TEXTURE_SIZE), 0.01, 2, m_sizeY);
    SetUpField(IDC_TEXTURE_STITCH_SPACING, m_editStitchSpacing, CShownValue::LengthRange(TEXTURE_STITCH_SPACING), 0.01, 2, m_stitchSpacing);
    SetUpField(IDC_TEXTURE_STITCH_LENGTH, m_editStitchLength, CShownValue::LengthRange(TEXTURE_STITCH_LENGTH), 0.01, 2, m_stitchLength);
    SetUpField(IDC_TEXTURE_MIN_STEP, m_editMinStep, CShownValue::LengthRange(TEXTURE_STITCH_LENGTH), 0.01, 2, m_minStep);
    SetUpField(IDC_TEXTURE_ROW_SPACING, m_editRowSpacing, CShownValue::LengthRange(TEXTURE_SPACING), 0.01, 2, m_rowSpacing);
    SetUpField(IDC_TEXTURE_COL_SPACING, m_editColSpacing, CShownValue::LengthRange(TEXTURE_SPACING), 0.01, 2, m_colSpacing);
    SetUpField(IDC_TEXTURE_ROW_OFFSET, m_editRowOffset, CShownValue::LengthRange(TEXTURE_OFFSET), 0.01, 2, m_rowOffset);
    SetUpField(IDC_TEXTURE_COL_OFFSET, m_editColOffset, CShownValue::LengthRange(TEXTURE_OFFSET), 0.01, 2, m_colOffset);
    SetUpField(IDC_TEXTURE_OFFSET, m_editOffset, FRACTION, 0.01, 2, m_offset);
    SetUpField(IDC_TEXTURE_RANDOM, m_editRandom, CShownValue::PercentRange(FRACTION), 1.0, 0, m_random);
    UpdateControls();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STITCH_TEXTURE));
    return TRUE;
}

void CStitchTextureDlg::ShowTexture()
{
    ShowPageThumbnail(*this, m_wndTexture, IDC_TEXTURE_FRAME, IDC_TEXTURE_CELL, m_points, m_groups, true);
}

void CStitchTextureDlg::UpdateControls()
{
    if (m_nType >= 0 && m_nType < TYPES)
        CheckRadioButton(TYPE_RADIOS[0], TYPE_RADIOS[TYPES - 1], TYPE_RADIOS[m_nType]);
}

void CStitchTextureDlg::SetType(int nType)
{
    m_nType = nType;
    UpdateControls();
}

void CStitchTextureDlg::OnTypeEdges() { SetType(0); }
void CStitchTextureDlg::OnTypeOutside() { SetType(1); }
void CStitchTextureDlg::OnTypeAll() { SetType(2); }

void CStitchTextureDlg::OnChooseTexture()
{
    if (ChooseLibraryOutline(m_pContext, OutlineLibrary::TEXTURES, *this, m_points, m_groups))
        ShowTexture();
}

void CStitchTextureDlg::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
