/*
 * Backs the towel page: a field table binds the spacing, the loop length and the run length to
 * STITCH_TOWEL. byCarried has no control on the page, so it is kept in m_nCarried and written
 * back, and a record passed through the page keeps it. The constructor loads the default fill
 * record's towel, so a page that is never given a record stores defaults.
 */
#include "CStitchTowelDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<STITCH_TOWEL>;

std::vector<Fields::Row> Rows()
{
    const FieldUnit LENGTH = FieldUnit::Length;
    return {
        Fields::Member(IDC_TOWEL_SPACING, &STITCH_TOWEL::dSpacing, LENGTH, TOWEL_SPACING, 0.01, 2),
        Fields::Member(IDC_TOWEL_LENGTH, &STITCH_TOWEL::dLength, LENGTH, TOWEL_LENGTH, 0.01, 2),
        Fields::Member(IDC_TOWEL_RUN, &STITCH_TOWEL::dRunLength, LENGTH, TOWEL_SPACING, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CStitchTowelDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchTowelDlg, CBasePage)
END_MESSAGE_MAP()

CStitchTowelDlg::CStitchTowelDlg() : CBasePage(IDD_STITCH_TOWEL, &m_fields), m_fields(Rows())
{
    SetPara(DefaultRecord<STITCH_FILL>().towel);
}

CStitchTowelDlg::~CStitchTowelDlg() = default;

void CStitchTowelDlg::SetPara(const STITCH_TOWEL& para)
{
    m_fields.Load(para);
    // byCarried has no control, so it waits here until GetPara writes it back.
    m_nCarried = para.byCarried;
}

void CStitchTowelDlg::GetPara(STITCH_TOWEL& para) const
{
    m_fields.Store(para);
    para.byCarried = ChoiceByte(m_nCarried);
}
