#include "CMoveDlg.h"

#include "CommandDialogsIds.h"
#include "Localisation.h"

namespace
{
using Fields = CFieldTable<CMoveDlg>;

std::vector<Fields::Row> Rows()
{
    return {Fields::Member(IDC_MOVE_X, &CMoveDlg::m_dX, FieldUnit::Plain, ANY_VALUE, 0.01, 2),
            Fields::Member(IDC_MOVE_Y, &CMoveDlg::m_dY, FieldUnit::Plain, ANY_VALUE, 0.01, 2)};
}
}  // namespace

CMoveDlg::CMoveDlg(CWnd* pParent) : CBaseDlg(IDD_MOVE, pParent), m_fields(Rows())
{
}

void CMoveDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    m_fields.Exchange(pDX, *this);
}

BOOL CMoveDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_fields.SetUp(*this);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_MOVE));
    return TRUE;
}
