/*
 * Lets the user choose which of the fifteen bars show. The check states are copied from the
 * g_GlobePara flags when the dialog is made, and each index is exchanged with its box through
 * kCheckBoxes. OK copies them back only after the exchange succeeds.
 */
#include "CToolDlg.h"

#include "AppIds.h"
#include "Localisation.h"

namespace
{
// The check box of each flag, in the flags' order: 131, 139, 144, 134, 141, 142, 136, 143, 135, 140, 132,
// 133, status bar, 138, 137.
const int kCheckBoxes[GLOBE_PARA::TOOLBARS] = {
    IDC_TOOLBAR_STANDARD,  IDC_TOOLBAR_STITCHEDIT, IDC_TOOLBAR_COLOR,     IDC_TOOLBAR_ZOOM,
    IDC_TOOLBAR_INPUT,     IDC_TOOLBAR_SHAPETOOLS, IDC_TOOLBAR_ALIGN,     IDC_TOOLBAR_STEPPING,
    IDC_TOOLBAR_MULTICOPY, IDC_TOOLBAR_SHAPING,    IDC_TOOLBAR_STITCHTYPE, IDC_TOOLBAR_EFFECT,
    IDC_TOOLBAR_STATUSBAR, IDC_TOOLBAR_SLOWSHOW,   IDC_TOOLBAR_DISPLAY};
}  // namespace

CToolDlg::CToolDlg(CWnd* pParent) : CDialog(IDD_TOOLBARS, pParent)
{
    // Loaded in the constructor, so a caller can change m_bShow before DoModal.
    LoadFlags();
}

void CToolDlg::LoadFlags()
{
    for (int i = 0; i < GLOBE_PARA::TOOLBARS; ++i)
        m_bShow[i] = g_GlobePara.nToolbar[i] != 0;
}

void CToolDlg::StoreFlags() const
{
    for (int i = 0; i < GLOBE_PARA::TOOLBARS; ++i)
        g_GlobePara.nToolbar[i] = m_bShow[i] ? 1 : 0;
}

void CToolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < GLOBE_PARA::TOOLBARS; ++i)
        DDX_Check(pDX, kCheckBoxes[i], m_bShow[i]);
}

BOOL CToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCE(IDD_TOOLBARS));
    return TRUE;
}

void CToolDlg::OnOK()
{
    // A failed exchange keeps the dialog open and leaves the flags untouched.
    if (!UpdateData(TRUE))
        return;
    StoreFlags();
    CDialog::OnOK();
}
