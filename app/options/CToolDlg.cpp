/*
 * Backs the toolbar dialog with a field table that has one check-box row per entry of
 * g_GlobePara.nToolbar. The constructor loads the flags into the check states. OnOK writes the
 * states back only after the dialog's data exchange succeeds, so Cancel, or a refused OK, leaves
 * g_GlobePara unchanged.
 */
#include "CToolDlg.h"

#include "OptionsIds.h"

namespace
{
// The check box of each flag, in the flags' order: 131, 139, 144, 134, 141, 142, 136, 143, 135, 140, 132,
// 133, status bar, 138, 137.
const int kCheckBoxes[GLOBE_PARA::TOOLBARS] = {
    IDC_TOOLBAR_STANDARD,  IDC_TOOLBAR_STITCHEDIT, IDC_TOOLBAR_COLOR,     IDC_TOOLBAR_ZOOM,
    IDC_TOOLBAR_INPUT,     IDC_TOOLBAR_SHAPETOOLS, IDC_TOOLBAR_ALIGN,     IDC_TOOLBAR_STEPPING,
    IDC_TOOLBAR_MULTICOPY, IDC_TOOLBAR_SHAPING,    IDC_TOOLBAR_STITCHTYPE, IDC_TOOLBAR_EFFECT,
    IDC_TOOLBAR_STATUSBAR, IDC_TOOLBAR_SLOWSHOW,   IDC_TOOLBAR_DISPLAY};

using Fields = CFieldTable<GLOBE_PARA>;

std::vector<Fields::Row> Rows()
{
    std::vector<Fields::Row> rows;
    // Each row reads a flag as 1.0 or 0.0 and writes any nonzero tick back as 1, so a stored flag
    // of 2 shows ticked and is saved as 1.
    for (int i = 0; i < GLOBE_PARA::TOOLBARS; ++i)
        rows.push_back(Fields::Option(
            OptionKind::Flag, kCheckBoxes[i], [i](const GLOBE_PARA& para) { return para.nToolbar[i] != 0 ? 1.0 : 0.0; },
            [i](GLOBE_PARA& para, double dShown) { para.nToolbar[i] = dShown != 0.0 ? 1 : 0; }));
    return rows;
}
}  // namespace

CToolDlg::CToolDlg(CWnd* pParent) : CBaseDlg(IDD_TOOLBARS, pParent, &m_fields), m_fields(Rows())
{
    LoadFlags();
}

void CToolDlg::LoadFlags()
{
    m_fields.Load(g_GlobePara);
}

void CToolDlg::StoreFlags() const
{
    m_fields.Store(g_GlobePara);
}

int& CToolDlg::Shown(int nFlag)
{
    // nFlag indexes kCheckBoxes, so it must lie between 0 and TOOLBARS-1.
    return m_fields.State(kCheckBoxes[nFlag]);
}

void CToolDlg::OnOK()
{
    // If the data exchange fails, the dialog stays open and the flags are not written.
    if (!UpdateData(TRUE))
        return;
    StoreFlags();
    CBaseDlg::OnOK();
}
