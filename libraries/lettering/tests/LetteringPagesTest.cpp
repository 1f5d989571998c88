// The lettering page inside the object sheet's special page, and its conversion, layout and order dialogs.
#include "CFontBaseLine.h"
#include "CFontConvert.h"
#include "CFontOrderDlg.h"
#include "CFontSignDlg.h"
#include "CObjParaSheet.h"
#include "CRecordingApp.h"
#include "FieldRefusal.h"
#include "LetteringIds.h"
#include "LiboraTest.h"
#include "Needlora.h"
#include "RealInput.h"
#include "RecordBytes.h"
#include "ModalPageFixture.h"
#include "TestSupport.h"
#include "UnitScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Shown units per millimetre, assigned to g_dUnitScale. For example, 10 mm shows as 1.00 in
// centimetres, and 2.54 mm shows as 0.10 in inches.
const double INCH = 1.0 / 25.4;
const double CENTIMETRE = 0.1;
const double MILLIMETRE = 1.0;
// The object type given to the special page so that it carries the lettering page.
const int TEXT_OBJECT = 10;

// Lists each lstChar entry in order. One entry may hold more than one character, as "ab" does
// below.
std::vector<std::wstring> Characters(const FONT_INFO& font)
{
    std::vector<std::wstring> out;
    for (POSITION pos = font.lstChar.GetHeadPosition(); pos != nullptr;)
        out.push_back(font.lstChar.GetNext(pos).GetString());
    return out;
}

FONT_INFO Lettering(std::initializer_list<const wchar_t*> characters)
{
    // Starts from the default DRAW_STATE's lettering, so every field the test does not set keeps
    // its default.
    FONT_INFO font = DefaultRecord<DRAW_STATE>().fontInfo;
    for (const wchar_t* p : characters)
        font.lstChar.AddTail(p);
    return font;
}

void Click(CWnd& window, int nID)
{
    // Pump lets the dialog handle the click's notifications before the caller reads its state.
    window.GetDlgItem(nID)->SendMessage(BM_CLICK);
    Pump();
}

// Replaces the text as typing over a selection does.
void Replace(CEdit& edit, const wchar_t* pszText)
{
    // Focus and select-all come first, so ReplaceSel swaps the whole text in one edit, as typing
    // over a selection would.
    edit.SetFocus();
    edit.SetSel(0, -1);
    edit.ReplaceSel(pszText);
    Pump();
}

// The vertical "@" faces in a font list: none are wanted. The system offers them (a CJK face has one), so a list
// that took every TrueType face would show some.
std::vector<std::wstring> VerticalFaces(CComboBoxEx& list)
{
    std::vector<std::wstring> out;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        CString strItem;
        list.GetLBText(i, strItem);
        if (strItem.Left(1) == L"@")
            out.push_back(strItem.GetString());
    }
    return out;
}

// Tells whether an empty VerticalFaces result proves anything. With no such faces on the system,
// the check would pass without any filtering.
bool SystemHasVerticalFaces()
{
    LOGFONTW font = {};
    // DEFAULT_CHARSET with an empty face name enumerates the families of every character set.
    font.lfCharSet = DEFAULT_CHARSET;
    bool bFound = false;
    CClientDC dc(nullptr);
    ::EnumFontFamiliesExW(
        dc.GetSafeHdc(), &font,
        [](const LOGFONTW* pFont, const TEXTMETRICW*, DWORD nType, LPARAM lParam) {
            *reinterpret_cast<bool*>(lParam) |= nType == TRUETYPE_FONTTYPE && pFont->lfFaceName[0] == L'@';
            // Returning nonzero keeps the enumeration going. The flag is or-ed, so a later face
            // cannot clear it.
            return 1;
        },
        reinterpret_cast<LPARAM>(&bFound), 0);
    return bFound;
}

bool Checked(CWnd& window, int nID)
{
    return window.IsDlgButtonChecked(nID) == BST_CHECKED;
}

// Pages and dialogs run modally through the fixture's m_hook; each drive callback must close what
// it is given.
class LetteringPagesTest : public ModalPageFixture<>
{
protected:
    // The sheet of a text object with its special page alone; drive gets the lettering page.
    INT_PTR RunPage(FONT_INFO font, const std::function<void(CObjParaSheet&, CFontDlg&)>& drive,
                    FONT_INFO* pStored = nullptr, bool bEditsObject = true)
    {
        // Removing the other pages leaves the special page as the sheet's only page, which is page
        // 0 for RunSheet.
        CObjParaSheet sheet(L"对象属性", nullptr, 0);
        sheet.RemovePage(&sheet.m_pageFillStitch);
        sheet.RemovePage(&sheet.m_pageLinkLine);
        sheet.RemovePage(&sheet.m_pageGeneral);
        sheet.m_pageSpecial.SetObjType(TEXT_OBJECT);
        // Sets whether the sheet edits a selected object or the defaults;
        // AnEmptyTextOnASelectedObjectIsRefused runs both ways.
        sheet.m_pageSpecial.SetEditsObject(bEditsObject);
        DRAW_STATE state = DefaultRecord<DRAW_STATE>();
        COPY_STITCH_PARA(font, state.fontInfo);
        sheet.m_pageSpecial.SetPara(state);
        const INT_PTR nResult = RunSheet(m_hook, sheet, 0, [&] { drive(sheet, sheet.m_pageSpecial.m_pageFont); });
        // The page's record is read back only after OK; a cancelled sheet leaves *pStored
        // untouched.
        if (nResult == IDOK && pStored != nullptr)
        {
            sheet.m_pageSpecial.GetPara(state);
            COPY_STITCH_PARA(state.fontInfo, *pStored);
        }
        return nResult;
    }

