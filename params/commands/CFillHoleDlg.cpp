/*
 * Builds the fill-hole dialog with one unbounded offset field, stepping 0.01 with two decimals. OK
 * first confirms the fields, then checks the offset against the caller's m_allowed.
 */
#include "CFillHoleDlg.h"

#include "CommandDialogsIds.h"

CFillHoleDlg::CFillHoleDlg(CWnd* pParent)
    : CBaseDlg(IDD_FILL_HOLE, pParent, &m_fields),
      m_fields({CFieldTable<CFillHoleDlg>::Member(IDC_FILL_HOLE_OFFSET, &CFillHoleDlg::m_dOffset, FieldUnit::Plain,
                                                  ANY_VALUE, 0.01, 2)},
               this)
{
}

void CFillHoleDlg::OnOK()
{
    if (ConfirmFields() && m_fields.ConfirmWithin(IDC_FILL_HOLE_OFFSET, m_allowed, IDS_FILL_HOLE_BEYOND_AREA))
        CBaseDlg::OnOK();
}
