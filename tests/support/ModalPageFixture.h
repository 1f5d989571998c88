#pragma once
// Dialogs and property pages run modally through the script hook: message boxes of earlier tests forgotten,
// millimetres as the display unit, and every dialog closed by the test that opened it.
#include "CRecordingApp.h"
#include "CScriptHook.h"
#include "MessagePump.h"
#include "UnitScale.h"

#include <gtest/gtest.h>

#include <functional>

template <class Base = ::testing::Test>
class ModalPageFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        AfxSetModalHook(&m_hook);
        TestApp().m_messages.clear();
        g_dUnitScale = 1.0;
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        g_dUnitScale = 1.0;
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        Base::TearDown();
    }

    // Runs the dialog modally; drive gets it once it is up and must close it.
    INT_PTR RunDialog(CDialog& dialog, const std::function<void(CDialog&)>& drive)
    {
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalDialog || info.hWnd != dialog.m_hWnd)
                return;
            Pump();
            drive(dialog);
        };
        const INT_PTR nResult = dialog.DoModal();
        m_hook.m_onIdle = nullptr;
        return nResult;
    }

    CScriptHook m_hook;
};
