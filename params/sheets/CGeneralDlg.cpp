/*
 * Loads an OBJ_COMMON through the field table that Rows builds, keeps the bounding rectangle and
 * flags aside, and GetPara stores all of them back. SetPara also takes the loaded width and
 * height, in the display unit, as the references for the percentage fields, their bounds and the
 * kept ratio. Each edit of a size or a percentage goes through Sync, which sets the partner values
 * in the table and rewrites the other fields. OnInitDialog enables keep-ratio from those
 * references, so SetPara comes before the page is created.
 */
#include "CGeneralDlg.h"

#include "Basora.h"
#include "Localisation.h"
#include "SharedStringIds.h"
#include "SheetsIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CGeneralDlg, CBasePage)

BEGIN_MESSAGE_MAP(CGeneralDlg, CBasePage)
    ON_EN_CHANGE(IDC_GENERAL_WIDTH, &CGeneralDlg::OnChangeWidth)
    ON_EN_CHANGE(IDC_GENERAL_WIDTH_PERCENT, &CGeneralDlg::OnChangeWidthPercent)
    ON_EN_CHANGE(IDC_GENERAL_HEIGHT, &CGeneralDlg::OnChangeHeight)
    ON_EN_CHANGE(IDC_GENERAL_HEIGHT_PERCENT, &CGeneralDlg::OnChangeHeightPercent)
    ON_CBN_SELCHANGE(IDC_GENERAL_TRANSFORM, &CGeneralDlg::OnSelchangeTransformType)
    ON_CBN_SELCHANGE(IDC_GENERAL_SKEW_AXIS, &CGeneralDlg::OnSelchangeSkewType)
    ON_BN_CLICKED(IDC_GENERAL_KEEP_RATIO, &CGeneralDlg::OnKeepRatio)
END_MESSAGE_MAP()

namespace
{
const double PER_CENT = 100.0;
const double HALF_TENTH = 0.05;  // half the percentages' last decimal
// Bounds of the stored sizes and scale factors; CShownValue turns them into the shown unit.
const ValueRange SIZE = {0.01, 2000.0};
const ValueRange SCALE = {0.01, 10.0};
using Fields = CFieldTable<OBJ_COMMON>;

// A percentage reaches as far as its size does: the size's bounds over the size the page was opened with, as far as
// the percentage rounds them. A side without a size (a line's) keeps the record's scale.
ValueRange PercentRange(double dReference)
{
    // The negated test sends a NaN reference to the scale's bounds as well as 0 or a negative one.
    if (!(dReference > 0.0))
        return CShownValue::PercentRange(SCALE);
    const ValueRange size = CShownValue::LengthRange(SIZE);
    // With a reference of 50 and shown size bounds of 0.01 to 2000, the minimum 0.02 - 0.05 clamps
    // to 0 and the maximum is 4000.05 percent.
    return {std::max(size.dMin / dReference * PER_CENT - HALF_TENTH, 0.0),
            size.dMax / dReference * PER_CENT + HALF_TENTH};
}

// The engine's Y grows downwards; the page shows and takes it as the rulers and the status bar do, upwards.
std::vector<Fields::Row> Rows(const CGeneralDlg& page)
{
    const FieldUnit LENGTH = FieldUnit::Length;
    const ValueRange POSITION = {-1000.0, 1000.0};
    const ValueRange TURN = {-360.0, 360.0};
    return {
        Fields::Choice(IDC_GENERAL_TRANSFORM, &OBJ_COMMON::nTransform,
                       {IDS_TRANSFORM_ROTATE, IDS_TRANSFORM_MIRROR, IDS_TRANSFORM_SKEW}),
        Fields::Choice(IDC_GENERAL_SKEW_AXIS, &OBJ_COMMON::nSkewAxis, {IDS_SKEW_X, IDS_SKEW_Y}),
        Fields::Own(OptionKind::Flag, IDC_GENERAL_KEEP_RATIO),
        Fields::Member(IDC_GENERAL_WIDTH, &OBJ_COMMON::dWidth, LENGTH, SIZE, 0.01, 2),
        Fields::Member(IDC_GENERAL_WIDTH_PERCENT, &OBJ_COMMON::dScaleX, FieldUnit::Percent, SCALE, 0.1, 1)
            .ShownWithin([&page] { return PercentRange(page.m_dReferenceWidth); })
            .Named(LoadLanguageStringCopy(IDS_WIDTH_PERCENT)),
        Fields::Member(IDC_GENERAL_HEIGHT, &OBJ_COMMON::dHeight, LENGTH, SIZE, 0.01, 2),
        Fields::Member(IDC_GENERAL_HEIGHT_PERCENT, &OBJ_COMMON::dScaleY, FieldUnit::Percent, SCALE, 0.1, 1)
            .ShownWithin([&page] { return PercentRange(page.m_dReferenceHeight); })
            .Named(LoadLanguageStringCopy(IDS_HEIGHT_PERCENT)),
        Fields::Member(IDC_GENERAL_X, &OBJ_COMMON::dX, LENGTH, POSITION, 0.01, 2),
        Fields::Value(
            IDC_GENERAL_Y, [](const OBJ_COMMON& common) { return -common.dY; },
            [](OBJ_COMMON& common, double dUpwards) { common.dY = -dUpwards; }, LENGTH, POSITION, 0.01, 2),
        Fields::Member(IDC_GENERAL_ROTATE, &OBJ_COMMON::dRotate, FieldUnit::Angle, TURN, 1.0, 0),
        Fields::Member(IDC_GENERAL_MIRROR, &OBJ_COMMON::dMirror, FieldUnit::Angle, TURN, 1.0, 0),
        Fields::Member(IDC_GENERAL_SKEW, &OBJ_COMMON::dSkew, FieldUnit::Angle, RecordBounds::ANGLE_180, 1.0, 0),
    };
}

// What the page shows before it is loaded.
OBJ_COMMON Unloaded()
{
    OBJ_COMMON common;
    common.dWidth = common.dHeight = 0.01;
    common.dRotate = common.dMirror = 90.0;
    common.dSkew = 30.0;
    return common;
}

double RD2(double dValue)
{
    return ReserveDecimal(dValue, 2);
}

double RD1(double dValue)
{
    return ReserveDecimal(dValue, 1);
}
}  // namespace

