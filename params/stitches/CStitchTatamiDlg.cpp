#include "CStitchTatamiDlg.h"

#include "CPatterndlg.h"
#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

#include <algorithm>

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchTatamiDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchTatamiDlg, CBasePage)
    ON_BN_CLICKED(IDC_TATAMI_CHISEL, &CStitchTatamiDlg::OnChisel)
    ON_BN_CLICKED(IDC_TATAMI_SQUARE, &CStitchTatamiDlg::OnSquare)
    ON_BN_CLICKED(IDC_TATAMI_TIP, &CStitchTatamiDlg::OnTipShape)
    ON_CBN_SELCHANGE(IDC_TATAMI_OFFSET_TYPE, &CStitchTatamiDlg::OnSelchangeOffsetType)
    ON_BN_CLICKED(IDC_TATAMI_PATTERN, &CStitchTatamiDlg::OnChoosePattern)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const double PER_CENT = 100.0;
const int TIP_RADIOS[] = {IDC_TATAMI_CHISEL, IDC_TATAMI_SQUARE, IDC_TATAMI_TIP};
const int OFFSET_TYPES = 3;
}  // namespace

CStitchTatamiDlg::CStitchTatamiDlg() : CBasePage(IDD_STITCH_TATAMI)
{
    SetPara(DefaultRecord<STITCH_FILL>().tatami);
}

CStitchTatamiDlg::~CStitchTatamiDlg() = default;

// Pattern offsets above 1 were stored as percentages; a stored 1.0 is the whole stitch length.
void CStitchTatamiDlg::SetPara(const STITCH_TATAMI& para)
{
    m_nOffsetType = para.byOffsetType;
    m_spacing.LoadLength(para.dSpacing);
    m_length.LoadLength(para.dLength);
    m_minSpacing.LoadLength(para.dMinSpacing);
    m_nTip = para.byTip;
    m_dCarried40 = para.dCarried40;
    m_offsetA.LoadPlain(para.dOffsetA);
    m_offsetB.LoadPlain(para.dOffsetB);
    m_splitAngle.LoadPlain(para.dSplitAngle);
    m_random.LoadPercent(para.dRandom);
    m_nPatternCount = std::min<int>(para.byPatternCount, PATTERN_SIZE);
    for (int k = 0; k < m_nPatternCount; ++k)
        m_dPattern[k] = para.dPattern[k] > 1.0 ? para.dPattern[k] / PER_CENT : para.dPattern[k];
}

void CStitchTatamiDlg::GetPara(STITCH_TATAMI& para) const
{
    para.byOffsetType = ChoiceByte(m_nOffsetType);
    para.dSpacing = m_spacing.StoreLength();
    para.dLength = m_length.StoreLength();
    para.dMinSpacing = m_minSpacing.StoreLength();
    para.byTip = ChoiceByte(m_nTip);
    para.dCarried40 = m_dCarried40;
    para.dOffsetA = m_offsetA.StorePlain();
    para.dOffsetB = m_offsetB.StorePlain();
    para.dSplitAngle = m_splitAngle.StorePlain();
    para.dRandom = m_random.StorePercent();
    para.byPatternCount = ChoiceByte(m_nPatternCount);
    for (int k = 0; k < m_nPatternCount; ++k)
        para.dPattern[k] = m_dPattern[k];
}

void CStitchTatamiDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TATAMI_OFFSET_TYPE, m_listOffsetType);
    DDX_GeneralEdit(pDX, IDC_TATAMI_SPACING, m_editSpacing, m_spacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TATAMI_LENGTH, m_editLength, m_length.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TATAMI_MIN_SPACING, m_editMinSpacing, m_minSpacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TATAMI_RANDOM, m_editRandom, m_random.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TATAMI_OFFSET_A, m_editOffsetA, m_offsetA.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TATAMI_OFFSET_B, m_editOffsetB, m_offsetB.m_dShown);
    DDX_GeneralEdit(pDX, IDC_TATAMI_SPLIT_ANGLE, m_editSplitAngle, m_splitAngle.m_dShown);
    DDX_Choice(pDX, IDC_TATAMI_OFFSET_TYPE, m_nOffsetType);
}