    // Runs a layout dialog modally; drive gets it up and must close it.
    template <class TDialog>
    INT_PTR RunDialog(TDialog& dialog, const std::function<void()>& drive)
    {
        // Bringing the dialog forward and pumping first lets it finish showing before drive acts
        // on it.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            ::SetForegroundWindow(info.hWnd);
            Pump();
            drive();
        };
        const INT_PTR nResult = dialog.DoModal();
        // Cleared so that a later modal loop does not run this drive again.
        m_hook.m_onIdle = nullptr;
        return nResult;
    }

    static void Ok(CObjParaSheet& sheet) { PressButton(SheetButton(sheet, IDOK)); }
};
}  // namespace

TEST_F(LetteringPagesTest, TextLinesAndCharacters)
{
    FONT_INFO stored;
    ASSERT_EQ(IDOK, RunPage(Lettering({L"x"}), [&](CObjParaSheet& sheet, CFontDlg& page) {
        SaveScreenshot(sheet.m_hWnd, L"LetteringPage");
        EXPECT_EQ(CString(L"x"), TextOf(page.m_editText));
        // Selecting all makes the typed A and B replace the stored "x".
        page.m_editText.SetFocus();
        page.m_editText.SetSel(0, -1);
        for (wchar_t ch : {L'A', L'B'})
            page.m_editText.SendMessage(WM_CHAR, ch, 0);
        PressKey(VK_RETURN);  // a line break, not the sheet's OK
        Pump();
        ASSERT_TRUE(IsSheetOpen(sheet));
        page.m_editText.SendMessage(WM_CHAR, L'C', 0);
        Pump();
        Ok(sheet);
    }, &stored));
    // The Enter is stored as its own "\r" entry between the characters of the two lines.
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"\r", L"C"}), Characters(stored));

    ASSERT_EQ(IDOK, RunPage(stored, [&](CObjParaSheet& sheet, CFontDlg& page) {
        EXPECT_EQ(CString(L"AB\r\nC"), TextOf(page.m_editText)) << "each stored line end shows as CR LF";
        Replace(page.m_editText, L"0 1!\t");
        Ok(sheet);
    }, &stored));
    EXPECT_EQ((std::vector<std::wstring>{L"0", L" ", L"1", L"!"}), Characters(stored)) << "control characters dropped";

    // Typed back to what it was: the record keeps its own entries.
    const FONT_INFO odd = Lettering({L"ab", L"c"});
    ASSERT_EQ(IDOK, RunPage(odd, [&](CObjParaSheet& sheet, CFontDlg& page) {
        // Passing through "abcd" shows that the entries survive a change that is later undone, not
        // only an untouched field.
        Replace(page.m_editText, L"abcd");
        Replace(page.m_editText, L"abc");
        Ok(sheet);
    }, &stored));
    // The text is "abc" again, and the record keeps "ab" and "c" rather than splitting them into
    // single characters.
    EXPECT_EQ((std::vector<std::wstring>{L"ab", L"c"}), Characters(stored));
}

TEST_F(LetteringPagesTest, AnEmptyTextOnASelectedObjectIsRefused)
{
    for (bool bEditsObject : {true, false})
    {
        TestApp().m_messages.clear();
        const INT_PTR nResult = RunPage(Lettering({L"A"}), [&](CObjParaSheet& sheet, CFontDlg& page) {
            // A line break alone counts as empty text.
            Replace(page.m_editText, L"\r\n");
            Ok(sheet);
            // For the defaults the first OK closes the sheet, so the drive ends there.
            if (!bEditsObject)
                return;
            EXPECT_TRUE(IsSheetOpen(sheet));
            // Exactly one message is shown for the refusal, and the sheet stays open for another
            // try.
            EXPECT_EQ(1u, TestApp().m_messages.size());
            Replace(page.m_editText, L"B");
            Ok(sheet);
        }, nullptr, bEditsObject);
        EXPECT_EQ(IDOK, nResult);
        if (!bEditsObject)
        {
            EXPECT_TRUE(TestApp().m_messages.empty()) << "the defaults' text is not checked";
        }
    }
}

