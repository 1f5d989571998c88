// The wrap-line definition run modally under Wine: the count applied when its field is left or Enter is pressed in
// it, the angles kept, added and removed by its rules, saving and reading lines by name, and a refused name told.
#include "CRecordingApp.h"
#include "CThreadDefine.h"
#include "CVectorWnd.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "ModalPageFixture.h"
#include "SequinsIds.h"
#include "TestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
using Angles = std::vector<double>;

// Runs each test against a fresh line store: SetUp points the library's program folder at a
// scratch folder. Messages collects what the application reported.
class ThreadDefineTest : public ModalPageFixture<>
{
protected:
    void SetUp() override
    {
        ModalPageFixture<>::SetUp();
        LiboraTest_SetProgramFolder(m_store.Path());
    }
    void TearDown() override
    {
        // Cleared so the program folder does not go on naming m_store after the fixture is
        // destroyed.
        LiboraTest_SetProgramFolder(nullptr);
        ModalPageFixture<>::TearDown();
    }

    // Runs the dialog; drive works on it, then OK closes it.
    void Run(const std::function<void(CThreadDefine&)>& drive)
    {
        CThreadDefine dialog;
        // Only idle calls for this dialog's own modal loop run drive, so a message box it raises
        // is ignored.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalDialog || info.hWnd != dialog.m_hWnd)
                return;
            Pump();
            drive(dialog);
            // If drive left the dialog open, IDCANCEL ends it, so DoModal returns and drive runs
            // once per Run.
            if (::IsWindow(dialog.m_hWnd))
                dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        };
        dialog.DoModal();
        // The hook captures dialog and drive by reference, so it must not outlive this call.
        m_hook.m_onIdle = nullptr;
    }

    static void Notify(CDialog& dialog, int nID, int nCode)
    {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, nCode), LPARAM(::GetDlgItem(dialog.m_hWnd, nID)));
    }
    // The notifications are sent explicitly, so the dialog handles the same EN_CHANGE it gets from
    // a user's typing.
    static void Type(CDialog& dialog, int nID, const wchar_t* pszText)
    {
        dialog.SetDlgItemText(nID, pszText);
        Notify(dialog, nID, EN_CHANGE);
    }
    // EN_KILLFOCUS is what applies a typed count; EN_CHANGE alone does not (see
    // CountTakesEffectWhenLeftOrOnEnter).
    static void TypeAndLeave(CDialog& dialog, int nID, const wchar_t* pszText)
    {
        Type(dialog, nID, pszText);
        Notify(dialog, nID, EN_KILLFOCUS);
    }
    // A combo box's edit field reports typing with CBN_EDITCHANGE, not EN_CHANGE.
    static void TypeName(CDialog& dialog, const wchar_t* pszName)
    {
        dialog.SetDlgItemText(IDC_THREAD_DEFINE_NAME, pszName);
        Notify(dialog, IDC_THREAD_DEFINE_NAME, CBN_EDITCHANGE);
    }
    static CComboBox& Box(CDialog& dialog, int nID) { return *static_cast<CComboBox*>(dialog.GetDlgItem(nID)); }
    static void ChooseLine(CDialog& dialog, int nLine) { Choose(Box(dialog, IDC_THREAD_DEFINE_LINE), nLine); }
    static std::wstring Text(CDialog& dialog, int nID) { return TextOf(*dialog.GetDlgItem(nID)).GetString(); }
    static Angles AnglesOf(const CList<double>& list)
    {
        Angles result;
        for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
            result.push_back(list.GetNext(pos));
        return result;
    }
    // Angles typed line by line, each field left as a user leaves it.
    static void TypeAngles(CThreadDefine& dialog, const Angles& angles)
    {
        // The count is set first so that every line exists before it is chosen. The int cast makes
        // 10.0 type as "10"; to_wstring of a double would give "10.000000".
        TypeAndLeave(dialog, IDC_THREAD_DEFINE_COUNT, std::to_wstring(angles.size()).c_str());
        for (size_t i = 0; i < angles.size(); ++i)
        {
            ChooseLine(dialog, int(i));
            TypeAndLeave(dialog, IDC_THREAD_DEFINE_ANGLE, std::to_wstring(int(angles[i])).c_str());
        }
    }
    static std::vector<std::wstring> Messages()
    {
        // The recorded messages are cleared after copying, so each call sees only the messages
        // since the previous one.
        std::vector<std::wstring> result(TestApp().m_messages.begin(), TestApp().m_messages.end());
        TestApp().m_messages.clear();
        return result;
    }

    CScratchFolder m_store;
};

