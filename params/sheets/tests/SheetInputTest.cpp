// The program's sheets under real pointer and keyboard input (runs alone: it moves the pointer and takes the focus):
// a click on OK or Cancel closes them, and Space on OK reached with Tab; Enter and Esc in a text field leave them
// open, also after an earlier sheet closed under the pointer, while Enter and Esc elsewhere confirm and cancel. A
// value out of range is refused at the first OK, and the field keeps what the user typed, also through a click on a
// check box that rewrites the page's fields.
#include "CEffectSheet.h"
#include "CMachineSheet.h"
#include "CObjParaSheet.h"
#include "COptionSheet.h"
#include "CPrintSheet.h"
#include "CRecordingApp.h"
#include "EffectsIds.h"
#include "FieldRefusal.h"
#include "OptionsIds.h"
#include "SequinsIds.h"
#include "SheetsIds.h"
#include "StitchesIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

namespace
{
// A sheet of the program as its opener fills it, on its first page: a control there that is no text field (a check
// box; the tabs where the page has none), and a text field with a value it refuses and one it takes.
struct SheetKeysCase
{
    const char* pszName;
    std::function<std::unique_ptr<CBaseSheet>()> make;
    UINT nCheck;  // 0: the tabs
    UINT nField;
    const wchar_t* pszBad;      // nullptr: no text of the page is refused
    const wchar_t* pszRefusal;  // nullptr: one message, whatever its words
    const wchar_t* pszGood;
    std::function<bool(CBaseSheet&)> storedGood;
};

std::unique_ptr<CBaseSheet> ObjectSheetOfAFill()
{
    auto pSheet = std::make_unique<CObjParaSheet>(L"对象属性", nullptr, 0);
    OBJ_COMMON loaded;
    loaded.dWidth = 40.0;
    loaded.dHeight = 20.0;
    loaded.dScaleX = loaded.dScaleY = 1.0;
    pSheet->m_pageGeneral.SetPara(loaded);
    return pSheet;
}

const SheetKeysCase s_sheetKeysCases[] = {
    {"对象属性", ObjectSheetOfAFill, IDC_GENERAL_KEEP_RATIO, IDC_GENERAL_WIDTH, L"2000.01",
     L"宽度：请输入一个介于 0.01 和 2000.00 之间的数字。", L"60",
     [](CBaseSheet& sheet) {
         OBJ_COMMON stored;
         static_cast<CObjParaSheet&>(sheet).m_pageGeneral.GetPara(stored);
         return stored.dWidth == 60.0;
     }},
    {"针迹效果", [] { return std::make_unique<CEffectSheet>(L"针迹效果", nullptr, 0); }, IDC_AUTOJUMP_ON,
     IDC_AUTOJUMP_MAX, L"999", L"最大长度：请输入一个介于 0.30 和 12.10 之间的数字。", L"10",
     [](CBaseSheet& sheet) {
         EFFECT_AUTOJUMP stored;
         static_cast<CEffectSheet&>(sheet).m_pageAutoJump.GetPara(stored);
         return stored.dMaxLength == 10.0;
     }},
    {"系统选项", [] { return std::make_unique<COptionSheet>(L"", nullptr, 0); }, IDC_OPTSYS_SNAP_GRID,
     IDC_OPTSYS_RESOLUTION, L"999", L"分辨率：请输入一个介于 30 和 200 之间的数字。", L"100",
     [](CBaseSheet& sheet) {
         OPTIONSYS_DATA stored;
         static_cast<COptionSheet&>(sheet).m_pageSystem.GetOptionData(stored);
         return stored.dResolution == 100.0;
     }},
    {"机器属性", [] { return std::make_unique<CMachineSheet>(L"机器属性", nullptr, 0); }, 0, IDC_CUT_JUMPS, L"",
     nullptr, L"5",
     [](CBaseSheet& sheet) {
         int nStored = 0;
         static_cast<CMachineSheet&>(sheet).m_pageCut.GetTrimJumps(&nStored);
         return nStored == 5;
     }},
    {"花样设计属性", [] { return std::make_unique<CPrintSheet>(L"花样设计属性", nullptr, 0); }, 0, IDC_DESIGNER_FIRST,
     nullptr, nullptr, L"王工",
     [](CBaseSheet& sheet) { return static_cast<CPrintSheet&>(sheet).m_pageDesigner.m_strDesigner == L"王工"; }},
};

// A click into the field and its text replaced with the keys; an empty text deletes what was there.
void Retype(CWnd& field, const wchar_t* pszText)
{
    ClickAndRetype(field, pszText);
    if (*pszText == L'\0')
        PressKey(VK_DELETE);
}

HWND KeyTarget(CBaseSheet& sheet, UINT nCheck)
{
    return nCheck == 0 ? SheetTabs(sheet) : sheet.GetActivePage()->GetDlgItem(nCheck)->m_hWnd;
}
}  // namespace