TEST_F(LetteringPagesTest, LengthsFollowTheHeight)
{
    FONT_INFO font = Lettering({L"A"});
    font.dHeight = 20.0;
    font.dCharSpace = 10.0;
    FONT_INFO stored;
    ASSERT_EQ(IDOK, RunPage(font, [&](CObjParaSheet& sheet, CFontDlg& page) {
        // The character space is a percentage of the height: 10% of 20 mm shows as 2.00 mm, and
        // typing 5.00 gives 5/20 = 25%.
        EXPECT_EQ(CString(L"2.00"), TextOf(page.m_fields.Edit(IDC_FONT_CHAR_LENGTH)));
        page.m_fields.Edit(IDC_FONT_CHAR_LENGTH).SetFocus();
        page.m_fields.Edit(IDC_FONT_CHAR_LENGTH).SetWindowText(L"5.00");
        EXPECT_EQ(CString(L"25"), TextOf(page.m_fields.Edit(IDC_FONT_CHAR_PERCENT)));
        page.m_fields.Edit(IDC_FONT_HEIGHT).SetFocus();
        page.m_fields.Edit(IDC_FONT_HEIGHT).SetWindowText(L"10");
        // The length's bounds are the percentage bounds −100..1000 applied to the height: −10 for
        // 10 mm, and −20..200 for 20 mm. The line length's 1% lower bound gives 0.2 at 20 mm.
        EXPECT_NEAR(-10.0, page.m_fields.Edit(IDC_FONT_CHAR_LENGTH).GetMin(), 1e-5);
        page.m_fields.Edit(IDC_FONT_HEIGHT).SetWindowText(L"20");
        EXPECT_NEAR(-20.0, page.m_fields.Edit(IDC_FONT_CHAR_LENGTH).GetMin(), 1e-5);
        EXPECT_NEAR(200.0, page.m_fields.Edit(IDC_FONT_CHAR_LENGTH).GetMax(), 1e-5);
        EXPECT_NEAR(0.2, page.m_fields.Edit(IDC_FONT_LINE_LENGTH).GetMin(), 1e-5);
        EXPECT_NEAR(200.0, page.m_fields.Edit(IDC_FONT_LINE_LENGTH).GetMax(), 1e-5);
        // A height that cannot be read yet, or is zero, keeps the bounds of the last usable height
        // (20 mm), and the shown length stays finite.
        for (const wchar_t* pszTransient : {L"", L"0", L"."})
        {
            page.m_fields.Edit(IDC_FONT_HEIGHT).SetWindowText(pszTransient);
            EXPECT_NEAR(-20.0, page.m_fields.Edit(IDC_FONT_CHAR_LENGTH).GetMin(), 1e-5) << pszTransient;
            EXPECT_TRUE(std::isfinite(page.m_fields.Shown(IDC_FONT_CHAR_LENGTH)));
        }
        page.m_fields.Edit(IDC_FONT_HEIGHT).SetWindowText(L"20");
        Ok(sheet);
    }, &stored));
    // This is the 25% typed earlier, kept because the height was set back to 20 mm before OK.
    EXPECT_DOUBLE_EQ(25.0, stored.dCharSpace);
    EXPECT_DOUBLE_EQ(20.0, stored.dHeight);

    // In centimetres the 10 mm height shows as 1.00, and its bounds of 2.5..500 mm show as
    // 0.25..50.
    g_dUnitScale = CENTIMETRE;
    font.dHeight = 10.0;
    ASSERT_EQ(IDOK, RunPage(font, [&](CObjParaSheet& sheet, CFontDlg& page) {
        EXPECT_EQ(CString(L"1.00"), TextOf(page.m_fields.Edit(IDC_FONT_HEIGHT)));
        EXPECT_NEAR(0.25, page.m_fields.Edit(IDC_FONT_HEIGHT).GetMin(), 1e-5);
        EXPECT_NEAR(50.0, page.m_fields.Edit(IDC_FONT_HEIGHT).GetMax(), 1e-5);
        Ok(sheet);
    }, &stored));
    EXPECT_EQ(10.0, stored.dHeight) << "a visit changes nothing";
}

