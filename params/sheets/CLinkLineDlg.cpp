#include "CLinkLineDlg.h"

#include "Localisation.h"
#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CLinkLineDlg, CBasePage)

BEGIN_MESSAGE_MAP(CLinkLineDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_LINK_KIND, &CLinkLineDlg::OnSelchangeLinkKind)
END_MESSAGE_MAP()

CLinkLineDlg::CLinkLineDlg() : CBasePage(IDD_LINK_LINE)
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
    DDX_CBIndex(pDX, IDC_LINK_KIND, m_nShownKind);
}

BOOL CLinkLineDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listKind, {IDS_LINK_AFTER, IDS_LINK_INSIDE}, m_nShownKind);
    EmbedPage(m_pageOuter, IDD_OUTER_LINE, IDC_LINK_FRAME);
    EmbedPage(m_pageInner, IDD_INNER_LINE, IDC_LINK_FRAME);
    ShowKind();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_LINK_LINE));
    return TRUE;
}

void CLinkLineDlg::ShowKind()
{
    m_pageOuter.ShowWindow(m_nShownKind == KIND_AFTER ? SW_SHOW : SW_HIDE);
    m_pageInner.ShowWindow(m_nShownKind == KIND_AFTER ? SW_HIDE : SW_SHOW);
}

void CLinkLineDlg::OnSelchangeLinkKind()
{
    UpdateData(TRUE);
    ShowKind();
}
