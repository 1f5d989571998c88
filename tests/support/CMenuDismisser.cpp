/*
 * Drives the popup menus this thread shows, checked from a 40 ms thread timer, through three
 * stages. WAITING reads a newly shown menu into a MenuVisit and posts keys. SHOWN runs the visit's
 * onShown and then posts Esc. CLOSING waits for that menu window to go. The first menu fills the
 * caller's visit, and later menus overwrite m_other. The static s_pActive links the timer callback
 * to the live instance.
 */
#include "CMenuDismisser.h"

CMenuDismisser* CMenuDismisser::s_pActive = nullptr;

namespace
{
// The shown popup menu window of this thread; NULL while none is up.
HWND ShownMenuWindow()
{
    for (HWND hWnd = ::FindWindowExW(NULL, NULL, L"#32768", NULL); hWnd != NULL;
         hWnd = ::FindWindowExW(NULL, hWnd, L"#32768", NULL))
    {
        if (::IsWindowVisible(hWnd) && ::GetWindowThreadProcessId(hWnd, NULL) == ::GetCurrentThreadId())
            return hWnd;
    }
    return NULL;
}

std::wstring MenuText(HMENU hMenu, int nPos)
{
    wchar_t szText[256] = L"";
    ::GetMenuStringW(hMenu, static_cast<UINT>(nPos), szText, 256, MF_BYPOSITION);
    return szText;
}

void PostKey(HWND hWnd, UINT nKey)
{
    ::PostMessageW(hWnd, WM_KEYDOWN, nKey, 0);
    ::PostMessageW(hWnd, WM_KEYUP, nKey, 0xC0000001);
}
}  // namespace

CMenuDismisser::CMenuDismisser() : CMenuDismisser(m_other)
{
}

CMenuDismisser::CMenuDismisser(MenuVisit& first) : m_pFirst(&first)
{
    s_pActive = this;
    // A timer without a window is delivered by the thread's own message loop, including the menu's
    // modal loop. That is what lets Tick run while the tested code waits inside the menu.
    m_nTimer = ::SetTimer(NULL, 0, 40, &CMenuDismisser::OnTimer);
}

CMenuDismisser::~CMenuDismisser()
{
    ::KillTimer(NULL, m_nTimer);
    s_pActive = nullptr;
}

void CALLBACK CMenuDismisser::OnTimer(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    // Ignores ticks that come after the dismisser is gone, and ticks whose id is not its own.
    if (s_pActive != nullptr && s_pActive->m_nTimer == nTimer)
        s_pActive->Tick();
}

MenuVisit& CMenuDismisser::Read(HWND hMenuWnd)
{
    MenuVisit& visit = m_nSeen == 0 ? *m_pFirst : m_other;
    // A visit reused for a later menu is cleared first, so it does not keep the previous menu's
    // items.
    if (&visit == &m_other)
        m_other = MenuVisit();
    HMENU hMenu = reinterpret_cast<HMENU>(::SendMessageW(hMenuWnd, MN_GETHMENU, 0, 0));
    visit.bSeen = true;
    for (int i = 0, n = hMenu != NULL ? ::GetMenuItemCount(hMenu) : 0; i < n; ++i)
    {
        CRect rect;
        ::GetMenuItemRect(NULL, hMenu, static_cast<UINT>(i), &rect);
        visit.ids.push_back(::GetMenuItemID(hMenu, i));
        visit.texts.push_back(MenuText(hMenu, i));
        const UINT nState = ::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION);
        visit.checked.push_back((nState & MF_CHECKED) != 0);
        visit.greyed.push_back((nState & (MF_GRAYED | MF_DISABLED)) != 0);
        visit.rects.push_back(rect);
    }
    ++m_nSeen;
    m_pLast = &visit;
    return visit;
}

void CMenuDismisser::Tick()
{
    const HWND hShown = ShownMenuWindow();
    switch (m_nStage)
    {
    case WAITING:
    {
        if (hShown == NULL)
            return;
        m_hMenuWnd = hShown;
        MenuVisit& visit = Read(hShown);
        if (visit.nChoose >= 0)
        {
            // Posts one Down more than the index: nChoose 2 sends three Downs before Enter,
            // because the first Down highlights item 0.
            for (int i = 0; i <= visit.nChoose; ++i)
                PostKey(hShown, VK_DOWN);
            PostKey(hShown, VK_RETURN);
            m_nStage = CLOSING;
        }
        else if (visit.nSelect >= 0 || visit.onShown)
        {
            for (int i = 0; i <= visit.nSelect; ++i)
                PostKey(hShown, VK_DOWN);
            m_nStage = SHOWN;
        }
        else
        {
            PostKey(hShown, VK_ESCAPE);
            m_nStage = CLOSING;
        }
        return;
    }
    case SHOWN:
        if (hShown != m_hMenuWnd)
            return;
        if (m_pLast->onShown)
            m_pLast->onShown(m_hMenuWnd);
        PostKey(m_hMenuWnd, VK_ESCAPE);
        m_nStage = CLOSING;
        return;
    case CLOSING:
        // The next menu counts once this one has gone.
        if (hShown != m_hMenuWnd)
            m_nStage = WAITING;
        return;
    }
}