TEST_F(LetteringPagesTest, FontListOffersTheFamiliesThenTheSystemFaces)
{
    // A scratch program folder holds only the three exported families, so the page's library part
    // lists exactly these.
    CScratchFolder store;
    LiboraTest_SetProgramFolder(store.Path());
    for (const wchar_t* pszFamily : {L"Tahoma", L"Demo", L"Bar"})
        ASSERT_EQ(0, CreateFontsLib_Export(pszFamily));
    auto image = [](CFontDlg& page, int nIndex) {
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_IMAGE;
        item.iItem = nIndex;
        page.m_listFont.GetItem(&item);
        return item.iImage;
    };
    FONT_INFO stored;
    ASSERT_EQ(IDOK, RunPage(Lettering({L"A"}), [&](CObjParaSheet& sheet, CFontDlg& page) {
        ASSERT_EQ(3, page.m_nLibraryFonts);
        int nIndex = 0;
        for (const wchar_t* pszFamily : {L"Bar", L"Demo", L"Tahoma"})
        {
            CString strItem;
            page.m_listFont.GetLBText(nIndex, strItem);
            EXPECT_EQ(CString(pszFamily), strItem) << "families first, sorted";
            EXPECT_EQ(I_IMAGENONE, image(page, nIndex++)) << "without a picture";
        }
        CString strSelected;
        page.m_listFont.GetLBText(page.m_listFont.GetCurSel(), strSelected);
        EXPECT_EQ(CString(L"宋体"), strSelected) << "the default face is offered and selected";
        EXPECT_GE(page.m_listFont.GetCurSel(), 3);
        ASSERT_TRUE(SystemHasVerticalFaces());
        EXPECT_EQ(VerticalFaces(page.m_listFont), std::vector<std::wstring>{});
        // The search starts after item 2, the last family, so it finds the system face and not the
        // family of the same name.
        const int nTahoma = page.m_listFont.FindStringExact(2, L"Tahoma");
        ASSERT_GT(nTahoma, 2) << "a face named like a family is listed again";
        EXPECT_EQ(0, image(page, nTahoma)) << "with the TrueType picture";
        Choose(page.m_listFont, nTahoma);
        Ok(sheet);
    }, &stored));
    // Choosing a system face stores its name with bTrueType set.
    EXPECT_EQ(CString(L"Tahoma"), stored.strFontName);
    EXPECT_EQ(1, stored.bTrueType);

    FONT_INFO family = Lettering({L"A"});
    family.bTrueType = 0;
    family.strFontName = L"Demo";
    ASSERT_EQ(IDOK, RunPage(family, [&](CObjParaSheet& sheet, CFontDlg& page) {
        // Sorted, the families are Bar, Demo and Tahoma, so Demo is item 1.
        EXPECT_EQ(1, page.m_listFont.GetCurSel()) << "the family of the record";
        SaveScreenshot(sheet.m_hWnd, L"LetteringPageFamily");
        Choose(page.m_listFont, 0);
        Ok(sheet);
    }, &stored));
    // Choosing a family stores its name with bTrueType cleared.
    EXPECT_EQ(CString(L"Bar"), stored.strFontName);
    EXPECT_EQ(0, stored.bTrueType);

    family.strFontName = L"NoSuchFamily";
    ASSERT_EQ(IDOK, RunPage(family, [&](CObjParaSheet& sheet, CFontDlg& page) {
        // An unknown family shows the first system face as selected.
        EXPECT_EQ(3, page.m_listFont.GetCurSel()) << "the first system font";
        Ok(sheet);
    }, &stored));
    // The selection was never changed, so the record keeps its unknown name and its cleared flag.
    EXPECT_EQ(CString(L"NoSuchFamily"), stored.strFontName);
    EXPECT_EQ(0, stored.bTrueType);
    // Resets the program folder for the tests that follow.
    LiboraTest_SetProgramFolder(nullptr);
}

TEST_F(LetteringPagesTest, ConversionDialog)
{
    FONT_INFO font = Lettering({L"A"});
    // byStyle 5 shows bold and underline ticked. Ticking italic then gives 7, so italic adds 2 to
    // the value.
    font.byStyle = 5;
    CFontConvert dialog;
    dialog.SetFontInfo(&font);
    ASSERT_EQ(IDOK, RunDialog(dialog, [&] {
        SaveScreenshot(dialog.m_hWnd, L"LetteringConvert");
        EXPECT_TRUE(Checked(dialog, IDC_CONVERT_BOLD));
        EXPECT_FALSE(Checked(dialog, IDC_CONVERT_ITALIC));
        EXPECT_TRUE(Checked(dialog, IDC_CONVERT_UNDERLINE));
        Click(dialog, IDC_CONVERT_ITALIC);
        PressButton(dialog.GetDlgItem(IDOK)->m_hWnd);
    }));
    dialog.GetFontInfo(&font);
    EXPECT_EQ(7, font.byStyle);

    // The loaded values differ from the recommended ones, so each check below shows that the
    // button set that value.
    font.byStyle = 3;
    font.byFillType = 1;
    font.bOverlap = 0;
    font.dCornerAngle = 30;
    CFontConvert recommended;
    recommended.SetFontInfo(&font);
    ASSERT_EQ(IDCANCEL, RunDialog(recommended, [&] {
        Click(recommended, IDC_CONVERT_RECOMMENDED);
        for (int nID : {IDC_CONVERT_BOLD, IDC_CONVERT_ITALIC, IDC_CONVERT_UNDERLINE, IDC_CONVERT_COMPOUND,
                        IDC_CONVERT_MATCH_ENDS, IDC_CONVERT_SPLIT_SERIF})
            EXPECT_FALSE(Checked(recommended, nID)) << nID;
        for (int nID : {IDC_CONVERT_ROTATING, IDC_CONVERT_BREAK_ON, IDC_CONVERT_OVERLAP})
            EXPECT_TRUE(Checked(recommended, nID)) << nID;
        EXPECT_EQ(CString(L"120"), TextOf(recommended.m_fields.Edit(IDC_CONVERT_CORNER_ANGLE)));
        EXPECT_EQ(CString(L"0.60"), TextOf(recommended.m_fields.Edit(IDC_CONVERT_CORNER_FACTOR)));
        EXPECT_EQ(CString(L"87"), TextOf(recommended.m_fields.Edit(IDC_CONVERT_BREAK_ANGLE)));
        EXPECT_EQ(CString(L"0.30"), TextOf(recommended.m_fields.Edit(IDC_CONVERT_JOIN_T)));
        EXPECT_EQ(CString(L"0.10"), TextOf(recommended.m_fields.Edit(IDC_CONVERT_JOIN_O)));
        EXPECT_EQ(CString(L"0"), TextOf(recommended.m_fields.Edit(IDC_CONVERT_FILL_ANGLE)));
        // The dialog is cancelled, so only the values shown in the fields are checked.
        PressButton(recommended.GetDlgItem(IDCANCEL)->m_hWnd);
    }));

    // In inches, 2.54 mm shows as 0.10, and the field's 10 mm maximum shows as 0.39 at two
    // decimals.
    g_dUnitScale = INCH;
    font.dJoinT = 2.54;
    CFontConvert inches;
    inches.SetFontInfo(&font);
    ASSERT_EQ(IDOK, RunDialog(inches, [&] {
        EXPECT_EQ(CString(L"0.10"), TextOf(inches.m_fields.Edit(IDC_CONVERT_JOIN_T)));
        EXPECT_NEAR(0.39, inches.m_fields.Edit(IDC_CONVERT_JOIN_T).GetMax(), 1e-4) << "10 mm is 0.3937 in";
        PressButton(inches.GetDlgItem(IDOK)->m_hWnd);
    }));
    FONT_INFO stored = font;
    inches.GetFontInfo(&stored);
    EXPECT_EQ(2.54, stored.dJoinT) << "a visit changes nothing";
}

