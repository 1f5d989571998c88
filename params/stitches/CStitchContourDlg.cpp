/*
 * Edits a fill's contour sub-record through a field table, with one carried byte kept beside it.
 * The chord switch decides whether the chord length and height edits can be used. Both the tip
 * list and the switch save the controls at once, but only the switch's state affects other
 * controls.
 */
#include "CStitchContourDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<STITCH_CONTOUR>;

std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    return {
        Fields::Choice(IDC_CONTOUR_TIP, &STITCH_CONTOUR::byTip, {IDS_TIP_CHISEL, IDS_TIP_SQUARE}),
        Fields::Flag(IDC_CONTOUR_CHORD, &STITCH_CONTOUR::bChord),
        Fields::Member(IDC_CONTOUR_LENGTH, &STITCH_CONTOUR::dLength, LENGTH, CONTOUR_LENGTH, 0.01, 2),
        Fields::Member(IDC_CONTOUR_SPACING, &STITCH_CONTOUR::dSpacing, LENGTH, CONTOUR_SPACING, 0.01, 2),
        Fields::Member(IDC_CONTOUR_OFFSET, &STITCH_CONTOUR::dOffset, FieldUnit::Plain, FRACTION, 0.01, 2),
        Fields::Member(IDC_CONTOUR_RANDOM, &STITCH_CONTOUR::dRandom, FieldUnit::Percent, FRACTION, 1.0, 0),
        Fields::Member(IDC_CONTOUR_CHORD_LENGTH, &STITCH_CONTOUR::dChordLength, LENGTH, CONTOUR_LENGTH, 0.01, 2),
        Fields::Member(IDC_CONTOUR_CHORD_HEIGHT, &STITCH_CONTOUR::dChordHeight, LENGTH, RUN_CHORD_HEIGHT, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CStitchContourDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchContourDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_CONTOUR_TIP, &CStitchContourDlg::OnSaveControls)
    ON_BN_CLICKED(IDC_CONTOUR_CHORD, &CStitchContourDlg::OnSaveControls)
END_MESSAGE_MAP()

CStitchContourDlg::CStitchContourDlg() : CBasePage(IDD_STITCH_CONTOUR, &m_fields), m_fields(Rows())
{
    // Default contour values apply until the host calls SetPara.
    SetPara(DefaultRecord<STITCH_FILL>().contour);
}

CStitchContourDlg::~CStitchContourDlg() = default;

void CStitchContourDlg::SetPara(const STITCH_CONTOUR& para)
{
    m_fields.Load(para);
    m_nCarried = para.byCarried;
}

void CStitchContourDlg::GetPara(STITCH_CONTOUR& para) const
{
    m_fields.Store(para);
    // The carried byte has no control and returns to the record as SetPara left it.
    para.byCarried = ChoiceByte(m_nCarried);
}

BOOL CStitchContourDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CStitchContourDlg::UpdateControls()
{
    // With the chord switch off, the chord length and height are greyed but keep their values in
    // the table.
    const bool bChord = m_fields.State(IDC_CONTOUR_CHORD) != 0;
    m_fields.Edit(IDC_CONTOUR_CHORD_LENGTH).EnableWindow(bChord);
    m_fields.Edit(IDC_CONTOUR_CHORD_HEIGHT).EnableWindow(bChord);
}

void CStitchContourDlg::OnSaveControls()
{
    // Saves first so UpdateControls sees the chord switch as just clicked; for a tip list change
    // the second call alters nothing.
    UpdateData(TRUE);
    UpdateControls();
}
