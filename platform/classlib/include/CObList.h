#pragma once
#include "CList.h"

// List of object pointers; the list does not own the objects.
class CObList : public CList<CObject*, CObject*>
{
public:
    explicit CObList(INT_PTR nBlockSize = 10) : CList<CObject*, CObject*>(nBlockSize) {}
};
