// The scheme pickers of the sequin and rhinestone codes and the sequin sequence dialog run modally under Wine:
// the pickers' entries and numbers, the insertion dialog taking them as the codes' arguments, the sequence's
// add and delete rules, and the sequence OK hands to the engine's selected sequin object.
#include "CDesignObject.h"
#include "CFigoraEngine.h"
#include "CSelRhinestoneDlg.h"
#include "CSelSequinDlg.h"
#include "CSequinModifyDlg.h"
#include "CStitchInsert.h"
#include "Figora.h"
#include "FunctionCode.h"
#include "ModalPageFixture.h"
#include "SchemeContext.h"
#include "SequinsIds.h"
#include "StitchEditIds.h"
#include "TestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using Texts = std::vector<std::wstring>;

// The letters of the fifteen sequin schemes, mask 1 to 15.
const Texts kSequinLetters = {L"A",  L"B",  L"AB",  L"C",  L"AC",  L"BC",  L"ABC", L"D",
                              L"AD", L"BD", L"ABD", L"CD", L"ACD", L"BCD", L"ABCD"};

// Fixture helpers that drive a live dialog by sending it the messages a user's actions would send.
// Box and Sequence cast GetDlgItem's pointer without a check, so the id must name a control of
// that kind.
class SequinDialogsTest : public ModalPageFixture<>
{
protected:
    static void Press(CDialog& dialog, int nID)
    {
        // SendMessage runs the dialog's command handler before Press returns, so the dialog's
        // state can be checked on the next line. The message reaches the dialog even when the
        // button is disabled.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), LPARAM(::GetDlgItem(dialog.m_hWnd, nID)));
    }
    // IsWindowEnabled returns nonzero rather than exactly TRUE, hence the comparison with 0.
    static bool Enabled(CDialog& dialog, int nID) { return ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, nID)) != 0; }
    static std::wstring Text(CWnd& window, int nID) { return TextOf(*window.GetDlgItem(nID)).GetString(); }
    static CComboBox& Box(CDialog& dialog, int nID) { return *static_cast<CComboBox*>(dialog.GetDlgItem(nID)); }
    static CListBox& Sequence(CDialog& dialog)
    {
        return *static_cast<CListBox*>(dialog.GetDlgItem(IDC_SEQUIN_MODIFY_SEQUENCE));
    }
    // Reads the sequence list's lines top to bottom, so the tests can compare whole lists, order
    // and duplicates included.
    static Texts SequenceEntries(CDialog& dialog)
    {
        Texts entries;
        for (int i = 0; i < Sequence(dialog).GetCount(); ++i)
        {
            CString strText;
            Sequence(dialog).GetText(i, strText);
            entries.push_back(strText.GetString());
        }
        return entries;
    }
    // Chooses each catalogue entry in turn and adds it, as the user does.
    static void AddSchemes(CDialog& dialog, const std::vector<int>& entries)
    {
        for (int nEntry : entries)
        {
            // nEntry is a 0-based catalogue index, so 3 chooses the fourth scheme, "C", whose mask
            // is 4.
            Choose(Box(dialog, IDC_SEQUIN_MODIFY_SCHEMES), nEntry);
            Press(dialog, IDC_SEQUIN_MODIFY_ADD);
        }
    }

    CSchemeContext m_schemes;  // fifteen sequin schemes, three rhinestone schemes
};

