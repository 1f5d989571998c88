#pragma once
// Popup menus while a test's code waits in their modal loop: a timer of the thread reads each menu it shows and
// leaves it as told.
#include "ClassLib.h"

#include <functional>
#include <string>
#include <vector>

// What a popup menu showed, and how it is to be left.
struct MenuVisit
{
    int nChoose = -1;                   // item to choose with the keyboard; -1: none
    int nSelect = -1;                   // item to select before onShown runs (when nothing is chosen)
    std::function<void(HWND)> onShown;  // runs on the menu window before it is dismissed
    bool bSeen = false;
    std::vector<UINT> ids;
    std::vector<std::wstring> texts;
    std::vector<bool> checked;
    std::vector<bool> greyed;
    std::vector<CRect> rects;  // screen rectangles of the items
};

// While it lives, every popup menu the thread shows is read and dismissed with Esc; the first one is left as
// the visit given says. One at a time.
class CMenuDismisser
{
public:
    CMenuDismisser();
    explicit CMenuDismisser(MenuVisit& first);
    ~CMenuDismisser();
    CMenuDismisser(const CMenuDismisser&) = delete;
    CMenuDismisser& operator=(const CMenuDismisser&) = delete;

    int MenusSeen() const { return m_nSeen; }
    // Texts of the items of the last menu seen, as shown.
    std::vector<std::wstring> LastItems() const { return m_pLast != nullptr ? m_pLast->texts : m_other.texts; }

private:
    enum Stage { WAITING, SHOWN, CLOSING };

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Tick();
    MenuVisit& Read(HWND hMenuWnd);

    MenuVisit* m_pFirst;
    MenuVisit* m_pLast = nullptr;
    MenuVisit m_other;  // the menus after the first
    Stage m_nStage = WAITING;
    HWND m_hMenuWnd = NULL;
    int m_nSeen = 0;
    UINT_PTR m_nTimer;
    static CMenuDismisser* s_pActive;
};
