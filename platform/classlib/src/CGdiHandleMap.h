#pragma once
// Handle-to-object maps of the GDI half (GDI objects, device contexts, menus, image lists). Lives only in the
// layer DLL, so each process has one map per kind. Not thread-safe: the layer runs on the UI thread.
#include "CWinApp.h"
#include <unordered_map>

// T must offer (to this class as a friend):
//   static T* NewTemporary(H handle)   a heap wrapper holding the handle without owning it
//   void ReleaseTemporary()            forgets the handle so deleting the wrapper leaves it alone
template <class T, class H>
class CGdiHandleMap
{
public:
    // pfnDeleteTemp (the class's DeleteTempMap) joins the application's idle clean-up.
    explicit CGdiHandleMap(AFX_TEMPMAP_CLEANUP pfnDeleteTemp) { AfxAddTempMapCleanup(pfnDeleteTemp); }

    T* LookupPermanent(H handle) const
    {
        auto it = m_permanent.find(handle);
        return it == m_permanent.end() ? nullptr : it->second;
    }

    // The permanent object of the handle, else a temporary one that lives until DeleteTemp.
    T* FromHandle(H handle)
    {
        if (handle == nullptr)
            return nullptr;
        if (T* object = LookupPermanent(handle))
            return object;
        auto it = m_temporary.find(handle);
        if (it != m_temporary.end())
            return it->second;
        T* object = T::NewTemporary(handle);
        m_temporary[handle] = object;
        return object;
    }

    void SetPermanent(H handle, T* object) { m_permanent[handle] = object; }

    // Only the entry of this object: another object may have taken the handle meanwhile.
    void RemovePermanent(H handle, const T* object)
    {
        auto it = m_permanent.find(handle);
        if (it != m_permanent.end() && it->second == object)
            m_permanent.erase(it);
    }

    void DeleteTemp()
    {
        std::unordered_map<H, T*> doomed;
        doomed.swap(m_temporary);
        for (auto& entry : doomed) {
            entry.second->ReleaseTemporary();
            delete entry.second;
        }
    }

private:
    std::unordered_map<H, T*> m_permanent;
    std::unordered_map<H, T*> m_temporary;
};
