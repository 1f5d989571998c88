/*
 * Backs the texture page: a field table binds each numeric edit and the type radio group to a
 * member of STITCH_TEXTURE, while the outline's points and groups live beside it in m_points and
 * m_groups. SetPara and GetPara move both halves between a record and the page, and the
 * constructor loads the default fill record's texture so a page that is never given a record still
 * stores defaults. OnInitDialog puts a picture on each type radio and draws the outline thumbnail
 * from the two lists; a library choice that succeeds redraws it.
 */
#include "CStitchTextureDlg.h"

#include "LibraryOutlines.h"
#include "ListHelpers.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchTextureDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchTextureDlg, CBasePage)
    ON_BN_CLICKED(IDC_TEXTURE_CHOOSE, &CStitchTextureDlg::OnChooseTexture)
END_MESSAGE_MAP()

namespace
{
// The radios and their pictures are paired by index, so both arrays, TYPES and the three bitmaps
// in m_bmpTypes must keep the same length and order.
const int TYPE_RADIOS[] = {IDC_TEXTURE_TYPE_EDGES, IDC_TEXTURE_TYPE_OUTSIDE, IDC_TEXTURE_TYPE_ALL};
const UINT TYPE_PICTURES[] = {IDB_TEXTURE_EDGES, IDB_TEXTURE_OUTSIDE, IDB_TEXTURE_ALL};
const int TYPES = 3;
using Fields = CFieldTable<STITCH_TEXTURE>;

// Each row ties a control to a record member, with its unit, bound and shown decimals: Length
// values go through the unit scale, Percent shows a fraction as a percentage (0.2 shows as "20")
// and Plain shows the value as stored.
std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    return {
        Fields::Member(IDC_TEXTURE_SIZE_X, &STITCH_TEXTURE::dSizeX, LENGTH, TEXTURE_SIZE, 0.01, 2),
        Fields::Member(IDC_TEXTURE_SIZE_Y, &STITCH_TEXTURE::dSizeY, LENGTH, TEXTURE_SIZE, 0.01, 2),
        Fields::Member(IDC_TEXTURE_STITCH_SPACING, &STITCH_TEXTURE::dStitchSpacing, LENGTH, TEXTURE_STITCH_SPACING,
                       0.01, 2),
        Fields::Member(IDC_TEXTURE_STITCH_LENGTH, &STITCH_TEXTURE::dStitchLength, LENGTH, TEXTURE_STITCH_LENGTH, 0.01,
                       2),
        Fields::Member(IDC_TEXTURE_MIN_STEP, &STITCH_TEXTURE::dMinStep, LENGTH, TEXTURE_STITCH_LENGTH, 0.01, 2),
        Fields::Member(IDC_TEXTURE_ROW_SPACING, &STITCH_TEXTURE::dRowSpacing, LENGTH, TEXTURE_SPACING, 0.01, 2),
        Fields::Member(IDC_TEXTURE_COL_SPACING, &STITCH_TEXTURE::dColSpacing, LENGTH, TEXTURE_SPACING, 0.01, 2),
        Fields::Member(IDC_TEXTURE_ROW_OFFSET, &STITCH_TEXTURE::dRowOffset, LENGTH, TEXTURE_OFFSET, 0.01, 2),
        Fields::Member(IDC_TEXTURE_COL_OFFSET, &STITCH_TEXTURE::dColOffset, LENGTH, TEXTURE_OFFSET, 0.01, 2),
        Fields::Member(IDC_TEXTURE_OFFSET, &STITCH_TEXTURE::dOffset, FieldUnit::Plain, FRACTION, 0.01, 2),
        Fields::Member(IDC_TEXTURE_RANDOM, &STITCH_TEXTURE::dRandom, FieldUnit::Percent, FRACTION, 1.0, 0),
        Fields::Radio(IDC_TEXTURE_TYPE_EDGES, &STITCH_TEXTURE::byType),
    };
}
}  // namespace

CStitchTextureDlg::CStitchTextureDlg() : CBasePage(IDD_STITCH_TEXTURE, &m_fields), m_fields(Rows())
{
    SetPara(DefaultRecord<STITCH_FILL>().texture);
}

CStitchTextureDlg::~CStitchTextureDlg() = default;

void CStitchTextureDlg::SetPara(const STITCH_TEXTURE& para)
{
    // The table covers only the scalar members, so the outline lists are copied on their own.
    m_fields.Load(para);
    CopyPointList(&m_points, &para.lstPoint);
    CopyGroupIndexList(&m_groups, &para.lstGroup);
}

void CStitchTextureDlg::GetPara(STITCH_TEXTURE& para) const
{
    m_fields.Store(para);
    CopyPointList(&para.lstPoint, &m_points);
    CopyGroupIndexList(&para.lstGroup, &m_groups);
}

BOOL CStitchTextureDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    ShowTexture();
    for (int i = 0; i < TYPES; ++i)
    {
        // The button does not own a bitmap set with BM_SETIMAGE, so the bitmaps are members that
        // live as long as the page.
        m_bmpTypes[i].LoadBitmap(TYPE_PICTURES[i]);
        SendDlgItemMessage(TYPE_RADIOS[i], BM_SETIMAGE, IMAGE_BITMAP, LPARAM(m_bmpTypes[i].GetSafeHandle()));
    }
    return TRUE;
}

void CStitchTextureDlg::ShowTexture()
{
    ShowPageThumbnail(*this, m_wndTexture, IDC_TEXTURE_FRAME, IDC_TEXTURE_CELL, m_points, m_groups, true);
}

void CStitchTextureDlg::OnChooseTexture()
{
    // The thumbnail is redrawn only when the library choice reports success; otherwise the page
    // keeps showing what it had.
    if (ChooseLibraryOutline(m_pContext, OutlineLibrary::TEXTURES, *this, m_points, m_groups))
        ShowTexture();
}
