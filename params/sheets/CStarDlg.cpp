/*
 * Holds a star's row spacing as one length field in a field table. SetPara loads it, OnEdit keeps
 * the table current while the user types, and GetPara reads it back.
 */
#include "CStarDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "SheetsIds.h"

using namespace RecordBounds;


IMPLEMENT_DYNAMIC(CStarDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStarDlg, CBasePage)
    ON_EN_CHANGE(IDC_STAR_SPACING, &CStarDlg::OnEdit)
END_MESSAGE_MAP()

CStarDlg::CStarDlg(CWnd*)
    : CBasePage(IDD_STAR, &m_fields),
      m_fields({CFieldTable<Spacing>::Member(IDC_STAR_SPACING, &Spacing::dSpacing, FieldUnit::Length, STAR_SPACING,
                                             0.01, 2)})
{
    // Loads the default spacing, so a page that is never shown hands back the default.
    SetPara(DefaultRecord<DRAW_STATE>().dStarSpacing);
}

CStarDlg::~CStarDlg() = default;

void CStarDlg::SetPara(const double& dSpacing)
{
    m_fields.Load(Spacing{dSpacing});
}

void CStarDlg::GetPara(double& dSpacing) const
{
    // The caller's value is the seed, so it is what comes back if Store writes nothing into the
    // copy.
    Spacing stored{dSpacing};
    m_fields.Store(stored);
    dSpacing = stored.dSpacing;
}

void CStarDlg::OnEdit()
{
    // Pulls the edit's text into the table on every change, so GetPara sees it without waiting for
    // OK.
    UpdateData(TRUE);
}
