/*
 * Edits an ENCHASE_PARA record through two field tables. m_fields holds the method, both frame-out
 * radio groups, the tack-down choice, and the placement, cover and frame-out lengths. m_setFields
 * holds five fields whose members are chosen by the record's tack-down stitch. m_para keeps the
 * whole record, so the sets of stitches that are not shown survive. Changing the tack-down choice
 * stores the shown set under the old stitch, then relabels, reloads and enables the fields for the
 * new one. Editing either field of the inner/outer pair, or of the cover inward/outward pair,
 * makes the two add up to 1.
 */
#include "CEnchaseDlg.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "StitchesIds.h"

#include <cmath>
#include <iterator>

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEnchaseDlg, CBasePage)

BEGIN_MESSAGE_MAP(CEnchaseDlg, CBasePage)
    ON_BN_CLICKED(IDC_ENCHASE_PRECUT, &CEnchaseDlg::OnEdit)
    ON_BN_CLICKED(IDC_ENCHASE_TRIM, &CEnchaseDlg::OnEdit)
    ON_BN_CLICKED(IDC_ENCHASE_PLACE_STOP, &CEnchaseDlg::OnEdit)
    ON_BN_CLICKED(IDC_ENCHASE_PLACE_COLOR, &CEnchaseDlg::OnEdit)
    ON_BN_CLICKED(IDC_ENCHASE_PLACE_NONE, &CEnchaseDlg::OnEdit)
    ON_BN_CLICKED(IDC_ENCHASE_TACK_STOP, &CEnchaseDlg::OnEdit)
    ON_BN_CLICKED(IDC_ENCHASE_TACK_COLOR, &CEnchaseDlg::OnEdit)
    ON_BN_CLICKED(IDC_ENCHASE_TACK_NONE, &CEnchaseDlg::OnEdit)
    ON_CBN_SELCHANGE(IDC_ENCHASE_TACK_STITCH, &CEnchaseDlg::OnSelchangeTackDownStitch)
    ON_EN_CHANGE(IDC_ENCHASE_PLACE_LENGTH, &CEnchaseDlg::OnEdit)
    ON_EN_CHANGE(IDC_ENCHASE_PLACE_OFFSET, &CEnchaseDlg::OnEdit)
    ON_EN_CHANGE(IDC_ENCHASE_VALUE1, &CEnchaseDlg::OnEdit)
    ON_EN_CHANGE(IDC_ENCHASE_VALUE2, &CEnchaseDlg::OnEdit)
    ON_EN_CHANGE(IDC_ENCHASE_WIDTH, &CEnchaseDlg::OnEdit)
    ON_EN_CHANGE(IDC_ENCHASE_INNER, &CEnchaseDlg::OnInner)
    ON_EN_CHANGE(IDC_ENCHASE_OUTER, &CEnchaseDlg::OnOuter)
    ON_EN_CHANGE(IDC_ENCHASE_COVER_WIDTH, &CEnchaseDlg::OnEdit)
    ON_EN_CHANGE(IDC_ENCHASE_COVER_INWARD, &CEnchaseDlg::OnCoverInward)
    ON_EN_CHANGE(IDC_ENCHASE_COVER_OUTWARD, &CEnchaseDlg::OnCoverOutward)
    ON_EN_CHANGE(IDC_ENCHASE_FRAME_X, &CEnchaseDlg::OnEdit)
    ON_EN_CHANGE(IDC_ENCHASE_FRAME_Y, &CEnchaseDlg::OnEdit)
END_MESSAGE_MAP()

