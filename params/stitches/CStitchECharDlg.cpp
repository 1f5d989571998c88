/*
 * Edits a fill's E-stitch sub-record. The spacing is a length field, and the run count is a byte
 * reached through a getter and setter. Two carried values are round-tripped in members.
 */
#include "CStitchECharDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<STITCH_ECHAR>;

// The run count keeps any byte it was loaded with.
std::vector<Fields::Row> Rows()
{
    auto getCount = [](const STITCH_ECHAR& para) { return static_cast<double>(para.byRunCount); };
    // The edit's value is narrowed by CountByte to the range 0 to 255 before it lands in the byte.
    auto setCount = [](STITCH_ECHAR& para, double dCount) { para.byRunCount = CountByte(dCount, 0, 255); };
    return {
        Fields::Member(IDC_ECHAR_SPACING, &STITCH_ECHAR::dSpacing, FieldUnit::Length, ECHAR_SPACING, 0.01, 2),
        Fields::Value(IDC_ECHAR_COUNT, getCount, setCount, FieldUnit::Count, ECHAR_RUN_COUNT, 1.0, 0),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CStitchECharDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchECharDlg, CBasePage)
END_MESSAGE_MAP()

CStitchECharDlg::CStitchECharDlg() : CBasePage(IDD_STITCH_ECHAR, &m_fields), m_fields(Rows())
{
    SetPara(DefaultRecord<STITCH_FILL>().eChar);
}

CStitchECharDlg::~CStitchECharDlg() = default;

void CStitchECharDlg::SetPara(const STITCH_ECHAR& para)
{
    m_fields.Load(para);
    m_nCarried = para.byCarried;
    m_nCarried17 = para.bCarried17;
}

void CStitchECharDlg::GetPara(STITCH_ECHAR& para) const
{
    m_fields.Store(para);
    para.byCarried = ChoiceByte(m_nCarried);
    // bCarried17 goes back through ChoiceByte like the other carried byte.
    para.bCarried17 = ChoiceByte(m_nCarried17);
}

BOOL CStitchECharDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // Pushes the table's values into the controls once more after the base initialisation.
    UpdateData(FALSE);
    return TRUE;
}
