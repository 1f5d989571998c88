/*
 * Allocates blocks that each hold a CPlex header followed by nMax elements and pushes them onto a
 * singly linked chain; FreeDataChain frees the whole chain at once.
 */
#include "CPlex.h"
#include "AfxCore.h"
#include "CMemoryException.h"

CPlex* PASCAL CPlex::Create(CPlex*& pHead, UINT_PTR nMax, UINT_PTR cbElement)
{
    // Zero counts and totals that would overflow throw. For example, with cbElement 8, nMax may be
    // at most (SIZE_MAX minus the header size) / 8.
    if (nMax == 0 || cbElement == 0 || nMax > (SIZE_MAX - sizeof(CPlex)) / cbElement)
        AfxThrowMemoryException();
    CPlex* p = static_cast<CPlex*>(AfxAllocBlock(sizeof(CPlex) + nMax * cbElement));
    p->pNext = pHead;
    pHead = p;
    return p;
}

void CPlex::FreeDataChain()
{
    CPlex* p = this;
    while (p != NULL)
    {
        CPlex* pNext = p->pNext;
        AfxFreeBlock(p);
        p = pNext;
    }
}
