/*
 * Each test gets its own scratch store as the program folder and a fresh view; TearDown restores
 * the real program folder before the base teardown runs.
 */
#include "ViewStoreFixture.h"

#include "CRecordingApp.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "LiboraTest.h"

void ViewStoreFixture::SetUp()
{
    ViewSheetsFixture::SetUp();
    // The folder is switched before the messages are cleared and the view is made, so the new view
    // starts on the test's own store.
    LiboraTest_SetProgramFolder(m_store.Path());
    TestApp().m_messages.clear();
    m_pView = NewView();
    ASSERT_NE(m_pView, nullptr);
}

void ViewStoreFixture::TearDown()
{
    LiboraTest_SetProgramFolder(ProgramFolder().c_str());
    ViewSheetsFixture::TearDown();
}

void ViewStoreFixture::RunWindows(UINT nCommand, const std::vector<std::function<void(CWnd&)>>& drivers)
{
    // RunModals's result is compared with the driver count, so a window that never opened, or a
    // driver left unused, fails the test.
    EXPECT_EQ(RunModals([&] { m_pView->SendMessage(WM_COMMAND, nCommand, 0); }, drivers), drivers.size())
        << "windows shown for command " << nCommand;
}

void ViewStoreFixture::SelectNone()
{
    // The engine drops its selection first, and WM_DRAW_SELCHANGE then tells the view; Pump
    // delivers whatever that posts.
    CancelOtherObjSelected_Draw(&Context(m_pView));
    m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    Pump();
}
