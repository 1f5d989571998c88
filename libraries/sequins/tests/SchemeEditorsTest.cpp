// The sequin and rhinestone scheme editors run modally under Wine with a catalogue of the test's own and the
// real "SequinThread" library in a program folder of the test's own: the rows and their pictures, what each
// field writes into the catalogue when left (in every display unit), what it refuses, and Cancel.
#include "BuiltInString.h"
#include "CRhinestoneSchemeDlg.h"
#include "CSequinThreadDlg.h"
#include "CSequinSchemeDlg.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "ModalPageFixture.h"
#include "Needlora.h"
#include "SchemeContext.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Scales for g_dUnitScale in display units per millimetre, so a typed number divided by the scale
// is the millimetres the cases expect; for example, "0.1" inch gives 0.1 / (1 / 25.4) = 2.54.
const double INCH = 1.0 / 25.4;
const double CENTIMETRE = 0.1;
const double MILLIMETRE = 1.0;

// Each test gets a fresh 15-scheme sequin and 3-scheme rhinestone catalogue from CSchemeContext
// and a scratch program folder holding a wrap-line library of two records.
class SchemeEditorsTest : public ModalPageFixture<>
{
protected:
    void SetUp() override
    {
        // The program folder is pointed at the scratch store before the library is created, so the
        // library the editors and chooser read is this test's own.
        ModalPageFixture<>::SetUp();
        LiboraTest_SetProgramFolder(m_store.Path());
        const CString strLib = BuiltInString(IDS_LIB_SEQUINTHREAD);
        CreateSqThread_Export(strLib);
        // Two records, "one" with a single angle and "three" with three. The chooser later counts
        // these as its two thumbnails, and "three" is what a scheme's line becomes when the second
        // one is chosen.
        for (const auto& line : {std::pair<const wchar_t*, std::vector<double>>{L"one", {0.0}},
                                 {L"three", {0.0, 90.0, 180.0}}})
        {
            SEQUIN_LINE record;
            record.strName = line.first;
            for (double dAngle : line.second)
                record.lstAngle.AddTail(dAngle);
            AddSqThread_Export(strLib, record);
        }
    }
    void TearDown() override
    {
        // Clears the program folder before the base teardown, so no later fixture reads the
        // deleted scratch folder.
        LiboraTest_SetProgramFolder(nullptr);
        ModalPageFixture<>::TearDown();
    }

