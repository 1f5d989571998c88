/*
 * Edits a fill's run sub-record through a field table, with one carried byte held beside it and
 * written back unchanged. The back-and-forth list is filled with its counts instead of strings.
 * The interval edit is limited in length. The minimum step and chord height can be edited only
 * while the variable switch is on.
 */
#include "CRepeatRunDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

#include <string>

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CRepeatRunDlg, CBasePage)

BEGIN_MESSAGE_MAP(CRepeatRunDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_RUN_REPEAT_TYPE, &CRepeatRunDlg::OnListChosen)
    ON_CBN_SELCHANGE(IDC_RUN_BACK_FORTH, &CRepeatRunDlg::OnListChosen)
    ON_BN_CLICKED(IDC_RUN_VARIABLE, &CRepeatRunDlg::OnVariable)
END_MESSAGE_MAP()

namespace
{
// Entry n is n passes there and back; 0, the default, sews the line once.
const int BACK_FORTH_MAX = 9;
using Fields = CFieldTable<STITCH_RUN>;

Fields::Row BackForth()
{
    // No string list is given here; the fill function below supplies the entries, so entry n shows
    // and stores n, giving ten entries from 0 to 9.
    Fields::Row row = Fields::Choice(IDC_RUN_BACK_FORTH, &STITCH_RUN::byBackForth);
    row.option.fill = [](CComboBox& list) {
        for (int n = 0; n <= BACK_FORTH_MAX; ++n)
            list.AddString(std::to_wstring(n).c_str());
    };
    return row;
}

std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    return {
        Fields::Flag(IDC_RUN_VARIABLE, &STITCH_RUN::bVariable),
        Fields::Choice(IDC_RUN_REPEAT_TYPE, &STITCH_RUN::byRepeatType, {IDS_RUN_REPEAT, IDS_RUN_SWING}),
        BackForth(),
        Fields::Member(IDC_RUN_SWING, &STITCH_RUN::dSwingWidth, LENGTH, RUN_SWING_WIDTH, 0.01, 2),
        Fields::Member(IDC_RUN_SPACING, &STITCH_RUN::dSpacing, FieldUnit::Percent, FRACTION, 1.0, 0),
        // Three digits at most; left empty it counts as 0, without a message.
        Fields::Member(IDC_RUN_INTERVAL, &STITCH_RUN::byIntervalCount, FieldUnit::Count, RUN_INTERVAL, 1.0, 0)
            .EmptyIsZero(),
        Fields::Member(IDC_RUN_LENGTH, &STITCH_RUN::dLength, LENGTH, RUN_LENGTH, 0.01, 2),
        Fields::Member(IDC_RUN_MIN_STEP, &STITCH_RUN::dMinStep, LENGTH, RUN_LENGTH, 0.01, 2),
        Fields::Member(IDC_RUN_CHORD, &STITCH_RUN::dChordHeight, LENGTH, RUN_CHORD_HEIGHT, 0.01, 2),
    };
}
}  // namespace

CRepeatRunDlg::CRepeatRunDlg() : CBasePage(IDD_STITCH_RUN, &m_fields), m_fields(Rows())
{
    SetPara(DefaultRecord<STITCH_FILL>().run);
}

CRepeatRunDlg::~CRepeatRunDlg() = default;

void CRepeatRunDlg::SetPara(const STITCH_RUN& para)
{
    m_fields.Load(para);
    m_nCarried = para.byCarried;
}

void CRepeatRunDlg::GetPara(STITCH_RUN& para) const
{
    m_fields.Store(para);
    para.byCarried = ChoiceByte(m_nCarried);
}

BOOL CRepeatRunDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // The edit control accepts at most INTERVAL_DIGITS characters, which is three.
    SendDlgItemMessage(IDC_RUN_INTERVAL, EM_LIMITTEXT, INTERVAL_DIGITS);
    // Sets the dependent edits from the loaded switch state once the controls exist.
    UpdateControls();
    return TRUE;
}

void CRepeatRunDlg::UpdateControls()
{
    // Minimum step and chord height only matter for a length that varies along curves, so their
    // edits follow the switch.
    const bool bVariable = m_fields.State(IDC_RUN_VARIABLE) != 0;
    m_fields.Edit(IDC_RUN_MIN_STEP).EnableWindow(bVariable);
    m_fields.Edit(IDC_RUN_CHORD).EnableWindow(bVariable);
}

void CRepeatRunDlg::OnVariable()
{
    // The switch's new state must reach the field table first, or UpdateControls would read the
    // old one.
    UpdateData(TRUE);
    UpdateControls();
}

void CRepeatRunDlg::OnListChosen()
{
    UpdateData(TRUE);
}

