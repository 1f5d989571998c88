/*
 * Reads and drives dialog controls for tests. The choosing and typing helpers also send or provoke
 * the parent's notifications and then pump messages, so handlers run as they would after user
 * input.
 */
#include "ControlText.h"

#include "MessagePump.h"

CString TextOf(const CWnd& window)
{
    CString strText;
    window.GetWindowText(strText);
    return strText;
}

CString SelectedText(CWnd& parent, int nID)
{
    CComboBox list;
    // A temporary wrapper borrows the dialog's combo box handle and gives it up again with Detach.
    list.Attach(::GetDlgItem(parent.m_hWnd, nID));
    const CString strText = SelectedText(list);
    list.Detach();
    return strText;
}

CString SelectedText(CComboBox& list)
{
    CString strText;
    // With no selection (-1), the text stays empty.
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), strText);
    return strText;
}

namespace
{
template <class TList>
std::vector<std::wstring> EntriesOf(const TList& list, void (TList::*pGet)(int, CString&) const)
{
    std::vector<std::wstring> entries;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString strText;
        (list.*pGet)(i, strText);
        entries.push_back(strText.GetString());
    }
    return entries;
}
}  // namespace

std::vector<std::wstring> Entries(CComboBox& list)
{
    return EntriesOf(list, &CComboBox::GetLBText);
}

std::vector<std::wstring> Entries(CListBox& list)
{
    return EntriesOf(list, &CListBox::GetText);
}

void Choose(CComboBox& list, int nEntry)
{
    list.SetCurSel(nEntry);
    // CB_SETCURSEL raises no CBN_SELCHANGE by itself, so the notification the parent would get
    // from a user is sent by hand.
    list.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE),
                                  reinterpret_cast<LPARAM>(list.m_hWnd));
    Pump();
}

void Choose(CWnd& parent, int nID, int nEntry)
{
    parent.SendDlgItemMessage(nID, CB_SETCURSEL, static_cast<WPARAM>(nEntry), 0);
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(parent.m_hWnd, nID)));
    Pump();
}

void ClickListRow(CWnd& parent, int nListID, int nRow)
{
    NMITEMACTIVATE click = {};
    click.hdr.hwndFrom = ::GetDlgItem(parent.m_hWnd, nListID);
    click.hdr.idFrom = static_cast<UINT_PTR>(nListID);
    click.hdr.code = NM_CLICK;
    click.iItem = nRow;
    // Sent at once, with no pump afterward; only the header and the row index are filled.
    parent.SendMessage(WM_NOTIFY, static_cast<WPARAM>(nListID), reinterpret_cast<LPARAM>(&click));
}

void TypeAndLeave(CDialog& dialog, int nID, const wchar_t* pszText)
{
    CWnd* pField = dialog.GetDlgItem(nID);
    pField->SetFocus();
    pField->SetWindowText(pszText);
    ::SetFocus(::GetDlgItem(dialog.m_hWnd, IDCANCEL));
    Pump();
}
