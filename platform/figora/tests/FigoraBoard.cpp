/*
 * Gives each test a window of its own class whose procedure appends every message from
 * WM_DRAW_STATUS to WM_DRAW_CHANGED to one shared list. SetUp attaches that window as the
 * context's view, Messages dispatches posted messages before filtering the list, and ClearMessages
 * dispatches and then empties it.
 */
#include "FigoraBoard.h"

namespace
{
// Shared by the window procedure and the fixture, and emptied in SetUp, so it holds only the
// current test's messages.
std::vector<Caught> g_caught;

LRESULT CALLBACK SinkProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage >= WM_DRAW_STATUS && nMessage <= WM_DRAW_CHANGED)
    {
        g_caught.push_back(Caught{nMessage, wParam, lParam});
        return 0;
    }
    return ::DefWindowProcW(hWnd, nMessage, wParam, lParam);
}
}  // namespace

void Board::SetUp()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = SinkProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"FigoraTestSink";
    ::RegisterClassW(&wc);
    m_hWnd = ::CreateWindowW(L"FigoraTestSink", L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                             wc.hInstance, nullptr);
    ASSERT_NE(m_hWnd, nullptr);
    m_wnd.Attach(m_hWnd);
    InitDeviceContext(&context);
    context.pWnd = &m_wnd;
    g_caught.clear();
}

void Board::TearDown()
{
    UninitDeviceContext(&context);
    m_wnd.Detach();
    ::DestroyWindow(m_hWnd);
}

void Board::Click(double x, double y)
{
    context.ptCursor.x = x;
    context.ptCursor.y = y;
    OnLButtonDown_Draw(&context);
}

void Board::Key(int nKey)
{
    context.nKey = nKey;
    OnKeyDown_Draw(&context);
}

std::vector<Caught> Board::Messages(UINT nMessage)
{
    MSG msg;
    while (::PeekMessageW(&msg, m_hWnd, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
    std::vector<Caught> out;
    for (const Caught& caught : g_caught)
        if (caught.nMessage == nMessage)
            out.push_back(caught);
    return out;
}

void Board::ClearMessages()
{
    // Called only to dispatch messages still posted, so none of them arrives after the list is
    // emptied.
    Messages(0);
    g_caught.clear();
}
