#pragma once
// A group over a point list by list positions. It owns its link record: copies are deep, destruction frees it.
#include "GROUP_INFO_LINK.h"

struct GROUP_INFO
{
    POSITION posFirst = nullptr;  // list position of the first point
    POSITION posLast = nullptr;   // list position of the last point, included
    BYTE byClosed = 0;
    BYTE byKind = 0;              // GROUP_INDEX::Kind
    int nValue = 0;               // imported figures keep their colour here
    GROUP_INFO_LINK* pLink = nullptr;

    GROUP_INFO() = default;
    GROUP_INFO(const GROUP_INFO& other);
    GROUP_INFO& operator=(const GROUP_INFO& other);
    ~GROUP_INFO();

    // Replaces the link record by a fresh one of the given form and returns it.
    GROUP_INFO_LINK* NewLink(BYTE byForm);
    void FreeLink();
};
