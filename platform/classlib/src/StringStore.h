#pragma once
// Character blocks behind CString and CStringA: a small header (length, capacity) before the text.
// The shared empty block has capacity 0 and is never written or freed.
#include "AfxCore.h"
#include "CMemoryException.h"
#include <climits>
#include <cstring>

template <class CharT>
class StringStore
{
public:
    static CharT* Empty()
    {
        static Block s_empty = {{0, 0}, {0}};
        return s_empty.chars;
    }

    static int Length(const CharT* p) { return HeaderOf(p)->nLength; }
    static int Capacity(const CharT* p) { return HeaderOf(p)->nCapacity; }

    static void Release(CharT* p)
    {
        if (p != Empty())
            AfxFreeBlock(HeaderOf(p));
    }

    // A block holding at least nMin characters with the first nKeep of p copied; p is released when replaced.
    static CharT* Reserve(CharT* p, int nMin, int nKeep)
    {
        if (nMin < 0)
            AfxThrowMemoryException();
        if (nMin <= Capacity(p) && p != Empty())
            return p;
        if (nMin == 0)
            return p;
        int nCapacity = Grown(Capacity(p), nMin);
        Header* pNew = static_cast<Header*>(AfxAllocBlock(sizeof(Header) + (size_t(nCapacity) + 1) * sizeof(CharT)));
        pNew->nCapacity = nCapacity;
        CharT* q = reinterpret_cast<CharT*>(pNew + 1);
        if (nKeep > 0)
            memcpy(q, p, size_t(nKeep) * sizeof(CharT));
        pNew->nLength = nKeep;
        q[nKeep] = 0;
        Release(p);
        return q;
    }

    // Sets the length of a block reserved for at least nLength characters and terminates it.
    static void SetLength(CharT* p, int nLength)
    {
        if (p == Empty())
            return;
        HeaderOf(p)->nLength = nLength;
        p[nLength] = 0;
    }

private:
    struct Header
    {
        int nLength;
        int nCapacity;
    };
    struct Block
    {
        Header header;
        CharT chars[1];
    };

    static Header* HeaderOf(const CharT* p) { return const_cast<Header*>(reinterpret_cast<const Header*>(p) - 1); }

    // Growing by half again keeps repeated appends linear.
    static int Grown(int nOld, int nMin)
    {
        long long nGrown = (long long)nOld + nOld / 2;
        if (nGrown > INT_MAX - 1)
            nGrown = INT_MAX - 1;
        return nMin > nGrown ? nMin : int(nGrown);
    }
};