// In each sheet Enter on a check box (on the tabs where the first page has none) confirms as a click on 确定 does:
// a refused field is refused once, with its message, the field in front and the sheet open; the corrected value is
// taken. Esc there cancels; Enter and Esc in the text field before it leave the sheet open.
TEST_F(SheetInputTest, EnterAndEscOutsideATextFieldConfirmAndCancelEverySheet)
{
    for (const SheetKeysCase& c : s_sheetKeysCases)
    {
        SCOPED_TRACE(c.pszName);
        TestApp().m_messages.clear();
        std::unique_ptr<CBaseSheet> pSheet = c.make();
        CBaseSheet& sheet = *pSheet;
        INT_PTR nResult = RunSheet(m_hook, sheet, 0, [&] {
            CWnd& field = *sheet.GetActivePage()->GetDlgItem(c.nField);
            if (c.pszBad != nullptr)
            {
                Retype(field, c.pszBad);
                ::SetFocus(KeyTarget(sheet, c.nCheck));
                PressKey(VK_RETURN);
                EXPECT_TRUE(IsSheetOpen(sheet));
                ASSERT_EQ(1u, TestApp().m_messages.size()) << "refused once";
                if (c.pszRefusal != nullptr)
                {
                    EXPECT_EQ(c.pszRefusal, TestApp().m_messages[0]);
                }
                EXPECT_EQ(&field, CWnd::GetFocus());
            }
            ClickAndRetype(field, c.pszGood);
            ::SetFocus(KeyTarget(sheet, c.nCheck));
            PressKey(VK_RETURN);
            if (IsSheetOpen(sheet))
                ClickWithPointer(SheetButton(sheet, IDCANCEL));
        });
        EXPECT_EQ(IDOK, nResult);
        EXPECT_TRUE(c.storedGood(sheet));
        EXPECT_EQ(c.pszBad != nullptr ? 1u : 0u, TestApp().m_messages.size());

        pSheet = c.make();
        CBaseSheet& again = *pSheet;
        bool bOpenAfterFieldKeys = false;
        nResult = RunSheet(m_hook, again, 0, [&] {
            ClickAndRetype(*again.GetActivePage()->GetDlgItem(c.nField), c.pszGood);
            PressKey(VK_RETURN);
            PressKey(VK_ESCAPE);
            bOpenAfterFieldKeys = IsSheetOpen(again);
            ::SetFocus(KeyTarget(again, c.nCheck));
            PressKey(VK_ESCAPE);
            if (IsSheetOpen(again))
                ClickWithPointer(SheetButton(again, IDOK));
        });
        EXPECT_TRUE(bOpenAfterFieldKeys) << "Enter and Esc in the text field are swallowed";
        EXPECT_EQ(IDCANCEL, nResult);
    }
}

