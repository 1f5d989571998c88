/*
 * Builds the short-stitch dialog from a checkbox row bound to m_bRemove and a minimum-length row
 * limited to 0.3-3.3, stepping 0.01 with two decimals.
 */
#include "CDoShortDlg.h"

#include "CommandDialogsIds.h"

namespace
{
const ValueRange MINIMUM = {0.3, 3.3};  // millimetres

// The member is in the display unit already.
CFieldTable<CDoShortDlg>::Row MinimumRow()
{
    // The range shown to the user comes from CShownValue::LengthRange of the millimetre limits.
    return CFieldTable<CDoShortDlg>::Member(IDC_SHORT_MINIMUM, &CDoShortDlg::m_dMinLength, FieldUnit::Plain, MINIMUM,
                                            0.01, 2)
        .ShownWithin([] { return CShownValue::LengthRange(MINIMUM); });
}
}  // namespace

CDoShortDlg::CDoShortDlg(CWnd* pParent)
    : CBaseDlg(IDD_SHORT_STITCHES, pParent, &m_fields),
      m_fields({CFieldTable<CDoShortDlg>::Flag(IDC_SHORT_REMOVE, &CDoShortDlg::m_bRemove), MinimumRow()}, this)
{
}
