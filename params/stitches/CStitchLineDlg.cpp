/*
 * Edits a fill's line sub-record: two lengths in the field table, plus one carried byte in
 * m_nCarried that SetPara takes from the record and GetPara writes back. The page has no handlers
 * and no dependent controls.
 */
#include "CStitchLineDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<STITCH_LINE>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Member(IDC_LINE_SPACING, &STITCH_LINE::dSpacing, FieldUnit::Length, LINE_SPACING, 0.01, 2),
        Fields::Member(IDC_LINE_EDGE, &STITCH_LINE::dEdgeLength, FieldUnit::Length, LINE_EDGE, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CStitchLineDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchLineDlg, CBasePage)
END_MESSAGE_MAP()

CStitchLineDlg::CStitchLineDlg() : CBasePage(IDD_STITCH_LINE, &m_fields), m_fields(Rows())
{
    // Default line values apply until SetPara is called.
    SetPara(DefaultRecord<STITCH_FILL>().line);
}

CStitchLineDlg::~CStitchLineDlg() = default;

void CStitchLineDlg::SetPara(const STITCH_LINE& para)
{
    m_fields.Load(para);
    m_nCarried = para.byCarried;
}

void CStitchLineDlg::GetPara(STITCH_LINE& para) const
{
    m_fields.Store(para);
    para.byCarried = ChoiceByte(m_nCarried);
}