    // Runs the editor on the test's catalogue; drive works on it and closes it, chooser any wrap-line chooser it
    // opens.
    template <class TDialog>
    INT_PTR Run(TDialog& dialog, const std::function<void(TDialog&)>& drive,
                const std::function<void(CSequinThreadDlg&)>& chooser = {})
    {
        // Everything the test does to the dialog happens inside the idle hook while DoModal is
        // running. drive must close the dialog, or DoModal never returns.
        dialog.SetDrawContext(m_schemes.Context());
        // Any other modal dialog seen while ours runs is taken to be the wrap-line chooser and
        // handed to chooser. With no chooser it is left alone.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalDialog)
                return;
            if (info.pObject != &dialog)
            {
                if (chooser)
                    chooser(*static_cast<CSequinThreadDlg*>(info.pObject));
                return;
            }
            ::SetForegroundWindow(info.hWnd);
            Pump();
            drive(dialog);
        };
        const INT_PTR nResult = dialog.DoModal();
        // The lambda captures dialog and the callbacks by reference, so it is cleared before they
        // go out of scope.
        m_hook.m_onIdle = nullptr;
        return nResult;
    }

    // nID must name a child of the dialog; the button is pressed through its window handle, as a
    // user would press it.
    static void Close(CDialog& dialog, int nID) { PressButton(dialog.GetDlgItem(nID)->m_hWnd); }

    // Every scheme of the catalogue, for telling whether an edit wrote anything.
    std::vector<SEQUIN_SCHEME> Snapshot()
    {
        // Entry i holds the scheme of mask i + 1, since Sequin(n) reads list position n - 1.
        std::vector<SEQUIN_SCHEME> schemes(m_schemes.Context()->pSequinSchemes->GetCount());
        for (size_t i = 0; i < schemes.size(); ++i)
            COPY_STITCH_PARA(m_schemes.Sequin(static_cast<int>(i) + 1), schemes[i]);
        return schemes;
    }
    // Returns false at the first scheme whose parameters differ from the snapshot, comparing by
    // mask in the same order Snapshot used.
    bool Unchanged(const std::vector<SEQUIN_SCHEME>& before)
    {
        for (size_t i = 0; i < before.size(); ++i)
            if (!CMP_STITCH_PARA(before[i], m_schemes.Sequin(static_cast<int>(i) + 1)))
                return false;
        return true;
    }

    // The pixels of picture nIndex of a list column.
    static std::vector<BYTE> Bits(CTessaloomListCtrl& list, int nKey, int nIndex)
    {
        // Finds the column with key nKey that has pictures, then takes the picture at list
        // position nIndex, which is the row index.
        for (POSITION pos = list.Columns().GetHeadPosition(); pos != nullptr;)
        {
            const LISTCTRL_COLUMN* pColumn = list.Columns().GetNext(pos);
            if (pColumn->nKey != nKey || pColumn->pBitmaps == nullptr)
                continue;
            CBitmap* pBitmap = pColumn->pBitmaps->GetAt(pColumn->pBitmaps->FindIndex(nIndex));
            BITMAP info = {};
            pBitmap->GetObject(sizeof(info), &info);
            EXPECT_EQ(32, info.bmBitsPixel) << "read as 32-bit pixels";
            // The buffer size is bytes per scan line times height. This assumes 32-bit pixels,
            // which the check above reports otherwise.
            std::vector<BYTE> bits(static_cast<size_t>(info.bmWidthBytes) * info.bmHeight);
            ::GetBitmapBits(static_cast<HBITMAP>(pBitmap->GetSafeHandle()), static_cast<LONG>(bits.size()),
                            bits.data());
            return bits;
        }
        // No matching column gives an empty vector, which AllWhite counts as not white.
        return {};
    }
    // Every pixel white: the colour bytes of each 32-bit pixel, whatever its fourth byte.
    static bool AllWhite(const std::vector<BYTE>& bits)
    {
        // Skips every byte at index 3 mod 4, the fourth byte of each pixel, so only the three
        // colour bytes must be 0xFF.
        for (size_t i = 0; i < bits.size(); ++i)
            if (i % 4 != 3 && bits[i] != 0xFF)
                return false;
        // An empty buffer is not white, so a missing picture cannot pass a white check.
        return !bits.empty();
    }

    CScratchFolder m_store;
    CSchemeContext m_schemes;
};
}  // namespace

// Rows follow mask order with A = 1, B = 2, C = 4, D = 8. Row 3 is mask 4 (C) and row 4 is mask 5
// (AC), whose picture still draws device A.
TEST_F(SchemeEditorsTest, SequinEditorListsTheCatalogueWithItsPicturesAndLoadsRowZero)
{
    // Device C holds no reference group: its scheme's shape is empty.
    m_schemes.Context()->SequinDevices[2].lstGroup.GetHead().byKind = GROUP_INDEX::KIND_PLAIN;
    CSequinSchemeDlg dialog;
    const INT_PTR nResult = Run<CSequinSchemeDlg>(dialog, [&](CSequinSchemeDlg& d) {
        std::vector<std::wstring> rows;
        for (int r = 0; r < d.m_listScheme.GetItemCount(); ++r)
            rows.emplace_back(d.m_listScheme.GetItemText(r, 1).GetString());
        EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"AB", L"C", L"AC", L"BC", L"ABC", L"D", L"AD", L"BD", L"ABD",
                                             L"CD", L"ACD", L"BCD", L"ABCD"}),
                  rows);
        EXPECT_EQ(CString(L"A"), TextOf(*d.GetDlgItem(IDC_SCHEME_LETTERS)));
        // SpacingOf(1) = 1.0 + 0.5 × 1 = 1.5 millimetres for row 0, shown with two decimals.
        EXPECT_EQ(CString(L"1.50"), TextOf(*d.GetDlgItem(IDC_SCHEME_SPACING)));
        EXPECT_EQ(CString(L"正向"), SelectedText(d.m_comboWrapDir));
        EXPECT_EQ(CString(L"0"), SelectedText(d.m_comboWrapRepeat));
        EXPECT_EQ(CString(L"one"), SelectedText(d.m_comboWrapLine)) << "no line named empty: entry 0 stays";
        EXPECT_EQ(10, d.m_comboWrapRepeat.GetCount());
        // Column 3 holds the scheme shapes. Row 0 draws device A's 16-gon, so it is not all white.
        EXPECT_FALSE(AllWhite(Bits(d.m_listScheme, 3, 0)));
        EXPECT_TRUE(AllWhite(Bits(d.m_listScheme, 3, 3))) << "C has no reference group";
        EXPECT_FALSE(AllWhite(Bits(d.m_listScheme, 3, 4))) << "AC still shows A";
        SaveScreenshot(d.m_hWnd, L"SequinSchemeDlg");
        Close(d, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
}

