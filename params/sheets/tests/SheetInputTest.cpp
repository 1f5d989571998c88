// The object sheet under real pointer and keyboard input (runs alone: it moves the pointer and takes the focus):
// only a click on OK or Cancel closes it, or Space on OK reached with Tab; Enter and Esc in a field of an embedded
// page leave it open, also after an earlier sheet closed under the pointer. A value out of range is refused at the
// first OK, and the field keeps what the user typed.
#include "CObjParaSheet.h"
#include "CRecordingApp.h"
#include "FieldRefusal.h"
#include "SheetsIds.h"
#include "StitchesIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
class SheetInputTest : public ::testing::Test
{
protected:
    void SetUp() override { AfxSetModalHook(&m_hook); }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a sheet was left open";
    }

    // The sheet of a compound fill with nothing selected: link line, stitch type (satin shown) and special.
    struct Sheet
    {
        Sheet() : sheet(L"对象属性", nullptr, 0)
        {
            sheet.RemovePage(&sheet.m_pageGeneral);
            sheet.m_pageFillStitch.SetObjType(ObjectKind::TYPE_FILL);
            sheet.m_pageSpecial.SetObjType(ObjectKind::TYPE_FILL);
        }
        CObjParaSheet sheet;
    };

    INT_PTR Run(Sheet& s, const std::function<void()>& drive) { return RunSheet(m_hook, s.sheet, 1, drive); }
    static CWnd& SatinSpacing(Sheet& s)
    {
        return s.sheet.m_pageFillStitch.m_pageSatin.m_fields.Edit(IDC_SATIN_SPACING);
    }

    CScriptHook m_hook;
};
}  // namespace

TEST_F(SheetInputTest, EnterAndEscInAFieldLeaveTheSheetOpen)
{
    Sheet s;
    bool bOpenAfterEnter = false, bOpenAfterEsc = false;
    const INT_PTR nResult = Run(s, [&] {
        SatinSpacing(s).SetFocus();
        SatinSpacing(s).SetWindowText(L"0.5");
        PressKey(VK_RETURN);
        bOpenAfterEnter = IsSheetOpen(s.sheet);
        PressKey(VK_ESCAPE);
        bOpenAfterEsc = IsSheetOpen(s.sheet);
        if (bOpenAfterEsc)
            ClickWithPointer(SheetButton(s.sheet, IDOK));
    });
    EXPECT_TRUE(bOpenAfterEnter);
    EXPECT_TRUE(bOpenAfterEsc);
    EXPECT_EQ(IDOK, nResult);
    STITCH_FILL stored;
    s.sheet.m_pageFillStitch.GetPara(stored);
    EXPECT_EQ(0.5, stored.satin.dSpacing);
}

// 通用, 宽度 2000.01 typed with the keys and a click on OK: the message names the field and its range (shown as the
// user sees it, and closed with Enter), the field keeps 2000.01, selected, with the focus, and nothing is stored. A
// second OK is refused as well; a click back into the field, 2000 typed and OK close the sheet with it.
TEST_F(SheetInputTest, OneOkRefusesAWidthOutOfRangeAndTheCorrectionIsTaken)
{
    TestApp().m_messages.clear();
    TestApp().m_bShowBoxes = true;
    m_hook.m_bEnterOnMessageBoxes = true;
    CObjParaSheet sheet(L"对象属性", nullptr, 0);
    OBJ_COMMON loaded;
    loaded.dWidth = 40.0;
    loaded.dHeight = 20.0;
    loaded.dScaleX = loaded.dScaleY = 1.0;
    sheet.m_pageGeneral.SetPara(loaded);
    const INT_PTR nResult = RunSheet(m_hook, sheet, 0, [&] {
        CGeneralEdit& width = sheet.m_pageGeneral.m_fields.Edit(IDC_GENERAL_WIDTH);
        ExpectTypedValueRefusedTwice(sheet, width, L"2000.01", L"宽度：请输入一个介于 0.01 和 2000.00 之间的数字。");
        ClickAndRetype(width, L"2000");
        ClickWithPointer(SheetButton(sheet, IDOK));
        if (IsSheetOpen(sheet))
            ClickWithPointer(SheetButton(sheet, IDCANCEL));
    });
    TestApp().m_bShowBoxes = false;
    EXPECT_EQ(IDOK, nResult);
    OBJ_COMMON stored = loaded;
    sheet.m_pageGeneral.GetPara(stored);
    EXPECT_EQ(2000.0, stored.dWidth);
}

TEST_F(SheetInputTest, ClicksCloseSheetAfterSheet)
{
    for (int nButton : {IDOK, IDCANCEL, IDOK})
    {
        Sheet s;
        const INT_PTR nResult = Run(s, [&] {
            SatinSpacing(s).SetFocus();
            SatinSpacing(s).SetWindowText(L"0.5");
            ClickWithPointer(SheetButton(s.sheet, nButton));
        });
        EXPECT_EQ(nButton, nResult);
        STITCH_FILL stored;
        s.sheet.m_pageFillStitch.GetPara(stored);
        EXPECT_EQ(nButton == IDOK ? 0.5 : 0.4, stored.satin.dSpacing) << "Cancel stores nothing of the visit";
    }
}

TEST_F(SheetInputTest, TabToOkAndSpaceCloses)
{
    Sheet s;
    bool bReachedOk = false;
    const INT_PTR nResult = Run(s, [&] {
        SatinSpacing(s).SetFocus();
        for (int nTab = 0; nTab < 40 && ::GetFocus() != SheetButton(s.sheet, IDOK); ++nTab)
            PressKey(VK_TAB);
        bReachedOk = ::GetFocus() == SheetButton(s.sheet, IDOK);
        PressKey(VK_SPACE);
        if (IsSheetOpen(s.sheet))
            ClickWithPointer(SheetButton(s.sheet, IDCANCEL));
    });
    EXPECT_TRUE(bReachedOk);
    EXPECT_EQ(IDOK, nResult);
}
