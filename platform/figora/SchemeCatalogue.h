#pragma once
// The context's scheme catalogues: the scheme numbered n (its device mask) at position n - 1.
#include "ClassLibCore.h"

template <class TScheme>
CList<TScheme*>* NewSchemeCatalogue(int nCount)
{
    auto* pList = new CList<TScheme*>;
    for (int nMask = 1; nMask <= nCount; ++nMask)
    {
        TScheme* pScheme = new TScheme;
        pScheme->nDevices = nMask;
        pList->AddTail(pScheme);
    }
    return pList;
}

template <class TScheme>
void DeleteSchemeCatalogue(CList<TScheme*>*& pList)
{
    if (pList == nullptr)
        return;
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        delete pList->GetNext(pos);
    delete pList;
    pList = nullptr;
}
