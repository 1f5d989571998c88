#pragma once
#include "CRuntimeClass.h"
#include <cstddef>

class CArchive;

// Root of the layer's classes: run-time class information and archiving. Objects are not copyable.
class CLASSLIB_API CObject
{
public:
    static CRuntimeClass classCObject;
    static CRuntimeClass* PASCAL GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();

    // Allocated by the layer, so an object may be deleted by any module.
    static void* operator new(size_t nSize);
    static void* operator new[](size_t nSize);
    static void* operator new(size_t, void* p) { return p; }
    static void operator delete(void* p);
    static void operator delete[](void* p);
    static void operator delete(void*, void*) {}

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;
    virtual void Serialize(CArchive& ar);

protected:
    CObject() = default;

private:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};
