/*
 * Edits a fill's tatami sub-record. The field table holds tip, offset type, spacings and the
 * offset fields, while a carried double and the pattern offsets sit beside it. The offset type
 * picks what can be edited: the parameter type uses offsets A and B, the split-line type uses the
 * split angle, and the pattern type enables the pattern button, whose dialog replaces the pattern
 * offsets. Pattern offsets are kept as fractions, converted from percentages both on loading and
 * on choosing.
 */
#include "CStitchTatamiDlg.h"

#include "CPatterndlg.h"
#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

#include <algorithm>

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchTatamiDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchTatamiDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_TATAMI_OFFSET_TYPE, &CStitchTatamiDlg::OnSelchangeOffsetType)
    ON_BN_CLICKED(IDC_TATAMI_PATTERN, &CStitchTatamiDlg::OnChoosePattern)
END_MESSAGE_MAP()

namespace
{
const double PER_CENT = 100.0;
// The tip radios, in the same order as BITMAPS in OnInitDialog, each getting its picture by index.
const int TIP_RADIOS[] = {IDC_TATAMI_CHISEL, IDC_TATAMI_SQUARE, IDC_TATAMI_TIP};
using Fields = CFieldTable<STITCH_TATAMI>;

std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    return {
        Fields::Radio(IDC_TATAMI_CHISEL, &STITCH_TATAMI::byTip),
        Fields::Choice(IDC_TATAMI_OFFSET_TYPE, &STITCH_TATAMI::byOffsetType,
                       {IDS_TATAMI_PARAMETER, IDS_TATAMI_SPLIT_LINE, IDS_TATAMI_PATTERN}),
        Fields::Member(IDC_TATAMI_SPACING, &STITCH_TATAMI::dSpacing, LENGTH, TATAMI_SPACING, 0.01, 2),
        Fields::Member(IDC_TATAMI_LENGTH, &STITCH_TATAMI::dLength, LENGTH, TATAMI_LENGTH, 0.01, 2),
        Fields::Member(IDC_TATAMI_MIN_SPACING, &STITCH_TATAMI::dMinSpacing, LENGTH, TATAMI_MIN_SPACING, 0.01, 2),
        Fields::Member(IDC_TATAMI_RANDOM, &STITCH_TATAMI::dRandom, FieldUnit::Percent, FRACTION, 1.0, 0),
        Fields::Member(IDC_TATAMI_OFFSET_A, &STITCH_TATAMI::dOffsetA, FieldUnit::Plain, FRACTION, 0.01, 2)
            .Named(LoadLanguageStringCopy(IDS_TATAMI_OFFSET_A_LABEL)),
        Fields::Member(IDC_TATAMI_OFFSET_B, &STITCH_TATAMI::dOffsetB, FieldUnit::Plain, FRACTION, 0.01, 2)
            .Named(LoadLanguageStringCopy(IDS_TATAMI_OFFSET_B_LABEL)),
        Fields::Member(IDC_TATAMI_SPLIT_ANGLE, &STITCH_TATAMI::dSplitAngle, FieldUnit::Angle, TATAMI_SPLIT_ANGLE, 1.0,
                       0),
    };
}
}  // namespace

CStitchTatamiDlg::CStitchTatamiDlg() : CBasePage(IDD_STITCH_TATAMI, &m_fields), m_fields(Rows())
{
    SetPara(DefaultRecord<STITCH_FILL>().tatami);
}

CStitchTatamiDlg::~CStitchTatamiDlg() = default;

// Pattern offsets above 1 were stored as percentages; a stored 1.0 is the whole stitch length.
void CStitchTatamiDlg::SetPara(const STITCH_TATAMI& para)
{
    m_fields.Load(para);
    m_dCarried40 = para.dCarried40;
    // At most PATTERN_SIZE offsets are taken, however many the record claims.
    m_nPatternCount = std::min<int>(para.byPatternCount, PATTERN_SIZE);
    // Example: a stored 50 becomes 0.5, while 0.5 and 1.0 are kept as they are.
    for (int k = 0; k < m_nPatternCount; ++k)
        m_dPattern[k] = para.dPattern[k] > 1.0 ? para.dPattern[k] / PER_CENT : para.dPattern[k];
}

void CStitchTatamiDlg::GetPara(STITCH_TATAMI& para) const
{
    m_fields.Store(para);
    para.dCarried40 = m_dCarried40;
    para.byPatternCount = ChoiceByte(m_nPatternCount);
    // Only the first m_nPatternCount entries are written; the rest of para.dPattern keep whatever
    // the caller passed in.
    for (int k = 0; k < m_nPatternCount; ++k)
        para.dPattern[k] = m_dPattern[k];
}

BOOL CStitchTatamiDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    const UINT BITMAPS[] = {IDB_TIP_CHISEL, IDB_TIP_SQUARE, IDB_TIP_TATAMI};
    CBitmap* pictures[] = {&m_bmpChisel, &m_bmpSquare, &m_bmpTip};
    for (int k = 0; k < 3; ++k)
    {
        // Frees any picture left from an earlier creation of the page before loading again.
        pictures[k]->DeleteObject();
        pictures[k]->LoadBitmap(BITMAPS[k]);
        SendDlgItemMessage(TIP_RADIOS[k], BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(*pictures[k])));
    }
    UpdateControls();
    return TRUE;
}

void CStitchTatamiDlg::UpdateControls()
{
    const int nOffsetType = m_fields.State(IDC_TATAMI_OFFSET_TYPE);
    // The pattern button is on only for entry 2, the pattern type, and this is set even for a type
    // out of range.
    GetDlgItem(IDC_TATAMI_PATTERN)->EnableWindow(nOffsetType == 2);
    // A type the list does not offer leaves the fields as they are.
    if (nOffsetType < 0 || nOffsetType > 2)
        return;
    // The parameter type, entry 0, uses offsets A and B; the split-line type, entry 1, uses the
    // split angle; the pattern type greys all three.
    m_fields.Edit(IDC_TATAMI_OFFSET_A).EnableWindow(nOffsetType == 0);
    m_fields.Edit(IDC_TATAMI_OFFSET_B).EnableWindow(nOffsetType == 0);
    m_fields.Edit(IDC_TATAMI_SPLIT_ANGLE).EnableWindow(nOffsetType == 1);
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
    // On cancel the count and offsets stay as they were.
    if (dialog.DoModal() != IDOK)
        return;
    // The count is capped at PATTERN_SIZE as in SetPara. Every offset is divided by 100, so 25
    // becomes 0.25, without the over-1 test SetPara applies.
    m_nPatternCount = std::min<int>(dialog.m_nCountOut, PATTERN_SIZE);
    for (int k = 0; k < m_nPatternCount; ++k)
        m_dPattern[k] = dialog.m_dOffsetsOut[k] / PER_CENT;
}
