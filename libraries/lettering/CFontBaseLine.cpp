/*
 * Edits a baseline. Six type parameters are held in m_shown.dValue, beside the direction angle,
 * type, position and direction. Members maps a type to the FONT_INFO members behind each field,
 * and LoadTypeParams and StoreTypeParams move values between those members and m_shown. m_info is
 * the dialog's own record: on a type change the old type's values go into it before the new type's
 * come out. GetFontInfo returns m_info with the shown type's values on top. SetFontInfo is called
 * before DoModal, and OnInitDialog shows what it set.
 */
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
END_MESSAGE_MAP()

namespace
{
// Indexed by the FIELD_ enum, so the order here must follow it.
const UINT FIELD_IDS[CFontBaseLine::FIELDS] = {IDC_BASELINE_SLANT,    IDC_BASELINE_LENGTH, IDC_BASELINE_RADIUS_X,
                                               IDC_BASELINE_RADIUS_Y, IDC_BASELINE_ALIGN,  IDC_BASELINE_SWEEP};
// One picture for each of the three consecutive radio buttons starting at IDC_BASELINE_ON_LINE.
const UINT POSITION_PICTURES[] = {IDB_POSITION_ON_LINE, IDB_POSITION_THROUGH, IDB_POSITION_ABOVE};
const int PICTURE_WIDTH = 32;
const COLORREF WHITE = RGB(255, 255, 255);
const double SMALLEST_LENGTH_SHOWN = 0.01;  // in the display unit
using Fields = CFieldTable<CFontBaseLine::SHOWN>;

Fields::Row TypeField(int nField, FieldUnit unit, const ValueRange& range, double dStep, int nDecimals)
{
    // Each row reads and writes one slot of dValue, so one set of edit boxes serves every type.
    return Fields::Value(
        FIELD_IDS[nField], [nField](const CFontBaseLine::SHOWN& shown) { return shown.dValue[nField]; },
        [nField](CFontBaseLine::SHOWN& shown, double dValue) { shown.dValue[nField] = dValue; }, unit, range, dStep,
        nDecimals);
}

// Lengths from the smallest the display shows.
Fields::Row LengthField(int nField)
{
    // The record is bounded by FONT_RADIUS, while the box accepts from 0.01 display units up to
    // FONT_RADIUS's maximum converted to display units.
    return TypeField(nField, FieldUnit::Length, FONT_RADIUS, 0.01, 2).ShownWithin([] {
        return ValueRange{SMALLEST_LENGTH_SHOWN, ToUserUnit(FONT_RADIUS.dMax)};
    });
}

std::vector<Fields::Row> Rows()
{
    const FieldUnit ANGLE = FieldUnit::Angle;
    return {
        TypeField(CFontBaseLine::FIELD_SLANT, ANGLE, FONT_ANGLE, 1.0, 0),
        LengthField(CFontBaseLine::FIELD_LENGTH),
        LengthField(CFontBaseLine::FIELD_RADIUS_X),
        LengthField(CFontBaseLine::FIELD_RADIUS_Y),
        TypeField(CFontBaseLine::FIELD_ALIGN, ANGLE, FONT_ANGLE, 1.0, 0),
        TypeField(CFontBaseLine::FIELD_SWEEP, ANGLE, FONT_ANGLE, 1.0, 0),
        Fields::Member(IDC_BASELINE_DIR_ANGLE, &CFontBaseLine::SHOWN::dDirAngle, ANGLE, FONT_ANGLE, 1.0, 0)
            .Named(LoadLanguageStringCopy(IDS_BASELINE_DIR_ANGLE_LABEL)),
        // Filled with the types' pictures by the dialog.
        Fields::Choice(IDC_BASELINE_TYPE, &CFontBaseLine::SHOWN::nType),
        Fields::Radio(IDC_BASELINE_ON_LINE, &CFontBaseLine::SHOWN::nPosition),
        Fields::Radio(IDC_BASELINE_DIR_LINE, &CFontBaseLine::SHOWN::nDirection),
    };
}
}  // namespace

CFontBaseLine::CFontBaseLine(CWnd* pParent) : CBaseDlg(IDD_FONT_BASELINE, pParent, &m_fields), m_fields(Rows())
{
    // Shows the defaults held in m_shown (radii 50, align 90, sweep 180) until SetFontInfo
    // replaces them.
    m_fields.Load(m_shown);
}

