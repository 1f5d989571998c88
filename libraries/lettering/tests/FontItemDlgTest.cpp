// 添加字: a character and its hexadecimal code following each other, as rules and in the real dialog, and the
// family chosen by exact name.
#include "CFontItemDlg.h"
#include "CRecordingApp.h"
#include "LetteringIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// One row for CharacterTyped: the field's text before and after an edit, whether the edit is
// taken, and the character, lowercase hexadecimal code and number expected back.
struct CharCase
{
    const wchar_t* pszOld;
    const wchar_t* pszNew;
    bool bTaken;
    const wchar_t* pszChar;
    const wchar_t* pszCode;
    UINT nCode;
};

// One row for CodeTyped: the hexadecimal text typed, whether it is taken, and the character and
// number expected back.
struct CodeCase
{
    const wchar_t* pszCode;
    bool bTaken;
    const wchar_t* pszChar;
    UINT nCode;
};
}  // namespace

TEST(FontItemRules, CharacterTypedGivesItsCode)
{
    // The character taken is the one the new text has beyond the old, wherever it sits. With
    // nothing old, the first character of a paste wins. Emptying the field is taken and clears the
    // character, code and number to "", "" and 0.
    const CharCase cases[] = {
        {L"", L"A", true, L"A", L"41", 65},
        {L"A", L"AB", true, L"B", L"42", 66},          // typed after the old one
        {L"A", L"BA", true, L"B", L"42", 66},          // typed before it
        {L"", L"中", true, L"中", L"4e2d", 20013},
        {L"", L"AB", true, L"A", L"41", 65},           // pasted at once: the first counts
        {L"A", L"", true, L"", L"", 0},
        {L"", L"\xD83D\xDE00", false, L"", L"", 0},   // a surrogate pair is no one character
    };
    for (const CharCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        CString strChar, strCode;
        UINT nCode = 0;
        EXPECT_EQ(CFontItemDlg::CharacterTyped(c.pszOld, c.pszNew, strChar, strCode, nCode), c.bTaken);
        // On a refusal the outputs are not compared here; the CodeCase test checks that a refusal
        // leaves them untouched.
        if (!c.bTaken)
            continue;
        EXPECT_EQ(strChar, CString(c.pszChar));
        EXPECT_EQ(strCode, CString(c.pszCode));
        EXPECT_EQ(nCode, c.nCode);
    }
}

TEST(FontItemRules, CodeTypedGivesItsCharacter)
{
    // Upper- and lowercase digits are both taken, and an empty code clears the character to "" and
    // the number to 0. A non-hex letter, a fifth digit and a code in the surrogate range are
    // refused.
    const CodeCase cases[] = {
        {L"41", true, L"A", 65},   {L"4E2D", true, L"中", 20013}, {L"20", true, L" ", 32},
        {L"", true, L"", 0},       {L"12g5", false, L"", 0},      {L"12345", false, L"", 0},
        {L"d800", false, L"", 0},  {L"dfff", false, L"", 0},
    };
    for (const CodeCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        // Seeded with values no case expects, so a refusal can be seen to leave both outputs as
        // they were.
        CString strChar = L"x";
        UINT nCode = 7;
        EXPECT_EQ(CFontItemDlg::CodeTyped(c.pszCode, strChar, nCode), c.bTaken);
        EXPECT_EQ(strChar, c.bTaken ? CString(c.pszChar) : CString(L"x"));
        EXPECT_EQ(nCode, c.bTaken ? c.nCode : 7u);
    }
}

