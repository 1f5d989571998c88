/*
 * Run-time class records and the macros that declare and define them. Each class gets one static
 * CRuntimeClass, filled by aggregate initialization with its name, size, schema, factory and a
 * function that returns the base class's record. A DECLARE_ macro goes in the class body, and the
 * matching IMPLEMENT_ macro goes in one source file. RUNTIME_CLASS reaches a class's record
 * through GetThisClass.
 */
#pragma once
#include "ClassLibApi.h"

class CObject;

// Run-time class record: one per class per process, so identity comparisons work across modules.
struct CLASSLIB_API CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                          // 0xFFFF when the class is not serialisable
    CObject* (PASCAL* m_pfnCreateObject)();  // NULL when the class cannot be created at run time
    // The macros set this to the class's _GetBaseClass, which returns the base class's record.
    CRuntimeClass* (PASCAL* m_pfnGetBaseClass)();

    // A new object of the class, or NULL when the class is not creatable.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    CRuntimeClass* GetBaseClass() const;
};

#define VERSIONABLE_SCHEMA (0x80000000)

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Ends with public:, so members written right after the macro are public; _GetBaseClass stays
// protected.
#define DECLARE_DYNAMIC(class_name)                            \
protected:                                                     \
    static CRuntimeClass* PASCAL _GetBaseClass();              \
                                                               \
public:                                                        \
    static CRuntimeClass class##class_name;                    \
    static CRuntimeClass* PASCAL GetThisClass();               \
    virtual CRuntimeClass* GetRuntimeClass() const;

// Adds the static factory that IMPLEMENT_DYNCREATE defines with new class_name, so the class needs
// a default constructor.
#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* PASCAL CreateObject();

// Declares the same members as a creatable class; only the schema given to IMPLEMENT_SERIAL
// differs.
#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

// The record's fields follow the struct's order: the class name turned into a string, the size,
// the schema, the factory and the base getter.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                       \
    CRuntimeClass* PASCAL class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); }   \
    CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class class_name),     \
                                                   wSchema, pfnNew, &class_name::_GetBaseClass};   \
    CRuntimeClass* PASCAL class_name::GetThisClass() { return &class_name::class##class_name; }    \
    CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

// Not creatable: the factory is NULL and schema 0xFFFF marks the class as not serialisable.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                       \
    CObject* PASCAL class_name::CreateObject() { return new class_name; }      \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                 \
    CObject* PASCAL class_name::CreateObject() { return new class_name; }      \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)
