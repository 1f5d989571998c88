#pragma once
// Lists that own their entries by pointer delete them all before emptying.
#include "ClassLibCore.h"

template <class T>
void ReleasePointerList(CList<T*>& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        delete list.GetNext(pos);
    list.RemoveAll();
}
