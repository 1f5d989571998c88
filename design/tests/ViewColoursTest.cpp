// The colour bar's commands on a design of n threads, pressed and read as a user does: which threads the buttons
// show, which are enabled and checked, and what the design's threads, palette and objects hold afterwards.
#include "AppMessages.h"
#include "CColorWayDlg.h"
#include "CRecordingApp.h"
#include "Figora.h"
#include "Localisation.h"
#include "ViewColoursFixture.h"
#include "resource.h"

namespace
{
typedef ViewColoursFixture ViewColoursTest;

// Command ID of bar slot k, counting from 0: Slot(3) is the fourth button, which shows thread 4
// while the bar starts at index 0.
UINT Slot(int k)
{
    return ID_THREAD_SLOT_FIRST + k;
}
}  // namespace

TEST_F(ViewColoursTest, ANewDesignShowsItsTwentyThreadsInItsColours)
{
    EXPECT_EQ(m_pView->GetDocument()->m_ThreadList.GetCount(), 20);
    // The end index is one past the last shown thread: first 0 and end 20 for twenty slots.
    EXPECT_EQ(ColorBar().GetFirstIndex(), 0);
    EXPECT_EQ(ColorBar().GetEndIndex(), 20);
    EXPECT_EQ(PaletteColors(), DesignThreadColors()) << "thread k colours index k";
    for (int k = 0; k < 20; ++k)
    {
        EXPECT_TRUE(BarEnabled(Slot(k))) << k;
        EXPECT_EQ(SlotColor(k), DesignThreadColors()[k]) << k;
    }
    EXPECT_TRUE(BarChecked(Slot(0))) << "new objects take thread 1";
    EXPECT_FALSE(BarEnabled(ID_THREAD_RESTORE)) << "nothing removed yet";
    for (UINT nID : {ID_THREAD_FIRST_PAGE, ID_THREAD_BACK_ONE, ID_THREAD_FORWARD_ONE, ID_THREAD_LAST_PAGE})
        EXPECT_FALSE(BarEnabled(nID)) << nID;
}

TEST_F(ViewColoursTest, SlotBeforeTheBarIsFilledTakesItsOwnNumber)
{
    MYCDC& dc = Context(m_pView);
    DrawRunLine(m_pView, CPoint(200, 200));
    ASSERT_TRUE(HasSelection(m_pView));
    // A first index of -1 leaves the bar unfilled; the slot command must still use its own number
    // k as the thread index.
    ColorBar().SetFirstIndex(-1);
    Command(Slot(3));
    EXPECT_EQ(dc.nCodeColor, 3);
    EXPECT_TRUE(BarChecked(Slot(3))) << "the current thread";
    ASSERT_EQ(ObjectColors().size(), 1u);
    EXPECT_EQ(ObjectColors()[0].nColorIndex, 3) << "the selection in thread 4";
    // With the backdrop under edit, the slot command is ignored. The flag is cleared again after
    // the check, so the view is left in normal editing.
    dc.bPictureEdit = 1;
    Command(Slot(5));
    EXPECT_EQ(dc.nCodeColor, 3) << "nothing while the backdrop is edited";
    dc.bPictureEdit = 0;
}

