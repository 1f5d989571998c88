#pragma once
// The records of a design context's object-information list (pObjList), in sewing order, for the windows
// that read and select through them. Valid until the engine builds the list again.
#include "MYCDC.h"
#include "OBJ_INFO.h"

#include <vector>

inline std::vector<OBJ_INFO*> ObjectInfoRecords(const MYCDC* pContext)
{
    std::vector<OBJ_INFO*> records;
    if (pContext == nullptr || pContext->pObjList == nullptr)
        return records;
    records.reserve(static_cast<size_t>(pContext->pObjList->GetCount()));
    for (POSITION pos = pContext->pObjList->GetHeadPosition(); pos != nullptr;)
        records.push_back(reinterpret_cast<OBJ_INFO*>(pContext->pObjList->GetNext(pos)));
    return records;
}
