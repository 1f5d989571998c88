#include "CFontBaseLine.h"

#include "ImageStrip.h"
#include "LetteringIds.h"
#include "Localisation.h"
#include "Needlora.h"
#include "RecordBounds.h"
#include "UnitScale.h"

using namespace RecordBounds;

BEGIN_MESSAGE_MAP(CFontBaseLine, CBaseDlg)
    ON_CBN_SELCHANGE(IDC_BASELINE_TYPE, &CFontBaseLine::OnSelchangeType)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BASELINE_ON_LINE, IDC_BASELINE_ABOVE, &CFontBaseLine::OnPosition)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BASELINE_DIR_LINE, IDC_BASELINE_DIR_DESIGN, &CFontBaseLine::OnDirection)
END_MESSAGE_MAP()

namespace
{
const UINT FIELD_IDS[CFontBaseLine::FIELDS] = {IDC_BASELINE_SLANT,    IDC_BASELINE_LENGTH, IDC_BASELINE_RADIUS_X,
                                               IDC_BASELINE_RADIUS_Y, IDC_BASELINE_ALIGN,  IDC_BASELINE_SWEEP};
const UINT POSITION_PICTURES[] = {IDB_POSITION_ON_LINE, IDB_POSITION_THROUGH, IDB_POSITION_ABOVE};
const int PICTURE_WIDTH = 32;
const COLORREF WHITE = RGB(255, 255, 255);
const double SMALLEST_LENGTH_SHOWN = 0.01;  // in the display unit
}  // namespace

CFontBaseLine::CFontBaseLine(CWnd* pParent) : CBaseDlg(IDD_FONT_BASELINE, pParent)
{
    m_field[FIELD_SLANT].LoadPlain(0.0);
    m_field[FIELD_LENGTH].LoadLength(0.0);
    m_field[FIELD_RADIUS_X].LoadLength(50.0);
    m_field[FIELD_RADIUS_Y].LoadLength(50.0);
    m_field[FIELD_ALIGN].LoadPlain(90.0);
    m_field[FIELD_SWEEP].LoadPlain(180.0);
    m_dirAngle.LoadPlain(0.0);
}

void CFontBaseLine::Members(FONT_INFO& f, int nType, double* (&m)[FIELDS])
{
    for (double*& p : m)
        p = nullptr;
    switch (nType)
    {
    case 0: m[FIELD_SLANT] = &f.dSlant0; break;
    case 1: m[FIELD_SLANT] = &f.dSlant1; m[FIELD_LENGTH] = &f.dLength1; break;
    case 2:
        m[FIELD_SLANT] = &f.dSlant2; m[FIELD_RADIUS_X] = &f.dRadiusX2; m[FIELD_RADIUS_Y] = &f.dRadiusY2;
        m[FIELD_ALIGN] = &f.dAlign2; m[FIELD_SWEEP] = &f.dSweep2;
        break;
    case 3:
        m[FIELD_SLANT] = &f.dSlant3; m[FIELD_RADIUS_X] = &f.dRadiusX3; m[FIELD_RADIUS_Y] = &f.dRadiusY3;
        m[FIELD_ALIGN] = &f.dAlign3; m[FIELD_SWEEP] = &f.dSweep3;
        break;
    case 4:
        m[FIELD_SLANT] = &f.dSlant4; m[FIELD_RADIUS_X] = &f.dRadiusX4; m[FIELD_RADIUS_Y] = &f.dRadiusY4;
        m[FIELD_ALIGN] = &f.dAlign4;
        break;
    case 5:
        m[FIELD_SLANT] = &f.dSlant5; m[FIELD_RADIUS_X] = &f.dRadiusX5; m[FIELD_RADIUS_Y] = &f.dRadiusY5;
        m[FIELD_ALIGN] = &f.dAlign5;
        break;
    case 7: m[FIELD_SLANT] = &f.dSlant7; break;
    case 8: m[FIELD_SLANT] = &f.dSlant8; m[FIELD_LENGTH] = &f.dLength8; break;
    default: break;  // the free curve has none
    }
}

void CFontBaseLine::LoadTypeParams(const FONT_INFO* pInfo)
{
    double* members[FIELDS];
    Members(const_cast<FONT_INFO&>(*pInfo), m_nType, members);
    for (int i = 0; i < FIELDS; ++i)
        if (members[i] != nullptr)
        {
            if (IsLength(i))
                m_field[i].LoadLength(*members[i]);
            else
                m_field[i].LoadPlain(*members[i]);
        }
}

void CFontBaseLine::StoreTypeParams(FONT_INFO* pInfo) const
{
    double* members[FIELDS];
    Members(*pInfo, m_nType, members);
    for (int i = 0; i < FIELDS; ++i)
        if (members[i] != nullptr)
            *members[i] = IsLength(i) ? m_field[i].StoreLength() : m_field[i].StorePlain();
}

