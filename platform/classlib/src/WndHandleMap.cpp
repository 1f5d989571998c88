/*
 * Keeps two process-wide maps under one exclusive lock. The permanent map holds the program's own
 * bindings. The temporary map holds CWnd objects that FromHandle makes for unbound handles, and
 * DeleteTemporaries frees them all at once. A permanent binding always wins over a temporary one
 * for the same handle.
 */
#include "WndHandleMap.h"
#include <unordered_map>

namespace
{
// Windows belong to the thread that created them, but handles may be looked up from any thread.
SRWLOCK g_lock = SRWLOCK_INIT;
std::unordered_map<HWND, CWnd*> g_permanent;
std::unordered_map<HWND, CWnd*> g_temporary;

class CLock
{
public:
    CLock() { AcquireSRWLockExclusive(&g_lock); }
    ~CLock() { ReleaseSRWLockExclusive(&g_lock); }
};

CWnd* Find(const std::unordered_map<HWND, CWnd*>& map, HWND hWnd)
{
    auto it = map.find(hWnd);
    return it == map.end() ? NULL : it->second;
}
}  // namespace

CWnd* WndHandleMap::LookupPermanent(HWND hWnd)
{
    CLock lock;
    return Find(g_permanent, hWnd);
}

void WndHandleMap::SetPermanent(HWND hWnd, CWnd* pWnd)
{
    CLock lock;
    g_permanent[hWnd] = pWnd;
}

void WndHandleMap::RemovePermanent(HWND hWnd)
{
    CLock lock;
    g_permanent.erase(hWnd);
}

CWnd* WndHandleMap::FromHandle(HWND hWnd)
{
    if (hWnd == NULL)
        return NULL;
    CLock lock;
    if (CWnd* pWnd = Find(g_permanent, hWnd))
        return pWnd;
    // operator[] inserts a null slot on the first lookup, and the code below fills it; two lookups
    // of the same unbound handle therefore return the same object.
    CWnd*& pTemp = g_temporary[hWnd];
    if (pTemp == NULL)
    {
        pTemp = new CWnd;
        pTemp->m_hWnd = hWnd;
    }
    return pTemp;
}

void WndHandleMap::DeleteTemporaries()
{
    std::unordered_map<HWND, CWnd*> doomed;
    {
        CLock lock;
        // The map is swapped out under the lock and deleted outside it, so no destructor runs
        // while the lock is held. FromHandle calls in the meantime start a fresh map.
        doomed.swap(g_temporary);
    }
    for (auto& entry : doomed)
    {
        entry.second->m_hWnd = NULL;  // never destroys the window
        delete entry.second;
    }
}

int WndHandleMap::TemporaryCount()
{
    CLock lock;
    return (int)g_temporary.size();
}