namespace
{
const double SUM_TOLERANCE = 1e-9;  // a pair within this of 1 already adds up
using Fields = CFieldTable<ENCHASE_PARA>;
using Member = double ENCHASE_PARA::*;

bool EndsInPoint(const CString& strText)
{
    // An empty text never counts as ending in a point.
    return !strText.IsEmpty() && strText[strText.GetLength() - 1] == L'.';
}

FieldSpec LengthSpec(UINT nID, const ValueRange& range)
{
    // Length fields in this file all use a 0.01 step and two decimals; only the control id and the
    // bound differ.
    return {nID, FieldUnit::Length, range, 0.01, 2, {}, {}};
}

FieldSpec RatioSpec(UINT nID)
{
    return {nID, FieldUnit::Plain, FRACTION, 0.01, 2, {}, {}};
}

// The set fields show the running stitch's length and offset with the zigzag set's width and ratios, the
// E-stitch's set, or (zigzag, none or any other value) the zigzag set.
bool IsRun(const ENCHASE_PARA& para)
{
    return para.byTackDown == CEnchaseDlg::TACK_RUN;
}

bool IsEChar(const ENCHASE_PARA& para)
{
    return para.byTackDown == CEnchaseDlg::TACK_ECHAR;
}

// A field showing member pRun, pEChar or pZigzag by the record's tack-down stitch.
Fields::Row InSet(const FieldSpec& spec, Member pRun, Member pEChar, Member pZigzag)
{
    // The member is picked again on every read and every write, from the tack-down of the record
    // passed in. For example, the width field reads dECharWidth when the record's tack-down is the
    // E stitch, and dZigzagWidth for any other stitch.
    auto member = [=](const ENCHASE_PARA& para) { return IsRun(para) ? pRun : IsEChar(para) ? pEChar : pZigzag; };
    return {spec, [member](const ENCHASE_PARA& para) { return para.*member(para); },
            [member](ENCHASE_PARA& para, double dValue) { para.*member(para) = dValue; }, false, {}};
}

// A field outside the set.
Fields::Row Of(const FieldSpec& spec, Member pMember)
{
    // The same member for all three stitches, so the field ignores the tack-down.
    return InSet(spec, pMember, pMember, pMember);
}

// The first two set fields: the running stitch's length and offset, else a spacing and a count.
FieldSpec FirstSpec(bool bRun)
{
    // The same field is bounded by ENCHASE_LENGTH for the running stitch and by ENCHASE_SPACING
    // for the others.
    return LengthSpec(IDC_ENCHASE_VALUE1, bRun ? ENCHASE_LENGTH : ENCHASE_SPACING);
}

FieldSpec SecondSpec(bool bRun)
{
    // For the running stitch the second field is a two-decimal offset length; for the others it is
    // a whole count stepped by 1.
    return bRun ? LengthSpec(IDC_ENCHASE_VALUE2, ENCHASE_OFFSET)
                : FieldSpec{IDC_ENCHASE_VALUE2, FieldUnit::Count, ENCHASE_COUNT, 1.0, 0, {}, {}};
}

// This row cannot use InSet, because the running stitch's member is a double while the other two
// are byte counts. Writes to a count go through CountByte with the bounds 0 and 255. The row is
// built with the count spec, and LoadSet respecifies it before each load.
Fields::Row SecondRow()
{
    auto get = [](const ENCHASE_PARA& para) -> double {
        return IsRun(para) ? para.dRunOffset : IsEChar(para) ? para.byECharCount : para.byZigzagCount;
    };
    auto set = [](ENCHASE_PARA& para, double dValue) {
        if (IsRun(para))
            para.dRunOffset = dValue;
        else
            (IsEChar(para) ? para.byECharCount : para.byZigzagCount) = CountByte(dValue, 0, 255);
    };
    return {SecondSpec(false), get, set, false, {}};
}

std::vector<Fields::Row> Rows()
{
    using P = ENCHASE_PARA;
    // The choice entries are ordered none, run, E stitch, zigzag, which is the index order that
    // ShowTackDownType's looks array uses.
    return {Fields::Radio(IDC_ENCHASE_PRECUT, &P::byMethod),
            Fields::Radio(IDC_ENCHASE_PLACE_STOP, &P::byPlaceFrameOut),
            Fields::Radio(IDC_ENCHASE_TACK_STOP, &P::byTackFrameOut),
            Fields::Choice(IDC_ENCHASE_TACK_STITCH, &P::byTackDown,
                           {IDS_ENCHASE_NONE, IDS_STITCH_RUN, IDS_STITCH_E, IDS_STITCH_ZIGZAG}),
            Of(LengthSpec(IDC_ENCHASE_PLACE_LENGTH, ENCHASE_LENGTH), &P::dPlaceLength),
            Of(LengthSpec(IDC_ENCHASE_PLACE_OFFSET, ENCHASE_OFFSET), &P::dPlaceOffset),
            Of(LengthSpec(IDC_ENCHASE_COVER_WIDTH, ENCHASE_COVER_WIDTH), &P::dCoverWidth)
                .Named(LoadLanguageStringCopy(IDS_ENCHASE_COVER_WIDTH_LABEL)),
            Of(RatioSpec(IDC_ENCHASE_COVER_INWARD), &P::dCoverInward),
            Of(RatioSpec(IDC_ENCHASE_COVER_OUTWARD), &P::dCoverOutward),
            Of(LengthSpec(IDC_ENCHASE_FRAME_X, ENCHASE_FRAME_OUT), &P::dFrameOutX)
                .Named(LoadLanguageStringCopy(IDS_ENCHASE_FRAME_X_LABEL)),
            Of(LengthSpec(IDC_ENCHASE_FRAME_Y, ENCHASE_FRAME_OUT), &P::dFrameOutY)
                .Named(LoadLanguageStringCopy(IDS_ENCHASE_FRAME_Y_LABEL))};
}

// In the order of the fields, 1850-1854.
std::vector<Fields::Row> SetRows()
{
    using P = ENCHASE_PARA;
    return {InSet(FirstSpec(false), &P::dRunLength, &P::dECharSpacing, &P::dZigzagSpacing),
            SecondRow(),
            InSet(LengthSpec(IDC_ENCHASE_WIDTH, ENCHASE_WIDTH), &P::dZigzagWidth, &P::dECharWidth, &P::dZigzagWidth),
            InSet(RatioSpec(IDC_ENCHASE_INNER), &P::dZigzagInner, &P::dECharInner, &P::dZigzagInner),
            InSet(RatioSpec(IDC_ENCHASE_OUTER), &P::dZigzagOuter, &P::dECharOuter, &P::dZigzagOuter)};
}
}  // namespace