TEST_F(LetteringPagesTest, TheBreakAngleIsGreyedWhileItsCheckBoxIsUnticked)
{
    // Each case gives the loaded bBreakOn, the expected state of the angle field, its spin button
    // and the box, and the angle stored after OK.
    struct Case
    {
        BYTE bLoaded;
        int nClicks;        // on 折断角度
        bool bRecommended;  // 推荐值 clicked after them
        bool bEnabled;
        double dStoredAngle;
    } cases[] = {{0, 0, false, false, 40.0}, {0, 1, false, true, 40.0},  {0, 2, false, false, 40.0},
                 {1, 0, false, true, 40.0},  {1, 1, false, false, 40.0}, {0, 0, true, true, 87.0}};
    // Each click toggles the box from its loaded state. 推荐值 ticks the box and sets the angle to
    // 87; otherwise the loaded 40 stays, even while greyed.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "loaded " << int(c.bLoaded) << ", " << c.nClicks << " clicks"
                                        << (c.bRecommended ? ", 推荐值" : ""));
        FONT_INFO font = Lettering({L"A"});
        font.bBreakOn = c.bLoaded;
        font.dBreakAngle = 40.0;
        CFontConvert dialog;
        dialog.SetFontInfo(&font);
        auto drive = [&] {
            for (int i = 0; i < c.nClicks; ++i)
                ClickWithPointer(dialog.GetDlgItem(IDC_CONVERT_BREAK_ON)->m_hWnd);
            if (c.bRecommended)
                ClickWithPointer(dialog.GetDlgItem(IDC_CONVERT_RECOMMENDED)->m_hWnd);
            Pump();
            CGeneralEdit& angle = dialog.m_fields.Edit(IDC_CONVERT_BREAK_ANGLE);
            EXPECT_EQ(c.bEnabled, angle.IsWindowEnabled() != FALSE);
            EXPECT_EQ(c.bEnabled, angle.m_Spin.IsWindowEnabled() != FALSE) << "the spin button with it";
            EXPECT_EQ(c.bEnabled, Checked(dialog, IDC_CONVERT_BREAK_ON));
            if (&c == &cases[0])
                SaveScreenshot(dialog.m_hWnd, L"LetteringConvertBreakOff");
            PressButton(dialog.GetDlgItem(IDOK)->m_hWnd);
        };
        ASSERT_EQ(IDOK, RunDialog(dialog, drive));
        dialog.GetFontInfo(&font);
        // The stored flag follows the box.
        EXPECT_EQ(c.bEnabled ? 1 : 0, font.bBreakOn);
        EXPECT_EQ(c.dStoredAngle, font.dBreakAngle) << "a greyed angle keeps its value";
    }
}

