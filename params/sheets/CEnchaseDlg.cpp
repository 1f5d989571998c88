#include "CEnchaseDlg.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "StitchesIds.h"
#include "UnitScale.h"

#include <cmath>

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEnchaseDlg, CBasePage)

BEGIN_MESSAGE_MAP(CEnchaseDlg, CBasePage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ENCHASE_PRECUT, IDC_ENCHASE_TRIM, &CEnchaseDlg::OnMethod)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ENCHASE_PLACE_STOP, IDC_ENCHASE_PLACE_NONE, &CEnchaseDlg::OnPlaceFrameOut)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ENCHASE_TACK_STOP, IDC_ENCHASE_TACK_NONE, &CEnchaseDlg::OnTackFrameOut)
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

const UINT CEnchaseDlg::FIRST_FIELD = IDC_ENCHASE_PLACE_LENGTH;

namespace
{
const double SUM_TOLERANCE = 1e-9;  // a pair within this of 1 already adds up

// Bounds of a field in millimetres (converted) or plain.
struct FieldSetup
{
    ValueRange range;
    double dStep;
    int nDecimals;
    bool bLength;
};
const FieldSetup LENGTH_25_5 = {ENCHASE_LENGTH, 0.01, 2, true};
const FieldSetup OFFSET_30 = {ENCHASE_OFFSET, 0.01, 2, true};
const FieldSetup SPACING_50 = {ENCHASE_SPACING, 0.01, 2, true};
const FieldSetup COUNT_50 = {ENCHASE_COUNT, 1.0, 0, false};
const FieldSetup TACK_WIDTH = {ENCHASE_WIDTH, 0.01, 2, true};
const FieldSetup RATIO = {FRACTION, 0.01, 2, false};
const FieldSetup COVER_WIDTH = {ENCHASE_COVER_WIDTH, 0.01, 2, true};
const FieldSetup FRAME_OUT = {ENCHASE_FRAME_OUT, 0.01, 2, true};

ValueRange Shown(const FieldSetup& setup)
{
    return setup.bLength ? CShownValue::LengthRange(setup.range) : setup.range;
}

bool EndsInPoint(const CString& strText)
{
    return !strText.IsEmpty() && strText[strText.GetLength() - 1] == L'.';
}
}  // namespace

CEnchaseDlg::CEnchaseDlg(CWnd*) : CBasePage(IDD_ENCHASE)
{
    SetPara(DefaultRecord<DRAW_STATE>().enchase);
}

CEnchaseDlg::~CEnchaseDlg() = default;

void CEnchaseDlg::SetPara(const ENCHASE_PARA& para)
{
    m_nMethod = para.byMethod;
    m_placeLength.LoadLength(para.dPlaceLength);
    m_placeOffset.LoadLength(para.dPlaceOffset);
    m_nPlaceFrameOut = para.byPlaceFrameOut;
    m_nTackDown = para.byTackDown;
    m_runLength.LoadLength(para.dRunLength);
    m_runOffset.LoadLength(para.dRunOffset);
    m_eSpacing.LoadLength(para.dECharSpacing);
    m_eCount.LoadPlain(para.byECharCount);
    m_eWidth.LoadLength(para.dECharWidth);
    m_eInner.LoadPlain(para.dECharInner);
    m_eOuter.LoadPlain(para.dECharOuter);
    m_zSpacing.LoadLength(para.dZigzagSpacing);
    m_zCount.LoadPlain(para.byZigzagCount);
    m_zWidth.LoadLength(para.dZigzagWidth);
    m_zInner.LoadPlain(para.dZigzagInner);
    m_zOuter.LoadPlain(para.dZigzagOuter);
    m_nTackFrameOut = para.byTackFrameOut;
    m_coverWidth.LoadLength(para.dCoverWidth);
    m_coverInward.LoadPlain(para.dCoverInward);
    m_coverOutward.LoadPlain(para.dCoverOutward);
    m_frameX.LoadLength(para.dFrameOutX);
    m_frameY.LoadLength(para.dFrameOutY);
    BindWorkingValues();
}

// The sets take what their fields show as the user left them; the sets of the other stitches stay as loaded
// unless they were shown and edited.
void CEnchaseDlg::GetPara(ENCHASE_PARA& para) const
{
    para.byMethod = ChoiceByte(m_nMethod);
    para.dPlaceLength = m_placeLength.StoreLength();
    para.dPlaceOffset = m_placeOffset.StoreLength();
    para.byPlaceFrameOut = ChoiceByte(m_nPlaceFrameOut);
    para.byTackDown = ChoiceByte(m_nTackDown);
    para.dRunLength = m_runLength.StoreLength();
    para.dRunOffset = m_runOffset.StoreLength();
    para.dECharSpacing = m_eSpacing.StoreLength();
    para.byECharCount = CountByte(m_eCount.StorePlain(), 0, 255);
    para.dECharWidth = m_eWidth.StoreLength();
    para.dECharInner = m_eInner.StorePlain();
    para.dECharOuter = m_eOuter.StorePlain();
    para.dZigzagSpacing = m_zSpacing.StoreLength();
    para.byZigzagCount = CountByte(m_zCount.StorePlain(), 0, 255);
    para.dZigzagWidth = m_zWidth.StoreLength();
    para.dZigzagInner = m_zInner.StorePlain();
    para.dZigzagOuter = m_zOuter.StorePlain();
    para.byTackFrameOut = ChoiceByte(m_nTackFrameOut);
    para.dCoverWidth = m_coverWidth.StoreLength();
    para.dCoverInward = m_coverInward.StorePlain();
    para.dCoverOutward = m_coverOutward.StorePlain();
    para.dFrameOutX = m_frameX.StoreLength();
    para.dFrameOutY = m_frameY.StoreLength();
}