namespace
{
// A page whose check box reads and rewrites its fields: a value beyond a field's bounds typed with the keys, then a
// click on the check box.
struct ClickAfterTypingCase
{
    const char* pszName;
    std::function<std::unique_ptr<CBaseSheet>()> make;
    std::function<CBasePage&(CBaseSheet&)> page;
    std::function<CFieldControls&(CBasePage&)> fields;
    UINT nField;
    const wchar_t* pszTyped;
    UINT nCheck;
};

CBasePage& GeneralPage(CBaseSheet& sheet)
{
    return static_cast<CObjParaSheet&>(sheet).m_pageGeneral;
}

CFieldControls& GeneralFields(CBasePage& page)
{
    return static_cast<CGeneralDlg&>(page).m_fields;
}

const ClickAfterTypingCase s_clickAfterTypingCases[] = {
    {"通用, 宽度 then 等比", ObjectSheetOfAFill, GeneralPage, GeneralFields, IDC_GENERAL_WIDTH, L"99999",
     IDC_GENERAL_KEEP_RATIO},
    {"通用, 高度 then 等比", ObjectSheetOfAFill, GeneralPage, GeneralFields, IDC_GENERAL_HEIGHT, L"2000.01",
     IDC_GENERAL_KEEP_RATIO},
    {"底衬, 边距 then 榻榻米", [] { return std::make_unique<CEffectSheet>(L"针迹效果", nullptr, 0); },
     [](CBaseSheet& sheet) -> CBasePage& { return static_cast<CEffectSheet&>(sheet).m_pageUnderlay; },
     [](CBasePage& page) -> CFieldControls& { return static_cast<CEffectUnderlay&>(page).m_fields; },
     IDC_UNDERLAY_MARGIN, L"99", IDC_UNDERLAY_TATAMI},
};
}  // namespace

// The click leaves what was typed in its field, and 确定 refuses it as it does without the click: one message naming
// the field and its bounds, the sheet open, the field in front; Enter there confirms nothing either.
TEST_F(SheetInputTest, AClickThatRewritesTheFieldsKeepsATypedValueOutOfRangeAndOkRefusesIt)
{
    for (const ClickAfterTypingCase& c : s_clickAfterTypingCases)
    {
        SCOPED_TRACE(c.pszName);
        TestApp().m_messages.clear();
        std::unique_ptr<CBaseSheet> pSheet = c.make();
        CBaseSheet& sheet = *pSheet;
        CBasePage& page = c.page(sheet);
        std::wstring strRefusal;
        const INT_PTR nResult = RunSheet(m_hook, sheet, sheet.GetPageIndex(&page), [&] {
            CGeneralEdit& field = c.fields(page).Edit(c.nField);
            const HWND hCheck = page.GetDlgItem(static_cast<int>(c.nCheck))->m_hWnd;
            strRefusal = std::wstring(field.GetLabel()) + L"：请输入一个介于 " +
                         field.FormatValue(field.GetMin()).GetString() + L" 和 " +
                         field.FormatValue(field.GetMax()).GetString() + L" 之间的数字。";
            ClickAndRetype(field, c.pszTyped);
            ClickWithPointer(hCheck);
            EXPECT_EQ(std::wstring(c.pszTyped), std::wstring(TextOf(field))) << "the click keeps what was typed";
            ClickWithPointer(SheetButton(sheet, IDOK));
            EXPECT_TRUE(IsSheetOpen(sheet)) << "确定 refused";
            EXPECT_EQ(std::vector<std::wstring>{strRefusal}, TestApp().m_messages);
            EXPECT_EQ(&field, CWnd::GetFocus());
            EXPECT_EQ(std::wstring(c.pszTyped), std::wstring(TextOf(field)));
            ::SetFocus(hCheck);
            PressKey(VK_RETURN);
            EXPECT_TRUE(IsSheetOpen(sheet)) << "Enter refused";
            if (IsSheetOpen(sheet))
                ClickWithPointer(SheetButton(sheet, IDCANCEL));
        });
        EXPECT_EQ(IDCANCEL, nResult);
        EXPECT_EQ((std::vector<std::wstring>{strRefusal, strRefusal}), TestApp().m_messages);
    }
}