TEST_F(LetteringPagesTest, LayoutDialogKeepsEveryTypesValues)
{
    FONT_INFO font = Lettering({L"A"});
    // Layout type 2 enables the radius field typed below.
    font.byBaseLine = 2;
    CFontBaseLine dialog;
    dialog.SetFontInfo(&font);
    ASSERT_EQ(IDOK, RunDialog(dialog, [&] {
        dialog.m_fields.Edit(IDC_BASELINE_RADIUS_X).SetFocus();
        dialog.m_fields.Edit(IDC_BASELINE_RADIUS_X).SetWindowText(L"40.00");
        dialog.m_fields.Edit(IDC_BASELINE_ALIGN).SetFocus();
        SaveScreenshot(dialog.m_hWnd, L"LetteringLayoutArc");
        // Type 0 greys the radius field but keeps its 40.00, which returns when type 2 is chosen
        // again.
        Choose(dialog.m_listType, 0);
        EXPECT_FALSE(dialog.m_fields.Edit(IDC_BASELINE_RADIUS_X).IsWindowEnabled());
        Choose(dialog.m_listType, 2);
        EXPECT_EQ(CString(L"40.00"), TextOf(dialog.m_fields.Edit(IDC_BASELINE_RADIUS_X)));
        // Type 6 greys every length and angle field except the direction angle.
        Choose(dialog.m_listType, 6);
        for (UINT nID : {IDC_BASELINE_SLANT, IDC_BASELINE_LENGTH, IDC_BASELINE_RADIUS_X, IDC_BASELINE_RADIUS_Y,
                         IDC_BASELINE_ALIGN, IDC_BASELINE_SWEEP})
            EXPECT_FALSE(dialog.m_fields.Edit(nID).IsWindowEnabled()) << nID;
        EXPECT_TRUE(dialog.m_fields.Edit(IDC_BASELINE_DIR_ANGLE).IsWindowEnabled());
        SaveScreenshot(dialog.m_hWnd, L"LetteringLayoutFree");
        Choose(dialog.m_listType, 2);
        Click(dialog, IDC_BASELINE_THROUGH);
        Click(dialog, IDC_BASELINE_DIR_DESIGN);
        // Through and on-line act as one choice: ticking through clears on-line. They are stored
        // as byPosition 1, with the design direction stored as byDirection 1.
        EXPECT_TRUE(Checked(dialog, IDC_BASELINE_THROUGH));
        EXPECT_FALSE(Checked(dialog, IDC_BASELINE_ON_LINE));
        PressButton(dialog.GetDlgItem(IDOK)->m_hWnd);
    }));
    dialog.GetFontInfo(&font);
    EXPECT_EQ(2, font.byBaseLine);
    // dRadiusX2 holds the radius typed for type 2.
    EXPECT_EQ(40.0, font.dRadiusX2);
    EXPECT_EQ(1, font.byPosition);
    EXPECT_EQ(1, font.byDirection);
}

TEST_F(LetteringPagesTest, OrderDialog)
{
    FONT_INFO font = Lettering({L"A"});
    CFontOrderDlg dialog;
    dialog.SetFontInfo(&font);
    ASSERT_EQ(IDOK, RunDialog(dialog, [&] {
        SaveScreenshot(dialog.m_hWnd, L"LetteringOrder");
        // With the centre check off, middle-out is refused: its box stays unticked and the mode
        // stays 0.
        Click(dialog, IDC_ORDER_MIDDLE_OUT);
        EXPECT_EQ(0, dialog.m_nOrderMode) << "only while the centre check is on";
        EXPECT_FALSE(Checked(dialog, IDC_ORDER_MIDDLE_OUT));
        Click(dialog, IDC_ORDER_ALTERNATE);
        // Ticking centre sets mode 1 and clears alternate; unticking it again returns the mode to
        // 0.
        Click(dialog, IDC_ORDER_CENTRE);
        EXPECT_EQ(1, dialog.m_nOrderMode);
        EXPECT_FALSE(Checked(dialog, IDC_ORDER_ALTERNATE));
        Click(dialog, IDC_ORDER_CENTRE);
        EXPECT_EQ(0, dialog.m_nOrderMode);
        Click(dialog, IDC_ORDER_ROW_BACKWARD);
        Click(dialog, IDC_ORDER_LINES_UP);
        Choose(*static_cast<CComboBox*>(dialog.GetDlgItem(IDC_ORDER_JOIN)), 2);
        PressButton(dialog.GetDlgItem(IDOK)->m_hWnd);
    }));
    dialog.GetFontInfo(&font);
    EXPECT_EQ(0, font.byOrderMode);
    EXPECT_EQ(1, font.byRowOrder);
    EXPECT_EQ(1, font.byLineOrder);
    EXPECT_EQ(2, font.byJoin);

    // Mode 2 reopens with centre and middle-to-end ticked.
    font.byOrderMode = 2;
    CFontOrderDlg reopened;
    reopened.SetFontInfo(&font);
    ASSERT_EQ(IDCANCEL, RunDialog(reopened, [&] {
        EXPECT_TRUE(Checked(reopened, IDC_ORDER_CENTRE));
        EXPECT_TRUE(Checked(reopened, IDC_ORDER_MIDDLE_TO_END));
        // The join list offers three ways, in this order.
        EXPECT_EQ((std::vector<std::wstring>{L"按数字化的方式", L"最近点连接", L"文字底部连接"}),
                  Entries(*static_cast<CComboBox*>(reopened.GetDlgItem(IDC_ORDER_JOIN))));
        PressButton(reopened.GetDlgItem(IDCANCEL)->m_hWnd);
    }));
}

