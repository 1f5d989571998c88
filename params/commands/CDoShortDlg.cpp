#include "CDoShortDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

namespace
{
const ValueRange MINIMUM = {0.3, 3.3};  // millimetres

// The member is in the display unit already.
CFieldTable<CDoShortDlg>::Row MinimumRow()
{
    return CFieldTable<CDoShortDlg>::Member(IDC_SHORT_MINIMUM, &CDoShortDlg::m_dMinLength, FieldUnit::Plain, MINIMUM,
                                            0.01, 2)
        .ShownWithin([] { return CShownValue::LengthRange(MINIMUM); });
}
}  // namespace

CDoShortDlg::CDoShortDlg(CWnd* pParent) : CBaseDlg(IDD_SHORT_STITCHES, pParent), m_fields({MinimumRow()})
{
}

void CDoShortDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SHORT_REMOVE, m_bRemove);
    m_fields.Exchange(pDX, *this);
}

BOOL CDoShortDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_fields.SetUp(*this);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_SHORT_STITCHES));
    return TRUE;
}
