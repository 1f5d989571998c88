#include "CObjColorDlg.h"

#include "Figora.h"
#include "Localisation.h"
#include "ObjListIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CObjColorDlg, CDialog)

BEGIN_MESSAGE_MAP(CObjColorDlg, CDialog)
    ON_BN_CLICKED(IDC_OBJLIST_EXPAND, &CObjColorDlg::OnExpandCollapse)
    ON_BN_CLICKED(IDC_OBJLIST_NARROW, &CObjColorDlg::OnNarrow)
    ON_BN_CLICKED(IDC_OBJLIST_LOCATE, &CObjColorDlg::OnLocate)
    ON_WM_CLOSE()
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

namespace
{
const RECT LIST_PLACE = {5, 25, 267, 488};
const wchar_t COLLAPSE[] = L"\xFE3D";  // ︽
const wchar_t EXPAND[] = L"\xFE3E";    // ︾
const wchar_t NARROW[] = L">><<";
const wchar_t WIDEN[] = L"<<>>";
}  // namespace

CObjColorDlg::CObjColorDlg() : CDialog(IDD_OBJ_COLOR, nullptr)
{
}

CObjColorDlg::~CObjColorDlg()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CObjColorDlg::CreateModeless(MYCDC* pContext)
{
    m_pContext = pContext;
    return Create(IDD_OBJ_COLOR, AfxGetMainWnd());  // owned by the frame, which keeps it above itself
}

BOOL CObjColorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndList.Create(m_pContext, LIST_PLACE, this, IDC_OBJLIST_VIEW, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCE(IDD_OBJ_COLOR));
    FitToList();
    return TRUE;
}

void CObjColorDlg::FitToList()
{
    // The list is laid out in pixels, the template in dialog units of whatever font the system gives: the
    // titles go over the list's columns and the window round the list.
    struct Title
    {
        int nID;
        int nLeft, nRight;  // the column in list pixels
        bool bCentred;
    };
    const Title titles[] = {{IDC_OBJLIST_TITLE_NUMBER, 76, 116, true},
                            {IDC_OBJLIST_TITLE_OBJECT, 116, 156, true},
                            {IDC_OBJLIST_TITLE_TYPE, 156, 192, true},
                            {IDC_OBJLIST_TITLE_STITCHES, CEmbView::TEXT_COUNT_X, 242, false}};
    CRect buttons;
    GetDlgItem(IDC_OBJLIST_LOCATE)->GetWindowRect(&buttons);
    ScreenToClient(&buttons);
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetFont());
    for (const Title& title : titles)
    {
        CWnd* pTitle = GetDlgItem(title.nID);
        CRect rect;
        pTitle->GetWindowRect(&rect);
        ScreenToClient(&rect);
        CString strText;
        pTitle->GetWindowText(strText);
        const int nWidth = dc.GetTextExtent(strText).cx + 2;
        const int nColumn = LIST_PLACE.left + (title.bCentred ? (title.nLeft + title.nRight - nWidth) / 2 : title.nLeft);
        const int nLeft = std::max<int>(nColumn, buttons.right + 2);  // the titles share their row with the buttons
        pTitle->SetWindowPos(nullptr, nLeft, rect.top, nWidth, rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    dc.SelectObject(pOld);
    CRect client(0, 0, LIST_PLACE.right + LIST_PLACE.left, LIST_PLACE.bottom + LIST_PLACE.left);
    ::AdjustWindowRectEx(&client, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CObjColorDlg::PreTranslateMessage(MSG* pMsg)
{
    // Keys typed on the buttons reach the list too; those typed in the list reach it once, by the dispatch.
    const bool bKey = pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR;
    if (bKey && m_wndList.m_hWnd != nullptr && pMsg->hwnd != m_wndList.m_hWnd &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        m_wndList.SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
    return CDialog::PreTranslateMessage(pMsg);
}

void CObjColorDlg::OnExpandCollapse()
{
    CString strText;
    GetDlgItemText(IDC_OBJLIST_EXPAND, strText);
    const bool bCollapse = strText == COLLAPSE;
    SetDlgItemText(IDC_OBJLIST_EXPAND, bCollapse ? EXPAND : COLLAPSE);
    m_wndList.ExpandCollapseAll(bCollapse);
}

void CObjColorDlg::OnNarrow()
{
    CString strText;
    GetDlgItemText(IDC_OBJLIST_NARROW, strText);
    if (strText == NARROW)
    {
        SetDlgItemText(IDC_OBJLIST_NARROW, WIDEN);
        m_wpSaved.length = sizeof(m_wpSaved);
        GetWindowPlacement(&m_wpSaved);
        WINDOWPLACEMENT narrow = m_wpSaved;
        narrow.rcNormalPosition.right = narrow.rcNormalPosition.left + NARROW_WIDTH;
        SetWindowPlacement(&narrow);
        return;
    }
    SetDlgItemText(IDC_OBJLIST_NARROW, NARROW);
    SetWindowPlacement(&m_wpSaved);
}

void CObjColorDlg::OnLocate()
{
    Invalidate_Draw(m_pContext);
}

void CObjColorDlg::RefreshToSelection()
{
    m_wndList.AskScrollToSelection();
    m_wndList.RefreshRows(m_pContext, true);
}

void CObjColorDlg::RepaintIfStale()
{
    if (IsShown() && m_wndList.IsStale())
        m_wndList.Invalidate();
}

void CObjColorDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (m_wndList.m_hWnd == nullptr)
        return;
    if (!bShow)
        m_wndList.ClearRows(false);
    else if (!m_wndList.IsScrollToSelectionAsked())
        m_wndList.Rebuild();
}

void CObjColorDlg::OnClose()
{
    m_bShown = 0;
    ShowWindow(SW_HIDE);
}

void CObjColorDlg::OnOK()
{
    // Enter belongs to the list; the window has no default button.
}

void CObjColorDlg::OnCancel()
{
    OnClose();  // Esc hides the window as its close box does
}