BOOL CStitchTatamiDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listOffsetType, {IDS_TATAMI_PARAMETER, IDS_TATAMI_SPLIT_LINE, IDS_TATAMI_PATTERN}, m_nOffsetType);
    const UINT BITMAPS[] = {IDB_TIP_CHISEL, IDB_TIP_SQUARE, IDB_TIP_TATAMI};
    CBitmap* pictures[] = {&m_bmpChisel, &m_bmpSquare, &m_bmpTip};
    for (int k = 0; k < 3; ++k)
    {
        pictures[k]->DeleteObject();
        pictures[k]->LoadBitmap(BITMAPS[k]);
        SendDlgItemMessage(TIP_RADIOS[k], BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(*pictures[k])));
    }
    SetUpField(IDC_TATAMI_SPACING, m_editSpacing, CShownValue::LengthRange(TATAMI_SPACING), 0.01, 2, m_spacing);
    SetUpField(IDC_TATAMI_LENGTH, m_editLength, CShownValue::LengthRange(TATAMI_LENGTH), 0.01, 2, m_length);
    SetUpField(IDC_TATAMI_MIN_SPACING, m_editMinSpacing, CShownValue::LengthRange(TATAMI_MIN_SPACING), 0.01, 2, m_minSpacing);
    SetUpField(IDC_TATAMI_RANDOM, m_editRandom, CShownValue::PercentRange(FRACTION), 1.0, 0, m_random);
    SetUpField(IDC_TATAMI_OFFSET_A, m_editOffsetA, FRACTION, 0.01, 2, m_offsetA);
    SetUpField(IDC_TATAMI_OFFSET_B, m_editOffsetB, FRACTION, 0.01, 2, m_offsetB);
    SetUpField(IDC_TATAMI_SPLIT_ANGLE, m_editSplitAngle, TATAMI_SPLIT_ANGLE, 1.0, 0, m_splitAngle);
    UpdateControls();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STITCH_TATAMI));
    return TRUE;
}

void CStitchTatamiDlg::UpdateControls()
{
    if (m_nTip >= 0 && m_nTip < 3)
        CheckRadioButton(TIP_RADIOS[0], TIP_RADIOS[2], TIP_RADIOS[m_nTip]);
    GetDlgItem(IDC_TATAMI_PATTERN)->EnableWindow(m_nOffsetType == 2);
    if (m_nOffsetType < 0 || m_nOffsetType >= OFFSET_TYPES)
        return;
    m_editOffsetA.EnableWindow(m_nOffsetType == 0);
    m_editOffsetB.EnableWindow(m_nOffsetType == 0);
    m_editSplitAngle.EnableWindow(m_nOffsetType == 1);
    m_listOffsetType.SetCurSel(m_nOffsetType);
}

void CStitchTatamiDlg::SetTip(int nTip)
{
    m_nTip = nTip;
    UpdateControls();
}

void CStitchTatamiDlg::OnChisel()
{
    SetTip(0);
}

void CStitchTatamiDlg::OnSquare()
{
    SetTip(1);
}

void CStitchTatamiDlg::OnTipShape()
{
    SetTip(2);
}

void CStitchTatamiDlg::OnSelchangeOffsetType()
{
    UpdateData(TRUE);
    UpdateControls();
}

// The chosen pattern's offsets, percentages in the dialog, become the page's fractions.
void CStitchTatamiDlg::OnChoosePattern()
{
    CPatterndlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    m_nPatternCount = std::min<int>(dialog.m_nCountOut, PATTERN_SIZE);
    for (int k = 0; k < m_nPatternCount; ++k)
        m_dPattern[k] = dialog.m_dOffsetsOut[k] / PER_CENT;
}

void CStitchTatamiDlg::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
