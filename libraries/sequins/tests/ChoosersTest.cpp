// The form and wrap-line choosers run modally under Wine: pages of the grid, the delete button's state, the
// initial cell, picking and deleting, each read back from the dialog and from the store.
#include "AppMessages.h"
#include "CRhinestoneChooseDlg.h"
#include "CSequinChooseDlg.h"
#include "CSequinThreadDlg.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "ModalPageFixture.h"
#include "Needlora.h"
#include "SequinsIds.h"
#include "TestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::wstring>;

// Each test runs a chooser modally through ModalPageFixture with the libraries' program folder
// pointed at a scratch folder. Every library a test creates starts empty and is read back from
// that folder.
class ChoosersTest : public ModalPageFixture<>
{
protected:
    void SetUp() override
    {
        ModalPageFixture<>::SetUp();
        LiboraTest_SetProgramFolder(m_store.Path());
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp.
        LiboraTest_SetProgramFolder(nullptr);
        ModalPageFixture<>::TearDown();
    }

    // The forms as the store keeps them; the choosers never look inside the bytes.
    static void AddForms(const wchar_t* pszLib, const Names& names)
    {
        CreateSFormLib_Export(pszLib);
        for (const std::wstring& name : names)
        {
            // Four arbitrary bytes per form, since only the names are read back.
            BYTE bytes[4] = {1, 2, 3, 4};
            ASSERT_EQ(0, AddSFormToLib_Export(pszLib, name.c_str(), 4, bytes));
        }
    }
    static Names Forms(const wchar_t* pszLib)
    {
        CStringList list;
        GetSFormEnum_Export(pszLib, list);
        return Strings(list);
    }
    static void AddLines(const Names& names)
    {
        CreateSqThread_Export(L"SequinThread");
        // Each line gets two angles 120 degrees apart, starting 30 degrees after the line before
        // (0/120, 30/150, 60/180, and so on), so their thumbnails differ.
        double dAngle = 0.0;
        for (const std::wstring& name : names)
        {
            SEQUIN_LINE line;
            line.strName = name.c_str();
            line.lstAngle.AddTail(dAngle);
            line.lstAngle.AddTail(dAngle + 120.0);
            dAngle += 30.0;
            ASSERT_EQ(0, AddSqThread_Export(L"SequinThread", line));
        }
    }
    static Names Lines()
    {
        CStringList list;
        GetSqThreadEnum_Export(L"SequinThread", list);
        return Strings(list);
    }
    static Names Strings(const CStringList& list)
    {
        Names result;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
            result.push_back(list.GetNext(pos).GetString());
        return result;
    }

    // The chooser filled as a device page fills it: the library's names, one square thumbnail each.
    static void FillForms(CFormChooser& chooser, const wchar_t* pszLib)
    {
        // The names go straight into the chooser's own list, so its cells follow the library's
        // enumeration order.
        GetSFormEnum_Export(pszLib, chooser.m_lstNames);
        CClientDC dc(nullptr);
        for (int i = 0; i < chooser.m_lstNames.GetCount(); ++i)
        {
            // A triangle, larger for each form.
            CList<su_dPOINT> points;
            // Form i (counting from 0) is a right triangle with legs of 10 * (i + 1): 10 for the
            // first form and 200 for the twentieth.
            const double dSize = 10.0 * (i + 1);
            const double corners[3][2] = {{0, 0}, {dSize, 0}, {dSize, dSize}};
            for (const auto& corner : corners)
            {
                su_dPOINT point;
                point.x = corner[0];
                point.y = corner[1];
                points.AddTail(point);
            }
            CList<GROUP_INDEX> groups;
            GROUP_INDEX group;
            // One closed group over points 0 to 2, converted into the GROUP_INFO form that the
            // thumbnail takes.
            group.nFirst = 0;
            group.nLast = 2;
            group.byClosed = 1;
            groups.AddTail(group);
            CList<GROUP_INFO> infos;
            ExchToGroupInfo(points, groups, infos);
            chooser.SetThumbnailSize();
            chooser.AddThumbnail(&points, &infos, &dc);
        }
        // The chooser opens with the first cell selected, which is why the paging test first reads
        // form1.
        chooser.SetCurSel(0);
    }
    static void FillLines(CSequinThreadDlg& chooser)
    {
        GetSqThreadEnum_Export(L"SequinThread", chooser.m_lstNames);
        CClientDC dc(nullptr);
        for (POSITION pos = chooser.m_lstNames.GetHeadPosition(); pos != nullptr;)
        {
            SEQUIN_LINE line;
            line.strName = chooser.m_lstNames.GetNext(pos);
            // Reads the line by the name just set, which fills its angles for the thumbnail.
            ReadSqThread_Export(L"SequinThread", line);
            chooser.SetThumbnailSize();
            chooser.AddThumbnail(&line.lstAngle, &dc);
        }
    }

