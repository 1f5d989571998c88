/*
 * Binds the mirror mode's radio group, anchored on the arbitrary-axis button, to m_nMode and the
 * copy check box to m_bCopy.
 */
#include "CReflectDlg.h"

#include "CommandDialogsIds.h"

namespace
{
using Fields = CFieldTable<CReflectDlg>;
}  // namespace

CReflectDlg::CReflectDlg(CWnd* pParent)
    : CBaseDlg(IDD_REFLECT, pParent, &m_fields),
      m_fields({Fields::Radio(IDC_REFLECT_ARBITRARY, &CReflectDlg::m_nMode),
                Fields::Flag(IDC_REFLECT_COPY, &CReflectDlg::m_bCopy)},
               this)
{
}