TEST_F(SchemeEditorsTest, SequinSpacingIsBoundedAndOnlyAChangedNumberIsWritten)
{
    // Spacing is clamped to 1.0–20.0 mm. Both "0.5" mm and 0.02 inch (0.508 mm) store 1.0, while
    // 25 mm and 1 inch (25.4 mm) store 20.0. "abc" writes nothing. The inch entry "0.06" would be
    // 1.524 mm, yet the expected value stays the loaded 1.5.
    struct Case
    {
        double dUnit;
        const wchar_t* pszTyped;
        double dStored;  // millimetres; 1.5 is the loaded spacing, so nothing was written
    } cases[] = {
        {MILLIMETRE, L"0.5", 1.0},  {MILLIMETRE, L"25", 20.0},  {MILLIMETRE, L"abc", 1.5}, {MILLIMETRE, L"1.50", 1.5},
        {MILLIMETRE, L"4", 4.0},    {CENTIMETRE, L"0.05", 1.0}, {CENTIMETRE, L"2.5", 20.0}, {CENTIMETRE, L"abc", 1.5},
        {CENTIMETRE, L"0.15", 1.5}, {INCH, L"0.02", 1.0},       {INCH, L"1", 20.0},         {INCH, L"abc", 1.5},
        {INCH, L"0.06", 1.5},       {INCH, L"0.1", 2.54},
    };
    for (const Case& c : cases)
    {
        g_dUnitScale = c.dUnit;
        // The edit writes into the shared catalogue even though Cancel closes the dialog, so
        // scheme A is reset before every case.
        m_schemes.Sequin(1).dSpacing = 1.5;
        CSequinSchemeDlg dialog;
        CString strShownAfter;
        Run<CSequinSchemeDlg>(dialog, [&](CSequinSchemeDlg& d) {
            TypeAndLeave(d, IDC_SCHEME_SPACING, c.pszTyped);
            strShownAfter = TextOf(*d.GetDlgItem(IDC_SCHEME_SPACING));
            Close(d, IDCANCEL);
        });
        // A tolerance is needed because converting inch entries, such as 0.1 × 25.4, is not exact
        // in binary.
        EXPECT_NEAR(c.dStored, m_schemes.Sequin(1).dSpacing, 1e-9)
            << c.dUnit << " " << CStringA(c.pszTyped).GetString();
        EXPECT_EQ(CString(c.pszTyped), strShownAfter) << "the field keeps the typed text";
        // Only row 0 is loaded, so scheme B keeps SpacingOf(2) = 2.0.
        EXPECT_EQ(CSchemeContext::SpacingOf(2), m_schemes.Sequin(2).dSpacing);
    }
    // Out-of-range spacing is clamped without any message, unlike the wrap extend in the next
    // test.
    EXPECT_TRUE(TestApp().m_messages.empty());
}

