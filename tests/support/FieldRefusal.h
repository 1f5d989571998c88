#pragma once
// A numeric field's refusal in a property sheet as a user meets it (programs marked SERIAL, with the recording
// application): a value beyond the field's bounds pasted in (typing in a signed field stops at its bounds) or typed,
// and a click on OK with the pointer. The sheet stays open on the field's page, the program's message names the
// field and its bounds as the field shows them, and the field keeps the text, selected, with the focus.
#include "CGeneralEdit.h"
#include "CRecordingApp.h"
#include "FieldInput.h"
#include "RealInput.h"
#include "SheetDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The user's road: the value typed with the keys after a click into the field, then two clicks on OK. Both are
// refused with the message; the field keeps what was typed, selected, with the focus.
inline void ExpectTypedValueRefusedTwice(CPropertySheet& sheet, CGeneralEdit& field, const wchar_t* pszTyped,
                                         const std::wstring& strRefusal)
{
    TestApp().m_messages.clear();
    ClickAndRetype(field, pszTyped);
    ClickWithPointer(SheetButton(sheet, IDOK));
    EXPECT_TRUE(IsSheetOpen(sheet));
    EXPECT_EQ(std::vector<std::wstring>{strRefusal}, TestApp().m_messages);
    CString strShown;
    field.GetWindowText(strShown);
    EXPECT_EQ(std::wstring(pszTyped), std::wstring(strShown));
    EXPECT_EQ(&field, CWnd::GetFocus());
    EXPECT_TRUE(IsAllSelected(field));
    ClickWithPointer(SheetButton(sheet, IDOK));
    EXPECT_TRUE(IsSheetOpen(sheet)) << "no OK takes a bound the user did not type";
    EXPECT_EQ((std::vector<std::wstring>{strRefusal, strRefusal}), TestApp().m_messages);
}

inline void ExpectOkRefuses(CPropertySheet& sheet, CGeneralEdit& field, const CString& strTyped)
{
    const int nPage = sheet.GetActiveIndex();
    TestApp().m_messages.clear();
    field.SetWindowText(strTyped);
    ClickWithPointer(SheetButton(sheet, IDOK));
    EXPECT_TRUE(IsSheetOpen(sheet)) << "OK refused";
    EXPECT_EQ(nPage, sheet.GetActiveIndex());
    const CString strLabel = field.GetLabel();
    EXPECT_FALSE(strLabel.IsEmpty()) << "the field is named";
    const std::wstring strRange = std::wstring(L"请输入一个介于 ") + field.FormatValue(field.GetMin()).GetString() +
                                  L" 和 " + field.FormatValue(field.GetMax()).GetString() + L" 之间的数字。";
    EXPECT_EQ(std::vector<std::wstring>{std::wstring(strLabel) + L"：" + strRange}, TestApp().m_messages);
    CString strShown;
    field.GetWindowText(strShown);
    EXPECT_EQ(std::wstring(strTyped), std::wstring(strShown)) << "what was typed stays";
    EXPECT_EQ(&field, CWnd::GetFocus());
    EXPECT_TRUE(IsAllSelected(field));
}