    // A left click on a cell, as the mouse gives it.
    static void ClickCell(CVectorWnd& grid, int nItem)
    {
        // GetSlotRect takes a position on the current page, so the item index is offset by the
        // first visible item: item 18 on a page starting at 16 is slot 2.
        const CPoint centre = grid.GetSlotRect(nItem - grid.GetFirst()).CenterPoint();
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    }
    static void Press(CDialog& dialog, int nID)
    {
        // Sends what a clicked button sends its parent: the ID with BN_CLICKED and the control's
        // window handle.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), LPARAM(::GetDlgItem(dialog.m_hWnd, nID)));
    }
    static bool Enabled(CDialog& dialog, int nID) { return ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, nID)) != 0; }
    static std::wstring Text(CDialog& dialog, int nID) { return TextOf(*dialog.GetDlgItem(nID)).GetString(); }

    // Destroyed with the fixture, after TearDown has cleared the program folder.
    CScratchFolder m_store;
};

// Twenty forms at sixteen per page: page one holds items 1 to 16 and page two holds items 17 to
// 20.
TEST_F(ChoosersTest, TwentyFormsFillTwoPagesOfTwoRowsOfEight)
{
    Names names;
    for (int i = 1; i <= 20; ++i)
        names.push_back(L"form" + std::to_wstring(i));
    AddForms(L"SequinForm", names);
    CSequinChooseDlg chooser;
    FillForms(chooser, L"SequinForm");
    RunDialog(chooser, [&](CDialog& dialog) {
        CVectorWnd& grid = chooser.GetGrid();
        EXPECT_EQ(20, grid.GetItemCount());
        EXPECT_TRUE(grid.HasScrollBar());
        // Cells of one page sit in two rows of eight, 5 pixels apart; page two repeats the places of page one.
        const CRect first = grid.GetSlotRect(0);
        EXPECT_GE(first.Width(), 74) << "a 74 x 80 thumbnail fits its cell";
        EXPECT_GE(first.Height(), 80);
        // Column 7 lies seven cell widths plus seven 5-pixel gaps right of column 0, and slot 8
        // starts row two one cell height plus a gap below.
        EXPECT_EQ(first.left + 7 * (first.Width() + 5), grid.GetSlotRect(7).left);
        EXPECT_EQ(first.top + first.Height() + 5, grid.GetSlotRect(8).top);
        CRect client;
        grid.GetClientRect(&client);
        EXPECT_LE(grid.GetSlotRect(7).right, client.right - 16) << "the last column clears the scroll bar";
        EXPECT_LE(grid.GetSlotRect(15).bottom, client.bottom);
        // The first cell is selected on opening, so its name shows.
        EXPECT_EQ(L"form1", Text(dialog, IDC_SEQUIN_CHOOSE_NAME));
        SaveScreenshot(dialog.m_hWnd, L"sequin-choose");
        // A click 5 pixels below the thumb part moves the grid on by one page of 16 cells.
        const CRect thumb = grid.GetPartRect(CVectorWnd::PART_THUMB);
        const CPoint below(thumb.CenterPoint().x, thumb.bottom + 5);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(below.x, below.y));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(below.x, below.y));
        EXPECT_EQ(16, grid.GetFirst()) << "items 17-20 open page two";
        // Slot 2 of page two is item 18 counting from 0, the form named form19.
        ClickCell(grid, 18);
        EXPECT_EQ(L"form19", Text(dialog, IDC_SEQUIN_CHOOSE_NAME));
        Press(dialog, IDOK);
    });
    // OK hands back the name of the last cell picked.
    EXPECT_EQ(L"form19", std::wstring(chooser.m_strChosenName));
}

// The delete button is set once when a form chooser opens: more than one form and the first not "default".
TEST_F(ChoosersTest, DeleteButtonOfTheFormChoosers)
{
    struct Case
    {
        Names forms;
        bool bEnabled;
    };
    // Delete stays off for a single form and whenever the first form is "default", whatever the
    // count.
    const Case cases[] = {
        {{L"round"}, false},
        {{L"default"}, false},
        {{L"default", L"star", L"heart"}, false},
        {{L"round", L"star"}, true},
    };
    for (const Case& c : cases)
    {
        // A fresh folder per case, so each library holds only that case's forms.
        CScratchFolder store;
        LiboraTest_SetProgramFolder(store.Path());
        AddForms(L"Rhinestone", c.forms);
        CRhinestoneChooseDlg chooser;
        FillForms(chooser, L"Rhinestone");
        RunDialog(chooser, [&](CDialog& dialog) {
            EXPECT_EQ(c.bEnabled, Enabled(dialog, IDC_RHINESTONE_CHOOSE_DELETE)) << c.forms.size() << c.forms[0];
            // Picking another cell must not change the state set at opening.
            if (c.forms.size() > 1)
            {
                ClickCell(chooser.GetGrid(), 1);
                EXPECT_EQ(c.bEnabled, Enabled(dialog, IDC_RHINESTONE_CHOOSE_DELETE)) << "after picking";
            }
            if (c.forms.size() == 3)
                SaveScreenshot(dialog.m_hWnd, L"rhinestone-choose");
            Press(dialog, IDCANCEL);
        });
    }
}

