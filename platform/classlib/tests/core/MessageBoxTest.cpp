/*
 * Checks that AfxMessageBox, with no handler installed, shows a real Windows message box. A
 * watcher thread polls for this process's visible dialog, records its caption and static texts
 * into a shared BoxSeen, then posts a No click so the modal call returns. The test thread is
 * blocked inside AfxMessageBox while the watcher runs, so it joins the watcher before reading
 * BoxSeen and then puts back the earlier handler.
 */
#include "ClassLibCore.h"
#include <gtest/gtest.h>

namespace
{
// What the watcher thread saw of the fallback message box before pressing its "No" button.
struct BoxSeen
{
    // Stays NULL until FindOwnDialog records a match; the watcher polls on it and returns 1 if it
    // is still NULL when time runs out.
    HWND hBox = NULL;
    CString strCaption;
    CString strTexts;
};

// EnumWindows callback: returning FALSE stops the enumeration at the first visible window of the
// standard dialog class owned by this process.
BOOL CALLBACK FindOwnDialog(HWND hWnd, LPARAM lParam)
{
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hWnd, &dwProcess);
    WCHAR szClass[16];
    GetClassNameW(hWnd, szClass, 16);
    if (dwProcess != GetCurrentProcessId() || wcscmp(szClass, L"#32770") != 0 || !IsWindowVisible(hWnd))
        return TRUE;
    reinterpret_cast<BoxSeen*>(lParam)->hBox = hWnd;
    return FALSE;
}

BOOL CALLBACK CollectStaticText(HWND hWnd, LPARAM lParam)
{
    WCHAR szClass[16];
    GetClassNameW(hWnd, szClass, 16);
    WCHAR szText[256] = L"";
    GetWindowTextW(hWnd, szText, 256);
    // Only Static children with non-empty text are appended, in enumeration order.
    if (_wcsicmp(szClass, L"Static") == 0 && szText[0] != 0)
        reinterpret_cast<BoxSeen*>(lParam)->strTexts += szText;
    return TRUE;
}

DWORD WINAPI PressNoWhenShown(LPVOID pParam)
{
    BoxSeen* pSeen = static_cast<BoxSeen*>(pParam);
    // 3000 tries of 10 ms give the box about 30 seconds to appear.
    for (int nTry = 0; nTry < 3000 && pSeen->hBox == NULL; ++nTry)  // bounded: never hang the run
    {
        Sleep(10);
        EnumWindows(FindOwnDialog, reinterpret_cast<LPARAM>(pSeen));
    }
    if (pSeen->hBox == NULL)
        return 1;
    WCHAR szCaption[256] = L"";
    GetWindowTextW(pSeen->hBox, szCaption, 256);
    pSeen->strCaption = szCaption;
    EnumChildWindows(pSeen->hBox, CollectStaticText, reinterpret_cast<LPARAM>(pSeen));
    // Posted rather than sent, so the watcher does not wait on the test thread's modal loop;
    // caption and texts are read first because the click closes the box.
    PostMessageW(pSeen->hBox, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(pSeen->hBox, IDNO)));
    return 0;
}

TEST(AfxMessageBox, FallsBackToAWindowsMessageBox)
{
    AFX_MESSAGEBOX_HANDLER pfnPrevious = AfxSetMessageBoxHandler(NULL);
    BoxSeen seen;
    HANDLE hWatcher = CreateThread(NULL, 0, PressNoWhenShown, &seen, 0, NULL);
    int nResult = AfxMessageBox(L"保存对绣花文件的修改吗?", MB_YESNO | MB_ICONQUESTION);
    WaitForSingleObject(hWatcher, INFINITE);
    CloseHandle(hWatcher);
    AfxSetMessageBoxHandler(pfnPrevious);

    EXPECT_EQ(IDNO, nResult);
    EXPECT_STREQ(L"ClassLibCoreTest", seen.strCaption);
    EXPECT_STREQ(L"保存对绣花文件的修改吗?", seen.strTexts);
}
}  // namespace
