#pragma once
// A group over a point list by point indices. It owns its link record: copies are deep, destruction frees it.
#include "GROUP_LINK.h"

struct GROUP_INDEX
{
    enum Kind : BYTE
    {
        KIND_PLAIN = 0,
        KIND_REFERENCE = 1,
        KIND_LINKED = 2,  // pLink holds the 80-byte form
        KIND_BRIEF = 3    // pLink holds the 8-byte form
    };

    int nFirst = -1;  // zero-based index of the first point
    int nLast = -1;   // index of the last point, included
    BYTE byClosed = 0;
    BYTE byKind = KIND_PLAIN;
    int nValue = 0;
    GROUP_LINK* pLink = nullptr;

    GROUP_INDEX() = default;
    GROUP_INDEX(const GROUP_INDEX& other);
    GROUP_INDEX& operator=(const GROUP_INDEX& other);
    ~GROUP_INDEX();

    // Replaces the link record by a fresh one of the given form and returns it.
    GROUP_LINK* NewLink(BYTE byForm);
    void FreeLink();
};

// Clears the group as a freshly read record starts: indices -1, bytes and value 0, no link.
GROUP_INDEX* InitGroupIndex(GROUP_INDEX* pGroup);
