#pragma once
#include "ClassLibCore.h"

// The run-time class of the CException* that f throws, or NULL when it throws none; the exception is deleted.
template <class F>
CRuntimeClass* ThrownClass(F f)
{
    try
    {
        f();
    }
    catch (CException* e)
    {
        CRuntimeClass* pClass = e->GetRuntimeClass();
        e->Delete();
        return pClass;
    }
    return NULL;
}

// The cause of the CArchiveException* that f throws, or -1 when it throws none.
template <class F>
int ArchiveCause(F f)
{
    try
    {
        f();
    }
    catch (CArchiveException* e)
    {
        int nCause = e->m_cause;
        e->Delete();
        return nCause;
    }
    return -1;
}

// The cause of the CFileException* that f throws, or -1 when it throws none.
template <class F>
int FileCause(F f)
{
    try
    {
        f();
    }
    catch (CFileException* e)
    {
        int nCause = e->m_cause;
        e->Delete();
        return nCause;
    }
    return -1;
}

#define EXPECT_INVALID_ARG(statement) \
    EXPECT_EQ(RUNTIME_CLASS(CInvalidArgException), ThrownClass([&] { statement; })) << #statement
