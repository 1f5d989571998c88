/*
 * Edits a fill's grid sub-record entirely through the field table: a radio group for the rule, the
 * second-layer switch, and spacing, length and angle. The angle edit is usable only while the
 * second layer is on, and no value is carried beside the table.
 */
#include "CStitchGridDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchGridDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchGridDlg, CBasePage)
    ON_BN_CLICKED(IDC_GRID_SECOND, &CStitchGridDlg::OnSecondLayer)
END_MESSAGE_MAP()

namespace
{
using Fields = CFieldTable<STITCH_GRID>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Radio(IDC_GRID_FREE, &STITCH_GRID::byRule),
        Fields::Flag(IDC_GRID_SECOND, &STITCH_GRID::bSecondLayer),
        Fields::Member(IDC_GRID_SPACING, &STITCH_GRID::dSpacing, FieldUnit::Length, GRID_SPACING, 0.01, 2),
        Fields::Member(IDC_GRID_LENGTH, &STITCH_GRID::dLength, FieldUnit::Length, GRID_LENGTH, 0.01, 2),
        Fields::Member(IDC_GRID_ANGLE, &STITCH_GRID::dAngle, FieldUnit::Angle, GRID_ANGLE, 1.0, 0),
    };
}
}  // namespace

CStitchGridDlg::CStitchGridDlg() : CBasePage(IDD_STITCH_GRID, &m_fields), m_fields(Rows())
{
    SetPara(DefaultRecord<STITCH_FILL>().grid);
}

CStitchGridDlg::~CStitchGridDlg() = default;

void CStitchGridDlg::SetPara(const STITCH_GRID& para)
{
    m_fields.Load(para);
}

void CStitchGridDlg::GetPara(STITCH_GRID& para) const
{
    m_fields.Store(para);
}

BOOL CStitchGridDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CStitchGridDlg::UpdateControls()
{
    // The angle only describes the second layer, so it is greyed without it.
    m_fields.Edit(IDC_GRID_ANGLE).EnableWindow(m_fields.State(IDC_GRID_SECOND) != 0);
}

void CStitchGridDlg::OnSecondLayer()
{
    // The switch state must reach the table before UpdateControls reads it.
    UpdateData(TRUE);
    UpdateControls();
}