// Rows captures this page for the percentage bounds; the base keeps the table's address.
CGeneralDlg::CGeneralDlg() : CBasePage(IDD_GENERAL, &m_fields), m_fields(Rows(*this))
{
    SetPageTitle(IDS_GENERAL_TITLE);
    // The fields hold Unloaded's values until SetPara loads a record.
    m_fields.Load(Unloaded());
}

CGeneralDlg::~CGeneralDlg() = default;

void CGeneralDlg::SetPara(const OBJ_COMMON& common)
{
    m_fields.Load(common);
    m_rcBound = common.rcBound;
    m_byFlag = common.byFlag;
    // The references are read from the shown values after Load, so they share the unit of the
    // fields Sync compares them with.
    m_dReferenceWidth = m_fields.Shown(IDC_GENERAL_WIDTH);
    m_dReferenceHeight = m_fields.Shown(IDC_GENERAL_HEIGHT);
    // Without area the ratio keeps its previous value, 2.0 at first; a width of 40 and a height of
    // 20 give 2.
    if (HasArea())
        m_dRatio = m_dReferenceWidth / m_dReferenceHeight;
}

void CGeneralDlg::GetPara(OBJ_COMMON& common) const
{
    m_fields.Store(common);
    // These are not fields, so they go back as SetPara received them.
    common.rcBound = m_rcBound;
    common.byFlag = m_byFlag;
}

BOOL CGeneralDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    ApplyTransformType();
    GetDlgItem(IDC_GENERAL_KEEP_RATIO)->EnableWindow(HasArea());
    return TRUE;
}

bool CGeneralDlg::HasArea() const
{
    return m_dReferenceWidth > 0.0 && m_dReferenceHeight > 0.0;
}

double CGeneralDlg::Percent(double dValue, double dReference)
{
    // A width of 30 against a reference of 40 gives 75; the result keeps one decimal.
    return dReference > 0.0 ? RD1(dValue / dReference * PER_CENT) : PER_CENT;
}