TEST_F(ViewColoursTest, PagingShowsTwentyThreadsAndFollowsTheCurrentThread)
{
    // With 25 threads the last page starts at 5, since twenty slots then show indices 5 to 24.
    SetThreads(25);
    // Start, command, first index, enabled paging buttons (first, back, forward, last).
    const struct
    {
        UINT nCommand;
        int nFirst;
        bool bFirst, bBack, bForward, bLast;
    } cases[] = {
        {ID_THREAD_FORWARD_ONE, 1, true, true, true, true},
        {ID_THREAD_BACK_ONE, 0, false, false, true, true},
        {ID_THREAD_LAST_PAGE, 5, true, true, false, false},
        {ID_THREAD_BACK_ONE, 4, true, true, true, true},
        {ID_THREAD_FIRST_PAGE, 0, false, false, true, true},
    };
    // Each case starts where the one before left the bar: forward from 0 to 1, back to 0, last
    // page to 5, back one to 4, then first page to 0. Back and first page grey at 0; forward and
    // last page grey at 5.
    for (const auto& c : cases)
    {
        ASSERT_TRUE(BarEnabled(c.nCommand)) << c.nCommand;
        ASSERT_TRUE(ClickBar(c.nCommand));
        EXPECT_EQ(ColorBar().GetFirstIndex(), c.nFirst) << c.nCommand;
        EXPECT_EQ(ColorBar().GetEndIndex(), c.nFirst + 20) << c.nCommand;
        EXPECT_EQ(SlotColor(0), ThreadColor(c.nFirst)) << c.nCommand;
        EXPECT_EQ(SlotColor(19), ThreadColor(c.nFirst + 19)) << c.nCommand;
        EXPECT_EQ(BarEnabled(ID_THREAD_FIRST_PAGE), c.bFirst) << c.nCommand;
        EXPECT_EQ(BarEnabled(ID_THREAD_BACK_ONE), c.bBack) << c.nCommand;
        EXPECT_EQ(BarEnabled(ID_THREAD_FORWARD_ONE), c.bForward) << c.nCommand;
        EXPECT_EQ(BarEnabled(ID_THREAD_LAST_PAGE), c.bLast) << c.nCommand;
    }

    // The check stays on the current thread (index 4) wherever the bar starts, and leaves the bar with it.
    Command(Slot(4));
    const struct
    {
        UINT nCommand;
        int nCheckedSlot;  // -1: none
    } checks[] = {{ID_THREAD_FORWARD_ONE, 3}, {ID_THREAD_FORWARD_ONE, 2}, {ID_THREAD_FIRST_PAGE, 4},
                  {ID_THREAD_LAST_PAGE, -1},  {ID_THREAD_BACK_ONE, 0},    {ID_THREAD_BACK_ONE, 1}};
    // Current thread index 4 sits in slot 4 minus the first index. Forward to first 1 gives slot
    // 3, and forward to 2 gives slot 2. First page gives slot 4. Last page (first 5) puts it
    // before the bar, so no slot is checked. Back to 4 gives slot 0, and back to 3 gives slot 1.
    for (const auto& c : checks)
    {
        ASSERT_TRUE(ClickBar(c.nCommand));
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(BarChecked(Slot(k)), k == c.nCheckedSlot) << c.nCommand << " slot " << k;
    }
}

TEST_F(ViewColoursTest, AFewThreadsLeaveTheOtherButtonsGreyed)
{
    // With 5 threads only slots 0 to 4 have a thread, and all five fit, so no paging button is
    // enabled.
    SetThreads(5);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(BarEnabled(Slot(k)), k < 5) << k;
    for (UINT nID : {ID_THREAD_FIRST_PAGE, ID_THREAD_BACK_ONE, ID_THREAD_FORWARD_ONE, ID_THREAD_LAST_PAGE})
        EXPECT_FALSE(BarEnabled(nID)) << nID;
}

TEST_F(ViewColoursTest, RemoveKeepsUsedAndCurrentThreadsAndRestoreBringsThemBack)
{
    SetThreads(6);
    DrawRunLine(m_pView, CPoint(200, 200));
    // Remove takes the last thread, but here index 5 colours the object, so nothing goes.
    ASSERT_TRUE(ClickBar(Slot(5)));  // the object in the last thread
    const std::vector<COLORREF> six = DesignThreadColors();
    ASSERT_TRUE(ClickBar(ID_THREAD_REMOVE));
    EXPECT_EQ(DesignThreadColors(), six) << "the last thread colours an object";
    EXPECT_EQ(PaletteColors(), six);
    EXPECT_EQ(ColorBar().GetEndIndex(), 6);

    ASSERT_TRUE(ClickBar(Slot(0)));  // the object in thread 1; the current thread is 1 as well
    // With the object and the current thread both on index 0, two removes drop index 5 and then
    // index 4, leaving four threads.
    ASSERT_TRUE(ClickBar(ID_THREAD_REMOVE));
    ASSERT_TRUE(ClickBar(ID_THREAD_REMOVE));
    EXPECT_EQ(DesignThreadColors(), std::vector<COLORREF>(six.begin(), six.begin() + 4));
    EXPECT_EQ(PaletteColors(), DesignThreadColors());
    EXPECT_EQ(ColorBar().GetEndIndex(), 4);
    EXPECT_FALSE(BarEnabled(Slot(4)));
    EXPECT_TRUE(m_pView->GetDocument()->IsModified()) << "the threads are saved with the design";

    ASSERT_TRUE(BarEnabled(ID_THREAD_RESTORE));
    ASSERT_TRUE(ClickBar(ID_THREAD_RESTORE));
    EXPECT_EQ(DesignThreadColors(), std::vector<COLORREF>(six.begin(), six.begin() + 5)) << "the last removed first";
    // The restored thread is appended at the palette's tail. It keeps its code 104 from SetThreads
    // and takes position 4, the palette's count before it was added.
    const COLOR_SELPAL& entry = Context(m_pView).pSelPalList->GetTail();
    EXPECT_EQ(entry.nCode, 104);
    EXPECT_EQ(entry.byPosIndex, 4) << "numbered by the palette's count";
    EXPECT_EQ(SlotColor(4), six[4]);
    ASSERT_TRUE(ClickBar(ID_THREAD_RESTORE));
    EXPECT_EQ(DesignThreadColors(), six);
    EXPECT_FALSE(BarEnabled(ID_THREAD_RESTORE));

    // The current thread stays, even when no object uses it yet.
    ASSERT_TRUE(ClickBar(Slot(2)));  // the object now in thread 3
    Command(ID_TOOL_SELECT);
    // A click on an empty spot clears the selection, so the next slot click changes only the
    // current thread, not the object.
    Click(m_pView, CPoint(600, 500));  // nothing there: no selection
    ASSERT_FALSE(HasSelection(m_pView));
    ASSERT_TRUE(ClickBar(Slot(5)));  // new objects in thread 6
    // Index 5 is now used by no object but is the current thread, so remove keeps all six.
    ASSERT_TRUE(ClickBar(ID_THREAD_REMOVE));
    EXPECT_EQ(DesignThreadColors().size(), 6u);
}