TEST(FontItemDialog, FieldsFollowEachOtherAndTheFamilyMatchesExactly)
{
    TestApp();
    CScriptHook hook;
    AfxSetModalHook(&hook);
    CFontItemDlg dialog;
    // "Ab" and "AB" differ only in case, so the "Ab" read back after OK shows the family is
    // matched by its exact name.
    for (const wchar_t* pszFamily : {L"Ab", L"AB", L"宋体绣"})
        dialog.m_FamilyList.AddTail(pszFamily);
    // Runs once the modal loop idles. It drives the open dialog and must close it, or DoModal
    // would not return.
    hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        ::SetForegroundWindow(info.hWnd);
        Pump();
        CString strText;
        dialog.GetDlgItemText(IDC_FONT_ITEM_FAMILY, strText);
        // The family field opens on the first family added.
        EXPECT_EQ(strText, CString(L"Ab"));
        auto type = [&](int nField, const wchar_t* pszText) {
            // SetDlgItemText replaces the whole text, so "AB" after "A" reads as a character added
            // behind the old one, and only "B" is kept.
            dialog.SetDlgItemText(nField, pszText);
            Pump();
        };
        auto field = [&](int nField) {
            CString strField;
            dialog.GetDlgItemText(nField, strField);
            return strField;
        };
        type(IDC_FONT_ITEM_CHAR, L"A");
        EXPECT_EQ(field(IDC_FONT_ITEM_CODE), CString(L"41"));
        type(IDC_FONT_ITEM_CHAR, L"AB");
        EXPECT_EQ(field(IDC_FONT_ITEM_CHAR), CString(L"B"));
        EXPECT_EQ(field(IDC_FONT_ITEM_CODE), CString(L"42"));
        type(IDC_FONT_ITEM_CODE, L"4e2d");
        EXPECT_EQ(field(IDC_FONT_ITEM_CHAR), CString(L"中"));
        // A non-hex digit is refused: the code field goes back to the last accepted code, and the
        // character stays.
        type(IDC_FONT_ITEM_CODE, L"4e2g");
        EXPECT_EQ(field(IDC_FONT_ITEM_CODE), CString(L"4e2d"));
        EXPECT_EQ(field(IDC_FONT_ITEM_CHAR), CString(L"中"));
        SaveScreenshot(dialog.m_hWnd, L"font_item");
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    AfxSetModalHook(nullptr);
    EXPECT_EQ(std::wstring(dialog.m_strFamily.GetString()), L"Ab");
    // 20013 is 0x4e2d, the last code accepted before OK.
    EXPECT_EQ(dialog.m_nCode, 20013u);
}

// Typed key by key, each field keeps its caret: a code typed digit by digit reads as typed, and the character
// field, which holds one character, takes the last one typed.
TEST(FontItemDialog, FieldsTypedKeyByKeyKeepTheirCaret)
{
    TestApp();
    CScriptHook hook;
    AfxSetModalHook(&hook);
    CFontItemDlg dialog;
    dialog.m_FamilyList.AddTail(L"Ab");
    hook.m_onIdle = [&](const AFX_MODAL_INFO&) {
        // Sending WM_CHAR key by key lets the edit insert at its caret, which SetDlgItemText would
        // not do.
        const auto type = [&](int nField, const wchar_t* pszKeys) {
            CWnd* pField = dialog.GetDlgItem(nField);
            for (const wchar_t* p = pszKeys; *p != L'\0'; ++p)
                pField->SendMessage(WM_CHAR, *p, 1);
            Pump();
        };
        const auto field = [&](int nField) {
            CString strField;
            dialog.GetDlgItemText(nField, strField);
            return strField;
        };
        type(IDC_FONT_ITEM_CODE, L"4e2d");
        EXPECT_EQ(field(IDC_FONT_ITEM_CODE), CString(L"4e2d"));
        EXPECT_EQ(field(IDC_FONT_ITEM_CHAR), CString(L"中"));
        type(IDC_FONT_ITEM_CODE, L"g");
        EXPECT_EQ(field(IDC_FONT_ITEM_CODE), CString(L"4e2d")) << "refused";
        // The two backspaces remove "2d" from the end, and "41" then gives "4e41", whose character
        // is checked next.
        type(IDC_FONT_ITEM_CODE, L"\b\b41");
        EXPECT_EQ(field(IDC_FONT_ITEM_CODE), CString(L"4e41"));
        EXPECT_EQ(field(IDC_FONT_ITEM_CHAR), CString(L"乁"));
        // A and B arrive as two separate edits, so B replaces A and the two are not held together.
        type(IDC_FONT_ITEM_CHAR, L"AB");
        EXPECT_EQ(field(IDC_FONT_ITEM_CHAR), CString(L"B"));
        EXPECT_EQ(field(IDC_FONT_ITEM_CODE), CString(L"42"));
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    AfxSetModalHook(nullptr);
    // 0x42 is B, the last character typed.
    EXPECT_EQ(dialog.m_nCode, 0x42u);
}
