/*
 * Drives the shell's file dialogs and folder browser by sending messages to their controls.
 * FindDescendant locates the file list, and SelectExplorerFile finds an item in it and selects it.
 * ExplorerNameField resolves the name box that ConfirmExplorerName types into and ExplorerName
 * reads. SelectBrowserFolder repeats a selection until the browser's tree shows it.
 */
#include "ExplorerDialogs.h"

#include "CScriptHook.h"

#include <commctrl.h>
#include <dlgs.h>
#include <shlobj.h>

HWND FindDescendant(HWND hParent, LPCWSTR pszClass)
{
    struct Search
    {
        LPCWSTR pszClass;
        HWND hFound;
    } search = {pszClass, NULL};
    ::EnumChildWindows(
        hParent,
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            Search* pSearch = reinterpret_cast<Search*>(lParam);
            wchar_t szName[64] = L"";
            ::GetClassNameW(hWnd, szName, 64);
            // The class name is compared case-sensitively; returning FALSE stops the enumeration
            // at the first match. EnumChildWindows visits all descendants, not only direct
            // children.
            if (lstrcmpW(szName, pSearch->pszClass) != 0)
                return TRUE;
            pSearch->hFound = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

bool SelectExplorerFile(HWND hExplorer, LPCWSTR pszName)
{
    HWND hList = FindDescendant(hExplorer, WC_LISTVIEWW);
    LVFINDINFOW find = {};
    find.flags = LVFI_PARTIAL | LVFI_STRING;
    find.psz = pszName;
    // A start of -1 searches from the first item; LVFI_PARTIAL matches a prefix, so "rep" finds
    // "report.txt".
    const int nItem = static_cast<int>(
        ::SendMessageW(hList, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)));
    if (nItem < 0)
        return false;
    LVITEMW state = {};
    state.stateMask = state.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageW(hList, LVM_SETITEMSTATE, nItem, reinterpret_cast<LPARAM>(&state));
    return true;
}

HWND ExplorerNameField(HWND hExplorer)
{
    // In the newer layout the name box is a combo box ex, whose edit is asked for; otherwise the
    // older dialog's plain edit is used.
    if (HWND hCombo = ::GetDlgItem(hExplorer, cmb13))
        if (HWND hEdit = reinterpret_cast<HWND>(::SendMessageW(hCombo, CBEM_GETEDITCONTROL, 0, 0)))
            return hEdit;
    return ::GetDlgItem(hExplorer, edt1);
}

void ConfirmExplorerName(HWND hExplorer, const CString& strName)
{
    const HWND hField = ExplorerNameField(hExplorer);
    ::SendMessageW(hExplorer, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hField), TRUE);
    ::SendMessageW(hField, EM_SETSEL, 0, -1);
    for (int i = 0; i < strName.GetLength(); ++i)
        ::SendMessageW(hField, WM_CHAR, strName[i], 1);
    MSG msg = {};
    msg.hwnd = hField;
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    msg.lParam = 0x001C0001;
    if (!::IsDialogMessageW(hExplorer, &msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

CString ExplorerName(HWND hExplorer)
{
    CString strName;
    const HWND hField = ExplorerNameField(hExplorer);
    const int nLength = ::GetWindowTextLengthW(hField);
    ::GetWindowTextW(hField, strName.GetBuffer(nLength + 1), nLength + 1);
    strName.ReleaseBuffer();
    return strName;
}

bool SelectBrowserFolder(HWND hBrowser, const CString& strFolder)
{
    HWND hTree = ::FindWindowExW(hBrowser, NULL, WC_TREEVIEWW, NULL);
    // ReverseFind returns -1 when there is no backslash, so the whole string becomes the name;
    // "C:\Data\Maps" gives "Maps".
    const CString strName = strFolder.Mid(strFolder.ReverseFind(_T('\\')) + 1);
    for (int nTry = 0; nTry < 50; ++nTry)
    {
        ::SendMessageW(hBrowser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(strFolder.GetString()));
        CScriptHook::PumpMessages(100);
        wchar_t szText[MAX_PATH] = L"";
        TVITEMW item = {};
        item.mask = TVIF_TEXT;
        item.hItem = reinterpret_cast<HTREEITEM>(::SendMessageW(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0));
        item.pszText = szText;
        item.cchTextMax = MAX_PATH;
        if (item.hItem != NULL && ::SendMessageW(hTree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) &&
            strName == szText)
            return true;
    }
    return false;
}
