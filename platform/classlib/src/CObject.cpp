/*
 * Root of the class library's object model: it provides runtime class records for type checks and
 * serialization, and its class-wide new and delete go through AfxAllocBlock and AfxFreeBlock.
 */
#include "CObject.h"
#include "AfxCore.h"

// A schema of 0xFFFF marks a class as not serializable, which is what IsSerializable tests;
// CObject itself is marked that way.
CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL};

CRuntimeClass* PASCAL CObject::GetThisClass()
{
    return &classCObject;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

CObject::~CObject() = default;

void* CObject::operator new(size_t nSize)
{
    return AfxAllocBlock(nSize);
}

void* CObject::operator new[](size_t nSize)
{
    return AfxAllocBlock(nSize);
}

void CObject::operator delete(void* p)
{
    AfxFreeBlock(p);
}

void CObject::operator delete[](void* p)
{
    AfxFreeBlock(p);
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    // The virtual call fetches the most-derived class's record, so the test covers the object's
    // real type.
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void CObject::Serialize(CArchive&)
{
}
