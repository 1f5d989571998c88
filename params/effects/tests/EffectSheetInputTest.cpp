// The stitch-effect sheet under real pointer and keyboard input (runs alone: it moves the pointer and takes the
// focus): only a click on OK or Cancel closes it, also after an earlier sheet closed under the pointer.
#include "CEffectSheet.h"
#include "CRecordingApp.h"
#include "EffectsIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
class EffectSheetInputTest : public ::testing::Test
{
protected:
    void SetUp() override { AfxSetModalHook(&m_hook); }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a sheet was left open";
    }

    INT_PTR Run(CEffectSheet& sheet, const std::function<void()>& drive)
    {
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalSheet)
                return;
            ::SetForegroundWindow(info.hWnd);
            Pump();
            drive();
        };
        return sheet.DoModal();
    }

    CScriptHook m_hook;
};
}  // namespace

TEST_F(EffectSheetInputTest, EnterAndEscInAFieldLeaveTheSheetOpen)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    bool bOpenAfterEnter = false, bOpenAfterEsc = false;
    const INT_PTR nResult = Run(sheet, [&] {
        sheet.m_pageAutoJump.m_fields.Edit(IDC_AUTOJUMP_JUMP).SetFocus();
        PressKey(VK_RETURN);
        bOpenAfterEnter = IsSheetOpen(sheet);
        PressKey(VK_ESCAPE);
        bOpenAfterEsc = IsSheetOpen(sheet);
        if (bOpenAfterEsc)
            ClickWithPointer(SheetButton(sheet, IDCANCEL));
    });
    EXPECT_TRUE(bOpenAfterEnter);
    EXPECT_TRUE(bOpenAfterEsc);
    EXPECT_EQ(IDCANCEL, nResult);
}

TEST_F(EffectSheetInputTest, ClicksCloseSheetAfterSheet)
{
    // After the first sheet closed under the pointer, Wine no longer reports the buttons as hot.
    for (int nButton : {IDOK, IDCANCEL, IDOK})
    {
        CEffectSheet sheet(L"针迹效果", nullptr, 0);
        sheet.m_pageCompensate.SetPara({1, 0, 0.3});
        const INT_PTR nResult = Run(sheet, [&] {
            sheet.SetActivePage(2);
            sheet.m_pageCompensate.m_fields.Edit(IDC_COMPENSATE_VALUE).SetFocus();
            sheet.m_pageCompensate.m_fields.Edit(IDC_COMPENSATE_VALUE).SetWindowText(L"0.5");
            ClickWithPointer(SheetButton(sheet, nButton));
        });
        EXPECT_EQ(nButton, nResult);
    }
}

TEST_F(EffectSheetInputTest, TabToOkAndSpaceCloses)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    bool bReachedOk = false;
    const INT_PTR nResult = Run(sheet, [&] {
        sheet.m_pageAutoJump.m_fields.Edit(IDC_AUTOJUMP_JUMP).SetFocus();
        for (int nTab = 0; nTab < 20 && ::GetFocus() != SheetButton(sheet, IDOK); ++nTab)
            PressKey(VK_TAB);
        bReachedOk = ::GetFocus() == SheetButton(sheet, IDOK);
        PressKey(VK_SPACE);
        if (IsSheetOpen(sheet))
            ClickWithPointer(SheetButton(sheet, IDCANCEL));
    });
    EXPECT_TRUE(bReachedOk);
    EXPECT_EQ(IDOK, nResult);
}