CEnchaseDlg::CEnchaseDlg(CWnd*)
    : CBasePage(IDD_ENCHASE, {&m_fields, &m_setFields}), m_fields(Rows()), m_setFields(SetRows())
{
    SetPara(DefaultRecord<DRAW_STATE>().enchase);
}

CEnchaseDlg::~CEnchaseDlg() = default;

void CEnchaseDlg::SetPara(const ENCHASE_PARA& para)
{
    // The whole record is kept, so GetPara can return the members of the sets that no field shows.
    m_para = para;
    m_fields.Load(para);
    LoadSet();
}

// The sets take what their fields show as the user left them; the sets of the other stitches stay as loaded
// unless they were shown and edited.
void CEnchaseDlg::GetPara(ENCHASE_PARA& para) const
{
    // The set fields are stored first, while para.byTackDown still holds the stitch they were
    // loaded for. m_fields then writes the tack-down choice, along with the other fields, on top.
    para = m_para;
    m_setFields.Store(para);
    m_fields.Store(para);
}

void CEnchaseDlg::LoadSet()
{
    // The first two fields change their bounds and unit between the running stitch and the others.
    // They must be respecified before Load, so the values are read under the right spec.
    const bool bRun = IsRun(m_para);
    m_setFields.Respecify(FirstSpec(bRun));
    m_setFields.Respecify(SecondSpec(bRun));
    m_setFields.Load(m_para);
}

void CEnchaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENCHASE_TACK_STITCH, m_listTackDown);
}

BOOL CEnchaseDlg::OnInitDialog()
{
    // The base class runs the first data exchange. After that, any out-of-range radio or choice
    // state is corrected and the labels and set fields are made to match.
    CBasePage::OnInitDialog();
    ShowTackDownFrameOut();
    ShowTackDownType();
    return TRUE;
}

