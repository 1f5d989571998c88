#include "ViewStoreFixture.h"

#include "CRecordingApp.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "LiboraTest.h"

void ViewStoreFixture::SetUp()
{
    ViewSheetsFixture::SetUp();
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
    SCOPED_TRACE(testing::Message() << "command " << nCommand);
    RunWindowsAfter([&] { m_pView->SendMessage(WM_COMMAND, nCommand, 0); }, drivers);
}

void ViewStoreFixture::RunWindowsAfter(const std::function<void()>& action,
                                       const std::vector<std::function<void(CWnd&)>>& drivers)
{
    size_t nNext = 0;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        if ((info.nKind != afxModalDialog && info.nKind != afxModalSheet) || nNext >= drivers.size())
            return;
        ::SetForegroundWindow(info.hWnd);
        Pump();
        drivers[nNext++](*static_cast<CWnd*>(info.pObject));
    };
    action();
    m_hook.m_onIdle = nullptr;
    EXPECT_EQ(nNext, drivers.size()) << "windows shown";
}

void ViewStoreFixture::SelectNone()
{
    CancelOtherObjSelected_Draw(&Context(m_pView));
    m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
    Pump();
}
