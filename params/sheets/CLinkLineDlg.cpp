/*
 * One kind list, kept in the page's own field controls, and two embedded link pages that share one
 * frame; ShowKind shows one page and hides the other. SetPara and GetPara pass both LINK_LINE_PARA
 * records to their pages, whichever kind is shown.
 */
#include "CLinkLineDlg.h"

#include "Localisation.h"
#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CLinkLineDlg, CBasePage)

BEGIN_MESSAGE_MAP(CLinkLineDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_LINK_KIND, &CLinkLineDlg::OnSelchangeLinkKind)
END_MESSAGE_MAP()

CLinkLineDlg::CLinkLineDlg()
    : CBasePage(IDD_LINK_LINE, &m_fields),
      m_fields({}, {OptionSpec{IDC_LINK_KIND, OptionKind::Choice, [](CComboBox& list) {
                        // The entries are added in the order of KIND_AFTER and KIND_INSIDE.
                        list.AddString(LoadLanguageStringCopy(IDS_LINK_AFTER));
                        list.AddString(LoadLanguageStringCopy(IDS_LINK_INSIDE));
                    }}})
{
    SetPageTitle(IDS_LINK_LINE_TITLE);
}

CLinkLineDlg::~CLinkLineDlg() = default;

void CLinkLineDlg::SetPara(const STITCH_FILL& fill)
{
    m_pageOuter.SetPara(fill.linkAfter);
    m_pageInner.SetPara(fill.linkInside);
}

void CLinkLineDlg::GetPara(STITCH_FILL& fill) const
{
    m_pageOuter.GetPara(fill.linkAfter);
    m_pageInner.GetPara(fill.linkInside);
}

void CLinkLineDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LINK_KIND, m_listKind);
}

BOOL CLinkLineDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // Both pages go into the same frame; ShowKind then hides one, so only the chosen kind is
    // visible.
    EmbedPage(m_pageOuter, IDD_OUTER_LINE, IDC_LINK_FRAME);
    EmbedPage(m_pageInner, IDD_INNER_LINE, IDC_LINK_FRAME);
    ShowKind();
    return TRUE;
}

void CLinkLineDlg::ShowKind()
{
    const bool bAfter = m_fields.State(IDC_LINK_KIND) == KIND_AFTER;
    m_pageOuter.ShowWindow(bAfter ? SW_SHOW : SW_HIDE);
    m_pageInner.ShowWindow(bAfter ? SW_HIDE : SW_SHOW);
}

void CLinkLineDlg::OnSelchangeLinkKind()
{
    // Reads the new entry before State is checked.
    UpdateData(TRUE);
    ShowKind();
}
