#pragma once
// A frame with a view for the control-bar tests. The view handles some of the bars' commands, the
// frame one more; the application records message boxes instead of showing them.
#include "ClassLib.h"
#include "BarsTestsRes.h"
#include "MessagePump.h"
#include <gtest/gtest.h>
#include <string>

class CBarsView : public CView
{
public:
    void OnDraw(CDC*) override {}

    int m_nHandled = 0;
    int m_nBarButton = 0;

protected:
    afx_msg void OnHandled() { ++m_nHandled; }
    afx_msg void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    afx_msg void OnChecked() {}
    afx_msg void OnDisabled() {}
    afx_msg void OnBarButton() { ++m_nBarButton; }
    afx_msg void OnUpdateIndicator(CCmdUI* pCmdUI) { pCmdUI->SetText(L"视图文字"); }
    DECLARE_MESSAGE_MAP()
};

class CBarsFrame : public CFrameWnd
{
public:
    int m_nFrameCommands = 0;
    // When set, the frame answers tool tips itself with this text.
    std::wstring m_strOwnTip;

    BOOL LayoutNow() { RecalcLayout(); return TRUE; }

protected:
    afx_msg void OnFrameCommand() { ++m_nFrameCommands; }
    afx_msg BOOL OnOwnToolTip(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};

// The frame (900 x 700, shown) with its view filling the client area.
class BarsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A toolbar created, loaded and made dockable on the given sides.
    void CreateToolBar(CToolBar& bar, UINT nID, UINT nResource, DWORD dwSide, DWORD dwDockSides);
    // The frame's idle update of its bars.
    void IdleUpdate();
    CRect WindowRectInFrame(CWnd* pWnd) const;
    CRect ViewRect() const { return WindowRectInFrame(m_pView); }

    CBarsFrame* m_pFrame = nullptr;
    CBarsView* m_pView = nullptr;
};

// The registry key the tests' profile lives under (HKCU\Software\<this>\...).
extern const wchar_t* const kTestRegistryKey;