// The fields are read leniently: a text on its way to a number leaves its member as it was.
void CGeneralDlg::Sync(Edited edited, UINT nField)
{
    // Pulls every field's text into the shown values before the partners are derived from them.
    UpdateData(TRUE);
    CGeneralEdit& field = m_fields.Edit(nField);
    CString strText;
    field.GetWindowText(strText);
    // A cleared field changes nothing until a number is typed.
    if (strText.IsEmpty())
        return;
    double& dWidth = m_fields.Shown(IDC_GENERAL_WIDTH);
    double& dHeight = m_fields.Shown(IDC_GENERAL_HEIGHT);
    double& dWidthPercent = m_fields.Shown(IDC_GENERAL_WIDTH_PERCENT);
    double& dHeightPercent = m_fields.Shown(IDC_GENERAL_HEIGHT_PERCENT);
    // Keep-ratio counts only while both references are positive; otherwise each side moves alone.
    const bool bKeep = m_fields.State(IDC_GENERAL_KEEP_RATIO) != 0 && HasArea();
    switch (edited)
    {
    case WIDTH:
        if (bKeep)
            dHeight = RD2(dWidth / m_dRatio);
        break;
    case HEIGHT:
        if (bKeep)
            dWidth = RD2(dHeight * m_dRatio);
        break;
    case WIDTH_PERCENT:
        // 150 percent with a reference of 40 gives a width of 60; with ratio 2 the height becomes
        // 30.
        dWidth = RD2(dWidthPercent / PER_CENT * m_dReferenceWidth);
        if (bKeep)
            dHeight = RD2(dWidth / m_dRatio);
        break;
    case HEIGHT_PERCENT:
        dHeight = RD2(dHeightPercent / PER_CENT * m_dReferenceHeight);
        if (bKeep)
            dWidth = RD2(dHeight * m_dRatio);
        break;
    }
    // A side's percentage follows when its size was typed, and the other side's only when
    // keep-ratio moved it; the percentage being typed is left alone. Continuing the example, a
    // height of 30 against a reference of 20 shows 150.
    if (edited != WIDTH_PERCENT && (edited == WIDTH || bKeep))
        dWidthPercent = Percent(dWidth, m_dReferenceWidth);
    if (edited != HEIGHT_PERCENT && (edited == HEIGHT || bKeep))
        dHeightPercent = Percent(dHeight, m_dReferenceHeight);
    // The text is not empty here; while it ends in '.', as in "12.", the other fields keep their
    // text even though their values are already set.
    if (strText[strText.GetLength() - 1] != L'.')
        RewriteFieldsBut(field);
}

void CGeneralDlg::OnChangeWidth()
{
    Sync(WIDTH, IDC_GENERAL_WIDTH);
}

void CGeneralDlg::OnChangeWidthPercent()
{
    Sync(WIDTH_PERCENT, IDC_GENERAL_WIDTH_PERCENT);
}

void CGeneralDlg::OnChangeHeight()
{
    Sync(HEIGHT, IDC_GENERAL_HEIGHT);
}

void CGeneralDlg::OnChangeHeightPercent()
{
    Sync(HEIGHT_PERCENT, IDC_GENERAL_HEIGHT_PERCENT);
}

void CGeneralDlg::ApplyTransformType()
{
    const int nTransform = m_fields.State(IDC_GENERAL_TRANSFORM);
    // Only the chosen transform's angle field, and the axis list for skew, stay enabled; the
    // disabled ones are still stored.
    GetDlgItem(IDC_GENERAL_SKEW_AXIS)->EnableWindow(nTransform == OBJ_COMMON::TRANSFORM_SKEW);
    m_fields.Edit(IDC_GENERAL_ROTATE).EnableWindow(nTransform == OBJ_COMMON::TRANSFORM_ROTATE);
    m_fields.Edit(IDC_GENERAL_MIRROR).EnableWindow(nTransform == OBJ_COMMON::TRANSFORM_MIRROR);
    m_fields.Edit(IDC_GENERAL_SKEW).EnableWindow(nTransform == OBJ_COMMON::TRANSFORM_SKEW);
}

void CGeneralDlg::OnSelchangeTransformType()
{
    // Reads the new selection before State is checked.
    UpdateData(TRUE);
    ApplyTransformType();
}

void CGeneralDlg::OnSelchangeSkewType()
{
    UpdateData(TRUE);
}

// A size the page refuses gives no ratio: the one taken before stays.
void CGeneralDlg::OnKeepRatio()
{
    UpdateData(TRUE);
    double dWidth = 0.0, dHeight = 0.0;
    // Holds reads each field's number; a width of 30 and a height of 15 give ratio 2, taken on
    // every click whether the box is being checked or cleared.
    if (m_fields.Edit(IDC_GENERAL_WIDTH).Holds(dWidth) && m_fields.Edit(IDC_GENERAL_HEIGHT).Holds(dHeight) &&
        dHeight > 0.0)
        m_dRatio = dWidth / dHeight;
    // Writes the shown values back to every field.
    UpdateData(FALSE);
}
