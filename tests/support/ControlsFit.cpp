/*
 * Checks that a window's controls show whole. ForEachVisibleControl walks the tree of visible
 * children depth first. VisibleControls counts what it visits, and CutControls runs Check on each
 * control, collecting one line per fault: the control's window rectangle reaching outside its
 * parent's client area, or its text, measured by TextNeeds in the control's font, wider or taller
 * than the room TextRoom gives it. ExpectShownWhole turns the count, the cut list and a screenshot
 * into test expectations.
 */
#include "ControlsFit.h"

#include "Screenshots.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::wstring ClassOf(HWND hWnd)
{
    wchar_t szClass[64] = L"";
    ::GetClassNameW(hWnd, szClass, 64);
    return szClass;
}

std::wstring TextOf(HWND hWnd)
{
    // One more than the length makes room for the terminator; the resize then keeps only the
    // characters GetWindowTextW copied, so no trailing zero stays in the string.
    std::wstring strText(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    strText.resize(static_cast<size_t>(::GetWindowTextW(hWnd, &strText[0], static_cast<int>(strText.size()))));
    return strText;
}

// The rectangle the text needs in the control's font: one line, or broken into lines of nWidth.
SIZE TextNeeds(HWND hWnd, const std::wstring& strText, int nWidth, bool bWraps)
{
    HDC hDC = ::GetDC(hWnd);
    // The control's own font is selected into the DC so the measure matches what the control
    // draws; the old object is put back before the DC is released.
    HGDIOBJ hOld = ::SelectObject(hDC, reinterpret_cast<HFONT>(::SendMessageW(hWnd, WM_GETFONT, 0, 0)));
    RECT rc = {0, 0, nWidth, 0};
    const UINT nFormat =
        DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | (bWraps ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE);
    ::DrawTextW(hDC, strText.c_str(), -1, &rc, nFormat);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(hWnd, hDC);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

// The width a control of this kind leaves its text; 0 for controls whose text is not a label.
int TextRoom(const std::wstring& strClass, LONG nStyle, int nWidth)
{
    // Static types SS_LEFT, SS_CENTER and SS_RIGHT sort at or below SS_RIGHT; with SS_SIMPLE and
    // SS_LEFTNOWORDWRAP they are the text labels, while every other static type gets 0 and is not
    // measured.
    if (_wcsicmp(strClass.c_str(), L"Static") == 0)
    {
        const LONG nType = nStyle & SS_TYPEMASK;
        return nType <= SS_RIGHT || nType == SS_SIMPLE || nType == SS_LEFTNOWORDWRAP ? nWidth : 0;
    }
    if (_wcsicmp(strClass.c_str(), L"Button") != 0)
        return 0;
    const LONG nType = nStyle & BS_TYPEMASK;
    if (nType == BS_GROUPBOX)
        return nWidth - 2 * ::GetSystemMetrics(SM_CXEDGE) - 12;
    if (nType == BS_CHECKBOX || nType == BS_AUTOCHECKBOX || nType == BS_RADIOBUTTON || nType == BS_AUTORADIOBUTTON ||
        nType == BS_3STATE || nType == BS_AUTO3STATE)
        return (nStyle & BS_PUSHLIKE) ? nWidth - 4 : nWidth - ::GetSystemMetrics(SM_CXMENUCHECK) - 4;
    return nType == BS_PUSHBUTTON || nType == BS_DEFPUSHBUTTON ? nWidth - 4 : 0;
}

std::wstring Describe(HWND hWnd, const std::wstring& strText, const wchar_t* pszWhat)
{
    return L"id " + std::to_wstring(::GetDlgCtrlID(hWnd)) + L" \"" + strText + L"\": " + pszWhat;
}

void Check(HWND hWnd, std::vector<std::wstring>& cut)
{
    RECT rcParent, rc;
    HWND hParent = ::GetParent(hWnd);
    ::GetClientRect(hParent, &rcParent);
    ::GetWindowRect(hWnd, &rc);
    ::MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rc), 2);
    const std::wstring strText = TextOf(hWnd);
    if (rc.left < rcParent.left || rc.top < rcParent.top || rc.right > rcParent.right || rc.bottom > rcParent.bottom)
        cut.push_back(Describe(hWnd, strText, L"reaches beyond its parent"));
    const std::wstring strClass = ClassOf(hWnd);
    const LONG nStyle = ::GetWindowLongW(hWnd, GWL_STYLE);
    RECT rcClient;
    ::GetClientRect(hWnd, &rcClient);
    // The client rectangle's left is 0, so its right edge is the control's inner width.
    const int nRoom = TextRoom(strClass, nStyle, rcClient.right);
    if (strText.empty() || nRoom <= 0)
        return;
    // Only the left, centred and right statics break text into lines, and only their height is
    // checked against the client height.
    const bool bWraps = _wcsicmp(strClass.c_str(), L"Static") == 0 && (nStyle & SS_TYPEMASK) <= SS_RIGHT;
    const SIZE needs = TextNeeds(hWnd, strText, nRoom, bWraps);
    // Example: a label 60 by 14 px whose single line measures 88x14 fails on width, giving "text
    // 88x14 px in 60x14".
    if (needs.cx > nRoom || (bWraps && needs.cy > rcClient.bottom))
    {
        const std::wstring strWhat = L"text " + std::to_wstring(needs.cx) + L"x" + std::to_wstring(needs.cy) +
                                     L" px in " + std::to_wstring(nRoom) + L"x" + std::to_wstring(rcClient.bottom);
        cut.push_back(Describe(hWnd, strText, strWhat.c_str()));
    }
}

template <class Visit>
void ForEachVisibleControl(HWND hWindow, Visit visit)
{
    // A hidden child is skipped together with all its descendants; the recursion reaches controls
    // nested inside visible children.
    for (HWND hChild = ::GetWindow(hWindow, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (!::IsWindowVisible(hChild))
            continue;
        visit(hChild);
        ForEachVisibleControl(hChild, visit);
    }
}
}  // namespace

int VisibleControls(HWND hWindow)
{
    int nCount = 0;
    ForEachVisibleControl(hWindow, [&](HWND) { ++nCount; });
    return nCount;
}

std::vector<std::wstring> CutControls(HWND hWindow)
{
    std::vector<std::wstring> cut;
    ForEachVisibleControl(hWindow, [&](HWND hChild) { Check(hChild, cut); });
    return cut;
}

void ExpectShownWhole(HWND hWindow, const wchar_t* pszName)
{
    SCOPED_TRACE(testing::Message() << pszName);
    EXPECT_TRUE(::IsWindowVisible(hWindow));
    EXPECT_GT(VisibleControls(hWindow), 0);
    EXPECT_EQ(std::vector<std::wstring>{}, CutControls(hWindow));
    EXPECT_TRUE(SaveScreenshot(hWindow, pszName));
}