TEST_F(LetteringPagesTest, PageButtonsEditTheWorkingCopyOnlyOnOk)
{
    FONT_INFO stored;
    ASSERT_EQ(IDOK, RunPage(Lettering({L"A"}), [&](CObjParaSheet& sheet, CFontDlg& page) {
        for (bool bOk : {false, true})
        {
            m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
                // Acts only on the layout dialog the page opens, not on other modal loops such as
                // the sheet's own.
                if (info.nKind != afxModalDialog)
                    return;
                CWnd* pDialog = CWnd::FromHandle(info.hWnd);
                Choose(*static_cast<CComboBox*>(pDialog->GetDlgItem(IDC_BASELINE_TYPE)), 3);
                PressButton(pDialog->GetDlgItem(bOk ? IDOK : IDCANCEL)->m_hWnd);
            };
            // Returns once the hook has closed the layout dialog.
            PressButton(page.GetDlgItem(IDC_FONT_LAYOUT)->m_hWnd);
            m_hook.m_onIdle = nullptr;
            // Cancel leaves the page's working copy at type 0. OK writes 3 into it and moves the
            // page's list to the same type.
            EXPECT_EQ(bOk ? 3 : 0, page.m_font.byBaseLine) << bOk;
            EXPECT_EQ(bOk ? 3 : 0, page.m_listBaseLine.GetCurSel()) << "the list follows the layout";
        }
        Ok(sheet);
    }, &stored));
    // The working copy reaches the stored record only through the sheet's OK.
    EXPECT_EQ(3, stored.byBaseLine);
}

TEST_F(LetteringPagesTest, SymbolPickerKeepsItsNameAndWalksTheGlyphs)
{
    CFontSignDlg picker;
    picker.SetFontName(L"Tahoma");
    ASSERT_EQ(IDOK, RunDialog(picker, [&] {
        SaveScreenshot(picker.m_hWnd, L"LetteringSymbols");
        // The list starts on its first face, whatever name was set.
        EXPECT_EQ(0, picker.m_listFont.GetCurSel());
        EXPECT_GE(picker.m_listFont.FindStringExact(-1, L"Tahoma"), 0);
        EXPECT_EQ(VerticalFaces(picker.m_listFont), std::vector<std::wstring>{});
        // Choosing another face and pressing OK still leaves the given name unchanged.
        Choose(picker.m_listFont, picker.m_listFont.GetCount() - 1);
        PressButton(picker.GetDlgItem(IDOK)->m_hWnd);
    }));
    CString strName;
    picker.GetFontName(strName);
    EXPECT_EQ(CString(L"Tahoma"), strName);

    CList<CHAR_PARA*>& glyphs = picker.m_glyphs;
    // Converts into the picker's own list, whose records ConvertGlyphs replaces.
    picker.ConvertGlyphs(&glyphs);
    ASSERT_GT(glyphs.GetCount(), 200);
    // The first record is the space: it has its code but no points and no groups.
    const CHAR_PARA& space = *glyphs.GetHead();
    EXPECT_EQ(32u, space.nCode);
    EXPECT_EQ(0, space.listPoint.GetCount());
    EXPECT_EQ(0, space.listGroup.GetCount());
    const CHAR_PARA* pD = nullptr;
    for (POSITION pos = glyphs.GetHeadPosition(); pos != nullptr;)
    {
        const CHAR_PARA* pRecord = glyphs.GetNext(pos);
        // Codes the face lacks get no record.
        EXPECT_NE(0x4E2Du, pRecord->nCode) << "Tahoma has no 中";
        pD = pRecord->nCode == 'D' ? pRecord : pD;
        for (POSITION group = pRecord->listGroup.GetHeadPosition(); group != nullptr;)
        {
            const GROUP_INFO& g = pRecord->listGroup.GetNext(group);
            const su_dPOINT& first = pRecord->listPoint.GetAt(g.posFirst);
            const su_dPOINT& last = pRecord->listPoint.GetAt(g.posLast);
            // A contour's first and last points differ both in list position and in coordinates,
            // so the closing point is never stored twice.
            EXPECT_FALSE(g.posFirst == g.posLast || (first.x == last.x && first.y == last.y))
                << "no closing point repeated, code " << pRecord->nCode;
        }
    }
    ASSERT_NE(nullptr, pD);
    std::vector<su_dPOINT> points;
    for (POSITION pos = pD->listPoint.GetHeadPosition(); pos != nullptr;)
        points.push_back(pD->listPoint.GetNext(pos));
    int nCurveToLine = 0;
    // A point that follows a control point and comes before a non-control point ends a curve and
    // starts a straight segment, so it must be marked KIND_LINE.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (points[i - 1].byKind == su_dPOINT::KIND_CONTROL && points[i].byKind != su_dPOINT::KIND_CONTROL &&
            points[i + 1].byKind != su_dPOINT::KIND_CONTROL)
        {
            ++nCurveToLine;
            EXPECT_EQ(su_dPOINT::KIND_LINE, points[i].byKind) << i;
        }
    EXPECT_GT(nCurveToLine, 0) << "D's bowl meets its stem";
}