// Deleting acts on the library at once; the selection moves back one cell and OK returns that item.
TEST_F(ChoosersTest, DeletingFormsKeepsTheResultAnExistingItem)
{
    // The same names go into both libraries to show that a delete touches only the chooser's own
    // library.
    AddForms(L"SequinForm", {L"round", L"star", L"heart", L"drop"});
    AddForms(L"Rhinestone", {L"round", L"star"});
    CSequinChooseDlg chooser;
    FillForms(chooser, L"SequinForm");
    const INT_PTR nResult = RunDialog(chooser, [&](CDialog& dialog) {
        // The first cell is selected and its deletion declined, so the count stays 4.
        ClickCell(chooser.GetGrid(), 0);
        Press(dialog, IDC_SEQUIN_CHOOSE_DELETE);
        EXPECT_EQ(4, chooser.GetGrid().GetItemCount()) << "the first item stays";
        // Cell 2 is heart; deleting it leaves round, star and drop, with the selection moved back
        // to 1 (star).
        ClickCell(chooser.GetGrid(), 2);
        Press(dialog, IDC_SEQUIN_CHOOSE_DELETE);
        EXPECT_EQ(3, chooser.GetGrid().GetItemCount());
        EXPECT_EQ(1, chooser.GetGrid().GetCurSel());
        EXPECT_EQ(L"star", Text(dialog, IDC_SEQUIN_CHOOSE_NAME));
        // Cell 2 is now drop, the last cell; deleting it again moves the selection back to star.
        ClickCell(chooser.GetGrid(), 2);
        Press(dialog, IDC_SEQUIN_CHOOSE_DELETE);
        EXPECT_EQ(L"star", Text(dialog, IDC_SEQUIN_CHOOSE_NAME)) << "the last item deleted";
        Press(dialog, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(L"star", std::wstring(chooser.m_strChosenName));
    EXPECT_EQ((Names{L"round", L"star"}), Forms(L"SequinForm"));
    EXPECT_EQ((Names{L"round", L"star"}), Forms(L"Rhinestone")) << "the other library is untouched";
    // The chooser's own name list shrinks along with the library.
    EXPECT_EQ((Names{L"round", L"star"}), Strings(chooser.m_lstNames));
}

TEST_F(ChoosersTest, WrapLineChooserOpensOnItsInitialCellAndDeletesFromItsLibrary)
{
    AddLines({L"one", L"two", L"three", L"four", L"five"});
    CSequinThreadDlg chooser;
    FillLines(chooser);
    // Set before DoModal; index 3 is the fourth line, four.
    chooser.SetInitialSel(3);
    RunDialog(chooser, [&](CDialog& dialog) {
        EXPECT_EQ(L"four", Text(dialog, IDC_SEQUIN_THREAD_NAME));
        EXPECT_EQ(3, chooser.GetGrid().GetCurSel());
        // The name field is read-only in this chooser.
        EXPECT_FALSE(Enabled(dialog, IDC_SEQUIN_THREAD_NAME));
        EXPECT_TRUE(Enabled(dialog, IDC_SEQUIN_THREAD_DELETE));
        SaveScreenshot(dialog.m_hWnd, L"sequin-thread-choose");
        // Deleting four moves the selection back one cell, to three.
        Press(dialog, IDC_SEQUIN_THREAD_DELETE);
        EXPECT_EQ(L"three", Text(dialog, IDC_SEQUIN_THREAD_NAME));
        Press(dialog, IDOK);
    });
    EXPECT_EQ(L"three", std::wstring(chooser.m_strChosenName));
    EXPECT_EQ((Names{L"one", L"two", L"three", L"five"}), Lines());
}

TEST_F(ChoosersTest, WrapLineChooserKeepsItsFirstAndOnlyLines)
{
    struct Case
    {
        Names lines;
        int nInitial;
        bool bEnabled;
    };
    // One line opened on the first cell has delete disabled; two lines opened on the first cell
    // have delete enabled, yet pressing it keeps both.
    const Case cases[] = {{{L"only"}, 0, false}, {{L"one", L"two"}, 0, true}};
    for (const Case& c : cases)
    {
        CScratchFolder store;
        LiboraTest_SetProgramFolder(store.Path());
        AddLines(c.lines);
        CSequinThreadDlg chooser;
        FillLines(chooser);
        chooser.SetInitialSel(c.nInitial);
        RunDialog(chooser, [&](CDialog& dialog) {
            EXPECT_EQ(c.bEnabled, Enabled(dialog, IDC_SEQUIN_THREAD_DELETE));
            // Pressed whether enabled or not; neither case removes a line.
            Press(dialog, IDC_SEQUIN_THREAD_DELETE);
            Press(dialog, IDCANCEL);
        });
        EXPECT_EQ(c.lines, Lines()) << "the first cell is never deleted";
        // The grid still has one cell per line, so nothing was removed from the dialog either.
        EXPECT_EQ(c.lines.size(), size_t(chooser.GetGrid().GetItemCount()));
    }
}
}  // namespace
