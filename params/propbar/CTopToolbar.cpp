#include "CTopToolbar.h"

#include "PropBarIds.h"

IMPLEMENT_DYNAMIC(CTopToolbar, CDialogBar)

namespace
{
// The lists in creation order: the six in id order, then the one below them.
const UINT kListIds[CTopToolbar::LIST_COUNT] = {IDC_PROPBAR_LIST_FIRST,     IDC_PROPBAR_LIST_FIRST + 1,
                                                IDC_PROPBAR_LIST_FIRST + 2, IDC_PROPBAR_LIST_FIRST + 3,
                                                IDC_PROPBAR_LIST_FIRST + 4, IDC_PROPBAR_LIST_LAST,
                                                IDC_PROPBAR_LIST_OTHER};
const int kButtonRightGap = 10;
const int kButtonTop = 4;
}  // namespace

CTopToolbar::CTopToolbar() : m_nPage(0), m_nItem(1), m_nSubItem(0), m_nUpdateCount(0)
{
}

CTopToolbar::~CTopToolbar() = default;

BOOL CTopToolbar::CreateBar(CWnd* pParent)
{
    if (!Create(pParent, IDD_PROPERTY_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_SIZE_FIXED,
                IDD_PROPERTY_BAR))
        return FALSE;
    CreateFields();
    m_bmpProperties.LoadBitmap(IDB_PROPBAR_PROPERTIES);
    SendDlgItemMessage(IDC_PROPBAR_PROPERTIES, BM_SETIMAGE, IMAGE_BITMAP,
                       reinterpret_cast<LPARAM>(HBITMAP(m_bmpProperties)));
    UpdatePage();
    return TRUE;
}

void CTopToolbar::CreateFields()
{
    // Hidden until a page places them.
    const CRect rect(80, 5, 120, 25);
    for (int i = 0; i < EDIT_COUNT; ++i)
        m_edits[i].CreateEx(WS_EX_CLIENTEDGE, L"EDIT", NULL, WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | ES_CENTER, rect,
                            this, IDC_PROPBAR_EDIT_FIRST + i);
    for (int i = 0; i < LIST_COUNT; ++i)
        m_lists[i].Create(WS_CHILD | WS_VSCROLL | WS_BORDER | CBS_DROPDOWNLIST, rect, this, kListIds[i]);
}

void CTopToolbar::SetPage(int nPage, int nItem, int nSubItem)
{
    m_nPage = nPage;
    m_nItem = nItem;
    m_nSubItem = nSubItem;
}

void CTopToolbar::UpdatePage()
{
    ++m_nUpdateCount;
}

void CTopToolbar::LayoutControls()
{
    CRect rectClient;
    GetClientRect(&rectClient);
    CWnd* pButton = GetDlgItem(IDC_PROPBAR_PROPERTIES);
    if (rectClient.Width() <= 0 || pButton == NULL)
        return;
    CRect rectButton;
    pButton->GetWindowRect(&rectButton);
    pButton->SetWindowPos(NULL, rectClient.right - rectButton.Width() - kButtonRightGap, rectClient.top + kButtonTop,
                          0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pButton->Invalidate(TRUE);
}