void CFontBaseLine::SetFontInfo(const FONT_INFO* pInfo)
{
    COPY_STITCH_PARA(*pInfo, m_info);
    m_nType = pInfo->byBaseLine;
    LoadTypeParams(pInfo);
    m_nPosition = pInfo->byPosition;
    m_nDirection = pInfo->byDirection;
    m_dirAngle.LoadPlain(pInfo->dDirAngle);
}

void CFontBaseLine::GetFontInfo(FONT_INFO* pInfo)
{
    COPY_STITCH_PARA(m_info, *pInfo);
    pInfo->byBaseLine = static_cast<BYTE>(m_nType);
    StoreTypeParams(pInfo);
    pInfo->byPosition = static_cast<BYTE>(m_nPosition);
    pInfo->byDirection = static_cast<BYTE>(m_nDirection);
    pInfo->dDirAngle = m_dirAngle.StorePlain();
}

void CFontBaseLine::EnableTypeFields()
{
    if (m_nType < 0 || m_nType >= TYPES)
        return;
    double* members[FIELDS];
    Members(m_info, m_nType, members);
    for (int i = 0; i < FIELDS; ++i)
        m_edit[i].EnableWindow(members[i] != nullptr);
}

void CFontBaseLine::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BASELINE_TYPE, m_listType);
    for (int i = 0; i < FIELDS; ++i)
        DDX_GeneralEdit(pDX, FIELD_IDS[i], m_edit[i], m_field[i].m_dShown);
    DDX_GeneralEdit(pDX, IDC_BASELINE_DIR_ANGLE, m_editDirAngle, m_dirAngle.m_dShown);
}

BOOL CFontBaseLine::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    LoadImageStrip(m_images, IDB_BASELINE_TYPES, PICTURE_WIDTH, WHITE);
    m_listType.SetImageList(&m_images);
    for (int i = 0; i < TYPES; ++i)
    {
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        item.iImage = item.iSelectedImage = i;
        m_listType.InsertItem(&item);
    }
    m_listType.SetCurSel(m_nType >= 0 && m_nType < TYPES ? m_nType : -1);
    for (int i = 0; i < 3; ++i)
    {
        m_bmpPosition[i].LoadBitmap(POSITION_PICTURES[i]);
        SendDlgItemMessage(IDC_BASELINE_ON_LINE + i, BM_SETIMAGE, IMAGE_BITMAP,
                           reinterpret_cast<LPARAM>(HBITMAP(m_bmpPosition[i])));
    }
    SetUpField(IDC_BASELINE_SLANT, m_edit[FIELD_SLANT], FONT_ANGLE, 1.0, 0, m_field[FIELD_SLANT]);
    // Lengths from the smallest the display shows.
    const ValueRange lengths = {SMALLEST_LENGTH_SHOWN, ToUserUnit(FONT_RADIUS.dMax)};
    for (int i : {FIELD_LENGTH, FIELD_RADIUS_X, FIELD_RADIUS_Y})
        SetUpField(FIELD_IDS[i], m_edit[i], lengths, 0.01, 2, m_field[i]);
    for (int i : {FIELD_ALIGN, FIELD_SWEEP})
        SetUpField(FIELD_IDS[i], m_edit[i], FONT_ANGLE, 1.0, 0, m_field[i]);
    SetUpField(IDC_BASELINE_DIR_ANGLE, m_editDirAngle, FONT_ANGLE, 1.0, 0, m_dirAngle);
    EnableTypeFields();
    ShowChoices();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_FONT_BASELINE));
    return TRUE;
}

void CFontBaseLine::ShowChoices()
{
    for (int i = 0; i < 3; ++i)
        CheckDlgButton(IDC_BASELINE_ON_LINE + i, i == m_nPosition ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BASELINE_DIR_LINE, m_nDirection == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_BASELINE_DIR_DESIGN, m_nDirection == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CFontBaseLine::OnSelchangeType()
{
    UpdateData(TRUE);
    StoreTypeParams(&m_info);
    const int nSelected = m_listType.GetCurSel();
    m_nType = nSelected >= 0 ? nSelected : m_nType;
    LoadTypeParams(&m_info);
    EnableTypeFields();
    UpdateData(FALSE);
}

void CFontBaseLine::OnPosition(UINT nID)
{
    m_nPosition = static_cast<int>(nID - IDC_BASELINE_ON_LINE);
    ShowChoices();
}

void CFontBaseLine::OnDirection(UINT nID)
{
    m_nDirection = static_cast<int>(nID - IDC_BASELINE_DIR_LINE);
    ShowChoices();
}
