/*
 * Binds the angle field and one two-button direction group, translating between the group's button
 * index and the two members the callers keep.
 */
#include "CRotateDlg.h"

#include "CommandDialogsIds.h"

namespace
{
using Fields = CFieldTable<CRotateDlg>;
enum { CLOCKWISE, COUNTER_CLOCKWISE };

Fields::Row Direction()
{
    // The read maps m_nClockwise 0 to the first button and any other value to the second; the
    // write sets the chosen member to 0 and the other to -1.
    return Fields::Option(
        OptionKind::Radio, IDC_ROTATE_CLOCKWISE,
        [](const CRotateDlg& dlg) { return dlg.m_nClockwise == 0 ? CLOCKWISE : COUNTER_CLOCKWISE; },
        [](CRotateDlg& dlg, double dButton) {
            const bool bClockwise = dButton == CLOCKWISE;
            dlg.m_nClockwise = bClockwise ? 0 : -1;
            dlg.m_nCounterClockwise = bClockwise ? -1 : 0;
        });
}
}  // namespace

CRotateDlg::CRotateDlg(CWnd* pParent)
    : CBaseDlg(IDD_ROTATE, pParent, &m_fields),
      m_fields({Fields::Member(IDC_ROTATE_ANGLE, &CRotateDlg::m_dAngle, FieldUnit::Angle, ANY_VALUE, 1.0, 2),
                Direction()},
               this)
{
}