void CEnchaseDlg::ShowTackDownType()
{
    struct Look
    {
        UINT nLabel1;
        UINT nLabel2;
        bool bSetEnabled;  // width and ratios
    };
    const Look looks[] = {{IDS_ENCHASE_SPACING, IDS_ENCHASE_COUNT, false},
                          {IDS_ENCHASE_LENGTH, IDS_ENCHASE_OFFSET, false},
                          {IDS_ENCHASE_SPACING, IDS_ENCHASE_RUNS, true},
                          {IDS_ENCHASE_SPACING, IDS_ENCHASE_COUNT, true}};
    // A stored tack-down outside none..zigzag is reset to none. This keeps the looks index in
    // range and leaves the set fields disabled.
    int& nTackDown = m_fields.State(IDC_ENCHASE_TACK_STITCH);
    if (nTackDown < TACK_NONE || nTackDown > TACK_ZIGZAG)
        nTackDown = TACK_NONE;
    const Look& look = looks[nTackDown];
    SetDlgItemText(IDC_ENCHASE_LABEL1, LoadLanguageStringCopy(look.nLabel1));
    SetDlgItemText(IDC_ENCHASE_LABEL2, LoadLanguageStringCopy(look.nLabel2));
    // m_para takes the new stitch before LoadSet, so the set fields load and later store that
    // stitch's members.
    m_para.byTackDown = ChoiceByte(nTackDown);
    LoadSet();
    // Every field shows the value it edits from now on, greyed or not, so that a save never mixes two sets; the
    // shown ratio pair is then made to add up.
    m_setFields.KeepLoadedAtBounds();
    UpdateData(FALSE);
    const UINT setFields[] = {IDC_ENCHASE_VALUE1, IDC_ENCHASE_VALUE2, IDC_ENCHASE_WIDTH, IDC_ENCHASE_INNER,
                              IDC_ENCHASE_OUTER};
    // With no tack-down stitch, all five fields are greyed. Otherwise the first two are always
    // enabled, while width and ratios are enabled only for the E stitch and zigzag; the running
    // stitch greys them while still showing the zigzag values.
    for (size_t k = 0; k < std::size(setFields); ++k)
        m_setFields.Edit(setFields[k]).EnableWindow(nTackDown != TACK_NONE && (k < 2 || look.bSetEnabled));
    // Brings the shown inner/outer pair to a sum of 1 for the newly loaded set.
    OnInner();
}

void CEnchaseDlg::ShowTackDownFrameOut()
{
    // A frame-out state outside 0-2 becomes 1. The matching radio button is checked, and
    // UpdateData(TRUE) reads it back, so the state and the buttons agree.
    int& nTackFrameOut = m_fields.State(IDC_ENCHASE_TACK_STOP);
    if (nTackFrameOut < 0 || nTackFrameOut > 2)
    {
        nTackFrameOut = 1;
        CheckRadioButton(IDC_ENCHASE_TACK_STOP, IDC_ENCHASE_TACK_NONE, IDC_ENCHASE_TACK_STOP + nTackFrameOut);
        UpdateData(TRUE);
    }
}

// The fields of the stitch being left keep their values in its set.
void CEnchaseDlg::OnSelchangeTackDownStitch()
{
    // This reads the new choice, and also the set fields' texts. m_para.byTackDown still names the
    // stitch being left, so Store writes those texts into that stitch's members before
    // ShowTackDownType switches stitches.
    UpdateData(TRUE);
    m_setFields.Store(m_para);
    ShowTackDownType();
}

void CEnchaseDlg::OnEdit()
{
    UpdateData(TRUE);
}

void CEnchaseDlg::BalancePair(UINT nEdited, UINT nOther)
{
    // Reads every field first, so that both values of the pair are current. An empty edited field
    // leaves the other value untouched.
    UpdateData(TRUE);
    CGeneralEdit& field = FieldsOf(nEdited).Edit(nEdited);
    CString strText;
    field.GetWindowText(strText);
    if (strText.IsEmpty())
        return;
    const double dEdited = FieldsOf(nEdited).Shown(nEdited);
    double& dOther = FieldsOf(nOther).Shown(nOther);
    // The other value is replaced only when the sum is off by more than the tolerance. For
    // example, inner 0.3 and outer 0.5 give a sum of 0.8, so outer becomes 0.7.
    if (std::fabs(dEdited + dOther - 1.0) > SUM_TOLERANCE)
        dOther = 1.0 - dEdited;
    // While the text ends in a point, as in "0.", the other fields are not rewritten.
    if (!EndsInPoint(strText))
        RewriteFieldsBut(field);
}

void CEnchaseDlg::OnInner()
{
    BalancePair(IDC_ENCHASE_INNER, IDC_ENCHASE_OUTER);
}

void CEnchaseDlg::OnOuter()
{
    BalancePair(IDC_ENCHASE_OUTER, IDC_ENCHASE_INNER);
}

void CEnchaseDlg::OnCoverInward()
{
    BalancePair(IDC_ENCHASE_COVER_INWARD, IDC_ENCHASE_COVER_OUTWARD);
}

void CEnchaseDlg::OnCoverOutward()
{
    BalancePair(IDC_ENCHASE_COVER_OUTWARD, IDC_ENCHASE_COVER_INWARD);
}