TEST_F(SchemeEditorsTest, SequinFieldsWriteOnlyTheirOwnValueAndRefuseBadInput)
{
    // Each case edits row 2 (scheme AB, mask 3). The wrap extend takes 1.2 mm and 0.05 inch (1.27
    // mm) but refuses 2 mm, 0.05 mm and 0.1 inch (2.54 mm), each with a message. Bad spacing text
    // is refused without one.
    struct Case
    {
        int nID;
        const wchar_t* pszTyped;
        double dUnit;
        bool bWritten;
        bool bMessage;
    } cases[] = {
        {IDC_SCHEME_OUT_ANGLE, L"45", MILLIMETRE, true, false},
        {IDC_SCHEME_FLY_ANGLE, L"30", MILLIMETRE, true, false},
        {IDC_SCHEME_WRAP_EXTEND, L"1.2", MILLIMETRE, true, false},
        {IDC_SCHEME_WRAP_EXTEND, L"2", MILLIMETRE, false, true},
        {IDC_SCHEME_WRAP_EXTEND, L"0.05", MILLIMETRE, false, true},
        {IDC_SCHEME_WRAP_EXTEND, L"0.05", INCH, true, false},
        {IDC_SCHEME_WRAP_EXTEND, L"0.1", INCH, false, true},
        {IDC_SCHEME_WRAP_EXTEND, L"abc", MILLIMETRE, false, true},
        {IDC_SCHEME_OUT_ANGLE, L"abc", MILLIMETRE, false, true},
        {IDC_SCHEME_FLY_ANGLE, L"abc", MILLIMETRE, false, true},
        {IDC_SCHEME_SPACING, L"abc", MILLIMETRE, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.nID << " " << CStringA(c.pszTyped).GetString() << " " << c.dUnit);
        g_dUnitScale = c.dUnit;
        // Messages are counted per case, so the list is emptied before each run.
        TestApp().m_messages.clear();
        const std::vector<SEQUIN_SCHEME> before = Snapshot();
        CSequinSchemeDlg dialog;
        bool bFocusBack = false;
        Run<CSequinSchemeDlg>(dialog, [&](CSequinSchemeDlg& d) {
            ClickListRow(d, IDC_SCHEME_LIST, 2);
            TypeAndLeave(d, c.nID, c.pszTyped);
            // A refused entry keeps the focus on its own field; an accepted one lets it go.
            bFocusBack = CWnd::GetFocus() == d.GetDlgItem(c.nID);
            // While refused text stays in the field it holds the focus, so the loaded value is
            // typed back in, in the current unit via ToUserUnit, before Cancel can be pressed.
            if (c.bMessage)
            {
                // Put back as loaded, the field lets the focus go.
                const double dLoaded = c.nID == IDC_SCHEME_WRAP_EXTEND ? ToUserUnit(0.2)
                                       : c.nID == IDC_SCHEME_OUT_ANGLE ? 270.0
                                                                       : 90.0;
                CString strLoaded;
                strLoaded.Format(L"%.15g", dLoaded);
                d.GetDlgItem(c.nID)->SetWindowText(strLoaded);
            }
            Close(d, IDCANCEL);
        });
        EXPECT_EQ(c.bMessage, !TestApp().m_messages.empty());
        EXPECT_EQ(c.bMessage, bFocusBack);
        // Sequin(3) is row 2's scheme, AB.
        const SEQUIN_SCHEME& ab = m_schemes.Sequin(3);
        SEQUIN_SCHEME expected;
        COPY_STITCH_PARA(before[2], expected);
        if (c.bWritten && c.nID == IDC_SCHEME_OUT_ANGLE)
            expected.dOutAngle = 45.0;
        if (c.bWritten && c.nID == IDC_SCHEME_FLY_ANGLE)
            expected.dFlyAngle = 30.0;
        if (c.bWritten && c.nID == IDC_SCHEME_WRAP_EXTEND)
            expected.dWrapExtend = c.dUnit == INCH ? 0.05 * 25.4 : 1.2;
        EXPECT_NEAR(expected.dWrapExtend, ab.dWrapExtend, 1e-9);
        EXPECT_EQ(expected.dOutAngle, ab.dOutAngle);
        EXPECT_EQ(expected.dFlyAngle, ab.dFlyAngle);
        EXPECT_EQ(expected.dSpacing, ab.dSpacing);
        // AB is put back as snapshotted, so the check that follows fails only if a scheme other
        // than AB was written.
        COPY_STITCH_PARA(before[2], m_schemes.Sequin(3));
        EXPECT_TRUE(Unchanged(before)) << "no other scheme was written";
    }
}