TEST_F(ViewColoursTest, ClearingKeepsUsedThreadsAndTheCurrentOneInTheirColours)
{
    SetThreads(20);
    DrawRunLine(m_pView, CPoint(150, 150));
    ASSERT_TRUE(ClickBar(Slot(1)));  // thread 2
    DrawRunLine(m_pView, CPoint(150, 300));
    ASSERT_TRUE(ClickBar(Slot(4)));  // thread 5
    Command(ID_TOOL_SELECT);
    Click(m_pView, CPoint(700, 550));
    ASSERT_FALSE(HasSelection(m_pView));
    // Objects use indices 1 and 4, and the current thread is 6; every other thread is surplus.
    ASSERT_TRUE(ClickBar(Slot(6)));  // current thread 7, for new objects
    const std::vector<OBJ_COLOR> before = ObjectColors();
    ASSERT_EQ(before.size(), 2u);

    ASSERT_TRUE(BarEnabled(ID_THREAD_CLEAR_SURPLUS));
    ASSERT_TRUE(ClickBar(ID_THREAD_CLEAR_SURPLUS));
    // The three kept threads close up to indices 0, 1 and 2. Objects renumber from 1 and 4 to 0
    // and 1, and the current thread from 6 to 2, each with its colour unchanged.
    EXPECT_EQ(DesignThreadColors(), (std::vector<COLORREF>{ThreadColor(1), ThreadColor(4), ThreadColor(6)}));
    EXPECT_EQ(PaletteColors(), DesignThreadColors());
    const std::vector<OBJ_COLOR> after = ObjectColors();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].nColorIndex, 0);
    EXPECT_EQ(after[1].nColorIndex, 1);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].crColor, before[i].crColor) << "object " << i << " keeps its colour";
    EXPECT_TRUE(BarChecked(Slot(2))) << "the current thread, now the third";
    EXPECT_EQ(Context(m_pView).nCodeColor, 2);
    EXPECT_FALSE(BarEnabled(ID_THREAD_CLEAR_SURPLUS));
    EXPECT_FALSE(BarEnabled(ID_THREAD_REMOVE));

    const int removedLastFirst[] = {0, 2, 3};  // threads 1, 3 and 4, the last removed coming back first
    // Each restore appends one removed thread at the end: first index 0, then 2, then 3.
    for (int nThread : removedLastFirst)
    {
        ASSERT_TRUE(ClickBar(ID_THREAD_RESTORE));
        EXPECT_EQ(DesignThreadColors().back(), ThreadColor(nThread));
    }
    EXPECT_EQ(PaletteColors(), DesignThreadColors());
}

TEST_F(ViewColoursTest, TheThreadWindowFromTheBarAndItsMessages)
{
    CColorWayDlg& window = m_pFrame->GetColorWayDlg();
    EXPECT_FALSE(BarChecked(ID_THREAD_MANAGER));
    ASSERT_TRUE(ClickBar(ID_THREAD_MANAGER));
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_TRUE(BarChecked(ID_THREAD_MANAGER));
    window.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
    EXPECT_FALSE(window.IsWindowVisible());
    EXPECT_FALSE(BarChecked(ID_THREAD_MANAGER));

    // A forged view pointer is never used; a colourway entry or thread that does not exist adds nothing.
    m_pView->SendMessage(WM_COLORWAY_CLOSED, 0x1234, 0);
    EXPECT_EQ(window.m_pView, m_pView);
    const size_t nThreads = DesignThreadColors().size();
    // Colourway entry 99 and thread 999 do not exist, so neither message adds a thread.
    m_pView->SendMessage(WM_COLORWAY_APPLY, 99, 1);
    m_pView->SendMessage(WM_COLORWAY_APPLY, 0, 999);
    EXPECT_EQ(DesignThreadColors().size(), nThreads);
    m_pView->SendMessage(WM_COLORWAY_APPLY, 0, 3);  // thread 3 of the thread library's first colourway
    EXPECT_EQ(DesignThreadColors().size(), nThreads + 1);
    // Twenty threads plus one make 21, so the bar moves its first index to 1 to show the new last
    // thread in slot 19.
    EXPECT_EQ(ColorBar().GetFirstIndex(), 1) << "the new thread comes into view";
    EXPECT_TRUE(BarEnabled(ID_THREAD_BACK_ONE));
    EXPECT_EQ(PaletteColors(), DesignThreadColors());
}

