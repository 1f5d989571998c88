#pragma once
#include "ClassLibApi.h"

// A chain of memory blocks for the lists' nodes, allocated and freed by the layer so that a list
// filled in one module may be emptied in another.
struct CLASSLIB_API CPlex
{
    CPlex* pNext;

    void* data() { return this + 1; }
    // Adds a block of nMax elements of cbElement bytes at the head of the chain.
    static CPlex* PASCAL Create(CPlex*& pHead, UINT_PTR nMax, UINT_PTR cbElement);
    // Frees this block and every block after it.
    void FreeDataChain();
};