void CFontBaseLine::Members(FONT_INFO& f, int nType, double* (&m)[FIELDS])
{
    // Cleared first, so any field the switch does not set stays null and counts as absent for this
    // type.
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
    // Types 4 and 5 have no sweep, types 0 and 7 only a slant, and types 1 and 8 a slant and a
    // length.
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
    // Members needs a writable record to hand out writable pointers; here they are only read.
    Members(const_cast<FONT_INFO&>(*pInfo), m_shown.nType, members);
    // Null members leave dValue untouched, so a field the type lacks keeps the value it last
    // showed.
    for (int i = 0; i < FIELDS; ++i)
        if (members[i] != nullptr)
            m_shown.dValue[i] = *members[i];
    m_fields.Load(m_shown);
}

void CFontBaseLine::StoreTypeParams(FONT_INFO* pInfo)
{
    // The controls are read into m_shown first, so the values stored are the ones the user typed.
    m_fields.Store(m_shown);
    StoreTypeParams(*pInfo, m_shown.nType);
}

void CFontBaseLine::StoreTypeParams(FONT_INFO& info, int nType) const
{
    double* members[FIELDS];
    Members(info, nType, members);
    for (int i = 0; i < FIELDS; ++i)
        if (members[i] != nullptr)
            *members[i] = m_shown.dValue[i];
}

void CFontBaseLine::SetFontInfo(const FONT_INFO* pInfo)
{
    // m_info keeps the whole record, every type's parameters included, for the type switches to
    // write into.
    COPY_STITCH_PARA(*pInfo, m_info);
    m_shown.nType = pInfo->byBaseLine;
    m_shown.dDirAngle = pInfo->dDirAngle;
    m_shown.nPosition = pInfo->byPosition;
    m_shown.nDirection = pInfo->byDirection;
    LoadTypeParams(pInfo);
}

void CFontBaseLine::GetFontInfo(FONT_INFO* pInfo)
{
    COPY_STITCH_PARA(m_info, *pInfo);
    // The working copy comes back first, then the shown type's values overwrite their members, so
    // edits made under other types survive.
    StoreTypeParams(pInfo);
    pInfo->byBaseLine = static_cast<BYTE>(m_shown.nType);
    pInfo->byPosition = static_cast<BYTE>(m_shown.nPosition);
    pInfo->byDirection = static_cast<BYTE>(m_shown.nDirection);
    pInfo->dDirAngle = m_shown.dDirAngle;
}

void CFontBaseLine::EnableTypeFields()
{
    // A type outside 0 to 8 leaves the boxes enabled or greyed as they were.
    if (m_shown.nType < 0 || m_shown.nType >= TYPES)
        return;
    double* members[FIELDS];
    // Only whether a member exists matters here; m_info is not changed.
    Members(m_info, m_shown.nType, members);
    for (int i = 0; i < FIELDS; ++i)
        m_fields.Edit(FIELD_IDS[i]).EnableWindow(members[i] != nullptr);
}

void CFontBaseLine::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BASELINE_TYPE, m_listType);
}

BOOL CFontBaseLine::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    LoadImageStrip(m_images, IDB_BASELINE_TYPES, PICTURE_WIDTH, WHITE);
    m_listType.SetImageList(&m_images);
    // One item per type, with picture i and no text, so an item's index equals its type number.
    for (int i = 0; i < TYPES; ++i)
    {
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = i;
        item.iImage = item.iSelectedImage = i;
        m_listType.InsertItem(&item);
    }
    for (int i = 0; i < 3; ++i)
    {
        // The CBitmap members keep the pictures loaded for as long as the dialog's buttons show
        // them.
        m_bmpPosition[i].LoadBitmap(POSITION_PICTURES[i]);
        SendDlgItemMessage(IDC_BASELINE_ON_LINE + i, BM_SETIMAGE, IMAGE_BITMAP,
                           reinterpret_cast<LPARAM>(HBITMAP(m_bmpPosition[i])));
    }
    EnableTypeFields();
    m_fields.Show();  // the type among the entries just made
    return TRUE;
}

// The fields keep the parameters of the type they showed in the working copy, and show those of the chosen one.
void CFontBaseLine::OnSelchangeType()
{
    // Read before UpdateData(TRUE), which overwrites nType with the newly chosen type.
    const int nShownType = m_shown.nType;
    UpdateData(TRUE);
    m_fields.Store(m_shown);
    // Example: going from type 1 to type 2, the length goes into dLength1, then dRadiusX2 and the
    // other type-2 members fill the boxes. The length box keeps its value and is greyed.
    StoreTypeParams(m_info, nShownType);
    LoadTypeParams(&m_info);
    EnableTypeFields();
    UpdateData(FALSE);
}