TEST_F(ViewColoursTest, ADesignHoldsAtMost256Threads)
{
    // 256 threads fill the design, so every later apply must be refused with a message.
    SetThreads(256);
    ASSERT_TRUE(ClickBar(ID_THREAD_MANAGER)) << "the thread window, which sends the thread, is made when first shown";
    // The limit is told, in the language file's words where it has them.
    CScratchFolder language;
    const CString strFile = language.PathOf(L"other.lng");
    ASSERT_TRUE(WriteUnicodeFile(strFile.GetString(), L"[String]\r\n6940=At most %1 threads.\r\n"));
    const struct
    {
        const wchar_t* pszLanguageFile;
        const wchar_t* pszMessage;
    } cases[] = {{L"", L"一个花样最多有 256 种绣线，不能再加。"}, {strFile, L"At most 256 threads."}};
    for (const auto& c : cases)
    {
        wcscpy(g_szLanguageFile, c.pszLanguageFile);
        TestApp().m_messages.clear();
        m_pView->SendMessage(WM_COLORWAY_APPLY, 0, 3);
        EXPECT_EQ(DesignThreadColors().size(), 256u);
        EXPECT_EQ(TestApp().m_messages, std::vector<std::wstring>{c.pszMessage});
    }
    // The language file name is a global, so it is cleared before the test ends.
    g_szLanguageFile[0] = L'\0';
    // The refused applies leave the bar on its first twenty threads.
    EXPECT_EQ(ColorBar().GetEndIndex(), 20);
    EXPECT_TRUE(ClickBar(ID_THREAD_MANAGER));
}

TEST_F(ViewColoursTest, EachDesignShowsItsOwnThreadsWhenActive)
{
    SetThreads(25);
    ASSERT_TRUE(ClickBar(ID_THREAD_LAST_PAGE));
    CTessaloomView* pFirst = m_pView;
    CTessaloomView* pSecond = NewView();
    ASSERT_NE(pSecond, nullptr);
    // A new design takes the bar over with its own twenty threads, which all fit, so forward is
    // greyed.
    EXPECT_EQ(ColorBar().m_pView, pSecond);
    EXPECT_EQ(ColorBar().m_ThreadList.GetCount(), 20);
    EXPECT_FALSE(BarEnabled(ID_THREAD_FORWARD_ONE));

    Activate(pFirst);
    EXPECT_EQ(ColorBar().m_pView, pFirst);
    EXPECT_EQ(ColorBar().m_ThreadList.GetCount(), 25);
    // Back on the first design the bar reads its 25 threads again. The paging states are checked
    // against whatever first index the bar shows.
    EXPECT_EQ(SlotColor(0), ThreadColor(ColorBar().GetFirstIndex()));
    EXPECT_EQ(BarEnabled(ID_THREAD_FORWARD_ONE), ColorBar().GetFirstIndex() + 20 < 25);
    EXPECT_EQ(BarEnabled(ID_THREAD_BACK_ONE), ColorBar().GetFirstIndex() > 0);
}

TEST_F(ViewColoursTest, AMachineFileWithMoreNeedlesGetsAThreadForEach)
{
    // 23 run lines in 23 threads, exported as DST and opened again: the file's colours 21-23 become threads.
    SetThreads(23);
    for (int i = 0; i < 23; ++i)
    {
        DrawRunLine(m_pView, CPoint(100 + 30 * (i % 10), 100 + 100 * (i / 10)));
        // The line just drawn is the selection, so line i goes into thread index i.
        SetThreadColor_Draw(&Context(m_pView), i);  // the new line, selected
    }
    const std::wstring strPath = ProgramFolder() + L"\\many-needles.dst";
    ::DeleteFileW(strPath.c_str());
    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strPath.c_str()));
    m_pView = OpenView(strPath);
    ASSERT_NE(m_pView, nullptr);
    const std::vector<COLORREF> threads = DesignThreadColors();
    ASSERT_EQ(threads.size(), 23u);
    EXPECT_EQ(PaletteColors(), threads);
    const std::vector<OBJ_COLOR> objects = ObjectColors();
    ASSERT_FALSE(objects.empty());
    // The last object drawn keeps thread index 22, the 23rd thread, after the DST round trip.
    EXPECT_EQ(objects.back().nColorIndex, 22);
    EXPECT_EQ(objects.back().crColor, threads[22]) << "drawn in the colour its thread shows";
    EXPECT_EQ(ColorBar().m_ThreadList.GetCount(), 23);
}
