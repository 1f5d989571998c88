#include "CEffectTexture.h"

#include "EffectsIds.h"
#include "LibraryOutlines.h"
#include "ListHelpers.h"
#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectTexture, CExclusiveEffectPage)

BEGIN_MESSAGE_MAP(CEffectTexture, CExclusiveEffectPage)
    ON_BN_CLICKED(IDC_SPLIT_ON, &CEffectTexture::OnSwitch)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SPLIT_FIRST, IDC_SPLIT_LAST, &CEffectTexture::OnType)
    ON_BN_CLICKED(IDC_SPLIT_CHOOSE, &CEffectTexture::OnChooseShape)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// The picture of split type k.
const UINT TYPE_BITMAPS[CEffectTexture::TYPES] = {IDB_SPLIT_CROSS, IDB_SPLIT_ENTER, IDB_SPLIT_LEAVE, IDB_SPLIT_MIDDLE};
}  // namespace

CEffectTexture::CEffectTexture() : CExclusiveEffectPage(IDD_EFFECT_TEXTURE, IDD_EFFECT_TEXTURE, IDC_SPLIT_ON)
{
    SetPageTitle(IDS_EFFECT_TITLE_TEXTURE);
    SetPara(DefaultRecord<STITCH_EFFECT>().texture);
}

CEffectTexture::~CEffectTexture() = default;

void CEffectTexture::SetPara(const FILL_PARA_TEXTRUE& para)
{
    m_bOn = para.bOn;
    m_nType = para.byType;
    m_sizeX.LoadLength(para.dSizeX);
    m_sizeY.LoadLength(para.dSizeY);
    m_rotation.LoadPlain(para.dRotation);
    m_indent.LoadPercent(para.dIndent);
    m_colSpacing.LoadLength(para.dColSpacing);
    m_colOffset.LoadLength(para.dColOffset);
    m_rowSpacing.LoadLength(para.dRowSpacing);
    m_rowOffset.LoadLength(para.dRowOffset);
    CopyPointList(&m_points, &para.lstPoint);
    CopyGroupIndexList(&m_groups, &para.lstGroup);
}

void CEffectTexture::GetPara(FILL_PARA_TEXTRUE& para)
{
    para.bOn = FlagByte(m_bOn);
    para.byType = ChoiceByte(m_nType);
    para.dSizeX = m_sizeX.StoreLength();
    para.dSizeY = m_sizeY.StoreLength();
    para.dRotation = m_rotation.StorePlain();
    para.dIndent = m_indent.StorePercent();
    para.dColSpacing = m_colSpacing.StoreLength();
    para.dColOffset = m_colOffset.StoreLength();
    para.dRowSpacing = m_rowSpacing.StoreLength();
    para.dRowOffset = m_rowOffset.StoreLength();
    CopyPointList(&para.lstPoint, &m_points);
    CopyGroupIndexList(&para.lstGroup, &m_groups);
    m_points.RemoveAll();
    m_groups.RemoveAll();
}

void CEffectTexture::DoDataExchange(CDataExchange* pDX)
{
    CExclusiveEffectPage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SPLIT_ON, m_bOn);
    DDX_GeneralEdit(pDX, IDC_SPLIT_SIZE_X, m_editSizeX, m_sizeX.m_dShown);
    DDX_GeneralEdit(pDX, IDC_SPLIT_SIZE_Y, m_editSizeY, m_sizeY.m_dShown);
    DDX_GeneralEdit(pDX, IDC_SPLIT_ROTATION, m_editRotation, m_rotation.m_dShown);
    DDX_GeneralEdit(pDX, IDC_SPLIT_INDENT, m_editIndent, m_indent.m_dShown);
    DDX_GeneralEdit(pDX, IDC_SPLIT_ROW_SPACING, m_editRowSpacing, m_rowSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_SPLIT_COL_SPACING, m_editColSpacing, m_colSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_SPLIT_ROW_OFFSET, m_editRowOffset, m_rowOffset.m_dShown);
    DDX_GeneralEdit(pDX, IDC_SPLIT_COL_OFFSET, m_editColOffset, m_colOffset.m_dShown);
}

BOOL CEffectTexture::OnInitDialog()
{
    CExclusiveEffectPage::OnInitDialog();
    ShowShape();
    for (int k = 0; k < TYPES; ++k)
    {
        m_bmpTypes[k].DeleteObject();
        m_bmpTypes[k].LoadBitmap(TYPE_BITMAPS[k]);
        SendDlgItemMessage(IDC_SPLIT_FIRST + k, BM_SETIMAGE, IMAGE_BITMAP, LPARAM(m_bmpTypes[k].GetSafeHandle()));
    }
    SetUpField(IDC_SPLIT_SIZE_X, m_editSizeX, CShownValue::LengthRange(SPLIT_SIZE), 0.01, 2, m_sizeX);
    SetUpField(IDC_SPLIT_SIZE_Y, m_editSizeY, CShownValue::LengthRange(SPLIT_SIZE), 0.01, 2, m_sizeY);
    SetUpField(IDC_SPLIT_ROTATION, m_editRotation, ANGLE_180, 1.0, 0, m_rotation);
    SetUpField(IDC_SPLIT_INDENT, m_editIndent, CShownValue::PercentRange(FRACTION), 1.0, 0, m_indent);
    SetUpField(IDC_SPLIT_ROW_SPACING, m_editRowSpacing, CShownValue::LengthRange(SPLIT_SPACING), 0.01, 2, m_rowSpacing);
    SetUpField(IDC_SPLIT_COL_SPACING, m_editColSpacing, CShownValue::LengthRange(SPLIT_SPACING), 0.01, 2, m_colSpacing);
    SetUpField(IDC_SPLIT_ROW_OFFSET, m_editRowOffset, CShownValue::LengthRange(SPLIT_SPACING), 0.01, 2, m_rowOffset);
    SetUpField(IDC_SPLIT_COL_OFFSET, m_editColOffset, CShownValue::LengthRange(SPLIT_SPACING), 0.01, 2, m_colOffset);
    ShowType();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_TEXTURE));
    return TRUE;
}

// A type outside 0-3 checks no radio.
void CEffectTexture::ShowType()
{
    if (m_nType >= 0 && m_nType < TYPES)
        CheckRadioButton(IDC_SPLIT_FIRST, IDC_SPLIT_LAST, IDC_SPLIT_FIRST + m_nType);
}

void CEffectTexture::ShowShape()
{
    ShowPageThumbnail(*this, m_wndShape, IDC_SPLIT_FRAME, IDC_SPLIT_CELL, m_points, m_groups, true);
}

void CEffectTexture::OnSwitch()
{
    UpdateData(TRUE);
    AnnounceSwitchedOn();
}

void CEffectTexture::OnType(UINT nID)
{
    m_nType = int(nID - IDC_SPLIT_FIRST);
    ShowType();
}

void CEffectTexture::OnChooseShape()
{
    if (ChooseLibraryOutline(m_pContext, OutlineLibrary::TEXTURES, *this, m_points, m_groups))
        ShowShape();
}

void CEffectTexture::OnDestroy()
{
    SaveControlsOnDestroy();
    CExclusiveEffectPage::OnDestroy();
}
