/*
 * Describes classes at run time: creation and base lookup go through optional function pointers,
 * and derivation is tested by walking the base chain from the class itself.
 */
#include "CRuntimeClass.h"
#include "CObject.h"

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : NULL;
}

CRuntimeClass* CRuntimeClass::GetBaseClass() const
{
    return m_pfnGetBaseClass ? m_pfnGetBaseClass() : NULL;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* pClass = this; pClass != NULL; pClass = pClass->GetBaseClass())
        if (pClass == pBaseClass)
            return TRUE;
    return FALSE;
}
