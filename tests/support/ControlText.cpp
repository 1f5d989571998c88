#include "ControlText.h"

#include "MessagePump.h"

CString TextOf(const CWnd& window)
{
    CString strText;
    window.GetWindowText(strText);
    return strText;
}

CString SelectedText(CComboBox& list)
{
    CString strText;
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), strText);
    return strText;
}

std::vector<std::wstring> Entries(CComboBox& list)
{
    std::vector<std::wstring> entries;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString strText;
        list.GetLBText(i, strText);
        entries.push_back(strText.GetString());
    }
    return entries;
}

void Choose(CComboBox& list, int nEntry)
{
    list.SetCurSel(nEntry);
    list.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE),
                                  reinterpret_cast<LPARAM>(list.m_hWnd));
    Pump();
}
