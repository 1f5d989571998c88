/*
 * Adapts the C exports to CCrunchelg. Memory calls check their arguments and create a coder on the
 * heap, which they hand to the caller through *ppHandle: the coder owns the result buffer, so
 * *ppOut stays valid until DataRelease_EXCH resets and deletes it. File calls use a coder on the
 * stack, which is reset after the call and destroyed on return.
 */
#include "CrunchelExports.h"

#include "CCrunchelg.h"

namespace {

using MemoryDirection = void (CCrunchelg::*)(const unsigned char*, int, unsigned char**, int&);
using FileDirection = void (CCrunchelg::*)(const char*, const char*);

void RunInMemory(MemoryDirection pDirection, const unsigned char* pIn, int nInLen, unsigned char** ppOut,
                 int& nOutLen, void** ppHandle)
{
    // A refused argument returns before anything is written, so *ppOut, nOutLen and *ppHandle keep
    // whatever values the caller gave them.
    if (pIn == nullptr || ppOut == nullptr || ppHandle == nullptr || nInLen <= 0)
        return;
    // Stored before coding so the caller can release the object even after an error.
    CCrunchelg* pCoder = new CCrunchelg;
    *ppHandle = pCoder;
    (pCoder->*pDirection)(pIn, nInLen, ppOut, nOutLen);
}

void RunOnFiles(FileDirection pDirection, const char* pszInPath, const char* pszOutPath)
{
    CCrunchelg coder;
    (coder.*pDirection)(pszInPath, pszOutPath);
    coder.Reset();
}

}  // namespace

void Crunchelage_EXCH(const unsigned char* pIn, int nInLen, unsigned char** ppOut, int& nOutLen, void** ppHandle)
{
    RunInMemory(&CCrunchelg::EncodeMemory, pIn, nInLen, ppOut, nOutLen, ppHandle);
}

void DataUnExchage_EXCH(const unsigned char* pIn, int nInLen, unsigned char** ppOut, int& nOutLen, void** ppHandle)
{
    RunInMemory(&CCrunchelg::DecodeMemory, pIn, nInLen, ppOut, nOutLen, ppHandle);
}

void DataRelease_EXCH(void** ppHandle)
{
    // A null pointer, or a handle that is already released, returns at once, so a second release
    // does nothing.
    if (ppHandle == nullptr || *ppHandle == nullptr)
        return;
    CCrunchelg* pCoder = static_cast<CCrunchelg*>(*ppHandle);
    // Reset comes before delete, in the same order the file calls use before their coder leaves
    // scope.
    pCoder->Reset();
    delete pCoder;
    *ppHandle = nullptr;
}

void FileExchage_EXCH(const char* pszInPath, const char* pszOutPath)
{
    RunOnFiles(&CCrunchelg::EncodeFile, pszInPath, pszOutPath);
}

void FileUnExchage_EXCH(const char* pszInPath, const char* pszOutPath)
{
    RunOnFiles(&CCrunchelg::DecodeFile, pszInPath, pszOutPath);
}