TEST_F(ThreadDefineTest, CountRulesTable)
{
    struct Case
    {
        const char* name;
        Angles start;
        const wchar_t* pszCount;
        Angles expected;
        const wchar_t* pszShown;  // the angle field after the count was applied
    };
    // Raising 4 to 6 appends two 360s and shows the first of them. Lowering keeps the first
    // count-1 angles plus the last one: 5 to 3 gives 10, 20, 50, and 5 to 2 gives 10, 50, showing
    // the first line. A count of 0 is ignored, and the last typed line, 20, stays shown.
    const Case cases[] = {
        {"raised by two", {0, 0, 0, 0}, L"6", {0, 0, 0, 0, 360, 360}, L"360"},
        {"lowered to three", {10, 20, 30, 40, 50}, L"3", {10, 20, 50}, L"10"},
        {"lowered to two", {10, 20, 30, 40, 50}, L"2", {10, 50}, L"10"},
        {"zero changes nothing", {10, 20}, L"0", {10, 20}, L"20"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Run([&](CThreadDefine& dialog) {
            TypeAngles(dialog, c.start);
            TypeAndLeave(dialog, IDC_THREAD_DEFINE_COUNT, c.pszCount);
            EXPECT_EQ(c.expected, AnglesOf(dialog.GetLine().lstAngle));
            EXPECT_EQ(c.pszShown, Text(dialog, IDC_THREAD_DEFINE_ANGLE));
        });
    }
}

TEST_F(ThreadDefineTest, TypingANameStartsCountLinesAtZero)
{
    Run([&](CThreadDefine& dialog) {
        TypeAndLeave(dialog, IDC_THREAD_DEFINE_COUNT, L"4");
        // With no name, the lines the count creates start at 360. Once a name is typed they become
        // 0s. Lines added after that still start at 360. The line label "5" is 1-based, naming
        // index 4.
        EXPECT_EQ((Angles{360, 360, 360, 360}), AnglesOf(dialog.GetLine().lstAngle));
        TypeName(dialog, L"cross");
        EXPECT_EQ((Angles{0, 0, 0, 0}), AnglesOf(dialog.GetLine().lstAngle));
        EXPECT_EQ(L"0", Text(dialog, IDC_THREAD_DEFINE_ANGLE));
        TypeAndLeave(dialog, IDC_THREAD_DEFINE_COUNT, L"6");
        EXPECT_EQ((Angles{0, 0, 0, 0, 360, 360}), AnglesOf(dialog.GetLine().lstAngle));
        EXPECT_EQ(L"360", Text(dialog, IDC_THREAD_DEFINE_ANGLE));
        EXPECT_EQ(L"5", std::wstring(SelectedText(Box(dialog, IDC_THREAD_DEFINE_LINE))))
            << "the line shown is the first new one";
    });
}

// Typing "12" over "5" passes through "1"; the five angles stay until the field is left, or Enter is pressed in it.
TEST_F(ThreadDefineTest, CountTakesEffectWhenLeftOrOnEnter)
{
    for (bool bEnter : {false, true})
    {
        SCOPED_TRACE(bEnter ? "Enter" : "left");
        Run([&](CThreadDefine& dialog) {
            TypeAngles(dialog, {10, 20, 30, 40, 50});
            // The intermediate "1" must not cut the list to one angle; only leaving the field, or
            // Enter, applies 12.
            Type(dialog, IDC_THREAD_DEFINE_COUNT, L"1");
            Type(dialog, IDC_THREAD_DEFINE_COUNT, L"12");
            EXPECT_EQ((Angles{10, 20, 30, 40, 50}), AnglesOf(dialog.GetLine().lstAngle));
            if (bEnter)
            {
                dialog.GetDlgItem(IDC_THREAD_DEFINE_COUNT)->SetFocus();
                // IDOK with the focus in the count field applies the count instead of closing the
                // dialog.
                dialog.SendMessage(WM_COMMAND, IDOK, 0);
                EXPECT_TRUE(::IsWindow(dialog.m_hWnd)) << "Enter in the count field keeps the dialog";
            }
            else
            {
                Notify(dialog, IDC_THREAD_DEFINE_COUNT, EN_KILLFOCUS);
            }
            EXPECT_EQ((Angles{10, 20, 30, 40, 50, 360, 360, 360, 360, 360, 360, 360}),
                      AnglesOf(dialog.GetLine().lstAngle));
            const std::vector<std::wstring> lines = Entries(Box(dialog, IDC_THREAD_DEFINE_LINE));
            ASSERT_EQ(12u, lines.size());
            // Line labels are 1-based. Choosing index 3 shows 40, so the original angles kept
            // their places.
            EXPECT_EQ(L"1", lines[0]);
            EXPECT_EQ(L"10", lines[9]);
            EXPECT_EQ(L"12", lines[11]);
            ChooseLine(dialog, 3);
            EXPECT_EQ(L"40", Text(dialog, IDC_THREAD_DEFINE_ANGLE));
        });
    }
}

TEST_F(ThreadDefineTest, AnAngleWithoutALineIsAppended)
{
    Run([&](CThreadDefine& dialog) {
        // With no lines defined, each angle left in the field is appended: 45, then 90.
        TypeAndLeave(dialog, IDC_THREAD_DEFINE_ANGLE, L"45");
        TypeAndLeave(dialog, IDC_THREAD_DEFINE_ANGLE, L"90");
        EXPECT_EQ((Angles{45, 90}), AnglesOf(dialog.GetLine().lstAngle));
    });
}

// The picture of the lines, its red rings about the spokes' centre, stands in the middle of its box.
TEST_F(ThreadDefineTest, ThePictureStandsInTheMiddleOfItsBox)
{
    Run([&](CThreadDefine& dialog) {
        TypeAndLeave(dialog, IDC_THREAD_DEFINE_COUNT, L"3");
        TypeAngles(dialog, {0, 120, 240});
        CWnd* pPicture = dialog.GetDlgItem(CVectorWnd::CONTROL_ID);
        ASSERT_NE(pPicture, nullptr);
        CRect client;
        pPicture->GetClientRect(&client);
        // PixelsBox bounds the red pixels of a freshly captured image. The box's centre must be
        // within 2 pixels of the client area's centre.
        const CRect rings = PixelsBox(FreshPixels(pPicture->m_hWnd, client), client.Width(), RGB(255, 0, 0));
        ASSERT_FALSE(rings.IsRectEmpty());
        EXPECT_NEAR(rings.CenterPoint().x, client.CenterPoint().x, 2);
        EXPECT_NEAR(rings.CenterPoint().y, client.CenterPoint().y, 2);
        SaveScreenshot(dialog.m_hWnd, L"thread-define-centred");
    });
}

// Lines go to the library only by the save button, under their names; a name read back restores its line.
TEST_F(ThreadDefineTest, SavedLinesAreStoredAndReadBackByName)
{
    Run([&](CThreadDefine& dialog) {
        TypeAndLeave(dialog, IDC_THREAD_DEFINE_COUNT, L"2");
        TypeName(dialog, L"cross");
        TypeAngles(dialog, {0, 90});
        Choose(Box(dialog, IDC_THREAD_DEFINE_TYPE), 2);
        // Saving "cross" twice lists the name twice, so saving does not merge names.
        Notify(dialog, IDC_THREAD_DEFINE_SAVE, BN_CLICKED);
        Notify(dialog, IDC_THREAD_DEFINE_SAVE, BN_CLICKED);
        TypeName(dialog, L"star");
        TypeAngles(dialog, {0, 120, 240});
        Choose(Box(dialog, IDC_THREAD_DEFINE_TYPE), 0);
        Notify(dialog, IDC_THREAD_DEFINE_SAVE, BN_CLICKED);
        EXPECT_EQ((std::vector<std::wstring>{L"cross", L"cross", L"star"}),
                  Entries(Box(dialog, IDC_THREAD_DEFINE_NAME)));
        SaveScreenshot(dialog.m_hWnd, L"thread-define");
        // Choosing a listed name restores its angles, count, type and number of lines.
        Choose(Box(dialog, IDC_THREAD_DEFINE_NAME), 0);
        EXPECT_EQ((Angles{0, 90}), AnglesOf(dialog.GetLine().lstAngle));
        EXPECT_EQ(L"2", Text(dialog, IDC_THREAD_DEFINE_COUNT));
        EXPECT_EQ(L"鱼鳞", std::wstring(SelectedText(Box(dialog, IDC_THREAD_DEFINE_TYPE))));
        EXPECT_EQ(2u, Entries(Box(dialog, IDC_THREAD_DEFINE_LINE)).size());
    });
    // Successful saves report nothing.
    EXPECT_TRUE(Messages().empty());
    SEQUIN_LINE line;
    line.strName = L"star";
    // A return of 0 is what the test takes as the line being found. The line saved with type 0
    // reads back as 0.
    ASSERT_EQ(0, ReadSqThread_Export(L"SequinThread", line));
    EXPECT_EQ((Angles{0, 120, 240}), AnglesOf(line.lstAngle));
    EXPECT_EQ(0, line.byType);
}

TEST_F(ThreadDefineTest, ARefusedNameIsToldAndNotListed)
{
    // An empty name and a 256-character one are both refused. Each Run reports one message, which
    // Messages clears.
    const std::wstring strLong(256, L'x');
    for (const wchar_t* pszName : {L"", strLong.c_str()})
    {
        Run([&](CThreadDefine& dialog) {
            TypeAndLeave(dialog, IDC_THREAD_DEFINE_COUNT, L"1");
            TypeName(dialog, pszName);
            Notify(dialog, IDC_THREAD_DEFINE_SAVE, BN_CLICKED);
            EXPECT_TRUE(Entries(Box(dialog, IDC_THREAD_DEFINE_NAME)).empty());
        });
        EXPECT_EQ((std::vector<std::wstring>{L"包线没有保存:名称不能为空,也不能超过255个字符。"}), Messages());
    }
    CStringList names;
    // The name list is still empty afterwards, so refused names were never written to the store.
    GetSqThreadEnum_Export(L"SequinThread", names);
    EXPECT_TRUE(names.IsEmpty());
}
}  // namespace
