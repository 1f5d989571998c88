/*
 * Binds the flexible-split sub-record to its page. The field table from Rows holds the switch, the
 * split-type radio group and the sizes, rotation, indent, spacings and offsets. The outline's
 * points and groups live in the page's own lists and are drawn as a thumbnail. SetPara copies the
 * record in. GetPara copies it out and then empties the page's lists. Choosing a library outline
 * replaces the lists and redraws them, and turning the switch on announces it to the sheet.
 */
#include "CEffectTexture.h"

#include "EffectsIds.h"
#include "LibraryOutlines.h"
#include "ListHelpers.h"
#include "RecordBounds.h"
#include "RecordBytes.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectTexture, CExclusiveEffectPage)

BEGIN_MESSAGE_MAP(CEffectTexture, CExclusiveEffectPage)
    ON_BN_CLICKED(IDC_SPLIT_ON, &CEffectTexture::OnSwitch)
    ON_BN_CLICKED(IDC_SPLIT_CHOOSE, &CEffectTexture::OnChooseShape)
END_MESSAGE_MAP()

namespace
{
// The picture of split type k.
const UINT TYPE_BITMAPS[CEffectTexture::TYPES] = {IDB_SPLIT_CROSS, IDB_SPLIT_ENTER, IDB_SPLIT_LEAVE, IDB_SPLIT_MIDDLE};

using Fields = CFieldTable<FILL_PARA_TEXTRUE>;

std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    return {
        Fields::Flag(IDC_SPLIT_ON, &FILL_PARA_TEXTRUE::bOn),
        Fields::Radio(IDC_SPLIT_FIRST, &FILL_PARA_TEXTRUE::byType),
        Fields::Member(IDC_SPLIT_SIZE_X, &FILL_PARA_TEXTRUE::dSizeX, LENGTH, SPLIT_SIZE, 0.01, 2),
        Fields::Member(IDC_SPLIT_SIZE_Y, &FILL_PARA_TEXTRUE::dSizeY, LENGTH, SPLIT_SIZE, 0.01, 2),
        Fields::Member(IDC_SPLIT_ROTATION, &FILL_PARA_TEXTRUE::dRotation, FieldUnit::Angle, ANGLE_180, 1.0, 0),
        Fields::Member(IDC_SPLIT_INDENT, &FILL_PARA_TEXTRUE::dIndent, FieldUnit::Percent, FRACTION, 1.0, 0),
        Fields::Member(IDC_SPLIT_ROW_SPACING, &FILL_PARA_TEXTRUE::dRowSpacing, LENGTH, SPLIT_SPACING, 0.01, 2),
        Fields::Member(IDC_SPLIT_COL_SPACING, &FILL_PARA_TEXTRUE::dColSpacing, LENGTH, SPLIT_SPACING, 0.01, 2),
        Fields::Member(IDC_SPLIT_ROW_OFFSET, &FILL_PARA_TEXTRUE::dRowOffset, LENGTH, SPLIT_SPACING, 0.01, 2),
        Fields::Member(IDC_SPLIT_COL_OFFSET, &FILL_PARA_TEXTRUE::dColOffset, LENGTH, SPLIT_SPACING, 0.01, 2),
    };
}
}  // namespace

CEffectTexture::CEffectTexture()
    : CExclusiveEffectPage(IDD_EFFECT_TEXTURE, IDD_EFFECT_TEXTURE, IDC_SPLIT_ON, m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_TEXTURE);
    // The page starts from the default record's split values until a SetPara replaces them.
    SetPara(DefaultRecord<STITCH_EFFECT>().texture);
}

CEffectTexture::~CEffectTexture() = default;

void CEffectTexture::SetPara(const FILL_PARA_TEXTRUE& para)
{
    m_fields.Load(para);
    CopyPointList(&m_points, &para.lstPoint);
    CopyGroupIndexList(&m_groups, &para.lstGroup);
}

void CEffectTexture::GetPara(FILL_PARA_TEXTRUE& para)
{
    m_fields.Store(para);
    CopyPointList(&para.lstPoint, &m_points);
    CopyGroupIndexList(&para.lstGroup, &m_groups);
    // Emptying the lists here means a second GetPara without a SetPara in between hands the record
    // empty point and group lists.
    m_points.RemoveAll();
    m_groups.RemoveAll();
}

BOOL CEffectTexture::OnInitDialog()
{
    CExclusiveEffectPage::OnInitDialog();
    ShowShape();
    for (int k = 0; k < TYPES; ++k)
    {
        // Freeing the previous bitmap lets LoadBitmap succeed when the page's window is created
        // again, since a CBitmap takes only one handle.
        m_bmpTypes[k].DeleteObject();
        m_bmpTypes[k].LoadBitmap(TYPE_BITMAPS[k]);
        // Button k is found as IDC_SPLIT_FIRST + k, so the four type buttons need consecutive ids
        // in the order of TYPE_BITMAPS.
        SendDlgItemMessage(IDC_SPLIT_FIRST + k, BM_SETIMAGE, IMAGE_BITMAP, LPARAM(m_bmpTypes[k].GetSafeHandle()));
    }
    return TRUE;
}

void CEffectTexture::ShowShape()
{
    ShowPageThumbnail(*this, m_wndShape, IDC_SPLIT_FRAME, IDC_SPLIT_CELL, m_points, m_groups, true);
}

void CEffectTexture::OnSwitch()
{
    UpdateData(TRUE);
    // The save must come first: IsOn inside the announcement reads the flag from the field table,
    // not from the check box.
    AnnounceSwitchedOn();
}

void CEffectTexture::OnChooseShape()
{
    // The thumbnail is redrawn only when the chooser reports a choice.
    if (ChooseLibraryOutline(m_pContext, OutlineLibrary::TEXTURES, *this, m_points, m_groups))
        ShowShape();
}
