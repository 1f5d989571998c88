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
// passes on only commands that IsClickOnOkOrCancel accepts, as the program's sheets do.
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
        if (m_bGuard && !IsClickOnOkOrCancel(wParam, lParam))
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

TEST(SheetInput, EnterAndEscInAFieldCloseOnlyAnUnguardedSheet)
{
    struct Case
    {
        WORD wVk;
        bool bGuard;
        INT_PTR nResult;  // a swallowed key leaves the sheet to a click on Cancel
    };
    const Case cases[] = {
        {VK_RETURN, true, IDCANCEL},
        {VK_ESCAPE, true, IDCANCEL},
        {VK_RETURN, false, IDOK},
        {VK_ESCAPE, false, IDCANCEL},
    };
    for (const Case& c : cases)
    {
        CGuardedSheet sheet(c.bGuard);
        bool bOpenAfterKey = false;
        TheModalScript().Expect([&](const AFX_MODAL_INFO& info) {
            ::SetForegroundWindow(info.hWnd);
            sheet.m_page.GetDlgItem(IDC_PAGE_EDIT)->SetFocus();
            PressKey(c.wVk);
            bOpenAfterKey = IsOpen(info.hWnd);
            if (bOpenAfterKey)
                ClickWithPointer(::GetDlgItem(info.hWnd, IDCANCEL));
        });
        EXPECT_EQ(c.nResult, sheet.DoModal()) << "key " << c.wVk << " guard " << c.bGuard;
        EXPECT_EQ(c.bGuard, bOpenAfterKey) << "key " << c.wVk << " guard " << c.bGuard;
        ASSERT_FALSE(sheet.m_states.empty());
        EXPECT_FALSE(sheet.m_states[0] & BST_FOCUS) << "the key's command comes with the focus in the field";
    }
}
