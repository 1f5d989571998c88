/*
 * Edits a CENTER_PARA record through one field table. Each row ties an edit control to a double
 * member with its unit, its bound from RecordBounds, a 0.01 step and two decimals. SetPara and
 * GetPara copy between the table and a record, and the constructor loads the DRAW_STATE default.
 */
#include "CCenterPage.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "SheetsIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<CENTER_PARA>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Member(IDC_CENTER_WIDTH, &CENTER_PARA::dWidth, FieldUnit::Length, CENTER_WIDTH, 0.01, 2),
        Fields::Member(IDC_CENTER_OFFSET, &CENTER_PARA::dOffsetRatio, FieldUnit::Plain, FRACTION, 0.01, 2),
        Fields::Member(IDC_CENTER_CORNER, &CENTER_PARA::dCornerFactor, FieldUnit::Plain, FRACTION, 0.01, 2),
        Fields::Member(IDC_CENTER_TIP, &CENTER_PARA::dTipAngle, FieldUnit::Angle, CENTER_TIP_ANGLE, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CCenterPage, CBasePage)

BEGIN_MESSAGE_MAP(CCenterPage, CBasePage)
    ON_EN_CHANGE(IDC_CENTER_WIDTH, &CCenterPage::OnEdit)
    ON_EN_CHANGE(IDC_CENTER_OFFSET, &CCenterPage::OnEdit)
    ON_EN_CHANGE(IDC_CENTER_CORNER, &CCenterPage::OnEdit)
    ON_EN_CHANGE(IDC_CENTER_TIP, &CCenterPage::OnEdit)
END_MESSAGE_MAP()

CCenterPage::CCenterPage(CWnd*) : CBasePage(IDD_CENTER, &m_fields), m_fields(Rows())
{
    // The page starts out showing the default centre settings until SetPara is given a real
    // record.
    SetPara(DefaultRecord<DRAW_STATE>().center);
}

CCenterPage::~CCenterPage() = default;

void CCenterPage::SetPara(const CENTER_PARA& para)
{
    m_fields.Load(para);
}

void CCenterPage::GetPara(CENTER_PARA& para) const
{
    m_fields.Store(para);
}

void CCenterPage::OnEdit()
{
    // Every change in any of the four edits reads all the fields back, so GetPara returns what the
    // edits show at that moment.
    UpdateData(TRUE);
}