// Running stitch: its length and offset, the zigzag set's width and ratios greyed; E-stitch and zigzag: their
// own sets; none: the zigzag set, greyed.
void CEnchaseDlg::BindWorkingValues()
{
    CShownValue* const run[] = {&m_runLength, &m_runOffset, &m_zWidth, &m_zInner, &m_zOuter};
    CShownValue* const eChar[] = {&m_eSpacing, &m_eCount, &m_eWidth, &m_eInner, &m_eOuter};
    CShownValue* const zigzag[] = {&m_zSpacing, &m_zCount, &m_zWidth, &m_zInner, &m_zOuter};
    CShownValue* const* pSet = m_nTackDown == TACK_RUN ? run : m_nTackDown == TACK_ECHAR ? eChar : zigzag;
    for (int k = 0; k < WORKING_VALUES; ++k)
        m_pWorking[k] = pSet[k];
}

void CEnchaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENCHASE_TACK_STITCH, m_listTackDown);
    CShownValue* const values[FIELDS] = {&m_placeLength, &m_placeOffset, m_pWorking[0], m_pWorking[1],
                                         m_pWorking[2],  m_pWorking[3],  m_pWorking[4], &m_coverWidth,
                                         &m_coverInward, &m_coverOutward, &m_frameX,    &m_frameY};
    for (int k = 0; k < FIELDS; ++k)
        DDX_GeneralEdit(pDX, FIRST_FIELD + k, m_edit[k], values[k]->m_dShown);
    DDX_RadioChoice(pDX, IDC_ENCHASE_PRECUT, m_nMethod);
    DDX_RadioChoice(pDX, IDC_ENCHASE_PLACE_STOP, m_nPlaceFrameOut);
}

BOOL CEnchaseDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listTackDown, {IDS_ENCHASE_NONE, IDS_STITCH_RUN, IDS_STITCH_E, IDS_STITCH_ZIGZAG}, -1);
    struct Setup
    {
        UINT nID;
        const FieldSetup* pSetup;  // null: set by the tack-down stitch
        CShownValue* pValue;
    } setups[] = {{IDC_ENCHASE_PLACE_LENGTH, &LENGTH_25_5, &m_placeLength},
                  {IDC_ENCHASE_PLACE_OFFSET, &OFFSET_30, &m_placeOffset},
                  {IDC_ENCHASE_VALUE1, nullptr, m_pWorking[0]},
                  {IDC_ENCHASE_VALUE2, nullptr, m_pWorking[1]},
                  {IDC_ENCHASE_WIDTH, &TACK_WIDTH, m_pWorking[2]},
                  {IDC_ENCHASE_INNER, &RATIO, m_pWorking[3]},
                  {IDC_ENCHASE_OUTER, &RATIO, m_pWorking[4]},
                  {IDC_ENCHASE_COVER_WIDTH, &COVER_WIDTH, &m_coverWidth},
                  {IDC_ENCHASE_COVER_INWARD, &RATIO, &m_coverInward},
                  {IDC_ENCHASE_COVER_OUTWARD, &RATIO, &m_coverOutward},
                  {IDC_ENCHASE_FRAME_X, &FRAME_OUT, &m_frameX},
                  {IDC_ENCHASE_FRAME_Y, &FRAME_OUT, &m_frameY}};
    const FieldSetup& first = m_nTackDown == TACK_RUN ? LENGTH_25_5 : SPACING_50;
    const FieldSetup& second = m_nTackDown == TACK_RUN ? OFFSET_30 : COUNT_50;
    for (Setup& setup : setups)
    {
        const FieldSetup& field = setup.pSetup != nullptr        ? *setup.pSetup
                                  : setup.nID == IDC_ENCHASE_VALUE1 ? first
                                                                    : second;
        SetUpField(setup.nID, Field(setup.nID), Shown(field), field.dStep, field.nDecimals, *setup.pValue);
    }
    ShowTackDownFrameOut();
    ShowTackDownType();
    m_listTackDown.SetCurSel(m_nTackDown);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_ENCHASE));
    return TRUE;
}