// Each case either picks an entry or keeps the one the picker opens on, then presses OK. The
// number returned is the entry index plus one: the third entry, "AB", gives 3. Without a draw
// context the box is empty and the number is -1.
TEST_F(SequinDialogsTest, PickersListTheCatalogueByLettersAndReturnTheSchemeNumber)
{
    struct Case
    {
        const char* pszName;
        bool bStones;
        bool bContext;
        int nChoose;  // -1: the entry the picker opens on
        Texts entries;
        int nNumber;
    };
    const Case cases[] = {
        {"sequin, third entry", false, true, 2, kSequinLetters, 3},
        {"sequin, as opened", false, true, -1, kSequinLetters, 1},
        {"rhinestone, both devices", true, true, 2, {L"A", L"B", L"AB"}, 3},
        {"sequin, no context", false, false, -1, {}, -1},
        {"rhinestone, no context", true, false, -1, {}, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CSelSequinDlg sequin;
        CSelRhinestoneDlg stone;
        // The cast gives both arms of the conditional one type. Both dialogs are built on every
        // pass, but only the one bound to picker is run.
        CSchemePickerDlg& picker = c.bStones ? static_cast<CSchemePickerDlg&>(stone) : sequin;
        const int nCombo = c.bStones ? IDC_SEL_RHINESTONE_SCHEMES : IDC_SEL_SEQUIN_SCHEMES;
        // Leaving the context unset is how the "no context" cases get an empty catalogue.
        if (c.bContext)
            picker.SetDrawContext(m_schemes.Context());
        const INT_PTR nResult = RunDialog(picker, [&](CDialog& dialog) {
            EXPECT_EQ(c.entries, Entries(Box(dialog, nCombo)));
            // The picker opens on the first entry when it has any. An empty combo box reports
            // CB_ERR, which is -1.
            EXPECT_EQ(c.entries.empty() ? -1 : 0, Box(dialog, nCombo).GetCurSel());
            if (c.nChoose >= 0)
                Choose(Box(dialog, nCombo), c.nChoose);
            Press(dialog, IDOK);
        });
        // OK closes the picker even with nothing listed; the -1 number then shows that nothing was
        // chosen.
        EXPECT_EQ(IDOK, nResult);
        EXPECT_EQ(c.nNumber, picker.GetSchemeNumber());
    }
}

TEST_F(SequinDialogsTest, PickersReadAsTheirTemplatesSay)
{
    struct Case
    {
        bool bStones;
        const wchar_t* pszCaption;
        int nLabel;
        const wchar_t* pszLabel;
        const wchar_t* pszPicture;
    };
    const Case cases[] = {
        {false, L"选择亮片", IDC_SEL_SEQUIN_LABEL, L"亮片类型:", L"sel-sequin"},
        {true, L"选择镶钻", IDC_SEL_RHINESTONE_LABEL, L"类型:", L"sel-rhinestone"},
    };
    for (const Case& c : cases)
    {
        CSelSequinDlg sequin;
        CSelRhinestoneDlg stone;
        CSchemePickerDlg& picker = c.bStones ? static_cast<CSchemePickerDlg&>(stone) : sequin;
        picker.SetDrawContext(m_schemes.Context());
        // The screenshot is saved while the dialog is still shown. The dialog is then cancelled,
        // because only its text is under test.
        RunDialog(picker, [&](CDialog& dialog) {
            EXPECT_EQ(c.pszCaption, std::wstring(TextOf(dialog).GetString()));
            EXPECT_EQ(c.pszLabel, Text(dialog, c.nLabel));
            EXPECT_EQ(L"确定", Text(dialog, IDOK));
            EXPECT_EQ(L"取消", Text(dialog, IDCANCEL));
            SaveScreenshot(dialog.m_hWnd, c.pszPicture);
            Press(dialog, IDCANCEL);
        });
    }
}

// The function entry of the insertion dialog takes the picker's number; a cancelled picker gives -1.
TEST_F(SequinDialogsTest, InsertedSequinAndRhinestoneCodesTakeThePickersNumber)
{
    struct Case
    {
        int nCode;
        int nChoose;  // -1: the picker is cancelled
        int nArgument;
    };
    // The picker's index plus one becomes the code's argument: sequin index 1 gives 2, rhinestone
    // index 2 gives 3. A cancelled picker still yields one code, with argument -1.
    const Case cases[] = {{FunctionCode::SEQUIN, 1, 2},
                          {FunctionCode::SEQUIN, -1, -1},
                          {FunctionCode::RHINESTONE, 2, 3},
                          {FunctionCode::RHINESTONE, -1, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nCode);
        CStitchInsert insert(nullptr);
        insert.SetDrawContext(m_schemes.Context());  // no engine: nothing is inserted
        // The insertion dialog and the picker both run modally, so the hook tells them apart by
        // info.pObject. Any modal dialog other than the insertion dialog is taken to be the
        // picker.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalDialog)
                return;
            if (info.pObject == &insert)
            {
                CListBox& functions = insert.m_listFunctions;
                // SetCurSel sends no notification, so LBN_SELCHANGE is sent by hand. The list
                // index is taken to equal the function code.
                functions.SetCurSel(c.nCode);
                insert.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INSERT_FUNCTIONS, LBN_SELCHANGE),
                                   LPARAM(functions.m_hWnd));
                Press(insert, IDOK);
                return;
            }
            CDialog& picker = *static_cast<CDialog*>(info.pObject);
            const int nCombo = c.nCode == FunctionCode::SEQUIN ? IDC_SEL_SEQUIN_SCHEMES : IDC_SEL_RHINESTONE_SCHEMES;
            if (c.nChoose >= 0)
                Choose(Box(picker, nCombo), c.nChoose);
            Press(picker, c.nChoose >= 0 ? IDOK : IDCANCEL);
        };
        EXPECT_EQ(IDOK, insert.DoModal());
        // The hook captures insert and c by reference, so it is cleared before they go out of
        // scope.
        m_hook.m_onIdle = nullptr;
        // ASSERT stops this case before GetHead is called on an empty list.
        ASSERT_EQ(1, insert.m_CodeList.GetCount());
        EXPECT_EQ(c.nCode, insert.m_CodeList.GetHead().nCode);
        EXPECT_EQ(c.nArgument, insert.m_CodeList.GetHead().nArg);
    }
}

