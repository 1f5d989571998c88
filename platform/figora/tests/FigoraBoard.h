#pragma once
// A design context whose view window is a real window under Wine that catches the engine's messages; input
// is driven as the view drives it: ptCursor (and ptMouse) and nKey set, then the engine's input calls.
#include "CFigoraEngine.h"
#include "ClassLib.h"
#include "EngineMessages.h"
#include "Figora.h"

#include <gtest/gtest.h>

#include <vector>

struct Caught
{
    UINT nMessage;
    WPARAM wParam;
    LPARAM lParam;
};

class Board : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void Click(double x, double y);
    void Key(int nKey);
    // Sent and posted messages of one kind, in order, after the posted ones arrived.
    std::vector<Caught> Messages(UINT nMessage);
    void ClearMessages();
    const std::vector<std::unique_ptr<CDesignObject>>& Objects() { return CFigoraEngine::Of(&context)->Objects(); }

    MYCDC context;
    HWND m_hWnd = nullptr;
    CWnd m_wnd;
};