void CEnchaseDlg::ShowTackDownType()
{
    struct Look
    {
        UINT nLabel1;
        UINT nLabel2;
        const FieldSetup* pFirst;
        const FieldSetup* pSecond;
        bool bSetEnabled;  // width and ratios
    };
    const Look looks[] = {{IDS_ENCHASE_SPACING, IDS_ENCHASE_COUNT, nullptr, nullptr, false},
                          {IDS_ENCHASE_LENGTH, IDS_ENCHASE_OFFSET, &LENGTH_25_5, &OFFSET_30, false},
                          {IDS_ENCHASE_SPACING, IDS_ENCHASE_RUNS, &SPACING_50, &COUNT_50, true},
                          {IDS_ENCHASE_SPACING, IDS_ENCHASE_COUNT, &SPACING_50, &COUNT_50, true}};
    if (m_nTackDown < TACK_NONE || m_nTackDown > TACK_ZIGZAG)
        m_nTackDown = TACK_NONE;
    const Look& look = looks[m_nTackDown];
    BindWorkingValues();
    SetDlgItemText(IDC_ENCHASE_LABEL1, LoadLanguageStringCopy(look.nLabel1));
    SetDlgItemText(IDC_ENCHASE_LABEL2, LoadLanguageStringCopy(look.nLabel2));
    const FieldSetup* pSetups[] = {look.pFirst, look.pSecond};
    for (int k = 0; k < 2; ++k)
    {
        if (pSetups[k] == nullptr)
            continue;
        CGeneralEdit& field = Field(IDC_ENCHASE_VALUE1 + k);
        const ValueRange shown = Shown(*pSetups[k]);
        field.SetMin(shown.dMin);
        field.SetMax(shown.dMax);
        field.SetStep(pSetups[k]->dStep);
        field.SetDecimals(pSetups[k]->nDecimals);
    }
    // Every field shows the value it edits from now on, greyed or not, so that a save never mixes two sets; the
    // shown ratio pair is then made to add up.
    UpdateData(FALSE);
    for (int k = 0; k < WORKING_VALUES; ++k)
    {
        CGeneralEdit& field = Field(IDC_ENCHASE_VALUE1 + k);
        m_pWorking[k]->ShownAs(field.GetShownValue());
        field.EnableWindow(m_nTackDown != TACK_NONE && (k < 2 || look.bSetEnabled));
    }
    OnInner();
}

void CEnchaseDlg::ShowTackDownFrameOut()
{
    if (m_nTackFrameOut < 0 || m_nTackFrameOut > 2)
    {
        m_nTackFrameOut = 1;
        UpdateData(TRUE);
    }
    CheckRadioButton(IDC_ENCHASE_TACK_STOP, IDC_ENCHASE_TACK_NONE, IDC_ENCHASE_TACK_STOP + m_nTackFrameOut);
}

// The fields of the stitch being left keep their values in its set.
void CEnchaseDlg::OnSelchangeTackDownStitch()
{
    UpdateData(TRUE);
    m_nTackDown = m_listTackDown.GetCurSel();
    ShowTackDownType();
}

void CEnchaseDlg::OnMethod(UINT nID)
{
    m_nMethod = static_cast<int>(nID - IDC_ENCHASE_PRECUT);
    UpdateData(TRUE);
}

void CEnchaseDlg::OnPlaceFrameOut(UINT nID)
{
    m_nPlaceFrameOut = static_cast<int>(nID - IDC_ENCHASE_PLACE_STOP);
    UpdateData(TRUE);
}

void CEnchaseDlg::OnTackFrameOut(UINT nID)
{
    m_nTackFrameOut = static_cast<int>(nID - IDC_ENCHASE_TACK_STOP);
    ShowTackDownFrameOut();
    UpdateData(TRUE);
}

void CEnchaseDlg::OnEdit()
{
    UpdateData(TRUE);
}

void CEnchaseDlg::BalancePair(UINT nEdited, CShownValue& edited, CShownValue& other)
{
    UpdateData(TRUE);
    CString strText;
    Field(nEdited).GetWindowText(strText);
    if (strText.IsEmpty())
        return;
    if (std::fabs(edited.m_dShown + other.m_dShown - 1.0) > SUM_TOLERANCE)
        other.m_dShown = 1.0 - edited.m_dShown;
    if (!EndsInPoint(strText))
        RewriteFieldsBut(Field(nEdited));
}

void CEnchaseDlg::OnInner()
{
    BalancePair(IDC_ENCHASE_INNER, *m_pWorking[3], *m_pWorking[4]);
}

void CEnchaseDlg::OnOuter()
{
    BalancePair(IDC_ENCHASE_OUTER, *m_pWorking[4], *m_pWorking[3]);
}

void CEnchaseDlg::OnCoverInward()
{
    BalancePair(IDC_ENCHASE_COVER_INWARD, m_coverInward, m_coverOutward);
}

void CEnchaseDlg::OnCoverOutward()
{
    BalancePair(IDC_ENCHASE_COVER_OUTWARD, m_coverOutward, m_coverInward);
}
