/*
 * Drives an MFC property sheet from a test. RunSheet puts an idle callback on the script hook,
 * which brings the sheet to the front, drains the queue and runs the test's steps while the modal
 * loop is up. The other functions find the sheet's tab control and buttons, and click or type as a
 * user would, pumping messages afterwards so the sheet reacts before the next check.
 */
#include "SheetDriver.h"

#include "MessagePump.h"

INT_PTR RunSheet(CScriptHook& hook, CPropertySheet& sheet, int nPage, const std::function<void()>& drive)
{
    sheet.SetActivePage(nPage);
    hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        // Idle reports from other modal loops or other windows are ignored, so drive runs only for
        // this sheet.
        if (info.nKind != afxModalSheet || info.hWnd != sheet.m_hWnd)
            return;
        ::SetForegroundWindow(info.hWnd);
        Pump();
        drive();
    };
    const INT_PTR nResult = sheet.DoModal();
    // Cleared once DoModal returns, because the lambda holds sheet and drive by reference and must
    // not run after this call ends.
    hook.m_onIdle = nullptr;
    return nResult;
}

HWND SheetButton(CPropertySheet& sheet, int nID)
{
    return ::GetDlgItem(sheet.m_hWnd, nID);
}

HWND SheetTabs(CPropertySheet& sheet)
{
    return reinterpret_cast<HWND>(::SendMessageW(sheet.m_hWnd, PSM_GETTABCONTROL, 0, 0));
}

std::vector<std::wstring> SheetTabTitles(CPropertySheet& sheet)
{
    std::vector<std::wstring> titles;
    const HWND hTabs = SheetTabs(sheet);
    const int nCount = static_cast<int>(::SendMessageW(hTabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < nCount; ++i)
    {
        wchar_t szText[64] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = szText;
        // TCM_GETITEMW copies at most 64 characters including the terminator, so longer titles
        // come back cut to 63.
        item.cchTextMax = 64;
        ::SendMessageW(hTabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        titles.push_back(szText);
    }
    return titles;
}

bool IsSheetOpen(CPropertySheet& sheet)
{
    // IsWindow guards against a destroyed handle, and a window still up with no current page
    // counts as closed.
    return ::IsWindow(sheet.m_hWnd) && ::SendMessageW(sheet.m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
}

void PressButton(HWND hButton)
{
    ::SetFocus(hButton);
    ::SendMessageW(hButton, BM_CLICK, 0, 0);
    Pump();
}

void TypeAndLeave(CPropertySheet& sheet, CWnd& field, const wchar_t* pszText)
{
    // Moving the focus to the tab control makes the field lose it, so whatever the sheet does when
    // the field is left runs; Pump then lets it finish.
    field.SetFocus();
    field.SetWindowText(pszText);
    ::SetFocus(SheetTabs(sheet));
    Pump();
}
