#pragma once
// The tools fixture with the modal hook in place: dialogs the view opens are driven by a test's script, and
// every one must be closed by it. The display unit is millimetres again after each test.
#include "UnitScale.h"
#include "ViewToolsFixture.h"

class ViewDialogsFixture : public ViewToolsFixture
{
protected:
    void SetUp() override
    {
        ViewToolsFixture::SetUp();
        AfxSetModalHook(&m_hook);
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        g_dUnitScale = 1.0;
        ViewToolsFixture::TearDown();
    }

    CScriptHook m_hook;
};