TEST_F(LetteringPagesTest, FieldsKeepTheirBounds)
{
    struct Field
    {
        UINT nID;
        double dMin, dMax;
        int nDecimals;
    };
    // Height 10 mm: the lengths' bounds follow it.
    const Field pageFields[] = {{IDC_FONT_HEIGHT, 2.5, 500, 2},        {IDC_FONT_WIDTH, 1, 1000, 0},
                                {IDC_FONT_ITALIC, -360, 360, 0},      {IDC_FONT_CHAR_PERCENT, -100, 1000, 0},
                                {IDC_FONT_CHAR_LENGTH, -10, 100, 2},  {IDC_FONT_LINE_PERCENT, 1, 1000, 0},
                                {IDC_FONT_LINE_LENGTH, 0.1, 100, 2}};
    ASSERT_EQ(IDCANCEL, RunPage(Lettering({L"A"}), [&](CObjParaSheet& sheet, CFontDlg& page) {
        for (const Field& field : pageFields)
        {
            // Each page field is read as a CGeneralEdit to get its decimals and bounds.
            CGeneralEdit& edit = *static_cast<CGeneralEdit*>(page.GetDlgItem(field.nID));
            EXPECT_EQ(field.nDecimals, edit.GetDecimals()) << field.nID;
            EXPECT_NEAR(field.dMin, edit.GetMin(), 1e-5) << field.nID;
            EXPECT_NEAR(field.dMax, edit.GetMax(), 1e-5) << field.nID;
            if (field.nID == IDC_FONT_HEIGHT)
                continue;  // a new height moves the lengths' bounds
            SCOPED_TRACE(field.nID);
            CString strTyped;
            // One above the maximum, as %g writes it; for example, the width's maximum of 1000
            // gives 1001.
            strTyped.Format(L"%g", field.dMax + 1.0);
            // OK must refuse the value above the bound. The field is then put back at its maximum,
            // so the next field's refusal is the only one pending.
            ExpectOkRefuses(sheet, edit, strTyped);
            ClickAndRetype(edit, edit.FormatValue(field.dMax));
        }
        PressButton(SheetButton(sheet, IDCANCEL));
    }));

    const Field convertFields[] = {{IDC_CONVERT_CORNER_ANGLE, 0, 150, 0}, {IDC_CONVERT_CORNER_FACTOR, 0, 1, 2},
                                   {IDC_CONVERT_BREAK_ANGLE, 0, 150, 0},  {IDC_CONVERT_JOIN_T, 0, 10, 2},
                                   {IDC_CONVERT_JOIN_O, 0, 10, 2},        {IDC_CONVERT_FILL_ANGLE, 0, 180, 0}};
    const Field layoutFields[] = {{IDC_BASELINE_SLANT, 0, 360, 0},    {IDC_BASELINE_LENGTH, 0.01, 1000, 2},
                                  {IDC_BASELINE_RADIUS_X, 0.01, 1000, 2}, {IDC_BASELINE_RADIUS_Y, 0.01, 1000, 2},
                                  {IDC_BASELINE_ALIGN, 0, 360, 0},    {IDC_BASELINE_SWEEP, 0, 360, 0},
                                  {IDC_BASELINE_DIR_ANGLE, 0, 360, 0}};
    FONT_INFO font = Lettering({L"A"});
    // Layout type 2 and a first length of 5 mm are loaded. Fields this type greys get only their
    // bounds checked.
    font.byBaseLine = 2;
    font.dLength1 = 5.0;
    auto check = [&](CDialog& dialog, const Field* pFirst, const Field* pEnd) {
        for (const Field* pField = pFirst; pField != pEnd; ++pField)
        {
            CGeneralEdit& edit = *static_cast<CGeneralEdit*>(dialog.GetDlgItem(pField->nID));
            EXPECT_NEAR(pField->dMin, edit.GetMin(), 1e-5) << pField->nID;
            EXPECT_NEAR(pField->dMax, edit.GetMax(), 1e-5) << pField->nID;
            // A greyed field cannot be typed into, so only its bounds are checked.
            if (!edit.IsWindowEnabled())
                continue;
            TestApp().m_messages.clear();
            CString strTyped;
            strTyped.Format(L"%g", pField->dMax + 1.0);
            edit.SetWindowText(strTyped);
            ClickWithPointer(dialog.GetDlgItem(IDOK)->m_hWnd);
            EXPECT_TRUE(dialog.IsWindowVisible()) << pField->nID << ": OK refused";
            ASSERT_EQ(1u, TestApp().m_messages.size()) << pField->nID << ": the refusal";
            // The message starts with the field's label and a full-width colon.
            EXPECT_EQ(0u, TestApp().m_messages[0].find(std::wstring(edit.GetLabel()) + L"：")) << pField->nID;
            // The refused text stays in the field for correcting, with focus on that field.
            EXPECT_EQ(strTyped, TextOf(edit)) << pField->nID;
            EXPECT_EQ(&edit, CWnd::GetFocus()) << pField->nID;
            // Put back at the maximum so the next field's OK is refused only for its own value.
            ClickAndRetype(edit, edit.FormatValue(pField->dMax));
        }
        PressButton(dialog.GetDlgItem(IDCANCEL)->m_hWnd);
    };
    CFontConvert convert;
    convert.SetFontInfo(&font);
    EXPECT_EQ(IDCANCEL, RunDialog(convert, [&] { check(convert, std::begin(convertFields), std::end(convertFields)); }));
    CFontBaseLine layout;
    layout.SetFontInfo(&font);
    EXPECT_EQ(IDCANCEL, RunDialog(layout, [&] { check(layout, std::begin(layoutFields), std::end(layoutFields)); }));
}
