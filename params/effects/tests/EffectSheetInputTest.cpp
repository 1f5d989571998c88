// The stitch-effect sheet under real pointer and keyboard input (runs alone: it moves the pointer and takes the
// focus): only a click on OK or Cancel closes it, also after an earlier sheet closed under the pointer; a value out
// of range is refused at the first OK.
#include "CEffectSheet.h"
#include "CRecordingApp.h"
#include "EffectsIds.h"
#include "FieldRefusal.h"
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

// 自动跳针, 最大长度 999 typed with the keys and a click on OK: the message names the field and its range (shown as the
// user sees it, and closed with Enter), the field keeps 999, selected, with the focus. A second OK is refused as
// well; Enter and Esc in the field leave the sheet open, and OK after a good value closes it with that value.
TEST_F(EffectSheetInputTest, OneOkRefusesAMaximumLengthOutOfRangeAndTheCorrectionIsTaken)
{
    TestApp().m_messages.clear();
    TestApp().m_bShowBoxes = true;
    m_hook.m_bEnterOnMessageBoxes = true;
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    bool bOpenAfterKeys = false;
    const INT_PTR nResult = Run(sheet, [&] {
        CGeneralEdit& maximum = sheet.m_pageAutoJump.m_fields.Edit(IDC_AUTOJUMP_MAX);
        ExpectTypedValueRefusedTwice(sheet, maximum, L"999", L"最大长度：请输入一个介于 0.30 和 12.10 之间的数字。");
        TypeKeys(L"12.1");
        PressKey(VK_RETURN);
        PressKey(VK_ESCAPE);
        bOpenAfterKeys = IsSheetOpen(sheet);
        if (bOpenAfterKeys)
            ClickWithPointer(SheetButton(sheet, IDOK));
    });
    TestApp().m_bShowBoxes = false;
    EXPECT_TRUE(bOpenAfterKeys);
    EXPECT_EQ(IDOK, nResult);
    EFFECT_AUTOJUMP stored;
    sheet.m_pageAutoJump.GetPara(stored);
    EXPECT_DOUBLE_EQ(12.1, stored.dMaxLength);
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
