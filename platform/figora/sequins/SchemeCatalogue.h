#pragma once
// The context's scheme catalogues: the scheme numbered n (its device mask) at position n - 1.
#include "ClassLibCore.h"
#include "RHINESTONE_SCHEME.h"
#include "SEQUIN_SCHEME.h"

// A new scheme's values: the wrap goes forward without repeats, 0.2 mm beyond the sequin, sequins every
// 3 mm, out at 270 and flying at 90 degrees; rhinestones every 3 mm.
inline void SetSchemeDefaults(SEQUIN_SCHEME& scheme)
{
    scheme.byWrapDir = 1;
    scheme.byWrapRepeat = 0;
    scheme.dWrapExtend = 0.2;
    scheme.dSpacing = 3.0;
    scheme.dOutAngle = 270.0;
    scheme.dFlyAngle = 90.0;
}

inline void SetSchemeDefaults(RHINESTONE_SCHEME& scheme)
{
    scheme.dSpacing = 3.0;
}

template <class TScheme>
CList<TScheme*>* NewSchemeCatalogue(int nCount)
{
    auto* pList = new CList<TScheme*>;
    for (int nMask = 1; nMask <= nCount; ++nMask)
    {
        TScheme* pScheme = new TScheme;
        SetSchemeDefaults(*pScheme);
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
