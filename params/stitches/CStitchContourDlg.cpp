#include "CStitchContourDlg.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchContourDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchContourDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_CONTOUR_TIP, &CStitchContourDlg::OnSaveControls)
    ON_BN_CLICKED(IDC_CONTOUR_CHORD, &CStitchContourDlg::OnSaveControls)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStitchContourDlg::CStitchContourDlg() : CBasePage(IDD_STITCH_CONTOUR)
{
    SetPara(DefaultRecord<STITCH_FILL>().contour);
}

CStitchContourDlg::~CStitchContourDlg() = default;

void CStitchContourDlg::SetPara(const STITCH_CONTOUR& para)
{
    m_nCarried = para.byCarried;
    m_spacing.LoadLength(para.dSpacing);
    m_length.LoadLength(para.dLength);
    m_offset.LoadPlain(para.dOffset);
    m_random.LoadPercent(para.dRandom);
    m_nTip = para.byTip;
    m_bChord = para.bChord;
    m_chordLength.LoadLength(para.dChordLength);
    m_chordHeight.LoadLength(para.dChordHeight);
}

void CStitchContourDlg::GetPara(STITCH_CONTOUR& para) const
{
    para.byCarried = ChoiceByte(m_nCarried);
    para.dSpacing = m_spacing.StoreLength();
    para.dLength = m_length.StoreLength();
    para.dOffset = m_offset.StorePlain();
    para.dRandom = m_random.StorePercent();
    para.byTip = ChoiceByte(m_nTip);
    para.bChord = FlagByte(m_bChord);
    para.dChordLength = m_chordLength.StoreLength();
    para.dChordHeight = m_chordHeight.StoreLength();
}

void CStitchContourDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTOUR_TIP, m_listTip);
    DDX_GeneralEdit(pDX, IDC_CONTOUR_LENGTH, m_editLength, m_length.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONTOUR_SPACING, m_editSpacing, m_spacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONTOUR_OFFSET, m_editOffset, m_offset.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONTOUR_RANDOM, m_editRandom, m_random.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONTOUR_CHORD_LENGTH, m_editChordLength, m_chordLength.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONTOUR_CHORD_HEIGHT, m_editChordHeight, m_chordHeight.m_dShown);
    DDX_Choice(pDX, IDC_CONTOUR_TIP, m_nTip);
    DDX_Check(pDX, IDC_CONTOUR_CHORD, m_bChord);
}

BOOL CStitchContourDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listTip, {IDS_TIP_CHISEL, IDS_TIP_SQUARE}, m_nTip);
    SetUpField(IDC_CONTOUR_LENGTH, m_editLength, CShownValue::LengthRange(CONTOUR_LENGTH), 0.01, 2, m_length);
    SetUpField(IDC_CONTOUR_SPACING, m_editSpacing, CShownValue::LengthRange(CONTOUR_SPACING), 0.01, 2, m_spacing);
    SetUpField(IDC_CONTOUR_OFFSET, m_editOffset, FRACTION, 0.01, 2, m_offset);
    SetUpField(IDC_CONTOUR_RANDOM, m_editRandom, CShownValue::PercentRange(FRACTION), 1.0, 0, m_random);
    SetUpField(IDC_CONTOUR_CHORD_LENGTH, m_editChordLength, CShownValue::LengthRange(CONTOUR_LENGTH), 0.01, 2, m_chordLength);
    SetUpField(IDC_CONTOUR_CHORD_HEIGHT, m_editChordHeight, CShownValue::LengthRange(RUN_CHORD_HEIGHT), 0.01, 2, m_chordHeight);
    UpdateControls();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STITCH_CONTOUR));
    return TRUE;
}

void CStitchContourDlg::UpdateControls()
{
    m_editChordLength.EnableWindow(m_bChord != 0);
    m_editChordHeight.EnableWindow(m_bChord != 0);
}

void CStitchContourDlg::OnSaveControls()
{
    UpdateData(TRUE);
    UpdateControls();
}

void CStitchContourDlg::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
