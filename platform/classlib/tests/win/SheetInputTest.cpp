// Property-sheet OK and Cancel with real pointer and keyboard input (runs alone: it moves the
// pointer and takes the focus).
#include "MessagePump.h"
#include "ModalScript.h"
#include "RealInput.h"
#include "TestApp.h"
#include "WinTestsRes.h"
#include <gtest/gtest.h>

namespace
{
class CInputPage : public CPropertyPage
{
public:
    CInputPage() : CPropertyPage(IDD_PAGE_ONE) {}
};

// Records the button's state as each IDOK or IDCANCEL command reaches the sheet; with the guard on,
// swallows the commands IsKeyInTextField names, as the program's sheets do.
class CGuardedSheet : public CPropertySheet
{
public:
    explicit CGuardedSheet(bool bGuard) : CPropertySheet(L"输入"), m_bGuard(bGuard)
    {
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
        AddPage(&m_page);
    }

    bool m_bGuard;
    std::vector<LRESULT> m_states;
    CInputPage m_page;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        UINT nID = LOWORD(wParam);
        if (nID == IDOK || nID == IDCANCEL)
            m_states.push_back(GetDlgItem(nID)->SendMessage(BM_GETSTATE));
        if (m_bGuard && IsKeyInTextField(wParam))
            return TRUE;
        return CPropertySheet::OnCommand(wParam, lParam);
    }
};

bool IsOpen(HWND hSheet)
{
    return ::SendMessageW(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0) != 0;
}
}  // namespace

// Finding under Wine 8 with common controls 6: in the first sheet a click arrives with BM_GETSTATE
// exactly BST_FOCUS | BST_HOT (0x208). Once a sheet has closed under the pointer, Wine's hover
// tracking stays on the destroyed button, later buttons never turn hot and clicks arrive with
// BST_FOCUS (0x8) alone, so an exact 0x208 test would refuse every later click.
TEST(SheetInput, PointerClicksOnOkAndCancelCloseSheetAfterSheet)
{
    struct Case
    {
        int nButton;
        INT_PTR nResult;
    };
    const Case cases[] = {{IDOK, IDOK}, {IDCANCEL, IDCANCEL}, {IDOK, IDOK}};
    for (const Case& c : cases)
    {
        CGuardedSheet sheet(true);
        TheModalScript().Expect([&](const AFX_MODAL_INFO& info) {
            ::SetForegroundWindow(info.hWnd);
            ClickWithPointer(::GetDlgItem(info.hWnd, c.nButton));
        });
        EXPECT_EQ(c.nResult, sheet.DoModal()) << "button " << c.nButton;
        ASSERT_EQ(1u, sheet.m_states.size());
        EXPECT_TRUE(sheet.m_states[0] & BST_FOCUS);
        printf("BM_GETSTATE when the click on %d arrived: 0x%X\n", c.nButton, (unsigned)sheet.m_states[0]);
    }
}

// Enter and Esc in a text field are swallowed by a guarded sheet; on the tabs (as on a check box, a list or a
// button of a page) they confirm and cancel it as in any sheet.
TEST(SheetInput, EnterAndEscInAFieldCloseOnlyAnUnguardedSheet)
{
    enum Focus { FIELD, TABS };
    struct Case
    {
        WORD wVk;
        Focus nFocus;
        bool bGuard;
        INT_PTR nResult;  // a swallowed key leaves the sheet to a click on Cancel
        bool bOpenAfterKey;
    };
    const Case cases[] = {
        {VK_RETURN, FIELD, true, IDCANCEL, true}, {VK_ESCAPE, FIELD, true, IDCANCEL, true},
        {VK_RETURN, FIELD, false, IDOK, false},   {VK_ESCAPE, FIELD, false, IDCANCEL, false},
        {VK_RETURN, TABS, true, IDOK, false},     {VK_ESCAPE, TABS, true, IDCANCEL, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "key " << c.wVk << " focus " << c.nFocus << " guard " << c.bGuard);
        CGuardedSheet sheet(c.bGuard);
        bool bOpenAfterKey = false;
        TheModalScript().Expect([&](const AFX_MODAL_INFO& info) {
            ::SetForegroundWindow(info.hWnd);
            if (c.nFocus == FIELD)
                sheet.m_page.GetDlgItem(IDC_PAGE_EDIT)->SetFocus();
            else
                ::SetFocus(reinterpret_cast<HWND>(::SendMessageW(info.hWnd, PSM_GETTABCONTROL, 0, 0)));
            PressKey(c.wVk);
            bOpenAfterKey = IsOpen(info.hWnd);
            if (bOpenAfterKey)
                ClickWithPointer(::GetDlgItem(info.hWnd, IDCANCEL));
        });
        EXPECT_EQ(c.nResult, sheet.DoModal());
        EXPECT_EQ(c.bOpenAfterKey, bOpenAfterKey);
        ASSERT_FALSE(sheet.m_states.empty());
        EXPECT_FALSE(sheet.m_states[0] & BST_FOCUS) << "the key's command comes without the button's focus";
    }
}