TEST_F(SequinDialogsTest, DeviceLettersGiveTheMask)
{
    // Each letter A, B, C or D adds 1, 2, 4 or 8, in any order: "ABD" gives 11 and "DA" gives 9.
    // An unknown letter is skipped, as "AEB" gives 3. Lower case counts for nothing, as "abc"
    // gives 0.
    const std::pair<const wchar_t*, int> cases[] = {{L"ABD", 11}, {L"x", 0},   {L"", 0},     {L"C", 4},
                                                     {L"DA", 9},   {L"ABCD", 15}, {L"abc", 0}, {L"AEB", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, CSequinModifyDlg::ParseDeviceLetters(c.first)) << c.first;
}

// Delete is enabled only while more than one entry is listed, and the selection moves back one entry.
TEST_F(SequinDialogsTest, DeletingKeepsTheLastEntryAndSelectsTheOneBefore)
{
    struct Case
    {
        const char* pszName;
        std::vector<int> adds;  // catalogue entries
        bool bDeleteAfterAdding;
        int nSelect;  // the entry deleted, -1: none
        Texts after;
        int nSelected;
        bool bDeleteEnabled;
    };
    // In "fourth of five" the adds list A, B, AB, C, AC. Deleting index 3 (C) leaves four entries,
    // with the selection on index 2. Deleting the first keeps the selection at 0. In "second of
    // two" one entry is left and Delete is disabled.
    const Case cases[] = {
        {"one entry", {0}, false, -1, {L"A"}, 0, false},
        {"two entries", {0, 1}, true, -1, {L"A", L"B"}, 1, true},
        {"fourth of five", {0, 1, 2, 3, 4}, true, 3, {L"A", L"B", L"AB", L"AC"}, 2, true},
        {"first of five", {0, 1, 2, 3, 4}, true, 0, {L"B", L"AB", L"C", L"AC"}, 0, true},
        {"last of five", {0, 1, 2, 3, 4}, true, 4, {L"A", L"B", L"AB", L"C"}, 3, true},
        {"second of two", {0, 1}, true, 1, {L"A"}, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CSequinModifyDlg modify;
        modify.SetDrawContext(m_schemes.Context());
        RunDialog(modify, [&](CDialog& dialog) {
            EXPECT_EQ(kSequinLetters, Entries(Box(dialog, IDC_SEQUIN_MODIFY_SCHEMES)));
            EXPECT_FALSE(Enabled(dialog, IDC_SEQUIN_MODIFY_DELETE)) << "empty at first";
            AddSchemes(dialog, c.adds);
            // Each add selects the entry it appended, which is always the last one.
            EXPECT_EQ(static_cast<int>(c.adds.size()) - 1, Sequence(dialog).GetCurSel()) << "the added entry";
            if (c.nSelect >= 0)
            {
                // SetCurSel is silent, so the dialog learns of the selection only when Delete is
                // pressed.
                Sequence(dialog).SetCurSel(c.nSelect);
                Press(dialog, IDC_SEQUIN_MODIFY_DELETE);
            }
            EXPECT_EQ(c.after, SequenceEntries(dialog));
            EXPECT_EQ(c.nSelected, Sequence(dialog).GetCurSel());
            EXPECT_EQ(c.bDeleteEnabled, Enabled(dialog, IDC_SEQUIN_MODIFY_DELETE));
            Press(dialog, IDCANCEL);
        });
    }
}

TEST_F(SequinDialogsTest, WithoutACatalogueNothingIsAddedAndOkStaysOpen)
{
    // No draw context is set, so the catalogue box is empty. Add then lists nothing, and OK with
    // an empty sequence leaves the dialog open. Only Cancel ends it.
    CSequinModifyDlg modify;
    const INT_PTR nResult = RunDialog(modify, [&](CDialog& dialog) {
        EXPECT_TRUE(Entries(Box(dialog, IDC_SEQUIN_MODIFY_SCHEMES)).empty());
        Press(dialog, IDC_SEQUIN_MODIFY_ADD);
        EXPECT_EQ(0, Sequence(dialog).GetCount());
        Press(dialog, IDOK);
        EXPECT_TRUE(::IsWindowVisible(dialog.m_hWnd));
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
}

// A design of the real engine with one selected run line that carries the sequin effect.
class SequinSequenceTest : public SequinDialogsTest
{
protected:
    // The run line's contour runs from x 0 to x 310, with the sequin effect on and the line
    // selected. m_pLine is taken before std::move, because line is empty afterwards; the engine
    // owns the object from then on.
    void SetUp() override
    {
        SequinDialogsTest::SetUp();
        // ASSERT in SetUp skips the test body when the device context cannot be made.
        ASSERT_TRUE(InitDeviceContext(&m_design));
        auto line = std::make_unique<CDesignObject>(CDesignObject::TYPE_RUN_LINE, *m_design.pDefDrawState,
                                                    *m_design.pDefStitchFill, *m_design.pDefStitchEffect);
        su_dPOINT from, to;
        from.x = 0.0;
        to.x = 310.0;
        line->contours.push_back({from, to});
        line->effect.sequin.bOn = 1;
        line->bSelected = true;
        m_pLine = line.get();
        CFigoraEngine::Of(&m_design)->Append(std::move(line));
    }
    void TearDown() override
    {
        // The device context is released before the base fixture is torn down, the reverse of
        // SetUp's order.
        UninitDeviceContext(&m_design);
        SequinDialogsTest::TearDown();
    }

    // Lists each repeat's device mask from head to tail, so the expectations also check list
    // order.
    std::vector<int> RepeatMasks() const
    {
        std::vector<int> masks;
        const CList<SEQUIN_SCHEME*>& schemes = m_pLine->effect.sequin.lstScheme;
        for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
            masks.push_back(schemes.GetNext(pos)->nDevices);
        return masks;
    }

    MYCDC m_design;
    // Not owned: it stays valid only while the engine keeps the appended line.
    CDesignObject* m_pLine = nullptr;
};

TEST_F(SequinSequenceTest, OkGivesTheSelectedObjectTheSequenceInListOrder)
{
    struct Case
    {
        const char* pszName;
        std::vector<int> adds;
        std::vector<int> masks;
        const wchar_t* pszPicture;
    };
    // Entries 3, 0, 3 are C, A, C, giving masks 4, 1, 4, so duplicates are kept in list order.
    // Entry 14 is ABCD, which gives 15.
    const Case cases[] = {
        {"C, A, C", {3, 0, 3}, {4, 1, 4}, L"sequin-modify"},
        {"all four devices", {14}, {15}, nullptr},
    };
    // Both cases edit the same line. The second expects only {15}, so OK replaces the repeat list
    // rather than appending to it.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CSequinModifyDlg modify;
        modify.SetDrawContext(&m_design);
        const INT_PTR nResult = RunDialog(modify, [&](CDialog& dialog) {
            AddSchemes(dialog, c.adds);
            if (c.pszPicture != nullptr)
                SaveScreenshot(dialog.m_hWnd, c.pszPicture);
            Press(dialog, IDOK);
        });
        EXPECT_EQ(IDOK, nResult);
        EXPECT_EQ(c.masks, RepeatMasks());
    }
    // The engine's copies carry the catalogue's settings, not the dialog's records.
    const SEQUIN_SCHEME& catalogued = *m_design.pSequinSchemes->GetTail();
    const SEQUIN_SCHEME& repeated = *m_pLine->effect.sequin.lstScheme.GetHead();
    EXPECT_NE(&catalogued, &repeated);
    EXPECT_EQ(catalogued.dSpacing, repeated.dSpacing);
    EXPECT_EQ(catalogued.lineWrap.lstAngle.GetCount(), repeated.lineWrap.lstAngle.GetCount());
}

TEST_F(SequinSequenceTest, OkWithAnEmptyListOrCancelLeavesTheRepeatList)
{
    const std::pair<const char*, UINT> cases[] = {{"empty list", IDOK}, {"cancelled", IDCANCEL}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        CSequinModifyDlg modify;
        modify.SetDrawContext(&m_design);
        const INT_PTR nResult = RunDialog(modify, [&](CDialog& dialog) {
            // Schemes are added only in the cancel case, so Cancel is shown to discard a non-empty
            // sequence. With a draw context, OK on an empty list closes the dialog, unlike the
            // catalogue-less case above.
            if (c.second == IDCANCEL)
                AddSchemes(dialog, {0, 1});
            Press(dialog, c.second);
        });
        // The cast gives both sides of the comparison the same type.
        EXPECT_EQ(INT_PTR(c.second), nResult);
        EXPECT_TRUE(RepeatMasks().empty());
    }
}
}  // namespace