// Choices on row B land in scheme B at once. Clicking below the rows sets m_nCurRow to -1, and
// after that edits change no scheme.
TEST_F(SchemeEditorsTest, BoxesWriteTheCurrentRowAndAClickOffTheRowsWritesNothing)
{
    CSequinSchemeDlg dialog;
    std::vector<BYTE> row0Before, row1Before, row0After, row1After;
    const INT_PTR nResult = Run<CSequinSchemeDlg>(dialog, [&](CSequinSchemeDlg& d) {
        ClickListRow(d, IDC_SCHEME_LIST, 1);
        EXPECT_EQ(CString(L"B"), TextOf(*d.GetDlgItem(IDC_SCHEME_LETTERS)));
        // Wrap direction 2 and repeat entry 7 are written as those same numbers, checked after the
        // dialog closes.
        Choose(d.m_comboWrapDir, 2);
        Choose(d.m_comboWrapRepeat, 7);
        // Column 2's pictures are taken before and after the wrap line changes, to see which rows
        // are redrawn.
        row0Before = Bits(d.m_listScheme, 2, 0);
        row1Before = Bits(d.m_listScheme, 2, 1);
        // Entry 1 is the library's second record, "three", so scheme B takes its name and three
        // angles.
        Choose(d.m_comboWrapLine, 1);
        row0After = Bits(d.m_listScheme, 2, 0);
        row1After = Bits(d.m_listScheme, 2, 1);

        // Off the rows nothing is loaded and nothing written.
        const std::vector<SEQUIN_SCHEME> before = Snapshot();
        ClickListRow(d, IDC_SCHEME_LIST, -1);
        EXPECT_EQ(-1, d.m_nCurRow);
        // Off the rows, the fields still show B's values, yet the edits below must not write into
        // B.
        EXPECT_EQ(CString(L"B"), TextOf(*d.GetDlgItem(IDC_SCHEME_LETTERS)));
        TypeAndLeave(d, IDC_SCHEME_OUT_ANGLE, L"12");
        TypeAndLeave(d, IDC_SCHEME_SPACING, L"7");
        Choose(d.m_comboWrapDir, 0);
        EXPECT_TRUE(Unchanged(before));
        Close(d, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    const SEQUIN_SCHEME& b = m_schemes.Sequin(2);
    EXPECT_EQ(2, b.byWrapDir) << "Cancel keeps what was written";
    EXPECT_EQ(7, b.byWrapRepeat);
    EXPECT_EQ(CString(L"three"), b.lineWrap.strName);
    EXPECT_EQ(3, b.lineWrap.lstAngle.GetCount());
    EXPECT_EQ(row0Before, row0After) << "only the current row's wrap line is redrawn";
    EXPECT_NE(row1Before, row1After);
    // Scheme A keeps the byWrapDir of 1 it was built with.
    EXPECT_EQ(1, m_schemes.Sequin(1).byWrapDir);
}

TEST_F(SchemeEditorsTest, RhinestoneEditorShowsTwoDevicesAndBoundsTheSpacing)
{
    // Rhinestone spacing is clamped to 0.1–25.5 mm. An entry of 0.08 inch (2.032 mm) is expected
    // to leave the loaded 2.0, and 0.5 inch stores 12.7.
    struct Case
    {
        double dUnit;
        const wchar_t* pszTyped;
        double dStored;
    } cases[] = {
        {MILLIMETRE, L"0.05", 0.1}, {MILLIMETRE, L"30", 25.5}, {MILLIMETRE, L"abc", 2.0}, {MILLIMETRE, L"2.00", 2.0},
        {INCH, L"0.08", 2.0},      {INCH, L"0.5", 12.7},      {CENTIMETRE, L"0.20", 2.0}, {CENTIMETRE, L"3", 25.5},
    };
    for (const Case& c : cases)
    {
        g_dUnitScale = c.dUnit;
        // Row 1 is Stone(2), reset each case to its built spacing SpacingOf(2) = 2.0, because
        // earlier cases write into it.
        m_schemes.Stone(2).dSpacing = 2.0;
        CRhinestoneSchemeDlg dialog;
        std::vector<std::wstring> rows;
        const INT_PTR nResult = Run<CRhinestoneSchemeDlg>(dialog, [&](CRhinestoneSchemeDlg& d) {
            for (int r = 0; r < d.m_listScheme.GetItemCount(); ++r)
                rows.emplace_back(d.m_listScheme.GetItemText(r, 1).GetString());
            ClickListRow(d, IDC_STONE_SCHEME_LIST, 1);
            EXPECT_EQ(CString(L"B"), TextOf(*d.GetDlgItem(IDC_STONE_SCHEME_LETTERS)));
            TypeAndLeave(d, IDC_STONE_SCHEME_SPACING, c.pszTyped);
            // The screenshot is taken only once, on the clamped 30 mm case.
            if (c.dUnit == MILLIMETRE && c.dStored == 25.5)
                SaveScreenshot(d.m_hWnd, L"RhinestoneSchemeDlg");
            Close(d, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, nResult);
        EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), rows) << "two rows, though the catalogue holds three";
        EXPECT_NEAR(c.dStored, m_schemes.Stone(2).dSpacing, 1e-9) << c.dUnit << " "
                                                                   << CStringA(c.pszTyped).GetString();
        // Schemes 1 and 3 keep their built spacings, so only the current row was written.
        EXPECT_EQ(CSchemeContext::SpacingOf(1), m_schemes.Stone(1).dSpacing);
        EXPECT_EQ(CSchemeContext::SpacingOf(3), m_schemes.Stone(3).dSpacing);
    }
    EXPECT_TRUE(TestApp().m_messages.empty());
}

// The chooser opens on the box's entry, which is entry 0 because B's line has no name. Picking the
// second thumbnail gives scheme B "three" with three angles, leaves scheme A's line unnamed and
// leaves row 0's picture unchanged.
TEST_F(SchemeEditorsTest, TheWrapLineChooserGivesTheCurrentRowItsLine)
{
    CSequinSchemeDlg dialog;
    int nOpenedOn = -1;
    CString strNamedAtOpening;
    int nThumbnails = 0;
    std::vector<BYTE> row0Before, row0After;
    Run<CSequinSchemeDlg>(
        dialog,
        [&](CSequinSchemeDlg& d) {
            ClickListRow(d, IDC_SCHEME_LIST, 1);
            row0Before = Bits(d.m_listScheme, 2, 0);
            PressButton(d.GetDlgItem(IDC_SCHEME_CHOOSE_LINE)->m_hWnd);
            EXPECT_EQ(CString(L"three"), SelectedText(d.m_comboWrapLine));
            row0After = Bits(d.m_listScheme, 2, 0);
            Close(d, IDOK);
        },
        [&](CSequinThreadDlg& chooser) {
            nOpenedOn = chooser.GetGrid().GetCurSel();
            strNamedAtOpening = chooser.m_strChosenName;
            nThumbnails = chooser.GetGrid().GetItemCount();
            // A left click on the second cell, as the mouse gives it.
            CVectorWnd& grid = chooser.GetGrid();
            // The grid's slots start at its first shown item, so item 1 sits in slot 1 -
            // GetFirst().
            const CPoint centre = grid.GetSlotRect(1 - grid.GetFirst()).CenterPoint();
            // A down and an up message at the same point make one left click.
            grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
            grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
            PressButton(chooser.GetDlgItem(IDOK)->m_hWnd);
        });
    EXPECT_EQ(0, nOpenedOn) << "the box's entry";
    EXPECT_EQ(2, nThumbnails);
    EXPECT_EQ(CString(L"three"), m_schemes.Sequin(2).lineWrap.strName);
    EXPECT_EQ(3, m_schemes.Sequin(2).lineWrap.lstAngle.GetCount());
    EXPECT_EQ(CString(), m_schemes.Sequin(1).lineWrap.strName);
    EXPECT_EQ(row0Before, row0After);
}
